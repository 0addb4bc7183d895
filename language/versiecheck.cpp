// The version check: the server's answer, the version numbers compared, and the outcome told to the user.
#include "versiecheck.h"

#include <exception>

#include "app/functies.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "programma_opties.h"

namespace qz {
namespace {

using platform::HttpResponse;
using platform::MsgButtons;
using platform::MsgIcon;

// The pause between the window's steps; it goes through the Clock passed in, never a direct sleep.
constexpr std::chrono::milliseconds kPauze{1000};

// Digits at the start of s (s moves past them); nullopt without digits or with too many.
std::optional<long> read_digits(std::string_view& s) {
    long n = 0;
    int digits = 0;
    while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
        // Nine digits at most keeps n within a 32-bit long: 999999999 fits below 2147483647, and a
        // tenth digit could overflow it.
        if (++digits > 9) return std::nullopt;
        n = n * 10 + (s.front() - '0');
        s.remove_prefix(1);
    }
    // Nothing read, as for a text starting with '.' or a letter, gives nullopt, and s is left
    // unchanged.
    if (digits == 0) return std::nullopt;
    return n;
}

// True for a space, any control byte below it, or DEL; bytes from 0x80 up pass, because of the
// unsigned cast.
bool has_blank_or_control(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return true;
    }
    return false;
}

// The box of a failed check: text 10.5, text 10.6, a blank line and what went wrong, in
// the program's language.
void toon_fout(Toepassing& app, const Reden& beschrijving) {
    // The empty entry is the blank line between the two fixed texts and the description; the box
    // gets an empty caption.
    const std::string t = Regels({app.Tekst(10, 5), app.Tekst(10, 6), "", In_taal(app.taal, beschrijving)});
    app.berichten.show(t, "", MsgIcon::Critical, MsgButtons::Ok);
}

// The network errors that have a text of their own.
struct Netwerktekst {
    int nummer;
    // Where the network error's own description lies in the tables.
    Tekstplaats plaats;
};
// Searched front to back by http_failure_reason, and the first matching number wins; an error
// number not listed gets the generic kNetwerkfout text with its number.
constexpr Netwerktekst kNetwerkteksten[] = {
    {platform::net_error::kConnectionRefused, versie_reden::kVerbindingGeweigerd},
    {platform::net_error::kRemoteHostClosed, versie_reden::kVerbindingVerbroken},
    {platform::net_error::kHostNotFound, versie_reden::kServerNietGevonden},
    {platform::net_error::kTimeout, versie_reden::kVerbindingTijdOp},
    {platform::net_error::kOperationCanceled, versie_reden::kAfgebroken},
    {platform::net_error::kSslHandshakeFailed, versie_reden::kBeveiliging},
    {platform::net_error::kTemporaryNetworkFailure, versie_reden::kTijdelijk},
    {platform::net_error::kNetworkSessionFailed, versie_reden::kSessie},
    {platform::net_error::kBackgroundRequestNotAllowed, versie_reden::kAchtergrond},
    {platform::net_error::kTooManyRedirects, versie_reden::kTeVaakDoorgestuurd},
    {platform::net_error::kInsecureRedirect, versie_reden::kOnveiligDoorgestuurd},
    {platform::net_error::kProxyConnectionRefused, versie_reden::kProxyGeweigerd},
    {platform::net_error::kProxyConnectionClosed, versie_reden::kProxyVerbroken},
    {platform::net_error::kProxyNotFound, versie_reden::kProxyNietGevonden},
    {platform::net_error::kProxyTimeout, versie_reden::kProxyTijdOp},
    {platform::net_error::kProxyAuthenticationRequired, versie_reden::kProxyAanmelden},
    {platform::net_error::kProtocolUnknown, versie_reden::kProtocolOnbekend},
    {platform::net_error::kProtocolFailure, versie_reden::kProtocolFout},
};

// A status line is ": " followed by text 10.item, for example ": " and text 10.3 while the check
// starts.
std::string status(const Toepassing& app, int item) {
    return ": " + app.Tekst(10, item);
}

// The answer has come in: read it, compare the versions and tell the user.
VersionCheckOutcome verwerk_antwoord(Toepassing& app, platform::Clock& klok, VersionCheckView& venster,
                                     const HttpResponse& antwoord) {
    // Rejected before any step is shown: an empty body, a body the client flagged as too large, or
    // one over kMaxServerAnswer (32766) bytes.
    if (antwoord.body.empty() || antwoord.body_too_large || antwoord.body.size() > kMaxServerAnswer) {
        toon_fout(app, versie_reden::kGeenVersie);
        return VersionCheckOutcome::UnusableAnswer;
    }
    // Progress goes 3, 4, 5 through the answer's steps, continuing the 1 and 2 that Versievraag
    // sets.
    venster.show_status(status(app, 7));
    venster.set_progress(3);
    klok.sleep(kPauze);

    const std::vector<std::string> items = split_server_answer(antwoord.body);

    venster.show_status(status(app, 8));
    venster.set_progress(4);
    klok.sleep(kPauze);

    // An answer without any "½" has no items, so server_tekst is empty: "2.30" alone reads as no
    // version and ends in UnusableAnswer.
    const std::string server_tekst = items.empty() ? std::string() : items.front();
    venster.show_status(status(app, 9) + " " + server_tekst);
    venster.set_progress(5);

    // The program's own version is parsed the same way; if it holds no number, the check also ends
    // in UnusableAnswer, however good the server's answer is.
    const auto lokaal = read_version_number(app.data.Programma_versie);
    const auto server = read_version_number(server_tekst);
    if (!server || !lokaal) {
        toon_fout(app, versie_reden::kGeenVersie);
        return VersionCheckOutcome::UnusableAnswer;
    }
    // Compared major first, then minor as a whole number: local 2.28 against server 2.30 gives
    // (2,28) < (2,30), so Newer. "2.3" reads as minor 3, which is older than 2.28.
    if (*lokaal < *server) {
        const std::string t = Regels({app.Tekst(10, 10), app.Tekst(10, 11), "", app.Tekst(10, 12)});
        app.berichten.show(t, app.Tekst(10, 10), MsgIcon::Information, MsgButtons::Ok);
        return VersionCheckOutcome::Newer;
    }
    // Equal or older: shows the server's version after text 10.9 and the local one after text
    // 10.2, under caption 10.0.
    const std::string t =
        Regels({app.Tekst(10, 9) + " " + server_tekst, app.Tekst(10, 2) + ": " + app.data.Programma_versie});
    app.berichten.show(t, app.Tekst(10, 0), MsgIcon::Information, MsgButtons::Ok);
    return VersionCheckOutcome::UpToDate;
}

}  // namespace

Reden http_failure_reason(const HttpResponse& antwoord, std::string_view adres) {
    // TimedOut, NotWebAddress and Failed return from inside the switch; only Answered reaches the
    // status test below.
    switch (antwoord.outcome) {
        case HttpResponse::Outcome::TimedOut:
            // With a 3000 ms time-out, the description ends in " 3000 ms.".
            return Reden(versie_reden::kGeenAntwoordBinnen)
                .tekst(" " + std::to_string(antwoord.timeout.count()) + " ms.");
        case HttpResponse::Outcome::NotWebAddress:
            return Reden(versie_reden::kGeenWebadres).tekst(" ").tekst(adres);
        case HttpResponse::Outcome::Failed:
            // A listed error number returns its Tekstplaats, which becomes the Reden without a
            // number appended.
            for (const Netwerktekst& n : kNetwerkteksten)
                if (n.nummer == antwoord.network_error) return n.plaats;
            return Reden(versie_reden::kNetwerkfout)
                .tekst(" " + std::to_string(antwoord.network_error) + ".");
        case HttpResponse::Outcome::Answered:
            break;
    }
    // A status of 400 and up, such as 404, ends in " 404."; an answer under 400 reaches here only
    // when its body held no version.
    if (antwoord.status >= 400)
        return Reden(versie_reden::kStatus).tekst(" " + std::to_string(antwoord.status) + ".");
    return versie_reden::kGeenVersie;
}

std::vector<std::string> split_server_answer(std::string_view antwoord) {
    // Each item ends at a kVeldTeken; text after the last one is dropped.
    return split_terminated(antwoord, kVeldTeken);
}

std::optional<VersionNumber> read_version_number(std::string_view tekst) {
    std::string zonder;
    // Spaces, tabs and line feeds are removed everywhere, not only at the front, so "2 . 30" reads
    // as 2.30; a carriage return stays and stops reading.
    for (char c : tekst)
        if (c != ' ' && c != '\t' && c != '\n') zonder += c;
    std::string_view s = zonder;
    VersionNumber v;
    const auto major = read_digits(s);
    if (!major) return std::nullopt;
    v.major = *major;
    // "2." and "2.x" both read as 2.0: the digit test comes first, because read_digits would give
    // nullopt on no digits.
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            const auto minor = read_digits(s);
            // A minor part of more than nine digits makes the whole text unreadable.
            if (!minor) return std::nullopt;
            v.minor = *minor;
        }
    }
    return v;
}

std::string update_server_address(const QF_Data& data) {
    return update_server_address(data.Instellingen_pad);
}

std::string update_server_address(const std::string& settings_path) {
    const auto adres = read_option(options_path(settings_path), kOptionUpdateServer);
    // The option is used only when it is present, is a web address and has no blank or control
    // byte; otherwise the built-in address is asked.
    if (adres && is_web_address(*adres) && !has_blank_or_control(*adres)) return *adres;
    return kDefaultUpdateServer;
}

VersionCheckOutcome Versievraag(Toepassing& app, platform::HttpClient& http, platform::Clock& klok,
                                VersionCheckView& venster, std::chrono::milliseconds timeout) {
    try {
        venster.show_version(": " + app.data.Programma_versie);
        venster.show_status(status(app, 3));
        venster.set_progress(1);
        klok.sleep(kPauze);
        venster.set_progress(2);

        // Without a network nothing is asked: the window shows text 10.4 for a second and closes
        // itself.
        if (!http.is_connected()) {
            venster.show_status(status(app, 4));
            klok.sleep(kPauze);
            venster.close();
            return VersionCheckOutcome::NoNetwork;
        }

        const std::string adres = update_server_address(app.data);
        const HttpResponse antwoord = http.get(adres, timeout, kMaxServerAnswer);
        // The window may be closed while get waits; then no box is shown and close is not called
        // again.
        if (!venster.is_open()) return VersionCheckOutcome::Abandoned;

        VersionCheckOutcome uitkomst;
        switch (antwoord.outcome) {
            case HttpResponse::Outcome::TimedOut:
                // The busy pointer is set and cleared around the status update, and the bar jumps
                // to 5 before the failure box.
                venster.set_busy(true);
                venster.show_status(status(app, 4));
                venster.set_progress(5);
                venster.set_busy(false);
                toon_fout(app, http_failure_reason(antwoord, adres));
                uitkomst = VersionCheckOutcome::TimedOut;
                break;
            case HttpResponse::Outcome::Failed:
            case HttpResponse::Outcome::NotWebAddress:
                toon_fout(app, http_failure_reason(antwoord, adres));
                uitkomst = VersionCheckOutcome::TransferFailed;
                break;
            case HttpResponse::Outcome::Answered:
            // Any other outcome value is handled as an answer.
            default:
                if (antwoord.status >= 400) {
                    toon_fout(app, http_failure_reason(antwoord, adres));
                    uitkomst = VersionCheckOutcome::HttpError;
                } else {
                    uitkomst = verwerk_antwoord(app, klok, venster, antwoord);
                }
        }
        // Every outcome that reaches here closes the window; NoNetwork closed it above, and
        // Abandoned and RuntimeError leave it.
        venster.close();
        return uitkomst;
    } catch (const std::exception& e) {
        // Any std::exception on the way ends in the common error box with this code; the window is
        // not closed.
        Toon_foutmelding(app, e, "#F9-1");
        return VersionCheckOutcome::RuntimeError;
    }
}

}  // namespace qz
