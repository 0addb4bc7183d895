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
    virtual std::uint32_t merk(int i) const = 0;
    // Sub-item k (1 to 9); empty when it was never written.
    virtual const std::string& cel(int i, int k) const = 0;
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
// rows of the chosen kind only; its own row where another record has its id too, every
// row of the id otherwise; for a remainder row the one of the transaction at
// Selected_positie only.
std::vector<int> Gekozen_rijen(const QF_Data& data, const Lijstrijen& rijen);

// What a row of a build shows, to find it again in a later build of the list: the record
// of its transaction (its id, its place and its mark, and how many rows of that id and
// mark stand before it: two transactions of one id may read alike), and the row among
// that transaction's rows (its kind; for a split part its Text and how many rows of that
// Text stand before it among them).
struct Rij_sleutel {
    std::string id;
    std::size_t positie = 0;
    std::uint32_t merk = 0;
    int gelijke_ervoor = 0;
    Rijsoort soort = Rijsoort::Transactie;
    std::string deel;
    int delen_ervoor = 0;
};
Rij_sleutel Sleutel_van(const Lijstrijen& rijen, int i);

// The row that shows what the row of sleutel showed in an earlier build, for a rebuild
// that keeps the list where it stands. Its transaction is the one of that id that reads
// as it read (its mark; of several that read alike, the one as many places down among
// them); where none reads so (its record changed where it stood) the one of that id at
// its place; the row is then that transaction's own, its remainder row or its part of
// that Text. 0 when there is none: never a row of another record. Costs the rows of that
// id and of that transaction.
int Zelfde_rij(const Lijstrijen& rijen, const Rij_sleutel& sleutel);

// The row that the commands on one transaction act on, from what the list shows: the
// current row (huidig, 0 for none) when it is highlighted, else the first highlighted
// row (geselecteerd: the highlighted rows in list order); 0 when none is highlighted. A
// row that is only current is never the chosen one.
int Gekozen_rij(int huidig, const std::vector<int>& geselecteerd);

// The totals of the given rows, from the cells "Bedrag (in)" and "Bedrag (uit)".
Selectie_totalen Totalen_van(const Lijstrijen& rijen, const std::vector<int>& welke, std::string_view munt);

}  // namespace qz
