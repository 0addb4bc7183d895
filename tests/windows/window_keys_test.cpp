// Return and Escape in the program's modal windows: Return presses the default button
// (OK, Save, Close), Escape the cancelling one (Cancel, Close).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/qf_password.h"
#include "app/qf_wizzard.h"
#include "base/cipher.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_kolombreedte.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_zoek_benoem.h"
#include "program_windows.h"
#include "reports/qf_htmlexport.h"
#include "reports/qf_notities.h"

namespace qz {
namespace {

using platform::Form;
using test::ProgramWindows;

// A modal window and what its two keys do there.
struct ModalWindow {
    // Used as the printed parameter and as the test-name suffix in the instantiation below, so it
    // must hold only letters, digits and underscores, as gtest requires of test names.
    const char* name;
    // Shows the window as the program does.
    std::function<void(ProgramWindows&)> show;
    // Fills in what the user would and gives the control that has the focus.
    std::function<QWidget*(Form&)> focus;
    // Checks what the default and the cancelling button did.
    std::function<void(ProgramWindows&)> pressed_default;
    // Runs after Escape; rows that only check that both keys close the window leave this and
    // pressed_default empty.
    std::function<void(ProgramWindows&)> pressed_cancel;
};

// gtest finds this by argument-dependent lookup and prints the row's name in failure messages, not
// the bytes of the struct with its std::function members.
void PrintTo(const ModalWindow& m, std::ostream* os) {
    *os << m.name;
}

// Shared by the rows that open their window directly rather than through a menu handler.
void show_modal(ProgramWindows& w, Venster v) {
    // The window is loaded through the core's registry and shown with the core window as owner;
    // the on_modal hook that press sets is what acts on it while it is shown.
    w.core->windows().load(v)->show_modal(w.core.get());
}

// Each row drives both parameterized tests, so every window here is tested once with Return and
// once with Escape.
const ModalWindow kWindows[] = {
    {"QF_Password",
     [](ProgramWindows& w) {
         // The expected password is stored as "abc" encrypted with the data's own keys, so typing
         // "abc" in the focus step is the right answer.
         w.data.Wachtwoord_te_controleren =
             Encrypt_string("abc", w.data.Sleutels.Woord_wachtwoord, w.data.Sleutels.Encryptie_sleutel);
         // Starting from false means pressed_default's check can only pass because the key
         // accepted the password, and pressed_cancel sees it stay false.
         w.data.Wachtwoord_geaccepteerd = false;
         show_modal(w, Venster::QF_Password);
     },
     [](Form& f) -> QWidget* {
         // The focus step types into the box it returns, so Return and Escape are pressed in the
         // password field itself.
         QLineEdit* box = dynamic_cast<QF_Password&>(f).txt_pass.line_edit();
         QTest::keyClicks(box, "abc");
         return box;
     },
     [](ProgramWindows& w) {
         EXPECT_TRUE(w.data.Wachtwoord_geaccepteerd);
         // A right password leaves the recorded message boxes empty; a wrong one would have added
         // one.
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
         // The popup is shown after Over_modus is set; this row only checks that both keys close
         // it, so its two check steps are empty.
         w.data.Over_modus = "1";
         show_modal(w, Venster::QF_popup);
     },
     [](Form& f) -> QWidget* { return &f; }, [](ProgramWindows&) {}, [](ProgramWindows&) {}},
    {"QF_Properties", [](ProgramWindows& w) { w.core->mnu_instellingen_qy_Click(); },
     [](Form& f) -> QWidget* {
         // The filter and language boxes get values before the key, and the focus goes to the
         // wizard check box, so the key is pressed in a control that is not a text field.
         auto& p = dynamic_cast<QF_Properties&>(f);
         p.Combo_Filter.set_text("Bank");
         p.Combo_taal.set_text("English.lsf");
         return p.chk_wiz.check_box();
     },
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Instellingen_pad)); },
     [](ProgramWindows& w) { EXPECT_FALSE(std::filesystem::exists(w.data.Instellingen_pad)); }},
    {"QF_FileSettings_new",
     [](ProgramWindows& w) {
         // NewFile is called on the loaded window rather than show_modal; press still requires
         // that the window is shown modally while it runs.
         dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
     },
     [](Form& f) -> QWidget* {
         QLineEdit* saldo = dynamic_cast<QF_FileSettings&>(f).txt_in_1.line_edit();
         // After Return this amount is stored as field 1 of the file settings, formatted as
         // "25.00".
         QTest::keyClicks(saldo, "25");
         return saldo;
     },
     [](ProgramWindows& w) {
         EXPECT_EQ(w.data.Nieuw_geannuleerd, 0);
         // ASSERT rather than EXPECT: with fewer than six fields the index [1] below would read
         // past the list.
         ASSERT_EQ(w.data.lst_filesettings.size(), 6u);
         EXPECT_EQ(w.data.lst_filesettings[1], "25.00");
     },
     [](ProgramWindows& w) {
         // Escape sets the cancel flag to 1 and stores no field at all.
         EXPECT_EQ(w.data.Nieuw_geannuleerd, 1);
         EXPECT_EQ(w.data.lst_filesettings.size(), 0u);
     }},
    // Return applies the widths (and closes), Escape closes without storing them.
    {"QF_KolomBreedte", [](ProgramWindows& w) { w.core->menu("mnu_kolombreedte").click(); },
     [](Form& f) -> QWidget* {
         auto& d = dynamic_cast<QF_KolomBreedte&>(f);
         // The first slider is moved to 500; the setting slot checked below holds "500" only after
         // Return and stays empty after Escape.
         d.Slider(0).set_value(500);
         return d.Slider(0).slider();
     },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.Instelling[35], "500"); },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.Instelling[35], ""); }},
    // Return saves the new category, Escape stores nothing.
    {"QF_Catagorie",
     [](ProgramWindows& w) {
         // The category list window is opened first, and its add command then shows the modal
         // editor for a new category.
         w.core->mnu_catagorie_Click();
         w.core->mnu_catagorie_toevoegen_Click();
     },
     [](Form& f) -> QWidget* {
         auto& e = dynamic_cast<QF_Catagorie&>(f);
         // A colour and the name "Food" make a complete entry, so Return stores exactly one
         // category.
         e.combo_ca_kleur.set_list_index(2);
         QTest::keyClicks(e.txt_ca_naam.line_edit(), "Food");
         return e.txt_ca_naam.line_edit();
     },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.lst_catagorien.size(), 1u); },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.lst_catagorien.size(), 0u); }},
    // Return saves the new expense, Escape stores nothing.
    {"QF_Mutatie",
     [](ProgramWindows& w) {
         w.data.lst_filesettings.append("NL01");  // a new transaction needs an open file
         w.core->mnu_mutatie_uitgave_Click();
     },
     [](Form& f) -> QWidget* {
         auto& e = dynamic_cast<QF_Mutatie&>(f);
         // The amount is typed with a decimal comma; the focus stays in the amount box when the
         // key is pressed.
         QTest::keyClicks(e.txt_mu_bedrag.line_edit(), "12,50");
         return e.txt_mu_bedrag.line_edit();
     },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.lst_mutaties.size(), 1u); },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.lst_mutaties.size(), 0u); }},
    // Return imports the chosen bank file (one short line, nothing to import: the window
    // closes after the summary and the file stays), Escape is the close box.
    {"QF_Importeer",
     [](ProgramWindows& w) {
         // The open file gets six fields, the same count that the QF_FileSettings row stores on
         // Return.
         for (const char* item : {"123456789", "100.00", "0", "", "\x80", "Anna"})
             w.data.lst_filesettings.append(item);
         w.data.Import_map = w.data.Data_map + "Imported files/";
         // The standard filters are made first, so the filter named in the setting slot on the
         // next line exists.
         Maak_standaard_filters(w.core->app());
         w.data.Instelling[24] = "ABN-AMRO (.tab)";
         std::filesystem::create_directories(w.data.Data_map);
         // The bank file holds one short line, which gives one entry in temp_importfilter and
         // nothing to import.
         test::schrijf_bytes(w.data.Data_map + "bank.tab", "x\n");
         // The test file dialog hands out this queued path at the next file dialog, which the
         // browse click in the focus step opens.
         w.diensten.file_dialogs.answers.push_back(w.data.Data_map + "bank.tab");
         show_modal(w, Venster::QF_Importeer);
     },
     [](Form& f) -> QWidget* {
         auto& i = dynamic_cast<QF_Importeer&>(f);
         // Clicking browse takes the queued answer and fills txt_filename, and that box gets the
         // focus.
         i.cmd_browse.click();
         return i.txt_filename.line_edit();
     },
     [](ProgramWindows& w) { EXPECT_EQ(w.data.temp_importfilter.size(), 1u); },
     [](ProgramWindows& w) { EXPECT_TRUE(w.data.temp_importfilter.empty()); }},
    // At the last step Return saves the filter (and closes), Escape is the close box.
    {"QF_DuziRuroda",
     [](ProgramWindows& w) {
         // The queued answer is used when the filter is saved under the name "Mine"; the checks
         // look for Mine.fil in Filter_map.
         w.diensten.file_dialogs.answers.push_back(w.data.Filter_map + "Mine");
         show_modal(w, Venster::QF_DuziRuroda);
     },
     [](Form& f) -> QWidget* {
         // The wizard is walked to its last step: a sample file with three sample lines, two Next
         // clicks, field numbers for fields 0 and 3, two more Next clicks, then the filter name
         // and bank address.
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
         // The focus is in the name box at the last step, where Return saves the filter.
         return d.txt_filternaam.line_edit();
     },
     [](ProgramWindows& w) { EXPECT_TRUE(std::filesystem::exists(w.data.Filter_map + "Mine.fil")); },
     [](ProgramWindows& w) { EXPECT_FALSE(std::filesystem::exists(w.data.Filter_map + "Mine.fil")); }},
    {"QF_DuziRuroda_Mail", [](ProgramWindows& w) { show_modal(w, Venster::QF_DuziRuroda_Mail); },
     // Return in the listing starts a new line; from the window it closes it.
     [](Form& f) -> QWidget* { return &f; }, [](ProgramWindows&) {}, [](ProgramWindows&) {}},
    // Return exports to the automatic file (and closes), Escape closes without export.
    {"QF_HTMLExport",
     [](ProgramWindows& w) {
         // The reports folder is placed under the test's own temporary map, so the export file is
         // looked for there.
         w.data.Rapporten_map = w.map.map() + "data/My Reports/";
         // One transaction gives the export something to write.
         w.data.lst_mutaties.append(test::mut("BNK-1", "1", "12.50", "2", "3", "2006", "Employer", "Salary"));
         // The transaction list is opened before the export menu is clicked.
         Lijstmutaties::open(*w.core);
         w.core->menu("mnu_export_html").click();
     },
     [](Form& f) -> QWidget* { return dynamic_cast<QF_HTMLExport&>(f).chk_print.check_box(); },
     [](ProgramWindows& w) {
         EXPECT_TRUE(std::filesystem::exists(w.data.Rapporten_map + "AutoReportFile.html"));
     },
     [](ProgramWindows& w) {
         EXPECT_FALSE(std::filesystem::exists(w.data.Rapporten_map + "AutoReportFile.html"));
     }},
};

class WindowKeys : public ::testing::TestWithParam<ModalWindow> {
  protected:
    // Shows the window, presses key in the control that has the focus and tells whether
    // the window closed at that key.
    bool press(ProgramWindows& w, Qt::Key key) {
        // Both flags are set inside on_modal, which runs while the window is shown; shown stays
        // false if the window never appeared.
        const ModalWindow& m = GetParam();
        bool closed = false;
        bool shown = false;
        w.on_modal = [&](Form& f) {
            shown = true;
            // The QPointer becomes null if the form is deleted while it handles the key, so
            // reading self afterwards does not touch a freed object.
            QPointer<Form> self(&f);
            QTest::keyClick(m.focus(f), key);
            // A window counts as closed whether it was deleted or only unloaded.
            closed = !self || !self->loaded();
        };
        m.show(w);
        // The hook captures this function's locals by reference, so it is cleared before they go
        // out of scope and before any later modal window in w could call it.
        w.on_modal = nullptr;
        EXPECT_TRUE(shown);
        return closed;
    }
};

TEST_P(WindowKeys, ReturnPressesTheDefaultButton) {
    ProgramWindows w(test::Language::English);
    // The window has to close at the key before the row's own check of what the default button did
    // is worth running.
    EXPECT_TRUE(press(w, Qt::Key_Return));
    GetParam().pressed_default(w);
}

TEST_P(WindowKeys, EscapePressesTheCancellingButton) {
    ProgramWindows w(test::Language::English);
    EXPECT_TRUE(press(w, Qt::Key_Escape));
    GetParam().pressed_cancel(w);
}

// Each test is named after its row, so a failure names the window.
INSTANTIATE_TEST_SUITE_P(ModalWindows, WindowKeys, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowKeysNotes, ReturnInTheNotesStartsANewLineAndSavesNothing) {
    ProgramWindows w(test::Language::English);
    bool open_after = false;
    std::string notes;
    w.on_modal = [&](Form& f) {
        auto& s = dynamic_cast<QF_FileSettings&>(f);
        // Return in a plain text box inserts a line break instead of reaching the window's default
        // button.
        QPlainTextEdit* box = s.txt_in_3.text_edit();
        QTest::keyClicks(box, "a");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "b");
        // The state is read inside the hook, while the window is still shown.
        open_after = s.loaded();
        notes = s.txt_in_3.text();
    };
    dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
    EXPECT_TRUE(open_after);
    // "a\nb" shows that Return became a line break between the two typed letters.
    EXPECT_EQ(notes, "a\nb");
}

TEST(WindowKeysNotes, EscapeClosesTheNotesWindowAndReturnInItsTextSavesTheNote) {
    ProgramWindows w(test::Language::English);
    w.data.Notities_map = w.map.map() + "data/My Notes/";
    bool open_after_return = false, open_after_escape = true;
    w.on_modal = [&](Form& f) {
        auto& n = dynamic_cast<QF_Notities&>(f);
        QPointer<Form> self(&f);
        // Return in the note's text box adds the note, so the list holds one entry and the window
        // stays open.
        QTest::keyClicks(n.txt_tekst.line_edit(), "a note");
        QTest::keyClick(n.txt_tekst.line_edit(), Qt::Key_Return);
        open_after_return = n.loaded();
        EXPECT_EQ(n.LV_Notities.count(), 1);
        // Escape is pressed in the list view, not the text box, and still closes the window.
        QTest::keyClick(n.LV_Notities.view(), Qt::Key_Escape);
        open_after_escape = self && self->loaded();
    };
    w.core->menu("mnu_notities").click();
    w.on_modal = nullptr;
    EXPECT_TRUE(open_after_return);
    EXPECT_FALSE(open_after_escape);
    // The stored notes text has to equal this literal exactly.
    EXPECT_EQ(w.data.Notities_tekst, "1a note\xBD");
}

// The search-and-name dialog stays open for the next search: Return replaces and keeps
// it open, Escape closes it.
TEST(WindowKeysSearchAndName, ReturnReplacesAndEscapeCloses) {
    ProgramWindows w(test::Language::English);
    // One transaction with "albert" in its description, the text that the search below finds.
    w.data.lst_mutaties.append(test::mut("STD-1", "0", "1.00", "1", "1", "2006", "", "albert"));
    bool open_after_return = false;
    bool open_after_escape = true;
    w.on_modal = [&](Form& f) {
        QPointer<Form> self(&f);
        auto& z = dynamic_cast<QF_Zoek_Benoem&>(f);
        QTest::keyClicks(z.txt_zoek.line_edit(), "albert");
        QTest::keyClick(z.txt_zoek.line_edit(), Qt::Key_Return);
        open_after_return = self && self->loaded();
        // The same box gets Escape, which closes the dialog that Return left open.
        QTest::keyClick(z.txt_zoek.line_edit(), Qt::Key_Escape);
        open_after_escape = self && self->loaded();
    };
    w.core->mnu_zoekbenoem_Click();
    EXPECT_TRUE(open_after_return);
    EXPECT_FALSE(open_after_escape);
    // The literal is split in two because a hex escape takes every following hex digit: written as
    // one string, the "a" of the second "albert" would become part of the escape.
    EXPECT_NE(w.data.lst_mutaties[0].find("albert\xBD"
                                          "albert"),
              std::string::npos);
}

}  // namespace
}  // namespace qz
