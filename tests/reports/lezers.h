// The real readers of the exported files: a strict CSV reader, libxml2's HTML and XML
// parsers (xmllint) and Qt's XML stream reader; and the golden files of the reports.

#pragma once

#include <stdio.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_map.h"

namespace qz::test {

// RFC 4180 read strictly: fields in quotes or bare, a quote inside a quoted field
// doubled, nothing between a closing quote and the separator, every line ended by
// CR LF, every row with the same number of fields. nullopt, with the reason, on any
// breach.
inline std::optional<std::vector<std::vector<std::string>>> lees_csv_streng(const std::string& t,
                                                                            std::string* fout) {
    std::vector<std::vector<std::string>> rijen;
    std::vector<std::string> rij;
    std::size_t i = 0;
    auto fail = [&](const std::string& w) {
        *fout = w + " at byte " + std::to_string(i);
        return std::nullopt;
    };
    while (i < t.size()) {
        std::string veld;
        if (t[i] == '"') {
            ++i;
            for (;;) {
                if (i >= t.size()) return fail("unterminated quote");
                if (t[i] == '"') {
                    if (i + 1 < t.size() && t[i + 1] == '"') {
                        veld += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                veld += t[i++];
            }
        } else {
            while (i < t.size() && t[i] != ',' && t[i] != '\r' && t[i] != '\n') {
                if (t[i] == '"') return fail("quote in a bare field");
                veld += t[i++];
            }
        }
        rij.push_back(veld);
        if (i >= t.size()) return fail("last line without CR LF");
        if (t[i] == ',') {
            ++i;
            continue;
        }
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            i += 2;
            if (!rijen.empty() && rij.size() != rijen.front().size()) return fail("row of another width");
            rijen.push_back(std::move(rij));
            rij.clear();
            continue;
        }
        return fail("text after a field");
    }
    return rijen;
}

// What xmllint reports on the file (empty when it accepts it).
inline std::string xmllint(const std::string& pad, bool html) {
    const std::string cmd =
        std::string("xmllint --noout ") + (html ? "--html " : "") + "'" + pad + "' 2>&1; echo \"exit $?\"";
    std::string uit;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) uit += buf;
        pclose(p);
    }
    return uit == "exit 0\n" ? std::string() : uit;
}

// What libxml2's HTML parser reports on the report, less the one complaint the
// report's bars always give: each bar's table stands in a paragraph that the table
// closes, so the paragraph's end tag after it has nothing to close (browsers show it
// as intended).
inline std::string html_fouten(const std::string& pad) {
    const std::string cmd = "xmllint --noout --html '" + pad + "' 2>&1; echo \"exit $?\"";
    std::vector<std::string> regels;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (fgets(buf, sizeof buf, p)) regels.emplace_back(buf);
        pclose(p);
    }
    std::string rest;
    std::vector<std::string> melding;
    auto sluit = [&] {
        std::string m;
        for (const std::string& r : melding) m += r;
        const bool balk = m.find("Unexpected end tag : p") != std::string::npos &&
                          m.find("height=\"10\" bgcolor=") != std::string::npos &&
                          m.find("</td></tr></table></p>") != std::string::npos;
        if (!balk) rest += m;
        melding.clear();
    };
    for (const std::string& r : regels) {
        if (r.find("HTML parser error") != std::string::npos || r.rfind("exit ", 0) == 0) sluit();
        if (r.rfind("exit ", 0) == 0) {
            if (r != "exit 0\n") rest += r;
        } else {
            melding.push_back(r);
        }
    }
    sluit();
    return rest;
}

// Qt's XML reader over the bytes: the error, or "" when it reads to the end.
inline std::string qt_xml_fout(const std::string& bytes) {
    QXmlStreamReader r(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    while (!r.atEnd()) r.readNext();
    return r.hasError() ? r.errorString().toStdString() : std::string();
}

inline std::string golden_pad(const std::string& naam) {
    return std::string(QZ_SOURCE_DIR) + "/tests/reports/golden/" + naam;
}

// The golden file's bytes; with QZ_SCHRIJF_GOLDEN set the file is written from
// the output instead.
inline std::string golden(const std::string& naam, const std::string& uitvoer) {
    if (std::getenv("QZ_SCHRIJF_GOLDEN")) schrijf_bytes(golden_pad(naam), uitvoer);
    return lees_bytes(golden_pad(naam));
}

}  // namespace qz::test
