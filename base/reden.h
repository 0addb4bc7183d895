// Why something failed, as the code knows it: the program's own descriptions by their place in the
// language tables, texts that stand as they are (a path, a name, a number) and the system's reason by its
// error number, so that a message words it in the program's language without reading words back out of a
// line.

#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qz {

// A text of the language tables: its section and item, and its English words where a
// program without the tables must show it (empty: the built-in English table has them).
struct Tekstplaats {
    int sectie = 0;
    int item = 0;
    std::string_view engels = {};
};

// The descriptions that the file routines and the program's own checks give. Their
// English words are those of the built-in English table.
namespace reden {
// Opening words, each followed by a blank and a path (the colon where it stands is theirs).
inline constexpr Tekstplaats kVervangen{20, 50, "Could not replace"};
inline constexpr Tekstplaats kAanmaken{20, 51, "Could not create"};
inline constexpr Tekstplaats kSchrijven{20, 52, "Could not write"};
inline constexpr Tekstplaats kMap{20, 53, "A folder has this name:"};
inline constexpr Tekstplaats kGeenToegang{20, 54, "Permission denied:"};
inline constexpr Tekstplaats kLezen{20, 55, "Could not read the file:"};
inline constexpr Tekstplaats kNietGevonden{20, 56, "File not found:"};
inline constexpr Tekstplaats kNietGestart{20, 96, "Could not start"};
inline constexpr Tekstplaats kGeheugen{20, 97, "Out of memory reading the file:"};
inline constexpr Tekstplaats kMapNietLeesbaar{20, 112, "Can't read the folder"};
inline constexpr Tekstplaats kNietVerwijderd{20, 113, "Can't delete"};
// Whole descriptions.
inline constexpr Tekstplaats kEindeBestand{20, 57, "Input past end of file"};
inline constexpr Tekstplaats kAantalRecords{20, 58, "Bad record count"};
inline constexpr Tekstplaats kGeenNaam{20, 98, "No file name given."};
inline constexpr Tekstplaats kKopieOnvolledig{20, 99, "The copy came out incomplete"};
inline constexpr Tekstplaats kGeenKopienaam{20, 100, "No free name for a copy"};
inline constexpr Tekstplaats kSleutelbestandBeschadigd{20, 101, "The key file is damaged:"};
inline constexpr Tekstplaats kSleuteltabelOngeldig{
    20, 102, "The key table must hold 256 bytes and each word 1 to 128 characters."};
// The run-time descriptions of the program's checks.
inline constexpr Tekstplaats kGeenGetal{20, 103, "Type mismatch: the text is not a number."};
inline constexpr Tekstplaats kGeenDatum{20, 104, "Type mismatch: the text is not a date."};
inline constexpr Tekstplaats kType{20, 105, "Type mismatch"};
inline constexpr Tekstplaats kBereik{20, 106, "Subscript out of range."};
inline constexpr Tekstplaats kGeenRecord{20, 107, "No record carries this id."};
inline constexpr Tekstplaats kOverloop{20, 108, "Overflow"};
inline constexpr Tekstplaats kDelingDoorNul{20, 109, "Division by zero"};
// "Type mismatch: setting", the setting's number, "is not a number.".
inline constexpr Tekstplaats kInstellingBegin{20, 110, "Type mismatch: setting"};
inline constexpr Tekstplaats kInstellingEinde{20, 111, "is not a number."};
inline constexpr Tekstplaats kOngeldigeWaarde{20, 114, "Invalid property value."};
inline constexpr Tekstplaats kOngeldigePlaatje{20, 115, "Invalid picture index"};
inline constexpr Tekstplaats kGeheugenOp{20, 116, "Out of memory."};
// A list item that holds the list terminator, which a data file cannot hold (followed by a
// blank, the list's name, a blank and the item's number).
inline constexpr Tekstplaats kLijsttekenInItem{
    20, 119, "This list item holds the character that ends list items, which a data file cannot hold:"};
// A password the cipher could not encipher.
inline constexpr Tekstplaats kWachtwoordNietVersleuteld{20, 120, "The password cannot be enciphered."};
// Why the desktop's opener did not show a document: it ended with an exit code that it
// does not document (followed by a blank, the code and "."), there is none, it could not
// be started, or it stopped unexpectedly; or one of the exit codes it documents: 1 a wrong
// command line, 2 the file is not there, 3 a program it needs is missing, 4 the action
// failed.
inline constexpr Tekstplaats kOpenerCode{20, 63, "xdg-open ended with code"};
inline constexpr Tekstplaats kGeenOpener{20, 64, "The desktop has no program to open files with (xdg-open)."};
inline constexpr Tekstplaats kOpenerNietGestart{20, 65, "xdg-open could not be started."};
inline constexpr Tekstplaats kOpenerGestopt{20, 66, "xdg-open stopped unexpectedly."};
inline constexpr Tekstplaats kOpenerOpdrachtregel{20, 67, "xdg-open was given a wrong command line."};
inline constexpr Tekstplaats kOpenerBestandWeg{20, 68, "The file to open is not there."};
inline constexpr Tekstplaats kOpenerMistProgramma{20, 69, "The desktop lacks a program that xdg-open needs."};
inline constexpr Tekstplaats kOpenerMislukt{20, 70, "The desktop could not open the file."};
// A failure the program has no description of its own for (a fault of its own).
inline constexpr Tekstplaats kOnverwacht{20, 117, "An unexpected error occurred."};
// A name that holds the NUL character, which ends a name for the system.
inline constexpr Tekstplaats kNulInNaam{20, 118, "A file name cannot hold the character NUL."};
// A file larger than any file of its kind can be, which is not read (followed by a blank and
// the path).
inline constexpr Tekstplaats kTeGroot{20, 152, "The file is larger than any file of its kind can be:"};
// What a save could not keep of the file it replaced: its owner, its group, an extended
// attribute (followed by a blank and its name); each followed by ": " and the system's reason.
inline constexpr Tekstplaats kEigenaarNietBehouden{20, 154, "its owner"};
inline constexpr Tekstplaats kGroepNietBehouden{20, 155, "its group"};
inline constexpr Tekstplaats kKenmerkNietBehouden{20, 156, "the extended attribute"};
}  // namespace reden

class Reden {
  public:
    struct Deel {
        enum class Soort { tekst, woorden, systeem, zin };
        Soort soort = Soort::tekst;
        Tekstplaats plaats;  // woorden: the description
        std::string tekst;   // tekst: shown as it stands
        int nummer = 0;      // systeem: the error number
    };

    Reden() = default;
    // A reason that is one of the program's descriptions.
    Reden(Tekstplaats plaats) { woorden(plaats); }  // NOLINT: a description is a reason

    // One of the program's descriptions.
    Reden& woorden(Tekstplaats plaats);
    // A text shown as it stands, whatever it holds: a path, a name, a number, a blank.
    Reden& tekst(std::string_view tekst);
    // The system's reason for an error number.
    Reden& systeem(int nummer);
    // The system's reason of an error code; one of another kind says its own message.
    Reden& systeem(const std::error_code& ec);
    // A line break.
    Reden& regel();
    // The end of a sentence: one full stop after the words before it, whether or not the
    // language's words already end in one (after a text that stands as it is: a full stop).
    Reden& zin();
    // Another reason after this one.
    Reden& erbij(const Reden& ander);

    // The common shapes: words, a blank and a path ("Could not read the file: PATH");
    // ": " and the system's reason after what stands.
    static Reden met_pad(Tekstplaats plaats, std::string_view pad);
    Reden& met_systeem(int nummer) { return tekst(": ").systeem(nummer); }

    bool empty() const { return delen_.empty(); }
    const std::vector<Deel>& delen() const { return delen_; }
    // In English words, as the programs without the language tables show it.
    std::string engels() const;
    // Adds a sentence's end (zin) to uit, worded so far; na_woorden: the part before it
    // was words of the tables or the system's reason, not a text that stands as it is.
    static void eindig_zin(std::string& uit, bool na_woorden);

    bool operator==(const Reden& ander) const;

  private:
    std::vector<Deel> delen_;
};

// A failure of the program's own checks, carrying its description.
class Fout : public std::runtime_error {
  public:
    explicit Fout(Reden reden) : std::runtime_error(reden.engels()), reden_(std::move(reden)) {}
    const Reden& reden() const { return reden_; }

  private:
    Reden reden_;
};

// What a caught exception says, as a reason: a Fout its own; the system's reason of a
// system or file-system error (after the path or the two paths it names, "PATH1, PATH2"); out of memory, an
// index out of range, an overflow or a type mismatch by the kind of the exception; anything else "An
// unexpected error occurred.".
Reden Reden_van(const std::exception& e);

}  // namespace qz
