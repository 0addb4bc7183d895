// One line of a bank export file, read through a filter definition: the line is cut
// into fields, and the fields that the filter names become the values of one
// transaction and its id.
//
// The id is "BNK-" (bank filter) or "STD-" (other source) followed by the CRC-32 of
// the raw date, the raw amount, the raw counter-party, the raw description and the raw
// details of the line, joined without separators. Records imported earlier carry ids
// made this way and every later import compares against them, so this rule may never
// change: not the untrimmed amount, not the carriage return that a CR LF file leaves at
// the end of its last field, not the description standing twice where it is also a
// detail field. A filter that removes quotes keeps the quote that a doubled one inside a
// quoted field leaves in its values, but makes the id of the texts without any quote, as
// it did when it removed every quote of a line. This is the id of a line's first
// occurrence in its file; a line that repeats an earlier one gets the id of its repeat
// (app/herhaling.h).

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "import/filter_record.h"

namespace qz {

// The internal field separator that replaces the filter's separator in a line.
inline constexpr char kInternScheidingsteken = '\xA1';

// The counter-party labels of card payments (texts 16.3 and 16.4).
struct CardLabels {
    std::string terminal;    // a description beginning "BEA"
    std::string withdrawal;  // a description beginning "GEA"
};

struct BankLine {
    // The fields of the line, each a stretch of veldtekst: item 0 is empty; item k is
    // field k. Read them through veld().
    struct Veld {
        std::size_t begin = 0, lengte = 0;
    };
    std::vector<Veld> fields;
    std::string veldtekst;
    std::string_view veld(std::size_t k) const {
        return std::string_view(veldtekst).substr(fields[k].begin, fields[k].lengte);
    }
    std::string rekening;    // own account, trimmed
    std::string ruw_bedrag;  // amount field as read
    // The amount as read (bankbedrag.h): digits, "." and decimals, a "-" before it
    // only where an indicator field gives the kind.
    std::string bedrag;
    bool bedrag_leesbaar = true;  // false: the amount has no single reading
    int soort = 0;                // 1 income, 0 expense
    std::string ruwe_datum;
    std::string dag, maand, jaar;  // as cut from the date
    bool datum_geldig = false;     // a real calendar date
    std::string ruwe_vanaan;
    std::string vanaan;
    std::string ruwe_omschrijving;
    std::string omschrijving;
    std::string ruwe_details;
    std::string details;  // the detail fields joined by CR LF
    std::string id_tekst;
    std::string id;  // "" when the filter's kind is neither "1" nor "0"
    // Read for storing only: the id text and the raw details are not kept (the id is
    // the same), and finishing takes the raw description over into the description and
    // lets go of the fields, so that a line of any length is held in as few copies as
    // can be.
    bool lean = false;

    // Every text empty and every flag as a new line's; the memory of the texts stays,
    // but for that of a long line.
    void clear();
};

// A line longer than this lets go of its memory once it is read, so that a file with
// one huge line does not hold copies of it for the lines after.
inline constexpr std::size_t kLangeRegel = 1 << 16;

// Where the lines of a bank file's bytes begin: after a UTF-8 byte-order mark, which is
// no part of the first line.
std::size_t bank_text_start(std::string_view bytes);

// The fields of a line: every separator (the filter's or the internal one) ends a field,
// and when FF_2 is "1" quotes go, and apostrophes too when remove_apostrophes is set.
// With FF_2 "1" a field that begins with a quote runs to its closing quote instead: the
// separators inside it are text and a doubled quote is one quote (bankregel.cpp). Item
// 0 of the result is the empty text.
std::vector<std::string> split_bank_line(std::string_view line, const Filter_record& f,
                                         bool remove_apostrophes = true);
// The same into the fields of r, whose memory is used again.
void split_bank_line_into(std::string_view line, const Filter_record& f, bool remove_apostrophes,
                          BankLine& r);

// Field k of a split line; "" for 0, for a number past the last field, or for a field
// number that is not a whole number.
const std::string& field_of(const std::vector<std::string>& fields, std::string_view number);

// The field numbers a filter names (FF_1 to FF_23: -1 for a text that is no whole
// number), read once for all the lines of a run.
struct Veldnummers {
    explicit Veldnummers(const Filter_record& f);
    std::array<long, 24> nummer{};
};

// Reads one line through the filter: read_bank_line gives the fields, the account, the
// amount and kind, the date, the raw texts and the id; finish_bank_line adds the
// counter-party, description and details as they are stored.
BankLine read_bank_line(std::string_view line, const Filter_record& f, bool lean = false);
// The same, read for storing (lean), into r: the texts and fields of the line r held
// before are written over in their memory, so that reading a file line by line into
// one BankLine allocates little.
void read_bank_line(std::string_view line, const Filter_record& f, BankLine& r);
void finish_bank_line(BankLine& r, const Filter_record& f, const CardLabels& labels);
// The same two with the filter's field numbers read beforehand.
void read_bank_line(std::string_view line, const Filter_record& f, const Veldnummers& n, BankLine& r);
void finish_bank_line(BankLine& r, const Filter_record& f, const Veldnummers& n, const CardLabels& labels);
BankLine parse_bank_line(std::string_view line, const Filter_record& f, const CardLabels& labels);

// True for a real calendar date: day and month of one or two digits, the day within
// its month, a year of four digits.
bool is_calendar_date(std::string_view dag, std::string_view maand, std::string_view jaar);

// The text with leading and trailing blanks removed (tabs and line ends stay).
std::string trim_blanks(std::string_view s);

// Every run of three blanks, then twice every two blanks, become one blank.
std::string squeeze_blanks(std::string_view s);
void squeeze_blanks_in_place(std::string& s);

}  // namespace qz
