// The bank import on large files: new ABN-AMRO lines (tab-separated, eight fields,
// descriptions of 100 to 200 characters) into a data store that already holds
// transactions (100,000 lines into 100,000, and 1,000,000 into 1,000,000), and the same
// file a second time, when every line is already there.
//
// Built twice: qz_bench_importeren times the import with the ordinary allocation
// functions; qz_bench_importeren_geheugen (QZ_BENCH_GEHEUGEN) counts every allocation
// and reports the peak of the memory in use during the import as a multiple of the
// bank file and the data file together (its times include the counting).
//
// The message boxes go to the recording double; the id index is built before timing.
// BM_Import_new_lines_all_threads gives the CPU time of all the import's threads.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <unordered_set>

#include "app/mutaties.h"
#include "import/filter_creation.h"
#include "import/importeren.h"
#include "platform/test_berichten.h"

#ifdef QZ_BENCH_GEHEUGEN
// Counts the bytes in use, and their peak, through the global allocation functions.
namespace {
std::atomic<std::size_t> g_in_use{0};
std::atomic<std::size_t> g_peak{0};

void* counted_alloc(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const std::size_t now = g_in_use.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void counted_free(void* p) {
    if (!p) return;
    g_in_use.fetch_sub(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t n) {
    return counted_alloc(n);
}
void* operator new[](std::size_t n) {
    return counted_alloc(n);
}
void operator delete(void* p) noexcept {
    counted_free(p);
}
void operator delete[](void* p) noexcept {
    counted_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    counted_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    counted_free(p);
}
constexpr bool kGeheugen = true;
#else
namespace {
std::atomic<std::size_t> g_in_use{0};
std::atomic<std::size_t> g_peak{0};
}  // namespace
constexpr bool kGeheugen = false;
#endif

namespace qz {
namespace {

constexpr const char* kRekening = "123456789";

struct Fixture {
    Fixture(std::size_t aantal_regels, std::size_t transacties) : regels(aantal_regels) {
        folder = std::filesystem::temp_directory_path() / ("qz-import-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "bank");
        data.Import_map = (folder / "Imported files").string() + "/";
        Maak_filter_ABN_AMRO(data.Filter);

        std::mt19937 rng(2006);
        const char* words[] = {"BEA",   "GEA",    "NR:1234", "Albert",        "Heijn",  "ASSEN",
                               "Shell", "Kiosk",  "Garage",  "rent",          "salary", "fuel",
                               "   ",   "Bakery", "PAS 012", "12.03.05/14.22"};
        auto description = [&] {
            std::string d;
            const std::size_t len = 100 + rng() % 101;
            while (d.size() < len) d += std::string(words[rng() % 16]) + ' ';
            d.resize(len);
            return d;
        };
        for (std::size_t i = 0; i < regels; ++i) {
            const std::string datum = std::to_string(2004 + rng() % 3) + "0" + std::to_string(1 + rng() % 9) +
                                      std::to_string(10 + rng() % 18);
            const std::string bedrag =
                (rng() % 3 ? "-" : "") + std::to_string(rng() % 5000) + "," + std::to_string(10 + rng() % 90);
            bank += std::string(kRekening) + "\tEUR\t" + std::to_string(rng() % 90000) + ",00\t" +
                    std::to_string(rng() % 90000) + ",00\t" + datum + "\t" + datum + "\t" + bedrag + "\t" +
                    description() + "\r\n";
        }

        data.lst_mutaties.reserve(transacties + regels);
        std::unordered_set<std::string> stored;
        for (std::size_t i = 0; i < transacties; ++i) {
            std::string rek = kRekening, bedrag = std::to_string(rng() % 100000) + ",50";
            std::string dag = std::to_string(1 + rng() % 28), maand = std::to_string(1 + rng() % 12),
                        jaar = std::to_string(2000 + rng() % 4);
            std::string vanaan = "Shop", oms = description(), details = oms;
            const std::string id = "BNK-" + CRC32_van_tekst("old" + std::to_string(i));
            stored.insert(id);
            data.lst_mutaties.append(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 2), bedrag,
                                                         dag, maand, jaar, vanaan, oms, "", details, id));
        }
        original = data.lst_mutaties.kopie();
        for (const std::string& r : original) data_bytes += r.size() + 1;
        // A new line's id is a CRC-32 of its text: for lines that differ it falls on
        // one of the stored ids with the chance (distinct stored ids) / 2^32, and such
        // a line counts as already there.
        expected_shared = static_cast<double>(regels) * static_cast<double>(stored.size()) / 4294967296.0;
    }
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string write_bank_file() {
        const std::string pad = (folder / "bank" / "export.tab").string();
        std::ofstream(pad, std::ios::binary) << bank;
        return pad;
    }
    void reset(const std::vector<std::string>& records) {
        data.lst_mutaties.assign(records);
        data.temp_importfilter.clear();  // as in a program that has not imported yet
        data.lst_filesettings.assign({kRekening, "1000.00", "0", "", "\x80", "Bench"});
        (void)Zoek_mutatie_index(data, "BNK-0");  // the index, built before timing
        berichten.boxes.clear();
    }

    const std::size_t regels;
    double expected_shared = 0;
    std::filesystem::path folder;
    std::string bank;
    std::size_t data_bytes = 0;
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::vector<std::string> original;
};

// One fixture at a time, for the sizes of the running benchmark.
Fixture& fixture(std::size_t regels, std::size_t transacties) {
    static std::unique_ptr<Fixture> f;
    static std::pair<std::size_t, std::size_t> maat;
    if (!f || maat != std::make_pair(regels, transacties)) {
        f.reset();
        f = std::make_unique<Fixture>(regels, transacties);
        maat = {regels, transacties};
    }
    return *f;
}

Fixture& fixture(const benchmark::State& state) {
    return fixture(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
}

// new_lines: whether the lines are new but for the ones whose id falls on a stored id
// (the expected share, with a margin of six standard deviations), or all already there.
void run(benchmark::State& state, Fixture& f, const std::vector<std::string>& before, bool new_lines) {
    double ratio = 0, peak_mb = 0, after_mb = 0;
    std::size_t shared = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.reset(before);
        // Every round starts as the first: the bank file that the round before moved into
        // "Imported files" goes, so that the import's move replaces no file (replacing one
        // makes the file system write the new bank file out first, and free the old one,
        // inside the time).
        std::filesystem::remove(f.data.Import_map + "export.tab");
        const std::string pad = f.write_bank_file();
        const std::size_t baseline = g_in_use.load();
        g_peak.store(baseline);
        state.ResumeTiming();

        const ImportResult r = Importeer_mutatiebestand(f.app, pad, Import_modus::Importeren);

        state.PauseTiming();
        shared = r.dubbel;
        const double margin = f.expected_shared + 6 * std::sqrt(f.expected_shared) + 3;
        const bool as_expected = r.geimporteerd + r.dubbel == f.regels &&
                                 (new_lines ? static_cast<double>(r.dubbel) <= margin : r.geimporteerd == 0);
        if (!as_expected) {
            state.SkipWithError(("imported " + std::to_string(r.geimporteerd) + ", left out " +
                                 std::to_string(r.dubbel) + " " + std::to_string(r.andere_rekening) + " " +
                                 std::to_string(r.foute_datum))
                                    .c_str());
            break;
        }
        // The data store itself counts as the data file held in memory.
        peak_mb = static_cast<double>(g_peak.load() - baseline) / 1e6;
        after_mb = (static_cast<double>(g_in_use.load()) - static_cast<double>(baseline)) / 1e6;
        ratio = static_cast<double>(g_peak.load() - baseline + f.data_bytes) /
                static_cast<double>(f.bank.size() + f.data_bytes);
        state.ResumeTiming();
    }
    if (new_lines) {
        state.counters["shared_ids"] = static_cast<double>(shared);
        state.counters["expected_shared"] = f.expected_shared;
    }
    if (kGeheugen) {
        state.counters["peak_vs_files"] = ratio;
        state.counters["import_peak_MB"] = peak_mb;
        state.counters["kept_MB"] = after_mb;
        state.counters["bank_MB"] = static_cast<double>(f.bank.size()) / 1e6;
        state.counters["data_MB"] = static_cast<double>(f.data_bytes) / 1e6;
    }
}

void BM_Import_new_lines(benchmark::State& state) {
    Fixture& f = fixture(state);
    run(state, f, f.original, true);
}

void BM_Import_again_all_duplicates(benchmark::State& state) {
    Fixture& f = fixture(state);
    f.reset(f.original);
    Importeer_mutatiebestand(f.app, f.write_bank_file(), Import_modus::Importeren);
    const std::vector<std::string> after = f.data.lst_mutaties.kopie();
    run(state, f, after, false);
}

// Both at each size in turn, so that each fixture is built once.
const bool kGeregistreerd = [] {
    for (std::int64_t n : {100000, 1000000}) {
        benchmark::RegisterBenchmark("BM_Import_new_lines", BM_Import_new_lines)
            ->Args({n, n})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(n > 100000 ? 1 : 3);
        // The same with the CPU time of every thread of the process summed (the
        // baseline runs on one thread, so its CPU time is the same either way).
        if (n == 100000)
            benchmark::RegisterBenchmark("BM_Import_new_lines_all_threads", BM_Import_new_lines)
                ->Args({n, n})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
        benchmark::RegisterBenchmark("BM_Import_again_all_duplicates", BM_Import_again_all_duplicates)
            ->Args({n, n})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(n > 100000 ? 1 : 3);
    }
    return true;
}();

// A binary file of 300 MB picked by mistake: it ends with the summary, nothing stored.
void BM_Import_binary_300MB(benchmark::State& state) {
    Fixture& f = fixture(100000, 100000);
    const std::string pad = (f.folder / "bank" / "video.tab").string();
    {
        std::mt19937_64 rng(9);
        std::string blok(1 << 20, '\0');
        std::ofstream uit(pad, std::ios::binary);
        for (int mb = 0; mb < 300; ++mb) {
            for (std::size_t i = 0; i < blok.size(); i += 8) {
                const std::uint64_t v = rng();
                std::memcpy(&blok[i], &v, 8);
            }
            uit << blok;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        f.reset(f.original);
        const std::size_t baseline = g_in_use.load();
        g_peak.store(baseline);
        state.ResumeTiming();
        const ImportResult r = Importeer_mutatiebestand(f.app, pad, Import_modus::Importeren);
        state.PauseTiming();
        state.counters["lines"] = static_cast<double>(r.regels);
        state.counters["imported"] = static_cast<double>(r.geimporteerd);
        if (kGeheugen) state.counters["peak_vs_file"] = static_cast<double>(g_peak.load() - baseline) / 300e6;
        state.ResumeTiming();
    }
    std::filesystem::remove(pad);
    std::filesystem::remove(f.data.Import_map + "video.tab");
}
BENCHMARK(BM_Import_binary_300MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline: reading the same bytes and cutting them into lines.
void BM_Read_and_split_baseline(benchmark::State& state) {
    Fixture& f = fixture(100000, 100000);
    const std::string pad = f.write_bank_file();
    for (auto _ : state) {
        std::ifstream in(pad, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', start)) {
            lines.emplace_back(text, start, p - start);
            start = p + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Read_and_split_baseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
