// The bank import as a whole process, for its wall time, CPU time and peak resident
// memory as /usr/bin/time or perf report them (nothing is timed inside):
//   qz_bench_import_proces maak N BANK       writes N new ABN-AMRO lines (tab-separated,
//                                            descriptions of 100 to 200 characters) to BANK
//   qz_bench_import_proces nieuw BANK DATA   imports a copy of BANK into a new data file
//                                            and saves it as DATA
//   qz_bench_import_proces opnieuw BANK DATA opens DATA, imports a copy of BANK into it
//                                            (every line already there) and saves it
//   qz_bench_import_proces open DATA         opens DATA and nothing more
//   qz_bench_import_proces lees BANK         the baseline: reads BANK's bytes and cuts
//                                            them into lines
// The copy of the bank file is made beside it and moves into "Imported files" there.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/mutaties.h"
#include "import/filter_creation.h"
#include "import/importeren.h"
#include "platform/test_berichten.h"

namespace {

namespace fs = std::filesystem;
using namespace qz;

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

constexpr const char* kRekening = "123456789";

int maak(std::size_t n, const std::string& pad) {
    std::mt19937 rng(2006);
    const char* words[] = {"BEA",   "GEA",    "NR:1234", "Albert",        "Heijn",  "ASSEN",
                           "Shell", "Kiosk",  "Garage",  "rent",          "salary", "fuel",
                           "   ",   "Bakery", "PAS 012", "12.03.05/14.22"};
    std::string bank;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string datum = std::to_string(2004 + rng() % 3) + "0" + std::to_string(1 + rng() % 9) +
                                  std::to_string(10 + rng() % 18);
        const std::string bedrag =
            (rng() % 3 ? "-" : "") + std::to_string(rng() % 5000) + "," + std::to_string(10 + rng() % 90);
        std::string d;
        const std::size_t len = 100 + rng() % 101;
        while (d.size() < len) d += std::string(words[rng() % 16]) + ' ';
        d.resize(len);
        bank += std::string(kRekening) + "\tEUR\t" + std::to_string(rng() % 90000) + ",00\t" +
                std::to_string(rng() % 90000) + ",00\t" + datum + "\t" + datum + "\t" + bedrag + "\t" + d +
                "\r\n";
    }
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << bank;
    return 0;
}

// A copy of the bank file beside it, for the import to move away.
std::string kopie(const std::string& bank) {
    const fs::path p = fs::path(bank).parent_path() / "bank";
    fs::create_directories(p);
    const fs::path doel = p / "export.tab";
    fs::copy_file(bank, doel, fs::copy_options::overwrite_existing);
    return doel.string();
}

int importeer(const std::string& bank, const std::string& data, bool opnieuw) {
    Context c;
    QF_Data& d = c.data;
    const std::string pad = kopie(bank);
    if (opnieuw) {
        Open_bestand(c.app, data);
        if (d.lst_mutaties.empty()) {
            std::cerr << "could not open " << data << "\n";
            return 1;
        }
    } else {
        d.lst_filesettings.assign({kRekening, "1000.00", "0", "", "\x80", "Bench"});
        d.Versleuteld = "0";
    }
    d.Import_map = (fs::path(bank).parent_path() / "Imported files").string() + "/";
    Maak_filter_ABN_AMRO(d.Filter);
    const ImportResult r = Importeer_mutatiebestand(c.app, pad, Import_modus::Importeren);
    if (!Save_bestand(c.app, data)) {
        for (const auto& b : c.berichten.boxes) std::cerr << b.text << "\n";
        return 1;
    }
    std::cout << "lines " << r.regels << " imported " << r.geimporteerd << " already there " << r.dubbel
              << " transactions " << d.lst_mutaties.size() << "\n";
    return r.finished ? 0 : 1;
}

int open(const std::string& data) {
    Context c;
    Open_bestand(c.app, data);
    std::cout << "transactions " << c.data.lst_mutaties.size() << "\n";
    return c.data.lst_mutaties.empty();
}

int lees(const std::string& bank) {
    std::ifstream in(bank, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', start)) {
        lines.emplace_back(text, start, p - start);
        start = p + 1;
    }
    std::cout << "lines " << lines.size() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 3 && a[0] == "maak") return maak(std::stoul(a[1]), a[2]);
    if (a.size() == 3 && a[0] == "nieuw") return importeer(a[1], a[2], false);
    if (a.size() == 3 && a[0] == "opnieuw") return importeer(a[1], a[2], true);
    if (a.size() == 2 && a[0] == "open") return open(a[1]);
    if (a.size() == 2 && a[0] == "lees") return lees(a[1]);
    std::cerr << "usage: qz_bench_import_proces maak N BANK | nieuw BANK DATA | opnieuw BANK DATA | open DATA"
                 " | lees BANK\n";
    return 2;
}
