// The line and bar chart window on the main window: opening and closing with its
// settings and place, the toolbar's rules, the category selector, the drawing in the
// desktop's fonts (no shaded pixel), the info bar under the pointer, saving the window
// as a bitmap and the calls other windows make after a change. Texts come from a
// marker table: text S.I reads "S.I".

#include "charts/qf_tb_grafiek_line.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/instellingen.h"
#include "app/qf_core.h"
#include "app_windows/qt_app.h"
#include "base/tekst.h"
#include "charts/grafiek_opslaan.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "charts/qf_tb_grafiek_pie.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"
#include "support/venster_beeld.h"

namespace qz {
namespace {

using test::mut;

std::string cat(const std::string& naam, const std::string& id, const std::string& budget) {
    std::string r;
    for (const std::string& v : {naam, std::string(), std::string("0"), id, std::string("3"), budget,
                                 std::string(), std::string("0")})
        r += v + kVeldTeken;
    return r;
}

std::string lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::uint32_t le32(const std::string& b, std::size_t i) {
    return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8 |
           static_cast<unsigned char>(b[i + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

class LineWindowTest : public ::testing::Test {
  protected:
    LineWindowTest() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Data_map = map.map();
        data.Huidige_munteenheid = "EUR";
        data.Instelling[Instelling_pietype] = "2";
        data.Instelling[Instelling_barchart] = "0";
        data.Instelling[Instelling_line_realtime] = "1";
        for (const char* item : {"NL01", "1000.00", "1020,00", "", "EUR", "Anna"})
            data.lst_filesettings.append(item);
        data.lst_catagorien.append(cat("Boodschappen", "CAT-A1", "200"));
        data.lst_catagorien.append(cat("Auto", "CAT-B2", ""));
        auto& m = data.lst_mutaties;
        m.append(mut("BNK-1", "0", "100.00", "10", "3", "2006", "Albert", "", "CAT-A1"));
        m.append(mut("BNK-2", "1", "50.00", "5", "3", "2006", "Werk", "", ""));
        m.append(mut("BNK-3", "0", "120.00", "2", "1", "2006", "Shell", "", "CAT-B2"));
        m.append(mut("BNK-4", "0", "99.00", "20", "12", "2005", "Albert", "", "CAT-A1"));
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        core->places.Rechthoek_grafiek_lijn = {9000, 5000, 300, 150};
        connect_chart_windows(*core, [this] { return jaar; });
    }
    ~LineWindowTest() override {
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QF_tb_Grafiek_Line& open() {
        core->mnu_grafiek_lijn_Click();
        auto* w = dynamic_cast<QF_tb_Grafiek_Line*>(core->windows().loaded(Venster::QF_tb_Grafiek_Line));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The first pixel of the colour, in twips on the surface.
    static std::optional<std::pair<double, double>> vind(const QF_tb_Grafiek_Line& w, std::uint32_t kleur) {
        const Raster& r = w.vlak();
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (r.pixel(x, y) == kleur) return std::make_pair(x * 15.0, y * 15.0);
        return std::nullopt;
    }
    static std::vector<std::string> items_in(platform::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.list_count(); ++i) r.push_back(c.list(i));
        return r;
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> r;
        for (const auto& b : diensten.messages.boxes) r.push_back(b.text);
        return r;
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::string jaar = "2006";
    std::unique_ptr<QF_Core> core;
};

TEST_F(LineWindowTest, OpensWithItsSettingsBuildsOnceAndClosesWithItsPlace) {
    QF_tb_Grafiek_Line& w = open();
    EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_Line), 1);
    EXPECT_TRUE(core->menu_toolbar().pressed(8));
    EXPECT_TRUE(w.Toolbar.pressed(2));
    EXPECT_TRUE(w.Toolbar.pressed(3));
    EXPECT_FALSE(w.Toolbar.pressed(7));
    EXPECT_TRUE(w.Toolbar.pressed(9));
    EXPECT_EQ(w.Toolbar.button_tooltip(12), "8.7");
    EXPECT_EQ(w.combo_cat.combo()->placeholderText().toStdString(), "8.8");
    EXPECT_EQ(w.Grafiek_type, kGrafiekBeide);
    EXPECT_EQ(w.series.lst_bedrag_UIT, (std::vector<std::string>{"100.00", "120.00"}));
    EXPECT_EQ(w.series.lst_bedrag_IN, (std::vector<std::string>{"50.00"}));
    EXPECT_EQ(w.caption(), "8.9 8.39 8.15 2006");
    EXPECT_EQ(w.StatusBar->panel_text(1), "8.9");
    EXPECT_EQ(w.StatusBar->panel_text(2), "8.9 8.39 8.15 2006");
    EXPECT_FALSE(w.ProgressBar.visible());
    EXPECT_EQ(w.width(), 9000);
    EXPECT_NEAR(w.height(), 5000, 15);
    EXPECT_EQ(items_in(w.combo_cat), (std::vector<std::string>{"Boodschappen", "Auto"}));
    EXPECT_EQ(w.combo_cID.items, (std::vector<std::string>{"CAT-A1", "CAT-B2"}));
    EXPECT_TRUE(boxes().empty());

    w.move_to(600, 300, 8100, 4500);
    core->menu_toolbar().click(8);
    EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_Line), 0);
    EXPECT_FALSE(core->menu_toolbar().pressed(8));
    EXPECT_EQ(core->places.Rechthoek_grafiek_lijn, (Vensterrechthoek{8100, 4500, 600, 300}));
}

TEST_F(LineWindowTest, WithoutAutomaticRefreshTheChartWaitsForAGraphButton) {
    data.Instelling[Instelling_line_realtime] = "0";
    data.Instelling[Instelling_pietype] = "1";
    QF_tb_Grafiek_Line& w = open();
    EXPECT_EQ(w.caption(), "Bar - LineChart module");
    EXPECT_EQ(w.series.Max_bedrag, 0);
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopVerversen);
    line_after_year_change(*core);
    line_after_transaction_change(*core);
    EXPECT_EQ(w.series.Max_bedrag, 0);
    // Expenses join the income pressed at load: both are built at once.
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopUitgaven);
    EXPECT_EQ(w.Grafiek_type, kGrafiekBeide);
    EXPECT_EQ(w.series.Max_bedrag, 120);
    EXPECT_FALSE(w.combo_cat.enabled());
    // Automatic refresh on: a year change rebuilds.
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopAutomatisch);
    EXPECT_EQ(data.Instelling[Instelling_line_realtime], "1");
    jaar = "2005";
    line_after_year_change(*core);
    EXPECT_EQ(w.series.lst_bedrag_UIT, (std::vector<std::string>{"99.00"}));
    EXPECT_EQ(w.caption(), "8.9 8.39 8.15 2005");
}

TEST_F(LineWindowTest, TheBalanceStartsAsALineChartAndTheSwitchMakesBars) {
    data.Instelling[Instelling_barchart] = "1";
    QF_tb_Grafiek_Line& w = open();
    EXPECT_TRUE(w.Toolbar.pressed(7));
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopSaldo);
    EXPECT_FALSE(w.Toolbar.pressed(7));
    EXPECT_EQ(data.Instelling[Instelling_barchart], "0");
    EXPECT_FALSE(w.Toolbar.pressed(2) || w.Toolbar.pressed(3) || w.Toolbar.pressed(4));
    EXPECT_EQ(w.Grafiek_type, kGrafiekSaldo);
    EXPECT_EQ(w.series.lst_dagmaand_UIT, (std::vector<std::string>{"69", "64", "2"}));
    EXPECT_EQ(w.caption(), "8.9 8.14 8.15 2006");
    // The iron balance is drawn with button 5.
    EXPECT_TRUE(vind(w, kKleurIJzer));
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopStaaf);
    EXPECT_EQ(data.Instelling[Instelling_barchart], "1");
    EXPECT_EQ(w.caption(), "8.10 8.14 8.15 2006");
    EXPECT_TRUE(vind(w, kKleurZwart));  // the crosses on the stems
}

TEST_F(LineWindowTest, TheCategorySelectorAndACategoryChangeElsewhere) {
    QF_tb_Grafiek_Line& w = open();
    const Raster voor = w.vlak();
    // No category chosen yet: the toolbar changes, the series empty, the picture stays.
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopCatagorie);
    EXPECT_TRUE(w.Toolbar.pressed(4));
    EXPECT_FALSE(w.Toolbar.pressed(2) || w.Toolbar.pressed(3));
    EXPECT_TRUE(w.combo_cat.enabled());
    EXPECT_TRUE(w.series.lst_bedrag_UIT.empty());
    EXPECT_EQ(w.vlak().pixels(), voor.pixels());

    // Typing does not pick; picking does.
    QKeyEvent toets(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
    QCoreApplication::sendEvent(w.combo_cat.combo(), &toets);
    EXPECT_EQ(w.combo_cat.list_index(), -1);
    w.combo_cat.combo()->setCurrentIndex(0);
    emit w.combo_cat.combo()->activated(0);
    EXPECT_EQ(w.combo_cID.text, "CAT-A1");
    EXPECT_EQ(w.series.lst_dagmaand_UIT, (std::vector<std::string>{"90"}));
    EXPECT_EQ(w.series.Max_bedrag, 200);  // the budget
    EXPECT_EQ(w.caption(), "8.9 8.13 Boodschappen 8.15 2006");
    EXPECT_TRUE(vind(w, kKleurBudget));  // the budget line of a line chart

    // A category saved elsewhere: the selector again with the chosen category kept, and
    // its graph drawn again (not left blank until Refresh).
    data.lst_catagorien.append(cat("Huur", "CAT-C3", "0"));
    line_after_category_change(*core);
    EXPECT_EQ(w.combo_cat.list_count(), 3);
    EXPECT_EQ(w.combo_cat.list_index(), 0);
    EXPECT_EQ(w.combo_cID.text, "CAT-A1");
    EXPECT_EQ(w.series.lst_dagmaand_UIT, (std::vector<std::string>{"90"}));
    EXPECT_TRUE(vind(w, kKleurGemiddelde));
    EXPECT_TRUE(vind(w, kKleurBudget));

    // The chosen category deleted: the first one takes its place, drawn as well; also
    // without the automatic refresh.
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopAutomatisch);
    ASSERT_FALSE(w.Toolbar.pressed(QF_tb_Grafiek_Line::kKnopAutomatisch));
    data.lst_catagorien.remove(0);
    line_after_category_change(*core);
    EXPECT_EQ(w.combo_cat.list_count(), 2);
    EXPECT_EQ(w.combo_cat.list_index(), 0);
    EXPECT_EQ(w.combo_cID.text, "CAT-B2");
    EXPECT_EQ(w.series.lst_dagmaand_UIT, (std::vector<std::string>{"31"}));
    EXPECT_TRUE(vind(w, kKleurGemiddelde));
    EXPECT_EQ(w.caption(), "8.9 8.13 Auto 8.15 2006");
}

// Another graph after a category's: the window shows what it shows opened afresh and
// brought to that graph by its buttons, the category box asking for a category again
// (control by control and pixel for pixel), and a later category graph waits for a pick.
TEST_F(LineWindowTest, AnotherGraphAfterACategoryShowsWhatAFreshOpeningShows) {
    const struct {
        const char* naam;
        int knop;                       // clicked after the category was picked
        std::vector<int> knoppen_vers;  // clicked in the window opened afresh
    } kCases[] = {
        {"the balance", QF_tb_Grafiek_Line::kKnopSaldo, {QF_tb_Grafiek_Line::kKnopSaldo}},
        // (Income and expenses are pressed at opening.)
        {"income", QF_tb_Grafiek_Line::kKnopInkomsten, {QF_tb_Grafiek_Line::kKnopUitgaven}},
        {"the category button again", QF_tb_Grafiek_Line::kKnopCatagorie, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.naam);
        QF_tb_Grafiek_Line* w = &open();
        w->combo_cat.combo()->setCurrentIndex(0);
        emit w->combo_cat.combo()->activated(0);
        ASSERT_EQ(w->Grafiek_type, kGrafiekCatagorie);
        if (c.knop == QF_tb_Grafiek_Line::kKnopCatagorie) {
            w->Toolbar.click(QF_tb_Grafiek_Line::kKnopSaldo);
            w->Toolbar.click(QF_tb_Grafiek_Line::kKnopCatagorie);
            // Nothing picked since the balance: nothing built, as in a window just opened.
            EXPECT_TRUE(w->combo_cID.text.empty());
            EXPECT_TRUE(w->series.lst_bedrag_UIT.empty());
            EXPECT_TRUE(w->combo_cat.enabled());
            EXPECT_EQ(w->combo_cat.list_index(), -1);
            core->mnu_grafiek_lijn_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        w->Toolbar.click(c.knop);
        const std::string titel = w->caption(), bedieningen = test::controls_seen(*w);
        const QImage beeld = test::window_picture(*w);
        EXPECT_FALSE(w->combo_cat.enabled());
        EXPECT_EQ(w->combo_cat.list_index(), -1);
        core->mnu_grafiek_lijn_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = &open();
        for (int k : c.knoppen_vers) w->Toolbar.click(k);
        EXPECT_EQ(w->caption(), titel);
        EXPECT_EQ(test::controls_seen(*w), bedieningen);
        EXPECT_EQ(test::differing_pixels(test::window_picture(*w), beeld), 0);
        core->mnu_grafiek_lijn_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window opened on a graph shows what the same graph reached by its buttons shows:
// control by control (the category box taking no input in both), title and picture.
TEST_F(LineWindowTest, OpenedOnAGraphItShowsWhatItsButtonsShow) {
    using W = QF_tb_Grafiek_Line;
    const struct {
        const char* naam;
        const char* pietype;  // the opening on the graph
        const char* van;      // the opening the buttons start from
        std::vector<int> knoppen;
    } kCases[] = {
        {"expenses", "0", "1", {W::kKnopSaldo, W::kKnopUitgaven}},
        {"income", "1", "0", {W::kKnopCatagorie, W::kKnopInkomsten}},
        {"income and expenses", "2", "1", {W::kKnopUitgaven}},
        {"income and expenses after the balance",
         "2",
         "0",
         {W::kKnopSaldo, W::kKnopInkomsten, W::kKnopUitgaven}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.naam);
        data.Instelling[Instelling_pietype] = c.van;
        QF_tb_Grafiek_Line* w = &open();
        for (int k : c.knoppen) w->Toolbar.click(k);
        const std::string titel = w->caption(), bedieningen = test::controls_seen(*w);
        const QImage beeld = test::window_picture(*w);
        const int type = w->Grafiek_type;
        core->mnu_grafiek_lijn_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        data.Instelling[Instelling_pietype] = c.pietype;
        w = &open();
        EXPECT_EQ(w->Grafiek_type, type);
        EXPECT_FALSE(w->combo_cat.enabled());
        EXPECT_EQ(w->caption(), titel);
        EXPECT_EQ(test::controls_seen(*w), bedieningen);
        EXPECT_EQ(test::differing_pixels(test::window_picture(*w), beeld), 0);
        core->mnu_grafiek_lijn_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LineWindowTest, TheDrawingHasOnlyItsOwnColoursAlsoInItsTexts) {
    QF_tb_Grafiek_Line& w = open();
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopStaaf);  // bars with their labels
    const std::set<std::uint32_t> eigen = {kKleurAchtergrond, kKleurBand,  kKleurScheiding, kKleurUitgaven,
                                           kKleurInkomsten,   kKleurReeks, kKleurBudget,    kKleurNul,
                                           kKleurGemiddelde,  kKleurIJzer, kKleurZwart};
    std::set<std::uint32_t> gezien(w.vlak().pixels().begin(), w.vlak().pixels().end());
    for (std::uint32_t k : gezien) EXPECT_TRUE(eigen.count(k)) << std::hex << k;
    EXPECT_TRUE(gezien.count(kKleurZwart));  // the month names
    // The surface spans the window inside; one pixel per 15 twips.
    EXPECT_EQ(w.vlak().width() * 15, w.Pic_grafiek->width());
}

TEST_F(LineWindowTest, TheInfoBarFollowsThePointerOverMarkedColours) {
    QF_tb_Grafiek_Line& w = open();
    const auto nul = vind(w, kKleurNul);
    ASSERT_TRUE(nul);
    // Through the surface's own mouse event.
    const QPointF p(nul->first / 15, nul->second / 15);
    QMouseEvent beweging(QEvent::MouseMove, p, w.Pic_grafiek->widget()->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Pic_grafiek->widget(), &beweging);
    EXPECT_TRUE(w.pic_infobar.visible());
    EXPECT_EQ(w.lbl_1.caption(), "8.37");
    EXPECT_EQ(w.lbl_2.caption(), "EUR 0");
    EXPECT_EQ(w.pic_infobar.left(), w.Pic_grafiek->left() + static_cast<int>(nul->first) + 120);
    EXPECT_EQ(w.pic_infobar.top(), w.Pic_grafiek->top() + static_cast<int>(nul->second) + 90);
    EXPECT_EQ(w.pic_infobar.width(), 1755);

    // Near the right edge the bar lies left of the pointer, inside the window.
    const double rechts = (w.vlak().width() - 2) * 15.0;
    w.Pic_grafiek_MouseMove(rechts, nul->second);
    EXPECT_EQ(w.pic_infobar.left(), static_cast<int>(rechts) - 1755);
    EXPECT_LE(w.pic_infobar.left() + w.pic_infobar.width(), w.Pic_grafiek->left() + w.Pic_grafiek->width());

    const auto band = vind(w, kKleurBand);
    ASSERT_TRUE(band);
    w.Pic_grafiek_MouseMove(band->first, band->second);
    EXPECT_FALSE(w.pic_infobar.visible());

    // Over the zero line again, then another graph: the bar goes with the drawing.
    QCoreApplication::sendEvent(w.Pic_grafiek->widget(), &beweging);
    ASSERT_TRUE(w.pic_infobar.visible());
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopSaldo);
    EXPECT_FALSE(w.pic_infobar.visible());
}

TEST_F(LineWindowTest, IsNeverSmallerThanItsMinimum) {
    core->places.Rechthoek_grafiek_lijn = {2000, 1500, 0, 0};
    QF_tb_Grafiek_Line& w = open();
    // (As wide as its titles need, where that is more.)
    EXPECT_GE(w.width(), 4000 - 15);
    EXPECT_NEAR(w.height(), 2300, 15);
    w.set_width(3000);
    EXPECT_NEAR(w.width(), 4000, 15);
    const int binnen = platform::to_twips(w.QWidget::width());
    EXPECT_EQ(w.combo_cat.left() + w.combo_cat.width(), binnen - 180);
    EXPECT_EQ(w.Pic_grafiek->left(), 0);
}

TEST_F(LineWindowTest, BothChartWindowsSaveTheirContentsAsABitmap) {
    QF_tb_Grafiek_Line& w = open();
    const std::string doel = map.pad("lijn.bmp");
    diensten.file_dialogs.answers.push_back(doel);
    w.Toolbar.click(QF_tb_Grafiek_Line::kKnopOpslaan);
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
    EXPECT_EQ(diensten.file_dialogs.calls[0].request.title, "8.16");
    const std::string b = lees(doel);
    ASSERT_GT(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(le32(b, 18), static_cast<std::uint32_t>(w.QWidget::width()));
    EXPECT_EQ(le32(b, 22), static_cast<std::uint32_t>(w.QWidget::height()));
    EXPECT_FALSE(std::filesystem::exists(bmp_tijdelijk_pad(data)));

    core->mnu_grafiek_pie_Click();
    auto* pie = dynamic_cast<QF_tb_Grafiek_pie*>(core->windows().loaded(Venster::QF_tb_Grafiek_pie));
    ASSERT_NE(pie, nullptr);
    // Cancelled: only the temporary file.
    pie->Toolbar.click(QF_tb_Grafiek_pie::kKnopOpslaan);
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 2u);
    EXPECT_EQ(diensten.file_dialogs.calls[1].request.title, "9.8");
    EXPECT_EQ(lees(bmp_tijdelijk_pad(data)).substr(0, 2), "BM");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(LineWindowTest, OtherWindowsReachItOnlyWhileItIsOpen) {
    line_after_year_change(*core);
    line_after_transaction_change(*core);
    line_after_category_change(*core);
    EXPECT_EQ(data.Vlag(Venster::QF_tb_Grafiek_Line), 0);
    QF_tb_Grafiek_Line& w = open();
    data.lst_mutaties.append(mut("BNK-9", "0", "1000.00", "1", "6", "2006"));
    data.Instelling[Instelling_line_realtime] = "0";
    line_after_transaction_change(*core);
    EXPECT_EQ(w.series.Max_bedrag, 120);
    data.Instelling[Instelling_line_realtime] = "1";
    line_after_transaction_change(*core);
    EXPECT_EQ(w.series.Max_bedrag, 1000);
    // The transaction list calls it through the chart interface.
    auto* g = dynamic_cast<Lijngrafiek_venster*>(core->windows().loaded(Venster::QF_tb_Grafiek_Line));
    ASSERT_NE(g, nullptr);
    // A change of language reaches it.
    taal.Slot(8, 7) = "Opslaan";
    dynamic_cast<TranslatableWindow&>(w).Set_taal();
    EXPECT_EQ(w.Toolbar.button_tooltip(12), "Opslaan");
}

}  // namespace
}  // namespace qz
