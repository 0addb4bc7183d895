// The report window: the text of every run of the checks in one box that fills the
// window.

#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qz::probelet {

class HW_Text : public platform::Form {
  public:
    HW_Text();
    platform::TextBox txtResults{this, true};
};

}  // namespace qz::probelet
