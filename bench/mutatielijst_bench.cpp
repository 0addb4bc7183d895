// The transaction list on a data file of 100,000 transactions over ten years with
// 2,000 split parts: building the rows of one year (balance walk and shading
// included), a search over every year, the same build in the window on the
// offscreen platform, the same list following a change of the file settings or the program
// settings, the update of one row and the totals of 10,000 selected rows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <random>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/qf_core.h"
#include "ledger/mutatielijst.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "ledger/rijkleuren.h"
#include "platform/test_diensten.h"

namespace qz {
namespace {

constexpr int kJaren = 10;
constexpr int kPerJaar = 10000;
constexpr int kDelen = 2000;

struct Store {
    Store() {
        std::mt19937 rng(2006);
        const char* names[] = {"Albert", "Kiosk", "Employer", "Garage", "", "Landlord", "Shell", "Butcher"};
        const char* words[] = {"bread", "fuel", "salary", "rent", "coffee", "tyres", "milk", "newspaper"};
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01BANK0123456789", "12345,67", "", "", "EUR", ""})
            data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.Aanbevolen_maximum = 1000;
        data.lst_catagorien.append(std::string("Food\xBD\xBD") + "0\xBD" + "CAT-1A2B\xBD" + "1\xBD" +
                                   "0\xBD\xBD" + "0\xBD");
        data.lst_mutaties.reserve(kJaren * kPerJaar);
        int n = 0;
        // Newest first: 2015 down to 2006, each year from December back to January.
        for (int jaar = 2015; jaar > 2015 - kJaren; --jaar) {
            for (int i = 0; i < kPerJaar; ++i, ++n) {
                const int dag_van_jaar = 364 - (i * 365) / kPerJaar;
                std::string dag = std::to_string(1 + dag_van_jaar % 28),
                            maand = std::to_string(12 - dag_van_jaar / 31);
                if (maand == "0") maand = "1";
                std::string j = std::to_string(jaar);
                std::string rek = "NL01BANK0123456789";
                std::string bedrag = std::to_string(rng() % 1000) + "," + std::to_string(rng() % 100);
                // One in twenty is the butcher: 5,000 rows for the search.
                std::string vanaan = n % 20 == 0 ? "Butcher" : names[rng() % 7];
                std::string oms =
                    std::string(words[rng() % 8]) + " " + words[rng() % 8] + " " + std::to_string(n);
                std::string details = "payment reference " + std::to_string(rng());
                const std::string id = (n % 3 ? "BNK-" : "STD-") + CRC32_van_tekst(std::to_string(n) + oms);
                ids.push_back(id);
                data.lst_mutaties.append(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 2),
                                                             bedrag, dag, maand, j, vanaan, oms,
                                                             n % 7 ? "" : "CAT-1A2B", details, id));
            }
        }
        // 2,000 split parts: two each on 1,000 transactions of the newest year.
        for (int k = 0; k < kDelen; ++k) {
            const std::string& parent = ids[static_cast<std::size_t>((k / 2) * 7 + 1)];
            std::string rek, bedrag = "1,25", dag = "3", maand = "4", jaar = "2015", vanaan, oms,
                             details = "part " + std::to_string(k);
            data.lst_split.append(Maak_mutatie_record(app, rek, parent, 0, bedrag, dag, maand, jaar, vanaan,
                                                      oms, "", details, "SPL-" + CRC32_van_tekst(details)));
        }
        vorm = lijstvorm_uit(data, '.');
        vorm.jaar = "2015";
    }
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::vector<std::string> ids;
    Lijstvorm vorm;
};

Store& store() {
    static Store s;
    return s;
}

void BM_Rows_of_one_year(benchmark::State& state) {
    Store& s = store();
    std::size_t rijen = 0;
    for (auto _ : state) {
        const auto r = Maak_mutatie_rijen(s.app, s.vorm);
        std::vector<std::string> tekens;
        tekens.reserve(r.size());
        for (const auto& x : r) tekens.push_back(x.Sub(8));
        benchmark::DoNotOptimize(Kleur_banden(tekens, Kleurschema::RoodGroen, Kleurdrempels(s.data)));
        rijen = r.size();
    }
    state.counters["rows"] = static_cast<double>(rijen);
}
// Warmed up: the first builds of a run also pay for the memory the process takes from
// the system, which later builds reuse.
BENCHMARK(BM_Rows_of_one_year)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);

void BM_Search_all_years(benchmark::State& state) {
    Store& s = store();
    Lijstvorm v = s.vorm;
    v.zoektekst = "butcher";
    std::size_t rijen = 0;
    for (auto _ : state) rijen = Maak_mutatie_rijen(s.app, v).size();
    state.counters["rows"] = static_cast<double>(rijen);
}
BENCHMARK(BM_Search_all_years)->Unit(benchmark::kMillisecond);

// The window on the offscreen platform.
struct Window {
    Window() {
        static int argc = 1;
        static char name[] = "qz-bench";
        static char* argv[] = {name, nullptr};
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qapp = new QApplication(argc, argv);
        core = new QF_Core(store().data, store().taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        core->places.Rechthoek_lijstmutaties = {15000, 9000, 0, 0};
        diensten.locale.separator = '.';
        w = Lijstmutaties::open(*core);
    }
    QApplication* qapp;
    platform::TestServices diensten;
    QF_Core* core;
    QF_tb_LijstMutaties* w;
};

Window& window() {
    static Window w;
    return w;
}

void BM_Window_rebuild_one_year(benchmark::State& state) {
    Window& v = window();
    for (auto _ : state) v.w->Maak_mutatie_lijst();
    state.counters["rows"] = v.w->LV_browse_mutaties.count();
}
BENCHMARK(BM_Window_rebuild_one_year)->Unit(benchmark::kMillisecond);

// A change of the file settings or the program settings reaches the open list: it costs a
// fresh build of the year (the baseline above), nothing more.
void BM_Window_file_settings_change(benchmark::State& state) {
    Window& v = window();
    for (auto _ : state) v.core->changes().announce(Change::FileSettings);
    state.counters["rows"] = v.w->LV_browse_mutaties.count();
}
BENCHMARK(BM_Window_file_settings_change)->Unit(benchmark::kMillisecond);

void BM_Window_program_settings_change(benchmark::State& state) {
    Window& v = window();
    for (auto _ : state) v.core->changes().announce(Change::ProgramSettings);
    state.counters["rows"] = v.w->LV_browse_mutaties.count();
}
BENCHMARK(BM_Window_program_settings_change)->Unit(benchmark::kMillisecond);

void BM_Window_search_all_years(benchmark::State& state) {
    Window& v = window();
    for (auto _ : state) v.w->ZoekMutatie("butcher");
    state.counters["rows"] = v.w->LV_browse_mutaties.count();
    v.w->Refresh_mutaties();
}
BENCHMARK(BM_Window_search_all_years)->Unit(benchmark::kMillisecond);

void BM_Window_update_one_row(benchmark::State& state) {
    Window& v = window();
    v.w->Maak_mutatie_lijst();
    const std::string id = v.w->LV_browse_mutaties.item_text(v.w->LV_browse_mutaties.count() / 2);
    for (auto _ : state) v.w->Mutatie_update(id);
}
BENCHMARK(BM_Window_update_one_row)->Unit(benchmark::kMicrosecond);

void BM_Window_totals_of_all_rows(benchmark::State& state) {
    Window& v = window();
    v.w->Maak_mutatie_lijst();
    v.w->LV_browse_mutaties.select_all();
    for (auto _ : state) v.w->LV_browse_mutaties_Click();
    state.counters["rows"] = static_cast<double>(v.w->LV_browse_mutaties.selected_indexes().size());
}
BENCHMARK(BM_Window_totals_of_all_rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz

BENCHMARK_MAIN();
