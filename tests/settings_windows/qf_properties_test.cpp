// The program settings dialog: load, save, refusals and cancel; the colour bands and
// their keys; the four actions that take effect at once (help buttons, language,
// association, resets); tabs, help and placement. Texts come from a marker table:
// text S.I reads "S.I".

#include "language/qf_properties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "app/instellingen.h"
#include "base/bestanden.h"
#include "import/filter_creation.h"
#include "language/bestandstype.h"
#include "language/eigen_teksten.h"
#include "language/taalbestanden.h"
#include "language/vul_taal.h"
#include "settings_fixture.h"
#include "support/gewone_gebruiker.h"
#include "support/hoofdvenster_opschriften.h"
#include "support/korte_taalbestanden.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

class PropertiesTest : public test::SettingsWindowsFixture {
  protected:
    PropertiesTest() {
        for (const char* f : {"Rabobank (.txt).fil", "abn.fil", "Zeta.fil", "notes.txt"})
            test::schrijf_bytes(data.Filter_map + f, "x");
        std::filesystem::create_directories(data.Filter_map + "map.fil");  // a folder is no filter
        schrijf_taal("Nederlands.lsf", "N");
        schrijf_taal("English.lsf", "E");
        data.Instelling[Instelling_bankfilter] = "abn";
    }

    // Opens the dialog with the settings command and hands it to act while it is shown.
    void met_dialoog(const std::function<void(QF_Properties&)>& act) {
        platform::set_modal_driver([act](platform::Form& f) {
            if (auto* p = dynamic_cast<QF_Properties*>(&f)) act(*p);
        });
        core->menu("mnu_instellingen_qy").click();
        platform::set_modal_driver(nullptr);
    }

    // The settings as the settings file holds them.
    struct Opgeslagen {
        std::array<std::string, kAantalInstellingen> Instelling;
    };
    std::optional<Opgeslagen> opgeslagen() {
        QF_Data gelezen;
        gelezen.Instellingen_pad = data.Instellingen_pad;
        if (!Load_instellingen(gelezen)) return std::nullopt;
        return Opgeslagen{gelezen.Instelling};
    }

    static std::vector<std::string> lijst(const platform::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.list_count(); ++i) r.push_back(c.list(i));
        return r;
    }

    // A language file whose every text is "<prefix> S.I".
    void schrijf_taal(const std::string& naam, const std::string& prefix) {
        Taalteksten t;
        for (int s = 1; s <= Taalteksten::kSecties; ++s)
            for (int i = 0; i < Taalteksten::kItems; ++i)
                t.Slot(s, i) = prefix + " " + std::to_string(s) + "." + std::to_string(i);
        t.Taal_header[1] = "2.28";
        ASSERT_TRUE(Schrijf_taalbestand(t, data.Taal_map + naam, diensten.messages));
    }

    // Picks the item as the user does.
    static void kies(platform::ComboBox& c, const std::string& tekst) {
        const int i = c.combo()->findText(QString::fromStdString(tekst));
        ASSERT_GE(i, 0) << tekst;
        c.combo()->setCurrentIndex(i);
        emit c.combo()->activated(i);
    }

    std::vector<std::string> box_teksten() const {
        std::vector<std::string> r;
        for (const auto& b : diensten.messages.boxes) r.push_back(b.text);
        return r;
    }
};

// ---------------------------------------------------------------- load

TEST_F(PropertiesTest, LoadShowsTextsListsAndEverySetting) {
    auto& s = data.Instelling;
    s[10] = "Nederlands.lsf";
    s[11] = "10.5";
    s[12] = "";
    s[13] = "50";
    s[14] = "20";
    s[15] = "1";
    s[16] = "0";
    s[17] = "1";
    s[18] = "1";
    s[19] = "2";
    s[20] = "1";
    s[21] = "1";
    s[22] = "1";
    s[24] = "Gone";  // its file is not there: shown all the same
    s[40] = "1";
    s[41] = "1";
    s[42] = "1.0";  // read as a number
    met_dialoog([&](QF_Properties& p) {
        EXPECT_EQ(data.Vlag(Venster::QF_Properties), 1);
        EXPECT_EQ(p.caption(), "2.0");
        EXPECT_EQ(p.TabStrip1.caption(3), "2.4");
        EXPECT_EQ(p.chk_ass.caption(), "2.15");
        EXPECT_EQ(p.opt_pietype(2).caption(), "2.57");
        EXPECT_EQ(p.cmd_reset_taal.tooltip(), "2.23");
        EXPECT_EQ(p.cmd_help.caption(), "20.41");

        EXPECT_EQ(lijst(p.Combo_Filter), (std::vector<std::string>{"abn", "Rabobank (.txt)", "Zeta"}));
        EXPECT_EQ(lijst(p.Combo_taal), (std::vector<std::string>{"English.lsf", "Nederlands.lsf"}));
        EXPECT_EQ(p.Combo_Filter.text(), "Gone");
        EXPECT_EQ(p.Combo_taal.text(), "Nederlands.lsf");

        // Bands: an empty upper bound becomes "0"; each band starts one above the last.
        const char* boven[] = {"10.5", "0", "50", "20"};
        const char* onder[] = {"0", "11.5", "1", "51"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.txt_in_mu(i).text(), boven[i]) << i;
            EXPECT_EQ(p.txt_mu(i).text(), onder[i]) << i;
        }
        EXPECT_TRUE(p.opt_mask(1).value());
        EXPECT_EQ(p.chk_wiz.value(), 0);
        EXPECT_EQ(p.chk_saldo.value(), 1);
        EXPECT_EQ(p.chk_splitshow.value(), 1);
        EXPECT_TRUE(p.opt_pietype(2).value());
        EXPECT_EQ(p.chk_refreshPie.value(), 1);
        EXPECT_EQ(p.chk_barcharts.value(), 1);
        EXPECT_EQ(p.chk_refreshLine.value(), 1);
        EXPECT_EQ(p.chk_meldjaar.value(), 1);
        EXPECT_TRUE(p.opt_datum(1).value());
        EXPECT_EQ(p.chk_help.value(), 1);
        EXPECT_TRUE(p.cmd_help.visible());
        EXPECT_EQ(p.chk_ass.value(), 0);  // nothing registered in the fresh XDG folders
        EXPECT_EQ(p.Huidige_tab, 1);
        EXPECT_TRUE(p.ChoiceFrame(0).visible());
        EXPECT_FALSE(p.ChoiceFrame(1).visible());
        EXPECT_FALSE(p.ChoiceFrame(2).visible());
    });
    EXPECT_EQ(data.Vlag(Venster::QF_Properties), 0);
}

TEST_F(PropertiesTest, OtherValuesLeaveTheDesign) {
    for (int k : {15, 16, 17, 18, 19, 20, 21, 22, 40, 41}) data.Instelling[static_cast<std::size_t>(k)] = "x";
    data.Instelling[42] = "0";
    met_dialoog([&](QF_Properties& p) {
        EXPECT_TRUE(p.opt_mask(0).value());
        EXPECT_EQ(p.chk_wiz.value(), 1);
        for (auto* c : {&p.chk_saldo, &p.chk_splitshow, &p.chk_refreshPie, &p.chk_barcharts,
                        &p.chk_refreshLine, &p.chk_meldjaar, &p.chk_help})
            EXPECT_EQ(c->value(), 0);
        EXPECT_TRUE(p.opt_pietype(0).value());
        EXPECT_TRUE(p.opt_datum(0).value());
        EXPECT_FALSE(p.cmd_help.visible());
        EXPECT_FALSE(p.cmd_help_icon.visible());
    });
}

TEST_F(PropertiesTest, AFolderThatCannotBeReadLeavesItsListEmpty) {
    std::filesystem::remove_all(data.Filter_map);
    met_dialoog([&](QF_Properties& p) {
        EXPECT_EQ(p.Combo_Filter.list_count(), 0);
        EXPECT_EQ(p.Combo_taal.list_count(), 2);  // loading goes on
    });
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    // The folder as it stands and the system's reason by the tables' words.
    EXPECT_EQ(diensten.messages.boxes[0].text,
              "19.0\r\n\r\n20.112 " + data.Filter_map + ": 20.62\r\nTorvane CODE:#F6-1");
}

// ---------------------------------------------------------------- save, refuse, cancel

TEST_F(PropertiesTest, SaveCopiesEveryControlAndWritesTheFile) {
    bool open_na = true;
    met_dialoog([&](QF_Properties& p) {
        kies(p.Combo_Filter, "Zeta");
        p.txt_in_mu(0).set_text("50");
        p.txt_in_mu(1).set_text("20");  // falling bounds are stored as typed
        p.txt_in_mu(2).set_text("10.5.");
        p.opt_mask(1).set_value(true);
        p.chk_wiz.set_value(0);
        p.chk_saldo.set_value(1);
        p.opt_pietype(1).set_value(true);
        p.chk_barcharts.set_value(1);
        p.chk_meldjaar.set_value(1);
        p.opt_datum(1).set_value(true);
        p.cmd_opslaan.click();
        open_na = p.loaded();
    });
    EXPECT_FALSE(open_na);
    const auto bestand = opgeslagen();
    ASSERT_TRUE(bestand);
    using Instellingen = std::array<std::string, kAantalInstellingen>;
    for (const Instellingen* instellingen : {&std::as_const(data.Instelling), &bestand->Instelling}) {
        const auto& s = *instellingen;
        EXPECT_EQ(s[10], "English.lsf");
        EXPECT_EQ(s[11], "50");
        EXPECT_EQ(s[12], "20");
        EXPECT_EQ(s[13], "10.5.");
        EXPECT_EQ(s[14], "0");
        EXPECT_EQ(s[15], "1");
        EXPECT_EQ(s[16], "0");
        EXPECT_EQ(s[17], "1");
        EXPECT_EQ(s[18], "0");
        EXPECT_EQ(s[19], "1");
        EXPECT_EQ(s[20], "0");
        EXPECT_EQ(s[21], "1");
        EXPECT_EQ(s[22], "0");
        EXPECT_EQ(s[24], "Zeta");
        EXPECT_EQ(s[40], "1");
        EXPECT_EQ(s[41], "1");
        EXPECT_EQ(s[42], "1");
    }
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(PropertiesTest, FilterWhoseFileIsGoneIsStoredEmpty) {
    data.Instelling[Instelling_bankfilter] = "Gone";
    met_dialoog([&](QF_Properties& p) { p.cmd_opslaan.click(); });
    EXPECT_EQ(data.Instelling[Instelling_bankfilter], "");
    ASSERT_TRUE(opgeslagen());
    EXPECT_EQ(opgeslagen()->Instelling[Instelling_bankfilter], "");
}

TEST_F(PropertiesTest, SaveRefusesAnEmptyFilterThenAnEmptyLanguage) {
    const struct {
        const char* filter;
        const char* taal;
        const char* melding;
    } kGevallen[] = {
        {"", "", "2.48"},  // the filter is asked for first
        {"", "English.lsf", "2.48"},
        {"abn", "", "2.49"},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(std::string(g.filter) + "/" + g.taal);
        diensten.messages.boxes.clear();
        data.Instelling[Instelling_bankfilter] = g.filter;
        data.Instelling[Instelling_taalbestand] = g.taal;
        met_dialoog([&](QF_Properties& p) {
            p.chk_saldo.set_value(1);
            p.cmd_opslaan.click();
            EXPECT_TRUE(p.loaded());
        });
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_EQ(diensten.messages.boxes[0].text, g.melding);
        EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(diensten.messages.boxes[0].title, "QuilloryZozadiz");
        EXPECT_NE(data.Instelling[Instelling_saldo], "1");
        EXPECT_FALSE(opgeslagen());
    }
}

TEST_F(PropertiesTest, CancelCopiesAndWritesNothing) {
    data.Instelling[Instelling_saldo] = "0";
    met_dialoog([&](QF_Properties& p) {
        p.chk_saldo.set_value(1);
        p.txt_in_mu(0).set_text("99");
        p.cmd_annuleer.click();
        EXPECT_FALSE(p.loaded());
    });
    EXPECT_EQ(data.Instelling[Instelling_saldo], "0");
    EXPECT_EQ(data.Instelling[Instelling_kleurgrens_1], "");
    EXPECT_FALSE(opgeslagen());
    // Opened again, it shows the settings, not what the controls held.
    met_dialoog([&](QF_Properties& p) { EXPECT_EQ(p.chk_saldo.value(), 0); });
}

// ---------------------------------------------------------------- bands and keys

TEST_F(PropertiesTest, UpperBoundsTakeDigitsPointAndBackspaceOnly) {
    met_dialoog([&](QF_Properties& p) {
        QLineEdit* box = p.txt_in_mu(0).line_edit();
        box->setText("7");
        box->clear();
        EXPECT_EQ(p.txt_in_mu(0).text(), "0");  // emptied: "0" at once
        EXPECT_EQ(p.txt_mu(1).text(), "1");
        box->clear();
        QTest::keyClicks(box, "1a-,2 .5.x");
        EXPECT_EQ(p.txt_in_mu(0).text(), "012.5.");
        EXPECT_EQ(p.txt_mu(1).text(), "13.5");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(p.txt_in_mu(0).text(), "012.5");
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(p.txt_in_mu(0).text(), "012.5");
        // The lower bound of the next band follows whichever box changed.
        p.txt_in_mu(2).set_text("1234567.5");
        EXPECT_EQ(p.txt_mu(3).text(), "1234568");
    });
}

TEST_F(PropertiesTest, TabLeavesAnUpperBoundBox) {
    met_dialoog([&](QF_Properties& p) {
        p.TabStrip1.tab_bar()->setCurrentIndex(1);
        p.show();
        QApplication::setActiveWindow(&p);
        QLineEdit* box = p.txt_in_mu(1).line_edit();
        p.txt_in_mu(1).set_text("5");
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(p.txt_in_mu(1).text(), "5");
    });
}

TEST_F(PropertiesTest, ComboBoxesTakeNoTyping) {
    met_dialoog([&](QF_Properties& p) {
        QTest::keyClicks(p.Combo_Filter.combo()->lineEdit(), "xyz");
        QTest::keyClicks(p.Combo_taal.combo()->lineEdit(), "xyz");
        EXPECT_EQ(p.Combo_Filter.text(), "abn");
        EXPECT_EQ(p.Combo_taal.text(), "English.lsf");
    });
}

// ---------------------------------------------------------------- at once

TEST_F(PropertiesTest, HelpBoxActsAtOnceAndStaysAfterCancel) {
    met_dialoog([&](QF_Properties& p) {
        ASSERT_EQ(core->menu_toolbar().caption(2), "1.133");
        p.chk_help.check_box()->click();
        EXPECT_EQ(data.Instelling[Instelling_help], "0");
        EXPECT_FALSE(p.cmd_help.visible());
        EXPECT_FALSE(p.cmd_help_icon.visible());
        EXPECT_EQ(core->menu_toolbar().caption(2), "");
        p.cmd_annuleer.click();
    });
    EXPECT_EQ(data.Instelling[Instelling_help], "0");
    EXPECT_FALSE(opgeslagen());  // written with the next save of any window
}

TEST_F(PropertiesTest, PickingALanguageReassignsTheOpenWindowsInOrder) {
    schrijf_taal("Klingon.lsf", "K");
    // Opened in another order than the texts are assigned in.
    open_toolvensters({Venster::QF_tb_LijstMutaties, Venster::QF_tb_Grafiek_pie,
                       Venster::QF_tb_LijstCatagorien, Venster::QF_tb_Grafiek_Line});
    log.clear();
    met_dialoog([&](QF_Properties& p) {
        kies(p.Combo_taal, "Klingon.lsf");
        EXPECT_EQ(p.caption(), "K 2.0");
        EXPECT_EQ(p.chk_wiz.caption(), "K 2.14");
        p.cmd_annuleer.click();
    });
    // The main window first (its menu already reads the new text when each tool window
    // is reached), then line chart, pie chart, category list, transaction list.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Set_taal QF_tb_Grafiek_Line K 1.0", "Set_taal QF_tb_Grafiek_pie K 1.0",
                       "Set_taal QF_tb_LijstCatagorien K 1.0", "Set_taal QF_tb_LijstMutaties K 1.0"}));
    EXPECT_EQ(core->menu("mnu_bestand").caption(), "K 1.0");
    // Setting 10 changes only on Save; the tables keep the picked language.
    EXPECT_EQ(data.Instelling[Instelling_taalbestand], "English.lsf");
    EXPECT_EQ(taal.Tekst(19, 0), "K 19.0");
}

TEST_F(PropertiesTest, OnlyOpenToolWindowsAreReassigned) {
    schrijf_taal("Klingon.lsf", "K");
    open_toolvensters({Venster::QF_tb_Grafiek_pie, Venster::QF_tb_LijstMutaties});
    core->windows().unload(Venster::QF_tb_Grafiek_pie);
    log.clear();
    met_dialoog([&](QF_Properties& p) { kies(p.Combo_taal, "Klingon.lsf"); });
    EXPECT_EQ(log, (std::vector<std::string>{"Set_taal QF_tb_LijstMutaties K 1.0"}));
}

// A switch from Dutch to a file that lacks texts, or that cannot be read at all: every
// text the file does not give is the built-in English one, none Dutch, in the tables and
// on the windows; an unreadable file is named, and the box says in Dutch that English
// follows.
TEST_F(PropertiesTest, ASwitchToAFileThatLacksTextsOrCannotBeReadLeavesEnglishNotTheLanguageBefore) {
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    ASSERT_TRUE(Schrijf_taalbestand(nl, data.Taal_map + "Nederlands.lsf", diensten.messages));
    Taalteksten klingon;
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i)
            klingon.Slot(s, i) = "K " + std::to_string(s) + "." + std::to_string(i);
    test::schrijf_eerste_teksten(data.Taal_map + "Oud.lsf", klingon, 40);
    test::schrijf_afgekapt(data.Taal_map + "Half.lsf", klingon);
    test::schrijf_bytes(data.Taal_map + "Kaputt.lsf", "kaputt\n");
    Taalteksten engels;
    Vul_taal_Engels(engels);
    const struct {
        const char* bestand;
        bool leesbaar;
        Taalteksten verwacht;
    } kGevallen[] = {
        {"Oud.lsf", true, test::engels_onder_eerste_teksten(klingon, 40)},
        {"Half.lsf", false, engels},
        {"Kaputt.lsf", false, engels},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.bestand);
        met_dialoog([&](QF_Properties& p) {
            kies(p.Combo_taal, "Nederlands.lsf");
            ASSERT_EQ(core->menu("mnu_info").caption(), nl.Tekst(1, 105));
            diensten.messages.boxes.clear();

            kies(p.Combo_taal, g.bestand);
            EXPECT_TRUE(taal.Sectie == g.verwacht.Sectie);
            EXPECT_EQ(taal.Sectienaam, g.leesbaar ? g.verwacht.Sectienaam : engels.Sectienaam);
            EXPECT_EQ(core->menu("mnu_info").caption(), "Information");
            EXPECT_EQ(core->menu("mnu_bookmarks").caption(), "Bookmarks");
            EXPECT_EQ(core->menu("mnu_bestand").caption(), g.leesbaar ? "K 1.0" : "File");
            EXPECT_EQ(p.cmd_annuleer.caption(), "Cancel");
            EXPECT_EQ(p.opt_datum_0.caption(), engels.Tekst(2, 55));
            EXPECT_EQ(p.lbl_2.caption(), g.leesbaar ? "K 2.24" : "Select a language: ");
            if (g.leesbaar) {
                EXPECT_TRUE(diensten.messages.boxes.empty());
            } else {
                ASSERT_EQ(diensten.messages.boxes.size(), 1u);
                const auto& box = diensten.messages.boxes[0];
                EXPECT_EQ(box.title, "Error during loading #03");
                EXPECT_EQ(box.icon, MsgIcon::Critical);
                EXPECT_NE(box.text.find("\r\n" + data.Taal_map + g.bestand + "\r\n"), std::string::npos)
                    << box.text;
                EXPECT_TRUE(box.text.ends_with("\r\n" + nl.Tekst(20, 150))) << box.text;
            }
            p.cmd_annuleer.click();
        });
    }
}

// A switch to a file that holds texts empty: a copy of the Dutch file with every text emptied,
// one without the newest texts, and the Dutch default file as an earlier build wrote it
// without them. Every empty text is the built-in one (Dutch under the Dutch default file,
// English under any other, never Dutch left from the language before) on the main window,
// in this dialog and in the messages, and nothing is said.
TEST_F(PropertiesTest, ASwitchToAFileThatHoldsTextsEmptyShowsTheBuiltInTexts) {
    const test::Nederlands_met_lege_teksten t;
    const Taalteksten& nl = t.nl;
    const Taalteksten& engels = t.engels;
    const Taalteksten& leeg = t.leeg;
    const Taalteksten& zonder_nieuwste = t.zonder_nieuwste;
    const Taalteksten& nl_met_engelse_nieuwste = t.nl_met_engelse_nieuwste;
    test::schrijf_taalbestand(data.Taal_map + "Nederlands.lsf", zonder_nieuwste);
    test::schrijf_taalbestand(data.Taal_map + "English.lsf", engels);
    test::schrijf_taalbestand(data.Taal_map + "Leeg.lsf", leeg);
    test::schrijf_taalbestand(data.Taal_map + "Nieuwste.lsf", zonder_nieuwste);
    const struct {
        const char* van;
        const char* naar;
        const Taalteksten& verwacht;
    } kGevallen[] = {
        {"Nederlands.lsf", "Leeg.lsf", engels},
        {"Nederlands.lsf", "Nieuwste.lsf", nl_met_engelse_nieuwste},
        {"English.lsf", "Nederlands.lsf", nl},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(std::string(g.van) + " to " + g.naar);
        met_dialoog([&](QF_Properties& p) {
            kies(p.Combo_taal, g.van);
            diensten.messages.boxes.clear();

            kies(p.Combo_taal, g.naar);
            EXPECT_TRUE(diensten.messages.boxes.empty());
            EXPECT_TRUE(taal.Sectie == g.verwacht.Sectie);

            Taalteksten verwacht = g.verwacht;
            QF_Data d;
            d.Instelling = data.Instelling;
            d.Programma_naam = data.Programma_naam;
            platform::TestServices s;
            QF_Core ref(d, verwacht, s.services());
            ref.Set_taal();
            EXPECT_EQ(test::opschriften(*core), test::opschriften(ref));
            EXPECT_EQ(test::lege_opschriften(*core), std::vector<std::string>{});

            const std::pair<std::string, int> kLabels[] = {
                {p.caption(), 0},
                {p.lbl_info.caption(), 1},
                {p.TabStrip1.caption(3), 4},
                {p.chk_wiz.caption(), 14},
                {p.lbl_2.caption(), 24},
                {p.lbl_8.caption(), 30},
                {p.cmd_opslaan.caption(), 39},
                {p.cmd_annuleer.caption(), 40},
                {p.opt_pietype_2.caption(), 57},
            };
            for (const auto& [opschrift, item] : kLabels) {
                EXPECT_EQ(opschrift, g.verwacht.Tekst(2, item)) << "2." << item;
                EXPECT_FALSE(opschrift.empty()) << "2." << item;
            }
            // The newest messages: the notes window's question, Save's refusal, the load box's end.
            for (const Tekstplaats plaats :
                 {eigen_tekst::kNotitieEerstOpslaan, eigen_tekst::kTaalbestandNietOpgeslagen,
                  eigen_tekst::kIngebouwdEngels})
                EXPECT_EQ(Eigen_tekst(taal, plaats), g.verwacht.Tekst(plaats.sectie, plaats.item));
            p.cmd_annuleer.click();
        });
    }
}

// Save refuses a language file that cannot be read, picked or named by the settings, and
// says why; the settings keep the language they had until one that reads is picked.
TEST_F(PropertiesTest, SaveRefusesALanguageFileThatCannotBeRead) {
    Taalteksten klingon;
    for (int s = 1; s <= Taalteksten::kSecties; ++s) klingon.Slot(s, 0) = "K";
    test::schrijf_afgekapt(data.Taal_map + "Half.lsf", klingon);
    test::schrijf_bytes(data.Taal_map + "Kaputt.lsf", "kaputt\n");
    const struct {
        const char* ingesteld;  // setting 10 when the dialog opens
        const char* gekozen;    // picked in the dialog; nothing: the setting's file
        Tekstplaats waarom;     // said in the language of the tables
    } kGevallen[] = {
        {"English.lsf", "Half.lsf", reden::kEindeBestand},
        {"English.lsf", "Kaputt.lsf", reden::kEindeBestand},
        {"Kaputt.lsf", nullptr, reden::kEindeBestand},
        {"Weg.lsf", nullptr, reden::kNietGevonden},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(std::string(g.ingesteld) + " " + (g.gekozen ? g.gekozen : ""));
        data.Instelling[Instelling_taalbestand] = g.ingesteld;
        data.Instelling[Instelling_saldo] = "0";
        const std::string slecht = data.Taal_map + (g.gekozen ? g.gekozen : g.ingesteld);
        met_dialoog([&](QF_Properties& p) {
            if (g.gekozen) kies(p.Combo_taal, g.gekozen);
            diensten.messages.boxes.clear();
            p.chk_saldo.set_value(1);
            p.cmd_opslaan.click();
            EXPECT_TRUE(p.loaded());
            ASSERT_EQ(diensten.messages.boxes.size(), 1u);
            const auto& box = diensten.messages.boxes[0];
            EXPECT_EQ(box.icon, MsgIcon::Exclamation);
            const std::string begin = Eigen_tekst(taal, eigen_tekst::kTaalbestandNietOpgeslagen) + "\r\n" +
                                      slecht + "\r\n" + Eigen_tekst(taal, g.waarom);
            EXPECT_EQ(box.text.substr(0, begin.size()), begin);
            EXPECT_TRUE(box.text.ends_with("\r\n" + taal.Tekst(2, 49))) << box.text;
            EXPECT_EQ(data.Instelling[Instelling_taalbestand], g.ingesteld);
            EXPECT_EQ(data.Instelling[Instelling_saldo], "0");
            EXPECT_FALSE(opgeslagen());

            // A language that reads is saved with the rest.
            kies(p.Combo_taal, "English.lsf");
            p.cmd_opslaan.click();
            EXPECT_FALSE(p.loaded());
        });
        ASSERT_TRUE(opgeslagen());
        EXPECT_EQ(opgeslagen()->Instelling[Instelling_taalbestand], "English.lsf");
        EXPECT_EQ(opgeslagen()->Instelling[Instelling_saldo], "1");
        std::filesystem::remove(data.Instellingen_pad);
    }
}

// A language file that stands but that the user may not read, or one gone since the list
// was filled, is named with that reason, in the words of the language tables, when it is
// picked and again at Save; a file that stands is never said to be missing.
TEST_F(PropertiesTest, ALanguageFileThatCannotBeReadIsNamedWithItsReasonAtThePickAndAtSave) {
    schrijf_taal("Dicht.lsf", "D");
    schrijf_taal("Weg.lsf", "W");
    std::filesystem::permissions(data.Taal_map + "Dicht.lsf", std::filesystem::perms::none);
    Taalteksten engels;
    Vul_taal_Engels(engels);
    const struct {
        const char* bestand;
        bool weg;                   // deleted after the list was filled
        const char* waarom;         // by the marker tables, at the pick
        const char* waarom_engels;  // at Save, after the pick left the built-in English texts
    } kGevallen[] = {
        {"Dicht.lsf", false, "20.54 ", "Permission denied: "},
        {"Weg.lsf", true, "20.56 ", "File not found: "},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.bestand);
        const std::string pad = data.Taal_map + g.bestand;
        test::vul_markeringen(taal);
        const auto probeer = [&] {
            std::string r;
            met_dialoog([&](QF_Properties& p) {
                if (g.weg) std::filesystem::remove(pad);
                kies(p.Combo_taal, g.bestand);
                for (const auto& b : diensten.messages.boxes) r += b.title + "|" + b.text + "\n";
                diensten.messages.boxes.clear();
                p.cmd_opslaan.click();
                for (const auto& b : diensten.messages.boxes) r += b.text + "\n";
                r += (p.loaded() ? "open, " : "closed, ") + data.Instelling[Instelling_taalbestand];
                p.cmd_annuleer.click();
            });
            return r;
        };
        // Root may read any file: the file without rights is tried as a user without them.
        const std::string uit = g.weg ? probeer() : test::als_gewone_gebruiker(map, probeer);
        EXPECT_EQ(uit,
                  "Error during loading #03|Error during loading!\r\nThe language file could not be "
                  "opened.\r\n" +
                      pad + "\r\n" + g.waarom + pad + "\r\n20.150\n" + engels.Tekst(2, 60) + "\r\n" + pad +
                      "\r\n" + g.waarom_engels + pad + "\r\n" + engels.Tekst(2, 49) + "\nopen, English.lsf");
    }
}

// The box acts on every toggle by the user, mouse or keyboard, and then shows what
// the desktop really has.
TEST_F(PropertiesTest, AssociationBoxRegistersAndRemoves) {
    met_dialoog([&](QF_Properties& p) {
        p.chk_ass.check_box()->click();
        EXPECT_EQ(Lees_bestandstype(core->app(), "qfn"), "QuilloryZozadiz");
        EXPECT_EQ(p.chk_ass.value(), 1);
        // Ticked when registered already: nothing changes, the notice all the same.
        p.chk_ass.check_box()->click();
        p.chk_ass.check_box()->click();
        EXPECT_EQ(p.chk_ass.value(), 1);
        // The keyboard clears it.
        p.chk_ass.check_box()->setFocus();
        QTest::keyClick(p.chk_ass.check_box(), Qt::Key_Space);
        EXPECT_EQ(Lees_bestandstype(core->app(), "qfn"), "");
        EXPECT_EQ(p.chk_ass.value(), 0);
        EXPECT_TRUE(file_type_opted_out(data));
        p.cmd_annuleer.click();
    });
    EXPECT_EQ(box_teksten(), (std::vector<std::string>(4, "2.41")));
    for (const auto& b : diensten.messages.boxes) EXPECT_EQ(b.icon, MsgIcon::Information);
    // The dialog shows the real state when it opens.
    set_file_type_association(core->app(), diensten.launcher, true);
    met_dialoog([&](QF_Properties& p) { EXPECT_EQ(p.chk_ass.value(), 1); });
}

TEST_F(PropertiesTest, FailedRegistrationIsReportedAndTheBoxShowsTheTruth) {
    // The user's data folder cannot hold the registration.
    test::schrijf_bytes(map.pad("xdg-data"), "a file, not a folder");
    met_dialoog([&](QF_Properties& p) {
        p.chk_ass.check_box()->click();
        EXPECT_EQ(p.chk_ass.value(), 0);
    });
    ASSERT_FALSE(diensten.messages.boxes.empty());
    EXPECT_EQ(diensten.messages.boxes.back().text, "19.0\r\n\r\n2.58\r\nTorvane CODE:#F6-3");
}

TEST_F(PropertiesTest, ClearingLeavesAnotherProgramsTypeAndSaysSo) {
    std::filesystem::create_directories(map.pad("xdg-data/mime/packages"));
    std::filesystem::create_directories(map.pad("xdg-config"));
    test::schrijf_bytes(map.pad("xdg-data/mime/packages/Other.xml"),
                        "<mime-info><mime-type type=\"application/x-other\"><glob pattern=\"*.qfn\"/>"
                        "</mime-type></mime-info>");
    test::schrijf_bytes(map.pad("xdg-config/mimeapps.list"),
                        "[Default Applications]\napplication/x-other=Other.desktop;\n");
    met_dialoog([&](QF_Properties& p) {
        ASSERT_EQ(p.chk_ass.value(), 1);
        p.chk_ass.check_box()->click();
        EXPECT_EQ(p.chk_ass.value(), 1);
    });
    EXPECT_EQ(Lees_bestandstype(core->app(), "qfn"), "Other");
    EXPECT_EQ(box_teksten(), (std::vector<std::string>{"19.0\r\n\r\n2.59 Other.\r\nTorvane CODE:#F6-3"}));
}

// ---------------------------------------------------------------- resets

TEST_F(PropertiesTest, ResetFiltersRewritesTheDefaultsAndEmptiesTheChoice) {
    schrijf_taal("Klingon.lsf", "K");
    data.Instelling[Instelling_taalbestand] = "Klingon.lsf";
    std::filesystem::remove(data.Taal_map + "English.lsf");  // so that writing the defaults fills the tables
    const std::string abn = data.Filter_map + Standaard_filters()[0].bestandsnaam;
    test::schrijf_bytes(abn, "changed by the user");
    met_dialoog([&](QF_Properties& p) {
        p.cmd_reset_filter.click();
        EXPECT_EQ(p.Combo_Filter.text(), "");
        EXPECT_NE(std::find(lijst(p.Combo_Filter).begin(), lijst(p.Combo_Filter).end(), "abn"),
                  lijst(p.Combo_Filter).end());
        p.cmd_opslaan.click();
        EXPECT_TRUE(p.loaded());
        kies(p.Combo_Filter, "Zeta");
        p.cmd_opslaan.click();
        EXPECT_FALSE(p.loaded());
    });
    EXPECT_EQ(box_teksten(), (std::vector<std::string>{"1.70\r\n\r\n1.71\r\n1.72", "K 1.73", "K 2.48"}));
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Question);
    for (const auto& f : Standaard_filters()) EXPECT_TRUE(Bestand_bestaat(data.Filter_map + f.bestandsnaam));
    EXPECT_NE(test::lees_bytes(abn), "changed by the user");
    EXPECT_EQ(test::lees_bytes(data.Filter_map + "Zeta.fil"), "x");  // the user's own filter stays
    // The chosen language is back in the tables, not the built-in texts.
    EXPECT_EQ(taal.Tekst(2, 0), "K 2.0");
    EXPECT_TRUE(Bestand_bestaat(data.Taal_map + "English.lsf"));
}

TEST_F(PropertiesTest, ResetLanguagesRewritesTheDefaultsAndReloadsTheChosenLanguage) {
    schrijf_taal("Klingon.lsf", "K");
    data.Instelling[Instelling_taalbestand] = "Klingon.lsf";
    const std::string english = data.Taal_map + "English.lsf";
    met_dialoog([&](QF_Properties& p) {
        p.cmd_reset_taal.click();
        EXPECT_EQ(p.Combo_taal.text(), "");
        EXPECT_EQ(lijst(p.Combo_taal),
                  (std::vector<std::string>{"default.lsf", "English.lsf", "Klingon.lsf", "Nederlands.lsf"}));
    });
    EXPECT_EQ(box_teksten(), (std::vector<std::string>{"1.74\r\n\r\n1.75\r\n1.76", "K 1.77"}));
    EXPECT_EQ(Taalbestand_versie(english, diensten.messages), "2.28");
    EXPECT_EQ(taal.Tekst(2, 0), "K 2.0");
}

// A default file that cannot be deleted would not be written again: the reset stops with
// the common error box, which names the file and the system's reason in the tables' words.
TEST_F(PropertiesTest, ResetThatCannotDeleteADefaultFileSaysWhy) {
    struct Geval {
        std::string pad;
        bool filters;
        const char* code;
    };
    for (const Geval& g : {Geval{data.Filter_map + Standaard_filters()[0].bestandsnaam, true, "#F2-28"},
                           Geval{data.Taal_map + "English.lsf", false, "#F2-29"}}) {
        SCOPED_TRACE(g.code);
        diensten.messages.boxes.clear();
        // A folder with a file in it stands where the file should be.
        std::filesystem::remove_all(g.pad);
        std::filesystem::create_directories(g.pad);
        test::schrijf_bytes(g.pad + "/inside", "x");
        met_dialoog([&](QF_Properties& p) { (g.filters ? p.cmd_reset_filter : p.cmd_reset_taal).click(); });
        ASSERT_EQ(diensten.messages.boxes.size(), 2u);
        EXPECT_EQ(diensten.messages.boxes[1].text,
                  "19.0\r\n\r\n20.113 " + g.pad + ": 20.86\r\nTorvane CODE:" + g.code);
        std::filesystem::remove_all(g.pad);
    }
}

TEST_F(PropertiesTest, ResetAnsweredNoChangesNothingButTheList) {
    diensten.messages.answers = {MsgAnswer::No};
    met_dialoog([&](QF_Properties& p) {
        p.cmd_reset_filter.click();
        EXPECT_EQ(p.Combo_Filter.text(), "");  // refilled whatever the answer
    });
    EXPECT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_FALSE(Bestand_bestaat(data.Filter_map + Standaard_filters()[0].bestandsnaam));
}

// ---------------------------------------------------------------- tabs, help, place

TEST_F(PropertiesTest, TabsShowTheirContainerAndHelpFollowsTheTab) {
    met_dialoog([&](QF_Properties& p) {
        p.cmd_help.click();
        p.TabStrip1.tab_bar()->setCurrentIndex(2);
        EXPECT_EQ(p.Huidige_tab, 3);
        EXPECT_TRUE(p.ChoiceFrame(2).visible());
        EXPECT_FALSE(p.ChoiceFrame(0).visible());
        EXPECT_EQ(p.ChoiceFrame(2).left(), p.ChoiceFrame(0).left());
        p.cmd_help_icon.click();
        p.TabStrip1.tab_bar()->setCurrentIndex(1);
        EXPECT_TRUE(p.ChoiceFrame(1).visible());
        EXPECT_FALSE(p.ChoiceFrame(2).visible());
        p.cmd_help.click();
    });
    EXPECT_EQ(diensten.help.shown, (std::vector<int>{111, 113, 112}));
}

TEST_F(PropertiesTest, PlacedOnTheScreenOrByTheTransactionList) {
    int b = 0, h = 0;
    met_dialoog([&](QF_Properties& p) {
        b = p.width();
        h = p.height();
        EXPECT_NEAR(b, p.cmd_opslaan.left() + p.cmd_opslaan.width() + 180, 15);
        EXPECT_NEAR(h, p.cmd_opslaan.top() + p.cmd_opslaan.height() + 560, 15);
        EXPECT_NEAR(p.left(), 1280 * 15 / 2 - b / 2, 15);
        EXPECT_NEAR(p.top(), 1024 * 15 / 2 - h / 2 + 440, 15);
    });
    open_toolvensters({Venster::QF_tb_LijstMutaties});
    platform::Form* lijst_venster = core->windows().loaded(Venster::QF_tb_LijstMutaties);
    lijst_venster->set_width(9000);
    met_dialoog([&](QF_Properties& p) {
        EXPECT_NEAR(p.left(), lijst_venster->width() / 2 - b / 2, 15);
        EXPECT_NEAR(p.top(), 1024 * 15 / 2 - h / 2 + 440, 15);
    });
    // Opened from the start wizard: on the screen, whatever the list, 600 to the right and 840 lower.
    data.Vlag(Venster::QF_Wizzard) = 1;
    met_dialoog([&](QF_Properties& p) {
        EXPECT_NEAR(p.left(), 1280 * 15 / 2 - b / 2 + 600, 15);
        EXPECT_NEAR(p.top(), 1024 * 15 / 2 - h / 2 + 440 + 840, 15);
    });
    data.Vlag(Venster::QF_Wizzard) = 0;
}

}  // namespace
}  // namespace qz
