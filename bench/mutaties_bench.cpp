// The record operations on a data store of 100,000 transactions: sorting newest first,
// naming by a search text, finding by id, the import's duplicate check and giving a
// category.

#include <benchmark/benchmark.h>

#include <random>

#include "app/mutaties.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

constexpr std::size_t kTransacties = 100000;

struct Store {
    Store() {
        std::mt19937 rng(2006);
        const char* names[] = {"Albert", "Kiosk", "Employer", "Garage", "", "Landlord", "Shell", "Bakery"};
        const char* words[] = {"bread", "fuel", "salary", "rent", "coffee", "tyres", "milk", "newspaper"};
        data.lst_mutaties.reserve(kTransacties);
        for (std::size_t i = 0; i < kTransacties; ++i) {
            std::string rek = "NL01BANK0123456789",
                        bedrag = std::to_string(rng() % 100000) + "," + std::to_string(rng() % 100);
            std::string dag = std::to_string(1 + rng() % 28), maand = std::to_string(1 + rng() % 12),
                        jaar = std::to_string(2000 + rng() % 10);
            std::string vanaan = names[rng() % 8];
            std::string oms =
                std::string(words[rng() % 8]) + " " + words[rng() % 8] + " " + std::to_string(i);
            std::string details = "payment reference " + std::to_string(rng());
            const std::string id = (i % 3 ? "BNK-" : "STD-") + CRC32_van_tekst(std::to_string(i) + oms);
            ids.push_back(id);
            data.lst_mutaties.append(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 2), bedrag,
                                                         dag, maand, jaar, vanaan, oms, "", details, id));
        }
        original = data.lst_mutaties.items();
    }
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::vector<std::string> ids;
    std::vector<std::string> original;
};

Store& store() {
    static Store s;
    return s;
}

void BM_Sorteer_mutaties(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) {
        state.PauseTiming();
        s.data.lst_mutaties.assign(s.original);
        state.ResumeTiming();
        Sorteer_mutaties(s.app, platform::no_progress());
    }
}
BENCHMARK(BM_Sorteer_mutaties)->Unit(benchmark::kMillisecond);

void BM_Benoem_mutaties(benchmark::State& state) {
    Store& s = store();
    s.data.lst_mutaties.assign(s.original);
    for (auto _ : state) Benoem_mutaties(s.app, platform::no_progress(), "TYRES", "Tyre shop", true);
}
BENCHMARK(BM_Benoem_mutaties)->Unit(benchmark::kMillisecond);

void BM_Zoek_mutatie_index(benchmark::State& state) {
    Store& s = store();
    s.data.lst_mutaties.assign(s.original);
    (void)Zoek_mutatie_index(s.data, s.ids[0]);  // index built once
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, s.ids[k]));
        k = (k + 7919) % s.ids.size();
    }
}
BENCHMARK(BM_Zoek_mutatie_index)->Unit(benchmark::kMicrosecond);

void BM_Zoek_mutatie_index_after_change(benchmark::State& state) {
    // A change the index cannot follow (an item replaced directly): the next search
    // rebuilds the index.
    Store& s = store();
    s.data.lst_mutaties.assign(s.original);
    for (auto _ : state) {
        s.data.lst_mutaties.set(0, s.original[0]);
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, s.ids[12345]));
    }
}
BENCHMARK(BM_Zoek_mutatie_index_after_change)->Unit(benchmark::kMillisecond);

void BM_Duplicate_check(benchmark::State& state) {
    Store& s = store();
    s.data.lst_mutaties.assign(s.original);
    (void)id_occurs_in_transactions(s.data, s.ids[1]);  // index built once
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(id_occurs_in_transactions(s.data, s.ids[k]));
        benchmark::DoNotOptimize(id_occurs_in_transactions(s.data, "BNK-0"));
        k = (k + 7919) % s.ids.size();
    }
}
BENCHMARK(BM_Duplicate_check)->Unit(benchmark::kMicrosecond);

void BM_Zet_mutatie_catagorie(benchmark::State& state) {
    Store& s = store();
    s.data.lst_mutaties.assign(s.original);
    std::size_t k = 0;
    for (auto _ : state) {
        Zet_mutatie_catagorie(s.app, s.ids[k], (k % 2) ? "CAT-1A" : "CAT-2B");
        k = (k + 7919) % s.ids.size();
    }
}
BENCHMARK(BM_Zet_mutatie_catagorie)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qz
