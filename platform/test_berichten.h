// Test double of the message boxes: records every box with its exact text, title,
// icon and buttons, and answers from a script (Yes/Ok when the script is empty). What
// happens while a box is open (a request that comes meanwhile, say) is while_shown.

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "berichten.h"

namespace qz::platform {

class TestBerichten : public MessageBoxes {
  public:
    struct Box {
        std::string text;
        std::string title;
        MsgIcon icon;
        MsgButtons buttons;
    };

    MsgAnswer show(std::string_view text, std::string_view title, MsgIcon icon, MsgButtons buttons) override {
        boxes.push_back({std::string(text), title.empty() ? std::string(kStandaardTitel) : std::string(title),
                         icon, buttons});
        if (while_shown) while_shown();
        if (!answers.empty()) {
            const MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }

    std::vector<Box> boxes;
    std::deque<MsgAnswer> answers;
    std::function<void()> while_shown;
};

}  // namespace qz::platform
