// The import inside the whole program, with its real connections: the new-file
// command offers the import window, and an import ends in the transaction list, which
// closes the import window and asks about the balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <typeinfo>

#include "app/filterbestand.h"
#include "app/mutaties.h"
#include "import/qf_importeer.h"
#include "ledger/mutatielijst.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "windows/program_windows.h"

namespace qz {
namespace {

using platform::Form;
using platform::MsgAnswer;
using test::ProgramWindows;

constexpr const char* kLine = "123456789\tEUR\t0\t0\t20050301\t20050301\t-1,50\tBrood\n";

void prepare(ProgramWindows& w) {
    w.data.Import_map = w.data.Data_map + "Imported files/";
    Maak_standaard_filters(w.core->app());
    w.data.Instelling[24] = "ABN-AMRO (.tab)";
    std::filesystem::create_directories(w.data.Data_map);
    test::schrijf_bytes(w.data.Data_map + "bank.tab", kLine);
    w.diensten.file_dialogs.answers.push_back(w.data.Data_map + "bank.tab");
}

TEST(ImportInTheProgram, AnImportEndsInTheListWithTheBalanceQuestion) {
    ProgramWindows w(test::Language::English);
    for (const char* item : {"123456789", "100.00", "0", "", "\x80", "Anna"})
        w.data.lst_filesettings.append(item);
    prepare(w);
    // The move and the summary are acknowledged; the balance stays as it is.
    w.diensten.messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::No};
    bool shown = false;
    w.with_modal([&] { w.core->windows().load(Venster::QF_Importeer)->show_modal(w.core.get()); },
                 [&](Form& f) {
                     shown = true;
                     auto& i = dynamic_cast<QF_Importeer&>(f);
                     i.cmd_browse_Click();
                     i.cmd_importeer_Click();
                 });
    ASSERT_TRUE(shown);
    EXPECT_EQ(w.data.Vlag(Venster::QF_Importeer), 0);
    EXPECT_EQ(w.data.Vlag(Venster::QF_tb_LijstMutaties), 1);
    EXPECT_EQ(w.data.lst_mutaties.size(), 1u);
    EXPECT_EQ(w.data.Bestand_gewijzigd, 1);
    EXPECT_EQ(w.data.lst_filesettings[1], "98.50");
    int questions = 0;
    for (const auto& b : w.diensten.messages.boxes)
        if (b.text.find("All transactions have been successfully imported.") != std::string::npos)
            ++questions;
    EXPECT_EQ(questions, 1);
}

TEST(ImportInTheProgram, TheNewFileCommandOffersTheImport) {
    ProgramWindows w(test::Language::English);
    prepare(w);
    std::vector<std::string> shown;
    w.on_modal = [&](Form& f) {
        shown.push_back(f.objectName().isEmpty() ? typeid(f).name() : f.objectName().toStdString());
        if (auto* s = dynamic_cast<QF_FileSettings*>(&f)) s->cmd_opslaan.click();
    };
    w.core->mnu_nieuw_bestand_Click();
    w.on_modal = nullptr;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], typeid(QF_Importeer).name());
    bool asked = false;
    for (const auto& b : w.diensten.messages.boxes) asked = asked || b.title == "Import transactions?";
    EXPECT_TRUE(asked);
}

// The main window's bank web site command opens the default filter's address, and only
// when it is a web address.
TEST(ImportInTheProgram, TheBankWebSiteOfTheDefaultFilter) {
    ProgramWindows w(test::Language::English);
    Maak_standaard_filters(w.core->app());
    w.core->mnu_bank_website_Click();
    ASSERT_EQ(w.diensten.messages.boxes.size(), 1u);
    EXPECT_NE(w.diensten.messages.boxes[0].text.find("No default bank filter is selected"),
              std::string::npos);
    w.data.Instelling[24] = "Fortis (.csv)";
    w.core->mnu_bank_website_Click();
    EXPECT_EQ(w.diensten.opener.addresses, (std::vector<std::string>{"http://www.fortis.nl"}));
    w.data.Filter.FF[24] = "/usr/bin/xterm";
    ASSERT_TRUE(Save_filter(w.core->app(), w.data.Filter_map + "Fortis (.csv).fil"));
    w.core->mnu_bank_website_Click();
    EXPECT_EQ(w.diensten.opener.addresses.size(), 1u);
    EXPECT_TRUE(w.diensten.opener.documents.empty());
}

// A day's bank lines stand newest first, as the days do, whichever way the bank file runs:
// each bank row of the list, in the year's list and in a search, shows the balance the
// bank gives after its line (the ABN-AMRO export gives each line's balance before and
// after it). The second file starts on the last day of the first, whose lines it holds
// again, and goes on that day: its new lines of that day are later than those stored.
// The lines stored before keep their order. The parameter: the files run oldest first.
class BalancesAfterImport : public ::testing::TestWithParam<bool> {
  protected:
    struct Regel {
        const char* datum;
        std::int64_t centen;
        const char* omschrijving;
    };
    // Both files, oldest first as they fall.
    inline static const std::vector<Regel> kEerste = {
        {"20050301", -150, "pay 01"}, {"20050301", -225, "pay 02"}, {"20050301", 1000, "pay 03"},
        {"20050302", -310, "pay 04"}, {"20050302", -400, "pay 05"}, {"20050303", -555, "pay 06"},
        {"20050303", 2000, "pay 07"}, {"20050303", -75, "pay 08"},
    };
    inline static const std::vector<Regel> kTweede = {
        {"20050303", -555, "pay 06"}, {"20050303", 2000, "pay 07"}, {"20050303", -75, "pay 08"},
        {"20050303", -120, "pay 09"}, {"20050303", -230, "pay 10"}, {"20050304", -700, "pay 11"},
        {"20050304", -800, "pay 12"},
    };

    BalancesAfterImport() : w(test::Language::English) {
        for (const char* item : {"123456789", "1000.00", "0", "", "EUR", "Anna"})
            w.data.lst_filesettings.append(item);
        // Stored before by an earlier import: two lines of one day in the order they came.
        w.data.lst_mutaties.append(test::mut("BNK-OUD1", "0", "1.00", "28", "2", "2005", "", "older a"));
        w.data.lst_mutaties.append(test::mut("BNK-OUD2", "0", "2.00", "28", "2", "2005", "", "older b"));
        w.data.Import_map = w.data.Data_map + "Imported files/";
        Maak_standaard_filters(w.core->app());
        w.data.Instelling[24] = "ABN-AMRO (.tab)";
        std::filesystem::create_directories(w.data.Data_map);
        // The bank's balance after each line: from the stored balance on, as the lines fall.
        std::int64_t saldo = 100000;
        for (const auto* regels : {&kEerste, &kTweede})
            for (const Regel& r : *regels)
                if (!verwacht.count(r.omschrijving)) verwacht[r.omschrijving] = saldo += r.centen;
    }

    static std::string bedrag(std::int64_t centen) {
        return Vast_getal(static_cast<double>(centen) / 100, ',');
    }
    // The file's text, in the direction of the parameter.
    std::string bestand(const std::vector<Regel>& regels) {
        std::vector<std::string> lijnen;
        for (const Regel& r : regels) {
            const std::int64_t na = verwacht.at(r.omschrijving);
            lijnen.push_back(std::string("123456789\tEUR\t") + r.datum + "\t" + bedrag(na - r.centen) + "\t" +
                             bedrag(na) + "\t" + r.datum + "\t" + bedrag(r.centen) + "\t" + r.omschrijving +
                             "\n");
        }
        if (!GetParam()) std::reverse(lijnen.begin(), lijnen.end());
        std::string t;
        for (const std::string& l : lijnen) t += l;
        return t;
    }
    void importeer(const std::string& naam, const std::string& tekst) {
        test::schrijf_bytes(w.data.Data_map + naam, tekst);
        w.diensten.file_dialogs.answers.push_back(w.data.Data_map + naam);
        // The move and the summary acknowledged; the balance left as it is.
        w.diensten.messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::No};
        w.with_modal([&] { w.core->windows().load(Venster::QF_Importeer)->show_modal(w.core.get()); },
                     [&](Form& f) {
                         auto& i = dynamic_cast<QF_Importeer&>(f);
                         i.cmd_browse_Click();
                         i.cmd_importeer_Click();
                     });
    }
    // The descriptions of the stored transactions, in their order.
    std::vector<std::string> omschrijvingen() {
        std::vector<std::string> r;
        for (std::string_view m : w.data.lst_mutaties) r.push_back(split_fields(m)[Veld_omschrijving]);
        return r;
    }
    // Each shown balance of the list against the bank's; gives how many it checked.
    int vergelijk(const std::string& wat) {
        QF_tb_LijstMutaties* l = Lijstmutaties::venster(*w.core);
        if (!l) {
            ADD_FAILURE() << "no list window";
            return 0;
        }
        const Lijstvorm vorm = lijstvorm_uit(w.data, w.core->services().locale.decimal_separator());
        int getoond = 0;
        for (int i = 1; i <= l->LV_browse_mutaties.count(); ++i) {
            const std::string oms = l->LV_browse_mutaties.sub_item(i, 3);
            const std::string cel = l->LV_browse_mutaties.sub_item(i, 7);
            if (!verwacht.count(oms) || cel == kBlank) continue;
            EXPECT_EQ(cel, Bedrag_tekst(verwacht.at(oms), vorm.munteenheid, vorm.decimaal))
                << wat << ": " << oms;
            ++getoond;
        }
        return getoond;
    }

    test::ProgramWindows w;
    std::map<std::string, std::int64_t> verwacht;  // the bank's balance after each line
};

TEST_P(BalancesAfterImport, EachRowShowsTheBanksBalanceAfterItsLine) {
    importeer("maart.tab", bestand(kEerste));
    ASSERT_EQ(w.data.lst_mutaties.size(), 10u);
    const std::vector<std::string> na_eerste = omschrijvingen();
    importeer("maart2.tab", bestand(kTweede));
    ASSERT_EQ(w.data.lst_mutaties.size(), 14u);
    EXPECT_EQ(w.data.lst_filesettings[1], "994.35") << "the bank's last balance";

    EXPECT_EQ(omschrijvingen(), (std::vector<std::string>{"pay 12", "pay 11", "pay 10", "pay 09", "pay 08",
                                                          "pay 07", "pay 06", "pay 05", "pay 04", "pay 03",
                                                          "pay 02", "pay 01", "older a", "older b"}));
    // What the first import stored stands as it stood (and the lines stored before it too).
    std::vector<std::string> blijvend;
    for (const std::string& o : omschrijvingen())
        if (std::find(na_eerste.begin(), na_eerste.end(), o) != na_eerste.end()) blijvend.push_back(o);
    EXPECT_EQ(blijvend, na_eerste);

    // The year's list shows one balance a day, the newest line's.
    QF_tb_LijstMutaties* l = Lijstmutaties::venster(*w.core);
    ASSERT_NE(l, nullptr);
    l->Refresh_mutaties();
    EXPECT_EQ(vergelijk("year"), 4);
    // A search for each line alone shows that line's balance.
    for (const auto& [oms, saldo] : verwacht) {
        l->ZoekMutatie(oms);
        EXPECT_EQ(vergelijk("search " + oms), 1) << oms;
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, BalancesAfterImport, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("OldestFirst") : std::string("NewestFirst");
                         });

}  // namespace
}  // namespace qz
