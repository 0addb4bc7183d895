// What the pie chart window shows: the year's months, slices per category or per name, legend and texts.
#include "charts/pie_gegevens.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "app/bestandsinstellingen.h"
#include "app/databestand.h"
#include "app/functies.h"
#include "app/mutaties.h"
#include "base/getallen.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "charts/pie_kleuren.h"
#include "ledger/catagorien.h"

namespace qz {
namespace {

// A number written with "." as decimal point, as a new slice's amount is kept.
std::string getal_tekst(double v) {
    return general_number(v, 15);
}

// The shown year as a number; nothing for an empty text. False (after the error box)
// for a text that is no number.
bool lees_jaar(Toepassing& app, std::string_view jaar, std::optional<double>& waarde, const char* code) {
    // An empty year is no error. pie_maanden then returns no months, and pie_per_catagorie finds
    // nothing in the period and ends in GeenGegevens.
    waarde.reset();
    if (jaar.empty()) return true;
    double v = 0;
    if (!Lees_als_getal(jaar, v)) {
        Toon_foutmelding(app, reden::kGeenGetal, code);
        return false;
    }
    waarde = v;
    return true;
}

// The slices being built: keys, with their amounts kept as texts.
class Slices {
  public:
    Slices(std::vector<std::string>& keys, std::vector<std::string>& bedragen, char decimaal)
        : keys_(keys), bedragen_(bedragen), decimaal_(decimaal) {}

    // Adds the amount to the slice of the key; true when the slice is new.
    bool add(const std::string& key, double bedrag) {
        // A repeated key is summed into its text. Key "7" with 12.5 and then 3 keeps one slice,
        // rewritten via format_fixed. A new key keeps its first amount in getal_tekst form.
        const auto it = index_.find(key);
        if (it != index_.end()) {
            std::string& t = bedragen_[it->second];
            t = format_fixed(lees_lijstgetal(t) + bedrag, decimaal_);
            return false;
        }
        // index_ gives each key's position in both caller lists, which grow in step.
        index_.emplace(key, keys_.size());
        keys_.push_back(key);
        bedragen_.push_back(getal_tekst(bedrag));
        return true;
    }

  private:
    std::vector<std::string>& keys_;
    std::vector<std::string>& bedragen_;
    char decimaal_;
    std::unordered_map<std::string, std::size_t> index_;
};

// A record of the period, split into its fields.
struct Record {
    std::vector<std::string> f;
    int soort = 0;
    double bedrag = 0;
};

// Splits the record and reads its kind (strictly) and amount. False after the error
// box for a record without the fields or with a kind that is no number.
bool lees_record(Toepassing& app, std::string_view tekst, Record& r, const char* code) {
    r.f = split_fields(tekst);
    // There must be more than Veld_CaID fields, so f[Veld_CaID] exists.
    if (r.f.size() <= Veld_CaID) {
        Toon_foutmelding(app, reden::kBereik, code);
        return false;
    }
    double soort = 0;
    // The kind must be a number from −32768 to 32767 and is then rounded, so "40000" ends in the
    // error box. The amount is read without a check.
    if (!Lees_als_getal(r.f[Veld_soort], soort) || !(soort >= -32768 && soort <= 32767)) {
        Toon_foutmelding(app, reden::kGeenGetal, code);
        return false;
    }
    r.soort = static_cast<int>(std::nearbyint(soort));
    r.bedrag = lees_lijstgetal(r.f[Veld_bedrag]);
    return true;
}

// Whether a category record carries the id as a whole field.
class CategorieCache {
  public:
    explicit CategorieCache(const QF_Data& data) : data_(data) {}
    // The id must stand between two separators in any field of any category record. Each answer,
    // found or not, is kept per id.
    bool bestaat(const std::string& id) {
        const auto it = cache_.find(id);
        if (it != cache_.end()) return it->second;
        std::string key;
        key += kVeldTeken;
        key += id;
        key += kVeldTeken;
        bool gevonden = false;
        for (std::string_view record : data_.lst_catagorien)
            if (record.find(key) != std::string::npos) {
                gevonden = true;
                break;
            }
        cache_.emplace(id, gevonden);
        return gevonden;
    }

  private:
    const QF_Data& data_;
    std::unordered_map<std::string, bool> cache_;
};

void percentages(PieLijsten& l, double totaal) {
    for (const std::string& b : l.lst_bedrag) {
        // Callers clear the list first and pass a total that is not zero. Amounts 30 and 10 with
        // total 40 give 75 and 25, written with '.'.
        const float p = static_cast<float>(lees_lijstgetal(b) * 100 / totaal);
        l.lst_percentage.push_back(format_fixed(p, '.'));
    }
}

}  // namespace

double lees_lijstgetal(std::string_view text) {
    return read_balance(text);
}

std::string format_heel(double v) {
    // A value that rounds to zero, such as −0.3, is written as 0 rather than −0. 99.5 gives 100.
    if (!std::isfinite(v)) return "0";
    return getal_tekst(std::round(v) == 0 ? 0.0 : std::round(v));
}

int pie_type(bool inkomsten, bool uitgaven) {
    int t = kPieGeen;
    if (inkomsten) t = kPieInkomsten;
    // Expenses override income, and both together give kPieBeide.
    if (uitgaven) t = kPieUitgaven;
    if (inkomsten && uitgaven) t = kPieBeide;
    return t;
}

std::vector<std::string> pie_maanden(Toepassing& app, std::string_view jaar) {
    std::vector<std::string> maanden;
    std::optional<double> getoond;
    if (!lees_jaar(app, jaar, getoond, "#F8-1") || !getoond) return maanden;
    bool gezien[13] = {};
    // Months come in the order they first appear in the records, each once, not in calendar order.
    for (std::string_view record : app.data.lst_mutaties) {
        // The sort key: the last field, yyyymmdd.
        const std::size_t eind = record.rfind(kVeldTeken);
        if (eind == std::string::npos) continue;
        // With a single separator, the key starts at the record's first character.
        const std::size_t begin = eind == 0 ? std::string::npos : record.rfind(kVeldTeken, eind - 1);
        const std::string_view sort = std::string_view(record).substr(
            begin == std::string::npos ? 0 : begin + 1, eind - (begin == std::string::npos ? 0 : begin + 1));
        double j = 0, m = 0;
        // The key needs at least six characters, the year in the first four and a month from 1 to
        // 12 in the next two. For example, 20230415 in year 2023 adds month 4.
        if (sort.size() < 6 || !Lees_als_getal(sort.substr(0, 4), j) || j != *getoond) continue;
        if (!Lees_als_getal(sort.substr(4, 2), m) || m < 1 || m > 12) continue;
        const int maand = static_cast<int>(m);
        if (gezien[maand]) continue;
        gezien[maand] = true;
        maanden.push_back(Maand_naam(app.taal, maand));
    }
    return maanden;
}

PieResultaat pie_per_catagorie(Toepassing& app, const PieSelectie& sel, PieLijsten& l) {
    PieResultaat r;
    l.lst_catagorien.clear();
    l.lst_bedrag.clear();
    l.lst_percentage.clear();
    l.combo_cat.clear();
    const QF_Data& data = app.data;

    std::optional<double> jaar;
    if (!lees_jaar(app, sel.jaar, jaar, "#F8-6")) {
        r.uitkomst = PieUitkomst::Fout;
        return r;
    }
    auto in_periode = [&](std::size_t i, std::string_view lijst) {
        // Without a year nothing is in the period, and month 0 means the whole year.
        if (!jaar || Mutatie_jaar(app, i, lijst) != *jaar) return false;
        return sel.maand == 0 || Mutatie_maand(app, i, lijst) == sel.maand;
    };

    double totaal = 0;
    Record rec;
    if (sel.Pie_type == kPieUitgaven || sel.Pie_type == kPieInkomsten) {
        Slices slices(l.lst_catagorien, l.lst_bedrag, sel.decimaal);
        CategorieCache categorieen(data);
        auto lees = [&](const Recordlijst& lijst, std::string_view woord, bool telt_mee) {
            for (std::size_t i = 0; i < lijst.size(); ++i) {
                if (!in_periode(i, woord)) continue;
                if (!lees_record(app, lijst[i], rec, "#F8-6")) return false;
                if (rec.soort != sel.Pie_type) continue;
                const std::string& id = rec.f[Veld_CaID];
                // An id that no category has counts as uncategorised.
                if (!id.empty() && categorieen.bestaat(id) && slices.add(id, rec.bedrag))
                    l.combo_cat.push_back(Catagorie_veld(app, id, "naam"));
                // Only bank records count toward the total, while split amounts go into slices
                // only. Vul_pie_info shows the total minus the slices as the rest.
                if (telt_mee) totaal += rec.bedrag;
            }
            return true;
        };
        // The first record that fails to read stops both loops, after its error box.
        if (!lees(data.lst_mutaties, "BNK-", true) || !lees(data.lst_split, "SPL-", false)) {
            r.uitkomst = PieUitkomst::Fout;
            return r;
        }
    } else if (sel.Pie_type == kPieBeide) {
        // Only bank records are read here: kind 0 sums into the first slice and kind 1 into the
        // second.
        double uit = 0, in = 0;
        for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i) {
            if (!in_periode(i, "BNK-")) continue;
            if (!lees_record(app, data.lst_mutaties[i], rec, "#F8-6")) {
                r.uitkomst = PieUitkomst::Fout;
                return r;
            }
            if (rec.soort == 0) uit += rec.bedrag;
            if (rec.soort == 1) in += rec.bedrag;
        }
        l.lst_catagorien = {app.Tekst(9, 35), app.Tekst(9, 36)};
        l.lst_bedrag = {getal_tekst(uit), getal_tekst(in)};
        totaal = uit + in;
    }
    r.totaal = totaal;
    // An overflowing or NaN total is an error before the zero test.
    if (!std::isfinite(totaal)) {
        Toon_foutmelding(app, reden::kOverloop, "#F8-6");
        r.uitkomst = PieUitkomst::Fout;
        return r;
    }
    // A zero total, kPieBeide included, means no data rather than an error.
    if (totaal == 0) {
        r.uitkomst = PieUitkomst::GeenGegevens;
        return r;
    }
    // The total is not zero but no slice exists, so every amount was uncategorised.
    if (l.lst_catagorien.empty()) {
        r.uitkomst = PieUitkomst::NietGecategoriseerd;
        return r;
    }
    percentages(l, totaal);
    if (sel.Pie_type == kPieBeide) {
        // These are the same colour numbers pie_legenda gives the two rows.
        r.kleuren = {17, 10};
    } else {
        for (const std::string& id : l.lst_catagorien) {
            double kleur = 0;
            // Each slice takes its category's colour field, and one that is no number stops with
            // Fout.
            if (!Lees_als_getal(Catagorie_veld(app, id, "kleur"), kleur)) {
                Toon_foutmelding(app, reden::kGeenGetal, "#F8-6");
                r.uitkomst = PieUitkomst::Fout;
                return r;
            }
            r.kleuren.push_back(static_cast<float>(kleur));
        }
    }
    r.uitkomst = PieUitkomst::Tekenen;
    return r;
}

PieResultaat pie_per_naam(Toepassing& app, const PieSelectie& sel, std::string_view CaID, PieLijsten& l) {
    PieResultaat r;
    // lst_catagorien is left as it is.
    l.lst_selvanaan.clear();
    l.lst_seldatum.clear();
    l.lst_bedrag.clear();
    l.lst_percentage.clear();
    const QF_Data& data = app.data;

    std::optional<double> jaar;
    if (!lees_jaar(app, sel.jaar, jaar, "#F8-7")) {
        r.uitkomst = PieUitkomst::Fout;
        return r;
    }
    double totaal = 0;
    Record rec;
    Slices slices(l.lst_selvanaan, l.lst_bedrag, sel.decimaal);
    auto lees = [&](const Recordlijst& lijst, std::string_view woord) {
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            std::string_view tekst = lijst[i];
            // A cheap test first: the id must stand in the record at all.
            if (CaID.empty() || tekst.find(CaID) == std::string::npos) continue;
            // The month must equal sel.maand exactly, so here 0 does not stand for the whole year.
            if (!jaar || Mutatie_jaar(app, i, woord) != *jaar || Mutatie_maand(app, i, woord) != sel.maand)
                continue;
            if (!lees_record(app, tekst, rec, "#F8-7")) return false;
            // The substring may have matched another field, so only a record whose category field
            // is the id, of the chosen kind, counts.
            if (rec.f[Veld_CaID] != CaID || rec.soort != sel.Pie_type) continue;
            // A record without a name field adds to the slice with an empty name, which the legend
            // shows as "?".
            slices.add(rec.f.size() > Veld_vanaan ? rec.f[Veld_vanaan] : std::string(), rec.bedrag);
            totaal += rec.bedrag;
        }
        return true;
    };
    if (!lees(data.lst_mutaties, "BNK-") || !lees(data.lst_split, "SPL-")) {
        r.uitkomst = PieUitkomst::Fout;
        return r;
    }
    r.totaal = totaal;
    // The checks run in order: no slices, more than kMaxNamen names, then a zero or overflowing
    // total, which here is an error.
    if (l.lst_selvanaan.empty()) {
        r.uitkomst = PieUitkomst::GeenSlices;
        return r;
    }
    if (l.lst_selvanaan.size() > kMaxNamen) {
        r.uitkomst = PieUitkomst::TeVeelNamen;
        return r;
    }
    if (totaal == 0 || !std::isfinite(totaal)) {
        Toon_foutmelding(app, totaal == 0 ? reden::kDelingDoorNul : reden::kOverloop, "#F8-7");
        r.uitkomst = PieUitkomst::Fout;
        return r;
    }
    percentages(l, totaal);
    for (std::size_t k = 0; k < l.lst_selvanaan.size(); ++k) {
        // Colour numbers count up from 10 for income and 15 for expenses, as in pie_legenda. Other
        // kinds get no colours.
        if (sel.Pie_type == kPieInkomsten) r.kleuren.push_back(static_cast<float>(k + 10));
        if (sel.Pie_type == kPieUitgaven) r.kleuren.push_back(static_cast<float>(k + 15));
    }
    r.uitkomst = PieUitkomst::Tekenen;
    return r;
}

std::string te_veel_namen_tekst(const Taalteksten& taal, std::size_t n) {
    // The texts are joined with CrLf, with a blank line before the last. n is the number of names.
    return taal.Tekst(9, 40) + std::string(kCrLf) + taal.Tekst(9, 41) + std::to_string(n) + " " +
           taal.Tekst(9, 42) + std::string(kCrLf) + std::string(kCrLf) + taal.Tekst(9, 43);
}

namespace {

void periode_type_categorie(Toepassing& app, const PieSelectie& sel, const std::string* combo_cat_tekst,
                            PieInfo& info) {
    // Month 0 is the whole year. Otherwise the month name follows the prefix text.
    info.waarden[0] = sel.maand == 0 ? app.Tekst(9, 11) : app.Tekst(9, 12) + Maand_naam(app.taal, sel.maand);
    switch (sel.Pie_type) {
        case kPieUitgaven:
            info.waarden[1] = app.Tekst(9, 13);
            break;
        case kPieInkomsten:
            info.waarden[1] = app.Tekst(9, 14);
            break;
        case kPieBeide:
            info.waarden[1] = app.Tekst(9, 38);
            break;
        default:
            info.waarden[1].clear();
    }
    // Without a category text, a fixed text stands in.
    info.waarden[2] = combo_cat_tekst ? app.Tekst(9, 12) + *combo_cat_tekst : app.Tekst(9, 15);
}

}  // namespace

PieInfo Vul_pie_info(Toepassing& app, const PieSelectie& sel, const PieLijsten& l, double totaal,
                     const std::string* combo_cat_tekst) {
    PieInfo info;
    periode_type_categorie(app, sel, combo_cat_tekst, info);
    const std::string& dp = app.Tekst(9, 12);
    const std::string munt = app.data.Huidige_munteenheid + " ";
    info.waarden[3] = dp + munt + format_fixed(totaal, sel.decimaal);
    info.waarden[4] = app.Tekst(9, 16) + "%";
    double bekend = 0;
    // bekend sums the slices and aandeel their percentages, capped at 100, and the rest is what
    // remains of each. A total of 200 with slices 50 and 70 gives 120 known at 60 %, and 80
    // unknown at 40 %.
    for (const std::string& b : l.lst_bedrag) bekend += lees_lijstgetal(b);
    float aandeel = 0;
    // The sum is in float: three slices of 33.33 give 99.99, which is written as 100 with a rest
    // of 0.
    for (const std::string& p : l.lst_percentage) aandeel += static_cast<float>(lees_lijstgetal(p));
    if (aandeel > 100) aandeel = 100;
    info.waarden[5] = dp + munt + format_fixed(bekend, sel.decimaal);
    info.waarden[6] = dp + format_heel(aandeel) + "%";
    info.waarden[7] = dp + munt + format_fixed(totaal - bekend, sel.decimaal);
    info.waarden[8] = dp + format_heel(100 - aandeel) + "%";
    return info;
}

PieInfo geen_gegevens_info(Toepassing& app, const PieSelectie& sel, const std::string* combo_cat_tekst) {
    PieInfo info;
    periode_type_categorie(app, sel, combo_cat_tekst, info);
    // Fields 3 to 8 all get the same no-data text.
    for (std::size_t k = 3; k < 9; ++k) info.waarden[k] = app.Tekst(9, 32);
    return info;
}

std::string pie_titel(const Taalteksten& taal, int Pie_type, bool heel_jaar, const std::string* maand_tekst,
                      const std::string* combo_cat_tekst, std::string_view jaar) {
    std::string periode;
    // A whole-year title leaves out the month and category texts.
    if (heel_jaar) {
        periode = taal.Tekst(9, 17);
    } else {
        periode = maand_tekst ? *maand_tekst : taal.Tekst(9, 18);
        if (combo_cat_tekst) periode += " (" + *combo_cat_tekst + ")";
    }
    std::string type;
    switch (Pie_type) {
        case kPieUitgaven:
            type = taal.Tekst(9, 20);
            break;
        case kPieInkomsten:
            type = taal.Tekst(9, 19);
            break;
        case kPieBeide:
            type = taal.Tekst(9, 37);
            break;
        default:
            type = taal.Tekst(9, 39);
    }
    return taal.Tekst(9, 21) + " " + type + " " + periode + " " + std::string(jaar);
}

std::vector<LegendaRij> pie_legenda(Toepassing& app, bool names_pie, int Pie_type, const PieLijsten& l) {
    std::vector<LegendaRij> rijen;
    // There are no rows when lst_catagorien is empty, for a names pie as well.
    if (l.lst_catagorien.empty()) return rijen;
    auto percentage = [&](std::size_t k) {
        // A missing percentage leaves only the "%" sign.
        return (k < l.lst_percentage.size() ? l.lst_percentage[k] : std::string()) + "%";
    };
    if (!names_pie) {
        for (std::size_t k = 0; k < l.lst_catagorien.size(); ++k) {
            const std::string& item = l.lst_catagorien[k];
            LegendaRij rij;
            if (Pie_type == kPieBeide) {
                rij.naam = item;
                rij.kleur = k == 0 ? 17 : 10;
            } else {
                rij.naam = Catagorie_veld(app, item, "naam");
                double kleur = 0;
                // A colour that is no number or fails pie_kleur shows the error and returns the
                // rows built so far.
                if (!Lees_als_getal(Catagorie_veld(app, item, "kleur"), kleur) || !pie_kleur(kleur)) {
                    Toon_foutmelding(app, reden::kOngeldigePlaatje, "#F8-12");
                    return rijen;
                }
                rij.kleur = static_cast<int>(kleur);
            }
            rij.percentage = percentage(k);
            rijen.push_back(std::move(rij));
        }
    } else {
        for (std::size_t k = 0; k < l.lst_selvanaan.size(); ++k) {
            LegendaRij rij;
            rij.naam = l.lst_selvanaan[k].empty() ? std::string("?") : l.lst_selvanaan[k];
            // Empty names show as "?". Colours count from 10 for income or 15 for expenses, and 0
            // for any other kind.
            const int basis = Pie_type == kPieInkomsten ? 10 : Pie_type == kPieUitgaven ? 15 : 0;
            rij.kleur = basis ? basis + static_cast<int>(k) : 0;
            rij.percentage = percentage(k);
            rijen.push_back(std::move(rij));
        }
    }
    return rijen;
}

void pie_hover(Toepassing& app, bool names_pie, int Pie_type, const PieLijsten& l, int i, char decimaal,
               HoverTeksten& t) {
    // A negative index, meaning no slice, leaves every text as it was. An index past a list leaves
    // that list's text unchanged.
    if (i < 0) return;
    const auto k = static_cast<std::size_t>(i);
    std::string naam;
    bool bekend = true;
    if (!names_pie) {
        if (k >= l.lst_catagorien.size())
            bekend = false;
        else
            naam = Pie_type == kPieBeide ? l.lst_catagorien[k]
                                         : Catagorie_veld(app, l.lst_catagorien[k], "naam");
    } else if (k < l.lst_selvanaan.size()) {
        naam = l.lst_selvanaan[k];
    } else {
        bekend = false;
    }
    if (bekend) {
        // An empty name, as from a record without a name field, gets a fixed text.
        if (naam.empty()) naam = app.Tekst(9, 34);
        t.naam = naam;
    }
    if (k < l.lst_bedrag.size())
        t.bedrag = app.Tekst(9, 9) + " " + app.data.Huidige_munteenheid + " " +
                   format_fixed(lees_lijstgetal(l.lst_bedrag[k]), decimaal);
    if (k < l.lst_percentage.size())
        t.percentage =
            app.Tekst(9, 10) + " " + format_fixed(lees_lijstgetal(l.lst_percentage[k]), decimaal) + "%";
}

}  // namespace qz
