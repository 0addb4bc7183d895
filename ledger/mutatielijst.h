// The rows of the transaction list (Mutatie_lijstrij) and what is computed from them,
// without any window: building the rows of one year or of a search with the running
// bank balance, split parts and remainder rows; rewriting the text cells of one row
// after an edit; the year list; the totals of selected rows; the command state that
// the kind of the selected id gives.
//
// The list window puts these rows into its list view; the exports and the main
// window's search commands read the same cells.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/mutaties.h"
#include "app/recordplaats.h"
#include "app/toepassing.h"
#include "platform/voortgang.h"

namespace qz {

// One row of the list: the id in Text and the cells of sub-items 1 to 9.
//   1 date, 2 counter-party, 3 description, 4 category, 5 amount in, 6 amount out,
//   7 balance, 8 sign and stored amount ("+12.50", "-3.00") or "S", 9 never filled.
// A cell without an amount holds a blank " "; a cell that is never written is empty.
// positie: where the row's record stands (app/recordplaats.h): its index in
// lst_mutaties, or in lst_split for a split part; a remainder row has its transaction's.
// soort: what the row shows, which names that list whatever the Text reads as.
// Rows are equal when they show the same.
struct Mutatie_lijstrij {
    std::string Text;
    // The nine cells, held as the list view holds them, so that a row moves into it whole.
    std::vector<std::string> cellen = std::vector<std::string>(9);
    std::size_t positie = 0;
    Rijsoort soort = Rijsoort::Transactie;
    // For a transaction's own row: what the bank transactions listed before it (of any
    // year) did to the balance, in cents; its balance is the file's balance plus this.
    std::int64_t saldo_w = 0;
    // The mark of the record the row shows (Record_merk): of its transaction for a
    // transaction's row and a remainder row, of its part for a split part's row.
    std::uint64_t merk = 0;
    std::string& Sub(int k) { return cellen.at(static_cast<std::size_t>(k - 1)); }
    const std::string& Sub(int k) const { return cellen.at(static_cast<std::size_t>(k - 1)); }
    bool operator==(const Mutatie_lijstrij& o) const {
        return Text == o.Text && cellen == o.cellen && soort == o.soort;
    }
};

inline constexpr const char* kBlank = " ";

// A mark of what a record holds besides its category (which categorising changes while the
// record stays the record it was): two records that read alike but for their category
// have one mark; two others practically never (64 bits: a list would need billions of
// records before two of them shared one by chance). A rebuild finds a row's record again
// by it where the records' places moved.
std::uint64_t Record_merk(std::string_view record);
inline constexpr int kLijstKolommen = 10;

// The fixed column captions, in every language.
extern const std::array<const char*, kLijstKolommen> kLijstKoppen;

// What a build reads besides the record lists.
struct Lijstvorm {
    std::string jaar;            // the text of the year box
    std::string zoektekst;       // not empty: search mode over every year
    bool verberg_split = false;  // setting 18 is "1"
    bool maand_eerst = false;    // setting 41 is "1": month-day-year
    char decimaal = '.';         // the user's decimal separator
    std::string munteenheid;     // the open file's currency symbol
    bool operator==(const Lijstvorm&) const = default;
};

// What a build of the year's rows leaves for following edits in place (lijstvolgen.h).
struct Lijstopbouw {
    Lijstvorm vorm;               // the form the rows were made in
    std::int64_t beginsaldo = 0;  // the file's balance they were made with
    // The effects on the balance of every record passed, without their signs, summed:
    // no balance the list shows lies further than this from the beginning balance.
    std::int64_t effecten = 0;
    // The split records the rows were made from: those after them were put in since.
    std::size_t delen = 0;
};

// The form of a build from the settings, the open file and the user's separator.
Lijstvorm lijstvorm_uit(const QF_Data& data, char decimaal);

// An amount in cents as the list shows it: the currency symbol, a blank, then the
// amount with two decimals and the given separator ("EUR 1234,50", "EUR -2.50").
std::string Bedrag_tekst(std::int64_t centen, std::string_view munteenheid, char decimaal);
// A number with exactly two decimals and no currency ("1234.50").
std::string Vast_getal(double waarde, char decimaal);
// The largest amount the program reads, in cents: 999,999,999,999.99, the one bound of
// every amount (app/mutaties.h).
inline constexpr std::int64_t kGrootsteCenten = kMaxAmountCents;
// The amount field of a record in whole cents, read leniently: a text that is no
// number, or whose amount lies beyond kGrootsteCenten either way, reads as 0.
std::int64_t Bedrag_centen(std::string_view veld);

// Category names by id, each looked up once (Catagorie_veld with "naam").
class Catagorie_namen {
  public:
    explicit Catagorie_namen(Toepassing& app) : app_(app) {}
    const std::string& naam(const std::string& CaID);

  private:
    Toepassing& app_;
    std::unordered_map<std::string, std::string> namen_;
};

// Builds every row of the year (vorm.jaar) or, in search mode, of every transaction
// whose record or one of whose split parts holds the search text in any case. Bank
// transactions carry the balance walked back from Huidig_saldo over every newer bank
// transaction of any year; it is shown on the first listed row of each date. Split
// parts and a remainder row follow their transaction unless they are hidden.
// Progress goes to the sink (about a hundred steps).
// opbouw, when given, is told what following the rows needs.
std::vector<Mutatie_lijstrij> Maak_mutatie_rijen(Toepassing& app, const Lijstvorm& vorm,
                                                 platform::ProgressSink& voortgang = platform::no_progress(),
                                                 Lijstopbouw* opbouw = nullptr);

// The rows of the transaction at position i of lst_mutaties, as Maak_mutatie_rijen
// makes them in the year's list: its own row (with W as its saldo_w), its split parts
// and remainder row. nieuwe_datum: the transaction listed before it has another date
// (or there is none), so a bank transaction shows its balance.
std::vector<Mutatie_lijstrij> Maak_transactie_rijen(Toepassing& app, const Lijstvorm& vorm, std::size_t i,
                                                    bool nieuwe_datum, std::int64_t W,
                                                    Catagorie_namen& namen);

// The balance cell of a bank transaction's row: the balance on the first listed row of
// a date, else a blank.
std::string Saldo_cel(bool nieuwe_datum, std::int64_t saldo, const Lijstvorm& vorm);
// a + b, held at the ends of the 64-bit range, as every balance of the list is summed:
// a file with many huge amounts gives a wrong sum, never an overflow.
std::int64_t Saldo_som(std::int64_t a, std::int64_t b);
// The bank balance of the open file in cents (the balance is walked back from it).
std::int64_t Beginsaldo(const QF_Data& data);
// What a transaction record does to the balance shown on the records after it: a bank
// transaction's amount in cents, negative for income; 0 for any other.
std::int64_t Saldo_effect(std::string_view record);
// Whether two transaction records have the same date (day, month and year as numbers).
bool Zelfde_datum(std::string_view a, std::string_view b);
// The year of a record as the year list reads it (from its sort key).
std::string Jaar_van_record(std::string_view record);

// Rewrites the text cells of a row from the record it shows now (Zoek_eigen_record:
// the one at the row's position in the list its kind names, where it still carries the
// row's Text as its id): counter-party, description and category of a transaction, part
// text and category of a split part. The date, amounts, balance and sign stay. A
// remainder row changes nothing.
void Werk_rij_bij(Toepassing& app, Mutatie_lijstrij& rij, const Lijstvorm& vorm, Catagorie_namen& namen);

// The years of the records, from the sort key at the end of each record, each once in
// the order met (newest first for a sorted list).
std::vector<std::string> Jaren_lijst(const QF_Data& data);

// The totals of selected rows, from the cells "Bedrag (in)" and "Bedrag (uit)".
struct Selectie_totalen {
    int aantal = 0;
    double credit = 0;
    double debet = 0;
};
void Tel_rij_op(Selectie_totalen& t, const Mutatie_lijstrij& rij, std::string_view munteenheid);
// One amount cell as a number: "," read as ".", the currency symbol taken out, blanks
// trimmed, then the leading number (a blank cell is 0).
double Cel_waarde(std::string_view cel, std::string_view munteenheid);

// The state of the transaction commands: by whether the list has rows, whether a row is
// chosen (Selected_MuID) and what the chosen row shows.
enum class Menu_toestand { GeenRijen, GeenSelectie, Transactie, Splitsing, Rest };
Menu_toestand Menu_status(bool heeft_rijen, std::string_view Selected_MuID, Rijsoort soort);

// The width of the description column: what the list width leaves after the other
// columns and 360 twips, never below 0.
int Omschrijving_breedte_van(double lijst_breedte, const QF_Data& data, int Saldo_breedte);

}  // namespace qz
