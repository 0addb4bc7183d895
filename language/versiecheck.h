// The version check: asks the maker's server for the newest version, shows the steps
// in the version-check window and tells the user the outcome. The window implements
// VersionCheckView and calls Versievraag; everything it shows comes from here.
//
// The server answers with items, each followed by "½": item 0 the newest version
// ("2.30"), item 1 the download address (for Patchwell). Further items are ignored.

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/toepassing.h"
#include "base/reden.h"
#include "platform/diensten.h"
#include "platform/http.h"

namespace qz {

// The descriptions of a failed check, in the tables' section 20, with their English words
// for Patchwell, which shows English.
namespace versie_reden {
// No answer within the time-out: followed by a blank, the milliseconds and " ms.".
inline constexpr Tekstplaats kGeenAntwoordBinnen{20, 121, "The server did not answer within"};
inline constexpr Tekstplaats kGeenVersie{20, 122, "The server's answer holds no version number."};
// An error status: followed by a blank, the status number and a full stop.
inline constexpr Tekstplaats kStatus{20, 123, "The server answered with status"};
// An address the client does not ask: followed by a blank and the address.
inline constexpr Tekstplaats kGeenWebadres{20, 124, "Only an http:// or https:// address can be asked:"};
// A network error that no text below names: followed by a blank, its number and a full stop.
inline constexpr Tekstplaats kNetwerkfout{20, 125, "The network reported error"};
// The network errors a transfer without an answer ends in (platform::net_error).
inline constexpr Tekstplaats kVerbindingGeweigerd{20, 126, "The server refused the connection."};
inline constexpr Tekstplaats kVerbindingVerbroken{20, 127,
                                                  "The server closed the connection before it answered."};
inline constexpr Tekstplaats kServerNietGevonden{20, 128, "The server's name was not found."};
inline constexpr Tekstplaats kVerbindingTijdOp{20, 129, "The connection to the server timed out."};
inline constexpr Tekstplaats kAfgebroken{20, 130, "The request was cancelled."};
inline constexpr Tekstplaats kBeveiliging{20, 131,
                                          "The secure connection to the server could not be set up."};
inline constexpr Tekstplaats kTijdelijk{20, 132, "The network is temporarily unavailable."};
inline constexpr Tekstplaats kSessie{20, 133, "The network connection failed."};
inline constexpr Tekstplaats kAchtergrond{20, 134,
                                          "The system does not allow this request in the background."};
inline constexpr Tekstplaats kTeVaakDoorgestuurd{20, 135,
                                                 "The server redirected the request too many times."};
inline constexpr Tekstplaats kOnveiligDoorgestuurd{20, 136,
                                                   "The server redirected the request to an unsafe address."};
inline constexpr Tekstplaats kProxyGeweigerd{20, 137, "The proxy server refused the connection."};
inline constexpr Tekstplaats kProxyVerbroken{20, 138, "The proxy server closed the connection."};
inline constexpr Tekstplaats kProxyNietGevonden{20, 139, "The proxy server was not found."};
inline constexpr Tekstplaats kProxyTijdOp{20, 140, "The connection to the proxy server timed out."};
inline constexpr Tekstplaats kProxyAanmelden{20, 141, "The proxy server asks for a user name and password."};
inline constexpr Tekstplaats kProtocolOnbekend{20, 142, "The address's protocol is not supported."};
inline constexpr Tekstplaats kProtocolFout{20, 143, "The server's answer could not be read."};
}  // namespace versie_reden

// Why an answer of the server cannot be used, as the client knows it: no answer within
// the time-out, the address refused, a network error (its own text, else its number), an
// error status (its number); an answer without one, the version number it lacks.
Reden http_failure_reason(const platform::HttpResponse& antwoord, std::string_view adres);

// The address asked when the options file names none (update_server, programma_opties.h).
inline constexpr const char* kDefaultUpdateServer = "https://update.quilloryzozadiz.example/version";
// How long the check waits for the whole answer.
inline constexpr std::chrono::milliseconds kVersionCheckTimeout{3000};
// The longest answer taken in; a longer one is not a version answer.
inline constexpr std::size_t kMaxServerAnswer = 32766;

// The items of a server answer: the texts before each "½"; text after the last "½"
// is not an item.
std::vector<std::string> split_server_answer(std::string_view antwoord);

// A version "major.minor" as two numbers, so that 2.3 < 2.28 < 2.30 < 3.0 < 10.1.
struct VersionNumber {
    long major = 0;
    long minor = 0;
    auto operator<=>(const VersionNumber&) const = default;
};
// Reads the leading "major[.minor]" of a version text; blanks, tabs and line feeds are
// skipped, reading stops at the first other character. Nullopt when the text does not
// start with a number or a part has more than nine digits.
std::optional<VersionNumber> read_version_number(std::string_view tekst);

// The address of the version query: update_server of the options file when that is an
// http:// or https:// address, else kDefaultUpdateServer.
std::string update_server_address(const QF_Data& data);
// The same for the settings file at settings_path, for a program without the data store.
std::string update_server_address(const std::string& settings_path);

// What the version-check window shows; the check calls these in order.
class VersionCheckView {
  public:
    virtual ~VersionCheckView() = default;
    virtual void show_version(const std::string& text) = 0;  // lbl_versie
    virtual void show_status(const std::string& text) = 0;   // lbl_status
    virtual void set_progress(int value) = 0;                // ProgressBar, 0 to 5
    virtual void set_busy(bool /*busy*/) {}                  // hourglass pointer
    // False once the window has been closed (by the user while the query waited).
    virtual bool is_open() const = 0;
    virtual void close() = 0;
};

enum class VersionCheckOutcome {
    NoNetwork,       // the system has no network: nothing was asked
    Newer,           // the server has a newer version: the notice was shown
    UpToDate,        // the same or an older version: the user was told so
    UnusableAnswer,  // the answer holds no version (empty, no "½", no number, too long)
    HttpError,       // the server answered with an error status (400 and up)
    TransferFailed,  // the connection or the transfer failed
    TimedOut,        // no complete answer within the time-out
    Abandoned,       // the window was closed while the query waited
    RuntimeError,    // a run-time error; the common error box was shown, the window stays
};

// Runs the check: shows the steps in the window, pauses one second between them as the
// window always did, sends the query, tells the user the outcome and closes the window.
// The time-out is a parameter for the tests; the program uses kVersionCheckTimeout.
VersionCheckOutcome Versievraag(Toepassing& app, platform::HttpClient& http, platform::Clock& klok,
                                VersionCheckView& venster,
                                std::chrono::milliseconds timeout = kVersionCheckTimeout);

}  // namespace qz
