// The line chart in a file of 100,000 transactions over ten years (10,000 in the shown
// year): each of the three series built and drawn at a window's size, the texts in the
// desktop's fonts (on Qt's offscreen platform); and the info bar's answer to one
// pointer move over the balance, whose series holds a point per bank date.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QGuiApplication>

#include "charts/lijn_infobalk.h"
#include "charts/lijn_series.h"
#include "charts/lijn_tekening.h"
#include "charts/lijn_tekst_qt.h"
#include "pie_store.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

struct Store {
    Store() {
        ids = fill_pie_store(app);
        for (const char* item : {"NL01", "25000.00", "500.00", "", "EUR", "Anna"})
            data.lst_filesettings.append(item);
    }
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

constexpr const char* kJaar = "2005";

// A surface of 900 x 420 pixels, as a line window of 13,500 x 6,300 twips shows it.
LijnTekenInvoer invoer(int type) {
    LijnTekenInvoer in;
    in.knop_inkomsten = type == kGrafiekBeide;
    in.knop_uitgaven = type == kGrafiekBeide;
    in.knop_catagorie = type == kGrafiekCatagorie;
    in.knop_saldo = type == kGrafiekSaldo;
    in.barchart = "0";
    in.ijzeren_saldo = 500;
    for (int m = 0; m < 12; ++m) in.maandnamen[static_cast<std::size_t>(m)] = "M" + std::to_string(m + 1);
    return in;
}

void teken(benchmark::State& state, LijnSeries& s, int type, Raster& vlak, QtTekstvormer& tekst) {
    int t = 0;
    if (Teken_grafiek(vlak, s, invoer(type), tekst, t) != TekenUitkomst::Getekend)
        state.SkipWithError("not drawn");
    benchmark::DoNotOptimize(vlak.pixels().data());
}

void BM_InkomstenUitgaven(benchmark::State& state) {
    Store& store = the_store();
    LijnSeries s;
    Raster vlak(900, 420, 0);
    QtTekstvormer tekst;
    for (auto _ : state) {
        if (Maak_inuit_lijn(store.app, kJaar, s, platform::no_progress()) != LijnUitkomst::Getekend)
            state.SkipWithError("no series");
        teken(state, s, kGrafiekBeide, vlak, tekst);
    }
    state.counters["points"] = static_cast<double>(s.lst_bedrag_UIT.size() + s.lst_bedrag_IN.size());
}
BENCHMARK(BM_InkomstenUitgaven)->Unit(benchmark::kMillisecond);

void BM_Catagorie(benchmark::State& state) {
    Store& store = the_store();
    LijnSeries s;
    Raster vlak(900, 420, 0);
    QtTekstvormer tekst;
    for (auto _ : state) {
        if (Maak_catagorie_lijn(store.app, kJaar, store.ids[3], s, platform::no_progress()) !=
            LijnUitkomst::Getekend)
            state.SkipWithError("no series");
        teken(state, s, kGrafiekCatagorie, vlak, tekst);
    }
    state.counters["points"] = static_cast<double>(s.lst_bedrag_UIT.size());
}
BENCHMARK(BM_Catagorie)->Unit(benchmark::kMillisecond);

void BM_Saldo(benchmark::State& state) {
    Store& store = the_store();
    LijnSeries s;
    Raster vlak(900, 420, 0);
    QtTekstvormer tekst;
    for (auto _ : state) {
        if (Maak_saldo_lijn(store.app, kJaar, s, platform::no_progress()) != LijnUitkomst::Getekend)
            state.SkipWithError("no series");
        teken(state, s, kGrafiekSaldo, vlak, tekst);
    }
    state.counters["points"] = static_cast<double>(s.lst_bedrag_UIT.size());
}
BENCHMARK(BM_Saldo)->Unit(benchmark::kMillisecond);

// The baseline of the walks: one pass over the records that splits every one.
void BM_Basislijn_splitsen(benchmark::State& state) {
    Store& store = the_store();
    for (auto _ : state) {
        std::size_t n = 0;
        for (std::string_view r : store.data.lst_mutaties) n += split_fields(r).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Basislijn_splitsen)->Unit(benchmark::kMillisecond);

// The info bar over the balance line in a bar chart with no point at the day under the
// pointer (the longest search), and over the zero line.
void BM_Infobalk(benchmark::State& state) {
    Store& store = the_store();
    LijnSeries s;
    Maak_saldo_lijn(store.app, kJaar, s, platform::no_progress());
    InfoBalkInvoer in;
    in.kleur = state.range(0) ? kKleurReeks : kKleurNul;
    in.X = 900 * 15 - 15;
    in.Y = 200 * 15;
    in.W = 900 * 15;
    in.H = 420 * 15;
    in.knop_saldo = true;
    in.barchart = "0";
    in.Grafiek_type = kGrafiekSaldo;
    in.munteenheid = "EUR";
    in.ijzeren_saldo = "500.00";
    for (auto _ : state) {
        const InfoBalkActie a = Pic_grafiek_info(store.app, s, in);
        benchmark::DoNotOptimize(a.lbl_2);
    }
    state.counters["points"] = static_cast<double>(s.lst_bedrag_UIT.size());
}
BENCHMARK(BM_Infobalk)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qz

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
