// Following an edit of the records in the year's transaction list, without any window:
// which runs of rows go and come, how the positions and balances of the rows after
// them move, which balance cells change, and which rows are then selected with their
// totals, so that the list shows what a fresh build of the year shows.
//
// The window hands in its rows through Lijstrijen and applies each change as it is
// told; a shift of many rows is one call (schuif), so that a list view can take it in
// without touching every row at once.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/recordplaats.h"
#include "app/toepassing.h"
#include "ledger/mutatielijst.h"

namespace qz {

// The rows a list shows (counted from 1), as following an edit reads and changes them.
class Lijstrijen {
  public:
    virtual ~Lijstrijen() = default;
    virtual int aantal() const = 0;
    virtual const std::string& tekst(int i) const = 0;
    virtual std::size_t positie(int i) const = 0;
    // What row i shows (a transaction's, a split part's or a remainder row).
    virtual Rijsoort soort(int i) const = 0;
    // Mutatie_lijstrij::saldo_w of a transaction's own row.
    virtual std::int64_t saldo_w(int i) const = 0;
    // Mutatie_lijstrij::merk: the mark of the row's record.
    virtual std::uint64_t merk(int i) const = 0;
    // Sub-item k (1 to 9); empty when it was never written.
    virtual const std::string& cel(int i, int k) const = 0;
    // What the rows list: the year of their build, and the search they show (empty for
    // the year's rows).
    virtual const std::string& jaar() const = 0;
    virtual const std::string& zoektekst() const = 0;
    // The rows whose Text is tekst, in list order.
    virtual std::vector<int> met_tekst(std::string_view tekst) const = 0;

    virtual void verwijder(int eerste, int aantal) = 0;
    // The rows come before row voor (aantal() + 1: at the end).
    virtual void voeg_in(int voor, std::vector<Mutatie_lijstrij> rijen) = 0;
    // Rows eerste to laatste are shifted by (dp, dw): Schuif_rij on each of them.
    virtual void schuif(int eerste, int laatste, std::int64_t dp, std::int64_t dw) = 0;
    virtual void zet_positie(int i, std::size_t positie) = 0;
    virtual void zet_cel(int i, int k, const std::string& tekst) = 0;
};

// A shift of one row, as the list's positions and balances move after an edit above
// it: the position of a transaction's own row and of a remainder row moves by dp (a
// split part's names another list and stays); a transaction's saldo_w moves by dw, and
// a balance that a bank transaction's row shows (saldo_cel, sub-item 7) with it, from
// the beginning balance B0 the rows were made with. soort: what the row shows, as its
// build made it (never read from its Text, which may read as another kind); tekst: its
// Text, the id that tells a bank transaction's row.
void Schuif_rij(Rijsoort soort, std::string_view tekst, std::size_t& positie, std::int64_t& saldo_w,
                std::string* saldo_cel, std::int64_t dp, std::int64_t dw, const Lijstopbouw& opbouw);

// What a list shows after following an edit besides its rows.
struct Na_volgen {
    // The rows then selected (those of the chosen record when asked for), in list order.
    std::vector<int> gekozen;
    Selectie_totalen totalen;
};

// Follows the change w of the records in the rows of the year's list that opbouw
// describes (as its last build or following left it; it is brought up to date). Nothing,
// with the rows as they were, when the list cannot follow in place and must be built
// again: the list is not the year's of the current form, the records are not known to
// be sorted, a year would come or go, there are many changes, a balance could come near
// the ends of the 64-bit range. A row's kind is asked of the rows (Lijstrijen::soort),
// never read from its Text. kies: the rows of the chosen record (Gekozen_rijen) are then
// selected, as after a refresh.
std::optional<Na_volgen> Volg_lijstwijziging(Toepassing& app, Lijstopbouw& opbouw, Lijstrijen& rijen,
                                             const Lijstwijziging& w, bool kies);

// The rows of the chosen record (Selected_MuID with Selected_positie and Selected_soort):
// rows of the chosen kind only, of that record alone, also where another record has its id
// too (another year's, one a search shows): none where the chosen record is not in view;
// every row of the id only where no record carries it; for a remainder row the one of
// the transaction at Selected_positie only.
std::vector<int> Gekozen_rijen(const QF_Data& data, const Lijstrijen& rijen);

// What a row of a build shows, to find it again in a later build of the list: the list
// it stood in (its year and search), the record of its transaction (its id, its place and
// its mark; how many transactions of that id the list showed, how many of them read as it
// read and how many of those stood before it: two transactions of one id may read alike),
// and the row among that transaction's rows (its kind; for a split part the record of its
// part the same way, among the parts of its Text under that transaction: its Text, place
// and mark, how many of that Text the transaction showed, how many of them read as it read
// and how many of those stood before it). Once carried through an edit of the records
// (Na_wijziging), its place is the one its record has after the edit (plaats_zeker; for a
// split part's row its part's too, deel_zeker), or its record went (weg).
struct Rij_sleutel {
    std::string jaar;
    std::string zoektekst;
    std::string id;
    std::size_t positie = 0;
    std::uint64_t merk = 0;
    int met_id = 0;
    int gelijke = 0;
    int gelijke_ervoor = 0;
    bool plaats_zeker = false;
    bool weg = false;
    Rijsoort soort = Rijsoort::Transactie;
    std::string deel;
    std::size_t deel_positie = 0;
    std::uint64_t deel_merk = 0;
    int delen_met_tekst = 0;
    int delen_gelijk = 0;
    int delen_gelijk_ervoor = 0;
    bool deel_zeker = false;
};
Rij_sleutel Sleutel_van(const Lijstrijen& rijen, int i);

// The key of a row carried through the edit w of the records it was made before: where
// the edit moved its record (and a split part's row its part's), or gone when its record
// (or its part) went (a record taken out and one put in by the same edit are one record
// edited, which stays).
Rij_sleutel Na_wijziging(Rij_sleutel sleutel, const Lijstwijziging& w);

// The row that shows what the row of sleutel showed in an earlier build, for a rebuild
// that keeps the list where it stands: 0 when there is none, never a row of another
// record, also where another record shares its id, reads as it read or has its mark.
// Its transaction is, for a key carried through the edit, the one of that id at its
// record's place after it, and none when its record went. Else it is found by what it
// reads as: of the transactions of that id that read as it read, the one as many places
// down among them, while as many read so as before (where one came or went among them,
// the list cannot tell which of them it is: none); and where none reads so (its record
// was edited, its date moved it) the one transaction of that id, when it was and is the
// only one and the rows list what they listed (another year's record of that id is
// another record). The row is then that transaction's own, its remainder row, or its
// part found among that transaction's parts of that Text the same way: by its place after
// a known edit, else by what it reads as, else as the one part of that Text. Costs the
// rows of that id and of that transaction.
int Zelfde_rij(const Lijstrijen& rijen, const Rij_sleutel& sleutel);

// The row that the commands on one transaction act on, from what the list shows: the
// current row (huidig, 0 for none) when it is highlighted, else the first highlighted
// row (geselecteerd: the highlighted rows in list order); 0 when none is highlighted. A
// row that is only current is never the chosen one.
int Gekozen_rij(int huidig, const std::vector<int>& geselecteerd);

// The totals of the given rows, from the cells "Bedrag (in)" and "Bedrag (uit)".
Selectie_totalen Totalen_van(const Lijstrijen& rijen, const std::vector<int>& welke, std::string_view munt);

}  // namespace qz
