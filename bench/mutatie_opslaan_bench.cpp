// Saving one edited transaction from the transaction editor while the transaction list
// shows 100,000 rows (one year of 100,000 transactions): a change of the description,
// which rewrites the row in place. The editor opens before the timing starts; the
// figure is the press of Save alone (checks, record, store, row, selection, close).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <random>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/qf_core.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/test_diensten.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;

struct Omgeving {
    Omgeving() {
        static int argc = 1;
        static char name[] = "qz-bench";
        static char* argv[] = {name, nullptr};
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qapp = new QApplication(argc, argv);
        std::mt19937 rng(2006);
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01BANK0123456789", "12345,67", "", "", "EUR", ""})
            data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.Aanbevolen_maximum = 1000000;
        std::vector<std::string> records;
        for (int n = 0; n < 100000; ++n) {
            const int dag_van_jaar = 364 - (n * 365) / 100000;
            std::string dag = std::to_string(1 + dag_van_jaar % 28),
                        maand = std::to_string(1 + (364 - n * 365 / 100000) / 31 % 12), jaar = "2006",
                        rek = "NL01BANK0123456789",
                        bedrag = std::to_string(rng() % 1000) + "," + std::to_string(rng() % 100),
                        vanaan = "Shop " + std::to_string(rng() % 500), oms = "payment " + std::to_string(n),
                        details = "reference " + std::to_string(rng());
            const std::string id = (n % 3 ? "BNK-" : "STD-") + CRC32_van_tekst(std::to_string(n) + oms);
            ids.push_back(id);
            records.push_back(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 2), bedrag, dag,
                                                  maand, jaar, vanaan, oms, "", details, id));
        }
        data.lst_mutaties.assign(std::move(records));
        Sorteer_mutaties(app, platform::no_progress());
        data.Bestand_gewijzigd = 0;
        core = new QF_Core(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {15000, 9000, 0, 0};
        diensten.locale.separator = '.';
        lijst = Lijstmutaties::open(*core);
    }
    QApplication* qapp;
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    Hoofdvenster_poort venster;
    Toepassing app{data, taal, berichten, venster};
    platform::TestServices diensten;
    QF_Core* core;
    QF_tb_LijstMutaties* lijst;
    std::vector<std::string> ids;
};

void BM_Save_one_edited_transaction(benchmark::State& state) {
    static Omgeving o;
    int k = 0;
    for (auto _ : state) {
        const std::string& id = o.ids[static_cast<std::size_t>(k * 7919 % 100000)];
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
    state.counters["rows"] = o.lijst->LV_browse_mutaties.count();
}
BENCHMARK(BM_Save_one_edited_transaction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace qz

BENCHMARK_MAIN();
