// The rows of the transaction list without a window: running balance, split and remainder rows, totals.
#include "ledger/mutatielijst.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/mutatiesoort.h"
#include "app/recordplaats.h"
#include "app/vensterlayout.h"
#include "base/geheugen.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"

namespace qz {

const std::array<const char*, kLijstKolommen> kLijstKoppen = {
    "CRC32",       "Datum",        "Van\\Aan", "Omschrijving", "Catagorie",
    "Bedrag (in)", "Bedrag (uit)", "Saldo",    "DC",           "Sort"};

namespace {

// The fields of a record as views into it; a field past the last reads as empty.
// Made with a last field, it cuts only the fields up to that one (the build reads a few
// leading fields of every record and all of them only for the rows it shows); tot
// cuts further.
struct Velden {
    std::array<std::string_view, kMutatieVelden> v{};
    explicit Velden(std::string_view record, int laatste = kMutatieVelden - 1) : record_(record) {
        tot(laatste);
    }
    std::string_view operator[](int k) const { return v[static_cast<std::size_t>(k)]; }
    void tot(int laatste) {
        const std::size_t n = static_cast<std::size_t>(laatste) + 1;
        while (gesneden_ < n && begin_ < record_.size()) {
            const std::size_t eind = record_.find(kVeldTeken, begin_);
            if (eind == std::string_view::npos) {
                begin_ = record_.size();
                break;
            }
            v[gesneden_++] = record_.substr(begin_, eind - begin_);
            begin_ = eind + 1;
        }
    }

  private:
    std::string_view record_;
    std::size_t gesneden_ = 0;  // fields cut so far
    std::size_t begin_ = 0;     // where the next one starts
};

long long geheel(std::string_view veld) {
    return leading_int(veld);
}

// Day, month and year as numbers; a field that is no number counts as 0.
struct Datum {
    long long dag = 0, maand = 0, jaar = 0;
    bool operator==(const Datum&) const = default;
};

Datum datum_van(const Velden& f) {
    return {geheel(f[Veld_dag]), geheel(f[Veld_maand]), geheel(f[Veld_jaar])};
}

std::string datum_tekst(const Datum& d, bool maand_eerst) {
    const long long eerste = maand_eerst ? d.maand : d.dag;
    const long long tweede = maand_eerst ? d.dag : d.maand;
    return std::to_string(eerste) + "-" + std::to_string(tweede) + "-" + std::to_string(d.jaar);
}

// Every CR and every LF becomes one blank.
std::string omschrijving_tekst(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c == '\r' || c == '\n') c = ' ';
    return r;
}

// Every CR LF pair becomes one blank; a lone CR or LF stays.
std::string zonder_crlf(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            r += ' ';
            ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

bool is_inkomen(std::string_view soort) {
    return soort == "1";
}

std::string deel_tekst(const Velden& f, const Lijstvorm& vorm) {
    return Bedrag_tekst(Bedrag_centen(f[Veld_bedrag]), vorm.munteenheid, vorm.decimaal) + " " +
           zonder_crlf(f[Veld_details]);
}

// The split parts of each transaction: for every field after the first of every split
// record (a field that "½" + id + "½" can match), the positions of the records that
// hold it, in list order.
using Delenkaart = std::unordered_map<std::string_view, std::vector<std::uint32_t>>;

Delenkaart delen_per_id(const Recordlijst& lst_split) {
    Delenkaart kaart;
    kaart.reserve(lst_split.size() * 2);
    for (std::size_t i = 0; i < lst_split.size(); ++i) {
        std::string_view rec = lst_split[i];
        std::size_t k = 0;
        std::unordered_set<std::string_view> gezien;
        for_each_terminated(rec, kVeldTeken, [&](std::string_view f) {
            if (k++ == 0 || f.empty() || !gezien.insert(f).second) return;
            kaart[f].push_back(static_cast<std::uint32_t>(i));
        });
    }
    return kaart;
}

std::int64_t som(std::int64_t a, std::int64_t b) {
    return Saldo_som(a, b);
}
// -a, held at the end of the range likewise.
std::int64_t tegen(std::int64_t a) {
    return a == INT64_MIN ? INT64_MAX : -a;
}

const std::vector<std::uint32_t>* delen_van(const Delenkaart& kaart, std::string_view id) {
    if (id.empty()) return nullptr;
    auto it = kaart.find(id);
    return it == kaart.end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace

// ---------------------------------------------------------------- numbers and texts

std::int64_t Saldo_som(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

std::int64_t Bedrag_centen(std::string_view veld) {
    const double waarde = leading_number(veld);
    if (!std::isfinite(waarde) || std::fabs(waarde) >= 1e13) return 0;
    const std::int64_t centen = std::llround(waarde * 100.0);
    return centen > kGrootsteCenten || centen < -kGrootsteCenten ? 0 : centen;
}

std::string Bedrag_tekst(std::int64_t centen, std::string_view munteenheid, char decimaal) {
    const bool negatief = centen < 0;
    const std::uint64_t a =
        negatief ? 0 - static_cast<std::uint64_t>(centen) : static_cast<std::uint64_t>(centen);
    std::string r(munteenheid);
    r += ' ';
    if (negatief) r += '-';
    r += std::to_string(a / 100);
    r += decimaal;
    const unsigned rest = static_cast<unsigned>(a % 100);
    r += static_cast<char>('0' + rest / 10);
    r += static_cast<char>('0' + rest % 10);
    return r;
}

std::string Vast_getal(double waarde, char decimaal) {
    if (!std::isfinite(waarde)) waarde = 0;
    const std::string t = Bedrag_tekst(static_cast<std::int64_t>(std::llround(waarde * 100.0)), "", decimaal);
    return t.substr(1);  // without the blank after the (empty) currency
}

Lijstvorm lijstvorm_uit(const QF_Data& data, char decimaal) {
    Lijstvorm v;
    v.verberg_split = data.Instelling[Instelling_verberg_split] == "1";
    v.maand_eerst = data.Instelling[Instelling_datum] == "1";
    v.decimaal = decimaal;
    v.munteenheid = data.Huidige_munteenheid;
    return v;
}

const std::string& Catagorie_namen::naam(const std::string& CaID) {
    auto it = namen_.find(CaID);
    if (it == namen_.end()) it = namen_.emplace(CaID, Catagorie_veld(app_, CaID, "naam")).first;
    return it->second;
}

// ---------------------------------------------------------------- the build

namespace {

// What one record does to the balance of the records after it (the balance is walked
// back from the newest): a bank transaction's amount, negative for income; 0 for others.
std::int64_t saldo_effect(const Velden& f) {
    if (!Is_bank_id(f[Veld_MuID])) return 0;
    const std::int64_t bedrag = Bedrag_centen(f[Veld_bedrag]);
    return is_inkomen(f[Veld_soort]) ? -bedrag : bedrag;
}

// The rows of transaction i (fields f) at the end of rijen: its own row, then its split
// parts (the split records at delen) and the remainder row unless they are hidden.
// nieuwe_datum: no row of an earlier-listed transaction has its date. W: what the
// bank transactions before it did to the balance.
void voeg_transactie_toe(Toepassing& app, const Lijstvorm& vorm, std::size_t i, const Velden& f,
                         const std::vector<std::uint32_t>* delen, bool nieuwe_datum, std::int64_t B0,
                         std::int64_t W, Catagorie_namen& namen, std::vector<Mutatie_lijstrij>& rijen) {
    const QF_Data& d = app.data;
    const std::string_view id = f[Veld_MuID];
    const bool bank = Is_bank_id(id);
    const std::int64_t bedrag = Bedrag_centen(f[Veld_bedrag]);
    const bool inkomen = is_inkomen(f[Veld_soort]);
    auto categorie = [&](std::string_view CaID) -> std::string {
        if (CaID.size() < 4) return {};
        return namen.naam(std::string(CaID));
    };

    const bool heeft_delen = delen != nullptr;
    Mutatie_lijstrij& r = rijen.emplace_back();
    r.Text = std::string(id);
    r.positie = i;
    r.saldo_w = W;
    const std::uint64_t merk = Record_merk(d.lst_mutaties[i]);
    r.merk = merk;
    r.Sub(1) = datum_tekst(datum_van(f), vorm.maand_eerst);
    r.Sub(2) = std::string(f[Veld_vanaan]);
    r.Sub(3) =
        heeft_delen && vorm.verberg_split ? app.Tekst(12, 28) : omschrijving_tekst(f[Veld_omschrijving]);
    r.Sub(4) = categorie(f[Veld_CaID]);
    const std::string bedrag_tekst = Bedrag_tekst(bedrag, vorm.munteenheid, vorm.decimaal);
    if (heeft_delen && !vorm.verberg_split) {
        r.Sub(5) = kBlank;
        r.Sub(6) = kBlank;
    } else {
        r.Sub(5) = inkomen ? bedrag_tekst : kBlank;
        r.Sub(6) = inkomen ? kBlank : bedrag_tekst;
    }
    // The closing balance of a date stands on its first listed row.
    if (bank) r.Sub(7) = Saldo_cel(nieuwe_datum, som(B0, W), vorm);
    r.Sub(8) = (inkomen ? "+" : "-") + std::string(f[Veld_bedrag]);

    if (!heeft_delen || vorm.verberg_split) return;
    std::int64_t S = 0;
    // The rows may move while parts are added: work from the id, not the row.
    for (std::uint32_t k : *delen) {
        const Velden p(d.lst_split[k]);
        const std::int64_t deel = Bedrag_centen(p[Veld_bedrag]);
        S = som(S, deel);
        Mutatie_lijstrij& pr = rijen.emplace_back();
        pr.Text = std::string(p[Veld_MuID]);
        pr.positie = k;
        pr.soort = Rijsoort::Deel;
        pr.merk = Record_merk(d.lst_split[k]);
        pr.Sub(1) = datum_tekst(datum_van(p), vorm.maand_eerst);
        pr.Sub(3) = deel_tekst(p, vorm);
        pr.Sub(4) = categorie(p[Veld_CaID]);
        const std::string t = Bedrag_tekst(deel, vorm.munteenheid, vorm.decimaal);
        const bool deel_inkomen = is_inkomen(p[Veld_soort]);
        pr.Sub(5) = deel_inkomen ? t : kBlank;
        pr.Sub(6) = deel_inkomen ? kBlank : t;
        pr.Sub(8) = "S";
    }
    const std::int64_t R = som(bedrag, tegen(S));
    if (R == 0) return;
    Mutatie_lijstrij& rr = rijen.emplace_back();
    rr.Text = "RST-";
    rr.positie = i;
    rr.soort = Rijsoort::Rest;
    rr.merk = merk;
    rr.Sub(1) = kBlank;
    rr.Sub(2) = kBlank;
    rr.Sub(3) = Bedrag_tekst(R, vorm.munteenheid, vorm.decimaal) + " " + app.Tekst(12, 29);
    const bool links = inkomen == (R > 0);  // the remainder counts as income
    const std::string t = Bedrag_tekst(R > 0 ? R : tegen(R), vorm.munteenheid, vorm.decimaal);
    rr.Sub(5) = links ? t : kBlank;
    rr.Sub(6) = links ? kBlank : t;
    rr.Sub(8) = "S";
}

// The split records that are parts of id, in list order (as delen_per_id gives them).
std::vector<std::uint32_t> delen_van_id(const Recordlijst& lst_split, std::string_view id) {
    std::vector<std::uint32_t> r;
    if (id.empty()) return r;
    for (std::size_t i = 0; i < lst_split.size(); ++i) {
        std::string_view rec = lst_split[i];
        if (rec.find(id) == std::string::npos) continue;
        std::size_t k = 0;
        bool houdt = false;
        for_each_terminated(rec, kVeldTeken, [&](std::string_view f) {
            if (k++ > 0 && f == id) houdt = true;
        });
        if (houdt) r.push_back(static_cast<std::uint32_t>(i));
    }
    return r;
}

}  // namespace

std::uint64_t Record_merk(std::string_view record) {
    // FNV-1a (64 bits) over the fields but the category's, each closed by the field mark.
    std::uint64_t h = 14695981039346656037ull;
    std::size_t veld = 0;
    for (const char c : record) {
        if (veld != Veld_CaID || c == kVeldTeken) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        if (c == kVeldTeken) ++veld;
    }
    return h;
}

std::string Saldo_cel(bool nieuwe_datum, std::int64_t saldo, const Lijstvorm& vorm) {
    return nieuwe_datum ? Bedrag_tekst(saldo, vorm.munteenheid, vorm.decimaal) : kBlank;
}

std::int64_t Beginsaldo(const QF_Data& d) {
    if (d.lst_filesettings.size() <= 1) return 0;
    std::string s(d.lst_filesettings[1]);
    for (char& c : s)
        if (c == ',') c = '.';
    return Bedrag_centen(s);
}

std::int64_t Saldo_effect(std::string_view record) {
    return saldo_effect(Velden(record));
}

bool Zelfde_datum(std::string_view a, std::string_view b) {
    return datum_van(Velden(a)) == datum_van(Velden(b));
}

std::vector<Mutatie_lijstrij> Maak_transactie_rijen(Toepassing& app, const Lijstvorm& vorm, std::size_t i,
                                                    bool nieuwe_datum, std::int64_t W,
                                                    Catagorie_namen& namen) {
    std::vector<Mutatie_lijstrij> rijen;
    const Velden f(app.data.lst_mutaties[i]);
    const std::vector<std::uint32_t> delen = delen_van_id(app.data.lst_split, f[Veld_MuID]);
    voeg_transactie_toe(app, vorm, i, f, delen.empty() ? nullptr : &delen, nieuwe_datum, Beginsaldo(app.data),
                        W, namen, rijen);
    return rijen;
}

std::vector<Mutatie_lijstrij> Maak_mutatie_rijen(Toepassing& app, const Lijstvorm& vorm,
                                                 platform::ProgressSink& voortgang, Lijstopbouw* opbouw) {
    const QF_Data& d = app.data;
    std::vector<Mutatie_lijstrij> rijen;
    const std::size_t n = d.lst_mutaties.size();
    const bool zoeken = !vorm.zoektekst.empty();
    const Delenkaart delen = delen_per_id(d.lst_split);
    Catagorie_namen namen(app);

    // In search mode: which split records hold the search text.
    std::vector<bool> deel_past;
    if (zoeken) {
        deel_past.resize(d.lst_split.size());
        for (std::size_t i = 0; i < d.lst_split.size(); ++i)
            deel_past[i] = find_nocase(d.lst_split[i], vorm.zoektekst) != std::string::npos;
    }

    // The balance, in cents: B0 walked back over the bank transactions passed (W).
    const std::int64_t B0 = Beginsaldo(d);
    std::int64_t W = 0;
    std::int64_t effecten = 0;
    bool vorige_gezet = false;
    Datum vorige;

    const std::size_t stap = std::max<std::size_t>(1, n / 100);
    voortgang.set_range(0, static_cast<int>(std::min<std::size_t>(n, 0x7fffffff)));
    if (!zoeken) {
        // Room for the year's rows at once: the transactions whose closing date key is of
        // the year (what a record of this program holds), and a part and a remainder row
        // for each split part up to as many again.
        std::size_t van_het_jaar = 0;
        for (std::string_view record : d.lst_mutaties)
            van_het_jaar += record.size() >= 9 && record.substr(record.size() - 9, 4) == vorm.jaar;
        rijen.reserve(van_het_jaar + std::min(2 * d.lst_split.size(), van_het_jaar) + 16);
        maak_aanwezig(rijen.data(), rijen.capacity() * sizeof(Mutatie_lijstrij));
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (i % stap == 0) voortgang.set_value(static_cast<int>(i));
        std::string_view record = d.lst_mutaties[i];
        // The year decides (when not searching) whether the rest of the record is read
        // for rows; the balance needs the kind, the amount and the id of every record.
        Velden f(record, Veld_jaar);
        const bool van_jaar = !zoeken && f[Veld_jaar] == vorm.jaar;
        f.tot(zoeken || van_jaar ? kMutatieVelden - 1 : Veld_MuID);
        const std::int64_t E = saldo_effect(f);
        const std::string_view id = f[Veld_MuID];

        const std::vector<std::uint32_t>* mijn_delen = nullptr;
        bool getoond;
        if (zoeken) {
            mijn_delen = delen_van(delen, id);
            getoond = find_nocase(record, vorm.zoektekst) != std::string::npos;
            if (!getoond && mijn_delen)
                for (std::uint32_t k : *mijn_delen)
                    if (deel_past[k]) {
                        getoond = true;
                        break;
                    }
        } else {
            getoond = van_jaar;
            if (getoond && !delen.empty()) mijn_delen = delen_van(delen, id);
        }
        if (getoond) {
            const Datum datum = datum_van(f);
            const bool nieuwe_datum = !vorige_gezet || !(datum == vorige);
            voeg_transactie_toe(app, vorm, i, f, mijn_delen, nieuwe_datum, B0, W, namen, rijen);
            vorige = datum;
            vorige_gezet = true;
        }
        W = som(W, E);
        effecten = som(effecten, E < 0 ? tegen(E) : E);
    }
    if (opbouw) {
        opbouw->vorm = vorm;
        opbouw->beginsaldo = B0;
        opbouw->effecten = effecten;
        opbouw->delen = d.lst_split.size();
    }
    return rijen;
}

// ---------------------------------------------------------------- one row

void Werk_rij_bij(Toepassing& app, Mutatie_lijstrij& rij, const Lijstvorm& vorm, Catagorie_namen& namen) {
    const QF_Data& d = app.data;
    if (rij.soort == Rijsoort::Rest) return;
    const bool transactie = rij.soort == Rijsoort::Transactie;
    std::string record;
    if (const auto p = Zoek_eigen_record(d, {rij.Text, rij.positie, rij.soort})) {
        rij.positie = p->index;
        record = transactie ? d.lst_mutaties[p->index] : d.lst_split[p->index];
    }
    const Velden f(record);
    const std::string_view CaID = f[Veld_CaID];
    if (transactie) {
        rij.Sub(2) = std::string(f[Veld_vanaan]);
        rij.Sub(3) = omschrijving_tekst(f[Veld_omschrijving]);
        if (CaID.size() >= 4)
            rij.Sub(4) = namen.naam(std::string(CaID));
        else if (CaID.empty())
            rij.Sub(4).clear();
        if (vorm.verberg_split && Heeft_splitsing(d, rij.Text)) rij.Sub(4) = app.Tekst(12, 28);
    } else {
        if (!record.empty()) rij.Text = std::string(f[Veld_MuID]);
        rij.Sub(3) = deel_tekst(f, vorm);
        if (CaID.size() >= 4)
            rij.Sub(4) = namen.naam(std::string(CaID));
        else if (CaID.empty())
            rij.Sub(4) = kBlank;
    }
}

// ---------------------------------------------------------------- years, totals, state

namespace {
long long jaar_van(std::string_view r) {
    if (r.size() > 9) r = r.substr(r.size() - 9);
    return geheel(r.substr(0, 4));
}
}  // namespace

std::string Jaar_van_record(std::string_view record) {
    return std::to_string(jaar_van(record));
}

std::vector<std::string> Jaren_lijst(const QF_Data& data) {
    std::vector<std::string> jaren;
    std::unordered_set<long long> gezien;
    for (std::string_view record : data.lst_mutaties) {
        const long long jaar = jaar_van(record);
        if (gezien.insert(jaar).second) jaren.push_back(std::to_string(jaar));
    }
    return jaren;
}

double Cel_waarde(std::string_view cel, std::string_view munteenheid) {
    std::string s(cel);
    for (char& c : s)
        if (c == ',') c = '.';
    if (!munteenheid.empty()) {
        for (std::size_t p = s.find(munteenheid); p != std::string::npos; p = s.find(munteenheid, p))
            s.erase(p, munteenheid.size());
    }
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    const std::size_t e = s.find_last_not_of(' ');
    return leading_number(std::string_view(s).substr(b, e - b + 1));
}

void Tel_rij_op(Selectie_totalen& t, const Mutatie_lijstrij& rij, std::string_view munteenheid) {
    ++t.aantal;
    t.credit += Cel_waarde(rij.Sub(5), munteenheid);
    t.debet += Cel_waarde(rij.Sub(6), munteenheid);
}

Menu_toestand Menu_status(bool heeft_rijen, std::string_view Selected_MuID, Rijsoort soort) {
    if (!heeft_rijen) return Menu_toestand::GeenRijen;
    if (Selected_MuID.empty()) return Menu_toestand::GeenSelectie;
    switch (soort) {
        case Rijsoort::Transactie:
            return Menu_toestand::Transactie;
        case Rijsoort::Deel:
            return Menu_toestand::Splitsing;
        case Rijsoort::Rest:
            break;
    }
    return Menu_toestand::Rest;
}

int Omschrijving_breedte_van(double lijst_breedte, const QF_Data& data, int Saldo_breedte) {
    const auto w = [&](int k) { return leading_number(data.Instelling[static_cast<std::size_t>(k)]); };
    const double rest = lijst_breedte -
                        (w(Kolombreedte_datum) + w(Kolombreedte_vanaan) + w(Kolombreedte_catagorie) +
                         2 * w(Kolombreedte_bedrag) + Saldo_breedte) -
                        360;
    const std::int32_t r = round_even(rest);
    return r < 0 ? 0 : r;
}

}  // namespace qz
