// The category list in the whole program keeps the order the user chose, column and
// direction, through every rebuild (a category added, edited or deleted, categorise and
// categorise all, an import with either answer to the balance question, a change of the
// file settings or the language, another window layout), and categorise all and the
// import's categorising take the categories in that order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/filterbestand.h"
#include "app/mutaties.h"
#include "app/qf_filesettings.h"
#include "import/qf_importeer.h"
#include "language/translatable_window.h"
#include "ledger/catagorien.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/trefwoorden_eenvoudig.h"
#include "windows/program_windows.h"

namespace qz {
namespace {

using platform::Form;
using platform::MsgAnswer;
using test::Language;

struct Categorie {
    const char* naam;
    const char* id;
    const char* soort;
    const char* budget;
    const char* omschrijving;
    const char* trefwoorden;
};

// In the file's order. Two categories claim each of "Caf\xE9 Zo\xEB", "Market bakery" and
// "Employer Zo\xEB": whichever stands first in the list gives its category.
const Categorie kCategorieen[] = {
    {"Groceries", "CAT-1", "0", "250", "shop", "market"},
    {"Coffee", "CAT-2", "0", "40", "drinks", "caf\xE9"},
    {"Salary", "CAT-3", "1", "2000", "work", "employer"},
    {"Flowers", "CAT-4", "0", "15", "garden", "zo\xEB"},
    {"Bakery", "CAT-5", "0", "9", "bread", "bakery, pie"},
};

std::string categorie_record(const Categorie& c) {
    std::string r;
    for (const char* v : {c.naam, c.omschrijving, c.soort, c.id, "3", c.budget, c.trefwoorden, "0"})
        r += std::string(v) + kVeldTeken;
    return r;
}

struct Volgorde {
    int kolom;  // 0-based, as the list's column click counts
    bool oplopend;
    std::vector<std::string> namen;
};

// Each order differs from the file's (Groceries, Coffee, Salary, Flowers, Bakery) and from
// its reverse, but for the swatch column, whose empty texts keep the file's order.
const Volgorde kVolgordes[] = {
    {2, false, {"Salary", "Groceries", "Flowers", "Coffee", "Bakery"}},
    {2, true, {"Bakery", "Coffee", "Flowers", "Groceries", "Salary"}},
    {3, false, {"Bakery", "Coffee", "Groceries", "Salary", "Flowers"}},  // "EUR 9" ... "EUR 15"
    {3, true, {"Flowers", "Salary", "Groceries", "Coffee", "Bakery"}},
    {4, false, {"Groceries", "Flowers", "Coffee", "Bakery", "Salary"}},  // (Out) before (In)
    {4, true, {"Salary", "Bakery", "Coffee", "Flowers", "Groceries"}},
    {0, false, {"Groceries", "Coffee", "Salary", "Flowers", "Bakery"}},
    {0, true, {"Groceries", "Coffee", "Salary", "Flowers", "Bakery"}},
};

// A bank line of the ABN-AMRO export: account, currency, date, balance before and after,
// date, amount, description.
std::string bankregel(const char* datum, const char* bedrag, const char* omschrijving) {
    return std::string("123456789\tEUR\t") + datum + "\t0,00\t0,00\t" + datum + "\t" + bedrag + "\t" +
           omschrijving + "\n";
}

class CategorieVolgorde : public ::testing::TestWithParam<Language> {
  protected:
    CategorieVolgorde() : w(GetParam()) {
        for (const char* item : {"123456789", "1000.00", "0", "", "EUR", "Anna"})
            w.data.lst_filesettings.append(item);
        w.data.Huidige_munteenheid = "EUR";
        for (const Categorie& c : kCategorieen) w.data.lst_catagorien.append(categorie_record(c));
        const char* tegen[] = {"Caf\xE9 Zo\xEB", "Market bakery", "Employer Zo\xEB", "Corner market",
                               "Bakery"};
        for (int k = 0; k < 5; ++k)
            w.data.lst_mutaties.append(test::mut("STD-" + std::to_string(k + 1), "0", "5.00",
                                                 std::to_string(20 - k), "2", "2007", tegen[k], "week"));
        w.data.Import_map = w.data.Data_map + "Imported files/";
        Maak_standaard_filters(w.core->app());
        w.data.Instelling[24] = "ABN-AMRO (.tab)";
        w.data.Instelling[41] = "0";  // dates day first
        std::filesystem::create_directories(w.data.Data_map);
        w.core->mnu_catagorie_Click();
    }

    QF_tb_LijstCatagorien& lijst() {
        auto* l =
            dynamic_cast<QF_tb_LijstCatagorien*>(w.core->windows().loaded(Venster::QF_tb_LijstCatagorien));
        if (!l) throw std::runtime_error("category list not open");
        return *l;
    }
    std::vector<std::string> namen() {
        std::vector<std::string> r;
        for (int i = 1; i <= lijst().LV_browse_categorien.count(); ++i)
            r.push_back(lijst().LV_browse_categorien.sub_item(i, 2));
        return r;
    }
    std::string id_van(const std::string& naam) {
        for (std::string_view r : w.data.lst_catagorien) {
            const std::vector<std::string> f = split_fields(r);
            if (f[Cat_naam] == naam) return f[Cat_CaID];
        }
        return "";
    }
    // A click on the column's caption, as the list's header gives it, until the order
    // has the direction wanted.
    void sorteer(const Volgorde& v) {
        platform::ListView& lv = lijst().LV_browse_categorien;
        lv.on_column_click(v.kolom + 1);
        if (lv.sort_ascending() != v.oplopend) lv.on_column_click(v.kolom + 1);
    }
    // The transactions without their categories, and categorised as the plain keyword
    // walk does it with the categories in the order of these names.
    std::vector<std::string> zonder_categorie() {
        test::AppFixture f;
        f.data.lst_mutaties = w.data.lst_mutaties;
        for (std::size_t i = 0; i < f.data.lst_mutaties.size(); ++i)
            Zet_mutatie_catagorie(f.app, split_fields(f.data.lst_mutaties[i])[Veld_MuID], "");
        return f.data.lst_mutaties.kopie();
    }
    std::vector<std::string> walk(const std::vector<std::string>& mutaties,
                                  const std::vector<std::string>& volgorde) {
        test::AppFixture f;
        f.data.lst_catagorien = w.data.lst_catagorien;
        for (const std::string& m : mutaties) f.data.lst_mutaties.append(m);
        for (const std::string& naam : volgorde) {
            const std::string id = id_van(naam);
            test::categoriseer_eenvoudig(f.app, id, Catagorie_veld(f.app, id, "trefwoorden"));
        }
        return f.data.lst_mutaties.kopie();
    }
    void wis_categorieen() {
        for (std::size_t i = 0; i < w.data.lst_mutaties.size(); ++i)
            Zet_mutatie_catagorie(w.core->app(), split_fields(w.data.lst_mutaties[i])[Veld_MuID], "");
    }
    // An import of these lines; the balance question answered with ja.
    void importeer(const std::string& naam, const std::string& tekst, bool ja) {
        test::schrijf_bytes(w.data.Data_map + naam, tekst);
        w.diensten.file_dialogs.answers.push_back(w.data.Data_map + naam);
        w.diensten.messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok, ja ? MsgAnswer::Yes : MsgAnswer::No};
        int instellingen = 0;
        w.on_modal = [&](Form& f) {
            if (auto* i = dynamic_cast<QF_Importeer*>(&f)) {
                i->cmd_browse_Click();
                i->cmd_importeer_Click();
            } else if (auto* s = dynamic_cast<QF_FileSettings*>(&f)) {
                ++instellingen;
                s->cmd_opslaan.click();
            }
        };
        w.core->windows().load(Venster::QF_Importeer)->show_modal(w.core.get());
        w.on_modal = nullptr;
        EXPECT_EQ(instellingen, ja ? 1 : 0) << naam;
    }

    test::ProgramWindows w;
};

TEST_P(CategorieVolgorde, TheChosenOrderHoldsThroughEveryRebuildAndCategorisingFollowsIt) {
    for (const Volgorde& v : kVolgordes) {
        SCOPED_TRACE("column " + std::to_string(v.kolom) + (v.oplopend ? " ascending" : " descending"));
        sorteer(v);
        ASSERT_EQ(namen(), v.namen);
        const std::vector<std::string> bestand = {"Groceries", "Coffee", "Salary", "Flowers", "Bakery"};
        const std::vector<std::string> omgekeerd(bestand.rbegin(), bestand.rend());
        const std::vector<std::string> kaal = zonder_categorie();
        if (v.kolom != 0) {
            // The fixture tells the orders apart.
            EXPECT_NE(walk(kaal, v.namen), walk(kaal, bestand));
            EXPECT_NE(walk(kaal, v.namen), walk(kaal, omgekeerd));
        }

        // Categorise all: the plain walk in the order shown; the order stays.
        wis_categorieen();
        w.core->mnu_categoriseer_alles_Click();
        EXPECT_EQ(namen(), v.namen) << "categorise all";
        EXPECT_EQ(w.data.lst_mutaties.kopie(), walk(kaal, v.namen));
        // Categorise the one chosen.
        lijst().LV_browse_categorien.set_selected_index(2);
        w.core->mnu_categoriseer_Click();
        EXPECT_EQ(namen(), v.namen) << "categorise";
        // The chosen category saved in the editor.
        w.on_modal = [](Form& f) {
            if (auto* e = dynamic_cast<QF_Catagorie*>(&f)) e->cmd_opslaan.click();
        };
        w.core->mnu_catagorie_bewerken_Click();
        EXPECT_EQ(namen(), v.namen) << "edit";
        // The file settings saved.
        w.on_modal = [](Form& f) {
            if (auto* s = dynamic_cast<QF_FileSettings*>(&f)) s->cmd_opslaan.click();
        };
        w.core->mnu_instellingen_bestand_Click();
        w.on_modal = nullptr;
        EXPECT_EQ(namen(), v.namen) << "file settings";
        // The language given again.
        dynamic_cast<TranslatableWindow&>(lijst()).Set_taal();
        EXPECT_EQ(namen(), v.namen) << "language";
        // Another window layout, which opens the list anew.
        w.core->Quickscreen_2();
        EXPECT_EQ(namen(), v.namen) << "layout 2";
        w.core->Quickscreen_1();
        EXPECT_EQ(namen(), v.namen) << "layout 1";

        // A category added takes its place by the order; the others keep theirs.
        w.on_modal = [](Form& f) {
            auto* e = dynamic_cast<QF_Catagorie*>(&f);
            if (!e) return;
            e->txt_ca_naam.set_text("Dairy");
            e->combo_ca_kleur.set_list_index(0);
            e->txt_ca_budget.set_text("30");
            e->txt_ca_omschrijving.set_text("milk");
            e->cmd_opslaan.click();
        };
        w.core->mnu_catagorie_toevoegen_Click();
        w.on_modal = nullptr;
        std::vector<std::string> met = namen();
        ASSERT_EQ(met.size(), 6u);
        std::vector<std::string> zonder = met;
        zonder.erase(std::find(zonder.begin(), zonder.end(), "Dairy"));
        EXPECT_EQ(zonder, v.namen) << "add";
        platform::ListView& lv = lijst().LV_browse_categorien;
        const int kol = v.kolom + 1;
        const auto groot = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        for (int i = 1; i < lv.count(); ++i) {
            const std::string a = groot(kol == 1 ? lv.item_text(i) : lv.sub_item(i, kol - 1));
            const std::string b = groot(kol == 1 ? lv.item_text(i + 1) : lv.sub_item(i + 1, kol - 1));
            EXPECT_TRUE(v.oplopend ? a <= b : a >= b) << "add: row " << i << " " << a << " / " << b;
        }
        // And deleted again.
        lv.set_selected_index(static_cast<int>(std::find(met.begin(), met.end(), "Dairy") - met.begin()) + 1);
        lijst().Delete_Catagorie();
        EXPECT_EQ(namen(), v.namen) << "delete";

        // An import with either answer to the balance question: the list keeps its order
        // and the import's categorising walks it.
        wis_categorieen();
        const std::string nummer = std::to_string(&v - kVolgordes);
        importeer("nee" + nummer + ".tab",
                  bankregel("20070301", "-2,50", ("Crepe Caf\xE9 Zo\xEB " + nummer).c_str()) +
                      bankregel("20070302", "-3,50", ("Pie market " + nummer).c_str()),
                  false);
        EXPECT_EQ(namen(), v.namen) << "import, No";
        EXPECT_EQ(w.data.lst_mutaties.kopie(), walk(zonder_categorie(), v.namen)) << "import, No";
        wis_categorieen();
        importeer("ja" + nummer + ".tab",
                  bankregel("20070303", "-4,50", ("Cr\xEAperie Zo\xEB " + nummer).c_str()) +
                      bankregel("20070304", "1,50", ("Employer bakery " + nummer).c_str()),
                  true);
        EXPECT_EQ(namen(), v.namen) << "import, Yes";
        EXPECT_EQ(w.data.lst_mutaties.kopie(), walk(zonder_categorie(), v.namen)) << "import, Yes";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CategorieVolgorde,
                         ::testing::Values(Language::English, Language::Dutch),
                         [](const ::testing::TestParamInfo<Language>& i) {
                             return std::string(test::language_name(i.param));
                         });

}  // namespace
}  // namespace qz
