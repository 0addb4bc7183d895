// The texts of the program's own guarding messages, with the built-in English text for an empty item.
#include "language/eigen_teksten.h"

#include <algorithm>
#include <cerrno>

#include "base/bestanden.h"
#include "language/ingebouwde_teksten.h"
#include "platform/openen.h"

namespace qz {

std::string Eigen_tekst(const Taalteksten& taal, Tekstplaats plaats) {
    const std::string& tekst = taal.Tekst(plaats.sectie, plaats.item);
    if (!tekst.empty()) return tekst;
    if (!plaats.engels.empty()) return std::string(plaats.engels);
    const auto engels = Engelse_teksten();
    const auto it =
        std::lower_bound(engels.begin(), engels.end(), plaats, [](const Ingebouwde_tekst& t, Tekstplaats p) {
            return t.sectie != p.sectie ? t.sectie < p.sectie : t.item < p.item;
        });
    return it != engels.end() && it->sectie == plaats.sectie && it->item == plaats.item ? it->tekst : "";
}

namespace {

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

}  // namespace

std::string Systeemreden(const Taalteksten& taal, int nummer) {
    for (const Systeemtekst& s : kSysteem)
        if (s.nummer == nummer) return Eigen_tekst(taal, s.plaats);
    return Eigen_tekst(taal, eigen_tekst::kSysteemfoutNummer) + " " + std::to_string(nummer);
}

std::string In_taal(const Taalteksten& taal, const Reden& reden) {
    std::string uit;
    for (const Reden::Deel& d : reden.delen()) {
        switch (d.soort) {
            case Reden::Deel::Soort::tekst:
                uit += d.tekst;
                break;
            case Reden::Deel::Soort::woorden:
                uit += Eigen_tekst(taal, d.plaats);
                break;
            case Reden::Deel::Soort::systeem:
                uit += Systeemreden(taal, d.nummer);
                break;
        }
    }
    return uit;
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
