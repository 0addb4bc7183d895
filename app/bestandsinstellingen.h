// The settings that belong to one data file, as the file settings window shows and
// saves them: the six items of lst_filesettings (0 account number, 1 current balance,
// 2 iron balance, 3 notes, 4 currency symbol, 5 owner), the encryption flag and the
// password of the header, the seven categories a new file starts with, and the
// summary of the file on disk. The window only moves texts between these and its
// boxes.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diensten.h"
#include "toepassing.h"

namespace qz {

// ---- Numbers ----

// The number format "fixed": at least one digit before the decimal separator,
// exactly two after it (rounded half away from zero), no grouping.
std::string format_fixed(double value, char separator);

// A balance as typed or stored: every "," read as ".", then the leading number
// (0 for an empty text or one that does not start with a number).
double read_balance(std::string_view text);
// The same balance in the format "fixed" with the given separator; the digits typed
// are rounded as they stand, without a detour through a binary number.
std::string balance_fixed(std::string_view text, char separator);

// Balances are stored with "." whatever the user's locale.
inline constexpr char kStoredSeparator = '.';
// A balance from this amount on is warned about once per field and opening.
inline constexpr double kOneMillion = 1000000.0;

// ---- Typed characters ----

enum class KeyOutcome { Pass, Drop, Message };

// The account number box: digits pass, everything else (a control character too) is dropped.
KeyOutcome account_key(int key);
// A balance box holding text: "-" only into an empty box (else the message, text
// 3.12); "," or "." only into a box that is not empty and holds no separator yet;
// digits pass; everything else (a control character too) is dropped. Keys that insert
// nothing, such as Backspace, never reach these rules (platform/invoerfilter.h).
KeyOutcome balance_key(std::string_view text, int key);

// ---- The boxes of the window ----

struct FileSettingsFields {
    std::string account;
    std::string balance;       // current balance
    std::string iron_balance;  // the balance the user does not want to go under
    std::string notes;         // line breaks as CR LF
    std::string owner;
    std::string currency;  // currency symbol
    std::string password;  // in plain text
    // False when the typed password holds a character that Windows-1252 cannot hold
    // (password then has "?" in its place): such a password is refused.
    bool password_fits = true;
    bool encrypted = false;
};

// The boxes for the open file: items 0 to 5 of lst_filesettings (the balances in the
// format "fixed" with the locale's separator), the encryption flag and the stored
// password deciphered. An empty Versleuteld becomes "0" first. Throws
// std::out_of_range when lst_filesettings holds fewer than six items.
FileSettingsFields read_file_settings(QF_Data& data, char separator);

// What the window remembers between two presses of Save.
struct SaveState {
    bool new_file = false;  // opened for a new file
    bool balance_warned = false;
    bool iron_balance_warned = false;
};

enum class SaveOutcome {
    Refused,  // a message was shown; nothing changed
    Warned,   // the one-million warning was shown; the balance boxes are to be rewritten
    Saved,    // the settings are in the data store; the window closes
};

// The Save button. Checks the texts (text 19.1; the password is checked only for
// characters Windows-1252 cannot hold), the currency (text 3.11) and the two
// one-million warnings, each at most once per opening; then writes the six items,
// Versleuteld, the enciphered password and Huidige_munteenheid. For a new file it
// also sets Nieuw_geannuleerd to 0, appends the seven default categories and applies
// the window layout of setting 43. Ends with Bestand_gewijzigd 1 and the command
// state. Only on Saved has anything in the data store changed.
SaveOutcome save_file_settings(Toepassing& app, const FileSettingsFields& fields, SaveState& state);

// The seven categories of a new file, in their order, with names and descriptions
// from the language tables.
std::vector<std::string> default_categories(const Taalteksten& taal);

// ---- The summary of the file on disk ----

struct FileSummary {
    // The values for the CRC, size, date and contents labels that could be filled, in
    // that order, each beginning with ": "; the labels after them keep ": -".
    std::vector<std::string> values;
    // The contents line and its caption turn dark red.
    bool over_maximum = false;
};
inline constexpr std::uint32_t kDarkRed = 0xC00000;

// The summary of Huidig_bestand as last saved: nothing for a file that has never been
// saved. A file that cannot be read shows the common error box (#F3-2) and gives
// nothing.
FileSummary file_summary(Toepassing& app, platform::LocaleFacts& locale);

}  // namespace qz
