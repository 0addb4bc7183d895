// Every open window follows every change of the open file: after each command, the transaction list, the
// category window and both charts show what the same windows show when they are closed and opened afresh
// on the same store, with every window subsystem connected as the program connects them (the charts
// control by control, their boxes' texts, enabled states and colours included, and pixel for pixel).

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/instellingen.h"
#include "app/qf_filesettings.h"
#include "app/standaard_bestanden.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "charts/qf_tb_grafiek_line.h"
#include "charts/qf_tb_grafiek_pie.h"
#include "import/import_koppelingen.h"
#include "import/qf_importeer.h"
#include "language/qf_instellingen_koppelingen.h"
#include "language/qf_properties.h"
#include "language/taalbestanden.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_kolombreedte.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "ledger/qf_zoek_benoem.h"
#include "reports/qf_rapport_koppelingen.h"
#include "startup_fixture.h"
#include "support/mutatie_records.h"
#include "support/venster_beeld.h"

namespace qz {
namespace {

constexpr Venster kVensters[] = {Venster::QF_tb_LijstMutaties, Venster::QF_tb_LijstCatagorien,
                                 Venster::QF_tb_Grafiek_Line, Venster::QF_tb_Grafiek_pie};

// Joins the items with a ';' after each one, so {"a","b"} gives "a;b;", an empty list gives "" and
// a list holding one empty string gives ";", which keeps those two cases apart in a snapshot.
std::string lijst(const std::vector<std::string>& v) {
    std::string r;
    for (const std::string& s : v) r += s + ";";
    return r;
}

// A chart window control by control and its picture.
std::string bedieningen(QWidget& venster) {
    // Takes the picture first and then adds the controls as test::controls_seen lists them, the
    // picture's size and test::picture_sum of its pixels, all on one line.
    const QImage beeld = test::window_picture(venster);
    std::ostringstream o;
    o << test::controls_seen(venster) << " picture " << beeld.width() << 'x' << beeld.height() << ' '
      << test::picture_sum(beeld) << '\n';
    return o.str();
}

// Test fixture. StartupFixture is constructed first, so core already exists when this constructor
// connects the remaining subsystems, fixes the settings and shows the main window.
class VenstersVolgen : public ::testing::Test, public test::StartupFixture {
  protected:
    VenstersVolgen() {
        // Each window subsystem is connected here the way the program connects it, so a command
        // reaches the open windows along the same paths it does in a real run.
        connect_settings_windows(*core);
        connect_lijstmutaties(*core);
        connect_kolombreedte(*core);
        connect_catagorie_vensters(*core);
        connect_mutatie_vensters(*core);
        connect_import(*core);
        connect_reports(*core);
        // The charts get the year through a lambda that reads data.Selected_jaar each time it is
        // called, so a year picked later in the list reaches the charts without reconnecting them.
        connect_chart_windows(*core, [this] { return data.Selected_jaar; });
        // Standard settings first, then fixed values for every setting the snapshots depend on,
        // including realtime refresh on for both charts, so each case starts from the same
        // display.
        Set_standaard_instellingen(data);
        data.Instelling[Instelling_quickscreen] = "1";
        data.Instelling[Instelling_pie_realtime] = "1";
        data.Instelling[Instelling_line_realtime] = "1";
        data.Instelling[Instelling_pietype] = "0";
        data.Instelling[Instelling_barchart] = "0";
        data.Instelling[Instelling_datum] = "0";
        data.Instelling[Instelling_kleurschema] = "0";
        data.Instelling[Instelling_saldo] = "1";
        data.Instelling[Instelling_verberg_split] = "0";
        // The language file the settings name stands in the language folder, as a run leaves
        // it: the settings window saves only a language that can be read.
        data.Taal_map = home() + "/";
        Schrijf_taalbestand(taal, data.Taal_map + data.Instelling[Instelling_taalbestand], diensten.messages);
        // The main window is shown before any file is opened, so the windows opened with the file
        // are real, visible children.
        core->show();
    }

    // Two categories and transactions of March and April 2006, one of them split, and one of 2005.
    void open_bestand() {
        // The file is written again at this path for every case, so changes a previous case made
        // to the store do not carry over.
        const std::string pad = home() + "/Huishouden.qfn";
        // A separate AppFixture builds and saves the file, and the core then loads it from disk,
        // so the store goes through the program's own loading path.
        test::AppFixture f;
        for (const char* item : {"123456789", "500.00", "50.00", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        // Two categories, each one record of separator-joined fields: Boodschappen with id CAT-1
        // and Loon with id CAT-2.
        f.data.lst_catagorien.append(
            "Boodschappen\xBD"
            "eten\xBD"
            "0\xBD"
            "CAT-1\xBD"
            "3\xBD"
            "100\xBD"
            "brood\xBD"
            "0\xBD");
        f.data.lst_catagorien.append(
            "Loon\xBD"
            "werk\xBD"
            "1\xBD"
            "CAT-2\xBD"
            "5\xBD"
            "0\xBD"
            "loon\xBD"
            "0\xBD");
        // Two transactions in March 2006 (BNK-A, BNK-B), two in April 2006 (STD-C, STD-D) and one
        // in November 2005 (BNK-F); the day, month and year are the fourth to sixth arguments.
        for (const auto& r : {test::mut("BNK-A", "0", "12.50", "2", "3", "2006", "winkel", "brood"),
                              test::mut("BNK-B", "1", "900.00", "1", "3", "2006", "werk", "loon", "CAT-2"),
                              test::mut("STD-C", "0", "7.00", "9", "4", "2006", "markt", "kaas", "CAT-1"),
                              test::mut("STD-D", "0", "40.00", "20", "4", "2006", "markt", "groente"),
                              test::mut("BNK-F", "0", "3.00", "5", "11", "2005", "winkel", "brood")})
            f.data.lst_mutaties.append(r);
        // The split part SPL-E belongs to STD-D.
        f.data.lst_split.append(test::deel("SPL-E", "STD-D", "0", "10.00", "appels", "CAT-1"));
        f.data.Versleuteld = "0";
        // An ASSERT here returns only from open_bestand, which is why the test loop checks
        // HasFatalFailure right after calling it.
        ASSERT_TRUE(Save_bestand(f.app, pad));
        Open_bestand(core->app(), pad);
        ASSERT_EQ(data.Huidig_bestand, pad);
        // Opening the file must leave the flag of each of the four windows at 1, because the
        // snapshots read all four.
        for (Venster v : kVensters) ASSERT_EQ(data.Vlag(v), 1) << window_name(v);
        // The year picked in the list is the year the charts show.
        mutaties().Combo_sortjaar.set_text("2006");
        mutaties().Combo_sortjaar_Click();
        // No row is clicked here; only the line chart's graph and the pie month of the case are
        // set.
        kies_zoals_gebruiker(taart_maand);
    }

    // Each accessor looks its window up on every call, because beeld_na_heropenen unloads and
    // reopens the windows, and a reference kept from before would point to a window that is gone.
    QF_tb_LijstMutaties& mutaties() { return *Lijstmutaties::venster(*core); }
    QF_tb_LijstCatagorien& catagorien() {
        return *dynamic_cast<QF_tb_LijstCatagorien*>(core->windows().loaded(Venster::QF_tb_LijstCatagorien));
    }
    QF_tb_Grafiek_Line& lijn() {
        return *dynamic_cast<QF_tb_Grafiek_Line*>(core->windows().loaded(Venster::QF_tb_Grafiek_Line));
    }
    QF_tb_Grafiek_pie& taart() {
        return *dynamic_cast<QF_tb_Grafiek_pie*>(core->windows().loaded(Venster::QF_tb_Grafiek_pie));
    }

    // The choices a user makes in the windows: the line chart shows the balance (unless
    // saldo is false), the pie the month it showed before (the newest after opening), the
    // list the row last clicked.
    void kies_zoals_gebruiker(const std::string& maand = {}, const std::string& geklikt = {}) {
        // With a category set for the case, each entry in the line chart's box that matches it is
        // picked and clicked, and the balance branch is skipped.
        if (!lijn_categorie.empty()) {
            auto& box = lijn().combo_cat;
            for (int i = 0; i < box.list_count(); ++i)
                if (box.list(i) == lijn_categorie) {
                    box.set_list_index(i);
                    lijn().combo_cat_Click();
                }
        } else if (saldo && !lijn().Toolbar.pressed(QF_tb_Grafiek_Line::kKnopSaldo)) {
            lijn().Toolbar_ButtonClick(QF_tb_Grafiek_Line::kKnopSaldo);
        }
        // The row is clicked before the pie month is set, so the pie choice is made last, after
        // anything the row click may refresh.
        if (!geklikt.empty()) kies_rij(geklikt);
        auto& box = taart().combo_maand;
        for (int i = 0; i < box.list_count(); ++i)
            if (!maand.empty() && box.list(i) == maand && box.list_index() != i) {
                box.set_list_index(i);
                taart().combo_maand_Click();
            }
    }

    // Everything the four windows show, once the events that come with them are handled.
    std::string beeld() {
        // Pending events are handled first, so redraws queued by the last command are already in
        // what is read.
        QCoreApplication::processEvents();
        std::ostringstream o;
        QF_tb_LijstMutaties& l = mutaties();
        o << "list " << l.caption() << " years " << l.Combo_sortjaar.text() << ':';
        for (int i = 0; i < l.Combo_sortjaar.list_count(); ++i) o << l.Combo_sortjaar.list(i) << ',';
        o << "\n buttons";
        // The pressed state of four of the list's toolbar buttons, by index.
        for (int k : {9, 10, 15, 16}) o << ' ' << l.Toolbar.pressed(k);
        o << "\n columns";
        // Columns and rows are counted from 1 here, while Rijbanden is counted from 0, hence the i
        // - 1 below.
        for (int c = 1; c <= l.LV_browse_mutaties.column_count(); ++c)
            o << ' ' << l.LV_browse_mutaties.column_width(c);
        o << '\n';
        for (int i = 1; i <= l.LV_browse_mutaties.count(); ++i) {
            const auto& r = l.LV_browse_mutaties.row(i);
            o << ' ' << r.text;
            for (const std::string& c : r.sub) o << '|' << c;
            // Only rows that have a band get the band part, so a list with fewer bands than rows
            // still reads safely.
            if (static_cast<std::size_t>(i) <= l.Rijbanden().size()) {
                const Rijband& b = l.Rijbanden()[static_cast<std::size_t>(i - 1)];
                // niveau goes through int{} so it is printed as a number.
                o << " band " << b.kleur << ' ' << int{b.niveau} << ' ' << b.band << b.splitsmerk;
            }
            o << '\n';
        }
        // Always six panels of the list's status bar; the other windows print as many panels as
        // their bars have.
        for (int p = 1; p <= 6; ++p) o << " panel " << p << ' ' << l.StatusBar->panel_text(p) << '\n';

        QF_tb_LijstCatagorien& c = catagorien();
        o << "categories " << c.caption() << '\n';
        for (int i = 1; i <= c.LV_browse_categorien.count(); ++i) {
            const auto& r = c.LV_browse_categorien.row(i);
            o << ' ' << r.text;
            for (const std::string& s : r.sub) o << '|' << s;
            o << '\n';
        }
        for (int p = 1; p <= c.StatusBar->panel_count(); ++p)
            o << " panel " << p << ' ' << c.StatusBar->panel_text(p) << '\n';

        QF_tb_Grafiek_Line& g = lijn();
        o << "line " << g.caption() << " type " << g.Grafiek_type << " buttons";
        for (int k : {2, 3, 4, 5, 7, 9}) o << ' ' << g.Toolbar.pressed(k);
        // (The balance is drawn from the first two lists alone.)
        o << "\n out " << lijst(g.series.lst_dagmaand_UIT) << lijst(g.series.lst_bedrag_UIT);
        if (g.Grafiek_type != kGrafiekSaldo)
            o << "\n in " << lijst(g.series.lst_dagmaand_IN) << lijst(g.series.lst_bedrag_IN);
        // Each pixel is folded into a 64-bit sum by xor and then multiply, so a change in any
        // pixel almost surely changes the sum, while the snapshot line stays short.
        std::uint64_t som = 14695981039346656037ull;
        for (std::uint32_t p : g.vlak().pixels()) som = (som ^ p) * 1099511628211ull;
        o << "\n max " << g.series.Max_bedrag << " min " << g.series.Min_bedrag << " picture " << som << '\n';
        for (int p = 1; p <= g.StatusBar->panel_count(); ++p)
            o << " panel " << p << ' ' << g.StatusBar->panel_text(p) << '\n';
        // Besides the pixel sum of the drawing area, the whole window's controls and picture are
        // compared, including the boxes' texts, enabled states and colours.
        o << bedieningen(g);

        QF_tb_Grafiek_pie& t = taart();
        o << "pie " << t.caption() << " type " << t.Pie_type << " months ";
        for (int i = 0; i < t.combo_maand.list_count(); ++i) o << t.combo_maand.list(i) << ',';
        // The pie's picked index is printed as well as its text, so a box with no pick (index -1)
        // differs from one that shows the same text picked.
        o << " picked " << t.combo_maand.list_index() << ' ' << t.combo_maand.text() << " buttons";
        for (int k : {2, 3, 5, 7}) o << ' ' << t.Toolbar.pressed(k);
        o << "\n slices " << lijst(t.lijsten.lst_catagorien) << lijst(t.lijsten.lst_bedrag)
          << lijst(t.lijsten.lst_percentage) << lijst(t.lijsten.combo_cat) << "\n info";
        // The captions of all nine info labels are part of the snapshot.
        for (platform::Label* info :
             {&t.lbl_pieinfo_1, &t.lbl_pieinfo_2, &t.lbl_pieinfo_3, &t.lbl_pieinfo_4, &t.lbl_pieinfo_5,
              &t.lbl_pieinfo_6, &t.lbl_pieinfo_7, &t.lbl_pieinfo_8, &t.lbl_pieinfo_9})
            o << " [" << info->caption() << ']';
        o << '\n' << bedieningen(t);
        return o.str();
    }

    // The same four windows closed and opened afresh, with the user's choices made again.
    std::string beeld_na_heropenen() {
        // The pie month is read before the windows are unloaded; with nothing picked (index below
        // 0) it stays empty, and no month is picked after reopening.
        const std::string maand = taart().combo_maand.list_index() >= 0 ? taart().combo_maand.text() : "";
        // The list's first panel still counts the rows the user's last click highlighted.
        std::string geklikt;
        QF_tb_LijstMutaties& l = mutaties();
        // A row is replayed only when the first panel shows the text the core returns for
        // Tekst(12, 13) and a row is selected; its text is taken from the first selected index and
        // passed to kies_rij after reopening.
        if (l.StatusBar->panel_text(1).find(core->app().Tekst(12, 13)) != std::string::npos &&
            !l.LV_browse_mutaties.selected_indexes().empty())
            geklikt = l.LV_browse_mutaties.item_text(l.LV_browse_mutaties.selected_indexes().front());
        // The four windows are unloaded and events handled before they are reopened, so the new
        // windows do not reuse anything from the old ones.
        for (Venster v : kVensters) core->windows().unload(v);
        QCoreApplication::processEvents();
        // The windows are reopened through the same menu commands a user gives.
        core->mnu_Lijstmutaties_Click();
        core->mnu_catagorie_Click();
        core->mnu_grafiek_lijn_Click();
        core->mnu_grafiek_pie_Click();
        for (Venster v : kVensters) EXPECT_EQ(data.Vlag(v), 1) << window_name(v);
        // A case that clicks line chart buttons in the new window drops both the category and the
        // balance, so kies_zoals_gebruiker does neither, and the buttons below choose the graph.
        if (!lijn_knoppen.empty()) {
            lijn_categorie.clear();
            saldo = false;
        }
        kies_zoals_gebruiker(maand, geklikt);
        // The buttons are clicked in the case's order, e.g. income and then expenses for "category
        // graph, then income".
        for (int k : lijn_knoppen) lijn().Toolbar.click(k);
        return beeld();
    }

    // Highlights the list row of id, as a click does.
    void kies_rij(const std::string& id) {
        QF_tb_LijstMutaties& l = mutaties();
        // The row is found by the id's text; an ASSERT here leaves only kies_rij, so the case then
        // goes on without a highlighted row.
        const std::vector<int> rijen = l.LV_browse_mutaties.find_items(id);
        ASSERT_FALSE(rijen.empty()) << id;
        // The selection is cleared first, so only this row is highlighted when the click handler
        // runs.
        l.LV_browse_mutaties.clear_selection();
        l.LV_browse_mutaties.set_selected_index(rijen.front());
        l.LV_browse_mutaties_Click();
    }

    // The transaction editor, as the user fills it in.
    void bewerk(const std::function<void()>& open, const std::string& bedrag, int dag, int maand,
                const std::string& omschrijving = "") {
        // The handler is stored now and runs later, when the command shows the editor as a modal;
        // it captures by value because bewerk's parameters are gone by then. An empty amount, a
        // day of 0 or an empty description leaves that field as the editor shows it, and the
        // date's year is always 2006.
        on_modal["QF_Mutatie"] = [=](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            if (!bedrag.empty()) e.txt_mu_bedrag.set_text(bedrag);
            if (dag > 0) e.dtpick_mu_datum.set_date(2006, maand, dag);
            if (!omschrijving.empty()) e.txt_mu_omschrijving.set_text(omschrijving);
            e.cmd_opslaan.click();
        };
        // The command passed in opens the editor, and the modal driver then runs the handler above
        // on it.
        open();
    }

    void bestandsinstellingen(const std::function<void(QF_FileSettings&)>& vul) {
        // Same pattern for the file settings: the case's changes are applied and then saved.
        on_modal["QF_FileSettings"] = [=](platform::Form& f) {
            auto& s = dynamic_cast<QF_FileSettings&>(f);
            vul(s);
            s.cmd_opslaan.click();
        };
        core->mnu_instellingen_bestand_Click();
    }

    // The user's choices for the running case, set by the test loop before each case;
    // kies_zoals_gebruiker and beeld_na_heropenen read them.
    bool saldo = true;
    // Not empty: the user picked this category in the line chart's box.
    std::string lijn_categorie;
    // Not empty: the month the user picked in the pie before the command.
    std::string taart_maand;
    // Not empty: the line chart's buttons the user clicks in the window opened afresh, in
    // place of the category or the balance.
    std::vector<int> lijn_knoppen;

    // A new transaction of the year jaar, as the user fills in the editor.
    void nieuw(bool inkomen, const std::string& bedrag, int jaar, int maand, int dag) {
        // Unlike bewerk, every field is set here, and the year is given by the caller, so
        // transactions can land outside 2006.
        on_modal["QF_Mutatie"] = [=](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            e.txt_mu_bedrag.set_text(bedrag);
            e.dtpick_mu_datum.set_date(jaar, maand, dag);
            e.cmd_opslaan.click();
        };
        if (inkomen)
            core->mnu_mutatie_inkomsten_Click();
        else
            core->mnu_mutatie_uitgave_Click();
    }
    void jaar_kiezen(const std::string& jaar) {
        mutaties().Combo_sortjaar.set_text(jaar);
        mutaties().Combo_sortjaar_Click();
    }
    // The charts' automatic refresh, switched in the program settings.
    void automatisch(bool taart, bool lijn, bool aan) {
        programma_instellingen([=](QF_Properties& p) {
            if (taart) p.chk_refreshPie.set_value(aan ? 1 : 0);
            if (lijn) p.chk_refreshLine.set_value(aan ? 1 : 0);
        });
    }

    void programma_instellingen(const std::function<void(QF_Properties&)>& vul) {
        on_modal["QF_Properties"] = [=](platform::Form& f) {
            auto& p = dynamic_cast<QF_Properties&>(f);
            // An empty filter box is filled with a filter name before the case's changes are
            // applied and saved.
            if (p.Combo_Filter.text().empty()) p.Combo_Filter.set_text("ABN-AMRO (.tab)");
            vul(p);
            p.cmd_opslaan.click();
        };
        core->mnu_instellingen_qy_Click();
    }
};

// Each case reopens the same file, takes a snapshot, runs one command, takes a second snapshot,
// and compares that with the snapshot of the four windows opened afresh.
TEST_F(VenstersVolgen, AfterEveryCommandEachOpenWindowShowsWhatAFreshOpeningShows) {
    struct Geval {
        const char* naam;
        std::function<void()> doe;
        // Defaults apply to every field a case leaves out, so most cases give only a name and a
        // command.
        bool saldo = true;                   // the line chart shows the balance
        std::string lijn_categorie = {};     // picked in the line chart's box
        bool verandert = true;               // the command changes what the windows show
        std::string taart_maand = {};        // picked in the pie before the command
        std::vector<int> lijn_knoppen = {};  // clicked in the line chart opened afresh
    };
    // findText returns -1 for a month that is not listed, which the ASSERT reports; it returns
    // only from this lambda.
    auto taart_maand_kiezen = [&](const std::string& maand) {
        auto& box = taart().combo_maand;
        box.set_list_index(box.combo()->findText(QString::fromStdString(maand)));
        ASSERT_GE(box.list_index(), 0) << maand;
        taart().combo_maand_Click();
    };
    auto verwijder = [&](const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            kies_rij(id);
            // A Yes answer is queued right before each delete, so every confirmation a delete asks
            // for gets its own answer.
            diensten.messages.answers = {platform::MsgAnswer::Yes};
            core->mnu_mutatie_verwijderen_Click();
        }
    };
    // In the cases written by position, the third value is saldo, the fourth lijn_categorie and
    // the fifth verandert; so "program settings: bar charts" turns off the balance rather than the
    // check for a change.
    const std::vector<Geval> gevallen = {
        {"file settings: balance",
         [&] { bestandsinstellingen([](QF_FileSettings& s) { s.txt_in_1.set_text("1000,00"); }); }},
        {"file settings: iron balance",
         [&] { bestandsinstellingen([](QF_FileSettings& s) { s.txt_in_2.set_text("505,00"); }); }},
        {"file settings: currency",
         [&] { bestandsinstellingen([](QF_FileSettings& s) { s.combo_eenheid.set_text("$"); }); }},
        {"program settings: month before day",
         [&] { programma_instellingen([](QF_Properties& p) { p.opt_datum_1.set_value(true); }); }},
        {"program settings: blue shading",
         [&] { programma_instellingen([](QF_Properties& p) { p.opt_mask_1.set_value(true); }); }},
        {"program settings: no balance column",
         [&] { programma_instellingen([](QF_Properties& p) { p.chk_saldo.set_value(0); }); }},
        {"program settings: split parts hidden",
         [&] { programma_instellingen([](QF_Properties& p) { p.chk_splitshow.set_value(1); }); }},
        {"program settings: income charts",
         [&] { programma_instellingen([](QF_Properties& p) { p.opt_pietype_1.set_value(true); }); }},
        // (The balance always starts as a line chart: the bars show on the other graphs.)
        {"program settings: bar charts",
         [&] { programma_instellingen([](QF_Properties& p) { p.chk_barcharts.set_value(1); }); }, false},
        {"program settings: shading bounds",
         [&] { programma_instellingen([](QF_Properties& p) { p.txt_in_mu(0).set_text("5"); }); }},
        {"new expense in April", [&] { bewerk([&] { core->mnu_mutatie_uitgave_Click(); }, "3,00", 5, 4); }},
        {"new expense in a new month",
         [&] { bewerk([&] { core->mnu_mutatie_uitgave_Click(); }, "3,00", 5, 6); }},
        {"new income in a new month",
         [&] { bewerk([&] { core->mnu_mutatie_inkomsten_Click(); }, "30,00", 1, 2); }},
        {"edit moves a transaction into a new month",
         [&] {
             // STD-C moves from April to 9 July; an empty amount keeps the amount as it was.
             kies_rij("STD-C");
             bewerk([&] { core->mnu_mutatie_bewerken_Click(); }, "", 9, 7);
         }},
        {"edits that empty a month",
         [&] {
             // Both March transactions move to 8 July, which leaves March without transactions.
             for (const char* id : {"BNK-A", "BNK-B"}) {
                 kies_rij(id);
                 bewerk([&] { core->mnu_mutatie_bewerken_Click(); }, "", 8, 7);
             }
         }},
        {"edit of an amount",
         [&] {
             kies_rij("BNK-A");
             // A day of 0 leaves the date as it was, so only the amount changes.
             bewerk([&] { core->mnu_mutatie_bewerken_Click(); }, "22,50", 0, 0);
         }},
        {"edit of a description",
         [&] {
             kies_rij("BNK-A");
             bewerk([&] { core->mnu_mutatie_bewerken_Click(); }, "", 0, 0, "melk");
         }},
        {"split part",
         [&] {
             // A split part of 5,00 is added to STD-D, which already has one.
             kies_rij("STD-D");
             bewerk([&] { core->mnu_mutatie_split_Click(); }, "5,00", 0, 0);
         }},
        {"delete the last of a month",
         [&] {
             // Both April transactions are deleted, each with its own Yes answer.
             kies_rij("STD-C");
             diensten.messages.answers = {platform::MsgAnswer::Yes};
             core->mnu_mutatie_verwijderen_Click();
             kies_rij("STD-D");
             diensten.messages.answers = {platform::MsgAnswer::Yes};
             core->mnu_mutatie_verwijderen_Click();
         }},
        {"categorise all", [&] { core->mnu_categoriseer_alles_Click(); }},
        {"search and name",
         [&] {
             on_modal["QF_Zoek_Benoem"] = [](platform::Form& f) {
                 auto& z = dynamic_cast<QF_Zoek_Benoem&>(f);
                 z.txt_zoek.set_text("markt");
                 z.opt_type_0.set_value(true);
                 z.txt_vanaan.set_text("Markt BV");
                 z.chk_overwrite.set_value(1);
                 // Replace applies the naming, and cancel then closes the dialog so the modal
                 // returns.
                 z.cmd_replace.click();
                 z.cmd_annuleer.click();
             };
             core->mnu_zoekbenoem_Click();
         }},
        {"import",
         [&] {
             // Old message boxes are cleared, so the failure message below shows only what the
             // import reported.
             diensten.messages.boxes.clear();
             data.Filter_map = home() + "/Filters/";
             std::filesystem::create_directories(data.Filter_map);
             Maak_standaard_filters(core->app());
             data.Instelling[Instelling_bankfilter] = "ABN-AMRO (.tab)";
             const std::string bank = home() + "/export.tab";
             std::string regels =
                 "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r"
                 "\n";
             // Two bank rows, on 10 and 11 May 2006, of -2,25 each.
             for (const char* dag : {"10", "11"})
                 regels += std::string("123456789\tEUR\t100,00\t90,00\t200605") + dag + "\t200605" + dag +
                           "\t-2,25\tBEA   NR:" + dag + "  broodje\r\n";
             test::schrijf_bytes(bank, regels);
             on_modal["QF_Importeer"] = [bank](platform::Form& f) {
                 auto& w = dynamic_cast<QF_Importeer&>(f);
                 w.txt_MuBestand.set_text(bank);
                 w.txt_filename.set_text("export.tab");
                 w.cmd_importeer.set_enabled(true);
                 w.cmd_importeer.click();
             };
             // The No answers are there for whatever questions the import asks.
             diensten.messages.answers = {platform::MsgAnswer::No, platform::MsgAnswer::No,
                                          platform::MsgAnswer::No};
             core->menu("mnu_bank_importeer").click();
             std::string boxes;
             for (const auto& b : diensten.messages.boxes) boxes += b.text + "\n";
             // Five transactions from the file plus the two imported ones make 7; on failure the
             // boxes and the modals shown are printed.
             EXPECT_EQ(data.lst_mutaties.size(), 7u) << boxes << lijst(modal_log);
         }},
        {"another year",
         [&] {
             mutaties().Combo_sortjaar.set_text("2005");
             mutaties().Combo_sortjaar_Click();
         }},
        {"categorise",
         [&] {
             // Row 1 of the category list is selected and clicked before the command, as a user
             // does.
             catagorien().LV_browse_categorien.set_selected_index(1);
             catagorien().LV_browse_categorien_Click();
             core->mnu_categoriseer_Click();
         }},
        {"category delete",
         [&] {
             catagorien().LV_browse_categorien.set_selected_index(1);
             catagorien().LV_browse_categorien_Click();
             diensten.messages.answers = {platform::MsgAnswer::Yes};
             core->mnu_catagorie_verwijderen_Click();
         }},
        // The charts' automatic refresh off while a transaction comes, then turned on: both
        // show the store as it stands.
        {"refresh off, a new expense, refresh on in the settings",
         [&] {
             // Both charts miss the new expense while their refresh is off; switching it on must
             // bring both up to date with the store.
             automatisch(true, true, false);
             nieuw(false, "25,00", 2006, 4, 6);
             automatisch(true, true, true);
         }},
        {"pie's refresh off, a new expense, refresh on in the settings",
         [&] {
             automatisch(true, false, false);
             nieuw(false, "25,00", 2006, 4, 6);
             automatisch(true, false, true);
         }},
        // The pie does not follow with its refresh off; its next drawing has every month.
        {"pie's refresh off, a new month, then the currency",
         [&] {
             // The pie still has its refresh off when the currency change redraws it, so the
             // redraw must include the new June month.
             automatisch(true, false, false);
             nieuw(false, "3,00", 2006, 6, 5);
             bestandsinstellingen([](QF_FileSettings& s) { s.combo_eenheid.set_text("$"); });
         }},
        {"pie's refresh off, a new month, then the charts' kind",
         [&] {
             automatisch(true, false, false);
             nieuw(false, "3,00", 2006, 6, 5);
             programma_instellingen([](QF_Properties& p) { p.opt_pietype_1.set_value(true); });
         }},
        // A category graph picked in the line chart's box stays the graph it shows.
        {"category graph, then bar charts",
         [&] { programma_instellingen([](QF_Properties& p) { p.chk_barcharts.set_value(1); }); }, false,
         "Boodschappen"},
        {"category graph, then a new expense", [&] { nieuw(false, "3,00", 2006, 3, 5); }, false,
         "Boodschappen"},
        {"category graph, then the chart's own refresh",
         [&] { lijn().Toolbar_ButtonClick(QF_tb_Grafiek_Line::kKnopVerversen); }, false, "Boodschappen",
         false},
        // The balance of a year it draws nothing for.
        {"balance, a new income in a new year picked",
         [&] {
             // The income falls in 2007, a year the file does not have, and that year is then
             // picked.
             nieuw(true, "30,00", 2007, 1, 5);
             jaar_kiezen("2007");
         }},
        {"balance, a year without a bank transaction picked",
         [&] {
             nieuw(false, "30,00", 2004, 1, 5);
             jaar_kiezen("2004");
         }},
        {"the shown year's last transaction deleted",
         [&] {
             // BNK-F is the only transaction of 2005, so the list is left showing a year with
             // none.
             jaar_kiezen("2005");
             kies_rij("BNK-F");
             diensten.messages.answers = {platform::MsgAnswer::Yes};
             core->mnu_mutatie_verwijderen_Click();
         }},
        // The pie's category box after a drawn pie: as a fresh opening shows the state reached.
        {.naam = "a drawn month, then a month without data picked",
         .doe = [&] { taart_maand_kiezen("20.18"); },
         .taart_maand = "20.19"},
        {.naam = "a drawn month, then a year without data",
         .doe = [&] { jaar_kiezen("2005"); },
         .taart_maand = "20.19"},
        {.naam = "a drawn month, its refresh off, its expenses deleted, refresh on in the settings",
         .doe =
             [&] {
                 // With the pie's refresh off, the April expenses are deleted, and switching the
                 // refresh on must redraw the picked month as it now stands.
                 automatisch(true, false, false);
                 verwijder({"STD-C", "STD-D"});
                 automatisch(true, false, true);
             },
         .taart_maand = "20.19"},
        // Another graph after a category graph: the line chart's box asks for a category again.
        {.naam = "category graph, then the balance",
         .doe = [&] { lijn().Toolbar.click(QF_tb_Grafiek_Line::kKnopSaldo); },
         .lijn_categorie = "Boodschappen",
         .lijn_knoppen = {QF_tb_Grafiek_Line::kKnopSaldo}},
        {.naam = "category graph, then income",
         .doe = [&] { lijn().Toolbar.click(QF_tb_Grafiek_Line::kKnopInkomsten); },
         .lijn_categorie = "Boodschappen",
         .lijn_knoppen = {QF_tb_Grafiek_Line::kKnopInkomsten, QF_tb_Grafiek_Line::kKnopUitgaven}},
        {"category edit",
         [&] {
             // Only the budget of category row 1 is changed before saving.
             on_modal["QF_Catagorie"] = [](platform::Form& f) {
                 auto& e = dynamic_cast<QF_Catagorie&>(f);
                 e.txt_ca_budget.set_text("250");
                 e.cmd_opslaan.click();
             };
             catagorien().LV_browse_categorien.set_selected_index(1);
             catagorien().LV_browse_categorien_Click();
             core->mnu_catagorie_bewerken_Click();
         }},
    };
    // The settings as the constructor left them, restored after every case, because settings cases
    // change data.Instelling and the next case would otherwise start from those changes.
    const auto standaard = data.Instelling;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The choices for this case are set before open_bestand, which applies them; lijn_knoppen
        // stays empty until after the second snapshot, so only the reopened windows get those
        // clicks.
        saldo = g.saldo;
        lijn_categorie = g.lijn_categorie;
        taart_maand = g.taart_maand;
        lijn_knoppen.clear();
        open_bestand();
        // ASSERTs inside open_bestand return only from that helper, so a failed open stops the
        // test here.
        if (HasFatalFailure()) return;
        const std::string voor = beeld();
        g.doe();
        // Events the command queued are handled before the snapshot is taken.
        QCoreApplication::processEvents();
        // The case's modal handlers are removed, so none of them answers a modal during the
        // reopening or in the next case.
        on_modal.clear();
        const std::string na = beeld();
        lijn_knoppen = g.lijn_knoppen;
        // Cases marked as not changing anything skip this check but are still compared with a
        // fresh opening.
        if (g.verandert) {
            EXPECT_NE(na, voor) << "the command changed nothing on screen";
        }
        EXPECT_EQ(na, beeld_na_heropenen());
        data.Instelling = standaard;
    }
}

}  // namespace
}  // namespace qz
