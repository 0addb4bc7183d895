// The list view followed through an edit while it shows 10,000, 100,000 or 1,000,000
// rows of ten cells: two rows inserted in the middle, every later row shifted (its tag,
// value and a cell, as the transaction list moves its balances), the new row selected
// and scrolled to, the rows with a Text looked up; then the rows removed and shifted
// back in the same way. Each edit is timed alone, and again with the events it leaves
// (the repaint) handled. The baseline is the same insert and erase of two rows in a
// plain std::vector of the rows; a whole new list (set_rows) is timed beside it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/listview.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;
using platform::ListView;

std::string getal(std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

ListView::Row maak_rij(std::size_t i) {
    ListView::Row r;
    r.text = (i % 3 ? "BNK-" : "STD-") + getal(static_cast<std::int64_t>(i * 7919 % 1000003));
    r.sub = {getal(static_cast<std::int64_t>(1 + i % 28)) + "-" +
                 getal(static_cast<std::int64_t>(1 + i % 12)) + "-2006",
             "NL01BANK0123456789",
             "Shop " + getal(static_cast<std::int64_t>(i % 500)),
             "payment " + getal(static_cast<std::int64_t>(i)),
             getal(static_cast<std::int64_t>(i % 1000)) + ",00",
             "",
             "reference " + getal(static_cast<std::int64_t>(i)),
             "EUR",
             getal(static_cast<std::int64_t>(i))};
    r.tag = i;
    r.value = static_cast<std::int64_t>(i);
    return r;
}

std::vector<ListView::Row> maak_rijen(std::size_t n) {
    std::vector<ListView::Row> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rows.push_back(maak_rij(i));
    return rows;
}

// One shown list with ten columns; vul(n) gives it n rows.
struct Omgeving {
    Omgeving() {
        static int argc = 1;
        static char name[] = "qz-bench";
        static char* argv[] = {name, nullptr};
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qapp = new QApplication(argc, argv);
        parent = new QWidget;
        parent->resize(1400, 900);
        lv = new ListView(parent, true);
        lv->move(0, 0, 20000, 13000);
        lv->add_column("Id", 0);
        for (const char* c : {"Datum", "Rekening", "Van/aan", "Omschrijving", "Bedrag", "Categorie",
                              "Details", "Munt", "Saldo"})
            lv->add_column(c, 1500);
        lv->on_shift = [](ListView::Row& r, std::int64_t a, std::int64_t b) {
            r.tag += static_cast<std::size_t>(a);
            r.value += b;
            r.sub[8] = getal(r.value);
        };
        parent->show();
        QCoreApplication::processEvents();
    }
    void vul(std::size_t n) {
        if (n == static_cast<std::size_t>(lv->count())) return;
        lv->set_rows(maak_rijen(n));
        QCoreApplication::processEvents();
    }
    QApplication* qapp;
    QWidget* parent;
    ListView* lv;
};

Omgeving& omgeving(std::size_t n) {
    static Omgeving o;
    o.vul(n);
    return o;
}

// Two rows inserted at the middle and every later row shifted by (2, 100), the first new
// row selected, made current and scrolled to, a Text looked up; then undone the same way.
void BM_Edit(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const bool events = state.range(1) != 0;
    Omgeving& o = omgeving(n);
    ListView& lv = *o.lv;
    const int mid = static_cast<int>(n / 2);
    const std::string gezocht = maak_rij(n / 3).text;
    std::size_t gevonden = 0;
    for (auto _ : state) {
        std::vector<ListView::Row> nieuw = {maak_rij(n + 1), maak_rij(n + 2)};
        auto begin = Clock::now();
        lv.insert_rows(mid, std::move(nieuw));
        lv.shift_rows(mid + 2, lv.count(), 2, 100);
        lv.set_selected_index(mid);
        lv.ensure_visible(mid);
        gevonden += lv.find_items(gezocht).size();
        if (events) QCoreApplication::processEvents();
        double tijd = std::chrono::duration<double>(Clock::now() - begin).count();

        begin = Clock::now();
        lv.remove_rows(mid, 2);
        lv.shift_rows(mid, lv.count(), -2, -100);
        lv.set_selected_index(mid);
        lv.ensure_visible(mid);
        gevonden += lv.find_items(gezocht).size();
        if (events) QCoreApplication::processEvents();
        tijd += std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(tijd / 2);  // per edit
    }
    benchmark::DoNotOptimize(gevonden);
    state.counters["rows"] = lv.count();
}

// A whole new list of n rows, shown.
void BM_Set_rows(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    Omgeving& o = omgeving(n);
    const std::vector<ListView::Row> rijen = maak_rijen(n);
    for (auto _ : state) {
        std::vector<ListView::Row> kopie = rijen;
        const auto begin = Clock::now();
        o.lv->set_rows(std::move(kopie));
        o.lv->ensure_visible(static_cast<int>(n / 2));
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    state.counters["rows"] = o.lv->count();
}

// The same two rows in and out of a plain vector of the rows.
void BM_Baseline_vector_insert(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    std::vector<ListView::Row> rijen = maak_rijen(n);
    const auto mid = static_cast<std::ptrdiff_t>(n / 2);
    for (auto _ : state) {
        std::vector<ListView::Row> nieuw = {maak_rij(n + 1), maak_rij(n + 2)};
        const auto begin = Clock::now();
        rijen.insert(rijen.begin() + mid, std::make_move_iterator(nieuw.begin()),
                     std::make_move_iterator(nieuw.end()));
        rijen.erase(rijen.begin() + mid, rijen.begin() + mid + 2);
        benchmark::DoNotOptimize(rijen.data());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    state.counters["rows"] = static_cast<double>(rijen.size());
}

// Each size in turn, so that each list is filled once.
const bool kGeregistreerd = [] {
    for (int n : {10000, 100000, 1000000}) {
        benchmark::RegisterBenchmark("BM_Baseline_vector_insert", BM_Baseline_vector_insert)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(50);
        benchmark::RegisterBenchmark("BM_Edit", BM_Edit)
            ->Args({n, 0})
            ->Args({n, 1})
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(50);
        benchmark::RegisterBenchmark("BM_Set_rows", BM_Set_rows)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

}  // namespace
}  // namespace qz

BENCHMARK_MAIN();
