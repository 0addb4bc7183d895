// Patchwell's work apart from its window: the server's answer, the comparison of
// versions, the texts of the download's progress, the download address and the
// update key from the options file. Standard library only.
//
// The version answer holds items, each followed by "½":
//   0  the newest version of the main program ("2.29")
//   1  the address of the new program file (https://, or http:// to this computer)
//   2  the SHA-256 of that file, 64 hexadecimal digits
//   3  the Ed25519 signature of that file, base64
// A file is installed only when it matches items 2 and 3 and the signature verifies
// with the update key (option update_public_key, base64 of the 32-byte public key).

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/versiecheck.h"
#include "platform/programma.h"

namespace qz {

// The option that holds the public key the downloads are signed with.
inline constexpr std::string_view kOptionUpdatePublicKey = "update_public_key";

// The answer split into its items. ok is false when the answer could not be read to
// its end: a "½" at character 32,767 or later (the items before it are kept).
struct Serverantwoord {
    std::vector<std::string> items;
    bool ok = true;
};
Serverantwoord Verwerk_serverdata(std::string_view antwoord);

// True when the server's version is newer than the local one. Both are compared as
// (major, minor) whole numbers; a local version that cannot be read (the main
// program is missing) counts as 0.0. Nullopt when the server's version is unreadable.
std::optional<bool> is_nieuwere_versie(std::string_view lokaal, std::string_view server);

// Whether a checked download may take the main program's place, judged by the version
// its own version block holds (the signature says who made the file, not which of the
// maker's files it is). Both versions are compared as (major, minor) whole numbers.
enum class Versieoordeel {
    Installeren,  // the announced version, newer than the installed program's
    Onleesbaar,   // the file holds no readable version
    Anders,       // another version than the server announced
    NietNieuwer,  // not newer than the installed program (an unreadable one counts as 0.0)
};
Versieoordeel beoordeel_bestandsversie(std::string_view bestandsversie, std::string_view aangekondigd,
                                       std::string_view geinstalleerd);

// A version read from a file, fit to be shown: printable characters only, at most 20.
std::string toonbare_versie(std::string_view versie);

// The size of the Content-Length header: its value when it is a whole number from 1
// to 2,147,483,647, else -1.
std::int32_t Lees_bestandsgrootte(std::string_view header);

// A byte count in kilobytes as the progress line shows it: divided by 1024, written
// as decimal text with the user's decimal separator, cut to its first five characters
// and written again (1,023 bytes give "0.999", 1,234,567 give "1205").
std::string Kb_tekst(std::int64_t bytes, char decimaalteken);
// The received part in whole percent (halves to the even neighbour), 0 to 100.
int Percentage(std::int64_t ontvangen, std::int64_t totaal);
// " - Download progress: 1Kb / 1Kb"
std::string Voortgang_tekst(std::int64_t ontvangen, std::int64_t totaal, char decimaalteken);

// True for an https:// address with a host, and for an http:// address whose host is
// this computer (127.0.0.1, [::1], localhost).
bool is_toegestaan_downloadadres(std::string_view adres);

// What a download is checked against, from items 2 and 3 of the answer.
struct Handtekening {
    std::string sha256;   // 32 bytes
    std::string ed25519;  // 64 bytes
};
// Nullopt when the answer lacks them or they are malformed.
std::optional<Handtekening> lees_handtekening(const std::vector<std::string>& items);

// The update key of the options file: the 32 bytes of the public key, nullopt when the
// option is missing or no valid key.
std::optional<std::string> lees_updatesleutel(std::string_view base64);

// Standard base64 (blanks ignored, padding required); nullopt when malformed.
std::optional<std::string> decodeer_base64(std::string_view tekst);
// 64 hexadecimal digits (either case) as 32 bytes; nullopt when malformed.
std::optional<std::string> decodeer_hex(std::string_view tekst);

// Starts the program at programma without arguments and without a shell, in the
// program's own folder; false with *fout, the system's reason in English words, when it
// could not be started.
bool Start_programma(platform::ProgramLauncher& starter, const std::string& programma, std::string* fout);

}  // namespace qz
