// Where a dialog stands on the screen, in twips: plain arithmetic, which the core's window layouts share.
#pragma once

namespace qz::platform {

// Where a dialog of this size stands, in twips: centred on the screen across, or on the
// transaction list window while it is open (list_width above 0), and centred on the
// screen from top to bottom, 440 twips lower.
struct DialogPlace {
    int left;
    int top;
};

inline DialogPlace dialog_place(int screen_width, int screen_height, int width, int height, int list_width) {
    const int across = list_width > 0 ? list_width : screen_width;
    return {across / 2 - width / 2, screen_height / 2 - height / 2 + 440};
}

}  // namespace qz::platform
