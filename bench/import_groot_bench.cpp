// The bank import on files that no bank writes: 200 million empty lines, one line of
// 1 GB and one of 100 MB, next to a 100,000-line ABN-AMRO file. Each reports its time
// and the peak of the process's resident memory during the import, both as ratios to
// the baseline of the same run: reading the file's bytes whole. The files are made in
// a temporary folder and removed afterwards.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/mutaties.h"
#include "base/bestanden.h"
#include "import/filter_creation.h"
#include "import/importeren.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The resident set now and its peak since the last reset, in bytes (Linux).
std::size_t status_kb(const char* veld) {
    std::ifstream in("/proc/self/status");
    for (std::string regel; std::getline(in, regel);)
        if (regel.rfind(veld, 0) == 0) return std::stoul(regel.substr(std::string(veld).size())) * 1024;
    return 0;
}
void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Meting {
    double seconden = 0;
    double piek = 0;  // bytes above the resident set before
};

template <class F>
Meting meet(F&& f) {
    reset_peak();
    const std::size_t voor = status_kb("VmRSS:");
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    const std::size_t piek = status_kb("VmHWM:");
    return {std::chrono::duration<double>(t1 - t0).count(),
            piek > voor ? static_cast<double>(piek - voor) : 0.0};
}

class Store {
  public:
    Store() {
        folder_ = fs::temp_directory_path() / ("qz-import-groot-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "bank");
        data.Import_map = (folder_ / "Imported files").string() + "/";
        Maak_filter_ABN_AMRO(data.Filter);
    }
    ~Store() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string pad(const std::string& naam) const { return (folder_ / "bank" / naam).string(); }
    void reset() {
        data.lst_mutaties.clear();
        data.temp_importfilter.clear();
        data.lst_filesettings.assign({"123456789", "1000.00", "0", "", "\x80", "Bench"});
        (void)Zoek_mutatie_index(data, "BNK-0");
        berichten.boxes.clear();
    }

    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};

  private:
    fs::path folder_;
};

// Writes the file in blocks of 1 MiB from a maker of its bytes.
template <class Maker>
std::size_t write_file(const std::string& pad, std::size_t grootte, Maker&& maak) {
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    std::string blok;
    std::size_t gedaan = 0;
    while (gedaan < grootte) {
        blok.clear();
        maak(blok, std::min<std::size_t>(1 << 20, grootte - gedaan), gedaan);
        uit << blok;
        gedaan += blok.size();
    }
    return gedaan;
}

// One ABN-AMRO line whose description runs on for the given number of bytes: every
// step of the line's reading works on it, and its record is the one that is kept.
std::size_t long_line(const std::string& pad, std::size_t grootte) {
    const std::string kop = "123456789\tEUR\t0,00\t0,00\t20050301\t20050301\t-12,50\tBEA   ";
    const std::string woorden = "Albert Heijn   ASSEN  12.03.05/14.22 PAS 012 ";
    return write_file(pad, grootte, [&](std::string& blok, std::size_t n, std::size_t gedaan) {
        if (gedaan == 0) blok = kop;
        while (blok.size() < n) blok += woorden;
        blok.resize(n);
        if (gedaan + n == grootte) blok.back() = '\n';
    });
}

std::size_t empty_lines(const std::string& pad, std::size_t aantal) {
    return write_file(pad, aantal,
                      [](std::string& blok, std::size_t n, std::size_t) { blok.assign(n, '\n'); });
}

std::size_t abn_lines(const std::string& pad, std::size_t aantal) {
    std::mt19937 rng(2006);
    std::string tekst;
    for (std::size_t i = 0; i < aantal; ++i) {
        const std::string datum = std::to_string(2004 + rng() % 3) + "0" + std::to_string(1 + rng() % 9) +
                                  std::to_string(10 + rng() % 18);
        tekst += "123456789\tEUR\t100,00\t90,00\t" + datum + "\t" + datum + "\t" + (rng() % 3 ? "-" : "") +
                 std::to_string(rng() % 5000) + "," + std::to_string(10 + rng() % 90) +
                 "\tBEA   NR:" + std::to_string(i) + "  Winkel " + std::to_string(rng()) + " " +
                 std::string(80 + rng() % 100, 'x') + "\r\n";
    }
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << tekst;
    return tekst.size();
}

// Imports the file that maak writes, after reading its bytes once as the baseline.
template <class Maak>
void run(benchmark::State& state, const std::string& naam, Maak&& maak) {
    Store store;
    const std::string pad = store.pad(naam);
    const std::size_t grootte = maak(pad);
    Meting basis, import;
    ImportResult r;
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        if (!fs::exists(pad)) fs::rename(store.data.Import_map + naam, pad);
        basis = meet([&] {
            Reden fout;
            auto bytes = read_whole_file(pad, &fout);
            benchmark::DoNotOptimize(bytes);
        });
        state.ResumeTiming();
        import = meet([&] { r = Importeer_mutatiebestand(store.app, pad, Import_modus::Importeren);
    });
}
const double mb = static_cast<double>(grootte) / 1e6;
state.counters["file_MB"] = mb;
state.counters["lines"] = static_cast<double>(r.regels);
state.counters["imported"] = static_cast<double>(r.geimporteerd);
state.counters["import_s"] = import.seconden;
state.counters["read_s"] = basis.seconden;
state.counters["time_vs_read"] = import.seconden / basis.seconden;
state.counters["peak_vs_file"] = import.piek / static_cast<double>(grootte);
state.counters["read_peak_vs_file"] = basis.piek / static_cast<double>(grootte);
// The goal: at most 4 x the file (the data store is empty) + 64 MiB.
state.counters["within_goal"] = import.piek <= 4.0 * static_cast<double>(grootte) + 64.0 * 1024 * 1024;
if (r.failed) state.SkipWithError("the import failed");
}  // namespace

void BM_Import_200M_empty_lines(benchmark::State& state) {
    run(state, "empty.tab", [](const std::string& pad) { return empty_lines(pad, 200'000'000); });
}
BENCHMARK(BM_Import_200M_empty_lines)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Import_one_100MB_line(benchmark::State& state) {
    run(state, "line100.tab", [](const std::string& pad) { return long_line(pad, 100'000'000); });
}
BENCHMARK(BM_Import_one_100MB_line)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Import_one_1GB_line(benchmark::State& state) {
    run(state, "line1000.tab", [](const std::string& pad) { return long_line(pad, 1'000'000'000); });
}
BENCHMARK(BM_Import_one_1GB_line)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Import_100000_ABN_AMRO_lines(benchmark::State& state) {
    run(state, "abn.tab", [](const std::string& pad) { return abn_lines(pad, 100'000); });
}
BENCHMARK(BM_Import_100000_ABN_AMRO_lines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace qz
}  // namespace qz
