// Editing one transaction while the transaction list shows every transaction (one year
// of 10,000, 100,000 or 1,000,000): the press of Save in the editor after a change of
// the description, which rewrites the row in place, and the row update alone. The
// editor opens before the timing starts; the save figure is the press of Save alone
// (checks, record, store, row, selection, close). The first edit and the first row
// update after an open are timed as well, cold, and a row update right after an add, a
// date change or a delete, with the list following the edit.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <random>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/qf_core.h"
#include "app/recordplaats.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/test_diensten.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;

// One window and one data store; vul(n) fills the store with n transactions of one
// year and shows them.
struct Omgeving {
    Omgeving() {
        static int argc = 1;
        static char name[] = "qz-bench";
        static char* argv[] = {name, nullptr};
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qapp = new QApplication(argc, argv);
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01BANK0123456789", "12345,67", "", "", "EUR", ""})
            data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.Aanbevolen_maximum = 10000000;
        core = new QF_Core(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {15000, 9000, 0, 0};
        diensten.locale.separator = '.';
    }
    void vul(std::size_t n) {
        if (n == ids.size()) return;
        std::mt19937 rng(2006);
        std::vector<std::string> records;
        records.reserve(n);
        ids.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t dag_van_jaar = 364 - (i * 365) / n;
            std::string dag = std::to_string(1 + dag_van_jaar % 28),
                        maand = std::to_string(1 + dag_van_jaar / 31 % 12), jaar = "2006",
                        rek = "NL01BANK0123456789",
                        bedrag = std::to_string(rng() % 1000) + "," + std::to_string(rng() % 100),
                        vanaan = "Shop " + std::to_string(rng() % 500), oms = "payment " + std::to_string(i),
                        details = "reference " + std::to_string(rng());
            const std::string id = (i % 3 ? "BNK-" : "STD-") + CRC32_van_tekst(std::to_string(i) + oms);
            ids.push_back(id);
            records.push_back(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 2), bedrag, dag,
                                                  maand, jaar, vanaan, oms, "", details, id));
        }
        data.lst_mutaties.assign(std::move(records));
        Sorteer_mutaties(app, platform::no_progress());
        data.Bestand_gewijzigd = 0;
        data.Selected_jaar = "2006";
        lijst = Lijstmutaties::open(*core);
        lijst->Refresh_mutaties();
        (void)Zoek_mutatie_index(data, ids[0]);  // the index, built before timing
    }
    QApplication* qapp;
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    platform::TestServices diensten;
    QF_Core* core;
    QF_tb_LijstMutaties* lijst = nullptr;
    std::vector<std::string> ids;
};

Omgeving& omgeving(std::size_t n) {
    static Omgeving o;
    o.vul(n);
    return o;
}

void BM_Save_one_edited_transaction(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    Omgeving& o = omgeving(n);
    int k = 0;
    for (auto _ : state) {
        const std::string& id = o.ids[static_cast<std::size_t>(k) * 7919 % n];
        o.data.Selected_MuID = id;
        double tijd = 0;
        platform::set_modal_driver([&](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            e.txt_mu_omschrijving.set_text("changed " + std::to_string(k));
            const auto begin = Clock::now();
            e.cmd_opslaan.click();
            tijd = std::chrono::duration<double>(Clock::now() - begin).count();
        });
        o.core->mnu_mutatie_bewerken_Click();
        state.SetIterationTime(tijd);
        ++k;
    }
    platform::set_modal_driver(nullptr);
    state.counters["rows"] = o.lijst->LV_browse_mutaties.count();
}

// The row of one transaction rewritten from its record, as after a change of its text.
void BM_Update_one_row(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    Omgeving& o = omgeving(n);
    std::size_t k = 0;
    for (auto _ : state) {
        o.lijst->Mutatie_update(o.ids[k * 7919 % n]);
        ++k;
    }
    state.counters["rows"] = o.lijst->LV_browse_mutaties.count();
}

// The store as an open leaves it: the records read in, known to stand sorted, the id
// indexes built (as the open builds them while it reads), the list shown again.
void als_na_openen(Omgeving& o) {
    std::vector<std::string> records;
    records.reserve(o.data.lst_mutaties.size() + kMutatieRuimte);
    records.insert(records.end(), o.data.lst_mutaties.begin(), o.data.lst_mutaties.end());
    o.data.lst_mutaties.assign(std::move(records));
    Mutaties_nieuwste_eerst(o.data);
    Bouw_id_indexen(o.data);
    o.data.Bestand_gewijzigd = 0;
    o.lijst->Refresh_mutaties();
}

// The first edit after an open, as the user does it: the editor opened on a
// transaction, its description changed and Save pressed (timed: from the command to
// the editor closed), and apart from that the press of Save alone (save_us).
void BM_First_edit_after_open(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    Omgeving& o = omgeving(n);
    int k = 0;
    double t_save = 0;
    for (auto _ : state) {
        state.PauseTiming();
        als_na_openen(o);
        state.ResumeTiming();
        const std::string& id = o.ids[static_cast<std::size_t>(k) * 7919 % n];
        o.data.Selected_MuID = id;
        double tijd = 0;
        platform::set_modal_driver([&](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            e.txt_mu_omschrijving.set_text("changed " + std::to_string(k));
            const auto begin = Clock::now();
            e.cmd_opslaan.click();
            tijd = std::chrono::duration<double>(Clock::now() - begin).count();
        });
        const auto a = Clock::now();
        o.core->mnu_mutatie_bewerken_Click();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - a).count());
        t_save += tijd;
        ++k;
    }
    platform::set_modal_driver(nullptr);
    state.counters["save_us"] = t_save / static_cast<double>(std::max(1, k)) * 1e6;
}

// The first row update after an open (the list's row index and the id index as the
// open left them).
void BM_First_row_update_after_open(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    Omgeving& o = omgeving(n);
    std::size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        als_na_openen(o);
        state.ResumeTiming();
        const auto a = Clock::now();
        o.lijst->Mutatie_update(o.ids[k * 7919 % n]);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - a).count());
        ++k;
    }
}

// A row lookup (the row of a transaction rewritten from its record) right after an edit
// as the editor or the list makes it: range(1) 0 adds a transaction, 1 changes one's
// date, each put in its place, 2 deletes one; then the list follows (edit_ms: the edit
// and the list together), in place as the program does it (range(2) 0), or built again
// for the year as before (range(2) 1, the yardstick). Only the row update is timed;
// steady_us is the same row update timed one at a time before any edit. lookup_us: the
// row lookup alone (the rows of an id, through the list's index by Text) right after
// the edit, before the row update; lookup_steady_us the same before any edit. paint_ms:
// the events after the edit (the view laying out and painting its rows). record_ms: the
// part of edit_ms that changes the records and their indexes, before the list follows.
void BM_Row_update_after_edit(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const bool herbouw = state.range(2) != 0;
    Omgeving& o = omgeving(n);
    QCoreApplication::processEvents();
    std::mt19937 rng(4);
    double t_steady = 0, t_zoek_steady = 0;
    constexpr int kSteady = 50;
    for (int k = 0; k < kSteady; ++k) {
        const std::string& id = o.ids[rng() % n];
        const auto a = Clock::now();
        benchmark::DoNotOptimize(o.lijst->LV_browse_mutaties.find_items(id));
        const auto b = Clock::now();
        o.lijst->Mutatie_update(id);
        t_zoek_steady += std::chrono::duration<double>(b - a).count();
        t_steady += std::chrono::duration<double>(Clock::now() - b).count();
    }
    double t_edit = 0, t_paint = 0, t_zoek = 0, t_record = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        const std::string& id = o.ids[rng() % n];
        const std::size_t i = rng() % o.data.lst_mutaties.size();
        std::vector<std::string> f = split_fields(o.data.lst_mutaties[i]);
        f[Veld_dag] = std::to_string(1 + rng() % 28);
        if (state.range(1) == 0) f[Veld_MuID] = "STD-R" + std::to_string(k);
        std::string record = Maak_mutatie_record(o.app, f[Veld_rek], "", 0, f[Veld_bedrag], f[Veld_dag],
                                                 f[Veld_maand], f[Veld_jaar], f[Veld_vanaan],
                                                 f[Veld_omschrijving], "", f[Veld_details], f[Veld_MuID]);
        const auto a = Clock::now();
        Lijstwijziging wijziging;
        std::optional<std::size_t> plaats;
        if (state.range(1) == 0) {
            Voeg_mutatie_in(o.app, std::move(record), platform::no_progress(), &plaats);
            wijziging.erbij = plaats;
        } else if (state.range(1) == 1) {
            wijziging.weg.push_back({i, std::string(o.data.lst_mutaties[i])});
            Wijzig_mutatie_en_sorteer(o.app, i, std::move(record), platform::no_progress(), &plaats);
            wijziging.erbij = plaats;
        } else {
            Verwijder_records(o.data, {{f[Veld_MuID], i}}, nullptr, &wijziging);
        }
        const auto r = Clock::now();
        if (herbouw || !plaats && state.range(1) != 2)
            o.lijst->Refresh_mutaties();
        else
            Lijstmutaties::Volg_wijziging(*o.core, wijziging);
        const auto z = Clock::now();
        benchmark::DoNotOptimize(o.lijst->LV_browse_mutaties.find_items(id));
        const auto b = Clock::now();
        o.lijst->Mutatie_update(id);
        const auto c = Clock::now();
        t_zoek += std::chrono::duration<double>(b - z).count();
        QCoreApplication::processEvents();
        const auto e = Clock::now();
        t_edit += std::chrono::duration<double>(z - a).count();
        t_record += std::chrono::duration<double>(r - a).count();
        t_paint += std::chrono::duration<double>(e - c).count();
        state.SetIterationTime(std::chrono::duration<double>(c - b).count());
        ++k;
    }
    const auto keer = static_cast<double>(std::max<std::size_t>(1, k));
    state.counters["steady_us"] = t_steady / kSteady * 1e6;
    state.counters["lookup_us"] = t_zoek / keer * 1e6;
    state.counters["lookup_steady_us"] = t_zoek_steady / kSteady * 1e6;
    state.counters["edit_ms"] = t_edit / keer * 1e3;
    state.counters["record_ms"] = t_record / keer * 1e3;
    state.counters["paint_ms"] = t_paint / keer * 1e3;
    state.counters["rows"] = o.lijst->LV_browse_mutaties.count();
    o.ids.clear();  // the store changed: the next benchmark builds it again
}

// Both at each size in turn, so that each store is built once.
const bool kGeregistreerd = [] {
    for (int n : {10000, 100000, 1000000}) {
        benchmark::RegisterBenchmark("BM_Save_one_edited_transaction", BM_Save_one_edited_transaction)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(50);
        benchmark::RegisterBenchmark("BM_Update_one_row", BM_Update_one_row)
            ->Arg(n)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(200);
        benchmark::RegisterBenchmark("BM_First_edit_after_open", BM_First_edit_after_open)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_First_row_update_after_open", BM_First_row_update_after_open)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(3);
        for (int herbouw : {0, 1})
            benchmark::RegisterBenchmark("BM_Row_update_after_edit", BM_Row_update_after_edit)
                ->Args({n, 0, herbouw})
                ->Args({n, 1, herbouw})
                ->Args({n, 2, herbouw})
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(herbouw && n >= 1000000 ? 5 : 20);
    }
    return true;
}();

}  // namespace
}  // namespace qz

BENCHMARK_MAIN();
