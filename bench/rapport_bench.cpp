// The exports of a year of 10,000 listed rows in 20 categories: the HTML report with
// both statistics (and the averages), the CSV and the XML, each timed from the rows to
// the bytes on disk; beside them, writing the same bytes alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/instellingen.h"
#include "base/bestanden.h"
#include "ledger/mutatielijst.h"
#include "platform/test_berichten.h"
#include "reports/csv_export.h"
#include "reports/exportbestand.h"
#include "reports/html_rapport.h"
#include "reports/xml_export.h"

namespace qz {
namespace {

// Rows in the year; the dates below spread them over 365 days.
constexpr int kRijen = 10000;
constexpr int kCatagorien = 20;

// Built once by jaar() and shared by all four benchmarks: settings, category records, the listed
// rows and a temporary folder for the output files.
struct Jaar {
    Jaar() {
        // Every setting gets its default first; setting 41 is set after the loop, which would
        // otherwise overwrite it.
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[41] = "0";
        // Several of these texts, like the category names and rows below, hold '&', '<' or '>',
        // which the HTML and XML exports must escape.
        for (const char* v :
             {"NL01BANK0123456789", "12345,67", "100,00", "Notes & more", "\x80", "Anna & Bob"})
            data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "\x80";
        data.Huidig_bestand = "/home/anna/Documents/Quillory ZODERUV/Huishouden.qfn";
        for (int c = 0; c < kCatagorien; ++c) {
            const std::string id = "CAT-" + std::to_string(1000 + c);
            // Every fourth category (c % 4 == 0) gets "1" in the third field and the rest get "0";
            // the sixth field is 50 × c, so c = 4 gives id CAT-1004 and 200.
            data.lst_catagorien.append("Category " + std::to_string(c) + " & <co>\xBD\xBD" +
                                       (c % 4 ? "0" : "1") + "\xBD" + id + "\xBD" + "1\xBD" +
                                       std::to_string(50 * c) + "\xBD\xBD" + "0\xBD");
        }
        std::mt19937 rng(2026);
        const char* namen[] = {"Albert Heijn", "Kiosk",  "Employer", "Garage", "",
                               "Landlord",     "=Shell", "Caf\xE9"};
        const char* woorden[] = {"bread",         "fuel",  "salary", "rent",
                                 "coffee & cake", "tyres", "milk",   "<news>"};
        long long saldo = 1234567;
        rijen.reserve(kRijen);
        for (int i = 0; i < kRijen; ++i) {
            Mutatie_lijstrij r;
            r.Text = "BNK-" + std::to_string(100000 + i);
            // Counts down from 364 at i = 0 to 0 at i = 9,999 (9,999 × 365 / 10,000 = 364), so the
            // newest row comes first; 364 becomes "1-12-2026" and 0 becomes "1-1-2026".
            const int dag_van_jaar = 364 - (i * 365) / kRijen;
            r.Sub(1) = std::to_string(1 + dag_van_jaar % 28) + "-" +
                       std::to_string(1 + dag_van_jaar / 31 % 12) + "-2026";
            r.Sub(2) = namen[rng() % 8];
            r.Sub(3) = std::string(woorden[rng() % 8]) + " " + woorden[rng() % 8] + " " + std::to_string(i);
            // One row in nine (i % 9 == 0) has no category; the others name one in the same form
            // as the category records.
            r.Sub(4) = i % 9 ? "Category " + std::to_string(rng() % kCatagorien) + " & <co>" : "";
            const long long centen = rng() % 100000;
            const bool inkomen = rng() % 4 == 0;
            // One row in four is income: its amount stands in column 5 and column 6 holds a single
            // space; an expense is the other way round.
            r.Sub(5) = inkomen ? Bedrag_tekst(centen, "\x80", '.') : " ";
            r.Sub(6) = inkomen ? " " : Bedrag_tekst(centen, "\x80", '.');
            saldo += inkomen ? -centen : centen;
            // The running balance shows only on every third row (i % 3 == 0).
            r.Sub(7) = i % 3 ? " " : Bedrag_tekst(saldo, "\x80", '.');
            rijen.push_back(std::move(r));
        }
        // The process id in the folder name keeps runs that happen at the same time apart.
        map = std::filesystem::temp_directory_path() / ("qz-bench-rapport-" + std::to_string(getpid()));
        std::filesystem::create_directories(map);
    }
    ~Jaar() {
        std::error_code ec;
        // The error_code form, so a failed removal at exit throws nothing.
        std::filesystem::remove_all(map, ec);
    }
    // A fresh source for each iteration, with a fixed day, time and year so the output does not
    // depend on the clock.
    Exportbron bron() {
        Exportbron b(app, lijst);
        b.decimaal = ',';
        b.vandaag = {14, 12, 2026};
        b.tijd = "15:04:05";
        b.jaar = "2026";
        return b;
    }
    std::string pad(const char* naam) const { return (map / naam).string(); }

    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    // Members are built in declaration order, so data, taal, berichten and venster exist before
    // app takes them, and rijen exists before lijst.
    Toepassing app{data, taal, berichten, venster};
    std::vector<Mutatie_lijstrij> rijen;
    Lijstrijen lijst{rijen};
    std::filesystem::path map;
};

// A function-local static, built on the first call, which each benchmark makes before its timed
// loop; it is destroyed at exit, and that removes the folder.
Jaar& jaar() {
    static Jaar j;
    return j;
}

// A failed write marks the benchmark as errored with the English reason instead of ending the
// program.
void schrijf(benchmark::State& state, const std::string& pad, const std::string& tekst) {
    Reden fout;
    if (!Schrijf_exportbestand(pad, tekst, &fout)) state.SkipWithError(fout.engels().c_str());
}

void BM_HtmlRapport(benchmark::State& state) {
    Jaar& j = jaar();
    std::size_t bytes = 0;
    for (auto _ : state) {
        Exportbron b = j.bron();
        const std::string tekst = Maak_html_rapport(b, {true, true, true, false});
        schrijf(state, j.pad("AutoReportFile.html"), tekst);
        // Only the last iteration's size reaches the counter.
        bytes = tekst.size();
    }
    // TestBerichten keeps the boxes shown; any box during the loop marks the benchmark as errored
    // after the timing.
    if (!j.berichten.boxes.empty()) state.SkipWithError("an error box was shown");
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HtmlRapport)->Unit(benchmark::kMillisecond);

void BM_Csv(benchmark::State& state) {
    Jaar& j = jaar();
    std::size_t bytes = 0;
    for (auto _ : state) {
        Exportbron b = j.bron();
        const std::string tekst = Maak_csv_tekst(b);
        schrijf(state, j.pad("export.csv"), tekst);
        bytes = tekst.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);

void BM_Xml(benchmark::State& state) {
    Jaar& j = jaar();
    for (auto _ : state) {
        Exportbron b = j.bron();
        schrijf(state, j.pad("TempExportfile.xml"), Maak_xml_export(b));
    }
}
BENCHMARK(BM_Xml)->Unit(benchmark::kMillisecond);

// The baseline: the report's bytes written alone, the same way.
void BM_AlleenSchrijvenHtml(benchmark::State& state) {
    Jaar& j = jaar();
    // The report is built once before the loop, so only the write is timed; subtracting this
    // figure from BM_HtmlRapport's leaves the cost of building the text.
    Exportbron b = j.bron();
    const std::string tekst = Maak_html_rapport(b, {true, true, true, false});
    for (auto _ : state) schrijf(state, j.pad("baseline.html"), tekst);
}
BENCHMARK(BM_AlleenSchrijvenHtml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz

// Supplies main; unlike the window benchmarks, this one makes no QApplication.
BENCHMARK_MAIN();
