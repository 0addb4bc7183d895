// The splash window and the About box: one small window without a caption, centred on
// the screen. Over_modus "1" makes it the About box (thanks panel, version, the
// maker's address and a Close button; it stays until closed); any other value makes it
// the splash of start-up, whose five step icons light up one after another and which
// closes itself 1.3 seconds after it loads.

#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "app/toepassing.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz {

class QF_popup : public platform::Form, public TranslatableWindow {
  public:
    // owner: the main window for the About box, null for the splash.
    QF_popup(Toepassing& app, platform::ScreenFacts& screen, QWidget* owner = nullptr);
    ~QF_popup() override;

    void Set_taal() override;

    // Step icon n (1 to 5): picture 0 is the lit image, picture 1 the unlit one.
    platform::PictureBox& Loadpic(int n, int index) { return *loadpic_.at(n - 1).at(index); }

    platform::Label lbl_type{this};
    platform::Label loader{this};
    platform::ProgressBar ProgressBar{this};
    platform::PictureBox Pic_dankwoord{this};
    platform::Label lbl_1{Pic_dankwoord.widget()};
    std::array<std::unique_ptr<platform::Label>, 5> lbl_naam;
    platform::Label lbl_2{this};
    platform::Label lbl_nfo_1{this};
    platform::Label lbl_5{this};
    platform::Label lbl_6{this};
    platform::CommandButton cmd_annuleer{this};
    platform::Timer Timer1{this};  // splash: closes the window
    platform::Timer Timer2{this};  // splash: the loading steps

    // Raised by 10 at every tick of Timer2.
    int Splash_teller = 0;

    // The handlers of the timers and the window's own surface.
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_Click();

  protected:
    void on_load() override;  // Form_Load
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Layout_popup();
    void Toon_info();

    Toepassing& app_;
    platform::ScreenFacts& screen_;
    std::array<std::array<std::unique_ptr<platform::PictureBox>, 2>, 5> loadpic_;
};

}  // namespace qz
