// Open and save of a data file with 100,000 transactions of realistic length.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/databestand.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

struct Context {
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::string pad;

    explicit Context(bool versleuteld) {
        data.Programma_versie = "2.28";
        data.Versleuteld = versleuteld ? "1" : "0";
        pad = (std::filesystem::temp_directory_path() / "qz-bench.qfn").string();
        for (const char* s : {"NL91ABNA0417164300", "12345.67", "500", "", "EUR", "Household"})
            data.lst_filesettings.append(s);
        for (int i = 0; i < 100000; ++i) {
            const int dag = 1 + i % 28, maand = 1 + (i / 28) % 12, jaar = 2015 + i / 10000;
            char datum[32];
            std::snprintf(datum, sizeof datum, "%02d\xBD%02d\xBD%04d\xBD", dag, maand, jaar);
            char sort[16];
            std::snprintf(sort, sizeof sort, "%04d%02d%02d", jaar, maand, dag);
            std::string r =
                "NL91ABNA0417164300\xBD\xBD"
                "0\xBD" +
                std::to_string(10 + i % 900) + ".25\xBD" + datum +
                "ALBERT HEIJN 1234 AMSTERDAM\xBD"
                "BEA   NR:AB123C   12.03.24/15.32 AH 1234 AMSTERDAM\xBD" +
                "CAT-1A2B3C4D\xBD"
                "PASVOLGNR 001 BETAALAUTOMAAT\xBD"
                "BNK-" +
                std::to_string(1000000 + i) + "\xBD" + sort + "\xBD";
            data.lst_mutaties.append(std::move(r));
        }
    }
};

long peak_rss_kib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_Save(benchmark::State& state) {
    Context c(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(Save_bestand(c.app, c.pad));
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(c.pad)) / (1 << 20);
}

void BM_Open(benchmark::State& state) {
    std::string pad;
    std::uintmax_t size = 0;
    {
        Context c(state.range(0) != 0);
        Save_bestand(c.app, c.pad);
        pad = c.pad;
        size = std::filesystem::file_size(pad);
    }
    QF_Data data;
    data.Programma_versie = "2.28";
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    for (auto _ : state) Open_bestand(app, pad);
    state.counters["transactions"] = static_cast<double>(data.lst_mutaties.size());
    state.counters["file_MiB"] = static_cast<double>(size) / (1 << 20);
}

BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Peak memory of one open in a process that does nothing else.
int peak_of_open(const std::string& pad) {
    const long voor = peak_rss_kib();
    QF_Data data;
    data.Programma_versie = "2.28";
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    Open_bestand(app, pad);
    const double file_mib = static_cast<double>(std::filesystem::file_size(pad)) / (1 << 20);
    const double peak_mib = static_cast<double>(peak_rss_kib() - voor) / 1024;
    std::printf("transactions %zu, file %.1f MiB, peak growth %.1f MiB (%.2f x file size)\n",
                data.lst_mutaties.size(), file_mib, peak_mib, peak_mib / file_mib);
    return 0;
}

}  // namespace
}  // namespace qz

// "qz_bench_databestand --peak FILE" measures the peak memory of opening FILE (the
// benchmarks leave their file in the temporary folder as qz-bench.qfn).
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--peak") return qz::peak_of_open(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
