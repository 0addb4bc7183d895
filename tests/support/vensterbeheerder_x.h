// What a window manager does to a window on the X server, for tests on a real X server: its
// close (the close box, Alt+F4: the WM_DELETE_WINDOW message of the window's protocols)
// and whether the window stands on the screen. (Xlib stays in the .cpp: its macros clash
// with names of the program.)

#pragma once

#include <cstdint>

namespace qz::test {

// Asks the window to close, as a window manager does for its close box and Alt+F4; false
// when the X server could not be reached.
bool sluit_als_vensterbeheerder(std::uint64_t venster);

// True while the window exists and is mapped on the screen.
bool op_scherm(std::uint64_t venster);

}  // namespace qz::test
