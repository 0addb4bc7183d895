// The pie chart window's refresh of one month of expenses in a file of 100,000
// transactions, with everything it updates on screen: the category box, the panel, the
// title, the legend and the pie (on Qt's offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/qf_core.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "charts/qf_tb_grafiek_pie.h"
#include "language/vul_taal.h"
#include "pie_store.h"
#include "platform/test_diensten.h"

namespace qz {
namespace {

void BM_Refresh_grafiek_pie(benchmark::State& state) {
    QF_Data data;
    Taalteksten taal;
    Vul_taal_Engels(taal);
    platform::TestServices diensten;
    data.Instelling[19] = "0";
    data.Instelling[20] = "0";
    QF_Core core(data, taal, diensten.services());
    fill_pie_store(core.app());
    connect_chart_windows(core, [] { return std::string("2005"); });
    core.mnu_grafiek_pie_Click();
    auto* pie = dynamic_cast<QF_tb_Grafiek_pie*>(core.windows().loaded(Venster::QF_tb_Grafiek_pie));
    if (!pie || pie->combo_maand.list_count() != 12) {
        state.SkipWithError("no months");
        return;
    }
    pie->combo_maand.set_list_index(9);  // March
    for (auto _ : state) pie->Refresh_grafiek_pie();
    state.counters["slices"] = static_cast<double>(pie->lijsten.lst_catagorien.size());
}
BENCHMARK(BM_Refresh_grafiek_pie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
