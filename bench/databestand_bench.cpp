// Open and save of data files of 10,000, 100,000 and 1,000,000 transactions of
// realistic length (264 bytes with its terminator), each timed beside its baseline in the same loop:
//   BM_Open: reading the file's bytes into memory (open, read, close) | open plain |
//            open of the same store enciphered;
//   BM_Save: writing the file's bytes to a temporary file with fsync and rename |
//            save plain | save enciphered, each save with the look at the file on disk
//            that Save makes first (has it changed since it was read or written?).
// The counters give the times of each and the ratios the goals are stated in.
//
// Peak memory (growth of the resident set, in a process that does nothing else):
//   qz_bench_databestand --peak FILE       one open of FILE
//   qz_bench_databestand --peak-save FILE  one open of FILE, then one save of it
//   qz_bench_databestand --hostile MIB     one open of a file whose transaction section
//                                          is MIB MiB of list terminators
// The benchmarks leave their files in the temporary folder as qz-bench-N-E.qfn
// (N transactions, E 1 when enciphered).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "base/bestanden.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Context {
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    Context() {
        data.Programma_versie = "2.28";
        data.Instellingen_pad = (fs::temp_directory_path() / "qz-bench-settings.dat").string();
    }
};

void vul(QF_Data& data, std::size_t n) {
    for (const char* s : {"NL91ABNA0417164300", "12345.67", "500", "", "EUR", "Household"})
        data.lst_filesettings.append(s);
    std::vector<std::string> items;
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int dag = 1 + static_cast<int>(i % 28), maand = 1 + static_cast<int>((i / 28) % 12),
                  jaar = 2015 + static_cast<int>(i / 10000) % 10;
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
            "PASVOLGNR 001 BETAALAUTOMAAT TERMINAL 00412345 TRANSACTIE 7781203 CONTACTLOOS 1234 NL EUR "
            "2024-03-12 "
            "BETALING\xBD"
            "BNK-" +
            std::to_string(1000000 + i) + "\xBD" + sort + "\xBD";
        items.push_back(std::move(r));
    }
    data.lst_mutaties.assign(std::move(items));
}

std::string pad_van(std::size_t n, bool versleuteld) {
    return (fs::temp_directory_path() /
            ("qz-bench-" + std::to_string(n) + "-" + (versleuteld ? "1" : "0") + ".qfn"))
        .string();
}

// A store of n transactions, built once per size.
Context& store(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<Context>> stores;
    auto& c = stores[n];
    if (!c) {
        c = std::make_unique<Context>();
        vul(c->data, n);
    }
    return *c;
}

// The data files of a store, plain and enciphered, written once.
void maak_bestanden(std::size_t n) {
    Context& c = store(n);
    for (bool versleuteld : {false, true}) {
        if (fs::exists(pad_van(n, versleuteld))) continue;
        c.data.Versleuteld = versleuteld ? "1" : "0";
        Save_bestand(c.app, pad_van(n, versleuteld));
    }
}

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The baseline of an open: the file's bytes into memory, as a plain program reads them.
std::size_t lees_bytes(const std::string& pad) {
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
    ::lseek(fd, 0, SEEK_SET);
    std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t r = ::read(fd, buffer.get() + done, size - done);
        if (r <= 0) break;
        done += static_cast<std::size_t>(r);
    }
    ::close(fd);
    benchmark::DoNotOptimize(buffer.get());
    return done;
}

// The baseline of a save: the same bytes to a temporary file, fsync, rename.
void schrijf_bytes(const std::string& pad, const std::string& bytes) {
    const std::string temp = pad + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (r <= 0) break;
        done += static_cast<std::size_t>(r);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), pad.c_str());
}

// The opens go into empty stores: what is freed when the previous file is closed
// belongs to that close, and is done outside the timing.
void BM_Open(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    maak_bestanden(n);
    double t_lees = 0, t_open = 0, t_versleuteld = 0;
    std::size_t ronde = 0;
    bool geopend = true;
    for (auto _ : state) {
        // Both files are among the recent files already, so that the open does not
        // write the settings file.
        auto plain = std::make_unique<Context>();
        auto versleuteld = std::make_unique<Context>();
        for (Context* c : {plain.get(), versleuteld.get()}) {
            c->data.Instelling[Bookmark_1] = pad_van(n, false);
            c->data.Instelling[Bookmark_1 + 1] = pad_van(n, true);
        }
        // Plain and enciphered take turns at going first, so that neither always meets
        // the memory the other left.
        const bool plain_eerst = ronde++ % 2 == 0;
        const auto a = Clock::now();
        lees_bytes(pad_van(n, false));
        const auto b = Clock::now();
        Open_bestand(plain_eerst ? plain->app : versleuteld->app, pad_van(n, !plain_eerst));
        const auto c = Clock::now();
        Open_bestand(plain_eerst ? versleuteld->app : plain->app, pad_van(n, plain_eerst));
        const auto d = Clock::now();
        const double t_plain = plain_eerst ? seconds(b, c) : seconds(c, d);
        t_lees += seconds(a, b);
        t_open += t_plain;
        t_versleuteld += plain_eerst ? seconds(c, d) : seconds(b, c);
        state.SetIterationTime(t_plain);
        geopend =
            geopend && plain->data.lst_mutaties.size() == n && versleuteld->data.lst_mutaties.size() == n;
        state.PauseTiming();
        plain.reset();
        versleuteld.reset();
        state.ResumeTiming();
    }
    if (!geopend) state.SkipWithError("the file did not open");
    const auto k = static_cast<double>(state.iterations());
    state.counters["read_ms"] = t_lees / k * 1000;
    state.counters["open_ms"] = t_open / k * 1000;
    state.counters["open_enc_ms"] = t_versleuteld / k * 1000;
    state.counters["open/read"] = t_open / t_lees;
    state.counters["enc/plain"] = t_versleuteld / t_open;
    state.counters["file_MiB"] = static_cast<double>(fs::file_size(pad_van(n, false))) / (1 << 20);
}

void BM_Save(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    maak_bestanden(n);
    Context& c = store(n);
    std::string bytes;
    {
        Reden fout;
        auto b = read_file_buffer(pad_van(n, false), &fout);
        bytes.assign(b->view());
    }
    const std::string uit = (fs::temp_directory_path() / "qz-bench-save.qfn").string();
    double t_schrijf = 0, t_save = 0, t_versleuteld = 0;
    std::size_t ronde = 0;
    for (auto _ : state) {
        const bool plain_eerst = ronde++ % 2 == 0;
        const auto a = Clock::now();
        schrijf_bytes(uit, bytes);
        const auto b = Clock::now();
        c.data.Versleuteld = plain_eerst ? "0" : "1";
        benchmark::DoNotOptimize(gewijzigd_sinds(c.data.Bestand_stand, uit));
        Save_bestand(c.app, uit);
        const auto d = Clock::now();
        c.data.Versleuteld = plain_eerst ? "1" : "0";
        benchmark::DoNotOptimize(gewijzigd_sinds(c.data.Bestand_stand, uit));
        Save_bestand(c.app, uit);
        const auto e = Clock::now();
        const double t_plain = plain_eerst ? seconds(b, d) : seconds(d, e);
        t_schrijf += seconds(a, b);
        t_save += t_plain;
        t_versleuteld += plain_eerst ? seconds(d, e) : seconds(b, d);
        state.SetIterationTime(t_plain);
    }
    if (!c.berichten.boxes.empty()) state.SkipWithError("the save failed");
    const auto k = static_cast<double>(state.iterations());
    state.counters["write_ms"] = t_schrijf / k * 1000;
    state.counters["save_ms"] = t_save / k * 1000;
    state.counters["save_enc_ms"] = t_versleuteld / k * 1000;
    state.counters["save/write"] = t_save / t_schrijf;
    state.counters["enc/plain"] = t_versleuteld / t_save;
    state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

BENCHMARK(BM_Open)->Arg(10000)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(100000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000000)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(10000)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(100000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000000)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

long peak_rss_kib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Peak memory of one open (and, when asked, a save after it) in a process that does
// nothing else.
int peak_of_open(const std::string& pad, bool ook_bewaren) {
    Context c;
    const long voor = peak_rss_kib();
    Open_bestand(c.app, pad);
    const long na_open = peak_rss_kib();
    const std::size_t meldingen = c.berichten.boxes.size();
    if (ook_bewaren) Save_bestand(c.app, pad + ".saved");
    const long na_save = peak_rss_kib();
    const double file_mib = static_cast<double>(fs::file_size(pad)) / (1 << 20);
    const double open_mib = static_cast<double>(na_open - voor) / 1024;
    std::printf("transactions %zu, file %.1f MiB, peak growth of the open %.1f MiB (%.2f x file size)\n",
                c.data.lst_mutaties.size(), file_mib, open_mib, open_mib / file_mib);
    if (ook_bewaren) {
        const double save_mib = static_cast<double>(na_save - voor) / 1024;
        std::printf("peak growth of open and save %.1f MiB (%.2f x file size)%s\n", save_mib,
                    save_mib / file_mib, c.berichten.boxes.size() == meldingen ? "" : " SAVE FAILED");
        fs::remove(pad + ".saved");
    }
    return 0;
}

// A file whose transaction section is mib MiB of list terminators: every one an item.
int peak_of_hostile(long mib) {
    const std::string pad = (fs::temp_directory_path() / "qz-bench-hostile.qfn").string();
    {
        // Written a piece at a time, so that making it does not raise the peak.
        const auto n = static_cast<std::uint32_t>(mib << 20);
        std::string kop("\x01\x00\x00\x00", 4);
        for (const char* veld : {"2.28", "", "0", "", ""}) append_tekstveld(kop, veld);
        append_veldlengte(kop, n);
        std::ofstream uit(pad, std::ios::binary);
        uit << kop;
        const std::string stuk(1 << 20, kLijstTeken);
        for (long k = 0; k < mib; ++k) uit << stuk;
        uit << std::string(6, '\0');  // the three empty sections after it
    }
    Context c;
    const long voor = peak_rss_kib();
    const auto a = Clock::now();
    Open_bestand(c.app, pad);
    const auto b = Clock::now();
    const double peak_mib = static_cast<double>(peak_rss_kib() - voor) / 1024;
    std::printf("file of %ld MiB of terminators: %s in %.0f ms, %zu items, peak growth %.1f MiB\n", mib,
                c.berichten.boxes.empty() ? "opened" : "refused", seconds(a, b) * 1000,
                c.data.lst_mutaties.size(), peak_mib);
    fs::remove(pad);
    return 0;
}

}  // namespace
}  // namespace qz

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--peak") return qz::peak_of_open(argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "--peak-save") return qz::peak_of_open(argv[2], true);
    if (argc == 3 && std::string(argv[1]) == "--hostile") return qz::peak_of_hostile(std::stol(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
