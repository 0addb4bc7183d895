// What the core procedures of the main program work with: the data store, the
// language tables, the message boxes and the few things they ask of the main window.
// The main window fills in the port; tests give their own.

#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/wijzigingen.h"
#include "base/reden.h"
#include "language/taalteksten.h"
#include "platform/berichten.h"
#include "qf_data.h"

namespace qz {

// What core procedures need of the main window. Every member does nothing by
// default, so that the core works while no main window is loaded.
class Hoofdvenster_poort {
  public:
    virtual ~Hoofdvenster_poort() = default;
    virtual void Set_knoppen_status() {}
    virtual void Update_statusbar() {}
    // Panel 1 to 3 of the main window's status bar.
    virtual void Statusbalk_paneel(int /*paneel*/, const std::string& /*tekst*/) {}
    // Shows the password prompt modally; its outcome is Wachtwoord_geaccepteerd.
    virtual void Toon_wachtwoord_prompt() {}
    // Applies window layout 1 to 4.
    virtual void Quickscreen(int /*layout*/) {}
    virtual void Refresh_bookmarks() {}
    // Closes every window that shows or changes the open file's records.
    virtual void Sluit_alle_vensters() {}
    // Tells the open windows what changed (the main window's notifier).
    virtual void Meld_wijziging(Change /*wijziging*/) {}
    // A moment as the desktop writes a date and time ("" where no main window says).
    virtual std::string Datum_tijd(std::chrono::system_clock::time_point /*moment*/) { return {}; }
};

struct Toepassing {
    QF_Data& data;
    Taalteksten& taal;
    platform::MessageBoxes& berichten;
    Hoofdvenster_poort& venster;

    const std::string& Tekst(int sectie, int item) const { return taal.Tekst(sectie, item); }
};

// Line break of message texts.
inline constexpr std::string_view kCrLf = "\r\n";

// Lines of a message joined by line breaks; an empty line gives a blank line.
std::string Regels(std::initializer_list<std::string_view> regels);

// The common error box: text 19.0, a blank line, the description in the program's
// language (In_taal), a line break and "Torvane CODE:" with the code of the failing place
// ("#FF1-0"). A caught exception is described by Reden_van.
std::string Foutmelding_tekst(const Taalteksten& taal, const Reden& beschrijving, std::string_view code);
void Toon_foutmelding(Toepassing& app, const Reden& beschrijving, std::string_view code);
void Toon_foutmelding(Toepassing& app, const std::exception& fout, std::string_view code);

// Before a save replaces the file at path: true when it may. A file that is no longer the
// one the program last read or wrote (known: its bytes changed, or another file put in its
// place, by another program or another window of this one; gewijzigd_sinds) is replaced only when
// the user says Yes to the question, which names the path and when it was changed: that
// of the data file, or that of the notes file. path may spell the known name another way
// (a link, "./", ".."): it is the same file when it stands for the file the known name
// stands for. Nothing to replace (a file gone since),
// nothing known of the name, or a file as it was left: no question.
enum class Overschrijfvraag { Databestand, Notities };
bool Mag_opslaan_over(Toepassing& app, const Bekende_stand& known, const std::string& path,
                      Overschrijfvraag vraag);

// After a save that replaced a file: where the new file could not keep all that the old one
// carried besides its bytes (its owner, group or an extended attribute; niet_behouden of
// the writer), a box with the exclamation icon says so: text 20.153 and what, a line each,
// with the system's reason. The file is saved; nothing is shown where all was kept.
void Meld_niet_behouden(Toepassing& app, const Reden& niet_behouden);

// Closes the windows that show the open file, clears all its data, then shows "no file" in
// the commands and status bar: no window keeps showing or acting on records the store no
// longer holds.
void Wis_data(Toepassing& app);

}  // namespace qz
