// The pie chart window on the main window: opening and closing with its settings and
// place, the month box, the refresh rules of the toolbar, the sliding panel, the hover
// bar, the legend, the names pie and the calls other windows make after a change.
// Texts come from a marker table: text S.I reads "S.I".

#include "charts/qf_tb_grafiek_pie.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTreeView>
#include <cmath>
#include <functional>

#include "app/instellingen.h"
#include "app/qf_core.h"
#include "app_windows/qt_app.h"
#include "base/tekst.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/temp_map.h"
#include "support/text_fit.h"
#include "support/venster_beeld.h"

namespace qz {
namespace {

std::string record(std::initializer_list<std::string> velden) {
    std::string r;
    for (const std::string& v : velden) r += v + kVeldTeken;
    return r;
}

std::string mutatie(int soort, const std::string& bedrag, int dag, int maand, int jaar,
                    const std::string& vanaan, const std::string& CaID, const std::string& MuID) {
    char d[3], m[3];
    std::snprintf(d, sizeof d, "%02d", dag);
    std::snprintf(m, sizeof m, "%02d", maand);
    const std::string j = std::to_string(jaar);
    return record(
        {"NL01", "", std::to_string(soort), bedrag, d, m, j, vanaan, "oms", CaID, "", MuID, j + m + d});
}

std::string catagorie(const std::string& naam, const std::string& id, const std::string& kleur) {
    return record({naam, "omschrijving", "0", id, kleur, "0", "", "0"});
}

class PieWindowTest : public ::testing::Test {
  protected:
    PieWindowTest() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Huidige_munteenheid = "EUR";
        data.Instelling[Instelling_pietype] = "0";
        data.Instelling[Instelling_pie_realtime] = "1";
        data.lst_catagorien.append(catagorie("Boodschappen", "CAT-A1", "3"));
        data.lst_catagorien.append(catagorie("Auto", "CAT-B2", "17"));
        vul_mutaties();
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        core->places.Rechthoek_grafiek_pie = {9000, 6000, 300, 150};
        connect_chart_windows(*core, [this] { return jaar; });
    }
    ~PieWindowTest() override {
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // April and March of 2005 with categories (March with an uncategorised income too),
    // January of 2004 uncategorised.
    void vul_mutaties() {
        auto& m = data.lst_mutaties;
        m.clear();
        m.append(mutatie(0, "10.00", 2, 4, 2005, "Albert", "CAT-A1", "BNK-1"));
        m.append(mutatie(0, "30.00", 20, 3, 2005, "Albert", "CAT-A1", "BNK-2"));
        m.append(mutatie(0, "20.00", 18, 3, 2005, "", "CAT-A1", "BNK-3"));
        m.append(mutatie(0, "50.00", 15, 3, 2005, "Shell", "CAT-B2", "BNK-4"));
        m.append(mutatie(1, "900.00", 14, 3, 2005, "Werkgever", "", "BNK-5"));
        m.append(mutatie(0, "99.00", 20, 1, 2004, "Albert", "", "BNK-6"));
    }

    QF_tb_Grafiek_pie& open() {
        core->mnu_grafiek_pie_Click();
        auto* w = dynamic_cast<QF_tb_Grafiek_pie*>(core->windows().loaded(Venster::QF_tb_Grafiek_pie));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    std::vector<std::string> items(platform::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.list_count(); ++i) r.push_back(c.list(i));
        return r;
    }
    static void kies(platform::ComboBox& c, const std::string& tekst) {
        const int i = c.combo()->findText(platform::to_qt(tekst));
        ASSERT_GE(i, 0) << tekst;
        c.combo()->setCurrentIndex(i);
        emit c.combo()->activated(i);
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> r;
        for (const auto& b : diensten.messages.boxes) r.push_back(b.text);
        return r;
    }
    std::vector<std::string> legenda(QF_tb_Grafiek_pie& w) {
        std::vector<std::string> r;
        for (int i = 1; i <= w.LV_legenda.count(); ++i) {
            const bool icoon = w.legenda_kleur(i) != 0;
            r.push_back(std::string(icoon ? "[]" : "") + w.LV_legenda.sub_item(i, 1) + " " +
                        w.LV_legenda.sub_item(i, 2));
        }
        return r;
    }
    std::vector<std::string> info(QF_tb_Grafiek_pie& w) {
        return {w.lbl_pieinfo_1.caption(), w.lbl_pieinfo_2.caption(), w.lbl_pieinfo_3.caption(),
                w.lbl_pieinfo_4.caption(), w.lbl_pieinfo_5.caption(), w.lbl_pieinfo_6.caption(),
                w.lbl_pieinfo_7.caption(), w.lbl_pieinfo_8.caption(), w.lbl_pieinfo_9.caption()};
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::string jaar = "2005";
    std::unique_ptr<QF_Core> core;
};

TEST_F(PieWindowTest, OpensWithItsSettingsAndPlaceAndClosesAgain) {
    const struct {
        const char* pietype;
        const char* realtime;
        bool inkomsten, uitgaven, automatisch;
    } kCases[] = {
        {"0", "1", false, true, true},
        {"1", "0", true, false, false},
        {"2", "1", true, true, true},
        // Read as a number, a text that is none is 0; setting 20 must be "0" or "1".
        {"x", "x", false, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pietype);
        data.Instelling[Instelling_pietype] = c.pietype;
        data.Instelling[Instelling_pie_realtime] = c.realtime;
        QF_tb_Grafiek_pie& w = open();
        EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_pie), 1);
        EXPECT_TRUE(core->menu_toolbar().pressed(9));
        EXPECT_EQ(w.Toolbar.pressed(2), c.inkomsten);
        EXPECT_EQ(w.Toolbar.pressed(3), c.uitgaven);
        EXPECT_EQ(w.Toolbar.pressed(7), c.automatisch);
        EXPECT_EQ(w.Toolbar.button_tooltip(7), "9.3");
        EXPECT_EQ(w.lbl_info_6.caption(), "9.27");
        EXPECT_EQ(w.width(), 9000);
        EXPECT_EQ(w.height(), 6000);
        w.move_to(600, 300, 8100, 5100);
        core->mnu_grafiek_pie_Click();
        EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_pie), 0);
        EXPECT_FALSE(core->menu_toolbar().pressed(9));
        EXPECT_EQ(core->places.Rechthoek_grafiek_pie, (Vensterrechthoek{8100, 5100, 600, 300}));
        core->places.Rechthoek_grafiek_pie = {9000, 6000, 300, 150};
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The main toolbar's button 9 opens it too.
    core->menu_toolbar().click(9);
    EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_pie), 1);
}

TEST_F(PieWindowTest, IsNeverSmallerThanItsMinimum) {
    core->places.Rechthoek_grafiek_pie = {2000, 1500, 0, 0};
    QF_tb_Grafiek_pie& w = open();
    // (Twips are kept in whole pixels of 15 twips.)
    EXPECT_NEAR(w.width(), 4000, 15);
    EXPECT_NEAR(w.height(), 3700, 15);
    w.set_width(3000);
    EXPECT_NEAR(w.width(), 4000, 15);
    // The pie lies right of the panel; the boxes end 180 twips from the right edge.
    EXPECT_EQ(w.PieChart.left(), 2325);
    EXPECT_EQ(w.PieChart.top(), 600);
    EXPECT_NEAR(w.combo_cat.left() + w.combo_cat.width(), 4000 - 180, 15);
    EXPECT_EQ(w.combo_maand.width(), w.combo_cat.width());
}

TEST_F(PieWindowTest, MonthsOfTheYearNewestFirstAndTheFirstIsDrawn) {
    QF_tb_Grafiek_pie& w = open();
    EXPECT_EQ(w.tekenbeurten, 1) << "the pie is computed once when the window opens";
    EXPECT_EQ(items(w.combo_maand), (std::vector<std::string>{"20.19", "20.18"}));
    EXPECT_EQ(w.combo_maand.list_index(), 0);
    EXPECT_EQ(w.Geselecteerde_maand, 4);
    EXPECT_EQ(w.Grafiek_modus, "MONTH");
    EXPECT_TRUE(w.PieChart.visible());
    EXPECT_EQ(w.lijsten.lst_catagorien, (std::vector<std::string>{"CAT-A1"}));
    EXPECT_EQ(w.caption(), "9.21 9.20 20.19 2005");
    EXPECT_EQ(w.PieChart.surface().width(), 251);

    // Typing in the boxes changes nothing: they change only by picking.
    QKeyEvent toets(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
    QCoreApplication::sendEvent(w.combo_maand.combo(), &toets);
    EXPECT_EQ(w.combo_maand.list_index(), 0);
    kies(w.combo_maand, "20.18");
    EXPECT_EQ(w.Geselecteerde_maand, 3);
    EXPECT_EQ(w.lijsten.lst_bedrag, (std::vector<std::string>{"50,00", "50"}));
    EXPECT_EQ(w.lijsten.lst_percentage, (std::vector<std::string>{"50.00", "50.00"}));
    EXPECT_EQ(items(w.combo_cat), (std::vector<std::string>{"Boodschappen", "Auto"}));
    EXPECT_EQ(w.combo_cat.list_index(), -1);
    EXPECT_TRUE(w.combo_cat.enabled());
    EXPECT_EQ(w.PieChart.Colors(), (std::vector<std::uint32_t>{RGB(128, 128, 255), RGB(255, 0, 0)}));
    EXPECT_EQ(info(w), (std::vector<std::string>{"9.1220.18", "9.13", "9.15", "9.12EUR 100,00", "9.16%",
                                                 "9.12EUR 100,00", "9.12100%", "9.12EUR 0,00", "9.120%"}));
    EXPECT_EQ(legenda(w), (std::vector<std::string>{"[]Boodschappen 50.00%", "[]Auto 50.00%"}));
    EXPECT_TRUE(boxes().empty());

    // A year without transactions: an empty box and the pie of no month, nothing of the
    // month shown before (as the window opened on that year shows it).
    jaar = "2003";
    pie_after_year_change(*core);
    EXPECT_EQ(w.combo_maand.list_count(), 0);
    EXPECT_TRUE(w.lijsten.lst_catagorien.empty());
    EXPECT_TRUE(items(w.combo_cat).empty());
    EXPECT_EQ(w.Pie_type, kPieGeen);
    EXPECT_EQ(info(w), std::vector<std::string>(9));
    // "Refresh now" tells once that no month is picked; an automatic refresh does not.
    w.Refresh_grafiek_pie();
    EXPECT_TRUE(boxes().empty());
    w.Toolbar.click(8);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"9.28\r\n9.29"}));
    EXPECT_EQ(diensten.messages.boxes[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(w.Handmatig_verversen, 0);
    w.Refresh_grafiek_pie();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(w.combo_cat.enabled());
}

// A total of six figures with a currency written out still fits the panel beside its
// percentage.
TEST_F(PieWindowTest, PanelShowsLargeAmountsWhole) {
    taal.Slot(9, 12) = ": ";
    data.Huidige_munteenheid = "EUR";
    data.lst_mutaties.append(mutatie(0, "123456.78", 3, 4, 2005, "Notaris", "CAT-A1", "BNK-9"));
    QF_tb_Grafiek_pie& w = open();
    ASSERT_EQ(w.lbl_pieinfo_4.caption(), ": EUR 123466,78");
    EXPECT_EQ(test::unfit_texts(*w.Pic_infobox.widget()), std::vector<std::string>{});
}

TEST_F(PieWindowTest, ToolbarButtonsChooseWhatThePieDivides) {
    QF_tb_Grafiek_pie& w = open();
    // The whole year: both boxes off, the month box shows its prompt.
    w.Toolbar.click(5);
    EXPECT_TRUE(w.Toolbar.pressed(5));
    EXPECT_EQ(w.Geselecteerde_maand, 0);
    EXPECT_FALSE(w.combo_maand.enabled());
    EXPECT_FALSE(w.combo_cat.enabled());
    EXPECT_EQ(w.combo_maand.list_index(), -1);
    EXPECT_EQ(w.combo_maand.combo()->placeholderText(), "9.6");
    EXPECT_EQ(w.lijsten.lst_bedrag, (std::vector<std::string>{"60,00", "50"}));
    EXPECT_EQ(w.caption(), "9.21 9.20 9.17 2005");
    EXPECT_EQ(w.lbl_pieinfo_1.caption(), "9.11");

    // Back to a month: none is picked until the user picks one.
    w.Toolbar.click(5);
    EXPECT_TRUE(w.combo_maand.enabled());
    kies(w.combo_maand, "20.18");
    // Income and expenses: two slices, the category box off.
    w.Toolbar.click(2);
    EXPECT_EQ(w.Pie_type, kPieBeide);
    EXPECT_EQ(w.lijsten.lst_catagorien, (std::vector<std::string>{"9.35", "9.36"}));
    EXPECT_FALSE(w.combo_cat.enabled());
    EXPECT_EQ(legenda(w), (std::vector<std::string>{"[]9.35 10.00%", "[]9.36 90.00%"}));
    // Income alone: uncategorised money only, so no pie; no message without "Refresh now".
    w.Toolbar.click(3);
    EXPECT_EQ(w.Pie_type, kPieInkomsten);
    EXPECT_FALSE(w.PieChart.visible());
    EXPECT_TRUE(w.lbl_nocat.visible());
    EXPECT_EQ(w.lbl_pieinfo_4.caption(), "9.32");
    EXPECT_TRUE(boxes().empty());
    w.Toolbar.click(8);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"9.30\r\n9.31"}));
    // Neither: no data.
    w.Toolbar.click(2);
    EXPECT_EQ(w.Pie_type, kPieGeen);
    EXPECT_EQ(w.caption(), "9.21 9.39 20.18 2005");
}

TEST_F(PieWindowTest, AutomaticRefreshOnRedrawsOffChangesNothing) {
    data.Instelling[Instelling_pie_realtime] = "0";
    QF_tb_Grafiek_pie& w = open();
    data.lst_mutaties.append(mutatie(0, "40.00", 1, 4, 2005, "Albert", "CAT-B2", "BNK-7"));
    w.Toolbar.click(7);
    EXPECT_EQ(data.Instelling[Instelling_pie_realtime], "1");
    EXPECT_TRUE(w.Toolbar.pressed(7));
    EXPECT_EQ(w.lijsten.lst_catagorien.size(), 2u);
    data.lst_mutaties.remove(data.lst_mutaties.size() - 1);
    w.Toolbar.click(7);
    EXPECT_EQ(data.Instelling[Instelling_pie_realtime], "0");
    EXPECT_FALSE(w.Toolbar.pressed(7));
    EXPECT_EQ(w.lijsten.lst_catagorien.size(), 2u);
}

TEST_F(PieWindowTest, PanelSlidesToExactlyItsEnds) {
    QF_tb_Grafiek_pie& w = open();
    w.Pic_klapin.on_click();
    EXPECT_TRUE(w.Timer1.enabled());
    int ticks = 0;
    while (w.Timer1.enabled() && ticks < 100) {
        w.Timer1_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 54);
    EXPECT_EQ(w.infobox_left(), 200 - 2200);
    EXPECT_EQ(w.Pic_infobox.widget()->x(), platform::to_pixels(-2000));
    EXPECT_EQ(w.Klap_stap, 0);
    w.Pic_klapuit.on_click();
    ticks = 0;
    while (w.Timer2.enabled() && ticks < 100) {
        w.Timer2_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 54);
    EXPECT_EQ(w.infobox_left(), 0);
    EXPECT_EQ(w.Pic_infobox.widget()->x(), 0);
}

TEST_F(PieWindowTest, HoverBarNamesTheSliceInEachMode) {
    QF_tb_Grafiek_pie& w = open();
    kies(w.combo_maand, "20.18");
    w.PieChart_MouseOverPiePiece(1, 0, 100, 40);
    EXPECT_EQ(w.lbl_1.caption(), "Auto");
    EXPECT_EQ(w.lbl_2.caption(), "9.9 EUR 50,00");
    EXPECT_EQ(w.lbl_3.caption(), "9.10 50,00%");
    EXPECT_TRUE(w.pic_infobar.visible());
    EXPECT_NEAR(w.pic_infobar.left(), w.PieChart.left() + 1500 - 1600, 15);
    EXPECT_NEAR(w.pic_infobar.top(), w.PieChart.top() + 600 + 300, 15);
    w.PieChart_MouseOutPiePiece();
    EXPECT_FALSE(w.pic_infobar.visible());

    // Through the control: the pointer over the first slice, then off the pie.
    const double m = (pie_angle(0) + pie_angle(50)) / 2;
    w.PieChart.mouse_move(0, float(125 + 62.5 * std::cos(m)), float(50 + 25 * std::sin(m)));
    EXPECT_EQ(w.lbl_1.caption(), "Boodschappen");
    EXPECT_TRUE(w.pic_infobar.visible());
    w.PieChart.mouse_move(0, 2, 150);
    EXPECT_FALSE(w.pic_infobar.visible());
    // The pointer entering the panel or the legend hides it too.
    for (QWidget* onder : {w.Pic_infobox.widget(), w.LV_legenda.view()->viewport()}) {
        w.PieChart_MouseOverPiePiece(0, 0, 10, 10);
        ASSERT_TRUE(w.pic_infobar.visible());
        QMouseEvent beweging(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(onder, &beweging);
        EXPECT_FALSE(w.pic_infobar.visible());
    }

    // The names pie: a transaction without a counter-party.
    kies(w.combo_cat, "Boodschappen");
    EXPECT_EQ(w.Grafiek_modus, "CAT");
    EXPECT_EQ(w.lijsten.lst_selvanaan, (std::vector<std::string>{"Albert", ""}));
    w.PieChart_MouseOverPiePiece(1, 0, 10, 10);
    EXPECT_EQ(w.lbl_1.caption(), "9.34");
    EXPECT_EQ(legenda(w), (std::vector<std::string>{"[]Albert 60.00%", "[]? 40.00%"}));
    EXPECT_EQ(w.PieChart.Colors(), (std::vector<std::uint32_t>{RGB(128, 0, 0), RGB(192, 0, 0)}));
    EXPECT_EQ(w.caption(), "9.21 9.20 20.18 (Boodschappen) 2005");
    EXPECT_EQ(w.lbl_pieinfo_3.caption(), "9.12Boodschappen");

    // Income against expenses.
    w.Toolbar.click(2);
    w.PieChart_MouseOverPiePiece(0, 0, 10, 10);
    EXPECT_EQ(w.lbl_1.caption(), "9.35");

    // The chart's type changing under the bar hides it.
    ASSERT_TRUE(w.pic_infobar.visible());
    w.Toolbar.click(2);
    EXPECT_FALSE(w.pic_infobar.visible());
    // So does the pointer leaving the control straight from a slice.
    w.PieChart.mouse_move(0, float(125 + 62.5 * std::cos(m)), float(50 + 25 * std::sin(m)));
    ASSERT_TRUE(w.pic_infobar.visible());
    QEvent weg(QEvent::Leave);
    QCoreApplication::sendEvent(w.PieChart.widget(), &weg);
    EXPECT_FALSE(w.pic_infobar.visible());
}

TEST_F(PieWindowTest, NamesPieOfTwelveNamesIsRefusedAndWithoutSlicesShowsNoData) {
    for (int k = 0; k < 10; ++k)
        data.lst_mutaties.append(
            mutatie(0, "1.00", 5, 3, 2005, "Naam " + std::to_string(k), "CAT-B2", "BNK-N"));
    QF_tb_Grafiek_pie& w = open();
    kies(w.combo_maand, "20.18");
    kies(w.combo_cat, "Auto");
    EXPECT_TRUE(w.PieChart.visible());
    EXPECT_EQ(w.LV_legenda.count(), 11);

    data.lst_mutaties.append(mutatie(0, "1.00", 5, 3, 2005, "Twaalf", "CAT-B2", "BNK-N"));
    kies(w.combo_cat, "Auto");
    EXPECT_FALSE(w.PieChart.visible());
    EXPECT_EQ(boxes(), (std::vector<std::string>{"9.40\r\n9.4112 9.42\r\n\r\n9.43"}));
    EXPECT_EQ(diensten.messages.boxes[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(w.LV_legenda.count(), 0);

    // A category without money this month: the no-data state, not the old figures.
    data.lst_catagorien.append(catagorie("Leeg", "CAT-C3", "5"));
    w.lijsten.lst_catagorien.push_back("CAT-C3");
    w.combo_cat.add_item("Leeg");
    kies(w.combo_cat, "Leeg");
    EXPECT_FALSE(w.PieChart.visible());
    EXPECT_TRUE(w.lbl_nocat.visible());
    EXPECT_EQ(w.lbl_pieinfo_6.caption(), "9.32");
    EXPECT_EQ(w.lbl_pieinfo_3.caption(), "9.12Leeg");
}

// Whatever brought the pie to a state, it shows what the window closed and opened afresh
// on the same store shows with the same month picked: every control (the category box's
// prompt, the no-data text) and every pixel.
TEST_F(PieWindowTest, EveryStateShowsWhatAFreshOpeningShows) {
    const struct {
        const char* naam;
        std::function<void()> voor;  // the store before the window opens
        std::function<void(QF_tb_Grafiek_pie&)> doe;
    } kCases[] = {
        {"a drawn month, then a month without data picked",
         [&] { data.lst_mutaties.insert(0, mutatie(1, "80.00", 3, 5, 2005, "Werkgever", "", "BNK-7")); },
         [&](QF_tb_Grafiek_pie& w) {
             kies(w.combo_maand, "20.19");
             ASSERT_TRUE(w.PieChart.visible());
             kies(w.combo_maand, "20.20");
         }},
        {"a drawn month, then a year without data", [] {},
         [&](QF_tb_Grafiek_pie& w) {
             ASSERT_TRUE(w.PieChart.visible());
             jaar = "2004";
             pie_after_year_change(*core);
         }},
        {"a drawn month loses its expenses, then the refresh is turned on in the settings",
         [&] { data.Instelling[Instelling_pie_realtime] = "0"; },
         [&](QF_tb_Grafiek_pie& w) {
             ASSERT_TRUE(w.PieChart.visible());
             data.lst_mutaties.set(0, mutatie(1, "10.00", 2, 4, 2005, "Albert", "CAT-A1", "BNK-1"));
             data.Instelling[Instelling_pie_realtime] = "1";
             core->changes().announce(Change::ProgramSettings);
         }},
        {"the shown year's last transaction deleted", [] {},
         [&](QF_tb_Grafiek_pie& w) {
             jaar = "2004";
             pie_after_year_change(*core);
             ASSERT_TRUE(w.lbl_nocat.visible());
             data.lst_mutaties.remove(5);
             pie_after_list_change(*core);
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.naam);
        vul_mutaties();
        jaar = "2005";
        data.Instelling[Instelling_pie_realtime] = "1";
        c.voor();
        QF_tb_Grafiek_pie* w = &open();
        c.doe(*w);
        if (HasFatalFailure()) return;
        const std::string maand = w->combo_maand.list_index() >= 0 ? w->combo_maand.text() : "";
        const std::string titel = w->caption(), bedieningen = test::controls_seen(*w);
        const QImage beeld = test::window_picture(*w);
        core->mnu_grafiek_pie_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = &open();
        if (!maand.empty() && w->combo_maand.text() != maand) kies(w->combo_maand, maand);
        EXPECT_EQ(w->caption(), titel);
        EXPECT_EQ(test::controls_seen(*w), bedieningen);
        EXPECT_EQ(test::differing_pixels(test::window_picture(*w), beeld), 0);
        core->mnu_grafiek_pie_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window opened on a kind of pie shows what the same pie reached by the toolbar's
// buttons shows: control by control, title and picture.
TEST_F(PieWindowTest, OpenedOnAPieItShowsWhatItsButtonsShow) {
    using W = QF_tb_Grafiek_pie;
    const struct {
        const char* naam;
        const char* pietype;  // the opening on the pie
        const char* van;      // the opening the buttons start from
        std::vector<int> knoppen;
    } kCases[] = {
        {"expenses", "0", "1", {W::kKnopUitgaven, W::kKnopInkomsten}},
        {"income", "1", "0", {W::kKnopInkomsten, W::kKnopUitgaven}},
        {"income and expenses", "2", "1", {W::kKnopUitgaven}},
        {"expenses after the whole year", "0", "0", {W::kKnopHeelJaar, W::kKnopHeelJaar}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.naam);
        data.Instelling[Instelling_pietype] = c.van;
        QF_tb_Grafiek_pie* w = &open();
        for (int k : c.knoppen) w->Toolbar.click(k);
        // (The whole year leaves no month picked; the newest is picked again.)
        if (w->combo_maand.list_index() < 0) kies(w->combo_maand, "20.19");
        const std::string titel = w->caption(), bedieningen = test::controls_seen(*w);
        const QImage beeld = test::window_picture(*w);
        core->mnu_grafiek_pie_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        data.Instelling[Instelling_pietype] = c.pietype;
        w = &open();
        EXPECT_EQ(w->caption(), titel);
        EXPECT_EQ(test::controls_seen(*w), bedieningen);
        EXPECT_EQ(test::differing_pixels(test::window_picture(*w), beeld), 0);
        core->mnu_grafiek_pie_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PieWindowTest, OtherWindowsRefreshItUnderTheirConditions) {
    QF_tb_Grafiek_pie& w = open();
    kies(w.combo_maand, "20.18");
    data.lst_mutaties.append(mutatie(0, "100.00", 6, 3, 2005, "Albert", "CAT-B2", "BNK-7"));
    data.Instelling[Instelling_pie_realtime] = "0";
    pie_after_transaction_change(*core);
    pie_after_list_change(*core);
    EXPECT_EQ(w.lijsten.lst_bedrag[1], "50");
    // A category change redraws while a month is shown.
    pie_after_category_change(*core);
    EXPECT_EQ(w.lijsten.lst_bedrag[1], "150,00");
    data.lst_mutaties.remove(data.lst_mutaties.size() - 1);
    data.Instelling[Instelling_pie_realtime] = "1";
    pie_after_transaction_change(*core);
    EXPECT_EQ(w.lijsten.lst_bedrag[1], "50");
    // The list's changes rebuild the months, which picks the newest again.
    pie_after_list_change(*core);
    EXPECT_EQ(w.combo_maand.list_index(), 0);
    EXPECT_EQ(w.Geselecteerde_maand, 4);
    // Whole year: a category change leaves it.
    w.Toolbar.click(5);
    data.lst_mutaties.append(mutatie(0, "100.00", 6, 3, 2005, "Albert", "CAT-B2", "BNK-7"));
    pie_after_category_change(*core);
    EXPECT_EQ(w.lijsten.lst_bedrag[1], "50");
    // A change of language reaches the open window.
    taal.Slot(9, 33) = "Niets.";
    dynamic_cast<TranslatableWindow&>(w).Set_taal();
    EXPECT_EQ(w.lbl_nocat.caption(), "Niets.");

    // Closed, nothing is called.
    core->mnu_grafiek_pie_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pie_after_year_change(*core);
    pie_after_transaction_change(*core);
    EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_pie), 0);
}

}  // namespace
}  // namespace qz
