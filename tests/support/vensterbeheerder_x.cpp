// The window manager's close and the mapped state of a window, through Xlib.
#include "support/vensterbeheerder_x.h"

#include <X11/Xlib.h>

#include <memory>

namespace qz::test {
namespace {

using Verbinding = std::unique_ptr<Display, int (*)(Display*)>;

// Opens a connection to the display that DISPLAY names. The unique_ptr closes it with
// XCloseDisplay when the caller's scope ends, and it holds null when no server could be reached.
Verbinding verbind() {
    return Verbinding(XOpenDisplay(nullptr), &XCloseDisplay);
}

}  // namespace

bool sluit_als_vensterbeheerder(std::uint64_t venster) {
    const Verbinding x = verbind();
    if (!x) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = venster;
    e.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // The event goes to the window itself with no event mask, as a window manager sends
    // WM_DELETE_WINDOW. XSync then makes sure it leaves before the connection is closed.
    const bool ok = XSendEvent(x.get(), venster, False, NoEventMask, &e) != 0;
    XSync(x.get(), False);
    return ok;
}

bool op_scherm(std::uint64_t venster) {
    const Verbinding x = verbind();
    if (!x || venster == 0) return false;
    XWindowAttributes a{};
    // Xlib's default error handler ends the process on an error such as BadWindow for a window
    // that is gone. A handler that ignores errors stands in for this one query and is replaced
    // only after XSync has delivered any error.
    const auto oud = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Status s = XGetWindowAttributes(x.get(), venster, &a);
    XSync(x.get(), False);
    XSetErrorHandler(oud);
    // A failed query (zero status) gives false, and so do IsUnmapped and IsUnviewable.
    return s != 0 && a.map_state == IsViewable;
}

}  // namespace qz::test
