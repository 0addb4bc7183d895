// Transaction records and split parts: the record layout and its only builder, the
// ids (a four-character prefix and a CRC-32 in hexadecimal), the small readers of one
// value, and the operations on the transaction and split lists as a whole.
//
// A record is 13 fields, each followed by the field terminator:
//   0 rek, 1 ParentMuID, 2 soort, 3 bedrag, 4 dag, 5 maand, 6 jaar, 7 vanaan,
//   8 omschrijving, 9 CaID, 10 details, 11 MuID, 12 sort (yyyymmdd)
// so its last ten characters are terminator, sort key, terminator.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mutatiesoort.h"
#include "platform/voortgang.h"
#include "toepassing.h"

namespace qz {

enum Mutatie_veld : int {
    Veld_rek = 0,
    Veld_ParentMuID = 1,
    Veld_soort = 2,
    Veld_bedrag = 3,
    Veld_dag = 4,
    Veld_maand = 5,
    Veld_jaar = 6,
    Veld_vanaan = 7,
    Veld_omschrijving = 8,
    Veld_CaID = 9,
    Veld_details = 10,
    Veld_MuID = 11,
    Veld_sort = 12,
};
inline constexpr int kMutatieVelden = 13;
// A longer record is built again with description and details cut to 10 characters.
inline constexpr std::size_t kMaxMutatieLengte = 800;

// ---- Building and reading records ----

// The record builder: completes year ("6", "06", "006" -> "2006"), month and day (two
// digits), writes the amount with two decimals, cleans the texts and joins the fields.
// The cleaned rek, bedrag, dag, maand, jaar, vanaan, omschrijving and details are
// handed back in the caller's variables. A record over 800 characters shows an
// information box and is built again with description and details cut to their first
// 10 characters (the caller keeps the full texts).
std::string Maak_mutatie_record(Toepassing& app, std::string& rek, const std::string& ParentMuID, int soort,
                                std::string& bedrag, std::string& dag, std::string& maand, std::string& jaar,
                                std::string& vanaan, std::string& omschrijving, const std::string& CaID,
                                std::string& details, const std::string& MuID);
// The same without the box: ingekort tells whether description and details were cut,
// for a caller that says so later (Meld_ingekorte_mutatie), such as an import that
// tells of it only once its records are stored.
std::string Maak_mutatie_record_zonder_melding(std::string& rek, const std::string& ParentMuID, int soort,
                                               std::string& bedrag, std::string& dag, std::string& maand,
                                               std::string& jaar, std::string& vanaan,
                                               std::string& omschrijving, const std::string& CaID,
                                               std::string& details, const std::string& MuID, bool& ingekort);
// The information box of the record builder for a record it shortened.
void Meld_ingekorte_mutatie(Toepassing& app);

// The values of one record, as the record builder takes them.
struct Mutatie_delen {
    std::string_view rek, ParentMuID;
    int soort = 0;
    std::string_view bedrag, dag, maand, jaar, vanaan, omschrijving, CaID, details, MuID;
    // bedrag is normalise_amount's already (which the builder would otherwise make of it).
    bool bedrag_genormaliseerd = false;
};
// The record the builder makes of these values, without changing them and without a
// message: "" when it would be longer than kMaxMutatieLengte (Maak_mutatie_record then
// shows the box and cuts the texts). Touches nothing shared, so it may run on several
// threads at once.
std::string Bouw_mutatie_record(const Mutatie_delen& m);
// The same into r, whose memory is used again (r is "" and false is given for a record
// too long).
bool Bouw_mutatie_record(const Mutatie_delen& m, std::string& r);
// The same after what r holds already (r is left as it was for a record too long), so
// that records can be built one after the other in one text.
bool Bouw_mutatie_record_achter(const Mutatie_delen& m, std::string& r);

// The amount as the builder writes it: "," read as the decimal point; where both "."
// and "," occur the last one is the decimal point and the others are dropped
// ("1.234,56" and "1,234.56" are 1234.56); the leading number (blanks, sign, digits,
// one point, digits) rounded half away from zero to exactly two decimals.
std::string normalise_amount(std::string_view bedrag);

// The leading number of a text (blanks, sign, digits, one "." and digits); 0 when the
// text does not start with a number.
double leading_number(std::string_view text);

// The leading number of a text as a whole number, cut toward zero: the whole digits
// alone, whatever the fraction ("9.999999999999999" is 9); 0 when the text does not
// start with a number or when the number lies beyond what an int holds, so that a
// field read from a file (a date part, a kind, a setting) never overflows the integer it
// becomes.
int leading_int(std::string_view text);

// The largest amount the program keeps, 999,999,999,999.99, in cents. A larger amount
// read from outside (a bank line, a stored balance) is not a readable amount.
inline constexpr std::int64_t kMaxAmountCents = 99'999'999'999'999;
// An amount text in whole cents, read as the record builder writes it
// (normalise_amount: "," as decimal point, the leading number, rounded to two
// decimals; no number is 0). Nothing when its value is above 999,999,999,999.99 or
// below its negative, so that sums of such amounts cannot overflow.
std::optional<std::int64_t> amount_cents(std::string_view bedrag);
// The same of a text that normalise_amount gave.
std::optional<std::int64_t> normalised_amount_cents(std::string_view genormaliseerd);

// The fields of a record: every text that a field terminator ends, in order. Text
// after the last terminator is dropped.
std::vector<std::string> split_fields(std::string_view record);
// The same into the scratch list temp_filter.
void Splits_velden(QF_Data& data, std::string_view record);

// "BNK-", "STD-", "SPL-" or "RST-" when the id starts with it in any case, else "":
// the kind of the id (mutatiesoort.h) as a text.
std::string Mutatie_type(std::string_view id);

// ---- CRC-32 (reflected, polynomial 0xEDB88320) over the Windows-1252 bytes ----

using Crc32Tabel = std::array<std::uint32_t, 256>;
// Fills the table for the polynomial; gives start back unchanged.
std::uint32_t CRC32_Maak_tabel(Crc32Tabel& tabel, std::uint32_t polynomial, std::uint32_t start);
// The table of 0xEDB88320, built once.
const Crc32Tabel& CRC32_tabel();
std::uint32_t CRC32_Bijwerken(std::string_view text, std::uint32_t crc);
// The running value after the same text once more: voor was the value before the text
// and na the value after it (na == CRC32_Bijwerken(text, voor)). Where the processor
// multiplies without carries, this costs a few multiplications, not a pass over the text.
std::uint32_t CRC32_Nogmaals(std::string_view text, std::uint32_t voor, std::uint32_t na);
std::uint32_t CRC32_Afsluiten(std::uint32_t crc);
// A CRC as the ids write it: upper-case hexadecimal without leading zeros ("0" for zero).
std::string CRC32_hex(std::uint32_t crc);
// The CRC of a text, written as the ids write it.
std::string CRC32_van_tekst(std::string_view text);
// The CRC of a file's bytes; "0" (the CRC of nothing) when it cannot be read.
std::string CRC32_van_bestand(const std::string& path);

// ---- Finding records by id ----
// The position of the LAST record that holds the id as a whole field, or nothing when
// no record holds it (never position 0 in its place). Answered from the id index.
std::optional<std::size_t> Zoek_mutatie_index(const QF_Data& data, std::string_view id);
// The same with the id's hash given (IdIndex::id_hash), for a caller that made it
// beforehand; and what that will read of the id index brought into the cache some time
// before it is asked (a hint only: nothing changes).
std::optional<std::size_t> Zoek_mutatie_index(const QF_Data& data, std::string_view id, std::uint64_t hash);
void Zoek_mutatie_index_vooraf(const QF_Data& data, std::string_view id, std::uint64_t hash);
std::optional<std::size_t> Zoek_split_index(const QF_Data& data, std::string_view id);
// True when a split part carries the id (as its parent or as its own id).
bool Heeft_splitsing(const QF_Data& data, std::string_view id);
// Builds the id indexes of lst_mutaties and lst_split now (as an open does), so that
// the first lookup after it is answered at once.
void Bouw_id_indexen(const QF_Data& data);
// True when the id occurs as plain text anywhere in a transaction record: the
// duplicate check of the bank import (an id that is the start of a longer one counts).
bool id_occurs_in_transactions(const QF_Data& data, std::string_view id);

// The kind (field 2: 1 income, 0 expense) of the transaction with this id. An id that
// no transaction carries, or a kind that is not a number, shows the common error box
// (#FF8-7) and gives 0.
int Mutatie_soort(Toepassing& app, std::string_view id);
// Month and year from the sort key at the end of item index of lst_mutaties (selector
// "BNK-") or lst_split ("SPL-"). Anything else shows the error box (#FF8-5, #FF8-6)
// and gives 0.
int Mutatie_maand(Toepassing& app, std::size_t index, std::string_view selector);
int Mutatie_jaar(Toepassing& app, std::size_t index, std::string_view selector);
// Field 11 of item index; "" when the item has fewer than 12 fields. A position past
// the end shows the error box (#FF8-15, #FF8-16) and gives "".
std::string Mutatie_id_van_index(Toepassing& app, std::size_t index);
std::string Split_id_van_index(Toepassing& app, std::size_t index);

// ---- Operations on the lists ----

// Removes every transaction and split part that holds the id as a field: a
// transaction goes with all its split parts. An empty id removes nothing.
void Verwijder_mutatie_id(QF_Data& data, std::string_view id);

// The records a bank import appended to lst_mutaties, from position vanaf to the end, in
// the order of the lines of the bank file, and whether that file ran oldest first.
struct Geimporteerde_regels {
    std::size_t vanaf = 0;
    bool oudste_eerst = false;
};

// Sorts lst_mutaties newest first, records of one date in the order they stood, then
// marks the file changed. An empty list is left alone. Progress goes to the sink.
// After an import (nieuw): a date's imported records stand above the records of that date
// stored before (a bank file is read after the lines stored from earlier files), newest
// first, as the days do: in the file's order, or the other way round where the file ran
// oldest first. The records stored before keep their order.
void Sorteer_mutaties(Toepassing& app, platform::ProgressSink& voortgang);
void Sorteer_mutaties(Toepassing& app, platform::ProgressSink& voortgang, const Geimporteerde_regels& nieuw);
// The order that sort gives for these keys: result[k] is the old position of the
// record that ends at position k.
std::vector<std::size_t> newest_first_order(const std::vector<double>& keys,
                                            const Geimporteerde_regels* nieuw = nullptr);
// The sort key of a record: its last nine characters less the last one, read as a
// leading number.
double sort_key(std::string_view record);

// Room for new transactions kept free in lst_mutaties after an open or a sort, so that
// the first one added does not move every record to a larger list.
inline constexpr std::size_t kMutatieRuimte = 4096;

// Whether lst_mutaties stands newest first as Sorteer_mutaties leaves it (a stable
// sort would not move a record). Remembered for the list's present state.
bool Mutaties_nieuwste_eerst(QF_Data& data);
// The same question, answered only from what is remembered (no record is read).
bool Mutaties_bekend_gesorteerd(const QF_Data& data);
// A new transaction into lst_mutaties, where Sorteer_mutaties after an append would put
// it; transaction i given a new record (such as a new date), then moved where that sort
// would put it. Both read only a few records when the list is known to stand sorted
// (else they append or replace and sort every record) and mark the file changed as the
// sort does. The second gives where the first record of the new text stands then.
// geplaatst, when given, is told where the record was put when only it moved, and is
// left empty when every record was sorted.
void Voeg_mutatie_in(Toepassing& app, std::string record, platform::ProgressSink& voortgang,
                     std::optional<std::size_t>* geplaatst = nullptr);
std::size_t Wijzig_mutatie_en_sorteer(Toepassing& app, std::size_t i, std::string record,
                                      platform::ProgressSink& voortgang,
                                      std::optional<std::size_t>* geplaatst = nullptr);

// Gives the record of a list row (recordplaats.h: its id, where it stood and what the row
// shows) the category CaID ("" clears it): a transaction (not one that has split parts)
// or a split part, in the list the row's kind names whatever its id reads as. A
// remainder row, or a record that is not there, changes nothing.
void Zet_mutatie_catagorie(Toepassing& app, std::string_view id, const std::string& CaID,
                           std::optional<std::size_t> positie, Rijsoort soort);
// What giving a record the category CaID makes of it, as Zet_mutatie_catagorie rewrites the
// record it found: fields 0 to 11 built again through the record builder with CaID in
// field 9. Touches nothing shared and shows nothing, so it may run on several threads at
// once; the caller shows what the outcome asks for.
enum class Catagorie_uitkomst {
    Gezet,       // uit holds the new record
    Ingekort,    // the same, with description and details cut (the builder's information box)
    Te_kort,     // fewer than 12 fields: nothing changes (error box #FF8-14, out of range)
    Geen_getal,  // field 2 is no whole number: nothing changes (error box #FF8-14)
};
Catagorie_uitkomst Catagorie_in_record(std::string_view record, std::string_view CaID, std::string& uit);
// Fields 0 to 11 of a record as views into it (field 11 is its id); false when it has
// fewer than twelve terminated fields. The same, from them, for a caller that has read them.
using Mutatie_id_velden = std::array<std::string_view, Veld_MuID + 1>;
bool Lees_id_velden(std::string_view record, Mutatie_id_velden& f);
Catagorie_uitkomst Catagorie_in_velden(const Mutatie_id_velden& f, std::string_view CaID, std::string& uit);
// The box that an outcome other than Gezet shows, as Zet_mutatie_catagorie shows it.
void Meld_catagorie_uitkomst(Toepassing& app, Catagorie_uitkomst uitkomst);

// The same for a caller that knows only an id: the last record of the id in the list its
// prefix names ("BNK-" and "STD-" the transactions, "SPL-" the split parts); other ids
// change nothing.
void Zet_mutatie_catagorie(Toepassing& app, std::string_view id, const std::string& CaID);

// Gives every transaction whose record contains the search text (any case) the
// counter-party name: all of them when overwrite is true, else those without one.
void Benoem_mutaties(Toepassing& app, platform::ProgressSink& voortgang, std::string_view zoek,
                     const std::string& naam, bool overschrijven);

// The date of the first "BNK-" transaction in list order, "dd-mm-yyyy" or
// "mm-dd-yyyy" by setting 41; "01-01-" and the current year when there is none.
std::string Datum_laatste_bankmutatie(Toepassing& app, int huidig_jaar);
std::string Datum_laatste_bankmutatie(Toepassing& app);
int current_year();

}  // namespace qz
