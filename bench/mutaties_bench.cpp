// The record operations on data stores of 10,000, 100,000 and 1,000,000 transactions:
// sorting newest first, naming by a search text, finding by id, the import's duplicate
// check and giving a category. The id index is built before the timing starts, so
// every figure is the operation alone; the "after an edit" cases time the question
// that follows one change of the list (the change itself is reported as edit_us).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "app/mutaties.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;

struct Store {
    explicit Store(std::size_t n) {
        std::mt19937 rng(2006);
        const char* names[] = {"Albert", "Kiosk", "Employer", "Garage", "", "Landlord", "Shell", "Bakery"};
        const char* words[] = {"bread", "fuel", "salary", "rent", "coffee", "tyres", "milk", "newspaper"};
        std::vector<std::string> records;
        records.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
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
            records.push_back(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 2), bedrag, dag,
                                                  maand, jaar, vanaan, oms, "", details, id));
        }
        original = records;
        data.lst_mutaties.assign(std::move(records));
    }
    // Back to the original records, with the index and the duplicate check's ids built.
    void herstel() {
        data.lst_mutaties.assign(original);
        (void)Zoek_mutatie_index(data, ids[0]);
        (void)id_occurs_in_transactions(data, ids[1]);
    }
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::vector<std::string> ids;
    std::vector<std::string> original;
};

Store& store(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<Store>> stores;
    auto& s = stores[n];
    if (!s) s = std::make_unique<Store>(n);
    return *s;
}

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_Sorteer_mutaties(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        s.data.lst_mutaties.assign(s.original);
        state.ResumeTiming();
        Sorteer_mutaties(s.app, platform::no_progress());
    }
}

void BM_Benoem_mutaties(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    s.herstel();
    const std::size_t rebuilds = s.data.Index_mutaties.rebuilds();
    for (auto _ : state) Benoem_mutaties(s.app, platform::no_progress(), "TYRES", "Tyre shop", true);
    state.counters["rebuilds"] = static_cast<double>(s.data.Index_mutaties.rebuilds() - rebuilds);
}

void BM_Zoek_mutatie_index(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    s.herstel();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, s.ids[k]));
        k = (k + 7919) % s.ids.size();
    }
}

// One check an iteration: range(1) 0 asks for stored ids, 1 for an id that no record
// holds.
void BM_Duplicate_check(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    s.herstel();
    const bool stored = state.range(1) == 0;
    const std::string absent = "BNK-0";
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(id_occurs_in_transactions(s.data, stored ? s.ids[k] : absent));
        k = (k + 7919) % s.ids.size();
    }
}

// One edit of the list, then one question; range(1) chooses the edit: 0 a record
// replaced, 1 a record removed and put back at its place (two moves), 2 a record
// appended and removed again. Only the question is timed.
template <typename Question>
void na_wijziging(benchmark::State& state, Question vraag) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    s.herstel();
    Recordlijst& lijst = s.data.lst_mutaties;
    const std::size_t n = lijst.size();
    std::mt19937 rng(5);
    double t_edit = 0;
    const std::size_t rebuilds = s.data.Index_mutaties.rebuilds();
    for (auto _ : state) {
        const std::size_t i = rng() % n;
        // The question is taken before the timing (reading it from a list of a million
        // ids would be timed as well).
        const std::string id = s.ids[rng() % n];
        const auto a = Clock::now();
        switch (state.range(1)) {
            case 0:
                lijst.set(i, s.original[(i + 1) % n]);
                break;
            case 1: {
                std::string r(lijst[i]);
                lijst.remove(i);
                lijst.insert(i, std::move(r));
                break;
            }
            default:
                lijst.append(s.original[i]);
                lijst.remove(n);
                break;
        }
        const auto b = Clock::now();
        vraag(s, id);
        const auto c = Clock::now();
        t_edit += seconds(a, b);
        state.SetIterationTime(seconds(b, c));
    }
    state.counters["edit_us"] = t_edit / static_cast<double>(state.iterations()) * 1e6;
    state.counters["rebuilds"] = static_cast<double>(s.data.Index_mutaties.rebuilds() - rebuilds);
    s.herstel();
}

void BM_Zoek_na_wijziging(benchmark::State& state) {
    na_wijziging(state, [](Store& s, const std::string& id) {
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, id));
    });
}

void BM_Duplicate_check_na_wijziging(benchmark::State& state) {
    na_wijziging(state, [](Store& s, const std::string& id) {
        benchmark::DoNotOptimize(id_occurs_in_transactions(s.data, id));
    });
}

void BM_Zet_mutatie_catagorie(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    s.herstel();
    const std::size_t rebuilds = s.data.Index_mutaties.rebuilds();
    std::size_t k = 0;
    for (auto _ : state) {
        Zet_mutatie_catagorie(s.app, s.ids[k], (k % 2) ? "CAT-1A" : "CAT-2B");
        k = (k + 7919) % s.ids.size();
    }
    state.counters["rebuilds"] = static_cast<double>(s.data.Index_mutaties.rebuilds() - rebuilds);
}

// One edit in place an iteration, timed alone, then a lookup by id and the duplicate
// check after it (timed apart): range(1) 0 adds a transaction (put in its place), 1
// changes a transaction's date (moved to its place), 2 deletes one. The first
// iteration is cold: the list was just read in, as an open leaves it (known sorted, the
// id indexes built beside the reading; index_build_ms is that build on its own); its
// figures are first_edit_us and first_lookup_us. The others are warm. lookup_steady_us
// is a lookup timed the same way, one at a time, before any edit: what the lookups
// after edits are set beside (BM_Zoek_mutatie_index runs lookups back to back, whose
// waits for memory overlap). Both are given as means and as medians: on a shared
// machine a few lookups of a run can take tens of microseconds (held up outside the
// program, as after the duplicate check's first build of its texts), which moves a mean
// of microseconds but not the median.
void BM_Edit_in_place(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    s.data.lst_mutaties.assign(s.original);
    Sorteer_mutaties(s.app, platform::no_progress());
    const std::vector<std::string> gesorteerd = s.data.lst_mutaties.kopie();
    std::vector<std::string> gelezen;  // as an open leaves it, with room for new ones
    gelezen.reserve(gesorteerd.size() + kMutatieRuimte);
    gelezen.insert(gelezen.end(), gesorteerd.begin(), gesorteerd.end());
    s.data.lst_mutaties.assign(std::move(gelezen));
    Mutaties_nieuwste_eerst(s.data);
    // The open builds the id indexes beside its reading; timed here on their own.
    const auto i0 = Clock::now();
    Bouw_id_indexen(s.data);
    const double t_index = seconds(i0, Clock::now());
    Recordlijst& lijst = s.data.lst_mutaties;
    std::mt19937 rng(9);
    double t_steady = 0;
    constexpr int kSteady = 200;
    std::vector<double> steady, after;
    for (int k = 0; k < kSteady; ++k) {
        const std::string id = s.ids[rng() % s.ids.size()];
        const auto a = Clock::now();
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, id));
        steady.push_back(seconds(a, Clock::now()));
        t_steady += steady.back();
    }
    double t_lookup = 0, t_dup = 0, eerste_edit = 0, eerste_lookup = 0;
    std::size_t k = 0;
    const std::size_t rebuilds = s.data.Index_mutaties.rebuilds();
    for (auto _ : state) {
        const std::size_t i = rng() % lijst.size();
        const std::string id = s.ids[rng() % s.ids.size()];
        std::string record;
        if (state.range(1) != 2) {
            std::vector<std::string> f = split_fields(s.original[i % s.original.size()]);
            f[Veld_MuID] = "STD-N" + std::to_string(k);
            f[Veld_dag] = std::to_string(1 + rng() % 28);
            f[Veld_jaar] = std::to_string(2000 + rng() % 10);
            record = Maak_mutatie_record(s.app, f[Veld_rek], "", 0, f[Veld_bedrag], f[Veld_dag],
                                         f[Veld_maand], f[Veld_jaar], f[Veld_vanaan], f[Veld_omschrijving],
                                         "", f[Veld_details], f[Veld_MuID]);
        }
        const auto a = Clock::now();
        switch (state.range(1)) {
            case 0:
                Voeg_mutatie_in(s.app, std::move(record), platform::no_progress());
                break;
            case 1:
                Wijzig_mutatie_en_sorteer(s.app, i, std::move(record), platform::no_progress());
                break;
            default:
                Verwijder_mutatie_id(s.data, split_fields(lijst[i])[Veld_MuID]);
                break;
        }
        const auto b = Clock::now();
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, id));
        const auto c = Clock::now();
        benchmark::DoNotOptimize(id_occurs_in_transactions(s.data, id));
        const auto d = Clock::now();
        if (k == 0) {
            eerste_edit = seconds(a, b);
            eerste_lookup = seconds(b, c);
        } else {
            t_lookup += seconds(b, c);
            after.push_back(seconds(b, c));
            t_dup += seconds(c, d);
        }
        state.SetIterationTime(seconds(a, b));
        ++k;
    }
    const auto warm = static_cast<double>(std::max<std::size_t>(1, k - 1));
    state.counters["index_build_ms"] = t_index * 1e3;
    state.counters["first_edit_us"] = eerste_edit * 1e6;
    state.counters["first_lookup_us"] = eerste_lookup * 1e6;
    state.counters["lookup_after_us"] = t_lookup / warm * 1e6;
    state.counters["lookup_steady_us"] = t_steady / kSteady * 1e6;
    const auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["lookup_after_median_us"] = median(after) * 1e6;
    state.counters["lookup_steady_median_us"] = median(steady) * 1e6;
    state.counters["dupcheck_after_us"] = t_dup / warm * 1e6;
    state.counters["rebuilds"] = static_cast<double>(s.data.Index_mutaties.rebuilds() - rebuilds);
    state.counters["sorted"] = Mutaties_bekend_gesorteerd(s.data) ? 1 : 0;
    s.herstel();
}

void Groottes(benchmark::internal::Benchmark* b) {
    for (int n : {10000, 100000, 1000000}) b->Arg(n);
}

void Groottes_en_soorten(benchmark::internal::Benchmark* b) {
    for (int n : {10000, 100000, 1000000})
        for (int soort : {0, 1}) b->Args({n, soort});
}

void Groottes_en_wijzigingen(benchmark::internal::Benchmark* b) {
    for (int n : {10000, 100000, 1000000})
        for (int soort : {0, 1, 2}) b->Args({n, soort});
}

BENCHMARK(BM_Sorteer_mutaties)->Apply(Groottes)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Benoem_mutaties)->Apply(Groottes)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zoek_mutatie_index)->Apply(Groottes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Duplicate_check)->Apply(Groottes_en_soorten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zoek_na_wijziging)
    ->Apply(Groottes_en_wijzigingen)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Duplicate_check_na_wijziging)
    ->Apply(Groottes_en_wijzigingen)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Edit_in_place)
    ->Apply(Groottes_en_wijzigingen)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zet_mutatie_catagorie)->Apply(Groottes)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qz
