// The series of the line and bar chart for one year, its graph type and the scale the drawing shares.
#include "charts/lijn_series.h"

#include <cmath>
#include <optional>

#include "app/bestandsinstellingen.h"
#include "app/databestand.h"
#include "app/functies.h"
#include "app/mutaties.h"
#include "app/mutatiesoort.h"
#include "base/getallen.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"

namespace qz {
namespace {

// A failed step of a builder: its description goes into the error box.
struct Bouwfout {
    Reden beschrijving;
};

// A number written as the list items keep it: "." as decimal point.
std::string getal_tekst(double v) {
    if (v == 0) v = 0;  // no "-0"
    return general_number(v, 15);
}

std::string met_punt(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        if (c == ',') c = '.';
    return r;
}

// A field read strictly as a number (a failure ends the build with the error box).
double streng(std::string_view t) {
    double v = 0;
    if (!Lees_als_getal(t, v)) throw Bouwfout{reden::kGeenGetal};
    return v;
}

int streng_heel(std::string_view t) {
    const double v = streng(t);
    if (!(v >= -32768 && v <= 32767)) throw Bouwfout{Reden(reden::kOverloop).zin()};
    return static_cast<int>(std::nearbyint(v));
}

// The fields of a record as views into it; text after the last terminator is dropped.
void velden(std::string_view record, std::vector<std::string_view>& f) {
    f.clear();
    std::size_t begin = 0;
    for (std::size_t i = 0; i < record.size(); ++i)
        if (record[i] == kVeldTeken) {
            f.push_back(record.substr(begin, i - begin));
            begin = i + 1;
        }
}

// The year of a record: the first four digits of its sort key, the text between its
// last two terminators. A record whose key cannot be read belongs to no year.
std::optional<double> record_jaar(std::string_view record) {
    const std::size_t eind = record.rfind(kVeldTeken);
    if (eind == std::string_view::npos || eind == 0) return std::nullopt;
    const std::size_t begin = record.rfind(kVeldTeken, eind - 1);
    const std::size_t b = begin == std::string_view::npos ? 0 : begin + 1;
    const std::string_view sort = record.substr(b, eind - b);
    double j = 0;
    if (sort.size() < 4 || !Lees_als_getal(sort.substr(0, 4), j)) return std::nullopt;
    return j;
}

bool van_jaar(std::string_view record, double jaar) {
    const std::optional<double> j = record_jaar(record);
    return j && *j == jaar;
}

std::string_view veld(const std::vector<std::string_view>& f, std::size_t k) {
    if (k >= f.size()) throw Bouwfout{reden::kBereik};
    return f[k];
}

// Adds (or takes off) an amount at x: every point at x changes; without one, a new
// point at the end of the lists with the amount's own text.
void boek(std::vector<std::string>& xs, std::vector<std::string>& bs, int x, const std::string& a,
          bool aftrekken) {
    bool gevonden = false;
    const double waarde = lijst_getal(a);
    for (std::size_t k = 0; k < xs.size(); ++k)
        if (lijst_getal(xs[k]) == x) {
            bs[k] = getal_tekst(lijst_getal(bs[k]) + (aftrekken ? -waarde : waarde));
            gevonden = true;
        }
    if (gevonden) return;
    bs.push_back(aftrekken ? "-" + a : a);
    xs.push_back(std::to_string(x));
}

// The progress of one walk: about a hundred steps.
class Walk {
  public:
    Walk(platform::ProgressSink& v, std::size_t n) : v_(v), stap_(std::max<std::size_t>(1, n / 100)) {
        v_.set_range(0, static_cast<int>(std::min<std::size_t>(n + 1, 2000000000)));
        v_.set_value(0);
        v_.set_visible(true);
    }
    void bij(std::size_t i) {
        if (i % stap_ == 0) v_.set_value(static_cast<int>(std::min<std::size_t>(i, 2000000000)));
    }

  private:
    platform::ProgressSink& v_;
    std::size_t stap_;
};

// The start and end of every build: the checks of the common frame, the busy pointer,
// and the error box of the builder's code for a failed step.
template <typename F>
LijnUitkomst bouw(Toepassing& app, std::string_view jaar, const char* code, platform::ProgressSink& v,
                  F&& f) {
    if (app.data.lst_mutaties.empty() || jaar.empty()) return LijnUitkomst::Gestopt;
    double j = 0;
    if (!Lees_als_getal(jaar, j)) {
        Toon_foutmelding(app, reden::kGeenGetal, code);
        return LijnUitkomst::Fout;
    }
    v.set_busy(true);
    LijnUitkomst uitkomst;
    try {
        uitkomst = f(j);
    } catch (const Bouwfout& e) {
        v.set_busy(false);
        v.set_value(0);
        Toon_foutmelding(app, e.beschrijving, code);
        return LijnUitkomst::Fout;
    }
    v.set_busy(false);
    v.set_value(0);
    v.set_visible(false);
    return uitkomst;
}

}  // namespace

void LijnSeries::leeg() {
    lst_dagmaand_UIT.clear();
    lst_bedrag_UIT.clear();
    lst_dagmaand_IN.clear();
    lst_bedrag_IN.clear();
}

bool LijnSeries::te_tekenen(int type) const {
    if (type == kGrafiekSaldo) return Max_bedrag != 0 || !lst_bedrag_UIT.empty();
    return Max_bedrag != 0;
}

double lijst_getal(std::string_view tekst) {
    return leading_number(tekst);
}

int grafiek_type(bool inkomsten, bool uitgaven, bool catagorie, bool saldo) {
    if (saldo) return kGrafiekSaldo;
    int t = kGrafiekGeen;
    if (inkomsten) t = kGrafiekInkomsten;
    if (uitgaven) t = kGrafiekUitgaven;
    if (inkomsten && uitgaven) t = kGrafiekBeide;
    if (catagorie) t = kGrafiekCatagorie;
    return t;
}

LijnUitkomst Maak_inuit_lijn(Toepassing& app, std::string_view jaar, LijnSeries& s,
                             platform::ProgressSink& voortgang) {
    s.leeg();
    return bouw(app, jaar, "#F7-7", voortgang, [&](double j) {
        s.Max_bedrag = 0;
        s.Min_bedrag = 0;
        const Recordlijst& lijst = app.data.lst_mutaties;
        Walk walk(voortgang, lijst.size());
        std::vector<std::string_view> f;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            walk.bij(i);
            if (!van_jaar(lijst[i], j)) continue;
            velden(lijst[i], f);
            const int x = Dagen_voor_maand(streng_heel(veld(f, Veld_maand)));
            const std::string a = met_punt(veld(f, Veld_bedrag));
            const double soort = streng(veld(f, Veld_soort));
            if (soort == 0) boek(s.lst_dagmaand_UIT, s.lst_bedrag_UIT, x, a, false);
            if (soort == 1) boek(s.lst_dagmaand_IN, s.lst_bedrag_IN, x, a, false);
        }
        double totaal = 0, uit = 0, in = 0;
        for (const std::string& t : s.lst_bedrag_UIT) {
            const double v = lijst_getal(t);
            if (v > s.Max_bedrag) s.Max_bedrag = v;
            totaal += v;
            uit += v;
        }
        for (const std::string& t : s.lst_bedrag_IN) {
            const double v = lijst_getal(t);
            if (v > s.Max_bedrag) s.Max_bedrag = v;
            totaal += v;
            in += v;
        }
        s.Gemiddelde_IN = 0;
        s.Gemiddelde_UIT = 0;
        if (totaal > 0) {
            if (!s.lst_bedrag_UIT.empty())
                s.Gemiddelde_UIT = uit / static_cast<double>(s.lst_bedrag_UIT.size());
            if (!s.lst_bedrag_IN.empty()) s.Gemiddelde_IN = in / static_cast<double>(s.lst_bedrag_IN.size());
        }
        return LijnUitkomst::Getekend;
    });
}

LijnUitkomst Maak_catagorie_lijn(Toepassing& app, std::string_view jaar, std::string_view CaID, LijnSeries& s,
                                 platform::ProgressSink& voortgang) {
    s.leeg();
    if (!app.data.lst_mutaties.empty() && !jaar.empty() && CaID.empty()) return LijnUitkomst::Gestopt;
    return bouw(app, jaar, "#F7-8", voortgang, [&](double j) {
        const std::string id(CaID);
        const double budget = lijst_getal(Catagorie_veld(app, id, "budget"));
        const double cat_soort = streng(Catagorie_veld(app, id, "soort"));
        s.Max_bedrag = budget;
        s.Min_bedrag = 0;
        s.Gemiddelde = 0;
        std::vector<std::string_view> f;
        auto loop = [&](const Recordlijst& lijst) {
            Walk walk(voortgang, lijst.size());
            for (std::size_t i = 0; i < lijst.size(); ++i) {
                walk.bij(i);
                if (!van_jaar(lijst[i], j)) continue;
                velden(lijst[i], f);
                // Only the record's own category counts, not an id inside another text.
                if (f.size() <= Veld_CaID || f[Veld_CaID] != CaID) continue;
                const int x = Dagen_voor_maand(streng_heel(veld(f, Veld_maand)));
                const std::string a = met_punt(veld(f, Veld_bedrag));
                const double soort = streng(veld(f, Veld_soort));
                const bool uitgave = soort == 0, inkomst = soort == 1;
                if (cat_soort == 0 && (uitgave || inkomst))
                    boek(s.lst_dagmaand_UIT, s.lst_bedrag_UIT, x, a, inkomst);
                if (cat_soort == 1 && (uitgave || inkomst))
                    boek(s.lst_dagmaand_UIT, s.lst_bedrag_UIT, x, a, uitgave);
            }
        };
        loop(app.data.lst_mutaties);
        loop(app.data.lst_split);
        double som = 0;
        for (const std::string& t : s.lst_bedrag_UIT) {
            const double v = lijst_getal(t);
            if (v > s.Max_bedrag) s.Max_bedrag = v;
            som += v;
        }
        if (som > 0) s.Gemiddelde = som / static_cast<double>(s.lst_bedrag_UIT.size());
        return LijnUitkomst::Getekend;
    });
}

LijnUitkomst Maak_saldo_lijn(Toepassing& app, std::string_view jaar, LijnSeries& s,
                             platform::ProgressSink& voortgang) {
    s.lst_dagmaand_UIT.clear();
    s.lst_bedrag_UIT.clear();
    return bouw(app, jaar, "#F7-6", voortgang, [&](double j) {
        const Recordlijst& inst = app.data.lst_filesettings;
        if (inst.size() < 2) throw Bouwfout{reden::kBereik};
        const double B = read_balance(inst[1]);
        s.Max_bedrag = 0;
        s.Min_bedrag = 0;
        s.Gemiddelde = 0;
        double P = 0, N = 0;
        // The date of the bank record before this one: a point opens for every date.
        std::optional<std::string_view> vorige_datum;
        const Recordlijst& lijst = app.data.lst_mutaties;
        Walk walk(voortgang, lijst.size());
        std::vector<std::string_view> f;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            walk.bij(i);
            velden(lijst[i], f);
            int dag = streng_heel(veld(f, Veld_dag));
            const int x = Dag_van_jaar(streng_heel(veld(f, Veld_maand)), dag);
            if (!Is_bank_id(veld(f, Veld_MuID))) continue;
            N += P;
            P = lijst_getal(met_punt(veld(f, Veld_bedrag)));
            if (streng(veld(f, Veld_soort)) == 1) P = -P;
            const std::string_view datum = veld(f, Veld_sort);
            if (van_jaar(lijst[i], j) && (!vorige_datum || *vorige_datum != datum)) {
                const double p = B + N;
                // The first point sets both ends whatever its value: a balance of 0.00
                // is a balance like any other, not a scale still to be set.
                if (s.lst_bedrag_UIT.empty()) {
                    s.Max_bedrag = p;
                    s.Min_bedrag = p;
                }
                if (p > s.Max_bedrag) s.Max_bedrag = p;
                if (p < s.Min_bedrag) s.Min_bedrag = p;
                s.lst_bedrag_UIT.push_back(getal_tekst(p));
                s.lst_dagmaand_UIT.push_back(std::to_string(x));
            }
            vorige_datum = datum;
        }
        double som = 0;
        for (const std::string& t : s.lst_bedrag_UIT) som += lijst_getal(t);
        if (som != 0) s.Gemiddelde = som / static_cast<double>(s.lst_bedrag_UIT.size());
        return LijnUitkomst::Getekend;
    });
}

bool lijn_schaal(int type, double Max, double Min, double breedte, double hoogte, LijnSchaal& s) {
    if (type == kGrafiekSaldo || type == kGrafiekGeen) {
        double span = std::fabs(Max - Min);
        // A flat line still gets room above and below it.
        if (!(span > 0)) span = std::max(std::fabs(Max), 1.0);
        s.top = Max + 0.1 * span;
        s.bodem = Min - 0.1 * span;
    } else {
        s.top = Max + 0.29 * Max;
        s.bodem = Min - 0.25 * Max;
    }
    s.bereik = s.top - s.bodem;
    if (!(s.bereik > 0) || !std::isfinite(s.bereik) || !(breedte > 0) || !(hoogte > 0)) return false;
    s.u = breedte / 365;
    s.eenheid = hoogte / s.bereik;
    s.y0 = s.top * s.eenheid;
    return true;
}

}  // namespace qz
