// The texts of the program's own guarding messages, with the built-in English text for an empty item.
#include "language/eigen_teksten.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "base/bestanden.h"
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

// The opening words of the reasons of base/bestanden.cpp, base/recordbestand.cpp and their
// callers, each followed by a blank or standing alone.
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
    {"Could not start", eigen_tekst::kRedenNietGestart},
    {"Out of memory reading the file:", eigen_tekst::kRedenGeheugen},
    {"Can't read the folder", eigen_tekst::kRedenMapNietLeesbaar},
    {"Can't delete", eigen_tekst::kRedenNietVerwijderd},
};

// Reasons that are a whole line: the program's own words where a file routine or a check
// failed, and the run-time descriptions of its checks (as the common error box of the
// original showed them). A line that is one of them followed by a full stop is one too.
constexpr Woorden kHeel[] = {
    {"No file name given.", eigen_tekst::kRedenGeenNaam},
    {"The copy came out incomplete", eigen_tekst::kRedenKopieOnvolledig},
    {"No free name for a copy", eigen_tekst::kRedenGeenKopienaam},
    {"The key table must hold 256 bytes and each word 1 to 128 characters.",
     eigen_tekst::kSleuteltabelOngeldig},
    {"Type mismatch: the text is not a number.", eigen_tekst::kLooptijdGeenGetal},
    {"Type mismatch: the text is not a date.", eigen_tekst::kLooptijdGeenDatum},
    {"Type mismatch", eigen_tekst::kLooptijdType},
    {"Subscript out of range.", eigen_tekst::kLooptijdBereik},
    {"No record carries this id.", eigen_tekst::kLooptijdGeenRecord},
    {"Overflow", eigen_tekst::kLooptijdOverloop},
    {"Division by zero", eigen_tekst::kLooptijdDelingDoorNul},
    // What a failed allocation says (std::bad_alloc): the system's own reason for it.
    {"std::bad_alloc", eigen_tekst::kSysteemGeheugen},
};

struct Systeemtekst {
    int nummer;
    Tekstplaats plaats;
};

// The system's reasons that a user can meet through a file name, a folder or a disk.
constexpr Systeemtekst kSysteem[] = {
    {EACCES, eigen_tekst::kSysteemGeenToegang},
    {ENOSPC, eigen_tekst::kSysteemVol},
    {EROFS, eigen_tekst::kSysteemAlleenLezen},
    {ENOENT, eigen_tekst::kSysteemBestaatNiet},
    {EPERM, eigen_tekst::kSysteemNietToegestaan},
    {EDQUOT, eigen_tekst::kSysteemQuotum},
    {ENAMETOOLONG, eigen_tekst::kSysteemNaamTeLang},
    {ENOTDIR, eigen_tekst::kSysteemGeenMap},
    {EISDIR, eigen_tekst::kSysteemIsMap},
    {ELOOP, eigen_tekst::kSysteemTeVeelKoppelingen},
    {EEXIST, eigen_tekst::kSysteemBestaatAl},
    {EBUSY, eigen_tekst::kSysteemBezet},
    {ETXTBSY, eigen_tekst::kSysteemProgrammaBezet},
    {EXDEV, eigen_tekst::kSysteemAnderStation},
    {EMFILE, eigen_tekst::kSysteemTeVeelOpen},
    {ENFILE, eigen_tekst::kSysteemTeVeelOpenSysteem},
    {EIO, eigen_tekst::kSysteemInvoerUitvoer},
    {EINVAL, eigen_tekst::kSysteemOngeldig},
    {ENOTEMPTY, eigen_tekst::kSysteemMapNietLeeg},
    {EFBIG, eigen_tekst::kSysteemTeGroot},
    {ENOMEM, eigen_tekst::kSysteemGeheugen},
    {ESTALE, eigen_tekst::kSysteemVerouderd},
    {ENODEV, eigen_tekst::kSysteemGeenApparaat},
    {ENXIO, eigen_tekst::kSysteemGeenAdres},
    {EINTR, eigen_tekst::kSysteemOnderbroken},
    {EOPNOTSUPP, eigen_tekst::kSysteemNietOndersteund},
    {EAGAIN, eigen_tekst::kSysteemTijdelijk},
    {EOVERFLOW, eigen_tekst::kSysteemWaardeTeGroot},
};

// A whole line of kHeel, or "Type mismatch: setting N is not a number.", in the tables'
// words; nullopt for any other line.
std::optional<std::string> heel_in_taal(const Taalteksten& taal, std::string_view regel) {
    for (const Woorden& w : kHeel) {
        if (regel == w.engels) return Eigen_tekst(taal, w.plaats);
        if (regel.size() == w.engels.size() + 1 && regel.starts_with(w.engels) && regel.back() == '.' &&
            !w.engels.ends_with('.')) {
            std::string t = Eigen_tekst(taal, w.plaats);
            if (!t.ends_with('.')) t += '.';
            return t;
        }
    }
    constexpr std::string_view kInstelling = "Type mismatch: setting ", kGeenGetal = " is not a number.";
    if (regel.starts_with(kInstelling) && regel.ends_with(kGeenGetal) &&
        regel.size() > kInstelling.size() + kGeenGetal.size()) {
        const std::string_view n =
            regel.substr(kInstelling.size(), regel.size() - kInstelling.size() - kGeenGetal.size());
        if (n.find_first_not_of("0123456789") == std::string_view::npos)
            return Eigen_tekst(taal, eigen_tekst::kLooptijdInstellingBegin) + " " + std::string(n) + " " +
                   Eigen_tekst(taal, eigen_tekst::kLooptijdInstellingEinde);
    }
    return std::nullopt;
}

std::string regel_in_taal(const Taalteksten& taal, std::string_view regel) {
    if (auto heel = heel_in_taal(taal, regel)) return *heel;
    std::string begin;
    for (const Woorden& w : kBegin) {
        if (!regel.starts_with(w.engels)) continue;
        const std::string_view rest = regel.substr(w.engels.size());
        if (!rest.empty() && rest.front() != ' ') continue;
        begin = Eigen_tekst(taal, w.plaats);
        regel = rest;
        break;
    }
    // The system's reason: the whole line, or its end after the last ": ".
    std::string einde;
    const std::size_t k = regel.rfind(": ");
    const std::string_view staart = k == std::string_view::npos ? regel : regel.substr(k + 2);
    if (const int nummer = system_reason_number(staart); nummer != 0) {
        einde = Systeemreden(taal, nummer);
        regel.remove_suffix(staart.size());
    }
    return begin + std::string(regel) + einde;
}

}  // namespace

std::string Systeemreden(const Taalteksten& taal, int nummer) {
    for (const Systeemtekst& s : kSysteem)
        if (s.nummer == nummer) return Eigen_tekst(taal, s.plaats);
    return Eigen_tekst(taal, eigen_tekst::kSysteemfoutNummer) + " " + std::to_string(nummer);
}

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
    // "xdg-open ended with code 3.": the codes xdg-open documents by what they mean, any
    // other by its number.
    if (reden.starts_with(platform::kOpenerEndedWithCode) && reden.ends_with('.')) {
        std::string_view code = reden.substr(platform::kOpenerEndedWithCode.size());
        code = code.substr(0, code.size() - 1);
        if (code.size() >= 2 && code.front() == ' ' &&
            code.find_first_not_of("0123456789", 1) == std::string_view::npos) {
            constexpr Tekstplaats kGedocumenteerd[] = {kOpenerOpdrachtregel, kOpenerBestandWeg,
                                                       kOpenerMistProgramma, kOpenerMislukt};
            if (code.size() == 2 && code[1] >= '1' && code[1] <= '4')
                return Eigen_tekst(taal, kGedocumenteerd[code[1] - '1']);
            return Eigen_tekst(taal, kOpenerCode) + std::string(code) + ".";
        }
    }
    return std::string(reden);
}

}  // namespace qz
