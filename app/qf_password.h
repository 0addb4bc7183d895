// The password prompt: a small modal dialog shown while a protected data file is
// opened. The typed password is compared with the file's stored one; the outcome is
// Wachtwoord_geaccepteerd, which the loader set to false before showing the prompt.
// A wrong password can be tried again as often as the user likes; Cancel and the
// close box leave the file unopened.

#pragma once

#include <functional>

#include "app/toepassing.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz {

// The most characters a password takes, where it is set (the file settings) and where it is
// asked: the same keys give the same password in both.
inline constexpr int kWachtwoordTekens = 15;

// Makes box a password box, the same where a password is set and where it is asked:
// it shows "*" for what is typed and takes at most kWachtwoordTekens characters, each
// one that a data file can hold (Windows-1252); the platform's key filter refuses any
// other as it is typed, pasted or dropped.
void make_password_box(platform::TextBox& box);

class QF_Password : public platform::Form, public TranslatableWindow {
  public:
    // list_width: the width in twips of the transaction list window, asked only while
    // its open flag is 1 (the prompt is then centred on that window's width).
    QF_Password(Toepassing& app, platform::ScreenFacts& screen, std::function<int()> list_width = {});
    ~QF_Password() override;

    void Set_taal() override;

    platform::Label lbl_1{this};
    platform::Label lbl_2{this};
    platform::Label lbl_3{this};
    // Shows only "*" for what is typed; at most 15 characters, each one that a data
    // file can hold.
    platform::TextBox txt_pass{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_ok{this};

  protected:
    void on_load() override;  // Form_Load

  private:
    void cmd_ok_Click();
    void cmd_annuleer_Click();

    Toepassing& app_;
    platform::ScreenFacts& screen_;
    std::function<int()> list_width_;
};

}  // namespace qz
