// Start-up of the main window in its order, the command-line file and the question
// when the program is closed.

#include "app/programmastart.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <filesystem>

#include "app/instellingen.h"
#include "app/opstart.h"
#include "app/qf_wizzard.h"
#include "language/bestandstype.h"
#include "language/programma_opties.h"
#include "language/qf_instellingen_koppelingen.h"
#include "language/qf_properties.h"
#include "language/taalbestanden.h"
#include "language/vul_taal.h"
#include "reports/qf_notities.h"
#include "reports/qf_rapport_koppelingen.h"
#include "startup_fixture.h"
#include "support/hoofdvenster_opschriften.h"
#include "support/korte_taalbestanden.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
namespace fs = std::filesystem;

class StartUp : public ::testing::Test, public test::StartupFixture {
  protected:
    StartUp() {
        // Registers the settings dialog and the start wizard through registreer_leeg rather than
        // connecting the program's own windows, as StartUpWithItsWindows does; the tests on this
        // fixture still find both names in modal_log when start-up shows them.
        registreer_leeg(Venster::QF_Properties);
        registreer_leeg(Venster::QF_Wizzard);
    }
    std::string docs() const { return home() + "/Documents/Quillory ZODERUV/"; }
    std::string settings() const { return home() + "/.local/share/Torvane/qyfnset.dat"; }
    // A settings file as an earlier run left it.
    void eerdere_run(const std::string& wizard) {
        // Builds the settings in a separate QF_Data with its own AppFixture, so the fixture's data
        // and core stay as they are until MDIForm_Load reads the saved file; an ASSERT failure
        // here only leaves this void helper, and the calling test goes on.
        QF_Data d;
        Zet_mappen_en_globalen(d, home() + "/prog/");
        Set_standaard_instellingen(d);
        d.Instelling[Instelling_wizard] = wizard;
        test::AppFixture f;
        Toepassing app{d, f.taal, f.berichten, f.venster};
        ASSERT_TRUE(Save_instellingen(app));
    }
    // Matches on a substring of each recorded box's text, so a box passes whatever text surrounds
    // the piece.
    bool box_met(const std::string& stuk) const {
        for (const auto& b : diensten.messages.boxes)
            if (b.text.find(stuk) != std::string::npos) return true;
        return false;
    }
};

TEST_F(StartUp, FirstStartMakesFoldersAndFilesAndAsksForTheSettings) {
    // What each modal window finds when it is shown tells the order of the steps.
    bool splash_alone = false, files_before_splash = false, shown_before_settings = false;
    bool wizard_before_save = false;
    // Each hook runs at the moment its window is shown, so the flags record the state at that
    // point: the splash counts as alone when the main window is not yet visible, and the files
    // count as written when they already exist at that moment.
    on_modal["QF_popup"] = [&](platform::Form&) {
        splash_alone = !core->isVisible();
        files_before_splash = fs::is_regular_file(docs() + "My Language/default.lsf") &&
                              fs::is_regular_file(docs() + "My Filters/Fortis (.csv).fil");
    };
    on_modal["QF_Properties"] = [&](platform::Form&) { shown_before_settings = core->isVisible(); };
    // The wizard sees no settings file yet, which shows the settings are saved only after the
    // wizard.
    on_modal["QF_Wizzard"] = [&](platform::Form&) { wizard_before_save = !fs::exists(settings()); };

    MDIForm_Load(*core, {});
    EXPECT_TRUE(splash_alone);
    EXPECT_TRUE(files_before_splash);
    EXPECT_TRUE(shown_before_settings);
    EXPECT_TRUE(wizard_before_save);

    for (const char* sub : {"", "Imported files", "My Reports", "My Notes", "My Filters", "My Language"})
        EXPECT_TRUE(fs::is_directory(docs() + sub)) << sub;
    for (const char* f : {"English.lsf", "Nederlands.lsf", "default.lsf"})
        EXPECT_TRUE(fs::is_regular_file(docs() + "My Language/" + f)) << f;
    // Adds the comparison's bool as 0 or 1, counting only files with the .fil extension.
    int filters = 0;
    for (const auto& e : fs::directory_iterator(docs() + "My Filters"))
        filters += e.path().extension() == ".fil";
    EXPECT_EQ(filters, 8);

    // The splash first, then the settings dialog after the first-run message, then
    // the wizard (setting 16 is "1" by default); the settings are saved at the end.
    EXPECT_EQ(modal_log, (std::vector<std::string>{"QF_popup", "QF_Properties", "QF_Wizzard"}));
    // Asserted rather than expected so that boxes[0] below is never read from an empty vector.
    ASSERT_FALSE(diensten.messages.boxes.empty());
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Information);
    EXPECT_TRUE(box_met("The settings file has not been found on this computer."));
    EXPECT_TRUE(fs::is_regular_file(settings()));
    EXPECT_TRUE(fs::is_regular_file(home() + "/.local/share/Torvane/qyfnkeys.dat"));

    // The main window is shown with its texts and no file.
    EXPECT_TRUE(core->isVisible());
    EXPECT_EQ(core->menu("mnu_bestand").caption(), taal.Tekst(1, 0));
    EXPECT_FALSE(taal.Tekst(1, 0).empty());
    EXPECT_FALSE(core->menu("mnu_save_file").enabled());
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    EXPECT_TRUE(data.Huidig_bestand.empty());
    // The program folder comes from the fixture's home, not from the working directory.
    EXPECT_EQ(data.Programma_map, home() + "/prog/");
}

// The same first start with the program's own settings dialog and start wizard.
class StartUpWithItsWindows : public ::testing::Test, public test::StartupFixture {
  protected:
    // Connects the real settings dialog and wizard, so the hooks in these tests can cast the form
    // to QF_Properties and use its controls.
    StartUpWithItsWindows() { connect_settings_windows(*core); }
};

TEST_F(StartUpWithItsWindows, FirstStartShowsTheSettingsDialogAndTheWizard) {
    MDIForm_Load(*core, {});
    EXPECT_EQ(modal_log, (std::vector<std::string>{"QF_popup", "QF_Properties", "QF_Wizzard"}));
    EXPECT_TRUE(fs::is_regular_file(home() + "/.local/share/Torvane/qyfnset.dat"));
}

// At the first start the main window stands behind the first-run message and the settings
// dialog as it stands once start-up is done: every menu and toolbar caption in the
// desktop's language where the program has it built in (English otherwise), and the
// commands that need an open file disabled. The dialog offers that language.
TEST_F(StartUpWithItsWindows, FirstStartShowsTheMainWindowWholeBehindTheSettingsDialog) {
    // desktop is the locale list the services report, file the language file start-up should pick,
    // and vul fills the built-in tables whose texts the window should show.
    struct Geval {
        std::vector<std::string> desktop;
        const char* file;
        void (*vul)(Taalteksten&);
    };
    // The cases trace the choice: an empty list and en-GB before nl-NL give the English default
    // file, so the first listed language decides; nl-NL gives Nederlands.lsf; fr-FR before nl-BE
    // also gives Nederlands.lsf, so a later language is used when the first one is not built in,
    // and a region other than NL still counts.
    for (const Geval& g : {Geval{{}, "default.lsf", Vul_taal_Engels},
                           Geval{{"en-GB", "nl-NL"}, "default.lsf", Vul_taal_Engels},
                           Geval{{"nl-NL"}, "Nederlands.lsf", Vul_taal_Nederlands},
                           Geval{{"fr-FR", "nl-BE"}, "Nederlands.lsf", Vul_taal_Nederlands}}) {
        SCOPED_TRACE(g.file);
        // Removing the settings file and clearing every setting makes each MDIForm_Load a first
        // start again, with no language choice carried from the previous case.
        fs::remove(home() + "/.local/share/Torvane/qyfnset.dat");
        for (std::string& instelling : data.Instelling) instelling.clear();
        diensten.messages.boxes.clear();
        diensten.locale.languages = g.desktop;
        Taalteksten verwacht;
        g.vul(verwacht);
        std::vector<std::string> achter_dialoog;
        bool met_bericht = false, zonder_bestand = false;
        std::string aangeboden;
        // Captures what stands behind the dialog while it is open: whether the first-run box came
        // first, every caption with none empty, and the file commands off while toolbar button 3
        // stays on.
        on_modal["QF_Properties"] = [&](platform::Form& f) {
            met_bericht = !diensten.messages.boxes.empty();
            achter_dialoog = test::opschriften(*core);
            EXPECT_EQ(test::lege_opschriften(*core), std::vector<std::string>{});
            zonder_bestand = !core->menu("mnu_save_file").enabled() && !core->menu("mnu_export").enabled() &&
                             !core->menu_toolbar().button_enabled(4) &&
                             !core->menu_toolbar().button_enabled(6) &&
                             core->menu_toolbar().button_enabled(3);
            aangeboden = dynamic_cast<QF_Properties&>(f).Combo_taal.text();
        };
        MDIForm_Load(*core, {});
        EXPECT_TRUE(met_bericht);
        ASSERT_FALSE(diensten.messages.boxes.empty());
        // rfind with position 0 is a prefix test: the first box must begin with that text of the
        // expected language.
        EXPECT_EQ(diensten.messages.boxes[0].text.rfind(verwacht.Tekst(20, 2), 0), 0u);
        EXPECT_EQ(aangeboden, g.file);
        EXPECT_EQ(data.Instelling[Instelling_taalbestand], g.file);
        EXPECT_TRUE(zonder_bestand);
        EXPECT_EQ(core->menu("mnu_bestand").caption(), verwacht.Tekst(1, 0));
        // The captions behind the dialog equal those after start-up, so the window was already
        // complete when the dialog appeared.
        EXPECT_EQ(achter_dialoog, test::opschriften(*core));
    }
}

// At the first start the settings dialog shows whether data files open with the
// program; what its box shows when the dialog closes is what start-up does.
TEST_F(StartUpWithItsWindows, FirstStartWithTheAssociationBoxLeftClearRegistersNothing) {
    // The box is only read and left untouched, so closing the dialog must register nothing.
    on_modal["QF_Properties"] = [&](platform::Form& f) {
        EXPECT_EQ(dynamic_cast<QF_Properties&>(f).chk_ass.value(), 0);
    };
    MDIForm_Load(*core, {});
    EXPECT_EQ(Lees_bestandstype(core->app(), "qfn"), "");
    EXPECT_FALSE(fs::exists(home() + "/.local/share/applications/QuilloryZozadiz.desktop"));
    EXPECT_EQ(read_option(options_path(data), kOptionRegisterFileType), "0");
    EXPECT_TRUE(diensten.launcher.starts.empty());
}

TEST_F(StartUpWithItsWindows, FirstStartWithTheAssociationBoxTickedRegistersWithTheIcon) {
    on_modal["QF_Properties"] = [&](platform::Form& f) {
        auto& p = dynamic_cast<QF_Properties&>(f);
        // Clicking the check box toggles it from clear to ticked, which the next line confirms
        // before the dialog closes.
        p.chk_ass.check_box()->click();
        EXPECT_EQ(p.chk_ass.value(), 1);
    };
    MDIForm_Load(*core, {});
    EXPECT_EQ(Lees_bestandstype(core->app(), "qfn"), "QuilloryZozadiz");
    EXPECT_FALSE(file_type_opted_out(data));

    // The desktop entry's icon is installed where it points.
    const std::string entry = test::lees_bytes(home() + "/.local/share/applications/QuilloryZozadiz.desktop");
    // The match starts at the newline, so at + 6 skips the six characters of "\nIcon="; for
    // "\nIcon=/a.svg\n" the length runs to the following newline, and with no newline after it
    // substr takes the rest of the text.
    const std::size_t at = entry.find("\nIcon=");
    ASSERT_NE(at, std::string::npos) << entry;
    const std::string icon = entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
    EXPECT_EQ(icon, home() + "/.local/share/icons/hicolor/scalable/apps/QuilloryZozadiz.svg");
    EXPECT_TRUE(fs::is_regular_file(icon));
    // The installed file must hold SVG markup, not merely exist.
    EXPECT_NE(test::lees_bytes(icon).find("<svg"), std::string::npos);
}

// A start with a language file chosen earlier that lacks texts, holds texts empty, or that
// cannot be read at all, while the default files are in place from an earlier run: every
// text the file does not give is the built-in one (Dutch under the Dutch default file,
// English under any other), in the main window, the start wizard, the settings dialog and
// the notes window's question.
TEST(StartUpLanguage, AFileThatLacksTextsHoldsThemEmptyOrCannotBeReadLeavesTheBuiltInTexts) {
    // A copy of the Dutch file with every text emptied, as the translator's New leaves
    // every text not typed yet, and one with the texts that came last held empty.
    const test::Nederlands_met_lege_teksten t;
    const Taalteksten& nl = t.nl;
    const Taalteksten& engels = t.engels;
    const Taalteksten& leeg = t.leeg;
    const Taalteksten& zonder_nieuwste = t.zonder_nieuwste;
    const Taalteksten& nl_met_engelse_nieuwste = t.nl_met_engelse_nieuwste;
    // wat is null for a file that reads; such a case expects no box at all at start-up.
    const struct {
        const char* bestand;
        std::function<void(const std::string& pad)> schrijf;
        const char* wat;  // in the box at start-up; nothing when the file reads
        Taalteksten verwacht;
    } kGevallen[] = {
        {"Half.lsf", [&](const std::string& pad) { test::schrijf_afgekapt(pad, nl); },
         "Input past end of file", engels},
        {"Kaputt.lsf", [](const std::string& pad) { test::schrijf_bytes(pad, "kaputt\n"); },
         "Input past end of file", engels},
        {"Oud.lsf", [&](const std::string& pad) { test::schrijf_eerste_teksten(pad, nl, 40); }, nullptr,
         test::engels_onder_eerste_teksten(nl, 40)},
        {"Leeg.lsf", [&](const std::string& pad) { test::schrijf_taalbestand(pad, leeg); }, nullptr, engels},
        {"Nieuwste.lsf", [&](const std::string& pad) { test::schrijf_taalbestand(pad, zonder_nieuwste); },
         nullptr, nl_met_engelse_nieuwste},
        // The Dutch default file as an earlier build of this version wrote it.
        {"Nederlands.lsf", [&](const std::string& pad) { test::schrijf_taalbestand(pad, zonder_nieuwste); },
         nullptr, nl},
    };
    // Truncated and garbled files fail to read and leave English; the first 40 texts give those
    // over English; an all-empty file gives English; a file lacking the newest texts fills them
    // from English, except under the Dutch default file name, where they come from Dutch.
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.bestand);
        // A fresh fixture for each case so no window, setting or table carries over.
        test::StartupFixture f;
        connect_settings_windows(*f.core);
        connect_reports(*f.core);
        const std::string taal_map = f.home() + "/Documents/Quillory ZODERUV/My Language/";
        fs::create_directories(taal_map);
        {
            Taalteksten kladblad;
            Maak_standaard_taalbestanden(kladblad, taal_map, kProgrammaVersie, f.diensten.messages);
        }
        g.schrijf(taal_map + g.bestand);
        {
            QF_Data d;
            Zet_mappen_en_globalen(d, f.home() + "/prog/");
            Set_standaard_instellingen(d);
            d.Instelling[Instelling_wizard] = "1";
            d.Instelling[Instelling_help] = "1";
            d.Instelling[Instelling_taalbestand] = g.bestand;
            test::AppFixture a;
            Toepassing app{d, a.taal, a.berichten, a.venster};
            ASSERT_TRUE(Save_instellingen(app));
        }
        f.diensten.messages.boxes.clear();
        // The tables hold English before loading, so any text the chosen file does not give must
        // come from the built-in tables, not from what was there before.
        fill_built_in_english(f.taal);                            // as the program starts
        std::vector<std::pair<std::string, std::string>> wizard;  // shown, built-in
        // Each pair joins a shown wizard caption with the expected section-14 text; cancelling
        // keeps the wizard from going on with start-up.
        f.on_modal["QF_Wizzard"] = [&](platform::Form& form) {
            auto& w = dynamic_cast<QF_Wizzard&>(form);
            for (const auto& [opschrift, item] : {std::pair{w.caption(), 0},
                                                  {w.lbl_info.caption(), 1},
                                                  {w.Option1.caption(), 6},
                                                  {w.cmd_annuleer.caption(), 13}})
                wizard.emplace_back(opschrift, g.verwacht.Tekst(14, item));
            w.cmd_annuleer.click();
        };

        MDIForm_Load(*f.core, {});

        if (g.wat) {
            ASSERT_EQ(f.diensten.messages.boxes.size(), 1u);
            const auto& box = f.diensten.messages.boxes[0];
            EXPECT_EQ(box.title, "Error during loading #03");
            EXPECT_NE(box.text.find(taal_map + g.bestand), std::string::npos) << box.text;
            EXPECT_NE(box.text.find(g.wat), std::string::npos) << box.text;
        } else {
            EXPECT_TRUE(f.diensten.messages.boxes.empty());
        }
        EXPECT_TRUE(f.taal.Sectie == g.verwacht.Sectie);
        EXPECT_EQ(f.data.Instelling[Instelling_taalbestand], g.bestand);
        // Exactly four pairs means the wizard was shown once.
        ASSERT_EQ(wizard.size(), 4u);
        for (const auto& [getoond, ingebouwd] : wizard) {
            EXPECT_EQ(getoond, ingebouwd);
            EXPECT_FALSE(getoond.empty());
        }

        // The main window as it shows with the tables expected.
        Taalteksten verwacht = g.verwacht;
        // A second core built from the expected tables and the same settings gives the reference
        // captions, so every main-window text is compared without listing each one.
        QF_Data d;
        d.Instelling = f.data.Instelling;
        d.Programma_naam = f.data.Programma_naam;
        platform::TestServices s;
        QF_Core ref(d, verwacht, s.services());
        ref.Set_taal();
        EXPECT_EQ(test::opschriften(*f.core), test::opschriften(ref));
        EXPECT_EQ(test::lege_opschriften(*f.core), std::vector<std::string>{});
        EXPECT_EQ(f.core->menu("mnu_bookmarks").caption(), g.verwacht.Tekst(1, 110));
        EXPECT_EQ(f.core->menu("mnu_info").caption(), g.verwacht.Tekst(1, 105));

        bool getoond = false;
        // Opens the settings dialog after start-up and checks a sample of its section-2 captions
        // against the expected tables, none empty, then cancels.
        f.on_modal["QF_Properties"] = [&](platform::Form& form) {
            auto& p = dynamic_cast<QF_Properties&>(form);
            getoond = true;
            const std::pair<std::string, int> kLabels[] = {
                {p.caption(), 0},
                {p.lbl_info.caption(), 1},
                {p.chk_wiz.caption(), 14},
                {p.chk_help.caption(), 8},
                {p.lbl_2.caption(), 24},
                {p.lbl_8.caption(), 30},
                {p.cmd_opslaan.caption(), 39},
                {p.cmd_annuleer.caption(), 40},
                {p.opt_datum_0.caption(), 55},
                {p.opt_pietype_2.caption(), 57},
            };
            for (const auto& [opschrift, item] : kLabels) {
                EXPECT_EQ(opschrift, g.verwacht.Tekst(2, item)) << "2." << item;
                EXPECT_FALSE(opschrift.empty()) << "2." << item;
            }
            p.cmd_annuleer.click();
        };
        f.core->menu("mnu_instellingen_qy").click();
        EXPECT_TRUE(getoond);

        // The notes window asks about a note that waits for a save before another is taken up.
        std::string vraag;
        // Saves a first note, marks a second as waiting for a save, selects the first row and asks
        // to edit, answering Cancel to the question; the text and the pending state are cleared
        // before unload so the pending note does not carry into closing.
        f.on_modal["QF_Notities"] = [&](platform::Form& form) {
            auto& n = dynamic_cast<QF_Notities&>(form);
            n.txt_tekst.set_text("Huur betalen");
            n.cmd_opslaan.click();
            f.data.Notitie_onbewaard = {true, "1", "Bank bellen", "", 0};
            n.txt_tekst.set_text("Bank bellen");
            n.LV_Notities.set_selected_index(1);
            n.LV_Notities_Click();
            f.diensten.messages.boxes.clear();
            f.diensten.messages.answers = {MsgAnswer::Cancel};
            n.mnu_edit_Click();
            if (!f.diensten.messages.boxes.empty()) vraag = f.diensten.messages.boxes[0].text;
            n.txt_tekst.set_text("");
            f.data.Notitie_onbewaard = {};
            n.unload();
        };
        f.core->menu("mnu_notities").click();
        EXPECT_EQ(vraag, g.verwacht.Tekst(21, 33) + "\r\n" + g.verwacht.Tekst(21, 36));
        EXPECT_FALSE(g.verwacht.Tekst(21, 36).empty());
    }
}

TEST_F(StartUp, QuotedPathWithABlankOpensThatFileAndNoWizard) {
    eerdere_run("1");
    const std::string pad = home() + "/Mijn geld.qfn";
    test::schrijf_databestand(pad);

    // The quoted path arrives split at its blank into two arguments, and start-up must join them
    // back into one path.
    MDIForm_Load(*core, {"\"" + home() + "/Mijn", "geld.qfn\""});

    // The file opens with only the splash shown, though the settings ask for the wizard.
    EXPECT_EQ(modal_log, std::vector<std::string>{"QF_popup"});
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(data.Huidig_bestand, pad);
    EXPECT_EQ(data.lst_mutaties.size(), 1u);
    // Opening the file puts it in the first recent-file slot.
    EXPECT_EQ(data.Instelling[Bookmark_1], pad);
    EXPECT_NE(core->StatusBar().panel_text(2).find(pad), std::string::npos);
}

TEST_F(StartUp, WithoutArgumentTheWizardFollowsItsSetting) {
    // Clearing modal_log per case keeps the wizard shown for "1" from counting in the "0" case.
    for (const char* wizard : {"1", "0"}) {
        SCOPED_TRACE(wizard);
        eerdere_run(wizard);
        modal_log.clear();
        MDIForm_Load(*core, {});
        const bool shown = std::find(modal_log.begin(), modal_log.end(), "QF_Wizzard") != modal_log.end();
        EXPECT_EQ(shown, std::string(wizard) == "1");
        EXPECT_TRUE(data.Huidig_bestand.empty());
        EXPECT_TRUE(diensten.messages.boxes.empty());
    }
}

TEST_F(StartUp, AMissingCommandLineFileLeavesNoFileAndNoMessage) {
    eerdere_run("1");
    // A path that does not exist leaves no file, no list items and no box.
    MDIForm_Load(*core, {home() + "/nergens.qfn"});
    EXPECT_TRUE(data.Huidig_bestand.empty());
    EXPECT_TRUE(data.lst_filesettings.empty());
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(modal_log, std::vector<std::string>{"QF_popup"});
}

TEST_F(StartUp, ANarrowScreenIsWarnedAbout) {
    eerdere_run("0");
    const struct {
        int width;
        bool warned;
    } kCases[] = {{800, true}, {1024, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.width);
        diensten.messages.boxes.clear();
        diensten.screen.width = c.width;
        diensten.screen.height = 600;
        MDIForm_Load(*core, {});
        ASSERT_EQ(diensten.messages.boxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            // The added 9 is the length of " 800x600 ", so this checks that the box starts with
            // the text followed by the measured size.
            EXPECT_EQ(diensten.messages.boxes[0].text.substr(0, taal.Tekst(20, 11).size() + 9),
                      taal.Tekst(20, 11) + " 800x600 ");
            EXPECT_EQ(diensten.messages.boxes[0].text, taal.Tekst(20, 11) + " 800x600 " + taal.Tekst(20, 12) +
                                                           "\r\n" + taal.Tekst(20, 13) + "\r\n\r\n" +
                                                           taal.Tekst(20, 14) + "\r\n" + taal.Tekst(20, 15));
            EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Information);
        }
    }
}

TEST_F(StartUp, QuittingWithUnsavedChangesAsks) {
    core->show();
    data.lst_filesettings.append("NL00BANK0123456789");
    data.Bestand_gewijzigd = 1;

    // Answering No cancels the close: close() returns false, the window stays shown and the file's
    // one settings item is kept.
    diensten.messages.answers = {MsgAnswer::No};
    EXPECT_FALSE(core->close());
    EXPECT_TRUE(core->isVisible());
    EXPECT_EQ(data.lst_filesettings.size(), 1u);
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "1.117\r\n1.118");
    EXPECT_EQ(diensten.messages.boxes[0].title, "1.116");
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Question);

    // Answering Yes lets the close go on, and the file's settings list is emptied.
    diensten.messages.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(core->close());
    EXPECT_TRUE(data.lst_filesettings.empty());
}

TEST_F(StartUp, QuittingWithoutChangesAsksNothing) {
    core->show();
    // With no change marked, closing asks nothing and succeeds.
    data.Bestand_gewijzigd = 0;
    EXPECT_TRUE(core->close());
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

}  // namespace
}  // namespace qz
