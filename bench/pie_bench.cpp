// The pie chart: drawing a pie of 12 slices (hit map included) at the window's size and
// at a large size, and a refresh of the category pie of one month and of one year
// (aggregation, colours and drawing) in a file of 100,000 transactions.

#include <benchmark/benchmark.h>

#include "app/mutaties.h"
#include "charts/pie.h"
#include "charts/pie_gegevens.h"
#include "charts/pie_kleuren.h"
#include "pie_store.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

const std::vector<double> kTwaalf = {14.2, 11.8, 9.6, 9.1, 8.7, 8.3, 7.9, 7.4, 6.6, 5.8, 5.1, 4.3};

void BM_CreatePie(benchmark::State& state) {
    Pie pie;
    pie.set_Backcolor(RGB(240, 240, 240));
    pie.ClearColors();
    for (int k = 0; k < 12; ++k) Zet_pie_kleur(pie, static_cast<float>(3 + 2 * k));
    const double w = static_cast<double>(state.range(0)), h = static_cast<double>(state.range(1));
    for (auto _ : state) {
        pie.CreatePie(kTwaalf, w, h, 60);
        benchmark::DoNotOptimize(pie.surface().pixels().data());
    }
}
BENCHMARK(BM_CreatePie)->Args({250, 80})->Args({1000, 400})->Unit(benchmark::kMillisecond);

struct Store {
    Store() { ids = fill_pie_store(app); }
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    std::vector<std::string> ids;
};

Store& the_store() {
    static Store s;
    return s;
}

// What Refresh_grafiek_pie does for one selection of expenses, without the window's
// controls: the aggregation, the palette and the drawing.
void refresh(benchmark::State& state, const PieSelectie& sel) {
    Store& store = the_store();
    Pie pie;
    PieLijsten l;
    for (auto _ : state) {
        const PieResultaat r = pie_per_catagorie(store.app, sel, l);
        if (r.uitkomst != PieUitkomst::Tekenen) state.SkipWithError("no pie");
        pie.ClearColors();
        for (float k : r.kleuren) Zet_pie_kleur(pie, k);
        std::vector<double> p;
        for (const std::string& t : l.lst_percentage) p.push_back(lees_lijstgetal(t));
        pie.CreatePie(p, 250, 80, 60);
    }
    state.counters["slices"] = static_cast<double>(l.lst_catagorien.size());
}

// One month of the file.
void BM_RefreshMaand(benchmark::State& state) {
    refresh(state, PieSelectie{"2005", 3, kPieUitgaven, ','});
}
BENCHMARK(BM_RefreshMaand)->Unit(benchmark::kMillisecond);

// The whole year of the same file.
void BM_RefreshJaar(benchmark::State& state) {
    refresh(state, PieSelectie{"2005", 0, kPieUitgaven, ','});
}
BENCHMARK(BM_RefreshJaar)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
