// The version-check window: a small tool window in the main window's work area that
// shows the steps of the version check (Versievraag) and closes itself when the check
// ends, whatever its outcome. The check itself, its texts and its boxes are in
// versiecheck.h; this window shows what the check reports.

#pragma once

#include <QStatusBar>
#include <chrono>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "language/versiecheck.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/http.h"

namespace qz {

class QF_tb_internet_update : public platform::Form, public TranslatableWindow {
  public:
    QF_tb_internet_update(QF_Core& core, platform::HttpClient& http);
    ~QF_tb_internet_update() override;

    // Public members.
    // True unless the system knows for certain that there is no network.
    bool IsConnected();
    // Runs the check; the window is closed (and soon destroyed) when it returns, so the
    // caller must not use the window afterwards.
    void Versievraag();
    void Set_taal() override;
    // Shows a step of the check in the status line; a change of language shows the
    // step again in the new language.
    void Toon_status(const std::string& tekst);

    // How long the check waits for the answer.
    std::chrono::milliseconds timeout = kVersionCheckTimeout;

    // Controls.
    platform::PictureBox Pic_update{this};
    platform::Label lbl_2{this};
    platform::Label lbl_versie{this};
    platform::Label lbl_1{this};
    platform::Label lbl_status{this};
    QStatusBar* status_bar_widget = new QStatusBar(this);
    platform::StatusBar StatusBar{status_bar_widget};
    platform::ProgressBar ProgressBar{this};

  protected:
    void on_load() override;  // Form_Load
    void resizeEvent(QResizeEvent* event) override;

  private:
    class View;
    void Set_layout();
    void place_status_bar();

    QF_Core& core_;
    platform::HttpClient& http_;
    int status_item_ = -1;
    std::string status_rest_;
};

}  // namespace qz
