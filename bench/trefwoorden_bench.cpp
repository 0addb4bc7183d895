// Categorise all: 50 categories of 10 keywords each over 50,000, 100,000 and 1,000,000
// transactions with split parts (one for every 25 transactions), by the program's
// routine and (at 50,000 only) by the keyword-by-keyword walk, on the same store. Each
// figure is one whole run up to a store whose id lookups answer at once again, the
// store put back before it (untimed). Run pinned to two processors
// (taskset -c 0,1) for the figures of a two-processor machine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

#include "app/mutaties.h"
#include "ledger/trefwoorden.h"
#include "platform/test_berichten.h"
#include "support/trefwoorden_eenvoudig.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;

struct Store {
    // Builds the 50 categories and their runs, n transactions and n / 25 split parts, and keeps
    // copies of both lists for herstel.
    explicit Store(std::size_t n) : aantal(n) {
        std::mt19937 rng(2006);
        // 1,000 names, of which the first 500 are the categories' keywords.
        auto naam = [](unsigned k) { return "shop" + std::to_string(k) + "x"; };
        for (unsigned c = 0; c < 50; ++c) {
            std::string lijst;
            // The keywords of category c are names c × 10 to c × 10 + 9, joined by ", " with none
            // after the last: c = 3 gives "shop30x, shop31x, …, shop39x".
            for (unsigned k = 0; k < 10; ++k) lijst += naam(c * 10 + k) + (k < 9 ? ", " : "");
            const std::string id = "CAT-" + CRC32_van_tekst("cat" + std::to_string(c));
            std::string r;
            // Eight fields, each followed by kVeldTeken: the name C<c>, an empty field, "0", the
            // id, 1 + c % 30, "0", the keyword list, and "1" on every tenth category.
            for (const std::string& v :
                 {"C" + std::to_string(c), std::string(), std::string("0"), id, std::to_string(1 + c % 30),
                  std::string("0"), lijst, std::string(c % 10 == 0 ? "1" : "0")})
                r += v + kVeldTeken;
            data.lst_catagorien.append(r);
            // Each run pairs a category's id with its keyword list, the same list as in its
            // record.
            runs.push_back({id, lijst});
        }
        std::vector<std::string> mutaties, delen;
        for (std::size_t i = 0; i < aantal; ++i) {
            std::string rek = "NL01BANK0123456789", bedrag = std::to_string(rng() % 10000) + ".25";
            // Names are drawn from 0 to 999 and only 0 to 499 are keywords, so about half the
            // names and half the descriptions hold one.
            std::string dag = std::to_string(1 + rng() % 28), maand = std::to_string(1 + rng() % 12),
                        jaar = "2006", vanaan = naam(rng() % 1000),
                        oms = "payment " + naam(rng() % 1000) + " " + std::to_string(i),
                        details = "reference " + std::to_string(rng());
            const std::string id = "BNK-" + CRC32_van_tekst(std::to_string(i) + oms);
            mutaties.push_back(
                Maak_mutatie_record(app, rek, "", 0, bedrag, dag, maand, jaar, vanaan, oms, "", details, id));
            // The first n / 50 transactions become the parents of the split parts: 1,000 of them
            // at 50,000.
            if (i < aantal / 50) ouders.push_back(id);
        }
        for (std::size_t i = 0; i < aantal / 25; ++i) {
            std::string rek, bedrag = "1.00", dag = "01", maand = "01", jaar = "2006", vanaan, oms,
                             details = "part " + naam(rng() % 1000);
            // Part i goes to parent i % ouders.size(); with n / 25 parts over n / 50 parents, each
            // parent gets two. Every argument used is a multiple of 50, so ouders is never empty
            // here.
            delen.push_back(Maak_mutatie_record(app, rek, ouders[i % ouders.size()], 0, bedrag, dag, maand,
                                                jaar, vanaan, oms, "", details, "SPL-" + std::to_string(i)));
        }
        origineel_mutaties = mutaties;
        origineel_delen = delen;
    }
    // Puts both lists back as they were built and makes one lookup in each, so that work happens
    // here, before the clock starts in either benchmark.
    void herstel() {
        data.lst_mutaties.assign(origineel_mutaties);
        data.lst_split.assign(origineel_delen);
        (void)Zoek_mutatie_index(data, "BNK-0");
        (void)Zoek_split_index(data, "SPL-0");
    }
    std::size_t aantal;
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::vector<Trefwoord_run> runs;
    std::vector<std::string> ouders, origineel_mutaties, origineel_delen;
};

Store& store(std::size_t aantal) {
    // One large store at a time.
    static std::unique_ptr<Store> s;
    // reset() before make_unique frees the old store first, so two large stores never live at
    // once; a new count rebuilds the store and the same count reuses it.
    if (!s || s->aantal != aantal) {
        s.reset();
        s = std::make_unique<Store>(aantal);
    }
    return *s;
}

void BM_CategoriseAll(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    std::size_t toegekend = 0;
    for (auto _ : state) {
        s.herstel();
        // A fresh Trefwoord_weergave for each iteration, made outside the timed span.
        Trefwoord_weergave stil;
        const auto begin = Clock::now();
        Categoriseer_runs(s.app, stil, s.runs);
        // The two lookups after the run are timed with it; DoNotOptimize keeps their results from
        // being dropped.
        benchmark::DoNotOptimize(Zoek_mutatie_index(s.data, s.ouders.front()));
        benchmark::DoNotOptimize(Zoek_split_index(s.data, "SPL-1"));
        // With UseManualTime only the span from begin to here counts, so herstel and the counting
        // below stay out of the figures.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        toegekend = 0;
        // Counts the rows with "CAT-" anywhere in them; it is reset each iteration, so the counter
        // reports the last run.
        for (std::string_view r : s.data.lst_mutaties) toegekend += r.find("CAT-") != std::string::npos;
    }
    state.counters["categorised"] = static_cast<double>(toegekend);
}
// Five fixed iterations, each starting from the original lists through herstel.
BENCHMARK(BM_CategoriseAll)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The keyword-by-keyword walk on the same store, without the lookups after it.
void BM_CategoriseAllKeywordByKeyword(benchmark::State& state) {
    Store& s = store(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        s.herstel();
        const auto begin = Clock::now();
        test::categoriseer_eenvoudig(s.app, s.runs);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}
// One iteration only; in registration order it runs after the 1,000,000 case, so store() builds
// the 50,000 store again, untimed.
BENCHMARK(BM_CategoriseAllKeywordByKeyword)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace qz

BENCHMARK_MAIN();
