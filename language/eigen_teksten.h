// The texts of the messages that the program shows where it guards against a fault of its
// own or of the desktop (an export nothing can show, an amount with too many decimals, an
// import that runs out of memory or past the largest balance). They have items of their
// own after the last item of their section's texts, in the built-in English and Dutch
// files alike; a language file made before them, which holds such an item empty, shows
// the built-in English text.

#pragma once

#include <string>
#include <string_view>

#include "base/reden.h"
#include "language/taalteksten.h"

namespace qz {

namespace eigen_tekst {
// Transaction editor: an amount with more than two decimals is refused; the date box holds
// a text that is no whole date (said by Save, and short beside the box).
inline constexpr Tekstplaats kTweeDecimalen{6, 29};
inline constexpr Tekstplaats kGeenDatum{6, 30};
inline constexpr Tekstplaats kGeenDatumKort{6, 31};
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
// The settings refuse to save a language file that cannot be read (followed by its path
// and why on lines of their own).
inline constexpr Tekstplaats kTaalbestandNietOpgeslagen{2, 60};
// A language file that cannot be read: the program goes on with its built-in English texts.
inline constexpr Tekstplaats kIngebouwdEngels{20, 150};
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
// A save over a file that changed on disk since the program read or wrote it: the data
// file (followed by a line break and the path; "Last changed:" with a blank and the time;
// what saving costs; the question; what No does; the box's title), and the notes file
// (followed by a line break and the path; the question with what No does).
inline constexpr Tekstplaats kBestandGewijzigdOpSchijf{20, 144};
inline constexpr Tekstplaats kLaatstGewijzigd{20, 145};
inline constexpr Tekstplaats kOverschrijvenKost{20, 146};
inline constexpr Tekstplaats kOverschrijvenVraag{20, 147};
inline constexpr Tekstplaats kOverschrijvenNee{20, 148};
inline constexpr Tekstplaats kGewijzigdOpSchijfTitel{20, 149};
inline constexpr Tekstplaats kNotitiesGewijzigdOpSchijf{21, 31};
inline constexpr Tekstplaats kNotitiesOverschrijvenVraag{21, 32};
// A note the user wrote that is not in the notes file: said by Exit (with "It is still in
// the notes window ...") and by the notes window's status while the note waits there.
inline constexpr Tekstplaats kNotitieNietOpgeslagen{21, 33};
inline constexpr Tekstplaats kNotitieWachtHieronder{21, 34};
inline constexpr Tekstplaats kNotitieGaatVerloren{21, 35};
// Another note taken up for editing while the box holds a note that is not stored: the
// question whether to save it first (after kNotitieNietOpgeslagen).
inline constexpr Tekstplaats kNotitieEerstOpslaan{21, 36};
// The same question before New empties the box, and before the notes window closes.
inline constexpr Tekstplaats kNotitieOpslaanVoorNieuwe{21, 37};
inline constexpr Tekstplaats kNotitieOpslaanVoorSluiten{21, 38};
// A save that could not keep all that the file it replaced carried (followed by what, a
// line each: Atomic_file_writer::niet_behouden).
inline constexpr Tekstplaats kNietAllesBehouden{20, 153};
// A help page that stands but that the desktop did not show (followed by its path).
inline constexpr Tekstplaats kHelpNietGeopend{20, 49};
// A box refused a character typed, pasted or dropped that the files cannot hold (said in a
// tip under the box).
inline constexpr Tekstplaats kTekenNietOpTeSlaan{20, 151};
// Why a file could not be read or written: the opening words of the file routines'
// reasons, and the system's reasons by their number (In_taal, Systeemreden).
inline constexpr Tekstplaats kRedenVervangen = reden::kVervangen;
inline constexpr Tekstplaats kRedenAanmaken = reden::kAanmaken;
inline constexpr Tekstplaats kRedenSchrijven = reden::kSchrijven;
inline constexpr Tekstplaats kRedenMap = reden::kMap;
inline constexpr Tekstplaats kRedenGeenToegang = reden::kGeenToegang;
inline constexpr Tekstplaats kRedenLezen = reden::kLezen;
inline constexpr Tekstplaats kRedenNietGevonden = reden::kNietGevonden;
inline constexpr Tekstplaats kRedenEindeBestand = reden::kEindeBestand;
inline constexpr Tekstplaats kRedenAantalRecords = reden::kAantalRecords;
inline constexpr Tekstplaats kSysteemGeenToegang{20, 59};
inline constexpr Tekstplaats kSysteemVol{20, 60};
inline constexpr Tekstplaats kSysteemAlleenLezen{20, 61};
inline constexpr Tekstplaats kSysteemBestaatNiet{20, 62};
// The desktop's opener said nothing of its own: it ended with a code (followed by a blank,
// the code and "."), there is none, it could not be started, or it stopped unexpectedly
// (platform::opener_verdict).
inline constexpr Tekstplaats kOpenerCode = reden::kOpenerCode;
inline constexpr Tekstplaats kGeenOpener = reden::kGeenOpener;
inline constexpr Tekstplaats kOpenerNietGestart = reden::kOpenerNietGestart;
inline constexpr Tekstplaats kOpenerGestopt = reden::kOpenerGestopt;
// The desktop's opener ended with one of its documented exit codes (xdg-open(1)): 1 a
// wrong command line, 2 the file is not there, 3 a program it needs is missing, 4 the
// action failed. Any other code is said by kOpenerCode with its number.
inline constexpr Tekstplaats kOpenerOpdrachtregel = reden::kOpenerOpdrachtregel;
inline constexpr Tekstplaats kOpenerBestandWeg = reden::kOpenerBestandWeg;
inline constexpr Tekstplaats kOpenerMistProgramma = reden::kOpenerMistProgramma;
inline constexpr Tekstplaats kOpenerMislukt = reden::kOpenerMislukt;
// A system reason that no text below names: followed by a blank and its number.
inline constexpr Tekstplaats kSysteemfoutNummer{20, 71};
// The system's reasons a user can meet through a file name, a folder or a disk, besides
// 20.59 to 20.62 (Systeemreden gives each error number its text).
inline constexpr Tekstplaats kSysteemNietToegestaan{20, 72};     // EPERM
inline constexpr Tekstplaats kSysteemQuotum{20, 73};             // EDQUOT
inline constexpr Tekstplaats kSysteemNaamTeLang{20, 74};         // ENAMETOOLONG
inline constexpr Tekstplaats kSysteemGeenMap{20, 75};            // ENOTDIR
inline constexpr Tekstplaats kSysteemIsMap{20, 76};              // EISDIR
inline constexpr Tekstplaats kSysteemTeVeelKoppelingen{20, 77};  // ELOOP
inline constexpr Tekstplaats kSysteemBestaatAl{20, 78};          // EEXIST
inline constexpr Tekstplaats kSysteemBezet{20, 79};              // EBUSY
inline constexpr Tekstplaats kSysteemProgrammaBezet{20, 80};     // ETXTBSY
inline constexpr Tekstplaats kSysteemAnderStation{20, 81};       // EXDEV
inline constexpr Tekstplaats kSysteemTeVeelOpen{20, 82};         // EMFILE
inline constexpr Tekstplaats kSysteemTeVeelOpenSysteem{20, 83};  // ENFILE
inline constexpr Tekstplaats kSysteemInvoerUitvoer{20, 84};      // EIO
inline constexpr Tekstplaats kSysteemOngeldig{20, 85};           // EINVAL
inline constexpr Tekstplaats kSysteemMapNietLeeg{20, 86};        // ENOTEMPTY
inline constexpr Tekstplaats kSysteemTeGroot{20, 87};            // EFBIG
inline constexpr Tekstplaats kSysteemGeheugen{20, 88};           // ENOMEM
inline constexpr Tekstplaats kSysteemVerouderd{20, 89};          // ESTALE
inline constexpr Tekstplaats kSysteemGeenApparaat{20, 90};       // ENODEV
inline constexpr Tekstplaats kSysteemGeenAdres{20, 91};          // ENXIO
inline constexpr Tekstplaats kSysteemOnderbroken{20, 92};        // EINTR
inline constexpr Tekstplaats kSysteemNietOndersteund{20, 93};    // EOPNOTSUPP
inline constexpr Tekstplaats kSysteemTijdelijk{20, 94};          // EAGAIN
inline constexpr Tekstplaats kSysteemWaardeTeGroot{20, 95};      // EOVERFLOW
// More opening words and whole reasons of the file routines and their callers: a program
// that could not start (followed by a blank, its path, ": " and the system's reason), no
// memory for a file, no name, a copy of the notes that failed, a damaged key file
// (followed by a blank and its path; its reason on the next line), a folder that could not
// be read and a file that could not be removed (each followed by a blank, the path, ": "
// and the system's reason).
inline constexpr Tekstplaats kRedenNietGestart = reden::kNietGestart;
inline constexpr Tekstplaats kRedenGeheugen = reden::kGeheugen;
inline constexpr Tekstplaats kRedenGeenNaam = reden::kGeenNaam;
inline constexpr Tekstplaats kRedenKopieOnvolledig = reden::kKopieOnvolledig;
inline constexpr Tekstplaats kRedenGeenKopienaam = reden::kGeenKopienaam;
inline constexpr Tekstplaats kSleutelbestandBeschadigd = reden::kSleutelbestandBeschadigd;
inline constexpr Tekstplaats kSleuteltabelOngeldig = reden::kSleuteltabelOngeldig;
// The run-time descriptions of the program's own checks, said as the common error box
// shows them: a text that is no number or no date, a type mismatch, an index outside its
// list, an id no record carries, an overflow, a division by zero, and a setting that is no
// number ("Type mismatch: setting", the setting's number, "is not a number.").
inline constexpr Tekstplaats kLooptijdGeenGetal = reden::kGeenGetal;
inline constexpr Tekstplaats kLooptijdGeenDatum = reden::kGeenDatum;
inline constexpr Tekstplaats kLooptijdType = reden::kType;
inline constexpr Tekstplaats kLooptijdBereik = reden::kBereik;
inline constexpr Tekstplaats kLooptijdGeenRecord = reden::kGeenRecord;
inline constexpr Tekstplaats kLooptijdOverloop = reden::kOverloop;
inline constexpr Tekstplaats kLooptijdDelingDoorNul = reden::kDelingDoorNul;
inline constexpr Tekstplaats kLooptijdInstellingBegin = reden::kInstellingBegin;
inline constexpr Tekstplaats kLooptijdInstellingEinde = reden::kInstellingEinde;
inline constexpr Tekstplaats kRedenMapNietLeesbaar = reden::kMapNietLeesbaar;
inline constexpr Tekstplaats kRedenNietVerwijderd = reden::kNietVerwijderd;
// A file larger than any file of its kind can be (followed by a blank and its path), and
// what a save could not keep of the file it replaced (its owner, its group, an extended
// attribute followed by a blank and its name; each followed by ": " and the system's reason).
inline constexpr Tekstplaats kRedenTeGroot = reden::kTeGroot;
inline constexpr Tekstplaats kEigenaarNietBehouden = reden::kEigenaarNietBehouden;
inline constexpr Tekstplaats kGroepNietBehouden = reden::kGroepNietBehouden;
inline constexpr Tekstplaats kKenmerkNietBehouden = reden::kKenmerkNietBehouden;
}  // namespace eigen_tekst

// The text of the item in the tables, or its English words where the tables hold it empty
// (the place's own, else the built-in English table's).
std::string Eigen_tekst(const Taalteksten& taal, Tekstplaats plaats);

// A reason in the language of the tables: each of the program's descriptions by its text,
// each system reason by its number (Systeemreden), the end of a sentence as one full stop
// (Reden::zin), and every other text (a path, a name, a number) exactly as it stands.
std::string In_taal(const Taalteksten& taal, const Reden& reden);
// The system's reason for an error number in the language of the tables: its own text,
// else text 20.71, a blank and the number.
std::string Systeemreden(const Taalteksten& taal, int nummer);

}  // namespace qz
