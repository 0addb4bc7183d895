// Following an edit in the year's transaction list without a window: after random adds,
// date changes (also to another year), amount and kind changes, deletes of one and of
// several rows, new split parts and files where two transactions share an id, ids of
// every letter case, transactions whose ids read as a part's or a remainder's, and parts
// that name other transactions, the rows (texts, kinds, cells, positions, balances), the
// selected rows, their totals and the chosen record are what a fresh build of the year
// gives; and balances near the ends of the 64-bit range are built afresh rather than
// followed.

#include "ledger/lijstvolgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "base/tekst.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"

namespace qz {
namespace {

using test::deel;
using test::mut;

// The rows in a plain vector, changed as the list view would be.
class Vectorrijen : public Lijstrijen {
  public:
    explicit Vectorrijen(const Lijstopbouw& opbouw) : opbouw_(&opbouw) {}
    std::vector<Mutatie_lijstrij> r;
    // What the rows list; the rows of one build unless told otherwise.
    std::string jaar_ = "2007";
    std::string zoektekst_;

    int aantal() const override { return static_cast<int>(r.size()); }
    const std::string& jaar() const override { return jaar_; }
    const std::string& zoektekst() const override { return zoektekst_; }
    const std::string& tekst(int i) const override { return at(i).Text; }
    std::size_t positie(int i) const override { return at(i).positie; }
    Rijsoort soort(int i) const override { return at(i).soort; }
    std::int64_t saldo_w(int i) const override { return at(i).saldo_w; }
    std::uint64_t merk(int i) const override { return at(i).merk; }
    const std::string& cel(int i, int k) const override { return at(i).Sub(k); }
    std::vector<int> met_tekst(std::string_view t) const override {
        std::vector<int> uit;
        for (int i = 1; i <= aantal(); ++i)
            if (tekst(i) == t) uit.push_back(i);
        return uit;
    }
    void verwijder(int eerste, int aantal) override {
        ASSERT_TRUE(eerste >= 1 && eerste + aantal - 1 <= this->aantal());
        r.erase(r.begin() + (eerste - 1), r.begin() + (eerste - 1 + aantal));
    }
    void voeg_in(int voor, std::vector<Mutatie_lijstrij> rijen) override {
        ASSERT_TRUE(voor >= 1 && voor <= aantal() + 1);
        r.insert(r.begin() + (voor - 1), rijen.begin(), rijen.end());
    }
    void schuif(int eerste, int laatste, std::int64_t dp, std::int64_t dw) override {
        ASSERT_TRUE(eerste >= 1 && eerste <= laatste && laatste <= aantal());
        ++schuiven;
        for (int i = eerste; i <= laatste; ++i) {
            Mutatie_lijstrij& x = r[static_cast<std::size_t>(i - 1)];
            Schuif_rij(x.soort, x.Text, x.positie, x.saldo_w, &x.Sub(7), dp, dw, *opbouw_);
        }
    }
    void zet_positie(int i, std::size_t p) override { r.at(static_cast<std::size_t>(i - 1)).positie = p; }
    void zet_cel(int i, int k, const std::string& t) override {
        r.at(static_cast<std::size_t>(i - 1)).Sub(k) = t;
    }

    int schuiven = 0;

  private:
    const Mutatie_lijstrij& at(int i) const { return r.at(static_cast<std::size_t>(i - 1)); }
    const Lijstopbouw* opbouw_;
};

std::string rij_tekst(const Mutatie_lijstrij& x) {
    const char* soort = x.soort == Rijsoort::Deel ? " [part]" : x.soort == Rijsoort::Rest ? " [rest]" : "";
    std::string t = x.Text + soort + " @" + std::to_string(x.positie) + " W" + std::to_string(x.saldo_w);
    for (const std::string& c : x.cellen) t += " |" + c;
    return t;
}

std::vector<std::string> als_tekst(const std::vector<Mutatie_lijstrij>& rijen) {
    std::vector<std::string> t;
    for (const Mutatie_lijstrij& x : rijen) t.push_back(rij_tekst(x));
    return t;
}

class Lijstvolgen : public ::testing::Test, public test::AppFixture {
  protected:
    Lijstvolgen() {
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        vorm = lijstvorm_uit(data, ',');
    }

    // A prefix of the kind in one of the letter cases that files from elsewhere hold.
    std::string prefix(const char* hoofd) { return test::prefix_in_geval(hoofd, rng() % 4); }

    // A transaction of the year: bank or own, on one of few dates so that many share
    // one; now and then with the id of the one made before (a file made before every
    // bank line had an id of its own). The prefix is in any letter case.
    std::string nieuw_record(const std::string& jaar) {
        const int n = volgnummer++;
        const bool bank = rng() % 3 != 0;
        std::string id = prefix(bank ? "BNK-" : "STD-") + std::to_string(n);
        if (bank && !vorig_bank_id.empty() && rng() % 6 == 0) id = vorig_bank_id;
        if (bank) vorig_bank_id = id;
        return mut(id, std::to_string(rng() % 2),
                   std::to_string(rng() % 300) + "." + std::to_string(10 + rng() % 90),
                   std::to_string(1 + rng() % 4), std::to_string(1 + rng() % 2), jaar,
                   "party " + std::to_string(n), "text " + std::to_string(n));
    }

    // The year's rows built afresh, with what following them needs.
    Vectorrijen bouw(const std::string& jaar) {
        vorm.jaar = jaar;
        Vectorrijen v(opbouw);
        v.r = Maak_mutatie_rijen(app, vorm, platform::no_progress(), &opbouw);
        return v;
    }

    Lijstvorm vorm;
    Lijstopbouw opbouw;
    std::mt19937 rng{2026};
    int volgnummer = 0;
    std::string vorig_bank_id;
};

// 600 random edits, with split parts shown and hidden.
TEST_F(Lijstvolgen, EveryKindOfEditGivesWhatAFreshBuildGives) {
    for (int i = 0; i < 90; ++i)
        data.lst_mutaties.append(nieuw_record(i < 30 ? "2005" : i < 75 ? "2006" : "2007"));
    // Transactions whose ids read as a part's or a remainder's, with parts of their own,
    // in a year the list does not show and in the one it shows.
    for (const auto& [id, jaar] : {std::pair{"spl-90", "2005"},
                                   {"SPL-91", "2005"},
                                   {"Rst-92", "2005"},
                                   {"RST-", "2005"},
                                   {"spl-93", "2006"},
                                   {"SPL-94", "2006"},
                                   {"Rst-95", "2006"},
                                   {"RST-", "2006"}}) {
        data.lst_mutaties.append(mut(id, "0", "25.00", "1", "1", jaar));
        data.lst_split.append(deel(prefix("SPL-") + "V" + id, id, "0", "5.00", "part"));
    }
    // The transaction named by a field of a part after the first (details, now and then):
    // the part is listed under it as well.
    const auto ander_id = [&] {
        return rng() % 4 == 0 ? split_fields(data.lst_mutaties[rng() % data.lst_mutaties.size()])[Veld_MuID]
                              : std::string("part");
    };
    for (int k = 0; k < 12; ++k) {
        const std::string ouder = split_fields(data.lst_mutaties[rng() % 90])[Veld_MuID];
        data.lst_split.append(deel(prefix("SPL-") + std::to_string(k), ouder, std::to_string(rng() % 2),
                                   std::to_string(rng() % 40) + ".50", ander_id()));
    }
    Sorteer_mutaties(app, platform::no_progress());
    std::string jaar = "2006";
    Vectorrijen rijen = bouw(jaar);
    int ter_plaatse = 0, stappen = 0, met_keuze = 0;
    for (int stap = 0; stap < 600; ++stap) {
        if (stap == 300) {  // split parts hidden from here on
            data.Instelling[Instelling_verberg_split] = "1";
            vorm = lijstvorm_uit(data, ',');
            rijen = bouw(jaar);
        }
        // Now and then the user clicks a row: its record is the chosen one.
        if (rijen.aantal() > 0 && rng() % 3 == 0) {
            const Mutatie_lijstrij& x = rijen.r[rng() % rijen.r.size()];
            data.Selected_MuID = x.Text;
            data.Selected_soort = x.soort;
            data.Selected_positie = x.positie;
        }
        // The chosen record as it stands, to find it again afterwards.
        const auto gekozen_record = [&]() -> std::optional<std::string> {
            if (!data.Selected_positie) return std::nullopt;
            const auto p =
                Zoek_eigen_record(data, {data.Selected_MuID, data.Selected_positie, data.Selected_soort});
            if (!p) return std::nullopt;
            return std::string(p->deel ? data.lst_split[p->index] : data.lst_mutaties[p->index]);
        };
        const std::optional<std::string> gekozen_voor = gekozen_record();

        const std::size_t n = data.lst_mutaties.size();
        Lijstwijziging w;
        bool gekozen_geraakt = false;  // the edit changed or removed the chosen record
        std::string wat;
        const int soort = std::max(0, static_cast<int>(rng() % 7) - 1);
        if (soort == 0) {
            wat = "add";
            std::optional<std::size_t> plaats;
            Voeg_mutatie_in(app, nieuw_record(rng() % 4 ? jaar : "2005"), platform::no_progress(), &plaats);
            ASSERT_TRUE(plaats);
            w.erbij = plaats;
        } else if (soort <= 2) {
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
            const std::string record = mut(f[Veld_MuID], f[Veld_soort], f[Veld_bedrag], f[Veld_dag],
                                           f[Veld_maand], f[Veld_jaar], f[Veld_vanaan], f[Veld_omschrijving]);
            gekozen_geraakt = gekozen_voor && *gekozen_voor == data.lst_mutaties[i];
            w.weg.push_back({i, std::string(data.lst_mutaties[i])});
            if (soort == 1) {
                std::optional<std::size_t> plaats;
                Wijzig_mutatie_en_sorteer(app, i, record, platform::no_progress(), &plaats);
                ASSERT_TRUE(plaats);
                w.erbij = plaats;
            } else {
                data.lst_mutaties.set(i, record);
                data.Mutaties_gesorteerd = data.lst_mutaties.generation();
                w.erbij = i;
            }
        } else if (soort <= 4) {
            wat = "delete";
            if (rijen.aantal() == 0) continue;
            std::vector<Record_keuze> weg;
            for (int k = 0, aantal = 1 + static_cast<int>(rng() % 3); k < aantal; ++k) {
                const Mutatie_lijstrij& x = rijen.r[rng() % rijen.r.size()];
                weg.push_back({x.Text, x.positie, x.soort});
            }
            Verwijder_records(data, weg, nullptr, &w);
            gekozen_geraakt = gekozen_voor && !gekozen_record();
        } else {
            wat = "part";
            const std::size_t p = rng() % n;
            // As the editor does it: a transaction that shares its id first gets one of its own.
            const std::string ouder = Eigen_id_van_transactie(data, p);
            data.lst_split.append(deel(prefix("SPL-") + "N" + std::to_string(stap), ouder, "0",
                                       std::to_string(rng() % 30) + ".00", ander_id()));
            w.opnieuw.push_back(p);
        }
        // An empty list is built again, never followed.
        if (rijen.aantal() > 0) ++stappen;
        // The chosen record moved with the records around it.
        if (gekozen_voor && !gekozen_geraakt) {
            ASSERT_EQ(gekozen_record(), gekozen_voor) << "step " << stap << " " << wat;
            ++met_keuze;
        }

        const std::vector<std::string> voor = als_tekst(rijen.r);
        const std::optional<Na_volgen> na = Volg_lijstwijziging(app, opbouw, rijen, w, true);
        if (!na) {
            EXPECT_EQ(als_tekst(rijen.r), voor) << "refused, but changed the rows";
            rijen = bouw(jaar);
            continue;
        }
        ++ter_plaatse;
        const std::vector<std::string> gevolgd = als_tekst(rijen.r);
        const Lijstopbouw gevolgd_opbouw = opbouw;
        Vectorrijen vers = bouw(jaar);
        ASSERT_EQ(gevolgd, als_tekst(vers.r)) << "step " << stap << " " << wat;
        EXPECT_EQ(gevolgd_opbouw.vorm, opbouw.vorm);
        EXPECT_GE(gevolgd_opbouw.effecten, opbouw.effecten) << "a bound on every balance";
        const std::vector<int> gekozen = Gekozen_rijen(data, vers);
        EXPECT_EQ(na->gekozen, gekozen) << "step " << stap << " " << wat;
        const Selectie_totalen t = Totalen_van(vers, gekozen, "EUR");
        EXPECT_EQ(na->totalen.aantal, t.aantal);
        EXPECT_EQ(na->totalen.credit, t.credit);
        EXPECT_EQ(na->totalen.debet, t.debet);
        opbouw = gevolgd_opbouw;
        rijen.r = vers.r;
        // Now and then another year is shown.
        if (rng() % 40 == 0) {
            jaar = jaar == "2006" ? "2007" : "2006";
            rijen = bouw(jaar);
        }
    }
    EXPECT_GE(ter_plaatse * 4, stappen * 3) << ter_plaatse << " of " << stappen << " followed in place";
    EXPECT_GT(met_keuze, 50);
}

// Bank transactions whose ids begin "BNK-" in another letter case (files from elsewhere
// or older tools) carry their balance in the followed list as in a build: a bank row
// that comes above them, or one that goes, moves their balance and the first row of
// their date.
TEST_F(Lijstvolgen, BankRowsOfAnyCaseKeepTheirBalanceWhenRowsComeAndGo) {
    for (const char* voor : {"bnk-", "Bnk-", "bNK-"}) {
        data.lst_mutaties.clear();
        data.lst_split.clear();
        for (const std::string& r : {mut(std::string(voor) + "1", "0", "20.00", "3", "1", "2006"),
                                     mut(std::string(voor) + "2", "1", "12.00", "3", "1", "2006"),
                                     mut("STD-3", "0", "5.00", "2", "1", "2006"),
                                     mut(std::string(voor) + "4", "0", "40.00", "1", "1", "2006")})
            data.lst_mutaties.append(r);
        Sorteer_mutaties(app, platform::no_progress());
        Vectorrijen rijen = bouw("2006");
        // A payment of a later day comes above them.
        Lijstwijziging erbij;
        std::optional<std::size_t> plaats;
        Voeg_mutatie_in(app, mut("BNK-N", "0", "40.00", "9", "1", "2006"), platform::no_progress(), &plaats);
        ASSERT_TRUE(plaats);
        erbij.erbij = plaats;
        ASSERT_TRUE(Volg_lijstwijziging(app, opbouw, rijen, erbij, false)) << voor;
        EXPECT_EQ(als_tekst(rijen.r), als_tekst(bouw("2006").r)) << voor << " after an add";
        // The first row of day 3 goes: the second begins the date.
        rijen = bouw("2006");
        Lijstwijziging weg;
        Verwijder_records(data, {{rijen.r[1].Text, rijen.r[1].positie}}, nullptr, &weg);
        ASSERT_TRUE(Volg_lijstwijziging(app, opbouw, rijen, weg, false)) << voor;
        EXPECT_EQ(als_tekst(rijen.r), als_tekst(bouw("2006").r)) << voor << " after a delete";
    }
}

// A transaction whose id reads as a split part's ("spl-90", any case) is a transaction
// all the same where it stands: deleting its row deletes it with its parts, never a part
// that names it; and the list, which asks each row its kind rather than its id, follows
// the delete and shows what a build shows.
TEST_F(Lijstvolgen, DeletingATransactionWithAPartsIdDeletesItWithItsParts) {
    for (const char* id : {"spl-90", "SPL-90", "Spl-90"}) {
        data.lst_mutaties.clear();
        data.lst_split.clear();
        data.lst_mutaties.append(mut("STD-1", "0", "10.00", "4", "1", "2006"));
        data.lst_mutaties.append(mut(id, "0", "30.00", "3", "1", "2006"));
        data.lst_mutaties.append(mut("BNK-2", "0", "20.00", "2", "1", "2006"));
        data.lst_split.append(deel("SPL-A", id, "0", "10.00", "part a"));
        data.lst_split.append(deel("SPL-B", "STD-1", "0", "4.00", "part b"));
        data.lst_split.append(deel("SPL-C", id, "0", "15.00", "part c"));
        Sorteer_mutaties(app, platform::no_progress());
        Vectorrijen rijen = bouw("2006");
        const auto rij = std::find_if(rijen.r.begin(), rijen.r.end(), [&](const Mutatie_lijstrij& x) {
            return x.Text == id && x.Sub(8) != "S";
        });
        ASSERT_NE(rij, rijen.r.end()) << id;
        data.Selected_MuID = id;
        data.Selected_positie = rij->positie;
        Record_keuze gekozen{id, rij->positie, Rijsoort::Transactie};
        Lijstwijziging w;
        Verwijder_records(data, {{rij->Text, rij->positie, rij->soort}}, &gekozen, &w);
        EXPECT_EQ(data.lst_mutaties.size(), 2u) << id;
        ASSERT_EQ(data.lst_split.size(), 1u) << id << ": its parts go, the other transaction's stays";
        EXPECT_EQ(split_fields(data.lst_split[0])[Veld_MuID], "SPL-B");
        for (std::string_view r : data.lst_mutaties) EXPECT_NE(split_fields(r)[Veld_MuID], id);
        EXPECT_TRUE(gekozen.id.empty()) << id << ": the chosen record went";
        ASSERT_TRUE(Volg_lijstwijziging(app, opbouw, rijen, w, false)) << id;
        EXPECT_EQ(als_tekst(rijen.r), als_tekst(bouw("2006").r)) << id;
    }
}

// A transaction whose id reads as a remainder's or a part's ("RST-0", "spl-0": a file made
// elsewhere can hold such ids) is a transaction where an edit puts it among bank rows:
// it comes between rows of one date, first or last of a date, and the bank rows after it
// show or lose the balance of their date as in a fresh build, with or without a part of
// its own.
TEST_F(Lijstvolgen, ATransactionWithARemaindersOrAPartsIdIsFollowedAsATransaction) {
    // The file before it comes: 2007 and 2005 stay years of the file.
    const std::vector<std::string> bank = {
        mut("BNK-J7", "0", "1.00", "1", "1", "2007"), mut("BNK-1", "0", "20.00", "5", "1", "2006"),
        mut("BNK-2", "1", "12.00", "3", "1", "2006"), mut("BNK-3", "0", "5.00", "3", "1", "2006"),
        mut("BNK-4", "0", "40.00", "1", "1", "2006"), mut("BNK-J5", "0", "1.00", "1", "1", "2005")};
    struct Geval {
        const char* wat;
        const char* jaar;  // where it stands before the edit (nullptr: it is added)
        const char* dag;
        std::size_t voor;        // it stands in the file before this record of bank
        const char* nieuwe_dag;  // of 2006, after the edit
    };
    const Geval gevallen[] = {
        {"added, last of a date with two rows", nullptr, nullptr, 0, "3"},
        {"added, last of a date of one row", nullptr, nullptr, 0, "5"},
        {"from a later year, first of a date", "2007", "1", 1, "3"},
        {"from an earlier year, last of a date", "2005", "1", 6, "3"},
        {"from an earlier day, first of a date", "2006", "5", 2, "3"},
        {"from between two rows of a date, first of a later date", "2006", "3", 3, "1"},
        {"its amount changed between two rows of a date", "2006", "3", 3, "3"},
    };
    for (const char* id : {"RST-0", "spl-0"})
        for (const bool met_deel : {false, true})
            for (const Geval& g : gevallen) {
                const std::string naam = std::string(id) + (met_deel ? " with a part, " : ", ") + g.wat;
                data.lst_mutaties.clear();
                data.lst_split.clear();
                for (std::size_t k = 0; k <= bank.size(); ++k) {
                    if (g.jaar && k == g.voor)
                        data.lst_mutaties.append(mut(id, "0", "7.00", g.dag, "1", g.jaar));
                    if (k < bank.size()) data.lst_mutaties.append(bank[k]);
                }
                if (met_deel) data.lst_split.append(deel("SPL-P", id, "0", "2.00", "part"));
                Sorteer_mutaties(app, platform::no_progress());
                Vectorrijen rijen = bouw("2006");
                const std::string record = mut(id, "0", "8.00", g.nieuwe_dag, "1", "2006");
                Lijstwijziging w;
                std::optional<std::size_t> plaats;
                if (!g.jaar) {
                    Voeg_mutatie_in(app, record, platform::no_progress(), &plaats);
                } else {
                    std::size_t i = 0;
                    while (split_fields(data.lst_mutaties[i])[Veld_MuID] != id) ++i;
                    w.weg.push_back({i, std::string(data.lst_mutaties[i])});
                    Wijzig_mutatie_en_sorteer(app, i, record, platform::no_progress(), &plaats);
                }
                ASSERT_TRUE(plaats) << naam;
                w.erbij = plaats;
                if (!Volg_lijstwijziging(app, opbouw, rijen, w, false)) {
                    ADD_FAILURE() << naam << ": built afresh, not followed";
                    continue;
                }
                EXPECT_EQ(als_tekst(rijen.r), als_tekst(bouw("2006").r)) << naam;
            }
}

// A new split part whose fields after the first name other transactions' ids (here its
// details) is listed under each of them, as a build lists it: the editor tells the
// following only where the part's own transaction stands.
TEST_F(Lijstvolgen, ANewPartIsListedUnderEveryTransactionItNames) {
    data.lst_mutaties.append(mut("STD-1", "0", "10.00", "4", "1", "2006"));
    data.lst_mutaties.append(mut("XYZ-2", "0", "30.00", "3", "1", "2006"));
    data.lst_mutaties.append(mut("BNK-3", "0", "20.00", "2", "1", "2006"));
    Sorteer_mutaties(app, platform::no_progress());
    Vectorrijen rijen = bouw("2006");
    ASSERT_EQ(rijen.aantal(), 3);
    data.lst_split.append(deel("SPL-N", "STD-1", "0", "4.00", "XYZ-2"));
    Lijstwijziging w;
    w.opnieuw.push_back(0);
    ASSERT_TRUE(Volg_lijstwijziging(app, opbouw, rijen, w, false));
    const Vectorrijen vers = bouw("2006");
    ASSERT_EQ(vers.aantal(), 7) << "the part and a remainder row under each of the two";
    EXPECT_EQ(als_tekst(rijen.r), als_tekst(vers.r));
}

// A part that goes takes the rows of every transaction it named along for remaking, as
// a part that comes does: with parts shown and hidden, the other transaction's row
// loses the part and the split marker when the part's own transaction is deleted.
TEST_F(Lijstvolgen, APartThatGoesTakesTheRowsOfEveryTransactionItNamed) {
    for (const char* verberg : {"0", "1"}) {
        data.lst_mutaties.clear();
        data.lst_split.clear();
        data.Instelling[Instelling_verberg_split] = verberg;
        vorm = lijstvorm_uit(data, ',');
        data.lst_mutaties.append(mut("STD-1", "0", "10.00", "4", "1", "2006", "a", "own"));
        data.lst_mutaties.append(mut("BNK-3", "0", "20.00", "2", "1", "2006", "b", "named"));
        data.lst_mutaties.append(mut("STD-4", "0", "30.00", "1", "1", "2006", "c", "other"));
        data.lst_split.append(deel("SPL-N", "STD-1", "0", "4.00", "BNK-3"));
        Sorteer_mutaties(app, platform::no_progress());
        Vectorrijen rijen = bouw("2006");
        const auto eigen = std::find_if(rijen.r.begin(), rijen.r.end(),
                                        [](const Mutatie_lijstrij& x) { return x.Text == "STD-1"; });
        ASSERT_NE(eigen, rijen.r.end());
        Lijstwijziging w;
        Verwijder_records(data, {{eigen->Text, eigen->positie}}, nullptr, &w);
        ASSERT_TRUE(data.lst_split.empty()) << verberg;
        ASSERT_TRUE(Volg_lijstwijziging(app, opbouw, rijen, w, false)) << verberg;
        const Vectorrijen vers = bouw("2006");
        EXPECT_EQ(als_tekst(rijen.r), als_tekst(vers.r)) << "parts hidden: " << verberg;
    }
}

// A list that follows an edit shifts the rows after it in a few runs, not row by row.
TEST_F(Lijstvolgen, RowsAfterAnEditAreShiftedInRuns) {
    for (int i = 0; i < 400; ++i) data.lst_mutaties.append(nieuw_record("2006"));
    Sorteer_mutaties(app, platform::no_progress());
    Vectorrijen rijen = bouw("2006");
    Lijstwijziging w;
    std::optional<std::size_t> plaats;
    Voeg_mutatie_in(app, mut("BNK-NIEUW", "0", "12.00", "2", "1", "2006"), platform::no_progress(), &plaats);
    ASSERT_TRUE(plaats);
    w.erbij = plaats;
    ASSERT_TRUE(Volg_lijstwijziging(app, opbouw, rijen, w, false));
    EXPECT_LE(rijen.schuiven, 2);
    EXPECT_EQ(als_tekst(rijen.r), als_tekst(bouw("2006").r));
}

// A rebuild finds the rows it showed before again by their records, wherever the records
// moved: a transaction by its id and mark (of two that read alike, the one as many places
// down while both stand), else the one transaction of its id; a part and a remainder row
// under their transaction, never another's; a record that went nowhere.
TEST_F(Lijstvolgen, ARowOfAnEarlierBuildIsFoundAgainByItsRecord) {
    struct R {
        const char* tekst;
        std::size_t positie;
        Rijsoort soort;
        std::uint64_t merk;
    };
    const auto rijen_van = [this](std::initializer_list<R> lijst) {
        Vectorrijen v(opbouw);
        for (const R& x : lijst) {
            Mutatie_lijstrij r;
            r.Text = x.tekst;
            r.positie = x.positie;
            r.soort = x.soort;
            r.merk = x.merk;
            v.r.push_back(r);
        }
        return v;
    };
    constexpr auto T = Rijsoort::Transactie, D = Rijsoort::Deel, S = Rijsoort::Rest;
    const Vectorrijen oud = rijen_van({
        {"BNK-1", 0, T, 11},
        {"RST-", 0, S, 11},  // 1, 2
        {"BNK-1", 1, T, 11},
        {"SPL-1", 0, D, 5},  // 3, 4: reads as the one above
        {"SPL-1", 1, D, 5},
        {"RST-", 1, S, 11},  // 5, 6
        {"STD-2", 2, T, 22},
        {"RST-", 2, S, 22},  // 7, 8
        {"STD-3", 3, T, 33},
        {"BNK-4", 4, T, 44},  // 9, 10
    });
    // Three newer transactions came above, STD-2 was edited where it stood (another mark),
    // BNK-4 went, and the first of the pair went.
    const Vectorrijen nieuw = rijen_van({
        {"BNK-9", 0, T, 99},
        {"RST-", 0, S, 99},  // 1, 2
        {"BNK-8", 1, T, 88},
        {"STD-7", 2, T, 77},  // 3, 4
        {"BNK-1", 3, T, 11},
        {"SPL-1", 0, D, 5},  // 5, 6
        {"SPL-1", 1, D, 5},
        {"RST-", 3, S, 11},  // 7, 8
        {"STD-2", 5, T, 23},
        {"RST-", 5, S, 23},   // 9, 10
        {"STD-3", 6, T, 33},  // 11
    });
    const Vectorrijen zelfde = rijen_van({
        {"BNK-1", 0, T, 11},
        {"RST-", 0, S, 11},
        {"BNK-1", 1, T, 11},
        {"SPL-1", 0, D, 5},
        {"SPL-1", 1, D, 5},
        {"RST-", 1, S, 11},
        {"STD-2", 2, T, 23},
        {"RST-", 2, S, 23},
        {"STD-3", 3, T, 33},
        {"BNK-4", 4, T, 44},
    });
    // Row of oud -> row in nieuw, row in zelfde (the records where they stood).
    const std::tuple<int, int, int> gevallen[] = {
        // The first of the pair went: which of the two is left the rows cannot tell, so
        // neither is taken for either (the edit tells it: see below).
        {1, 0, 1},  {2, 0, 2},   {3, 0, 3}, {4, 0, 4},
        {5, 0, 5},  {6, 0, 6},   {7, 9, 7},  // edited: the one transaction of its id, moved or where it stood
        {8, 10, 8},                          // its remainder row
        {9, 11, 9}, {10, 0, 10},             // gone
    };
    for (const auto& [i, in_nieuw, in_zelfde] : gevallen) {
        SCOPED_TRACE(i);
        const Rij_sleutel s = Sleutel_van(oud, i);
        EXPECT_EQ(Zelfde_rij(nieuw, s), in_nieuw);
        EXPECT_EQ(Zelfde_rij(zelfde, s), in_zelfde);
    }
}

// Reproducers of a fuzzing of Sleutel_van and Zelfde_rij: a row is found again as the row
// of its own record, never as one that shares its id, reads as it read or has its mark, and
// a row whose record went is found as none. Each case: the rows of a build, the row looked
// for, the edit of the records between (or none known), the rows of the next build and the
// row expected there.
TEST_F(Lijstvolgen, ARowIsFoundAgainAsItsOwnRecordOnly) {
    constexpr auto T = Rijsoort::Transactie, S = Rijsoort::Rest, D = Rijsoort::Deel;
    struct R {
        const char* tekst;
        std::size_t positie;
        Rijsoort soort;
        std::uint64_t merk;
    };
    // The rows of a year (a year box's text), or of a search ("?" and its text).
    const auto rijen_van = [this](const std::vector<R>& lijst, const std::string& getoond) {
        Vectorrijen v(opbouw);
        if (getoond.front() == '?')
            v.zoektekst_ = getoond.substr(1);
        else
            v.jaar_ = getoond;
        for (const R& x : lijst) {
            Mutatie_lijstrij r;
            r.Text = x.tekst;
            r.positie = x.positie;
            r.soort = x.soort;
            r.merk = x.merk;
            v.r.push_back(r);
        }
        return v;
    };
    // Two records of one id whose marks of 32 bits were the same (FNV-1a 0xab81e423).
    const std::uint64_t botsing_a =
        Record_merk(mut("BNK-7", "0", "3.00", "15", "6", "2007", "shop", "line 79718"));
    const std::uint64_t botsing_b =
        Record_merk(mut("BNK-7", "0", "3.00", "15", "6", "2007", "shop", "line 1018606"));
    ASSERT_NE(botsing_a, botsing_b);
    // Two transactions of one id that differ only in their category share a mark.
    const std::uint64_t twee = Record_merk(mut("BNK-2", "0", "3.00", "15", "6", "2007", "shop", "", "CAT-1"));
    ASSERT_EQ(twee, Record_merk(mut("BNK-2", "0", "3.00", "15", "6", "2007", "shop", "", "CAT-2")));

    Lijstwijziging eerste_weg;  // the first record deleted
    eerste_weg.weg.push_back({0, ""});
    Lijstwijziging verplaatst;  // the first record edited, its new date putting it second
    verplaatst.weg.push_back({0, ""});
    verplaatst.erbij = 1;
    Lijstwijziging eerste_deel_weg;  // the first split part deleted
    eerste_deel_weg.weg_delen.push_back({0, ""});
    // A transaction with three split parts of one id, as files made elsewhere hold them.
    const std::vector<R> drielingen = {{"BNK-3", 4, T, 31},
                                       {"SPL-1", 0, D, 10},
                                       {"SPL-1", 1, D, 11},
                                       {"SPL-1", 2, D, 12},
                                       {"RST-", 4, S, 31}};
    const std::vector<R> eerste_weg_uit = {
        {"BNK-3", 4, T, 31}, {"SPL-1", 0, D, 11}, {"SPL-1", 1, D, 12}, {"RST-", 4, S, 31}};
    struct Geval {
        const char* naam;
        std::vector<R> voor;
        int rij;
        const Lijstwijziging* wijziging;
        std::vector<R> na;
        int verwacht;
        std::string getoond_voor = "2007";
        std::string getoond_na = "2007";
    };
    const Geval gevallen[] = {
        {"twins, the first deleted",
         {{"BNK-2", 0, T, twee}, {"BNK-2", 1, T, twee}},
         1,
         &eerste_weg,
         {{"BNK-2", 0, T, twee}},
         0},
        {"twins, the first deleted: the second",
         {{"BNK-2", 0, T, twee}, {"BNK-2", 1, T, twee}},
         2,
         &eerste_weg,
         {{"BNK-2", 0, T, twee}},
         1},
        {"twins, one gone, the edit not known",
         {{"BNK-2", 0, T, twee}, {"BNK-2", 1, T, twee}},
         1,
         nullptr,
         {{"BNK-2", 0, T, twee}},
         0},
        {"twins, rows came above: each itself",
         {{"BNK-2", 0, T, twee}, {"BNK-2", 1, T, twee}},
         2,
         nullptr,
         {{"BNK-9", 0, T, 9}, {"BNK-2", 1, T, twee}, {"BNK-2", 2, T, twee}},
         3},
        {"twins, one categorised: itself",
         {{"BNK-2", 0, T, twee}, {"BNK-2", 1, T, twee}},
         1,
         nullptr,
         {{"BNK-2", 0, T, twee}, {"BNK-2", 1, T, twee}},
         1},
        {"marks of 32 bits alike",
         {{"BNK-7", 0, T, botsing_a}, {"BNK-7", 1, T, botsing_b}},
         1,
         nullptr,
         {{"BNK-7", 0, T, botsing_b}},
         0},
        {"marks of 32 bits alike: the other",
         {{"BNK-7", 0, T, botsing_a}, {"BNK-7", 1, T, botsing_b}},
         2,
         nullptr,
         {{"BNK-7", 0, T, botsing_b}},
         1},
        {"its date edited and moved",
         {{"STD-5", 0, T, 51}, {"BNK-6", 1, T, 6}},
         1,
         &verplaatst,
         {{"BNK-6", 0, T, 6}, {"STD-5", 1, T, 52}},
         2},
        {"its date edited and moved, the edit not known",
         {{"STD-5", 0, T, 51}, {"BNK-6", 1, T, 6}},
         1,
         nullptr,
         {{"BNK-6", 0, T, 6}, {"STD-5", 1, T, 52}},
         2},
        {"its remainder row, its transaction moved",
         {{"STD-5", 0, T, 51}, {"RST-", 0, S, 51}, {"BNK-6", 1, T, 6}},
         2,
         &verplaatst,
         {{"BNK-6", 0, T, 6}, {"STD-5", 1, T, 52}, {"RST-", 1, S, 52}},
         3},
        {"not found: never another record of its id at its place",
         {{"BNK-1", 0, T, 11}, {"BNK-1", 1, T, 12}},
         1,
         nullptr,
         {{"BNK-1", 0, T, 12}, {"BNK-1", 1, T, 13}},
         0},
        {"edited and moved among two of its id",
         {{"BNK-1", 0, T, 11}, {"BNK-1", 1, T, 12}},
         1,
         &verplaatst,
         {{"BNK-1", 0, T, 12}, {"BNK-1", 1, T, 13}},
         2},
        // A split part deleted where other parts of its transaction carry its id: the
        // deleted one is not found as its twin, nor each twin as the next.
        {"split parts of one id, the first deleted", drielingen, 2, &eerste_deel_weg, eerste_weg_uit, 0},
        {"split parts of one id, the first deleted: the second", drielingen, 3, &eerste_deel_weg,
         eerste_weg_uit, 2},
        {"split parts of one id, the first deleted: the third", drielingen, 4, &eerste_deel_weg,
         eerste_weg_uit, 3},
        {"split parts of one id, the first deleted: the remainder row", drielingen, 5, &eerste_deel_weg,
         eerste_weg_uit, 4},
        {"split parts of one id, one gone, the edit not known", drielingen, 2, nullptr, eerste_weg_uit, 0},
        {"split parts of one id, one gone, the edit not known: the third", drielingen, 4, nullptr,
         eerste_weg_uit, 3},
        {"split parts of one id that read alike, one gone, the edit not known",
         {{"BNK-3", 4, T, 31}, {"SPL-1", 0, D, 10}, {"SPL-1", 1, D, 10}},
         3,
         nullptr,
         {{"BNK-3", 4, T, 31}, {"SPL-1", 0, D, 10}},
         0},
        {"its one split part edited",
         {{"BNK-3", 4, T, 31}, {"SPL-1", 0, D, 10}},
         2,
         nullptr,
         {{"BNK-3", 4, T, 31}, {"SPL-1", 0, D, 19}},
         2},
        // Another year picked: a transaction of the same id there is another record.
        {"another year's record of its id",
         {{"BNK-1", 3, T, 11}},
         1,
         nullptr,
         {{"BNK-1", 8, T, 21}},
         0,
         "2007",
         "2006"},
        {"another year's record of its id, its split part",
         {{"BNK-1", 3, T, 11}, {"SPL-1", 0, D, 10}},
         2,
         nullptr,
         {{"BNK-1", 8, T, 21}, {"SPL-1", 0, D, 10}},
         0,
         "2007",
         "2006"},
        {"the same year picked again", {{"BNK-1", 3, T, 11}}, 1, nullptr, {{"BNK-1", 3, T, 11}}, 1},
        {"from a search to its record's year",
         {{"BNK-1", 8, T, 21}, {"BNK-1", 3, T, 11}},
         2,
         nullptr,
         {{"BNK-1", 3, T, 11}},
         1,
         "?BNK-1",
         "2007"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Rij_sleutel s = Sleutel_van(rijen_van(g.voor, g.getoond_voor), g.rij);
        if (g.wijziging) s = Na_wijziging(s, *g.wijziging);
        EXPECT_EQ(Zelfde_rij(rijen_van(g.na, g.getoond_na), s), g.verwacht);
    }
}

// 93,000 bank payments of the largest amount in a later year take the balances of an
// earlier year to the end of the 64-bit range: an expense added there is not followed
// with sums that overflow, and the list then shows what a build shows.
TEST_F(Lijstvolgen, BalancesNearTheEndsOfTheRangeAreBuiltAfresh) {
    data.lst_filesettings.set(1, "999999999999.99");
    std::vector<std::string> veel;
    for (int i = 0; i < 93000; ++i)
        veel.push_back(mut("BNK-" + std::to_string(i), "0", "999999999999.99", "1", "1", "2008"));
    for (int i = 0; i < 5; ++i)
        veel.push_back(mut("BNK-J" + std::to_string(i), "0", "1.00", "3", "1", "2007"));
    data.lst_mutaties.append_all(veel);
    Sorteer_mutaties(app, platform::no_progress());
    Vectorrijen rijen = bouw("2007");
    ASSERT_EQ(rijen.aantal(), 5);
    Lijstwijziging w;
    std::optional<std::size_t> plaats;
    Voeg_mutatie_in(app, mut("BNK-X", "0", "999999999999.99", "2", "1", "2007"), platform::no_progress(),
                    &plaats);
    ASSERT_TRUE(plaats);
    w.erbij = plaats;
    const std::optional<Na_volgen> na = Volg_lijstwijziging(app, opbouw, rijen, w, false);
    EXPECT_FALSE(na) << "followed with balances at the end of the range";
    rijen = bouw("2007");
    ASSERT_EQ(rijen.aantal(), 6);
    EXPECT_EQ(rijen.r[0].Sub(7), Saldo_cel(true, INT64_MAX, vorm));
}

}  // namespace
}  // namespace qz
