// The texts of the program's own guarding messages, with the built-in English text for an empty item.
#include "language/eigen_teksten.h"

#include <algorithm>

#include "language/ingebouwde_teksten.h"
#include "platform/openen.h"

namespace qz {

std::string Eigen_tekst(const Taalteksten& taal, Tekstplaats plaats) {
    const std::string& tekst = taal.Tekst(plaats.sectie, plaats.item);
    if (!tekst.empty()) return tekst;
    const auto engels = Engelse_teksten();
    const auto it =
        std::lower_bound(engels.begin(), engels.end(), plaats, [](const Ingebouwde_tekst& t, Tekstplaats p) {
            return t.sectie != p.sectie ? t.sectie < p.sectie : t.item < p.item;
        });
    return it != engels.end() && it->sectie == plaats.sectie && it->item == plaats.item ? it->tekst : "";
}

namespace {

struct Woorden {
    std::string_view engels;
    Tekstplaats plaats;
};

// The opening words of the reasons of base/bestanden.cpp and base/recordbestand.cpp.
constexpr Woorden kBegin[] = {
    {"Could not replace", eigen_tekst::kRedenVervangen},
    {"Could not create", eigen_tekst::kRedenAanmaken},
    {"Could not write", eigen_tekst::kRedenSchrijven},
    {"A folder has this name:", eigen_tekst::kRedenMap},
    {"Permission denied:", eigen_tekst::kRedenGeenToegang},
    {"Could not read the file:", eigen_tekst::kRedenLezen},
    {"File not found:", eigen_tekst::kRedenNietGevonden},
    {"Input past end of file", eigen_tekst::kRedenEindeBestand},
    {"Bad record count", eigen_tekst::kRedenAantalRecords},
};

// The system's reasons (the C library's English texts): a whole line, or its end after ": ".
constexpr Woorden kEinde[] = {
    {"Permission denied", eigen_tekst::kSysteemGeenToegang},
    {"No space left on device", eigen_tekst::kSysteemVol},
    {"Read-only file system", eigen_tekst::kSysteemAlleenLezen},
    {"No such file or directory", eigen_tekst::kSysteemBestaatNiet},
};

std::string regel_in_taal(const Taalteksten& taal, std::string_view regel) {
    std::string begin;
    for (const Woorden& w : kBegin) {
        if (!regel.starts_with(w.engels)) continue;
        const std::string_view rest = regel.substr(w.engels.size());
        if (!rest.empty() && rest.front() != ' ') continue;
        begin = Eigen_tekst(taal, w.plaats);
        regel = rest;
        break;
    }
    std::string einde;
    for (const Woorden& w : kEinde) {
        if (!regel.ends_with(w.engels)) continue;
        const std::string_view voor = regel.substr(0, regel.size() - w.engels.size());
        if (!voor.empty() && !voor.ends_with(": ")) continue;
        einde = Eigen_tekst(taal, w.plaats);
        regel = voor;
        break;
    }
    return begin + std::string(regel) + einde;
}

}  // namespace

std::string Bestandsreden(const Taalteksten& taal, std::string_view reden) {
    std::string uit;
    for (;;) {
        const std::size_t eind = reden.find("\r\n");
        uit += regel_in_taal(taal, reden.substr(0, eind));
        if (eind == std::string_view::npos) return uit;
        uit += "\r\n";
        reden.remove_prefix(eind + 2);
    }
}

std::string Openerreden(const Taalteksten& taal, std::string_view reden) {
    using namespace eigen_tekst;
    if (reden == platform::kNoDesktopOpener) return Eigen_tekst(taal, kGeenOpener);
    if (reden == platform::kOpenerNotStarted) return Eigen_tekst(taal, kOpenerNietGestart);
    if (reden == platform::kOpenerStopped) return Eigen_tekst(taal, kOpenerGestopt);
    // "xdg-open ended with code 3."
    if (reden.starts_with(platform::kOpenerEndedWithCode) && reden.ends_with('.')) {
        std::string_view code = reden.substr(platform::kOpenerEndedWithCode.size());
        code = code.substr(0, code.size() - 1);
        if (code.size() >= 2 && code.front() == ' ' &&
            code.find_first_not_of("0123456789", 1) == std::string_view::npos)
            return Eigen_tekst(taal, kOpenerCode) + std::string(code) + ".";
    }
    return std::string(reden);
}

}  // namespace qz
