// The import engine: applies the current filter definition to one bank export file.
//
// The run, in order: the file is read whole; the reserved characters become "?" and a
// UTF-8 byte-order mark at its start is dropped; the text is cut into lines at the
// filter's line separator (text after the last one is no line), kept as views into the
// file's bytes; every line of five characters or more is read (bankregel.h), then lines
// of other accounts, lines without a real date or a readable amount (at most
// 999,999,999,999.99) and lines whose id a transaction already carries are left out (a
// line that repeats an earlier line of the file has an id of its own, app/herhaling.h;
// in a data file made before such ids, each transaction that carries the first line's
// id stands for one line of that id text). In
// import mode the other lines become transaction records, appended after the last line
// in file order, and the bank balance follows each one; a file without an account
// number takes that of the first line imported, and a record too long to keep is
// shortened, each told of once the records are stored. When a line was imported or found
// already, the bank file then moves into "Imported files"; a summary shows the counts.
// In test mode every line is shown in a Yes/No box and nothing is stored or moved.
//
// When memory runs out during a run, or when the bank balance of an imported line would
// pass 999,999,999,999.99 either way (a balance that could not be read back), the run
// ends with a message and leaves the data store and the bank file as they were.

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/toepassing.h"

namespace qz {

enum class Import_modus { Importeren = 0, Test = 1 };

// What the engine does with the import window while that window's open flag is 1.
class Importvenster_poort {
  public:
    virtual ~Importvenster_poort() = default;
    // The progress bar.
    virtual void voortgang_bereik(int minimum, int maximum) = 0;
    virtual void voortgang_waarde(int waarde) = 0;
    virtual void voortgang_zichtbaar(bool zichtbaar) = 0;
    // The name (without folder) of the chosen bank file.
    virtual std::string bestandsnaam() = 0;
    // The run has finished: status "1", the Import button reads text 16.27 and browsing
    // is refused.
    virtual void run_klaar() = 0;
};

struct ImportResult {
    bool finished = false;   // the run got to its end (the window's status is "1")
    bool failed = false;     // a read failure or a filter that is not configured
    std::size_t regels = 0;  // the lines of the file, short ones included
    std::size_t geimporteerd = 0;
    std::size_t dubbel = 0;
    std::size_t andere_rekening = 0;
    std::size_t foute_datum = 0;
    bool moved = false;  // the bank file now stands in "Imported files"
    // Where the run's records begin in the transaction list (they stand at its end in the
    // file's order), and whether the file ran oldest first, as its dates tell: more of
    // the steps between its lines from one date to another go forward than back. A file
    // whose lines all stand on one date (or that steps as often back as forward) tells
    // nothing, and its lines stay in the order they stand in it: its first line counts as
    // the newest, as in a list that runs newest first.
    std::size_t eerste_nieuwe = 0;
    bool oudste_eerst = false;
    // The bank balance would have left what can be read back (beyond 999,999,999,999.99
    // either way): nothing of the run was stored.
    bool saldo_buiten_bereik = false;
};

// Runs the engine on the file at pad with the current filter definition (app.data.Filter).
// venster: the import window, used only while its open flag is 1 (may be null).
ImportResult Importeer_mutatiebestand(Toepassing& app, const std::string& pad, Import_modus modus,
                                      Importvenster_poort* venster = nullptr);

// Moves the bank file into the folder under the name doel, or, where that name is taken
// (last month's export of the same name, say), beside the earlier file under the first
// free name of "name (2).ext", "name (3).ext", ...: nothing in the folder is replaced.
// Renamed when it can be, else copied (complete and flushed) and only then removed.
// The name it got, or nullopt (and the bank file kept where it stood) on failure, with
// the reason in *error.
std::optional<std::string> move_imported_file(const std::string& pad, const std::string& doel, Reden* error);

}  // namespace qz
