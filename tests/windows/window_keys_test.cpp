// Return and Escape in the program's modal windows: Return presses the default button
// (OK, Save, Close), Escape the cancelling one (Cancel, Close).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/qf_password.h"
#include "app/qf_wizzard.h"
#include "base/cipher.h"
#include "ledger/qf_kolombreedte.h"
#include "program_windows.h"

namespace qz {
namespace {

using platform::Form;
using test::ProgramWindows;

// A modal window and what its two keys do there.
struct ModalWindow {
    const char* name;
    // Shows the window as the program does.
    std::function<void(ProgramWindows&)> show;
    // Fills in what the user would and gives the control that has the focus.
    std::function<QWidget*(Form&)> focus;
    // Checks what the default and the cancelling button did.
    std::function<void(ProgramWindows&)> pressed_default;
    std::function<void(ProgramWindows&)> pressed_cancel;
};

void PrintTo(const ModalWindow& m, std::ostream* os) {
    *os << m.name;
}

void show_modal(ProgramWindows& w, Venster v) {
    w.core->windows().load(v)->show_modal(w.core.get());
}

const ModalWindow kWindows[] = {
    {"QF_Password",
     [](ProgramWindows& w) {
         w.data.Wachtwoord_te_controleren =
             Encrypt_string("abc", w.data.Sleutels.Woord_wachtwoord, w.data.Sleutels.Encryptie_sleutel);
         w.data.Wachtwoord_geaccepteerd = false;
         show_modal(w, Venster::QF_Password);
     },
     [](Form& f) -> QWidget* {
         QLineEdit* box = dynamic_cast<QF_Password&>(f).txt_pass.line_edit();
         QTest::keyClicks(box, "abc");
         return box;
     },
     [](ProgramWindows& w) {
         EXPECT_TRUE(w.data.Wachtwoord_geaccepteerd);
         EXPECT_TRUE(w.diensten.messages.boxes.empty());
     },
     [](ProgramWindows& w) { EXPECT_FALSE(w.data.Wachtwoord_geaccepteerd); }},
    {"QF_Wizzard", [](ProgramWindows& w) { show_modal(w, Venster::QF_Wizzard); },
     [](Form& f) -> QWidget* { return dynamic_cast<QF_Wizzard&>(f).chk_wiz.check_box(); },
     // OK writes the settings (whether the wizard shows at the next start).
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Instellingen_pad)); },
     [](ProgramWindows& w) { EXPECT_FALSE(std::filesystem::exists(w.data.Instellingen_pad)); }},
    {"QF_popup_About",
     [](ProgramWindows& w) {
         w.data.Over_modus = "1";
         show_modal(w, Venster::QF_popup);
     },
     [](Form& f) -> QWidget* { return &f; }, [](ProgramWindows&) {}, [](ProgramWindows&) {}},
    {"QF_Properties", [](ProgramWindows& w) { w.core->mnu_instellingen_qy_Click(); },
     [](Form& f) -> QWidget* {
         auto& p = dynamic_cast<QF_Properties&>(f);
         p.Combo_Filter.set_text("Bank");
         p.Combo_taal.set_text("English.lsf");
         return p.chk_wiz.check_box();
     },
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Instellingen_pad)); },
     [](ProgramWindows& w) { EXPECT_FALSE(std::filesystem::exists(w.data.Instellingen_pad)); }},
    {"QF_FileSettings_new",
     [](ProgramWindows& w) {
         dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
     },
     [](Form& f) -> QWidget* {
         QLineEdit* saldo = dynamic_cast<QF_FileSettings&>(f).txt_in_1.line_edit();
         QTest::keyClicks(saldo, "25");
         return saldo;
     },
     [](ProgramWindows& w) {
         EXPECT_EQ(w.data.Nieuw_geannuleerd, 0);
         ASSERT_EQ(w.data.lst_filesettings.size(), 6u);
         EXPECT_EQ(w.data.lst_filesettings[1], "25.00");
     },
     [](ProgramWindows& w) {
         EXPECT_EQ(w.data.Nieuw_geannuleerd, 1);
         EXPECT_EQ(w.data.lst_filesettings.size(), 0u);
     }},
    // Return applies the widths (and closes), Escape closes without storing them.
    {"QF_KolomBreedte", [](ProgramWindows& w) { w.core->menu("mnu_kolombreedte").click(); },
     [](Form& f) -> QWidget* {
         auto& d = dynamic_cast<QF_KolomBreedte&>(f);
         d.Slider(0).set_value(500);
         return d.Slider(0).slider();
     },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.Instelling[35], "500"); },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.Instelling[35], ""); }},
    // Return imports the chosen bank file (nothing new in it: the window closes after
    // the summary), Escape is the close box.
    {"QF_Importeer",
     [](ProgramWindows& w) {
         for (const char* item : {"123456789", "100.00", "0", "", "\x80", "Anna"})
             w.data.lst_filesettings.append(item);
         w.data.Import_map = w.data.Data_map + "Imported files/";
         Maak_standaard_filters(w.core->app());
         w.data.Instelling[24] = "ABN-AMRO (.tab)";
         std::filesystem::create_directories(w.data.Data_map);
         test::schrijf_bytes(w.data.Data_map + "bank.tab", "");
         w.diensten.file_dialogs.answers.push_back(w.data.Data_map + "bank.tab");
         show_modal(w, Venster::QF_Importeer);
     },
     [](Form& f) -> QWidget* {
         auto& i = dynamic_cast<QF_Importeer&>(f);
         i.cmd_browse.click();
         return i.txt_filename.line_edit();
     },
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Import_map + "bank.tab")); },
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Data_map + "bank.tab")); }},
    // At the last step Return saves the filter (and closes), Escape is the close box.
    {"QF_DuziRuroda",
     [](ProgramWindows& w) {
         w.diensten.file_dialogs.answers.push_back(w.data.Filter_map + "Mine");
         show_modal(w, Venster::QF_DuziRuroda);
     },
     [](Form& f) -> QWidget* {
         auto& d = dynamic_cast<QF_DuziRuroda&>(f);
         d.txt_file.set_text("/sample.csv");
         for (const char* v : {"a", "b", "c"}) d.lst_SampleData.add_item(v);
         d.cmd_next.click();
         d.cmd_next.click();
         d.txt_vld(0).set_text("1");
         d.txt_vld(3).set_text("2");
         d.cmd_next.click();
         d.cmd_next.click();
         d.txt_filternaam.set_text("Mine");
         d.txt_bankurl.set_text("https://bank.example");
         return d.txt_filternaam.line_edit();
     },
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Filter_map + "Mine.fil")); },
     [](ProgramWindows& w) { EXPECT_FALSE(std::filesystem::exists(w.data.Filter_map + "Mine.fil")); }},
    {"QF_DuziRuroda_Mail", [](ProgramWindows& w) { show_modal(w, Venster::QF_DuziRuroda_Mail); },
     // Return in the listing starts a new line; from the window it closes it.
     [](Form& f) -> QWidget* { return &f; }, [](ProgramWindows&) {}, [](ProgramWindows&) {}},
};

class WindowKeys : public ::testing::TestWithParam<ModalWindow> {
  protected:
    // Shows the window, presses key in the control that has the focus and tells whether
    // the window closed at that key.
    bool press(ProgramWindows& w, Qt::Key key) {
        const ModalWindow& m = GetParam();
        bool closed = false;
        bool shown = false;
        w.on_modal = [&](Form& f) {
            shown = true;
            QPointer<Form> self(&f);
            QTest::keyClick(m.focus(f), key);
            closed = !self || !self->loaded();
        };
        m.show(w);
        w.on_modal = nullptr;
        EXPECT_TRUE(shown);
        return closed;
    }
};

TEST_P(WindowKeys, ReturnPressesTheDefaultButton) {
    ProgramWindows w(test::Language::English);
    EXPECT_TRUE(press(w, Qt::Key_Return));
    GetParam().pressed_default(w);
}

TEST_P(WindowKeys, EscapePressesTheCancellingButton) {
    ProgramWindows w(test::Language::English);
    EXPECT_TRUE(press(w, Qt::Key_Escape));
    GetParam().pressed_cancel(w);
}

INSTANTIATE_TEST_SUITE_P(ModalWindows, WindowKeys, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowKeysNotes, ReturnInTheNotesStartsANewLineAndSavesNothing) {
    ProgramWindows w(test::Language::English);
    bool open_after = false;
    std::string notes;
    w.on_modal = [&](Form& f) {
        auto& s = dynamic_cast<QF_FileSettings&>(f);
        QPlainTextEdit* box = s.txt_in_3.text_edit();
        QTest::keyClicks(box, "a");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "b");
        open_after = s.loaded();
        notes = s.txt_in_3.text();
    };
    dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
    EXPECT_TRUE(open_after);
    EXPECT_EQ(notes, "a\nb");
}

}  // namespace
}  // namespace qz
