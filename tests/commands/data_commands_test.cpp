// The main window's data commands in the whole program, with its real connections:
// each command from each place that runs it (menu, main toolbar, the transaction and
// category lists' toolbars, a double click), in each state of the windows (closed, open
// without rows, a selected row of each kind, the rest row, a selection whose record is
// gone, the category limit), with the outcome the user meets: a message, a window, a
// search result, a changed file, a file or program opened, or nothing at all.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/filterbestand.h"
#include "app/instellingen.h"
#include "support/app_fixture.h"
#include "windows/program_windows.h"

namespace qz {
namespace {

using platform::Form;
using platform::MsgAnswer;
using test::ProgramWindows;

enum class Toestand {
    Dicht,  // every window closed
    Leeg,   // both lists open, the file without transactions and categories
    BNK,    // both lists open; a bank transaction (with category Car) and Car selected
    STD,    // a typed transaction with a split part, without category
    SPL,    // its split part
    RST,    // the rest row under it
    Weg,    // BNK-B and Car selected, then their records are gone
    Vol49,  // the category list open with 49, 50 or 51 categories
    Vol50,
    Vol51,
};

enum class Plek { Menu, Hoofdbalk, Lijstbalk, Catbalk, Dubbelklik_lijst, Dubbelklik_cat };

std::string categorie(const std::string& naam, const std::string& id, const std::string& trefwoorden) {
    std::string r;
    for (const std::string& v : {naam, std::string(), std::string("0"), id, std::string("1"),
                                 std::string("0"), trefwoorden, std::string("0")})
        r += v + kVeldTeken;
    return r;
}

class Commando {
  public:
    explicit Commando(Toestand t) : w(test::Language::English) {
        test::vul_markeringen(w.taal);
        QF_Data& d = w.data;
        for (int k = 0; k < kAantalInstellingen; ++k) d.Instelling[k] = Standaard_instelling(k);
        d.Instelling[Instelling_meldjaar] = "0";
        d.Aanbevolen_maximum = 1000;
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) d.lst_filesettings.append(v);
        d.Huidige_munteenheid = "EUR";
        d.Selected_jaar = "2006";
        w.core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
        w.on_modal = [this](Form& f) { uit.push_back("modal:" + f.caption()); };

        const int categorieen = t == Toestand::Vol49   ? 49
                                : t == Toestand::Vol50 ? 50
                                : t == Toestand::Vol51 ? 51
                                                       : 0;
        if (categorieen > 0) {
            for (int i = 0; i < categorieen; ++i)
                d.lst_catagorien.append(
                    categorie("Cat" + std::to_string(i), "CAT-" + std::to_string(100 + i), ""));
        } else if (t != Toestand::Leeg) {
            d.lst_catagorien.append(categorie("Food", "CAT-1A", "bread"));
            d.lst_catagorien.append(categorie("Car", "CAT-2B", ""));
            for (const auto& r :
                 {test::mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage", "", "CAT-2B"),
                  test::mut("STD-S", "0", "10.00", "19", "12", "2006", "Shop"),
                  test::mut("BNK-C", "1", "50.00", "18", "11", "2006", "Refund")})
                d.lst_mutaties.append(r);
            d.lst_split.append(test::deel("SPL-1", "STD-S", "0", "6.00", "bread"));
        }
        if (t == Toestand::Dicht) return;

        if (categorieen == 0) {
            w.core->mnu_Lijstmutaties_Click();
            lijst = Lijstmutaties::venster(*w.core);
        }
        w.core->mnu_catagorie_Click();
        cats = dynamic_cast<QF_tb_LijstCatagorien*>(w.core->windows().loaded(Venster::QF_tb_LijstCatagorien));
        if (t == Toestand::Leeg || categorieen > 0) return;

        const char* rij = t == Toestand::STD   ? "STD-S"
                          : t == Toestand::SPL ? "SPL-1"
                          : t == Toestand::RST ? "RST-"
                                               : "BNK-B";
        const int i = lijst->LV_browse_mutaties.find_item(rij);
        lijst->LV_browse_mutaties.set_selected_index(i);
        lijst->LV_browse_mutaties_Click();
        for (int k = 1; k <= cats->LV_browse_categorien.count(); ++k)
            if (cats->LV_browse_categorien.sub_item(k, 1) == "CAT-2B")
                cats->LV_browse_categorien.set_selected_index(k);
        cats->LV_browse_categorien_Click();
        if (t == Toestand::Weg) {
            d.lst_mutaties.remove(0);    // BNK-B
            d.lst_catagorien.remove(1);  // Car
        }
    }

    // Runs the command from its place and tells what the user met.
    std::string doe(Plek plek, const std::string& naam, int knop) {
        QF_Data& d = w.data;
        d.Bestand_gewijzigd = 0;
        w.diensten.messages.boxes.clear();
        const bool zocht = lijst && lijst->staat.Zoek_layout_actief;
        switch (plek) {
            case Plek::Menu:
                // The command's own tests, whatever state its menu item is in.
                w.core->menu(naam).set_enabled(true);
                w.core->menu(naam).click();
                break;
            case Plek::Hoofdbalk:
                w.core->menu_toolbar().click(knop);
                break;
            case Plek::Lijstbalk:
                lijst->Toolbar_ButtonClick(knop);
                break;
            case Plek::Catbalk:
                cats->Toolbar_ButtonClick(knop);
                break;
            case Plek::Dubbelklik_lijst:
                lijst->LV_browse_mutaties_DblClick();
                break;
            case Plek::Dubbelklik_cat:
                cats->LV_browse_categorien_DblClick();
                break;
        }
        for (const auto& b : w.diensten.messages.boxes) {
            std::string t = b.text;
            for (std::size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p))
                t.replace(p, 2, "/");
            if (b.title != platform::kStandaardTitel) t += "|" + b.title;
            uit.push_back("box:" + t);
        }
        if (QF_tb_LijstMutaties* l = Lijstmutaties::venster(*w.core);
            l && l->staat.Zoek_layout_actief && !zocht) {
            std::string ids;
            for (int i = 1; i <= l->LV_browse_mutaties.count(); ++i)
                ids += (i > 1 ? "," : "") + l->LV_browse_mutaties.item_text(i);
            uit.push_back("search:" + ids);
        }
        if (d.Bestand_gewijzigd == 1) uit.push_back("changed");
        for (const auto& c : w.diensten.file_dialogs.calls)
            uit.push_back(c.save ? "save dialog" : "open dialog");
        for (const auto& a : w.diensten.opener.addresses) uit.push_back("open:" + a);
        for (const auto& a : w.diensten.opener.documents) uit.push_back("open:" + a);
        for (const auto& s : w.diensten.launcher.starts) uit.push_back("start:" + s.program);
        std::string r;
        for (const std::string& u : uit) r += (r.empty() ? "" : " ; ") + u;
        return r;
    }

    ProgramWindows w;
    QF_tb_LijstMutaties* lijst = nullptr;
    QF_tb_LijstCatagorien* cats = nullptr;
    std::vector<std::string> uit;
};

struct Geval {
    Plek plek;
    const char* naam;  // the menu item, or for a toolbar a word that names the command
    int knop;          // the toolbar button
    Toestand toestand;
    const char* verwacht;
    std::function<void(Commando&)> voorbereiding = nullptr;
};

const char* toestand_naam(Toestand t) {
    static const char* const namen[] = {"closed", "empty", "BNK", "STD", "SPL",
                                        "RST",    "gone",  "49",  "50",  "51"};
    return namen[static_cast<int>(t)];
}

// The default bank filter "Mine" with this web address.
std::function<void(Commando&)> bankfilter(const std::string& adres) {
    return [adres](Commando& c) {
        Toepassing& app = c.w.core->app();
        c.w.data.Filter = Filter_record{};
        c.w.data.Filter.FF[24] = adres;
        ASSERT_TRUE(Save_filter(app, c.w.data.Filter_map + "Mine.fil"));
        c.w.data.Instelling[24] = "Mine";
    };
}

TEST(DataCommands, EachCommandFromEachPlaceInEachState) {
    using enum Toestand;
    using enum Plek;
    const std::string missing = "box:1.128/1.129/1.130//1.131 ";
    const Geval gevallen[] = {
        // Categorise all: only with the category list open and showing rows.
        {Menu, "mnu_categoriseer_alles", 0, Dicht, ""},
        {Menu, "mnu_categoriseer_alles", 0, Leeg, ""},
        {Menu, "mnu_categoriseer_alles", 0, BNK, "changed"},
        {Catbalk, "categorise all", 7, BNK, "changed"},
        // Categorise the selected category: an empty selection still refreshes.
        {Menu, "mnu_categoriseer", 0, Dicht, ""},
        {Menu, "mnu_categoriseer", 0, Leeg, "changed"},
        {Menu, "mnu_categoriseer", 0, BNK, "changed"},
        {Menu, "mnu_categoriseer", 0, Weg, ""},
        {Catbalk, "categorise", 6, BNK, "changed"},
        // Add: at most 50 categories.
        {Menu, "mnu_catagorie_toevoegen", 0, Dicht, ""},
        {Menu, "mnu_catagorie_toevoegen", 0, Leeg, "modal:15.50"},
        {Menu, "mnu_catagorie_toevoegen", 0, Vol49, "modal:15.50"},
        {Menu, "mnu_catagorie_toevoegen", 0, Vol50, "box:1.86/1.87|1.88"},
        {Menu, "mnu_catagorie_toevoegen", 0, Vol51, "box:1.86/1.87|1.88"},
        {Catbalk, "add", 2, Vol50, "box:1.86/1.87|1.88"},
        // Edit a category: only an existing selected one.
        {Menu, "mnu_catagorie_bewerken", 0, Dicht, ""},
        {Menu, "mnu_catagorie_bewerken", 0, Leeg, ""},
        {Menu, "mnu_catagorie_bewerken", 0, BNK, "modal:15.17"},
        {Menu, "mnu_catagorie_bewerken", 0, Weg, ""},
        {Catbalk, "edit category", 3, BNK, "modal:15.17"},
        {Dubbelklik_cat, "edit category", 0, BNK, "modal:15.17"},
        // Delete a category: Car carries one transaction, so the user is asked first.
        {Menu, "mnu_catagorie_verwijderen", 0, Dicht, ""},
        {Menu, "mnu_catagorie_verwijderen", 0, Leeg, ""},
        {Menu, "mnu_catagorie_verwijderen", 0, BNK, "box:11.11111.12/11.13//11.14 ; changed"},
        {Catbalk, "delete category", 4, BNK, "box:11.11111.12/11.13//11.14 ; changed"},
        // Filter on the selected category: every transaction that carries it.
        {Menu, "mnu_filter_cat", 0, Dicht, ""},
        {Menu, "mnu_filter_cat", 0, Leeg, ""},
        {Menu, "mnu_filter_cat", 0, BNK, "search:BNK-B"},
        {Menu, "mnu_filter_cat", 0, Weg, ""},
        {Catbalk, "filter", 9, BNK, "search:BNK-B"},
        // New income and expense: the editor, whatever is selected.
        {Menu, "mnu_mutatie_inkomsten", 0, Dicht, "modal:6.19"},
        {Menu, "mnu_mutatie_inkomsten", 0, RST, "modal:6.19"},
        {Lijstbalk, "new income", 2, BNK, "modal:6.19"},
        {Menu, "mnu_mutatie_uitgave", 0, Dicht, "modal:6.18"},
        {Lijstbalk, "new expense", 3, SPL, "modal:6.18"},
        // Edit: the editor in the mode of the row; the rest row is refused.
        {Menu, "mnu_mutatie_bewerken", 0, Dicht, ""},
        {Menu, "mnu_mutatie_bewerken", 0, Leeg, ""},
        {Menu, "mnu_mutatie_bewerken", 0, BNK, "modal:6.13"},
        {Menu, "mnu_mutatie_bewerken", 0, STD, "modal:6.14"},
        {Menu, "mnu_mutatie_bewerken", 0, SPL, "modal:6.17"},
        {Menu, "mnu_mutatie_bewerken", 0, RST, "box:1.97/1.98"},
        {Menu, "mnu_mutatie_bewerken", 0, Weg, ""},
        {Lijstbalk, "edit", 5, RST, "box:1.97/1.98"},
        {Dubbelklik_lijst, "edit", 0, RST, "box:1.97/1.98"},
        {Dubbelklik_lijst, "edit", 0, SPL, "modal:6.17"},
        // Delete transactions: a bank transaction is asked about; the rest row is refused.
        {Menu, "mnu_mutatie_verwijderen", 0, Dicht, ""},
        {Menu, "mnu_mutatie_verwijderen", 0, Leeg, ""},
        {Menu, "mnu_mutatie_verwijderen", 0, BNK, "box:12.18/12.19//12.20 ; changed"},
        {Menu, "mnu_mutatie_verwijderen", 0, STD, "changed"},
        {Menu, "mnu_mutatie_verwijderen", 0, RST, "box:1.97/1.98"},
        // Clear the category of the selected transactions.
        {Menu, "mnu_mutatie_catreset", 0, Dicht, ""},
        {Menu, "mnu_mutatie_catreset", 0, BNK, "changed"},
        // Split: refused for a transaction with a category; only a transaction takes a part.
        {Menu, "mnu_mutatie_split", 0, Dicht, ""},
        {Menu, "mnu_mutatie_split", 0, BNK, "box:1.99/1.100//1.101"},
        {Menu, "mnu_mutatie_split", 0, STD, "modal:6.20"},
        {Menu, "mnu_mutatie_split", 0, SPL, ""},
        {Menu, "mnu_mutatie_split", 0, RST, ""},
        {Menu, "mnu_mutatie_split", 0, Weg, ""},
        // The three searches on the selected row.
        {Menu, "mnu_zoekop_maand", 0, Dicht, ""},
        {Menu, "mnu_zoekop_maand", 0, BNK, "search:BNK-B,STD-S,SPL-1,RST-"},
        {Menu, "mnu_zoekop_maand", 0, RST, ""},
        {Menu, "mnu_zoekop_maand", 0, Weg, ""},
        {Menu, "mnu_zoekop_vanaan", 0, STD, "search:STD-S,SPL-1,RST-"},
        {Menu, "mnu_zoekop_vanaan", 0, RST, ""},
        {Menu, "mnu_zoekop_categorie", 0, BNK, "search:BNK-B"},
        {Menu, "mnu_zoekop_categorie", 0, STD, ""},
        {Menu, "mnu_zoekop_categorie", 0, Weg, ""},
        // Exports need the transaction list.
        {Menu, "mnu_export_html", 0, Dicht, "box:17.11/17.12"},
        {Menu, "mnu_export_html", 0, Leeg, "modal:17.0"},
        {Hoofdbalk, "export", 12, Dicht, "box:17.11/17.12"},
        {Hoofdbalk, "export", 12, BNK, "modal:17.0"},
        {Menu, "mnu_export_xml", 0, Dicht, "box:17.11/17.12"},
        {Menu, "mnu_export_xml", 0, STD, "modal:17.0"},
        {Menu, "mnu_export_csv", 0, Dicht, "box:17.11/17.12"},
        {Menu, "mnu_export_csv", 0, BNK, "save dialog"},
        // The bank's web site: only an http or https address is opened.
        {Menu, "mnu_bank_website", 0, Dicht, "box:1.59/1.60"},
        {Menu, "mnu_bank_website", 0, Dicht, "", [](Commando& c) { c.w.data.Instelling[24] = "Deleted"; }},
        {Menu, "mnu_bank_website", 0, Dicht, "box:1.61/1.62", bankfilter("")},
        {Menu, "mnu_bank_website", 0, Dicht, "box:1.61/1.62", bankfilter("file:///usr/bin/xterm")},
        {Menu, "mnu_bank_website", 0, BNK, "open:https://bank.example/login",
         bankfilter("https://bank.example/login")},
        // The resets ask first; No keeps every file.
        {Menu, "mnu_reset_filters", 0, Dicht, "box:1.70//1.71/1.72",
         [](Commando& c) { c.w.diensten.messages.answers = {MsgAnswer::No}; }},
        {Menu, "mnu_reset_taal", 0, BNK, "box:1.74//1.75/1.76",
         [](Commando& c) { c.w.diensten.messages.answers = {MsgAnswer::No}; }},
        // Diagnose without Probelet in the program folder says where it belongs.
        {Menu, "mnu_diagnose", 0, Dicht, "*probelet"},
    };
    for (const Geval& g : gevallen) {
        Commando c(g.toestand);
        if (g.voorbereiding) g.voorbereiding(c);
        std::string verwacht = g.verwacht;
        if (verwacht == "*probelet") verwacht = missing + c.w.data.Programma_map + "|1.128";
        EXPECT_EQ(c.doe(g.plek, g.naam, g.knop), verwacht)
            << g.naam << " (" << g.knop << ") in state " << toestand_naam(g.toestand);
    }
}

// No command of the main window is left without its work.
TEST(DataCommands, EveryCommandIsConnected) {
    ProgramWindows w(test::Language::English);
    for (int c = 0; c < static_cast<int>(Command::Aantal); ++c)
        EXPECT_TRUE(w.core->is_connected(static_cast<Command>(c))) << command_name(static_cast<Command>(c));
}

}  // namespace
}  // namespace qz
