// The HTML report: six section writers and the report they make together. Each writer
// gives its section as one text (lines ended by CR LF) and touches no file; a writer
// that fails shows the common error box with its code and gives an empty text, so that
// the report goes on without that section.
//
// Call order: HTML_header, HTML_titel_info (stores the row count, the period and the
// month count), HTML_mutatie_tabel (collects the totals and the sums per category),
// then the statistics, which read what the two before them stored, and HTML_footer.
// Maak_html_rapport joins them in the file's order: head, title, category statistics
// (expenses, then income), transaction statistics, transaction table, footer.
//
// Every text taken from the data (names, descriptions, categories, owner, account,
// path, currency) is escaped for HTML; the markup itself is written exactly as it is.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/exportbron.h"

namespace qz {

// The sums of one category in its own direction (spending for an expense category,
// earnings for an income category), in order of first appearance in the rows.
struct Catagorie_som {
    std::string naam;
    std::string id;
    double bedrag = 0;
};

// What the title and table writers leave for the statistics.
struct Rapport_staat {
    float Rapport_aantal_rijen = 0;
    // The latest and the earliest date of the rows.
    std::string Rapport_tot_datum;
    std::string Rapport_van_datum;
    float Rapport_maanden = 0;
    // The income and expense totals of the rows.
    double inkomsten = 0;
    double uitgaven = 0;
    std::vector<Catagorie_som> catagorien;
};

struct Html_opties {
    bool mutatie_statistiek = true;  // also collects the sums per category
    bool catagorie_statistiek = true;
    bool gemiddelden = false;
    bool printer = false;  // narrow tables (650 instead of 750)
};

// & < > and " as character references; a byte no reader takes becomes "?".
std::string Html_tekst(std::string_view tekst);

std::string HTML_header(Exportbron& bron);
std::string HTML_titel_info(Exportbron& bron, Rapport_staat& staat, bool printer);
std::string HTML_mutatie_tabel(Exportbron& bron, Rapport_staat& staat, bool printer, bool verzamel);
std::string HTML_footer(Exportbron& bron, bool printer);
std::string HTML_mutatie_statistiek(Exportbron& bron, const Rapport_staat& staat, bool printer);
// soort: 0 the expense categories, 1 the income categories.
std::string HTML_catagorie_statistiek(Exportbron& bron, const Rapport_staat& staat, bool printer,
                                      bool gemiddeld, int soort);

std::string Maak_html_rapport(Exportbron& bron, const Html_opties& opties);

// The maker named in the footer.
inline constexpr const char* kMakerNaam = "Torvane";
inline constexpr const char* kMakerAdres = "https://www.torvane.example/";

}  // namespace qz
