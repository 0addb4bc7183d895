// The HTML report: its six section writers (header, title, transactions, statistics) and the whole report.
#include "reports/html_rapport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "app/databestand.h"
#include "app/functies.h"
#include "app/instellingen.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"
#include "reports/rapport_getallen.h"

namespace qz {
namespace {

// Every line the writers produce ends in CR LF, because each line goes through Html::regel.
constexpr std::string_view kRegeleinde = "\r\n";

// Builds one section of the report in a single string, one markup line at a time; the printer form
// makes every table 650 pixels wide instead of 750.
class Html {
  public:
    explicit Html(bool printer) : w_(printer ? "650" : "750") {}

    // Returns itself, so calls can be chained.
    Html& regel(std::string_view s) {
        t_ += s;
        t_ += kRegeleinde;
        return *this;
    }
    // The grey background shows through the 1-pixel spacing between cells, drawing the grid of the
    // data tables. The footer table has no spacing, so it has no grid.
    void gegevens_tabel() {
        regel("<table width=\"" + w_ + "\" cellspacing=\"1\" cellpadding=\"1\" bgcolor=\"#B4B4B4\">");
    }
    void voet_tabel() {
        regel("<table width=\"" + w_ + "\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#B4B4B4\">");
    }
    void legenda_tabel() { regel("<table width=\"" + w_ + "\" cellspacing=\"0\" cellpadding=\"0\">"); }
    void rij_begin() { regel("\t<tr>"); }
    void rij_einde() { regel("\t</tr>"); }
    // Opens a td without closing it, so the content must end in "</td>". The helpers links,
    // rechts, vet, balk and staal all add it themselves.
    void cel(std::string_view klasse, std::string_view inhoud) {
        regel("\t\t<td class=\"" + std::string(klasse) + "\">" + std::string(inhoud));
    }
    void cel(std::string_view breedte, std::string_view klasse, std::string_view inhoud) {
        regel("\t\t<td width=\"" + std::string(breedte) + "\" class=\"" + std::string(klasse) + "\">" +
              std::string(inhoud));
    }
    // A table of one title cell, then an empty line.
    void titel_tabel(std::string_view titel) {
        gegevens_tabel();
        rij_begin();
        cel("tdKop3", "<center>" + std::string(titel) + "</center></td>");
        rij_einde();
        regel("</table>");
        regel("");
    }
    // "</table>", an empty line, "<br>", an empty line.
    void sectie_einde() {
        regel("</table>");
        regel("");
        regel("<br>");
        regel("");
    }
    std::string& tekst() { return t_; }

  private:
    std::string w_;
    std::string t_;
};

// Each of these helpers closes the cell that Html::cel opened.
std::string links(std::string_view s) {
    return "<p align=left>" + std::string(s) + "</p></td>";
}
std::string rechts(std::string_view s) {
    return "<p align=right>" + std::string(s) + "</p></td>";
}
std::string vet(std::string_view s) {
    return "<b>" + std::string(s) + "</b></td>";
}

// A bar width as an attribute: within 0 to 400 pixels, always with ".".
std::string balk(float breedte, std::string_view kleur) {
    if (!(breedte >= 0)) breedte = 0;
    breedte = std::min(breedte, 400.0f);
    return "<p align=left><table><tr><td width=\"" + Getal_tekst(breedte, '.') +
           "\" height=\"10\" bgcolor=\"" + std::string(kleur) + "\"></td></tr></table></p></td>";
}
std::string staal(std::string_view kleur) {
    return "<p align=left><table><tr><td width=\"10\" height=\"10\" bgcolor=\"" + std::string(kleur) +
           "\"></td></tr></table></td>";
}

// The escaped currency symbol, a space, then the amount in fixed form with the user's separator.
std::string geld(const Exportbron& bron, double waarde) {
    return Html_tekst(bron.app.data.Huidige_munteenheid) + " " + Vast_formaat(waarde, bron.decimaal);
}

// An index past the end of the file settings gives "" and does not throw.
std::string bestandsinstelling(const Exportbron& bron, std::size_t i) {
    const Recordlijst& l = bron.app.data.lst_filesettings;
    return i < l.size() ? std::string(l[i]) : std::string();
}

// Pads to two digits, so 7 gives "07" and 12 stays "12".
std::string twee(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// A list date "d-m-y" (setting 41 "0") or "m-d-y" ("1") as year, month, day.
bool lees_datum(std::string_view datum, bool maand_eerst, std::tuple<int, int, int>& uit) {
    const std::size_t p1 = datum.find('-');
    if (p1 == std::string_view::npos) return false;
    const std::size_t p2 = datum.find('-', p1 + 1);
    if (p2 == std::string_view::npos) return false;
    double a = 0, b = 0, j = 0;
    if (!Lees_als_getal(datum.substr(0, p1), a) || !Lees_als_getal(datum.substr(p1 + 1, p2 - p1 - 1), b) ||
        !Lees_als_getal(datum.substr(p2 + 1), j))
        return false;
    // A part beyond any calendar's reach is no date (and would not fit an int).
    for (double deel : {a, b, j})
        if (!(std::fabs(deel) <= 1e6)) return false;
    const int d = static_cast<int>(maand_eerst ? b : a);
    const int m = static_cast<int>(maand_eerst ? a : b);
    uit = {static_cast<int>(j), m, d};
    return true;
}

// A category's kind as a number; an empty or other text stops the writer.
int lees_soort(const std::string& soort) {
    double v = 0;
    if (!Lees_als_getal(soort, v)) throw Fout(reden::kType);
    return v == 0 ? 0 : v == 1 ? 1 : -1;
}

// Each row holds the suffix of a .tdKopN class, its background colour and its text colour.
// HTML_header writes one style rule per row, and the writers refer to the classes by these names.
constexpr const char* kKlassen[13][3] = {
    {"1", "#D0D8E6", "#08204F"},  {"2", "#E5E9F1", "#08204F"},  {"3", "#3A3464", "#ffffff"},
    {"4", "#F6F8FC", "#BC0000"},  {"5", "#D5F7DA", "#08204F"},  {"6", "#F0F3F8", "#08204F"},
    {"7", "#FFDFDF", "#08204F"},  {"8", "#FFFFCC", "#08204F"},  {"9", "#D0D8E6", "#08204F"},
    {"10", "#FFFFCC", "#08204F"}, {"11", "#F0F3F8", "#3A3464"}, {"12", "#E5E9F1", "#3A3464"},
    {"13", "#FFFFFF", "#C0C0C0"},
};

}  // namespace

std::string Html_tekst(std::string_view tekst) {
    return escape_markup_cp1252(tekst);
}

// Writes the page head with the link styles and all thirteen cell classes, then opens body and a
// <center> that HTML_footer closes.
std::string HTML_header(Exportbron& bron) {
    return vangen(bron, "#FF14-0", [&] {
        Html h(false);
        h.regel("<html>");
        h.regel("<head>");
        h.regel("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
        h.regel("<style type=\"text/css\">");
        h.regel(
            "\tA:LINK{text-decoration: none; color: #3A3464;font-family:Verdana;text-decoration : "
            "underline;}");
        h.regel(
            "\tA:VISITED{text-decoration: none; color: #3A3464;font-family:Verdana;text-decoration : "
            "underline;}");
        h.regel(
            "\tA:ACTIVE{text-decoration: none; color: #EF4A00;font-family:Verdana;text-decoration : "
            "underline;}");
        h.regel(
            "\tA:HOVER{ text-decoration: none; color: #EF4A00;font-family:Verdana;text-decoration : "
            "underline;}");
        for (const auto& k : kKlassen)
            h.regel(std::string("\t.tdKop") + k[0] + " {background-color:" + k[1] + ";color:" + k[2] +
                    ";font-family:Verdana;font-size:10px;}");
        h.regel("</style>");
        h.regel("\t<title>" + bron.app.Tekst(18, 0) + "</title>");
        h.regel("</head>");
        h.regel("<body bgcolor=\"#ffffff\">");
        h.regel("");
        h.regel("<center>");
        h.regel("");
        return h.tekst();
    });
}

// Besides writing the title table, this fills Rapport_aantal_rijen and Rapport_maanden in staat.
// HTML_mutatie_statistiek and HTML_catagorie_statistiek divide by these, so this must run before
// them.
std::string HTML_titel_info(Exportbron& bron, Rapport_staat& staat, bool printer) {
    return vangen(bron, "#FF14-1", [&] {
        Toepassing& app = bron.app;
        const int n = bron.rijen.aantal();
        staat.Rapport_aantal_rijen = static_cast<float>(n);
        staat.Rapport_maanden = 0;
        if (n > 0) {
            // The period runs from the earliest to the latest date of the transactions'
            // own rows, in whatever order the list shows them. Split parts carry the day
            // they were made and remainder rows no date: neither stretches the period.
            const bool maand_eerst = app.data.Instelling[Instelling_datum] == "1";
            // These are the fallback dates, used when no transaction row has a readable date: the
            // first row's date becomes the end and the last row's the start.
            staat.Rapport_tot_datum = bron.rijen.cel(1, 1);
            staat.Rapport_van_datum = bron.rijen.cel(n, 1);
            std::tuple<int, int, int> vroegst{}, laatst{};
            bool gevonden = false;
            for (int i = 1; i <= n; ++i) {
                if (bron.rijen.soort(i) != Rijsoort::Transactie) continue;
                std::tuple<int, int, int> d;
                if (!lees_datum(bron.rijen.cel(i, 1), maand_eerst, d)) continue;
                // The first readable date sets both ends. Later dates only widen the range, and
                // the cell text is kept as shown rather than rebuilt.
                if (!gevonden || d < vroegst) {
                    vroegst = d;
                    staat.Rapport_van_datum = bron.rijen.cel(i, 1);
                }
                if (!gevonden || laatst < d) {
                    laatst = d;
                    staat.Rapport_tot_datum = bron.rijen.cel(i, 1);
                }
                gevonden = true;
            }
            staat.Rapport_maanden =
                static_cast<float>(Aantal_maanden(app, staat.Rapport_van_datum, staat.Rapport_tot_datum));
        }

        const Kalenderdag& v = bron.vandaag;
        std::string gemaakt;
        // A date setting other than "0" or "1" leaves the creation date empty. Unlike the footer's
        // date, this one is not padded: 5 March 2026 gives "5-3-2026".
        if (app.data.Instelling[Instelling_datum] == "0")
            gemaakt = std::to_string(v.dag) + "-" + std::to_string(v.maand) + "-" + std::to_string(v.jaar);
        else if (app.data.Instelling[Instelling_datum] == "1")
            gemaakt = std::to_string(v.maand) + "-" + std::to_string(v.dag) + "-" + std::to_string(v.jaar);

        Html h(printer);
        h.titel_tabel(app.Tekst(18, 0));
        h.gegevens_tabel();
        // One row of two label and value pairs, with widths of 22, 28, 22 and 28 percent.
        auto rij = [&](const std::string& l1, const std::string& w1, const std::string& l2,
                       const std::string& w2) {
            h.rij_begin();
            h.cel("22%", "tdKop9", vet(l1));
            h.cel("28%", "tdKop11", links(w1));
            h.cel("22%", "tdKop9", vet(l2));
            h.cel("28%", "tdKop11", links(w2));
            h.rij_einde();
        };
        rij(app.Tekst(18, 1), Html_tekst(bestandsinstelling(bron, 5)), app.Tekst(18, 2),
            Html_tekst(bestandsinstelling(bron, 0)));
        rij(app.Tekst(18, 3), Html_tekst(Short_filename(app.data.Huidig_bestand)), app.Tekst(18, 4), gemaakt);
        rij(app.Tekst(18, 5),
            app.Tekst(18, 6) + " " + Html_tekst(staat.Rapport_van_datum) + " " + app.Tekst(18, 7) + " " +
                Html_tekst(staat.Rapport_tot_datum),
            app.Tekst(18, 8), Getal_tekst(staat.Rapport_maanden, bron.decimaal));
        h.sectie_einde();
        return h.tekst();
    });
}

// Writes the transaction table, reports progress, and leaves the totals of the amounts in and out
// in staat. With verzamel set, it also leaves the per-category sums that HTML_catagorie_statistiek
// reads.
std::string HTML_mutatie_tabel(Exportbron& bron, Rapport_staat& staat, bool printer, bool verzamel) {
    return vangen(bron, "#FF14-2", [&] {
        Toepassing& app = bron.app;
        const int n = bron.rijen.aantal();
        platform::ProgressSink& voortgang = bron.progress();
        // With no rows, the range is 1 to 1 rather than 1 to 0.
        voortgang.set_range(1, std::max(n, 1));
        voortgang.set_visible(true);
        // Resets the sums so that a second run over the same staat does not add to the first.
        staat.catagorien.clear();
        staat.inkomsten = 0;
        staat.uitgaven = 0;
        double inkomsten = 0, uitgaven = 0;
        const std::string& munt = app.data.Huidige_munteenheid;
        const std::string munt_html = Html_tekst(munt);

        // Per category name: the kind and the place in the sums, looked up once.
        struct Bekend {
            int soort;
            std::size_t plek;
        };
        // Caches each category name seen, including names of kind -1. The lookups by name and kind
        // are therefore done once per name rather than once per row.
        std::unordered_map<std::string, Bekend> bekend;

        Html h(printer);
        // Reserves about 520 bytes per row plus room for the header, so the string seldom grows
        // while rows are written.
        h.tekst().reserve(static_cast<std::size_t>(n) * 520 + 1024);
        h.gegevens_tabel();
        h.rij_begin();
        for (int item = 9; item <= 15; ++item) h.cel("tdKop3", links(app.Tekst(18, item)));
        h.rij_einde();

        // A zero amount shows as an empty right-aligned cell, not as "0.00".
        auto bedrag_cel = [&](double v) {
            return v != 0 ? "<p align=right>" + munt_html + " " + Vast_formaat(v, bron.decimaal) + "</p></td>"
                          : std::string("<p align=right> </p></td>");
        };
        // Keeps progress calls to about a hundred. With 1000 rows, stap is 10, so values 10, 20 …
        // 1000 are reported. With 50 rows, stap is 1, so every row is reported. The last row is
        // always reported.
        const int stap = std::max(1, n / 100);
        for (int i = 1; i <= n; ++i) {
            if (i % stap == 0 || i == n) voortgang.set_value(i);
            const double credit = Cel_bedrag(bron.rijen.cel(i, 5), munt);
            const double debet = Cel_bedrag(bron.rijen.cel(i, 6), munt);
            const double saldo = Cel_bedrag(bron.rijen.cel(i, 7), munt);
            inkomsten += credit;
            uitgaven += debet;

            const std::string& naam = bron.rijen.cel(i, 4);
            // Only rows with an amount and a category name count toward the category sums.
            if (verzamel && (credit != 0 || debet != 0) && !naam.empty()) {
                auto it = bekend.find(naam);
                if (it == bekend.end()) {
                    const std::string id = Catagorie_id_van_naam(app, naam);
                    const int soort = lees_soort(Catagorie_veld(app, id, "soort"));
                    // plek is the size before the push_back, which is the index the new entry
                    // gets. A name of kind -1 is cached but never pushed, and since neither branch
                    // below matches -1, its plek is never used.
                    it = bekend.emplace(naam, Bekend{soort, staat.catagorien.size()}).first;
                    if (soort >= 0) staat.catagorien.push_back({naam, id, 0});
                }
                const int soort = it->second.soort;
                // Kind 0 adds amounts out and subtracts amounts in: out 25 gives +25 and in 10
                // gives -10. Kind 1 does the reverse.
                if (soort == 0) staat.catagorien[it->second.plek].bedrag += credit != 0 ? -credit : debet;
                if (soort == 1) staat.catagorien[it->second.plek].bedrag += credit != 0 ? credit : -debet;
            }

            h.rij_begin();
            h.cel("11%", "tdKop1", links(Html_tekst(bron.rijen.cel(i, 1))));
            h.cel("15%", "tdKop2", links(Html_tekst(bron.rijen.cel(i, 2))));
            h.cel("28%", "tdKop6", links(Html_tekst(bron.rijen.cel(i, 3))));
            h.cel("15%", "tdKop4", links(Html_tekst(naam)));
            h.cel("10%", "tdKop5", bedrag_cel(credit));
            h.cel("10%", "tdKop7", bedrag_cel(debet));
            h.cel("11%", "tdKop8", bedrag_cel(saldo));
            h.rij_einde();
        }
        staat.inkomsten = inkomsten;
        staat.uitgaven = uitgaven;
        h.sectie_einde();
        voortgang.set_visible(false);
        // Moves the large table text out instead of copying it.
        return std::move(h.tekst());
    });
}

// Closes the report: the footer table, then the center, body and html that HTML_header opened.
std::string HTML_footer(Exportbron& bron, bool printer) {
    return vangen(bron, "#FF14-5", [&] {
        Toepassing& app = bron.app;
        const std::string link = std::string("<a href=\"") + kMakerAdres + "\" target= \"new\">";
        const Kalenderdag& v = bron.vandaag;
        // Always day first with two-digit day and month, whatever setting 41 says: 5 March 2026
        // gives "05-03-2026".
        const std::string datum = twee(v.dag) + "-" + twee(v.maand) + "-" + std::to_string(v.jaar);
        Html h(printer);
        h.voet_tabel();
        h.rij_begin();
        h.cel("tdKop13", "<center>" + app.Tekst(18, 21) + " " + datum + " " + app.Tekst(18, 22) + " " + link +
                             app.Tekst(18, 23) + "</a>" + " " + app.Tekst(18, 24) + " " + link + " " +
                             kMakerNaam + "</a></center></td>");
        h.rij_einde();
        h.rij_begin();
        h.cel("tdKop13", "<center>Copyright &copy; 2026 " + link + kMakerNaam +
                             "</a>. All rights reserved.</center></td>");
        h.rij_einde();
        h.regel("</table>");
        h.regel("");
        h.regel("</center>");
        h.regel("</body>");
        h.regel("</html>");
        return h.tekst();
    });
}

// Each percentage is a share of the total of amounts in plus amounts out. For example, I = 300 and
// E = 100 give T = 400, pI = 75 and pE = 25, with bars of 300 and 100 pixels.
std::string HTML_mutatie_statistiek(Exportbron& bron, const Rapport_staat& staat, bool printer) {
    return vangen(bron, "#FF14-4", [&] {
        Toepassing& app = bron.app;
        const double I = staat.inkomsten;
        const double E = staat.uitgaven;
        const double T = I + E;
        // With no amounts at all, this throws before any row is written.
        if (T == 0) throw Fout(reden::kDelingDoorNul);
        const float pI = static_cast<float>(Rond_even(I * 100 / T));
        const float pE = static_cast<float>(Rond_even(E * 100 / T));
        const double maanden = staat.Rapport_maanden;
        // The average number of list rows per month, or 0 when the period has no months.
        const double per_maand = maanden > 0 ? staat.Rapport_aantal_rijen / maanden : 0;
        const std::string m = Getal_tekst(staat.Rapport_maanden, bron.decimaal);

        Html h(printer);
        h.titel_tabel(app.Tekst(18, 18));
        h.gegevens_tabel();
        auto rij = [&](const std::string& c1, const std::string& c2, const std::string& c3,
                       const std::string& c4, const std::string& c5) {
            h.rij_begin();
            h.cel("22%", "tdKop9", c1);
            h.cel("10%", "tdKop12", c2);
            h.cel("10%", "tdKop12", c3);
            h.cel("48%", "tdKop11", c4);
            h.cel("10%", "tdKop10", c5);
            h.rij_einde();
        };
        const std::string leeg = "</td>";
        rij(vet(app.Tekst(18, 19)), rechts(geld(bron, I)), leeg, balk(pI * 4, "#008000"),
            rechts(Getal_tekst(pI, bron.decimaal) + "%"));
        rij(vet(app.Tekst(18, 20)), rechts(geld(bron, E)), leeg, balk(pE * 4, "#FF0000"),
            rechts(Getal_tekst(pE, bron.decimaal) + "%"));
        rij(vet(app.Tekst(18, 36)), leeg, rechts(geld(bron, T)), leeg, "<p align=right>100%</p></td>");
        rij(vet(app.Tekst(18, 37)), leeg, rechts(Heel_formaat(per_maand)), leeg, leeg);
        // When there are no months, this throws after four rows have been built. The rows built so
        // far are never returned, because the text is only returned at the end.
        if (maanden == 0) throw Fout(reden::kDelingDoorNul);
        rij(vet(app.Tekst(18, 38)), leeg, rechts(geld(bron, I / maanden)), leeg, leeg);
        rij(vet(app.Tekst(18, 39)), leeg, rechts(geld(bron, E / maanden)), leeg, leeg);
        h.regel("</table>");
        h.legenda_tabel();
        h.rij_begin();
        h.cel("3%", "tdKop13", staal("#008000"));
        h.cel("97%", "tdKop13", links(app.Tekst(18, 40) + " " + m + " " + app.Tekst(18, 41)));
        h.rij_einde();
        h.rij_begin();
        h.cel("tdKop13", staal("#FF0000"));
        h.cel("tdKop13", links(app.Tekst(18, 42) + " " + m + "  " + app.Tekst(18, 41)));
        h.rij_einde();
        h.sectie_einde();
        return h.tekst();
    });
}

// Writes one category table for kind soort. Its title is text 45 for kind 0 and text 44 otherwise.
std::string HTML_catagorie_statistiek(Exportbron& bron, const Rapport_staat& staat, bool printer,
                                      bool gemiddeld, int soort) {
    return vangen(bron, "#FF14-3", [&] {
        Toepassing& app = bron.app;
        const double maanden = staat.Rapport_maanden;
        const std::string m = Getal_tekst(staat.Rapport_maanden, bron.decimaal);
        const std::string munt = Html_tekst(app.data.Huidige_munteenheid);
        auto procent = [&](float p) {
            return "<p align=right>" + Getal_tekst(p, bron.decimaal) + "%</p></td>";
        };

        Html h(printer);
        h.titel_tabel(app.Tekst(18, soort == 0 ? 45 : 44));
        h.gegevens_tabel();
        auto rij = [&](const std::string& c1, const std::string& c2, const std::string& c3,
                       const std::string& c4, const std::string& c5) {
            h.rij_begin();
            h.cel("22%", "tdKop9", c1);
            h.cel("10%", "tdKop12", c2);
            h.cel("10%", "tdKop12", c3);
            h.cel("48%", "tdKop11", c4);
            h.cel("10%", "tdKop10", c5);
            h.rij_einde();
        };
        const std::string leeg = "</td>";
        double TB = 0, TA = 0;
        for (const Catagorie_som& c : staat.catagorien) {
            // staat.catagorien holds names, ids and sums but not kinds, so the kind is read again
            // to pick this table's categories.
            if (lees_soort(Catagorie_veld(app, c.id, "soort")) != soort) continue;
            const double A = c.bedrag;
            TA += A;
            std::string budget = Catagorie_veld(app, c.id, "budget");
            // Changes a comma decimal to a point before the leading number is read, so "12,50" is
            // read as 12.5.
            std::replace(budget.begin(), budget.end(), ',', '.');
            // The budget for the whole period is the monthly budget times the months: 50 over 3
            // months gives 150.
            const double B = Leidend_getal(budget) * maanden;
            TB += B;
            float budget_procent = 0, p = 0, budget_balk = 0, werkelijk_balk = 400;
            if (B > 0) {
                budget_procent = 100;
                p = static_cast<float>(Rond_even(A * 100 / B));
                // The two bars split 400 pixels in the ratio of budget to actual. A = 150 and B =
                // 100 give p = 150, a budget bar of 160 and an actual bar of 240. A = 50 gives p =
                // 50, with bars of about 267 and 133. If p + 100 is not above 0, the bars stay at
                // 0 and 400.
                if (p + 100 > 0) {
                    budget_balk = 10000 / (p + 100) * 4;
                    werkelijk_balk = p * 100 / (p + 100) * 4;
                }
            } else {
                // Without a budget, the budget bar is empty and the actual bar is full. The
                // percent column then shows the rounded amount itself.
                p = static_cast<float>(Rond_even(A));
            }
            rij("<b>- " + Html_tekst(c.naam) + "</b></td>", app.Tekst(18, 25) + "</td>",
                rechts(geld(bron, B)), balk(budget_balk, "#1E3B76"), procent(budget_procent));
            rij(leeg, app.Tekst(18, 26) + "</td>", rechts(geld(bron, A)), balk(werkelijk_balk, "#3162C9"),
                procent(p));
            if (gemiddeld) {
                if (maanden == 0) throw Fout(reden::kDelingDoorNul);
                rij(leeg, leeg, "<p align=right></p></td>",
                    "<p align=left><i>" + app.Tekst(18, 27) + " " + munt + " " +
                        Vast_formaat(B / maanden, bron.decimaal) + " " + app.Tekst(18, 28) + "," + " " +
                        app.Tekst(18, 29) + " " + munt + " " + Vast_formaat(A / maanden, bron.decimaal) +
                        " " + app.Tekst(18, 30) + "</i></p></td>",
                    "<p align=right></p></td>");
            }
        }
        float totaal_budget = 0, totaal = 0;
        // The totals follow the same rule as each category: a percentage when there is a budget,
        // otherwise the rounded amount.
        if (TB > 0) {
            totaal_budget = 100;
            totaal = static_cast<float>(Rond_even(TA * 100 / TB));
        } else {
            totaal = static_cast<float>(Rond_even(TA));
        }
        rij("<b>- " + app.Tekst(18, 17) + "</b></td>", app.Tekst(18, 25) + "</td>", rechts(geld(bron, TB)),
            leeg, procent(totaal_budget));
        rij(leeg, app.Tekst(18, 26) + "</td>", rechts(geld(bron, TA)), leeg, procent(totaal));
        // The rest of the budget: total budget minus total actual, shown both as money and as
        // percentage points.
        rij(leeg, app.Tekst(18, 43) + "</td>", rechts(geld(bron, TB - TA)), leeg,
            procent(totaal_budget - totaal));
        h.regel("</table>");
        h.legenda_tabel();
        h.rij_begin();
        h.cel("3%", "tdKop13", staal("#1E3B76"));
        h.cel("97%", "tdKop13", links(app.Tekst(18, 31) + " " + m + " " + app.Tekst(18, 32)));
        h.rij_einde();
        h.rij_begin();
        h.cel("tdKop13", staal("#3162C9"));
        h.cel("tdKop13", links(app.Tekst(18, soort == 0 ? 33 : 34) + " " + m + " " + app.Tekst(18, 32)));
        h.rij_einde();
        if (gemiddeld) {
            h.rij_begin();
            h.cel("tdKop13", app.Tekst(18, 16) + "</td>");
            h.cel("tdKop13", links(app.Tekst(18, 35)));
            h.rij_einde();
        }
        h.sectie_einde();
        return h.tekst();
    });
}

// The sections are computed in an order that fills staat before it is read. Title comes first,
// then the table, then the statistics, but the categories and statistics are written above the
// table. A section that fails adds "".
std::string Maak_html_rapport(Exportbron& bron, const Html_opties& opties) {
    Rapport_staat staat;
    const std::string kop = HTML_header(bron);
    const std::string titel = HTML_titel_info(bron, staat, opties.printer);
    std::string tabel = HTML_mutatie_tabel(bron, staat, opties.printer, opties.mutatie_statistiek);
    const std::string statistiek =
        opties.mutatie_statistiek ? HTML_mutatie_statistiek(bron, staat, opties.printer) : std::string();
    std::string catagorien;
    if (opties.catagorie_statistiek) {
        catagorien = HTML_catagorie_statistiek(bron, staat, opties.printer, opties.gemiddelden, 0);
        catagorien += HTML_catagorie_statistiek(bron, staat, opties.printer, opties.gemiddelden, 1);
    }
    const std::string voet = HTML_footer(bron, opties.printer);
    std::string r;
    // Reserves the exact total, so the six sections are joined without the string growing.
    r.reserve(kop.size() + titel.size() + catagorien.size() + statistiek.size() + tabel.size() + voet.size());
    r += kop;
    r += titel;
    r += catagorien;
    r += statistiek;
    r += tabel;
    r += voet;
    return r;
}

}  // namespace qz
