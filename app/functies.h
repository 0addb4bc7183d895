// Small procedures that many windows share: starting a program, opening a document or
// web address, the check of typed texts, month names and numbers, day-of-year
// arithmetic on a 365-day year, the accent cleaner of the XML export, the number of
// months between two dates and the user's date order. The file-exists test is
// Bestand_bestaat in bestanden.h.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/diensten.h"
#include "platform/openen.h"
#include "platform/programma.h"
#include "toepassing.h"

namespace qz {

// Starts the program at programma with the arguments, without a shell. Without a
// folder it runs in the program's own folder (program_folder), or in the current
// directory when the path names no folder. A program that cannot be started shows the
// common error box (#FF4-3); gives whether it started.
bool Start_programma(Toepassing& app, platform::ProgramLauncher& starter, const std::string& programma,
                     const std::vector<std::string>& argumenten = {}, const std::string& map = "");
// The folder part of a program path: "" when it has none, "/" for a program in the root.
std::string program_folder(std::string_view programma);

// False when the text holds "½", "¾" (the field and item terminators of the files) or "¼", or,
// in any case, "BNK-", "SPL-", "STD-" or "CAT-"; the caller shows text 19.1.
bool Is_geldige_naam(std::string_view text);

// Text 20.16 to 20.27 for month 1 to 12; "" for any other number.
std::string Maand_naam(const Taalteksten& taal, int maand);
// The number of the month whose name (text 20.16 to 20.27) equals the text exactly;
// the highest when several do, 0 when none does.
int Maand_nummer(const Taalteksten& taal, std::string_view naam);

// Day of the year in a year of 365 days: adds the days before month m to d, stores the
// sum in d and gives it.
int Dag_van_jaar(int maand, int& dag);
// Day of the year -> "day monthname"; the day of the month is stored in d. Outside 1 to
// 365 d stays and the month name is empty.
std::string Dag_naar_tekst(const Taalteksten& taal, int& dag);
// Day of the year -> month, 0 outside 1 to 365.
int Dag_naar_maand(int dag);
// Day of the year of the last day of the month, 0 for a number outside 1 to 12.
int Dagen_voor_maand(int maand);

// Replaces the small accented vowels by plain ones and removes ? @ # % ^ & * ( ) ' and
// the signs of euro, dollar, pound and broken bar; the caller's text is changed.
std::string Verwijder_accenten(std::string& tekst);

// True for an address that starts with http:// or https:// (in any case).
bool is_web_address(std::string_view adres);
// Opens a web address (http:// or https:// only) in the browser, or a local file that
// exists with its program. Anything else, or a failure to open (also one that the
// desktop's opener finds only after its search), shows the common error box (#FF4-14). The export dialog
// closes itself before it calls this.
void Open_met(Toepassing& app, platform::DocumentOpener& opener, const std::string& pad);

// The number of months from the first to the last date, both counted: dates are
// "d-m-y" when setting 41 is 0 and "m-d-y" when it is 1; any other setting gives 0.
// A date that cannot be read shows the common error box (#FF4-15) and gives 0.
int Aantal_maanden(Toepassing& app, std::string_view eerste, std::string_view laatste);

// The order of day, month and year in the user's long date: 0 month-day-year,
// 1 day-month-year, 2 year-month-day.
int Datum_volgorde(platform::LocaleFacts& locale);

}  // namespace qz
