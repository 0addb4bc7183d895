// The column-width dialog: four sliders for the widths of the transaction list's date,
// counter-party and category columns and of its amount columns. With "Apply
// realtime" ticked every movement is stored in the settings and shown in the list at
// once; otherwise the apply button stores the widths and closes the dialog. Storing
// lays the list out again, which opens the list window when it is closed.

#pragma once

#include <array>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

inline constexpr const char* kKolombreedteVenster = "QF_KolomBreedte";

class QF_KolomBreedte : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_KolomBreedte(QF_Core& core);
    ~QF_KolomBreedte() override;

    void interface_draw();
    void Set_taal() override;

    platform::Frame Frame_1{this};
    platform::Label lbl_1{Frame_1.widget()};
    platform::Label lbl_2{Frame_1.widget()};
    platform::Label lbl_3{Frame_1.widget()};
    platform::Label lbl_4{Frame_1.widget()};
    platform::Slider Slider_0{Frame_1.widget()};
    platform::Slider Slider_1{Frame_1.widget()};
    platform::Slider Slider_2{Frame_1.widget()};
    platform::Slider Slider_3{Frame_1.widget()};
    platform::Slider& Slider(int i);
    platform::CheckBox chk_realtime{this};
    platform::CommandButton cmd_apply{this};

    // Handlers.
    void Slider_Change(int index);
    void cmd_apply_Click();

  protected:
    void on_load() override;  // Form_Load

  private:
    void Pas_kolombreedte_toe();
    QF_Core& core_;
    Toepassing& app_;
};

// Registers the dialog for the main window's column-width command.
void connect_kolombreedte(QF_Core& core);

}  // namespace qz
