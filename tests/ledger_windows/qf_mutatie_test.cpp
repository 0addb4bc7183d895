// The transaction editor on the offscreen platform: its modes, the new transactions
// and split parts, the amount key filter, the refusals, the large-amount warning, the
// ids of new records, and the list following a save in place.

#include "ledger/qf_mutatie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <ctime>
#include <optional>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app_windows/qt_app.h"
#include "language/eigen_teksten.h"
#include "language/vul_taal.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using test::cat;
using test::deel;
using test::mut;

constexpr std::time_t kNu = 1128514029;  // 5 October 2005

class Editor : public ::testing::Test {
  protected:
    Editor() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.lst_catagorien.append(cat("Food", "CAT-1A"));
        data.lst_mutaties.append(mut("BNK-A", "1", "100.00", "10", "3", "2005", "Employer", "salary"));
        data.lst_mutaties.append(mut("STD-X", "0", "20.00", "5", "3", "2005", "Kiosk", "paper", "CAT-1A"));
        data.lst_mutaties.append(mut("STD-S", "0", "10.00", "4", "3", "2005", "Shop"));
        data.lst_split.append(deel("SPL-1", "STD-S", "0", "6.00", "bread"));
        diensten.locale.separator = ',';
        diensten.clock.moment = std::chrono::system_clock::from_time_t(kNu);
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
    }
    ~Editor() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs a command of the main window; doe acts on the editor while it is shown.
    void met_editor(const std::function<void()>& open, const std::function<void(QF_Mutatie&)>& doe) {
        bool getoond = false;
        platform::set_modal_driver([&](platform::Form& f) {
            getoond = true;
            doe(dynamic_cast<QF_Mutatie&>(f));
        });
        open();
        platform::set_modal_driver(nullptr);
        ASSERT_TRUE(getoond);
    }
    // The fixture's records are of the kinds their ids name: a part's row for "SPL-".
    void bewerk(const std::string& id, const std::function<void(QF_Mutatie&)>& doe) {
        data.Selected_MuID = id;
        data.Selected_soort = Is_deel_id(id) ? Rijsoort::Deel : Rijsoort::Transactie;
        met_editor([&] { core->mnu_mutatie_bewerken_Click(); }, doe);
    }
    std::tm nu() {
        std::tm t{};
        localtime_r(&kNu, &t);
        return t;
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

TEST_F(Editor, EachKindOfRecordOpensInItsMode) {
    struct Case {
        const char* id;
        const char* caption;
        // The account box of a bank transaction is locked, not disabled.
        bool amount_locked, account_enabled, date_enabled, kind_enabled, names_visible, combo_visible;
        const char* frame2;
        int help;
    } const cases[] = {
        {"BNK-A", "6.13", true, true, false, false, true, true, "6.9", 320},
        {"STD-X", "6.14", false, false, true, true, true, true, "6.9", 320},
        {"STD-S", "6.14", false, false, true, false, true, false, "6.9", 320},
        {"SPL-1", "6.17", false, false, true, false, false, true, "6.16", 330},
    };
    for (const Case& c : cases) {
        bewerk(c.id, [&](QF_Mutatie& e) {
            EXPECT_EQ(e.caption(), c.caption) << c.id;
            EXPECT_EQ(e.txt_mu_bedrag.locked(), c.amount_locked) << c.id;
            EXPECT_EQ(e.txt_mu_rek.enabled(), c.account_enabled) << c.id;
            EXPECT_EQ(e.dtpick_mu_datum.enabled(), c.date_enabled) << c.id;
            EXPECT_EQ(e.opt_soort_0.enabled(), c.kind_enabled) << c.id;
            EXPECT_EQ(e.opt_soort_1.enabled(), c.kind_enabled) << c.id;
            EXPECT_EQ(e.txt_mu_vanaan.visible(), c.names_visible) << c.id;
            EXPECT_EQ(e.combo_mu_cat.visible(), c.combo_visible) << c.id;
            EXPECT_EQ(e.Frame_2.caption(), c.frame2) << c.id;
            EXPECT_EQ(e.help_context(), c.help) << c.id;
        });
    }
    bewerk("STD-X", [](QF_Mutatie& e) {
        EXPECT_EQ(e.combo_mu_cat.text(), "Food");
        EXPECT_EQ(e.txt_mu_bedrag.text(), "20.00");
        EXPECT_TRUE(e.opt_soort_1.value());
        EXPECT_EQ(e.lbl_3.caption(), "6.22");
        EXPECT_EQ(e.datum_tekst(), "5-3-2005");
    });
    bewerk("STD-S", [](QF_Mutatie& e) { EXPECT_EQ(e.lbl_omschrijving.caption(), "6.15"); });
    // An id that no record holds opens nothing.
    platform::set_modal_driver([](platform::Form&) { ADD_FAILURE() << "shown"; });
    data.Selected_MuID = "STD-GONE";
    core->mnu_mutatie_bewerken_Click();
    dynamic_cast<QF_Mutatie*>(core->windows().load(Venster::QF_Mutatie))->Show_Mutatie("");
}

// A stored record whose kind and date parts are numbers far beyond an int (a damaged or
// hostile data file) opens without an overflow: such a part reads as 0.
TEST_F(Editor, DatePartsBeyondAnIntOpenWithoutOverflow) {
    data.lst_mutaties.append(mut("STD-H", "99999999999999999999", "1.00", "99999999999999999999",
                                 "-99999999999999999999", "99999999999999999999", "Far", "future"));
    bewerk("STD-H", [](QF_Mutatie& e) {
        EXPECT_EQ(e.txt_mu_bedrag.text(), "1.00");
        EXPECT_TRUE(e.opt_soort_1.value());  // kind 0: an expense
    });
}

// A stored date the date box cannot hold (before 1900: a bank file's typing error taken as
// a date) stands in the box as stored and is kept through an edit of the other fields, also
// where the box is locked; only a date the user gives instead replaces it.
TEST_F(Editor, ADateTheBoxCannotHoldIsKeptThroughAnEditOfTheOtherFields) {
    const struct {
        const char *id, *jaar, *getoond;
    } gevallen[] = {
        {"BNK-Y", "1899", "10-3-1899"}, {"BNK-Z", "0205", "10-3-0205"}, {"STD-Y", "1899", "10-3-1899"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.id);
        data.lst_mutaties.append(mut(g.id, "0", "12.50", "10", "03", g.jaar, "Bank", "old"));
        const std::vector<std::string> voor =
            split_fields(data.lst_mutaties[*Zoek_mutatie_index(data, g.id)]);
        bewerk(g.id, [&](QF_Mutatie& e) {
            EXPECT_EQ(platform::from_qt(e.dtpick_mu_datum.line_edit()->text()), g.getoond);
            EXPECT_NE(e.lbl_datum.caption(), Eigen_tekst(taal, eigen_tekst::kGeenDatumKort));
            e.txt_mu_omschrijving.set_text("new");
            e.cmd_opslaan.click();
        });
        EXPECT_TRUE(diensten.messages.boxes.empty());
        std::vector<std::string> na = split_fields(data.lst_mutaties[*Zoek_mutatie_index(data, g.id)]);
        EXPECT_EQ(na[Veld_omschrijving], "new");
        na[Veld_omschrijving] = "old";
        EXPECT_EQ(na, voor) << "no other field changed";
    }
    // The date the user picks instead is stored.
    bewerk("STD-Y", [](QF_Mutatie& e) {
        e.dtpick_mu_datum.set_date(2005, 3, 11);
        e.cmd_opslaan.click();
    });
    const std::vector<std::string> f = split_fields(data.lst_mutaties[*Zoek_mutatie_index(data, "STD-Y")]);
    EXPECT_EQ(f[Veld_dag] + "-" + f[Veld_maand] + "-" + f[Veld_jaar], "11-03-2005");
}

TEST_F(Editor, NewRecordsOpenWithTodayAndTheirKind) {
    data.Instelling[Instelling_datum] = "1";
    met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
               [&](QF_Mutatie& e) {
                   EXPECT_EQ(e.caption(), "6.18");
                   EXPECT_TRUE(e.opt_soort_1.value());
                   EXPECT_FALSE(e.opt_soort_0.enabled());
                   EXPECT_EQ(e.lbl_3.caption(), "6.22");
                   EXPECT_EQ(e.help_context(), 310);
                   EXPECT_EQ(e.dtpick_mu_datum.display_format(), "M-d-yyyy");
                   EXPECT_EQ(e.dtpick_mu_datum.day(), nu().tm_mday);
                   EXPECT_FALSE(e.lbl_datum.caption().empty());
                   EXPECT_EQ(e.combo_mu_cat.list_count(), 2);
                   EXPECT_EQ(e.combo_mu_cat.list(0), "");
               });
    data.Instelling[Instelling_datum] = "0";
    met_editor([&] { core->mnu_mutatie_inkomsten_Click(); },
               [](QF_Mutatie& e) {
                   EXPECT_EQ(e.caption(), "6.19");
                   EXPECT_TRUE(e.opt_soort_0.value());
                   EXPECT_EQ(e.lbl_3.caption(), "6.21");
                   EXPECT_EQ(e.dtpick_mu_datum.display_format(), "d-M-yyyy");
               });
    data.Selected_MuID = "BNK-A";
    met_editor([&] { core->mnu_mutatie_split_Click(); },
               [&](QF_Mutatie& e) {
                   EXPECT_EQ(e.caption(), "6.20");
                   EXPECT_TRUE(e.opt_soort_0.value());  // the parent is income
                   EXPECT_FALSE(e.opt_soort_0.enabled());
                   EXPECT_TRUE(e.dtpick_mu_datum.enabled());
                   EXPECT_EQ(e.dtpick_mu_datum.month(), nu().tm_mon + 1);
                   EXPECT_EQ(e.Bewerk_ParentMuID, "BNK-A");
                   EXPECT_EQ(e.help_context(), 330);
               });
    // A transaction with a category is not split.
    data.Selected_MuID = "STD-X";
    platform::set_modal_driver([](platform::Form&) { ADD_FAILURE() << "shown"; });
    core->mnu_mutatie_split_Click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "1.99\r\n1.100\r\n\r\n1.101");
}

TEST(AmountKeys, TheFilterJudgesTheWholeText) {
    struct Case {
        const char* text;
        int key;
        bool passes;
    } const cases[] = {
        {"", '5', true},     {"12", '-', false},   {"", ',', false},     {"", '.', false},
        {"12", ',', true},   {"12,5", '.', false}, {"12.5", ',', false}, {"12", 'a', false},
        {"12", '\b', false}, {"12,50", '0', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bedrag_toets(c.key, c.text) != 0, c.passes) << c.text << " " << c.key;
    for (const char* goed : {"", "12", "12,50", "0.5"}) EXPECT_TRUE(bedrag_geldig(goed)) << goed;
    for (const char* fout : {"-5", ",5", "1,2,3", "12a", "1.2.3", "1\b500", "12\t", "\x7f"})
        EXPECT_FALSE(bedrag_geldig(fout)) << fout;
}

TEST_F(Editor, ReservedTextsAndPastedAmountsAreRefused) {
    const std::vector<std::string> voor = data.lst_mutaties.kopie();
    const std::function<void(QF_Mutatie&, const std::string&)> velden[] = {
        [](QF_Mutatie& e, const std::string& t) { e.txt_mu_bedrag.set_text(t); },
        [](QF_Mutatie& e, const std::string& t) { e.txt_mu_rek.set_text(t); },
        [](QF_Mutatie& e, const std::string& t) { e.txt_mu_vanaan.set_text(t); },
        [](QF_Mutatie& e, const std::string& t) { e.txt_mu_omschrijving.set_text(t); },
        [](QF_Mutatie& e, const std::string& t) { e.txt_mu_details.set_text(t); },
    };
    for (const auto& zet : velden)
        for (const std::string t : {"a\xBD", "a\xBC", "a\xBE", "bnk-1", "Spl-", "STD-", "cAt-"}) {
            diensten.messages.boxes.clear();
            met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
                       [&](QF_Mutatie& e) {
                           e.txt_mu_bedrag.set_text("5");
                           zet(e, t);
                           e.cmd_opslaan.click();
                           EXPECT_TRUE(e.loaded());
                       });
            ASSERT_EQ(diensten.messages.boxes.size(), 1u) << t;
            EXPECT_EQ(diensten.messages.boxes[0].text, "19.1");
        }
    // A character the box does not take is a reserved one; too many decimals have a
    // message of their own.
    const struct {
        const char* bedrag;
        const char* melding;
    } bedragen[] = {{"-5", "19.1"}, {"12a", "19.1"}, {",5", "19.1"}, {"12,505", "6.29"}, {"0.001", "6.29"}};
    for (const auto& b : bedragen) {
        diensten.messages.boxes.clear();
        met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
                   [&](QF_Mutatie& e) {
                       e.txt_mu_bedrag.set_text(b.bedrag);  // pasted past the key filter
                       e.cmd_opslaan.click();
                       EXPECT_TRUE(e.loaded());
                   });
        ASSERT_EQ(diensten.messages.boxes.size(), 1u) << b.bedrag;
        EXPECT_EQ(diensten.messages.boxes[0].text, b.melding) << b.bedrag;
    }
    EXPECT_EQ(data.lst_mutaties.kopie(), voor);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

TEST_F(Editor, ALargeAmountIsWarnedAboutOnce) {
    met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
               [&](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("100000");
                   e.cmd_opslaan.click();
                   ASSERT_EQ(diensten.messages.boxes.size(), 1u);
                   EXPECT_EQ(diensten.messages.boxes[0].text, "6.24\r\n6.25\r\n6.26\r\n\r\n6.27");
                   EXPECT_EQ(diensten.messages.boxes[0].title, "6.28");
                   EXPECT_EQ(e.txt_mu_bedrag.text(), "100000,00");
                   EXPECT_EQ(data.lst_mutaties.size(), 3u);
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(data.lst_mutaties.size(), 4u);
    met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
               [&](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("99999,99");
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(data.lst_mutaties.size(), 5u);
    EXPECT_EQ(diensten.messages.boxes.size(), 1u);
}

TEST_F(Editor, NewRecordsGetTheirIdFromTheMomentAndTheFields) {
    char stempel[40];
    const std::tm t = nu();
    std::snprintf(stempel, sizeof stempel, "%02d%02d%02d%02d%02d%02d", t.tm_mday, t.tm_mon + 1,
                  (t.tm_year + 1900) % 100, t.tm_hour, t.tm_min, t.tm_sec);
    met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
               [&](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("12,5");
                   e.txt_mu_vanaan.set_text("  Albert");
                   e.txt_mu_omschrijving.set_text("food ");
                   e.combo_mu_cat.set_list_index(1);
                   e.combo_mu_cat_Click();
                   e.cmd_opslaan.click();
               });
    const std::string id =
        "STD-" + CRC32_van_tekst(std::string(stempel) + "0" + "12,5" + "  Albert" + "food ");
    const auto pos = Zoek_mutatie_index(data, id);
    ASSERT_TRUE(pos.has_value());
    const std::vector<std::string> f = split_fields(data.lst_mutaties[*pos]);
    EXPECT_EQ(f[Veld_bedrag], "12.50");
    EXPECT_EQ(f[Veld_vanaan], "Albert");
    EXPECT_EQ(f[Veld_omschrijving], "food ");
    EXPECT_EQ(f[Veld_CaID], "CAT-1A");
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(*core);
    ASSERT_NE(lijst, nullptr);  // opened by the save
    const int rij = lijst->LV_browse_mutaties.find_item(id);
    EXPECT_TRUE(rij > 0 && lijst->LV_browse_mutaties.item_selected(rij));

    // A split part: appended to the split parts, not sorted.
    data.Selected_MuID = "STD-S";
    const std::vector<std::string> mutaties = data.lst_mutaties.kopie();
    met_editor([&] { core->mnu_mutatie_split_Click(); },
               [&](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("4");
                   e.txt_mu_details.set_text("milk");
                   e.cmd_opslaan.click();
               });
    ASSERT_EQ(data.lst_split.size(), 2u);
    const std::string deel_id = "SPL-" + CRC32_van_tekst(std::string(stempel) + "STD-S" + "0" + "4" + "milk");
    EXPECT_EQ(split_fields(data.lst_split[1])[Veld_MuID], deel_id);
    EXPECT_EQ(data.lst_mutaties.kopie(), mutaties);
}

TEST_F(Editor, ASaveChangesTheEditedRowsInPlaceAndTheListThenShowsWhatARebuildShows) {
    ASSERT_TRUE(Mutaties_nieuwste_eerst(data));  // as an open finds them
    QF_tb_LijstMutaties* lijst = Lijstmutaties::open(*core);
    ASSERT_NE(lijst, nullptr);
    platform::ListView& lv = lijst->LV_browse_mutaties;
    // A mark in another row survives a change in place and goes with a rebuild.
    auto merk = [&] { lv.set_sub_item(lv.find_item("BNK-A"), 9, "mark"); };
    auto gemerkt = [&] { return lv.sub_item(lv.find_item("BNK-A"), 9) == "mark"; };
    auto rijen = [&] {
        std::vector<std::pair<std::string, std::vector<std::string>>> r;
        for (int i = 1; i <= lv.count(); ++i) r.push_back({lv.row(i).text, lv.row(i).sub});
        return r;
    };
    const std::function<void(QF_Mutatie&)> cases[] = {
        [](QF_Mutatie& e) { e.txt_mu_omschrijving.set_text("magazine"); },
        [](QF_Mutatie& e) {
            e.combo_mu_cat.set_list_index(0);
            e.combo_mu_cat_Click();
        },
        [](QF_Mutatie& e) { e.txt_mu_bedrag.set_text("20,00"); },  // the same amount, retyped
        [](QF_Mutatie& e) { e.txt_mu_bedrag.set_text("25,00"); },
        [](QF_Mutatie& e) { e.opt_soort_0.set_value(true); },
        [](QF_Mutatie& e) { e.dtpick_mu_datum.set_date(2005, 3, 6); },
        [](QF_Mutatie& e) { e.dtpick_mu_datum.set_date(2005, 3, 11); },
    };
    for (const auto& wijzig : cases) {
        merk();
        bewerk("STD-X", [&](QF_Mutatie& e) {
            wijzig(e);
            e.cmd_opslaan.click();
        });
        EXPECT_TRUE(gemerkt());
        lv.set_sub_item(lv.find_item("BNK-A"), 9, "");
        const auto gevolgd = rijen();
        lijst->Refresh_mutaties();
        EXPECT_EQ(gevolgd, rijen());
    }
    // A new transaction and a new split part come in place as well.
    merk();
    met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
               [](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("3,00");
                   e.cmd_opslaan.click();
               });
    data.Selected_MuID = "STD-S";
    met_editor([&] { core->mnu_mutatie_split_Click(); },
               [](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("1,00");
                   e.cmd_opslaan.click();
               });
    EXPECT_TRUE(gemerkt());
    lv.set_sub_item(lv.find_item("BNK-A"), 9, "");
    const auto gevolgd = rijen();
    EXPECT_EQ(lv.count(), 7);  // four transactions, two parts and a remainder
    lijst->Refresh_mutaties();
    EXPECT_EQ(gevolgd, rijen());
    EXPECT_EQ(split_fields(data.lst_mutaties[*Zoek_mutatie_index(data, "STD-X")])[Veld_omschrijving],
              "magazine");
}

// After a save only the saved record's rows are selected, and the commands act on that
// record; the status bar totals the rows selected now, after a save, after the chosen
// transaction went to another year and after another year was picked.
TEST_F(Editor, TheSavedRowsAloneAreSelectedAndTheStatusTotalsAreTheirs) {
    data.lst_mutaties.append(mut("STD-OUD", "1", "7.00", "1", "6", "2004"));
    ASSERT_TRUE(Mutaties_nieuwste_eerst(data));
    QF_tb_LijstMutaties* lijst = Lijstmutaties::open(*core);
    ASSERT_NE(lijst, nullptr);
    platform::ListView& lv = lijst->LV_browse_mutaties;
    const auto totalen = [&] {
        return lijst->StatusBar->panel_text(3) + "|" + lijst->StatusBar->panel_text(4) + "|" +
               lijst->StatusBar->panel_text(5);
    };
    const auto gekozen_ids = [&] {
        std::vector<std::string> ids;
        for (int i : lv.selected_indexes()) ids.push_back(lv.item_text(i));
        return ids;
    };
    const auto klik = [&](const std::string& id) {
        lv.set_selected_index(lv.find_item(id));
        lijst->LV_browse_mutaties_Click();
    };
    klik("BNK-A");
    EXPECT_EQ(totalen(), "100,00 |0,00 |100,00 ");

    met_editor([&] { core->mnu_mutatie_bewerken_Click(); },
               [](QF_Mutatie& e) {
                   e.opt_soort_1.set_value(true);  // an expense
                   e.txt_mu_bedrag.set_text("1600,00");
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(gekozen_ids(), std::vector<std::string>{"BNK-A"});
    EXPECT_EQ(totalen(), "0,00 |1600,00 |-1600,00 ");

    met_editor([&] { core->mnu_mutatie_bewerken_Click(); },
               [](QF_Mutatie& e) {
                   e.dtpick_mu_datum.set_date(2004, 3, 10);
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(lijst->Combo_sortjaar.text(), "2005");
    EXPECT_EQ(gekozen_ids(), std::vector<std::string>{}) << "its row is in another year";
    EXPECT_EQ(totalen(), "0,00 |0,00 |0,00 ");

    klik("STD-X");
    EXPECT_EQ(totalen(), "0,00 |20,00 |-20,00 ");
    lijst->Combo_sortjaar.set_text("2004");
    lijst->Combo_sortjaar_Click();
    EXPECT_EQ(gekozen_ids(), std::vector<std::string>{});
    EXPECT_EQ(totalen(), "0,00 |0,00 |0,00 ");
    lijst->Combo_sortjaar.set_text("2005");
    lijst->Combo_sortjaar_Click();

    // A new transaction: its row alone is selected, and Edit opens it.
    klik("STD-X");
    met_editor([&] { core->mnu_mutatie_uitgave_Click(); },
               [](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("3,00");
                   e.cmd_opslaan.click();
               });
    ASSERT_EQ(gekozen_ids().size(), 1u);
    const std::string nieuw = gekozen_ids()[0];
    EXPECT_EQ(Mutatie_type(nieuw), "STD-");
    EXPECT_NE(nieuw, "STD-X");
    EXPECT_EQ(data.Selected_MuID, nieuw);
    EXPECT_EQ(totalen(), "0,00 |3,00 |-3,00 ");
    met_editor([&] { core->mnu_mutatie_bewerken_Click(); },
               [](QF_Mutatie& e) {
                   EXPECT_EQ(e.txt_mu_bedrag.text(), "3.00");
                   e.cmd_annuleer.click();
               });

    // A new split part: its row alone.
    klik("STD-S");
    met_editor([&] { core->mnu_mutatie_split_Click(); },
               [](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("1,00");
                   e.cmd_opslaan.click();
               });
    ASSERT_EQ(gekozen_ids().size(), 1u);
    EXPECT_EQ(Mutatie_type(gekozen_ids()[0]), "SPL-");
    EXPECT_EQ(totalen(), "0,00 |1,00 |-1,00 ");
}

// ---------------------------------------------------------------- the date as typed

// Real keys and clicks on the shown editor's date box, as the desktop sends them.
class DateTyping : public Editor {
  protected:
    static QLineEdit* vak(QF_Mutatie& e) { return e.dtpick_mu_datum.line_edit(); }
    // The first place in the box where a click puts the caret at character `plaats`.
    static QPoint bij(QLineEdit* box, int plaats) {
        for (int x = 0; x < box->width(); ++x)
            if (box->cursorPositionAt(QPoint(x, box->height() / 2)) == plaats) return {x, box->height() / 2};
        return {box->width() - 2, box->height() / 2};
    }
    static void toets(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    static void typ(const std::string& tekst) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(tekst));
    }

    // Opens the editor in one of its three modes (0 a new income, 1 the edit of STD-X, 2 a
    // new split part of STD-S), shows it as the desktop does and runs doe on it; returns
    // the record it stored, or nothing.
    std::optional<std::vector<std::string>> in_editor(int modus, const std::string& bedrag,
                                                      const std::function<void(QF_Mutatie&)>& doe) {
        const std::size_t delen = data.lst_split.size();
        const auto driver = [&](QF_Mutatie& e) {
            e.show();
            e.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            if (modus != 1) e.txt_mu_bedrag.set_text(bedrag);
            doe(e);
            if (e.loaded()) e.unload();
        };
        if (modus == 0) met_editor([&] { core->mnu_mutatie_inkomsten_Click(); }, driver);
        if (modus == 1) bewerk("STD-X", driver);
        if (modus == 2) {
            data.Selected_MuID = "STD-S";
            data.Selected_soort = Rijsoort::Transactie;
            met_editor([&] { core->mnu_mutatie_split_Click(); }, driver);
        }
        if (modus == 2) {
            if (data.lst_split.size() == delen) return std::nullopt;
            return split_fields(data.lst_split[data.lst_split.size() - 1]);
        }
        for (std::string_view r : data.lst_mutaties) {
            std::vector<std::string> f = split_fields(r);
            if (modus == 1 ? f[Veld_MuID] == "STD-X"
                           : f[Veld_bedrag] == bedrag.substr(0, bedrag.find(',')) + ".00")
                return f;
        }
        return std::nullopt;
    }
};

// However the user gets into the box (everything selected by keys, three clicks or a drag;
// the caret put anywhere; Tab; a part double-clicked or clicked; the text erased first; a
// paste), a whole date typed in the order the box shows, with or without zeros and with any
// separator, is the date the box holds, the long date beside it says, and the record keeps:
// in a new transaction, an edited one and a new split part alike.
TEST_F(DateTyping, AWholeDateTypedOverTheBoxIsTheDateStored) {
    using Ingang = std::function<void(QF_Mutatie&)>;
    const auto klik = [](QF_Mutatie& e, int plaats) {
        QTest::mouseClick(vak(e), Qt::LeftButton, Qt::NoModifier, bij(vak(e), plaats));
    };
    const auto maanddeel = [](QF_Mutatie& e) {  // the first place of the middle part
        return static_cast<int>(vak(e)->text().indexOf('-')) + 1;
    };
    const std::pair<const char*, Ingang> ingangen[] = {
        {"Ctrl+A",
         [](QF_Mutatie& e) {
             e.dtpick_mu_datum.set_focus();
             toets(Qt::Key_A, Qt::ControlModifier);
         }},
        {"three clicks",
         [](QF_Mutatie& e) {
             const QPoint p = bij(vak(e), 1);
             QTest::mouseDClick(vak(e), Qt::LeftButton, Qt::NoModifier, p);
             QTest::mouseClick(vak(e), Qt::LeftButton, Qt::NoModifier, p);
             EXPECT_EQ(vak(e)->selectedText(), vak(e)->text());
         }},
        {"a drag over it all",
         [](QF_Mutatie& e) {
             QLineEdit* box = vak(e);
             const QPoint van = bij(box, 0), tot = bij(box, static_cast<int>(box->text().size()));
             QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, van);
             QMouseEvent beweeg(QEvent::MouseMove, QPointF(tot), QPointF(box->mapToGlobal(tot)), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &beweeg);
             QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, tot);
             EXPECT_EQ(box->selectedText(), box->text());
         }},
        {"Home",
         [&](QF_Mutatie& e) {
             klik(e, 1);
             toets(Qt::Key_Home);
         }},
        {"End",
         [&](QF_Mutatie& e) {
             klik(e, 1);
             toets(Qt::Key_End);
         }},
        {"a click on the year", [&](QF_Mutatie& e) { klik(e, static_cast<int>(vak(e)->text().size())); }},
        {"a click on the middle part", [&](QF_Mutatie& e) { klik(e, maanddeel(e)); }},
        {"Tab from the amount",
         [](QF_Mutatie& e) {
             e.txt_mu_bedrag.set_focus();
             toets(Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), vak(e));
         }},
        {"a double-click on the first part",
         [](QF_Mutatie& e) { QTest::mouseDClick(vak(e), Qt::LeftButton, Qt::NoModifier, bij(vak(e), 1)); }},
        {"a double-click on the middle part",
         [&](QF_Mutatie& e) {
             QTest::mouseDClick(vak(e), Qt::LeftButton, Qt::NoModifier, bij(vak(e), maanddeel(e)));
         }},
        {"Ctrl+A and Backspace",
         [](QF_Mutatie& e) {
             e.dtpick_mu_datum.set_focus();
             toets(Qt::Key_A, Qt::ControlModifier);
             toets(Qt::Key_Backspace);
             EXPECT_EQ(vak(e)->text(), "");
         }},
        {"End and Backspace to the start",
         [&](QF_Mutatie& e) {
             klik(e, 1);
             toets(Qt::Key_End);
             for (int i = 0; i < 10; ++i) toets(Qt::Key_Backspace);
         }},
    };
    struct Datum {
        const char* dag_eerst;
        const char* maand_eerst;
        const char *dag, *maand, *jaar;
    };
    const Datum datums[] = {
        {"25-03-2026", "03-25-2026", "25", "03", "2026"},  // two-digit day, a month with a zero
        {"05-11-2025", "11-05-2025", "05", "11", "2025"},  // a day with a leading zero
        {"7-3-2025", "3-7-2025", "07", "03", "2025"},      // one digit each
        {"31.12.2024", "12.31.2024", "31", "12", "2024"},  // a month's last day, dots
        {"03/02/2025", "02/03/2025", "03", "02", "2025"},  // also reads the other way round
        {"28022025", "02282025", "28", "02", "2025"},      // no separators at all
    };
    int geval = 0;
    for (const bool maand_eerst : {false, true}) {
        data.Instelling[Instelling_datum] = maand_eerst ? "1" : "0";
        for (const auto& [naam, ingang] : ingangen) {
            for (const Datum& d : datums) {
                const std::string getypt = maand_eerst ? d.maand_eerst : d.dag_eerst;
                const int modus = geval % 3;
                SCOPED_TRACE(std::string(naam) + ", " + getypt + (maand_eerst ? ", month first" : "") +
                             ", mode " + std::to_string(modus));
                const std::string bedrag = std::to_string(100 + geval++) + ",00";
                std::string lang;
                const auto record = in_editor(modus, bedrag, [&](QF_Mutatie& e) {
                    ingang(e);
                    typ(getypt);
                    lang = e.lbl_datum.caption();
                    toets(Qt::Key_Return);
                });
                ASSERT_TRUE(record.has_value());
                EXPECT_EQ((*record)[Veld_dag] + "-" + (*record)[Veld_maand] + "-" + (*record)[Veld_jaar],
                          std::string(d.dag) + "-" + d.maand + "-" + d.jaar);
                const QDate datum(std::stoi(d.jaar), std::stoi(d.maand), std::stoi(d.dag));
                EXPECT_EQ(lang, platform::from_qt(QLocale().toString(datum, QLocale::LongFormat)));
            }
        }
    }
    // Pasted as text, with the blanks a copy brings along.
    data.Instelling[Instelling_datum] = "0";
    QGuiApplication::clipboard()->setText(QStringLiteral(" 14-02-2027\n"));
    const auto record = in_editor(0, "99,00", [&](QF_Mutatie& e) {
        klik(e, maanddeel(e));
        toets(Qt::Key_V, Qt::ControlModifier);
        toets(Qt::Key_Return);
    });
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)[Veld_dag] + "-" + (*record)[Veld_maand] + "-" + (*record)[Veld_jaar], "14-02-2027");
}

// A date that does not exist, or a text that is no whole date, is never stored on another
// day: the box keeps the text, the long date says it is no date, Save says what is wrong
// and stores nothing; the date typed right then is stored.
TEST_F(DateTyping, ATextThatIsNoDateIsRefusedWhereTheUserSeesIt) {
    const std::string melding = Eigen_tekst(taal, eigen_tekst::kGeenDatum);
    int geval = 0;
    for (const char* getypt : {"31-02-2026", "29-02-2025", "25-03", "2026-03-25", "32122025", "1122025"}) {
        SCOPED_TRACE(getypt);
        const std::string bedrag = std::to_string(70 + geval++) + ",00";
        const std::vector<std::string> mutaties = data.lst_mutaties.kopie();
        diensten.messages.boxes.clear();
        const auto record = in_editor(0, bedrag, [&](QF_Mutatie& e) {
            e.dtpick_mu_datum.set_focus();
            toets(Qt::Key_A, Qt::ControlModifier);
            typ(getypt);
            toets(Qt::Key_Return);
            EXPECT_TRUE(e.loaded());
            ASSERT_EQ(diensten.messages.boxes.size(), 1u);
            EXPECT_EQ(diensten.messages.boxes[0].text, melding);
            EXPECT_EQ(platform::from_qt(vak(e)->text()), getypt);
            EXPECT_FALSE(e.dtpick_mu_datum.has_date());
            EXPECT_EQ(e.lbl_datum.caption(), Eigen_tekst(taal, eigen_tekst::kGeenDatumKort));
            // Said whole beside the box, in English and in Dutch.
            for (const auto vul : {&Vul_taal_Engels, &Vul_taal_Nederlands}) {
                Taalteksten t;
                vul(t);
                const QString kort = platform::to_qt(Eigen_tekst(t, eigen_tekst::kGeenDatumKort));
                EXPECT_LE(e.lbl_datum.label()->fontMetrics().horizontalAdvance(kort),
                          e.lbl_datum.label()->width());
            }
            EXPECT_EQ(data.lst_mutaties.kopie(), mutaties);
            // Save from the button, after the box was left, refuses the same way.
            e.cmd_opslaan.click();
            EXPECT_EQ(diensten.messages.boxes.size(), 2u);
            EXPECT_EQ(data.lst_mutaties.kopie(), mutaties);
            // The date typed over it is stored.
            e.dtpick_mu_datum.set_focus();
            toets(Qt::Key_A, Qt::ControlModifier);
            typ("1-4-2026");
            toets(Qt::Key_Return);
        });
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ((*record)[Veld_dag] + "-" + (*record)[Veld_maand] + "-" + (*record)[Veld_jaar],
                  "01-04-2026");
    }
}

// The keys that were there before typing keep their meaning: a part typed alone after Tab
// or a click keeps the other parts, Up and Down step the part the user stands on, Left and
// Right go from part to part, and the calendar picks a date.
TEST_F(DateTyping, APartAloneTheArrowsAndTheCalendarKeepTheirMeaning) {
    const auto record = in_editor(1, "", [&](QF_Mutatie& e) {  // STD-X of 5-3-2005
        e.txt_mu_bedrag.set_focus();
        toets(Qt::Key_Tab);
        typ("12");  // the day alone
        EXPECT_EQ(vak(e)->text(), "12-3-2005");
        toets(Qt::Key_Right);  // from the year back to the month
        toets(Qt::Key_Left);
        EXPECT_EQ(vak(e)->selectedText(), "3");
        toets(Qt::Key_Up);
        toets(Qt::Key_Up);
        EXPECT_EQ(vak(e)->text(), "12-5-2005");
        QTest::mouseDClick(vak(e), Qt::LeftButton, Qt::NoModifier,
                           bij(vak(e), static_cast<int>(vak(e)->text().size())));
        typ("2004");  // the year alone
        EXPECT_EQ(e.dtpick_mu_datum.year(), 2004);
        toets(Qt::Key_Down, Qt::AltModifier);
        auto* kalender = dynamic_cast<QCalendarWidget*>(e.dtpick_mu_datum.calendar());
        ASSERT_NE(kalender, nullptr);
        EXPECT_EQ(kalender->selectedDate(), QDate(2004, 5, 12));
        emit kalender->clicked(QDate(2004, 5, 20));
        EXPECT_EQ(vak(e)->text(), "20-5-2004");
        e.cmd_opslaan.click();
    });
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)[Veld_dag] + "-" + (*record)[Veld_maand] + "-" + (*record)[Veld_jaar], "20-05-2004");
}

}  // namespace
}  // namespace qz
