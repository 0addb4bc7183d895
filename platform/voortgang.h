// Progress of a long operation on the record lists, as the transaction list window
// shows it: its progress bar (range, value, visibility) and panel 1 of its status bar,
// plus the busy mouse pointer. The implementation of the list window shows them while
// that window is open and drops them while it is closed: reporting progress never
// opens a window. Plain C++ so that core code can report through it.
//
// Operations that run without yielding to the event loop report their value sparingly
// (about one hundred steps for a whole run), so a sink may repaint on every call.

#pragma once

#include <string>

namespace qz::platform {

class ProgressSink {
  public:
    virtual ~ProgressSink() = default;
    virtual void set_range(int /*minimum*/, int /*maximum*/) {}
    virtual void set_value(int /*value*/) {}
    virtual void set_visible(bool /*visible*/) {}
    // Panel 1 of the list window's status bar (Windows-1252 text).
    virtual void set_status(const std::string& /*text*/) {}
    // The hourglass pointer of the whole program while true.
    virtual void set_busy(bool /*busy*/) {}
};

// A sink that shows nothing, for callers without a list window.
inline ProgressSink& no_progress() {
    static ProgressSink sink;
    return sink;
}

}  // namespace qz::platform
