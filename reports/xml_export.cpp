// The XML export: its four block writers in Windows-1252, with accents cleaned and markup escaped.
#include "reports/xml_export.h"

#include <algorithm>
#include <exception>

#include "app/functies.h"
#include "app/instellingen.h"
#include "base/tekst.h"

namespace qz {
namespace {

// Every line that regel and element write ends with CR LF.
constexpr std::string_view kRegeleinde = "\r\n";

// The accent cleaner, then the references.
std::string schoon(std::string tekst) {
    // The accents are cleaned before the escaping, so the references are made from the cleaned
    // text and are never changed again.
    Verwijder_accenten(tekst);
    return Xml_tekst(tekst);
}

// Writes the value as it is given, so callers pass text that schoon has escaped, or plain digits.
void element(std::string& t, std::string_view naam, std::string_view waarde) {
    t += '<';
    t += naam;
    t += '>';
    t += waarde;
    t += "</";
    t += naam;
    t += '>';
    t += kRegeleinde;
}

void regel(std::string& t, std::string_view s) {
    t += s;
    t += kRegeleinde;
}

// Gives item i of the file settings, or an empty text when the list is shorter: with three
// settings, i = 5 gives "".
std::string bestandsinstelling(const Exportbron& bron, std::size_t i) {
    const Recordlijst& l = bron.app.data.lst_filesettings;
    return i < l.size() ? std::string(l[i]) : std::string();
}

// Every occurrence of the currency symbol and every blank taken out.
std::string kaal_bedrag(std::string cel, const std::string& munt) {
    // After an erase the search starts again at p, because the erase moves the following
    // characters there. For example, with munt "EUR", "EUR 12,50" becomes "12,50" once the blank
    // is also removed.
    if (!munt.empty())
        for (std::size_t p = cel.find(munt); p != std::string::npos; p = cel.find(munt, p))
            cel.erase(p, munt.size());
    cel.erase(std::remove(cel.begin(), cel.end(), ' '), cel.end());
    return cel;
}

}  // namespace

std::string Xml_tekst(std::string_view tekst) {
    return escape_markup_cp1252(tekst, false);
}

std::string XML_header(Exportbron& bron) {
    // vangen runs the block; if the block fails, the box ends with this code and the block is an
    // empty text.
    return vangen(bron, "#FF15-0", [] {
        std::string t;
        regel(t, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
        regel(t, "<?xml-stylesheet type='text/xsl'?>");
        return t;
    });
}

std::string XML_fileinfo(Exportbron& bron) {
    return vangen(bron, "#FF15-1", [&] {
        const QF_Data& d = bron.app.data;
        const Kalenderdag& v = bron.vandaag;
        std::string datum;
        // Setting "0" gives day-month-year and "1" gives month-day-year, with no zero padding (3
        // February 2024 gives "3-2-2024" under "0"). Any other value leaves CreationDate empty.
        if (d.Instelling[Instelling_datum] == "0")
            datum = std::to_string(v.dag) + "-" + std::to_string(v.maand) + "-" + std::to_string(v.jaar);
        else if (d.Instelling[Instelling_datum] == "1")
            datum = std::to_string(v.maand) + "-" + std::to_string(v.dag) + "-" + std::to_string(v.jaar);
        std::string t;
        regel(t, "<File>");
        regel(t, "<FileInfo>");
        element(t, "Author", schoon(bestandsinstelling(bron, 5)));
        element(t, "AccountNumber", schoon(bestandsinstelling(bron, 0)));
        element(t, "CurrentBalance", schoon(bestandsinstelling(bron, 1)));
        element(t, "IronBalance", schoon(bestandsinstelling(bron, 2)));
        element(t, "Notes", schoon(bestandsinstelling(bron, 3)));
        element(t, "Year", schoon(bron.jaar));
        // The count is digits only, so it is not escaped.
        element(t, "Transactions", std::to_string(bron.rijen.aantal()));
        regel(t, "</FileInfo>");
        regel(t, "<FileDetails>");
        element(t, "FilenameLong", schoon(d.Huidig_bestand));
        element(t, "CreationDate", datum);
        element(t, "CreationTime", schoon(bron.tijd));
        element(t, "Appname", schoon(d.Programma_naam.empty() ? "Quillory ZODERUV" : d.Programma_naam));
        element(t, "Appversion", schoon(d.Programma_versie));
        regel(t, "</FileDetails>");
        return t;
    });
}

std::string XML_transacties(Exportbron& bron) {
    return vangen(bron, "#FF15-2", [&] {
        const int n = bron.rijen.aantal();
        platform::ProgressSink& voortgang = bron.progress();
        // The range is at least 1..1, so an empty list never sets the range 1..0.
        voortgang.set_range(1, std::max(n, 1));
        voortgang.set_visible(true);
        const std::string& munt = bron.app.data.Huidige_munteenheid;
        std::string t;
        // Reserves an estimated 260 bytes per row, so the text grows with few reallocations.
        t.reserve(static_cast<std::size_t>(n) * 260);
        // The bar moves about a hundred times: for 250 rows the step is 2, so it updates at every
        // even row and at row 250; below 100 rows it updates at every row.
        const int stap = std::max(1, n / 100);
        for (int i = 1; i <= n; ++i) {
            if (i % stap == 0 || i == n) voortgang.set_value(i);
            const std::string& debet = bron.rijen.cel(i, 6);
            // Column 6 holds the debit; a single blank means an empty cell, and then column 5
            // gives the amount.
            const std::string& bedrag = debet != " " ? debet : bron.rijen.cel(i, 5);
            regel(t, "<Transaction>");
            element(t, "MuID", schoon(bron.rijen.tekst(i)));
            element(t, "Date", schoon(bron.rijen.cel(i, 1)));
            element(t, "FromTo", schoon(bron.rijen.cel(i, 2)));
            element(t, "Category", schoon(bron.rijen.cel(i, 4)));
            element(t, "Description", schoon(bron.rijen.cel(i, 3)));
            element(t, "Amount", schoon(kaal_bedrag(bedrag, munt)));
            element(t, "Balance", schoon(kaal_bedrag(bron.rijen.cel(i, 7), munt)));
            regel(t, "</Transaction>");
        }
        voortgang.set_visible(false);
        return t;
    });
}

std::string XML_footer(Exportbron& bron) {
    return vangen(bron, "#FF15-3", [] { return std::string("</File>\r\n"); });
}

// The blocks are joined in file order; a block that failed adds nothing, and the others are still
// written.
std::string Maak_xml_export(Exportbron& bron) {
    std::string t = XML_header(bron);
    t += XML_fileinfo(bron);
    t += XML_transacties(bron);
    t += XML_footer(bron);
    return t;
}

}  // namespace qz
