// The transaction list following edits in place: after random adds, date and amount
// changes, deletes and split parts (with ids of every letter case, and parts that name
// other transactions), its rows (texts, cells, positions), bands, balance cells,
// selection and count are what a rebuild of the year shows, with split parts shown or
// hidden and with each shading.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <random>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/recordplaats.h"
#include "app_windows/qt_app.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using test::deel;
using test::mut;

// What the list shows.
struct Beeld {
    std::vector<platform::ListView::Row> rijen;
    std::vector<Rijband> banden;
    std::vector<int> gekozen;
    int huidige = 0;
    std::string telling;
    std::string totalen;  // panels 3 to 5
    bool operator==(const Beeld& o) const {
        // A current row without a highlight is the view's own: it is never acted on, and
        // following an edit leaves it where the view has it.
        if (rijen.size() != o.rijen.size() || banden != o.banden || gekozen != o.gekozen ||
            (!gekozen.empty() && huidige != o.huidige) || telling != o.telling || totalen != o.totalen)
            return false;
        for (std::size_t i = 0; i < rijen.size(); ++i)
            if (rijen[i].text != o.rijen[i].text || rijen[i].sub != o.rijen[i].sub ||
                rijen[i].tag != o.rijen[i].tag)
                return false;
        return true;
    }
};

std::ostream& operator<<(std::ostream& os, const Beeld& b) {
    os << b.rijen.size() << " rows, current " << b.huidige << ", selected";
    for (int i : b.gekozen) os << " " << i;
    os << ", count '" << b.telling << "', totals '" << b.totalen << "'\n";
    for (const auto& r : b.rijen) {
        os << "  " << r.text << " @" << r.tag;
        for (const std::string& c : r.sub) os << " |" << c;
        os << "\n";
    }
    return os;
}

class LijstTerPlaatse : public ::testing::Test {
  protected:
    LijstTerPlaatse() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 100000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        diensten.locale.separator = ',';
        // Three years; few dates, so that many transactions share one; bank and own
        // transactions; some with split parts.
        for (int i = 0; i < 90; ++i)
            data.lst_mutaties.append(nieuw_record(i < 30 ? "2005" : i < 75 ? "2006" : "2007"));
        for (int k = 0; k < 12; ++k) {
            const std::string ouder = split_fields(data.lst_mutaties[rng() % 90])[Veld_MuID];
            data.lst_split.append(deel(prefix("SPL-") + std::to_string(k), ouder, std::to_string(rng() % 2),
                                       std::to_string(rng() % 40) + ".50", ander_id()));
        }
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        Sorteer_mutaties(core->app(), platform::no_progress());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
    }
    ~LijstTerPlaatse() override {
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A prefix in one of the letter cases that files from elsewhere hold.
    std::string prefix(const char* hoofd) { return test::prefix_in_geval(hoofd, rng() % 4); }
    // Now and then another transaction's id, for the details of a part: the part is then
    // listed under that transaction too.
    std::string ander_id() {
        if (rng() % 4 != 0) return "part";
        return split_fields(data.lst_mutaties[rng() % data.lst_mutaties.size()])[Veld_MuID];
    }
    std::string nieuw_record(const std::string& jaar) {
        const int n = volgnummer++;
        const bool bank = rng() % 3 != 0;
        return mut(prefix(bank ? "BNK-" : "STD-") + std::to_string(n), std::to_string(rng() % 2),
                   std::to_string(rng() % 300) + "." + std::to_string(10 + rng() % 90),
                   std::to_string(1 + rng() % 4), std::to_string(1 + rng() % 2), jaar,
                   "party " + std::to_string(n), "text " + std::to_string(n));
    }
    Beeld beeld(QF_tb_LijstMutaties& w) {
        Beeld b;
        platform::ListView& lv = w.LV_browse_mutaties;
        for (int i = 1; i <= lv.count(); ++i) b.rijen.push_back(lv.row(i));
        b.banden = w.Rijbanden();
        b.gekozen = lv.selected_indexes();
        b.huidige = lv.current_index();
        b.telling = w.StatusBar->panel_text(1);
        for (int p = 3; p <= 5; ++p) b.totalen += w.StatusBar->panel_text(p) + "|";
        return b;
    }
    // The records as a year's list shows them, rebuilt.
    Beeld herbouwd(QF_tb_LijstMutaties& w, bool kies) {
        if (kies)
            w.Refresh_mutaties();
        else
            w.Maak_mutatie_lijst();
        return beeld(w);
    }

    test::QtApp qt;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
    std::mt19937 rng{2024};
    int volgnummer = 0;
};

// With split parts shown and hidden, and with each shading (red and green, blue, none).
TEST_F(LijstTerPlaatse, EveryKindOfEditShowsWhatARebuildShows) {
    QF_tb_LijstMutaties* w = Lijstmutaties::open(*core);
    ASSERT_NE(w, nullptr);
    int ter_plaatse = 0, stappen = 0;
    const std::pair<const char*, const char*> vormen[] = {{"0", "0"}, {"1", "1"}, {"0", "2"}, {"1", "0"}};
    for (int stap = 0; stap < 400; ++stap) {
        if (stap % 100 == 0) {
            const auto [verberg, schema] = vormen[stap / 100];
            data.Instelling[Instelling_verberg_split] = verberg;
            data.Instelling[Instelling_kleurschema] = schema;
            w->Refresh_mutaties();
        }
        const std::string jaar = w->Combo_sortjaar.text();
        const std::size_t n = data.lst_mutaties.size();
        Lijstwijziging wijziging;
        bool kies = true;
        // Adds weigh double, so that the years keep their records.
        const int soort = std::max(0, static_cast<int>(rng() % 7) - 1);
        std::string wat;
        if (soort == 0) {  // a new transaction, mostly of the year shown
            wat = "add";
            std::optional<std::size_t> plaats;
            Voeg_mutatie_in(core->app(), nieuw_record(rng() % 4 ? jaar : "2005"), platform::no_progress(),
                            &plaats);
            ASSERT_TRUE(plaats);
            wijziging.erbij = plaats;
        } else if (soort == 1 || soort == 2) {  // another date, or another amount and kind
            const std::size_t i = rng() % n;
            std::vector<std::string> f = split_fields(data.lst_mutaties[i]);
            if (soort == 1) {
                wat = "date";
                f[Veld_dag] = std::to_string(1 + rng() % 4);
                f[Veld_maand] = std::to_string(1 + rng() % 2);
                if (rng() % 5 == 0) f[Veld_jaar] = f[Veld_jaar] == "2006" ? "2007" : "2006";
            } else {
                wat = "amount";
                f[Veld_bedrag] = std::to_string(rng() % 500) + ".25";
                f[Veld_soort] = std::to_string(rng() % 2);
            }
            const std::string record =
                test::mut(f[Veld_MuID], f[Veld_soort], f[Veld_bedrag], f[Veld_dag], f[Veld_maand],
                          f[Veld_jaar], f[Veld_vanaan], f[Veld_omschrijving]);
            wijziging.weg.push_back({i, std::string(data.lst_mutaties[i])});
            if (soort == 1) {
                std::optional<std::size_t> plaats;
                Wijzig_mutatie_en_sorteer(core->app(), i, record, platform::no_progress(), &plaats);
                ASSERT_TRUE(plaats);
                wijziging.erbij = plaats;
            } else {
                // The date stays, so the list stays sorted, as the editor knows.
                data.lst_mutaties.set(i, record);
                data.Mutaties_gesorteerd = data.lst_mutaties.generation();
                wijziging.erbij = i;
            }
        } else if (soort == 3 || soort == 4) {  // rows of the list deleted, as the list does it
            wat = "delete";
            platform::ListView& lv = w->LV_browse_mutaties;
            if (lv.count() == 0) continue;
            std::vector<Record_keuze> rijen;
            for (int k = 0, aantal = 1 + static_cast<int>(rng() % 2); k < aantal; ++k) {
                const platform::ListView::Row& r = lv.row(1 + static_cast<int>(rng() % lv.count()));
                rijen.push_back({r.text, r.tag, static_cast<Rijsoort>(r.kind)});
            }
            Verwijder_records(data, rijen, nullptr, &wijziging);
            kies = soort == 3;
        } else {  // a new split part of a transaction
            wat = "part";
            const std::size_t p = rng() % n;
            data.lst_split.append(deel(prefix("SPL-") + "N" + std::to_string(stap),
                                       split_fields(data.lst_mutaties[p])[Veld_MuID], "0",
                                       std::to_string(rng() % 30) + ".00", ander_id()));
            wijziging.opnieuw.push_back(p);
        }
        // Now and then a selected record, whose rows are selected afterwards.
        if (rng() % 2 && w->LV_browse_mutaties.count() > 0) {
            const platform::ListView::Row& r =
                w->LV_browse_mutaties.row(1 + static_cast<int>(rng() % w->LV_browse_mutaties.count()));
            data.Selected_MuID = r.text;
            data.Selected_soort = static_cast<Rijsoort>(r.kind);
            const auto p = Zoek_eigen_record(data, {r.text, std::nullopt, data.Selected_soort});
            data.Selected_positie = p ? std::optional<std::size_t>(p->index) : std::nullopt;
        }
        ++stappen;
        if (w->Volg_wijziging(wijziging, kies)) {
            ++ter_plaatse;
            const Beeld gevolgd = beeld(*w);
            ASSERT_EQ(gevolgd, herbouwd(*w, kies)) << "step " << stap << ": " << wat;
        } else {
            herbouwd(*w, true);
        }
        // The year shown changes now and then.
        if (stap % 50 == 49) {
            w->Combo_sortjaar.set_list_index(static_cast<int>(rng() % w->Combo_sortjaar.list_count()));
            w->Combo_sortjaar_Click();
        }
    }
    // Most edits follow in place: a year that comes or goes, or a year without rows
    // shown, is the exception.
    EXPECT_GT(ter_plaatse, stappen * 3 / 4);
}

// 93,000 bank payments of the largest amount in a later year take the balances of the
// year shown to the end of the 64-bit range: an expense added there shows what a
// rebuild shows, with no sum that overflows.
TEST_F(LijstTerPlaatse, BalancesNearTheEndsOfTheRangeShowWhatARebuildShows) {
    data.lst_filesettings.set(1, "999999999999,99");
    std::vector<std::string> veel;
    for (int i = 0; i < 93000; ++i)
        veel.push_back(mut("BNK-V" + std::to_string(i), "0", "999999999999.99", "1", "1", "2008"));
    data.lst_mutaties.append_all(veel);
    Sorteer_mutaties(core->app(), platform::no_progress());
    data.Selected_jaar = "2007";
    QF_tb_LijstMutaties* w = Lijstmutaties::open(*core);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Combo_sortjaar.text(), "2007");
    Lijstwijziging wijziging;
    std::optional<std::size_t> plaats;
    Voeg_mutatie_in(core->app(), mut("BNK-X", "0", "999999999999.99", "2", "1", "2007"),
                    platform::no_progress(), &plaats);
    ASSERT_TRUE(plaats);
    wijziging.erbij = plaats;
    Lijstmutaties::Volg_wijziging(*core, wijziging);
    const Beeld gevolgd = beeld(*w);
    EXPECT_EQ(gevolgd, herbouwd(*w, true));
}

}  // namespace
}  // namespace qz
