// Keyword categorising: every transaction and split part whose record text holds one
// of a category's keywords gets that category.
//
// One run (a category id and its comma-separated keyword list) walks the keywords in
// list order; for each keyword, every transaction whose record holds it in any letter
// case gets the category when it has none yet (no "CAT-" in its record) or the
// category may overwrite; then every split part whose record holds it in exactly that
// case gets the category, whatever it held. Several runs (categorise all) follow one
// another in the order given, so a later run sees what the earlier ones assigned.
//
// The records are not searched once per keyword: all keywords of all runs go into one
// automaton and each record is walked through every run on its own, in pieces on
// several threads; a record is read again only when an assignment changed it. The
// changed records are then stored at once. The assignments, and the boxes they show in
// their order, are exactly those of the keyword-by-keyword walk: what happens to one
// record depends only on its own text and on the split parts (whose walk comes first).

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/toepassing.h"

namespace qz {

// The keyword slots of a list: piece n of the list (counting from 0, empty pieces
// included, blanks around a piece removed) stands in slot n. A non-empty piece in slot
// 201 or later throws Fout "Subscript out of range.", the table's own failure.
inline constexpr int kTrefwoordSlots = 201;
std::vector<std::string> Trefwoord_tabel(std::string_view lijst);

// One run: the category to give and its keyword list.
struct Trefwoord_run {
    std::string CaID;
    std::string trefwoorden;
};

// What the work shows while it goes on: the hourglass and the progress bars of the
// category list and the transaction list.
class Trefwoord_weergave {
  public:
    virtual ~Trefwoord_weergave() = default;
    // The work starts: the number of keywords (of all runs) and of the transactions.
    virtual void begin(int /*trefwoorden*/, int /*mutaties*/) {}
    // Keyword k (from 0, counted over all runs) is reached: the keywords are passed in
    // order as the transactions are read, the last once all are read.
    virtual void trefwoord(int /*k*/, const std::string& /*woord*/) {}
    // n transactions have been read (called on the calling thread, about every
    // millisecond of work, ending with all of them).
    virtual void gelezen(std::size_t /*n*/) {}
    // The work ended (also after a failure).
    virtual void einde() {}
};

// One run. An empty category id, an empty transaction list or a list without keywords
// do nothing. Too many pieces show the common error box (#FF2-3) before anything is
// assigned. Neither marks the file changed nor refreshes a window.
void Categoriseer_op_trefwoorden(Toepassing& app, Trefwoord_weergave& weergave, const std::string& CaID,
                                 std::string_view trefwoorden);

// The runs one after another, with one reading of each record.
void Categoriseer_runs(Toepassing& app, Trefwoord_weergave& weergave, const std::vector<Trefwoord_run>& runs);

}  // namespace qz
