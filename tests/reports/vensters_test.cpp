// The export dialog, the CSV command and the notes window on the offscreen platform,
// with the service doubles: the option cascade, the destinations, what is written and
// opened, and adding, editing, deleting, sorting and saving notes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <random>

#include "app/instellingen.h"
#include "app/programmastart.h"
#include "app_windows/qt_app.h"
#include "base/bestanden.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "language/vul_taal.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/test_diensten.h"
#include "reports/csv_export.h"
#include "reports/html_rapport.h"
#include "reports/qf_htmlexport.h"
#include "reports/qf_notities.h"
#include "reports/qf_rapport_koppelingen.h"
#include "reports/xml_export.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"
#include "tests/reports/lezers.h"
#include "tests/reports/rapport_fixture.h"

namespace qz {
namespace {

using platform::MsgIcon;
using test::mut;

class Vensters : public ::testing::Test {
  protected:
    Vensters() {
        Vul_taal_Engels(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Programma_versie = "2.28";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        data.Data_map = map.map() + "data/";
        data.Rapporten_map = data.Data_map + "My Reports/";
        data.Notities_map = data.Data_map + "My Notes/";
        data.AppData_map = map.pad("appdata");
        data.Programma_map = map.map() + "program/";
        std::filesystem::create_directories(data.AppData_map);
        for (const char* v : {"NL01", "1000,00", "", "", "\x80", "Anna & Bob"})
            data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "\x80";
        diensten.locale.separator = '.';
        data.lst_catagorien.append(test::cat_record("Car", "0", "CAT-2B", "50"));
        for (const auto& r : {mut("BNK-A", "1", "100.00", "10", "1", "2007", "Employer", "salary <b>"),
                              mut("STD-X", "0", "20.00", "5", "1", "2007", "Kiosk"),
                              mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage", "", "CAT-2B")})
            data.lst_mutaties.append(r);
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        core->Set_taal();
        connect_lijstmutaties(*core);
        connect_reports(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
        core->places.Notities_formaat = {8000, 6000};
    }
    ~Vensters() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QF_tb_LijstMutaties& open_lijst() {
        core->mnu_Lijstmutaties_Click();
        return *Lijstmutaties::venster(*core);
    }
    // Opens the export dialog through the menu; f runs while it is shown.
    void met_dialoog(const std::function<void(QF_HTMLExport&)>& f) {
        platform::set_modal_driver([&](platform::Form& form) { f(dynamic_cast<QF_HTMLExport&>(form)); });
        core->menu("mnu_export_html").click();
        platform::set_modal_driver(nullptr);
    }
    // What the export of the list's rows gives, built apart from the dialog.
    std::string verwacht_html(const Html_opties& o) {
        Lijstweergave_rijen rijen(Lijstmutaties::venster(*core)->LV_browse_mutaties);
        Exportbron bron = Maak_exportbron(*core, rijen);
        return Maak_html_rapport(bron, o);
    }
    std::vector<std::string> geopend() const {
        std::vector<std::string> r = diensten.opener.documents;
        r.insert(r.end(), diensten.chooser.paths.begin(), diensten.chooser.paths.end());
        return r;
    }

    test::QtApp qt;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

TEST_F(Vensters, ExportWithoutTheTransactionListSaysSo) {
    for (const char* menu : {"mnu_export_html", "mnu_export_xml", "mnu_export_csv"}) {
        diensten.messages.boxes.clear();
        core->menu(menu).click();
        ASSERT_EQ(diensten.messages.boxes.size(), 1u) << menu;
        EXPECT_EQ(
            diensten.messages.boxes[0].text,
            "You can't export any transactions.\r\nOpen the transaction screen and start the export screen "
            "after that.");
        EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(data.Vlag(Venster::QF_HTMLExport), 0);
    EXPECT_TRUE(diensten.file_dialogs.calls.empty());
}

TEST_F(Vensters, OptionCascade) {
    open_lijst();
    met_dialoog([](QF_HTMLExport& d) {
        auto staat = [&d] {
            std::string s;
            for (platform::CheckBox* c : {&d.chk_mutstat, &d.chk_catstat, &d.chk_gem, &d.chk_print})
                s += std::to_string(c->value()) + (c->enabled() ? "e " : "d ");
            return s;
        };
        EXPECT_EQ(staat(), "1e 1e 0e 0e ");
        d.chk_gem.set_value(1);
        d.chk_mutstat.set_value(0);
        EXPECT_EQ(staat(), "0e 0d 0d 0e ");
        d.chk_mutstat.set_value(1);
        EXPECT_EQ(staat(), "1e 0e 0d 0e ");
        d.chk_catstat.set_value(1);
        EXPECT_EQ(staat(), "1e 1e 0e 0e ");
        d.chk_gem.set_value(1);
        d.chk_print.set_value(1);
        d.opt_type(1).set_value(true);
        EXPECT_EQ(staat(), "0d 0d 0d 0d ");
        d.opt_type(0).set_value(true);
        EXPECT_EQ(staat(), "1e 1e 0e 0e ");
        EXPECT_TRUE(d.chk_filename.enabled());
        d.unload();
    });
}

TEST_F(Vensters, HtmlToTheAutomaticFileReplacesItAndOpensIt) {
    open_lijst();
    std::filesystem::create_directories(data.Rapporten_map);
    const std::string pad = data.Rapporten_map + "AutoReportFile.html";
    test::schrijf_bytes(pad, "old report");
    bool open_na = true;
    met_dialoog([&](QF_HTMLExport& d) {
        d.chk_print.set_value(1);
        d.chk_catstat.set_value(0);
        d.cmd_exporteer.click();
        open_na = d.loaded();
    });
    EXPECT_FALSE(open_na);
    EXPECT_EQ(data.Vlag(Venster::QF_HTMLExport), 0);
    EXPECT_EQ(test::lees_bytes(pad), verwacht_html({true, false, false, true}));
    EXPECT_TRUE(test::lees_bytes(pad).find("salary &lt;b&gt;") != std::string::npos);
    EXPECT_EQ(geopend(), std::vector<std::string>{pad});
    EXPECT_TRUE(diensten.file_dialogs.calls.empty());
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(Vensters, XmlToTheAutomaticFileInTheApplicationData) {
    open_lijst();
    met_dialoog([&](QF_HTMLExport& d) {
        d.opt_type(1).set_value(true);
        d.cmd_exporteer.click();
    });
    const std::string pad = data.AppData_map + "/TempExportfile.xml";
    const std::string xml = test::lees_bytes(pad);
    EXPECT_EQ(test::qt_xml_fout(xml), "");
    EXPECT_NE(xml.find("<Transactions>2</Transactions>"), std::string::npos);  // the year shown
    // The year box, the clock and the regional settings come from the window and the services.
    EXPECT_NE(xml.find("<Year>2007</Year>"), std::string::npos);
    EXPECT_NE(xml.find("<CreationTime>15:04:05</CreationTime>"), std::string::npos);
    EXPECT_EQ(geopend(), std::vector<std::string>{pad});
}

TEST_F(Vensters, AnExportNothingCanShowSaysWhereTheFileWasWritten) {
    open_lijst();
    diensten.opener.succeed = false;
    diensten.opener.error = platform::opener_verdict(false, 3);
    diensten.chooser.offered = false;
    const std::string csv = map.pad("export.csv");
    diensten.file_dialogs.answers.push_back(csv);
    const struct {
        int type;  // the dialog's option: 0 HTML, 1 XML; -1 the CSV command
        std::string pad;
    } gevallen[] = {{0, data.Rapporten_map + "AutoReportFile.html"},
                    {1, data.AppData_map + "/TempExportfile.xml"},
                    {-1, csv}};
    for (const auto& g : gevallen) {
        diensten.messages.boxes.clear();
        if (g.type >= 0) {
            met_dialoog([&](QF_HTMLExport& d) {
                d.opt_type(g.type).set_value(true);
                d.cmd_exporteer.click();
            });
        } else {
            core->menu("mnu_export_csv").click();
        }
        EXPECT_TRUE(std::filesystem::exists(g.pad)) << g.pad;
        EXPECT_EQ(data.Vlag(Venster::QF_HTMLExport), 0);
        ASSERT_EQ(diensten.messages.boxes.size(), 1u) << g.pad;
        const std::string& t = diensten.messages.boxes[0].text;
        EXPECT_EQ(t.rfind("The file has been written:\r\n\r\n" + g.pad + "\r\n\r\n", 0), 0u) << t;
        // The opener's own reason where it was asked, else that nothing is set up for it.
        const bool gevraagd = !diensten.opener.documents.empty() && diensten.opener.documents.back() == g.pad;
        EXPECT_NE(t.find(gevraagd ? "The desktop lacks a program that xdg-open needs."
                                  : "No program on this computer"),
                  std::string::npos)
            << t;
    }
}

TEST_F(Vensters, OwnFileName) {
    open_lijst();
    // Cancelled: nothing written, no message, the dialog stays.
    met_dialoog([&](QF_HTMLExport& d) {
        d.chk_filename.set_value(1);
        d.cmd_exporteer.click();
        EXPECT_TRUE(d.loaded());
        ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
        const platform::FileDialogRequest& r = diensten.file_dialogs.calls[0].request;
        EXPECT_EQ(r.title, "Save HTML file as ...");
        EXPECT_EQ(r.folder, data.Rapporten_map);
        EXPECT_EQ(r.file_name, "Report.html");
        EXPECT_EQ(r.filter_pattern, "*.html");
        EXPECT_TRUE(diensten.messages.boxes.empty());

        // A name that begins with ".": the error box with an empty description.
        diensten.file_dialogs.answers.push_back(map.pad(".html"));
        d.cmd_exporteer.click();
        EXPECT_TRUE(d.loaded());
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_NE(diensten.messages.boxes[0].text.find("#F19-0"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(map.pad(".html")));

        // A folder in the way: the error box, and the folder stays.
        std::filesystem::create_directory(map.pad("in de weg.html"));
        diensten.file_dialogs.answers.push_back(map.pad("in de weg.html"));
        d.cmd_exporteer.click();
        EXPECT_TRUE(d.loaded());
        EXPECT_EQ(diensten.messages.boxes.size(), 2u);

        diensten.file_dialogs.answers.push_back(map.pad("mijn rapport.html"));
        d.cmd_exporteer.click();
        EXPECT_FALSE(d.loaded());
    });
    EXPECT_EQ(test::lees_bytes(map.pad("mijn rapport.html")), verwacht_html({true, true, false, false}));
    EXPECT_FALSE(std::filesystem::exists(data.Rapporten_map + "AutoReportFile.html"));
}

// An export named with letters Windows-1252 cannot hold, or bytes that are no UTF-8, is
// written under that very name and opened by it; no file of question marks is written.
TEST_F(Vensters, AnExportOfAnyNameIsWrittenUnderThatName) {
    open_lijst();
    const std::string csv = map.pad(
        "\xC5\x82\xC3\xB3"
        "d\xC5\xBA.csv");
    const std::string html = map.pad("\xD0\x96\xD1\x83\xD1\x80-\xFF.html");
    test::schrijf_bytes(map.pad("?\xC3\xB3"
                                "d?.csv"),
                        "decoy");
    diensten.file_dialogs.answers.push_back(name_from_os(csv));
    core->menu("mnu_export_csv").click();
    met_dialoog([&](QF_HTMLExport& d) {
        d.chk_filename.set_value(1);
        diensten.file_dialogs.answers.push_back(name_from_os(html));
        d.cmd_exporteer.click();
    });
    EXPECT_NE(test::lees_bytes(csv), "");
    EXPECT_EQ(test::lees_bytes(html), verwacht_html({true, true, false, false}));
    EXPECT_EQ(test::lees_bytes(map.pad("?\xC3\xB3"
                                       "d?.csv")),
              "decoy");
    EXPECT_EQ(geopend(), (std::vector<std::string>{name_from_os(csv), name_from_os(html)}));
}

TEST_F(Vensters, LayoutFollowsTheHelpSettingAndAnEmptyListDisablesExport) {
    data.Instelling[Instelling_help] = "0";
    QF_tb_LijstMutaties& lijst = open_lijst();
    met_dialoog([](QF_HTMLExport& d) {
        EXPECT_FALSE(d.cmd_help.visible());
        EXPECT_FALSE(d.cmd_help_icon.visible());
        EXPECT_EQ(d.ProgressBar.left(), 780);
        EXPECT_NEAR(d.ProgressBar.width(), 3408, 15);  // whole pixels
        EXPECT_TRUE(d.cmd_exporteer.enabled());
        d.unload();
    });
    lijst.LV_browse_mutaties.clear();
    std::filesystem::create_directories(data.Programma_map + "help");
    for (const char* pagina : {"810.html", "820.html"})
        test::schrijf_bytes(data.Programma_map + "help/" + pagina, "");
    met_dialoog([&](QF_HTMLExport& d) {
        EXPECT_FALSE(d.cmd_exporteer.enabled());
        d.cmd_help.click();
        d.opt_type(1).set_value(true);
        d.cmd_help_icon.click();
        d.unload();
    });
    EXPECT_EQ(diensten.help.shown, (std::vector<int>{810, 820}));
}

TEST_F(Vensters, CsvCommandWritesTheChosenFileAndOpensIt) {
    QF_tb_LijstMutaties& lijst = open_lijst();
    core->menu("mnu_export_csv").click();  // cancelled
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
    const platform::FileDialogRequest& r = diensten.file_dialogs.calls[0].request;
    EXPECT_EQ(r.title, "Please enter a name for the new CSV file.");
    EXPECT_EQ(r.folder, data.Data_map);
    EXPECT_EQ(r.filter_pattern, "*.csv");
    EXPECT_TRUE(geopend().empty());

    const std::string pad = map.pad("export.csv");
    diensten.file_dialogs.answers.push_back(pad);
    core->menu("mnu_export_csv").click();
    Lijstweergave_rijen rijen(lijst.LV_browse_mutaties);
    Exportbron bron = Maak_exportbron(*core, rijen);
    const std::string csv = test::lees_bytes(pad);
    EXPECT_EQ(csv, Maak_csv_tekst(bron));
    std::string fout;
    const auto gelezen = test::lees_csv_streng(csv, &fout);
    ASSERT_TRUE(gelezen) << fout;
    EXPECT_EQ(gelezen->size(), 1u + lijst.LV_browse_mutaties.count());
    EXPECT_EQ(geopend(), std::vector<std::string>{pad});
}

// ---------------------------------------------------------------- notes

class Notities : public Vensters {
  protected:
    ~Notities() override { schrijfstoring() = nullptr; }
    // Opens the notes window through the menu; f runs while it is shown.
    void met_notities(const std::function<void(QF_Notities&)>& f) {
        platform::set_modal_driver([&](platform::Form& form) { f(dynamic_cast<QF_Notities&>(form)); });
        core->menu("mnu_notities").click();
        platform::set_modal_driver(nullptr);
    }
    static void voeg_toe(QF_Notities& n, const std::string& tekst, int belang) {
        n.txt_tekst.set_text(tekst);
        n.Combo_belang.set_list_index(belang - 1);
        n.cmd_opslaan.click();
    }
    static void klik(QF_Notities& n, int rij) {
        n.LV_Notities.set_selected_index(rij);
        n.LV_Notities_Click();
    }
    static std::vector<std::string> rijen(QF_Notities& n) {
        std::vector<std::string> r;
        for (int i = 1; i <= n.LV_Notities.count(); ++i)
            r.push_back(n.LV_Notities.sub_item(i, 1) + ":" + n.LV_Notities.sub_item(i, 2) + ":" +
                        n.LV_Notities.sub_item(i, 3));
        return r;
    }
    // The text the notes file holds.
    std::string bestand() {
        const auto r = Lees_recordbestand(data.Notities_map + "MyNotes.dat", Notitie_record_type(), nullptr);
        return r ? veld_tekst(*r, 0) : "(none)";
    }
};

// A notes file that could not be read is not shown as a file without notes: the status
// says it was not read, until a save has written the file anew.
TEST_F(Notities, AFileThatCouldNotBeReadIsNotCountedAsEmpty) {
    std::filesystem::create_directories(data.Notities_map);
    test::schrijf_bytes(data.Notities_map + "MyNotes.dat", std::string("\x01\0\0\0\x10\0half", 10));
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(n.LV_Notities.count(), 0);
        EXPECT_EQ(n.StatusBar->panel_text(2), "The notes file could not be read.");
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_NE(diensten.messages.boxes[0].text.find("Input past end of file"), std::string::npos);
        voeg_toe(n, "Pay the rent", 3);
        EXPECT_EQ(n.StatusBar->panel_text(2), "1 Notes found.");
        n.Geselecteerde_rij = 1;
        n.mnu_del_Click();
        EXPECT_EQ(n.StatusBar->panel_text(2), "0 Notes found.");
    });
}

// A file read at one opening and no longer readable at the next (damaged by another copy
// of the program or a sync tool): the window says it could not be read and lists none of
// the notes of the earlier read as the file's; closing stores nothing, and a note the user
// then writes is stored alone (the damaged file was copied aside first).
TEST_F(Notities, AFileThatCouldNotBeReadShowsNoNotesOfAnEarlierRead) {
    const std::string pad = data.Notities_map + "MyNotes.dat";
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "Pay the rent", 3);
        n.unload();
    });
    const std::string kapot("\x01\0\0\0\x10\0half", 10);
    test::schrijf_bytes(pad, kapot);
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(rijen(n), std::vector<std::string>{});
        EXPECT_EQ(n.StatusBar->panel_text(2), "The notes file could not be read.");
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_NE(diensten.messages.boxes[0].text.find("#FF1-6"), std::string::npos);
        n.unload();
    });
    EXPECT_EQ(test::lees_bytes(pad), kapot);
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "Call the bank", 1);
        EXPECT_EQ(rijen(n), std::vector<std::string>{"1:1:Call the bank"});
        EXPECT_EQ(n.StatusBar->panel_text(2), "1 Notes found.");
        n.unload();
    });
    EXPECT_EQ(bestand(), "1Call the bank\xBD");
    EXPECT_EQ(test::lees_bytes(pad + ".bad"), kapot);
}

TEST_F(Notities, AddDeleteAndReopen) {
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(n.caption(), "Notes");
        EXPECT_EQ(n.StatusBar->panel_text(2), "0 Notes found.");
        voeg_toe(n, "Pay the rent", 3);
        voeg_toe(n, "Call the bank", 1);
        voeg_toe(n, "Buy stamps", 2);
        EXPECT_EQ(n.txt_tekst.text(), "");
        EXPECT_EQ(n.Combo_belang.list_index(), 0);
        EXPECT_EQ(n.StatusBar->panel_text(2), "3 Notes found.");
        EXPECT_EQ(bestand(),
                  "3Pay the rent\xBD"
                  "1Call the bank\xBD"
                  "2Buy stamps\xBD");
        klik(n, 2);
        n.LV_Notities_KeyUp(46, 0);
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"1:3:Pay the rent", "2:2:Buy stamps"}));
        n.unload();
    });
    EXPECT_EQ(bestand(),
              "3Pay the rent\xBD"
              "2Buy stamps\xBD");
    data.Notities_tekst.clear();
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"1:3:Pay the rent", "2:2:Buy stamps"}));
        n.unload();
    });
}

// A delete reads the notes again: the list stays where it stood on screen, with the
// deleted note's place taken by the one below it, sorted or not.
TEST_F(Notities, ADeleteKeepsTheListWhereItStands) {
    met_notities([&](QF_Notities& n) {
        for (int i = 0; i < 40; ++i) voeg_toe(n, "note " + std::to_string(100 + i), 1 + i % 3);
        platform::ListView& lv = n.LV_Notities;
        for (const bool gesorteerd : {false, true}) {
            SCOPED_TRACE(gesorteerd ? "sorted" : "as stored");
            if (gesorteerd) n.LV_Notities_ColumnClick(4);
            lv.set_top_index(14);
            ASSERT_EQ(lv.top_index(), 14);
            klik(n, 17);
            const std::string bovenste = lv.sub_item(14, 3);
            const std::string eronder = lv.sub_item(18, 3);
            n.LV_Notities_KeyUp(46, 0);
            EXPECT_EQ(lv.top_index(), 14);
            EXPECT_EQ(lv.sub_item(14, 3), bovenste);
            EXPECT_EQ(lv.sub_item(17, 3), eronder);
            EXPECT_TRUE(lv.selected_indexes().empty());
        }
    });
}

// A highlighted note scrolled out of view above, deleted: every note in view stays where it
// stood on screen, each found again by what it holds (two notes may read the same).
TEST_F(Notities, ADeleteAboveTheViewLeavesTheNotesInViewWhereTheyStood) {
    met_notities([&](QF_Notities& n) {
        for (int i = 0; i < 40; ++i)
            voeg_toe(n, i % 4 ? "note " + std::to_string(100 + i) : "the same", 1 + i % 3);
        platform::ListView& lv = n.LV_Notities;
        QTableView* v = lv.view();
        const auto beeld = [&] {
            std::vector<std::pair<int, std::string>> b;
            for (int k = 0, top = lv.top_index(); k < lv.rows_in_view(); ++k)
                b.push_back(
                    {v->rowViewportPosition(top + k - 1), lv.sub_item(top + k, 2) + lv.sub_item(top + k, 3)});
            return b;
        };
        for (const bool gesorteerd : {false, true})
            for (const int weg : {5, 13}) {
                SCOPED_TRACE(std::string(gesorteerd ? "sorted, " : "as stored, ") + std::to_string(weg));
                if (gesorteerd && lv.sort_column() != 4) n.LV_Notities_ColumnClick(4);
                klik(n, weg);
                lv.set_top_index(14);
                ASSERT_EQ(lv.top_index(), 14);
                const auto voor = beeld();
                n.LV_Notities_KeyUp(46, 0);
                EXPECT_EQ(beeld(), voor);
                EXPECT_TRUE(lv.selected_indexes().empty());
            }
    });
}

// The list driven with real mouse and key events: after every step, Edit and Delete (the
// menu command, the pop-up's item, the Delete key) act on the highlighted note or, when
// none is, on nothing, and the notes file then holds every note but the one deleted.
TEST_F(Notities, WhatEditAndDeleteActOnIsAlwaysHighlighted) {
    met_notities([&](QF_Notities& n) {
        int volgnummer = 0;
        auto nieuwe = [&] { voeg_toe(n, "note " + std::to_string(volgnummer++), 1 + volgnummer % 3); };
        for (int i = 0; i < 8; ++i) nieuwe();
        platform::ListView& lv = n.LV_Notities;
        QTableView* view = lv.view();
        auto punt = [&](int i) { return view->visualRect(view->model()->index(i - 1, 0)).center(); };
        const QPoint onder(punt(1).x(), view->viewport()->height() - 3);
        auto hoog = [&]() -> std::string {
            const std::vector<int> rijen = lv.selected_indexes();
            EXPECT_LE(rijen.size(), 1u);
            return rijen.empty() ? "" : lv.sub_item(rijen[0], 3);
        };
        auto teksten = [&] {
            std::vector<std::string> r;
            for (int i = 1; i <= lv.count(); ++i) r.push_back(lv.sub_item(i, 3));
            return r;
        };
        // What the file holds: the notes' texts in stored order.
        auto opgeslagen = [&] {
            std::vector<std::string> r;
            const std::string t = bestand();
            for (std::size_t van = 0, tot; (tot = t.find('\xBD', van)) != std::string::npos; van = tot + 1)
                r.push_back(t.substr(van + 1, tot - van - 1));
            return r;
        };
        // A delete by wis removes the note highlighted when it runs, and that alone.
        auto verwijder = [&](const std::string& wat, const std::function<void()>& wis) {
            const std::string weg = hoog();
            std::vector<std::string> blijft = teksten();
            blijft.erase(std::remove(blijft.begin(), blijft.end(), weg), blijft.end());
            const std::vector<std::string> voor = opgeslagen();
            wis();
            EXPECT_EQ(teksten(), blijft) << wat;
            EXPECT_EQ(opgeslagen(), weg.empty() ? voor : blijft) << wat;
        };
        auto controleer = [&](const std::string& wat) {
            SCOPED_TRACE(wat);
            const std::string h = hoog();
            n.mnu_new_Click();
            n.mnu_edit_Click();
            EXPECT_EQ(n.txt_tekst.text(), h);
            EXPECT_EQ(n.Bewerk_modus, h.empty() ? 0 : 1);
            n.mnu_new_Click();
        };
        std::mt19937 rng(5);
        const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
        const Qt::Key pijlen[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Space};
        for (int stap = 0; stap < 150; ++stap) {
            const int aantal = lv.count();
            const int i = aantal > 0 ? 1 + static_cast<int>(rng() % static_cast<unsigned>(aantal)) : 0;
            const int soort = static_cast<int>(rng() % 20);
            const QPoint p = i > 0 && soort % 4 != 0 ? punt(i) : onder;
            const std::string waar = p == onder ? "below the rows" : std::to_string(i);
            std::string wat;
            view->setFocus();
            if (soort < 5) {
                const Qt::KeyboardModifiers m = mods[rng() % 3];
                wat = "click " + waar + " mod " + std::to_string(m.toInt());
                QTest::mouseClick(view->viewport(), Qt::LeftButton, m, p);
            } else if (soort < 8) {
                const Qt::KeyboardModifiers m = mods[rng() % 3];
                wat = "middle click " + waar + " mod " + std::to_string(m.toInt());
                QTest::mouseClick(view->viewport(), Qt::MiddleButton, m, p);
            } else if (soort < 11) {
                const Qt::Key k = pijlen[rng() % 5];
                const Qt::KeyboardModifiers m = mods[rng() % 3];
                wat = "key " + std::to_string(k) + " mod " + std::to_string(m.toInt());
                QTest::keyClick(view, k, m);
            } else if (soort < 14) {
                // A right-click, then the pop-up's Delete or Edit, or the pop-up closed.
                wat = "right " + waar;
                QTest::mouseClick(view->viewport(), Qt::RightButton, {}, p);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                EXPECT_EQ(menu, n.mnu_notitie().menu()) << wat;
                if (!menu) return;
                const unsigned keuze = rng() % 3;
                QAction* item = keuze == 0 ? n.mnu_del().action() : n.mnu_edit().action();
                if (keuze < 2 && item->isEnabled()) {
                    wat += keuze == 0 ? ", pop-up delete" : ", pop-up edit";
                    const std::string h = hoog();
                    auto klik_item = [&] {
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                    };
                    if (keuze == 0) {
                        verwijder(wat, klik_item);
                    } else {
                        n.mnu_new_Click();
                        klik_item();
                        EXPECT_EQ(n.txt_tekst.text(), h) << wat;
                        n.mnu_new_Click();
                    }
                }
                if (QWidget* open = QApplication::activePopupWidget()) open->close();
            } else if (soort < 15) {
                wat = "delete key";
                verwijder(wat, [&] { QTest::keyClick(view, Qt::Key_Delete); });
            } else if (soort < 16) {
                wat = "delete command";
                verwijder(wat, [&] { n.mnu_del().click(); });
            } else if (soort < 17) {
                wat = "sort";
                n.LV_Notities_ColumnClick(rng() % 2 ? 4 : 2);
            } else {
                wat = "a new note";
                nieuwe();
            }
            controleer("step " + std::to_string(stap) + ": " + wat);
            if (HasFailure()) return;
        }
    });
}

TEST_F(Notities, SaveRefusals) {
    struct Geval {
        std::string tekst;
        int belang;
        std::string melding;
    };
    const std::vector<Geval> gevallen = {
        {"restd-2 costs", 1, "Quillory found illigal characters."},
        {"half \xBD", 1, "Quillory found illigal characters."},
        {"quarter \xBC", 1, "Quillory found illigal characters."},
        {"no importance", 0, "Select the importance of the note."},
        {"", 1, "Enter a note and try again."},
    };
    met_notities([&](QF_Notities& n) {
        for (const Geval& g : gevallen) {
            diensten.messages.boxes.clear();
            n.txt_tekst.set_text(g.tekst);
            n.Combo_belang.set_list_index(g.belang - 1);
            n.cmd_opslaan_Click();
            ASSERT_EQ(diensten.messages.boxes.size(), 1u) << g.tekst;
            EXPECT_EQ(diensten.messages.boxes[0].text, g.melding);
            EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(n.txt_tekst.text(), g.tekst);
        }
        EXPECT_EQ(n.LV_Notities.count(), 0);
        n.unload();
    });
    EXPECT_EQ(bestand(), "(none)");
}

TEST_F(Notities, SortingAndEditingTheNoteThatEditTookUp) {
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "banana", 1);
        voeg_toe(n, "apple", 2);
        voeg_toe(n, "cherry", 3);
        n.LV_Notities_ColumnClick(4);
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"3:3:cherry", "1:1:banana", "2:2:apple"}));
        n.LV_Notities_ColumnClick(4);
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"2:2:apple", "1:1:banana", "3:3:cherry"}));
        n.LV_Notities_ColumnClick(1);
        EXPECT_EQ(n.Sorteer_kolom, 0);

        n.LV_Notities_ColumnClick(4);  // descending: cherry, banana, apple
        // Edit banana, then click cherry before saving: banana changes, cherry not.
        klik(n, 2);
        n.LV_Notities_DblClick();
        EXPECT_EQ(n.txt_tekst.text(), "banana");
        EXPECT_EQ(n.Combo_belang.list_index(), 0);
        klik(n, 1);
        n.txt_tekst.set_text("blueberry");
        n.Combo_belang.set_list_index(2);
        n.cmd_opslaan_Click();
        EXPECT_EQ(n.Bewerk_modus, 0);
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"3:3:cherry", "1:3:blueberry", "2:2:apple"}));
        // The file keeps the sorted order.
        EXPECT_EQ(bestand(),
                  "3cherry\xBD"
                  "3blueberry\xBD"
                  "2apple\xBD");
        n.unload();
    });
}

TEST_F(Notities, KeysOfTheTextAndTheImportanceBox) {
    met_notities([&](QF_Notities& n) {
        n.txt_tekst.set_focus();
        QTest::keyClicks(n.txt_tekst.line_edit(), "water plants");
        n.Combo_belang.set_list_index(1);
        QTest::keyClick(n.txt_tekst.line_edit(), Qt::Key_Return);
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"1:2:water plants"}));

        // Typing in the importance box does nothing; Enter picks "Not important".
        n.Combo_belang.set_list_index(2);
        n.txt_tekst.set_text("not yet");
        QTest::keyClicks(n.Combo_belang.combo(), "N");
        EXPECT_EQ(n.Combo_belang.list_index(), 2);
        QTest::keyClick(n.Combo_belang.combo(), Qt::Key_Return);
        EXPECT_EQ(n.Combo_belang.list_index(), 0);
        EXPECT_EQ(n.LV_Notities.count(), 1);
        EXPECT_EQ(n.Combo_belang.list(0), "Not important");
        n.unload();
    });
}

TEST_F(Notities, ARecordWithoutImportanceIsKeptAndTheWindowStaysAtLeastItsMinimum) {
    std::filesystem::create_directories(data.Notities_map);
    ASSERT_TRUE(Schrijf_recordbestand(data.Notities_map + "MyNotes.dat", Notitie_record_type(),
                                      tekst_record({"3first\xBDwithout digit\xBD"}), nullptr));
    core->places.Notities_formaat = {3000, 2000};
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"1:3:first", "2:1:without digit"}));
        EXPECT_NEAR(n.width(), 5000, 15);  // whole pixels
        EXPECT_NEAR(n.height(), 4000, 15);
        voeg_toe(n, "third", 2);
        n.unload();
    });
    EXPECT_EQ(bestand(),
              "3first\xBD"
              "1without digit\xBD"
              "2third\xBD");
    EXPECT_NEAR(core->places.Notities_formaat.Width, 5000, 15);
}

TEST_F(Notities, ANotesFileThatMustBeKeptIsNotReplaced) {
    std::filesystem::create_directories(data.Notities_map);
    const std::string pad = data.Notities_map + "MyNotes.dat";
    met_notities([&](QF_Notities& n) {
        // The file became unreadable and no copy of it could be made.
        test::schrijf_bytes(pad, "damaged");
        data.notes_file_to_keep = pad;
        diensten.messages.boxes.clear();
        voeg_toe(n, "new note", 1);
        ASSERT_FALSE(diensten.messages.boxes.empty());
        EXPECT_NE(diensten.messages.boxes.back().text.find("not replaced"), std::string::npos);
        n.unload();
    });
    EXPECT_EQ(test::lees_bytes(pad), "damaged");
}

// A notes file that cannot be written (a full disk): the note is not listed as stored,
// what the user wrote stays in the box (also when the window is closed and opened again),
// Exit asks about it and No keeps the program open with it; a save once there is room
// stores it, and Exit then asks nothing.
TEST_F(Notities, ANoteOnAFullDiskStaysInFrontOfTheUserUntilASaveStoresIt) {
    core->MDIForm_QueryUnload = [this] { return MDIForm_QueryUnload(*core); };
    const std::string pad = data.Notities_map + "MyNotes.dat";
    schrijfstoring() = [](const std::string& p) { return p.ends_with("MyNotes.dat") ? ENOSPC : 0; };
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "Pay the rent", 3);
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_NE(diensten.messages.boxes[0].text.find("No space left on device"), std::string::npos);
        EXPECT_NE(diensten.messages.boxes[0].text.find("#FF1-5"), std::string::npos);
        EXPECT_EQ(rijen(n), std::vector<std::string>{});
        EXPECT_EQ(n.txt_tekst.text(), "Pay the rent");
        EXPECT_EQ(n.Combo_belang.list_index(), 2);
        EXPECT_EQ(n.StatusBar->panel_text(2), "0 Notes found. The note below has not been saved yet.");
        n.unload();
    });
    EXPECT_FALSE(std::filesystem::exists(pad));
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(rijen(n), std::vector<std::string>{});
        EXPECT_EQ(n.txt_tekst.text(), "Pay the rent");
        EXPECT_EQ(n.Combo_belang.list_index(), 2);
        n.unload();
    });

    diensten.messages.boxes.clear();
    diensten.messages.answers = {platform::MsgAnswer::No};
    core->menu("mnu_exit").click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text,
              "A note you wrote has not been saved in the notes file.\r\n"
              "It is still in the notes window and is lost when you exit.\r\n" +
                  taal.Tekst(1, 118));
    EXPECT_EQ(diensten.messages.boxes[0].title, taal.Tekst(1, 116));
    EXPECT_TRUE(core->isVisible());

    schrijfstoring() = nullptr;
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(n.txt_tekst.text(), "Pay the rent");
        n.cmd_opslaan.click();
        EXPECT_EQ(rijen(n), std::vector<std::string>{"1:3:Pay the rent"});
        EXPECT_EQ(n.txt_tekst.text(), "");
        EXPECT_EQ(n.StatusBar->panel_text(2), "1 Notes found.");
        n.unload();
    });
    EXPECT_EQ(bestand(), "3Pay the rent\xBD");
    diensten.messages.boxes.clear();
    EXPECT_TRUE(MDIForm_QueryUnload(*core));
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

// An edit whose save fails leaves the stored note listed as stored and the edited text in
// the box, still the edit of that note after the window is opened again.
TEST_F(Notities, AnEditOnAFullDiskKeepsTheStoredNoteAndTheEdit) {
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "Call the bank", 1);
        voeg_toe(n, "Pay the rent", 3);
        schrijfstoring() = [](const std::string&) { return ENOSPC; };
        klik(n, 2);
        n.mnu_edit_Click();
        n.txt_tekst.set_text("Pay the rent today");
        n.cmd_opslaan.click();
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"1:1:Call the bank", "2:3:Pay the rent"}));
        EXPECT_EQ(n.txt_tekst.text(), "Pay the rent today");
        n.unload();
    });
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(n.txt_tekst.text(), "Pay the rent today");
        schrijfstoring() = nullptr;
        n.cmd_opslaan.click();
        EXPECT_EQ(rijen(n), (std::vector<std::string>{"1:1:Call the bank", "2:3:Pay the rent today"}));
        n.unload();
    });
    EXPECT_EQ(bestand(),
              "1Call the bank\xBD"
              "3Pay the rent today\xBD");
}

// Notes stored by another program (or another copy of this one) since the window read
// them are not replaced unasked: No keeps the file, shows its notes and keeps what the
// user typed; a save after that, or right after one's own, asks nothing, nor does one
// over a file deleted meanwhile.
TEST_F(Notities, NotesChangedOnDiskAreNotReplacedUnasked) {
    const std::string pad = data.Notities_map + "MyNotes.dat";
    auto ander_schrijft = [&](const std::string& tekst) {
        ASSERT_TRUE(Schrijf_recordbestand(pad, Notitie_record_type(), tekst_record({tekst}), nullptr));
    };
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "Mine", 1);
        ander_schrijft("2Theirs\xBD");
        diensten.messages.boxes.clear();
        diensten.messages.answers = {platform::MsgAnswer::No};
        voeg_toe(n, "Second", 2);
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_EQ(diensten.messages.boxes[0].text,
                  "The notes file has been changed or replaced on disk since the notes were read here:\r\n" +
                      pad + "\r\nLast changed: " + diensten.locale.date_text + "\r\n\r\n" +
                      taal.Tekst(21, 32));
        EXPECT_EQ(bestand(), "2Theirs\xBD");
        EXPECT_EQ(rijen(n), std::vector<std::string>{"1:2:Theirs"});
        EXPECT_EQ(n.txt_tekst.text(), "Second");

        n.cmd_opslaan.click();
        voeg_toe(n, "Third", 1);
        EXPECT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_EQ(bestand(),
                  "2Theirs\xBD"
                  "2Second\xBD"
                  "1Third\xBD");

        // Deleted on disk: nothing to ask about, and the notes it held are not brought back.
        std::filesystem::remove(pad);
        voeg_toe(n, "Fourth", 1);
        EXPECT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_EQ(rijen(n), std::vector<std::string>{"1:1:Fourth"});
        n.unload();
    });
    EXPECT_EQ(bestand(), "1Fourth\xBD");
}

// A delete that was not stored (a full disk, or No to saving over notes stored elsewhere
// meanwhile) leaves the notes and the edit as they were; a stored one leaves the edit on
// its note or, where that note was the one deleted, makes it a new note. Save then stores
// the edit as the note it was taken up for, whichever note was deleted.
TEST_F(Notities, AnEditStaysOnItsNoteWhateverADeleteDoes) {
    const std::string pad = data.Notities_map + "MyNotes.dat";
    const std::vector<std::string> namen = {"A", "B", "C"};
    enum class Wissen { Opgeslagen, SchijfVol, Nee };
    for (const Wissen wijze : {Wissen::Opgeslagen, Wissen::SchijfVol, Wissen::Nee})
        for (int weg = 1; weg <= 3; ++weg)
            for (int bewerkt = 1; bewerkt <= 3; ++bewerkt) {
                SCOPED_TRACE("way " + std::to_string(static_cast<int>(wijze)) + ", delete " + namen[weg - 1] +
                             ", edit " + namen[bewerkt - 1]);
                std::filesystem::remove(pad);
                data.Notities_tekst.clear();
                met_notities([&](QF_Notities& n) {
                    for (const std::string& t : namen) voeg_toe(n, t, 1);
                    klik(n, bewerkt);
                    n.mnu_edit_Click();
                    klik(n, weg);
                    if (wijze == Wissen::SchijfVol)
                        schrijfstoring() = [](const std::string& p) {
                            return p.ends_with("MyNotes.dat") ? ENOSPC : 0;
                        };
                    if (wijze == Wissen::Nee) {
                        // Another copy of the program stored the same notes meanwhile.
                        ASSERT_TRUE(Schrijf_recordbestand(pad, Notitie_record_type(),
                                                          tekst_record({bestand()}), nullptr));
                        diensten.messages.answers = {platform::MsgAnswer::No};
                    }
                    n.mnu_del_Click();
                    schrijfstoring() = nullptr;
                    std::vector<std::string> blijft = namen;
                    if (wijze == Wissen::Opgeslagen) blijft.erase(blijft.begin() + (weg - 1));
                    std::vector<std::string> lijst;
                    for (const std::string& r : rijen(n)) lijst.push_back(r.substr(r.rfind(':') + 1));
                    EXPECT_EQ(lijst, blijft);

                    n.txt_tekst.set_text(namen[bewerkt - 1] + " edited");
                    n.cmd_opslaan_Click();
                    std::string verwacht;
                    bool gevonden = false;
                    for (const std::string& t : blijft) {
                        gevonden = gevonden || t == namen[bewerkt - 1];
                        verwacht += "1" + (t == namen[bewerkt - 1] ? t + " edited" : t) + "\xBD";
                    }
                    if (!gevonden) verwacht += "1" + namen[bewerkt - 1] + " edited\xBD";
                    EXPECT_EQ(bestand(), verwacht);
                    n.unload();
                });
                diensten.messages.answers.clear();
                if (HasFailure()) return;
            }
}

// A note that waits for a save (here the edit of B, on a full disk) is not dropped when
// another note is taken up for editing: Yes saves it first (and, while it still cannot be
// stored, keeps it), No lets it go, Cancel keeps it in the box; Exit asks about what then
// waits and nothing else.
TEST_F(Notities, ANoteWaitingForASaveIsNotDroppedByTakingUpAnother) {
    const std::string pad = data.Notities_map + "MyNotes.dat";
    struct Geval {
        platform::MsgAnswer antwoord;
        bool nog_vol;
        std::string bestand;  // what the notes file holds afterwards
        std::string vak;      // what the box holds
        int belang;           // the importance box's item
        std::string wacht;    // the note that then waits for a save, "" for none
    };
    const std::vector<Geval> gevallen = {
        {platform::MsgAnswer::Yes, false,
         "1A\xBD"
         "3B today\xBD",
         "A", 0, ""},
        {platform::MsgAnswer::Yes, true,
         "1A\xBD"
         "2B\xBD",
         "B today", 2, "B today"},
        {platform::MsgAnswer::No, false,
         "1A\xBD"
         "2B\xBD",
         "A", 0, ""},
        {platform::MsgAnswer::Cancel, false,
         "1A\xBD"
         "2B\xBD",
         "B today", 2, "B today"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("answer " + std::to_string(static_cast<int>(g.antwoord)) +
                     (g.nog_vol ? ", disk full" : ""));
        std::filesystem::remove(pad);
        data.Notities_tekst.clear();
        data.Notitie_onbewaard = {};
        met_notities([&](QF_Notities& n) {
            voeg_toe(n, "A", 1);
            voeg_toe(n, "B", 2);
            schrijfstoring() = [](const std::string& p) { return p.ends_with("MyNotes.dat") ? ENOSPC : 0; };
            klik(n, 2);
            n.mnu_edit_Click();
            voeg_toe(n, "B today", 3);
            ASSERT_TRUE(data.Notitie_onbewaard.open);
            if (!g.nog_vol) schrijfstoring() = nullptr;
            diensten.messages.boxes.clear();
            diensten.messages.answers = {g.antwoord};
            klik(n, 1);
            n.LV_Notities_DblClick();
            ASSERT_FALSE(diensten.messages.boxes.empty());
            const auto& vraag = diensten.messages.boxes[0];
            EXPECT_EQ(
                vraag.text,
                "A note you wrote has not been saved in the notes file.\r\n"
                "Do you want to save it before you edit another note? Choose No to let it go, or Cancel "
                "to keep it in the box.");
            EXPECT_EQ(vraag.title, "Notes");
            EXPECT_EQ(vraag.icon, MsgIcon::Question);
            EXPECT_EQ(vraag.buttons, platform::MsgButtons::YesNoCancel);
            EXPECT_EQ(diensten.messages.boxes.size(), g.nog_vol ? 2u : 1u);  // the error box of the save
            EXPECT_EQ(bestand(), g.bestand);
            EXPECT_EQ(n.txt_tekst.text(), g.vak);
            EXPECT_EQ(n.Combo_belang.list_index(), g.belang);
            n.unload();
        });
        schrijfstoring() = nullptr;
        EXPECT_EQ(data.Notitie_onbewaard.open, !g.wacht.empty());
        EXPECT_EQ(data.Notitie_onbewaard.tekst, g.wacht);
        // What waits is still the edit of B: saved once there is room, it replaces B; with
        // nothing waiting, Save in the emptied box stores nothing.
        met_notities([&](QF_Notities& n) {
            n.cmd_opslaan_Click();
            n.unload();
        });
        EXPECT_EQ(bestand(), g.wacht.empty() ? g.bestand
                                             : std::string("1A\xBD"
                                                           "3B today\xBD"));
        diensten.messages.answers.clear();
        if (HasFailure()) return;
    }
}

// What the user typed and did not store (a new note before any save, an edit of a stored
// note, or a note whose save failed) is not dropped by New, Edit, a double-click or closing
// the window (its close box or Escape): each asks. Yes stores it and goes on, or, while it
// cannot be stored, keeps it and goes on with nothing; No lets it go and goes on; Cancel
// keeps everything. What the program then still holds unstored is asked about by Exit.
TEST_F(Notities, TypedTextIsNotDroppedUnasked) {
    using platform::MsgAnswer;
    const std::string pad = data.Notities_map + "MyNotes.dat";
    const std::string opgeslagen =
        "1A\xBD"
        "2B\xBD";
    struct Toestand {
        const char* naam;
        std::function<void(QF_Notities&)> maak;
        std::string vak;
        int belang;
        bool bewerkt;         // an edit of B
        std::string bestand;  // what the notes file holds once Yes stored it
    };
    const std::vector<Toestand> toestanden = {
        {"typed",
         [](QF_Notities& n) {
             n.txt_tekst.set_text("Buy stamps");
             n.Combo_belang.set_list_index(2);
         },
         "Buy stamps", 2, false, opgeslagen + "3Buy stamps\xBD"},
        {"edit of B",
         [](QF_Notities& n) {
             klik(n, 2);
             n.mnu_edit_Click();
             n.txt_tekst.set_text("B today");
         },
         "B today", 1, true,
         "1A\xBD"
         "2B today\xBD"},
        {"failed save",
         [](QF_Notities& n) {
             schrijfstoring() = [](const std::string& p) { return p.ends_with("MyNotes.dat") ? ENOSPC : 0; };
             voeg_toe(n, "Buy stamps", 3);
         },
         "Buy stamps", 2, false, opgeslagen + "3Buy stamps\xBD"},
    };
    const std::string eerste = "A note you wrote has not been saved in the notes file.\r\n";
    struct Handeling {
        const char* naam;
        std::function<void(QF_Notities&)> doe;
        std::string vraag;
        std::string vak_daarna;  // when it goes on ("" also for a closed window)
    };
    const std::vector<Handeling> handelingen = {
        {"New", [](QF_Notities& n) { n.mnu_new().click(); },
         "Do you want to save it before you start a new note? Choose No to let it go, or Cancel to keep it "
         "in "
         "the box.",
         ""},
        {"Edit",
         [](QF_Notities& n) {
             klik(n, 1);
             n.mnu_edit().click();
         },
         "Do you want to save it before you edit another note? Choose No to let it go, or Cancel to keep it "
         "in "
         "the box.",
         "A"},
        {"double-click",
         [](QF_Notities& n) {
             klik(n, 1);
             n.LV_Notities_DblClick();
         },
         "Do you want to save it before you edit another note? Choose No to let it go, or Cancel to keep it "
         "in "
         "the box.",
         "A"},
        {"close box", [](QF_Notities& n) { n.close(); },
         "Do you want to save it before the notes window closes? Choose No to let it go, or Cancel to keep "
         "the "
         "window open with it.",
         ""},
        {"Escape", [](QF_Notities& n) { QTest::keyClick(n.LV_Notities.view(), Qt::Key_Escape); },
         "Do you want to save it before the notes window closes? Choose No to let it go, or Cancel to keep "
         "the "
         "window open with it.",
         ""},
    };
    enum class Antwoord { Ja, JaSchijfVol, Nee, Annuleren };
    for (const Toestand& t : toestanden)
        for (const Handeling& h : handelingen)
            for (const Antwoord a :
                 {Antwoord::Ja, Antwoord::JaSchijfVol, Antwoord::Nee, Antwoord::Annuleren}) {
                SCOPED_TRACE(std::string(t.naam) + ", " + h.naam + ", answer " +
                             std::to_string(static_cast<int>(a)));
                // The notes file as a save leaves it, written as it stands.
                std::filesystem::create_directories(data.Notities_map);
                test::schrijf_bytes(pad, std::string("\x01\0\0\0", 4) + static_cast<char>(opgeslagen.size()) +
                                             '\0' + opgeslagen);
                data.Notities_tekst.clear();
                data.Notitie_onbewaard = {};
                const bool gaat_door = a == Antwoord::Ja || a == Antwoord::Nee;
                const bool sluit = h.vraag.find("closes") != std::string::npos;
                met_notities([&](QF_Notities& n) {
                    ASSERT_EQ(rijen(n), (std::vector<std::string>{"1:1:A", "2:2:B"}));
                    t.maak(n);
                    const bool wachtte = data.Notitie_onbewaard.open;
                    schrijfstoring() = nullptr;
                    if (a == Antwoord::JaSchijfVol)
                        schrijfstoring() = [](const std::string&) { return ENOSPC; };
                    diensten.messages.boxes.clear();
                    diensten.messages.answers = {a == Antwoord::Nee         ? MsgAnswer::No
                                                 : a == Antwoord::Annuleren ? MsgAnswer::Cancel
                                                                            : MsgAnswer::Yes};
                    QPointer<QF_Notities> venster(&n);
                    h.doe(n);
                    schrijfstoring() = nullptr;
                    ASSERT_FALSE(diensten.messages.boxes.empty());
                    const auto& vraag = diensten.messages.boxes[0];
                    EXPECT_EQ(vraag.text, eerste + h.vraag);
                    EXPECT_EQ(vraag.title, "Notes");
                    EXPECT_EQ(vraag.icon, MsgIcon::Question);
                    EXPECT_EQ(vraag.buttons, platform::MsgButtons::YesNoCancel);
                    // The error box of a save that failed.
                    EXPECT_EQ(diensten.messages.boxes.size(), a == Antwoord::JaSchijfVol ? 2u : 1u);
                    EXPECT_EQ(bestand(), a == Antwoord::Ja ? t.bestand : opgeslagen);
                    ASSERT_TRUE(venster);
                    EXPECT_EQ(n.loaded(), !(gaat_door && sluit));
                    if (gaat_door) {
                        EXPECT_EQ(data.Notitie_onbewaard.open, false);
                        if (!sluit) EXPECT_EQ(n.txt_tekst.text(), h.vak_daarna);
                    } else {
                        EXPECT_EQ(n.txt_tekst.text(), t.vak);
                        EXPECT_EQ(n.Combo_belang.list_index(), t.belang);
                        EXPECT_EQ(n.Bewerk_modus, t.bewerkt ? 1 : 0);
                        EXPECT_EQ(data.Notitie_onbewaard.open, a == Antwoord::JaSchijfVol || wachtte);
                    }
                    if (n.loaded()) n.unload();
                });
                // Exit asks about what is still not stored, and about nothing else.
                diensten.messages.boxes.clear();
                diensten.messages.answers = {MsgAnswer::No};
                EXPECT_EQ(MDIForm_QueryUnload(*core), gaat_door);
                EXPECT_EQ(diensten.messages.boxes.size(), gaat_door ? 0u : 1u);
                diensten.messages.answers.clear();
                if (HasFailure()) return;
            }
}

// A box that holds what the notes file holds asks nothing: a note taken up and left as it
// is (or changed and changed back), and an emptied box, which lets go of a note that
// waited for a save. A changed importance is a change of its own.
TEST_F(Notities, NothingIsAskedWhereTheBoxHoldsWhatIsStored) {
    core->MDIForm_QueryUnload = [this] { return MDIForm_QueryUnload(*core); };
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "A", 1);
        voeg_toe(n, "B", 2);
        diensten.messages.boxes.clear();
        klik(n, 2);
        n.mnu_edit_Click();
        n.mnu_new_Click();
        EXPECT_EQ(n.txt_tekst.text(), "");
        klik(n, 2);
        n.LV_Notities_DblClick();
        n.txt_tekst.set_text("B today");
        n.txt_tekst.set_text("B");
        klik(n, 1);
        n.LV_Notities_DblClick();
        EXPECT_EQ(n.txt_tekst.text(), "A");
        EXPECT_TRUE(diensten.messages.boxes.empty());

        n.Combo_belang.set_list_index(1);
        diensten.messages.answers = {platform::MsgAnswer::Cancel};
        n.mnu_new_Click();
        EXPECT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_EQ(n.Combo_belang.list_index(), 1);
        n.Combo_belang.set_list_index(0);

        schrijfstoring() = [](const std::string&) { return ENOSPC; };
        voeg_toe(n, "Buy stamps", 3);
        schrijfstoring() = nullptr;
        ASSERT_TRUE(data.Notitie_onbewaard.open);
        n.txt_tekst.set_text("");
        diensten.messages.boxes.clear();
        EXPECT_TRUE(n.close());
        EXPECT_TRUE(diensten.messages.boxes.empty());
    });
    EXPECT_FALSE(data.Notitie_onbewaard.open);
    EXPECT_TRUE(MDIForm_QueryUnload(*core));
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(bestand(),
              "1A\xBD"
              "2B\xBD");
}

// A notes file deleted on disk holds no notes: the window, opened again, shows none and
// a save stores only the note then written.
TEST_F(Notities, ANotesFileDeletedOnDiskShowsNoNotes) {
    const std::string pad = data.Notities_map + "MyNotes.dat";
    met_notities([&](QF_Notities& n) {
        voeg_toe(n, "Pay the rent", 3);
        voeg_toe(n, "Call the bank", 1);
        n.unload();
    });
    std::filesystem::remove(pad);
    met_notities([&](QF_Notities& n) {
        EXPECT_EQ(rijen(n), std::vector<std::string>{});
        EXPECT_EQ(n.StatusBar->panel_text(2), "0 Notes found.");
        voeg_toe(n, "Buy stamps", 2);
        EXPECT_EQ(rijen(n), std::vector<std::string>{"1:2:Buy stamps"});
        n.unload();
    });
    EXPECT_EQ(bestand(), "2Buy stamps\xBD");
}

// The notes file deleted on disk while the window lists its notes: a save starts from what
// the file holds now (no notes) and stores only the user's own new note, an edit of a
// note that is gone as a new note, and a delete of such a note stores nothing; the list
// then shows what the file holds, and what the box held is stored or stays there.
TEST_F(Notities, ASaveAfterTheNotesFileWasDeletedStoresOnlyTheUsersOwnNote) {
    const std::string pad = data.Notities_map + "MyNotes.dat";
    struct Geval {
        std::string naam;
        std::function<void(QF_Notities&)> doe;
        std::string bestand;
        std::vector<std::string> rijen;
        std::string vak;  // what the text box holds afterwards
    };
    const std::vector<Geval> gevallen = {
        {"new note", [](QF_Notities& n) { voeg_toe(n, "C", 2); }, "2C\xBD", {"1:2:C"}, ""},
        {"edit",
         [](QF_Notities& n) {
             klik(n, 2);
             n.mnu_edit_Click();
             voeg_toe(n, "B edited", 3);
         },
         "3B edited\xBD",
         {"1:3:B edited"},
         ""},
        {"delete",
         [](QF_Notities& n) {
             klik(n, 1);
             n.mnu_del_Click();
         },
         "(none)",
         {},
         ""},
        {"delete while editing",
         [](QF_Notities& n) {
             klik(n, 2);
             n.mnu_edit_Click();
             klik(n, 1);
             n.mnu_del_Click();
         },
         "(none)",
         {},
         "B"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::filesystem::remove(pad);
        data.Notities_tekst.clear();
        met_notities([&](QF_Notities& n) {
            voeg_toe(n, "A", 1);
            voeg_toe(n, "B", 1);
            ASSERT_EQ(bestand(),
                      "1A\xBD"
                      "1B\xBD");
            std::filesystem::remove(pad);
            diensten.messages.boxes.clear();
            g.doe(n);
            EXPECT_TRUE(diensten.messages.boxes.empty());
            EXPECT_EQ(bestand(), g.bestand);
            EXPECT_EQ(rijen(n), g.rijen);
            EXPECT_EQ(n.StatusBar->panel_text(2), std::to_string(g.rijen.size()) + " Notes found.");
            EXPECT_EQ(n.txt_tekst.text(), g.vak);
            if (!g.vak.empty()) {
                // The note that was being edited is gone: Save stores the box as a new note.
                n.cmd_opslaan.click();
                EXPECT_EQ(bestand(), "1B\xBD");
                EXPECT_EQ(rijen(n), std::vector<std::string>{"1:1:B"});
            }
            n.unload();
        });
    }
}

// Deleting a note with a twin further down: the twin is not taken for the deleted note,
// so every note that stays keeps its place on screen, and an edit of the twin stays on it.
TEST_F(Notities, ADeletedNoteIsNotFoundAgainAsItsTwin) {
    core->places.Notities_formaat = {5000, 4000};
    met_notities([&](QF_Notities& n) {
        std::vector<std::string> teksten;
        for (int i = 0; i < 5; ++i) teksten.push_back("above " + std::to_string(i));
        for (const char* t : {"Dubbel", "X1", "X2", "Dubbel"}) teksten.push_back(t);
        for (int i = 0; i < 20; ++i) teksten.push_back("below " + std::to_string(i));
        for (const std::string& t : teksten) voeg_toe(n, t, 1);
        platform::ListView& lv = n.LV_Notities;
        QTableView* v = lv.view();
        ASSERT_LT(lv.rows_in_view() + 6, lv.count());
        klik(n, 9);
        n.mnu_edit_Click();
        klik(n, 6);
        lv.set_top_index(6);
        ASSERT_EQ(lv.top_index(), 6);
        // The rows below the deleted one, each with its place on screen.
        const auto beeld = [&](int van) {
            std::vector<std::pair<int, std::string>> b;
            for (int i = van; i < van + lv.rows_in_view() - 1; ++i)
                b.push_back({v->rowViewportPosition(i - 1), lv.sub_item(i, 3)});
            return b;
        };
        const auto voor = beeld(7);
        n.LV_Notities_KeyUp(46, 0);
        EXPECT_EQ(beeld(6), voor);
        n.txt_tekst.set_text("Dubbel edited");
        n.cmd_opslaan_Click();
        teksten.erase(teksten.begin() + 5);
        teksten[7] = "Dubbel edited";
        std::string verwacht;
        for (const std::string& t : teksten) verwacht += "1" + t + "\xBD";
        EXPECT_EQ(bestand(), verwacht);
        n.unload();
    });
}

}  // namespace
}  // namespace qz
