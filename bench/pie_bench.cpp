// The pie chart: drawing a pie of 12 slices (hit map included) at the window's size and
// at a large size.

#include <benchmark/benchmark.h>

#include "charts/pie.h"
#include "charts/pie_kleuren.h"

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

}  // namespace
}  // namespace qz
