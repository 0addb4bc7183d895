// The texts of the messages that the program shows where it guards against a fault of its
// own or of the desktop (an export nothing can show, an amount with too many decimals, an
// import that runs out of memory or past the largest balance). They have items of their
// own after the last item of their section's texts, in the built-in English and Dutch
// files alike; a language file made before them, which holds such an item empty, shows
// the built-in English text.

#pragma once

#include <string>
#include <string_view>

#include "language/taalteksten.h"

namespace qz {

struct Tekstplaats {
    int sectie;
    int item;
};

namespace eigen_tekst {
// Transaction editor: an amount with more than two decimals is refused.
inline constexpr Tekstplaats kTweeDecimalen{6, 29};
// Import: memory ran out before anything was kept; the bank balance would pass the
// largest amount the program holds.
inline constexpr Tekstplaats kImportGeheugen{16, 36};
inline constexpr Tekstplaats kImportSaldoTeGroot{16, 37};
// Exports: the file was written but nothing showed it, and why ("It could not be
// opened:" is followed by a blank and the opener's own reason).
inline constexpr Tekstplaats kBestandGeschreven{17, 21};
inline constexpr Tekstplaats kNietGeopend{17, 22};
inline constexpr Tekstplaats kNietGeopendOmdat{17, 23};
inline constexpr Tekstplaats kGeenProgramma{17, 24};
// Opening a document: no program for it and no chooser (followed by the path); the
// help pages are not where the program looks for them (followed by the path).
inline constexpr Tekstplaats kGeenProgrammaVoor{20, 43};
inline constexpr Tekstplaats kHelpNietGevonden{20, 44};
// Opening a document or address: neither a file nor a web address, or the desktop would
// not open it (each followed by a blank and the path).
inline constexpr Tekstplaats kAlleenBestandOfAdres{20, 45};
inline constexpr Tekstplaats kNietTeOpenen{20, 46};
// A data file with more list items than the program takes: "The file holds more than",
// the number, "list items.".
inline constexpr Tekstplaats kTeVeelItemsBegin{20, 47};
inline constexpr Tekstplaats kTeVeelItemsEinde{20, 48};
// The file type registration did not come about, or the type stays with another
// program (followed by a blank, the program and ".").
inline constexpr Tekstplaats kTypeNietGeregistreerd{2, 58};
inline constexpr Tekstplaats kTypeNogGeregistreerd{2, 59};
// A notes file that cannot be read: the copy kept of it (followed by a blank, the path
// and "."), or no copy (followed by a blank and the reason) and what that means.
inline constexpr Tekstplaats kKopieBewaard{21, 25};
inline constexpr Tekstplaats kGeenKopie{21, 26};
inline constexpr Tekstplaats kNotitiesNietOpgeslagen{21, 27};
// A notes file that cannot be read at all (followed by the reason); the notes window's
// status while it shows no notes of a file it could not read; a save refused over such a
// file (followed by the path).
inline constexpr Tekstplaats kNotitiesNietLeesbaar{21, 28};
inline constexpr Tekstplaats kNotitiesNietGelezen{21, 29};
inline constexpr Tekstplaats kNotitiesNietVervangen{21, 30};
// A help page that stands but that the desktop did not show (followed by its path).
inline constexpr Tekstplaats kHelpNietGeopend{20, 49};
// Why a file could not be read or written: the opening words of the file routines'
// reasons, and the system's reasons that end them (Bestandsreden).
inline constexpr Tekstplaats kRedenVervangen{20, 50};
inline constexpr Tekstplaats kRedenAanmaken{20, 51};
inline constexpr Tekstplaats kRedenSchrijven{20, 52};
inline constexpr Tekstplaats kRedenMap{20, 53};
inline constexpr Tekstplaats kRedenGeenToegang{20, 54};
inline constexpr Tekstplaats kRedenLezen{20, 55};
inline constexpr Tekstplaats kRedenNietGevonden{20, 56};
inline constexpr Tekstplaats kRedenEindeBestand{20, 57};
inline constexpr Tekstplaats kRedenAantalRecords{20, 58};
inline constexpr Tekstplaats kSysteemGeenToegang{20, 59};
inline constexpr Tekstplaats kSysteemVol{20, 60};
inline constexpr Tekstplaats kSysteemAlleenLezen{20, 61};
inline constexpr Tekstplaats kSysteemBestaatNiet{20, 62};
// The desktop's opener said nothing of its own: it ended with a code (followed by a blank,
// the code and "."), there is none, it could not be started, or it stopped unexpectedly
// (Openerreden).
inline constexpr Tekstplaats kOpenerCode{20, 63};
inline constexpr Tekstplaats kGeenOpener{20, 64};
inline constexpr Tekstplaats kOpenerNietGestart{20, 65};
inline constexpr Tekstplaats kOpenerGestopt{20, 66};
}  // namespace eigen_tekst

// The text of the item in the tables, or the built-in English text of the item where the
// tables hold it empty.
std::string Eigen_tekst(const Taalteksten& taal, Tekstplaats plaats);

// A reason that the file routines give in English, line by line in the language of the
// tables: the opening words ("Could not replace", "Input past end of file") and the
// system's reason at the end of a line ("Permission denied"). Paths and anything else
// stay as they stand.
std::string Bestandsreden(const Taalteksten& taal, std::string_view reden);

// Why the desktop's opener did not show a document, in the language of the tables where
// the reason is the opener's own wording of a case (platform/openen.h); the words the
// desktop's opener wrote itself stay as they stand.
std::string Openerreden(const Taalteksten& taal, std::string_view reden);

}  // namespace qz
