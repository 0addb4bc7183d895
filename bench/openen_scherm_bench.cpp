// Opening a data file to its windows on screen: the main window with all its connections
// on Qt's offscreen platform opens DATA with a quick-screen layout (2: the transaction
// list, the category list and the pie chart, as a file opens by default) and shows it;
// each open is timed from the call until the events it posted are handled, by wall and
// process CPU time. Messages are answered as a user who reads them would (OK, Yes).
//   qz_bench_openen_scherm DATA [N] [LAYOUT]      N opens (5), one line each, then the
//                                                 medians
// The main window itself is made before the first open, so the figures are past the
// program's start.

#include <time.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/alle_vensters.h"
#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/qf_core.h"
#include "language/vul_taal.h"
#include "platform/test_diensten.h"

namespace {

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "use: %s DATA [N] [LAYOUT]\n", argv[0]);
        return 2;
    }
    const std::string pad = argv[1];
    const int n = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string layout = argc > 3 ? argv[3] : "2";

    qz::QF_Data data;
    qz::Taalteksten taal;
    qz::Vul_taal_Engels(taal);
    qz::platform::TestServices diensten;
    data.Instelling[qz::Instelling_quickscreen] = layout;
    qz::QF_Core core(data, taal, diensten.services());
    qz::connect_all_windows(core);
    core.resize(1400, 900);
    core.show();
    QApplication::processEvents();

    std::vector<double> wand, cpu;
    for (int i = 0; i < n; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpu_ms();
        qz::Open_bestand(core.app(), pad);
        QApplication::processEvents();
        const double c1 = cpu_ms();
        const auto t1 = std::chrono::steady_clock::now();
        wand.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        cpu.push_back(c1 - c0);
        std::printf("open %d: wall %.1f ms, cpu %.1f ms, transactions %zu\n", i + 1, wand.back(), cpu.back(),
                    data.lst_mutaties.size());
    }
    std::printf("median: wall %.1f ms, cpu %.1f ms\n", mediaan(wand), mediaan(cpu));
    return 0;
}
