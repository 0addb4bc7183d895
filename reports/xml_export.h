// The XML export: four writers, one per block of the file, each giving its block as
// one text (one element a line, lines ended by CR LF) and touching no file. A writer
// that fails shows the common error box with its code and gives an empty text.
//
// The file is written as Windows-1252 bytes and says so in its declaration. The two
// middle blocks pass through the accent cleaner (Verwijder_accenten); after it, & < and
// > in the data are written as character references, so that every reader accepts the
// file.

#pragma once

#include <string>
#include <string_view>

#include "reports/exportbron.h"

namespace qz {

// & < and > as character references; a byte no reader takes becomes "?".
std::string Xml_tekst(std::string_view tekst);

std::string XML_header(Exportbron& bron);
std::string XML_fileinfo(Exportbron& bron);
std::string XML_transacties(Exportbron& bron);
std::string XML_footer(Exportbron& bron);

// The four blocks joined.
std::string Maak_xml_export(Exportbron& bron);

}  // namespace qz
