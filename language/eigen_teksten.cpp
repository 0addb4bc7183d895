// The texts of the program's own guarding messages, with the built-in English text for an empty item.
#include "language/eigen_teksten.h"

#include <algorithm>
#include <cerrno>

#include "base/bestanden.h"
#include "language/ingebouwde_teksten.h"

namespace qz {

// The text comes from the first of three places that is not empty: the language tables, the
// English words the place carries, and the built-in English table. Example: item 20.71 held empty
// in an older language file, with no words of its own, is looked up in Engelse_teksten(), and the
// answer is "" when that table lacks it too.
std::string Eigen_tekst(const Taalteksten& taal, Tekstplaats plaats) {
    const std::string& tekst = taal.Tekst(plaats.sectie, plaats.item);
    if (!tekst.empty()) return tekst;
    if (!plaats.engels.empty()) return std::string(plaats.engels);
    const auto engels = Engelse_teksten();
    // The binary search needs Engelse_teksten() sorted by section and then item, and the
    // comparator orders the same way, so 6.29 comes before 6.30 and both come before 7.1.
    const auto it =
        std::lower_bound(engels.begin(), engels.end(), plaats, [](const Ingebouwde_tekst& t, Tekstplaats p) {
            return t.sectie != p.sectie ? t.sectie < p.sectie : t.item < p.item;
        });
    // lower_bound gives the first entry that is not before the place, which can be a later item,
    // so the section and item must both match exactly.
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

// A linear scan of kSysteem. A number it does not hold, such as 999, gives text 20.71 followed by
// " 999".
std::string Systeemreden(const Taalteksten& taal, int nummer) {
    for (const Systeemtekst& s : kSysteem)
        if (s.nummer == nummer) return Eigen_tekst(taal, s.plaats);
    return Eigen_tekst(taal, eigen_tekst::kSysteemfoutNummer) + " " + std::to_string(nummer);
}

std::string In_taal(const Taalteksten& taal, const Reden& reden) {
    std::string uit;
    // Whether the part just before is the program's words or a system reason; eindig_zin is handed
    // this at each sentence end.
    bool na_woorden = false;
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
            case Reden::Deel::Soort::zin:
                // One full stop, whatever the language file's words end in.
                Reden::eindig_zin(uit, na_woorden);
                break;
        }
        // Set after the switch, so each sentence end sees the kind of the part before it. A plain
        // text part or a sentence end sets it back to false.
        na_woorden = d.soort == Reden::Deel::Soort::woorden || d.soort == Reden::Deel::Soort::systeem;
    }
    return uit;
}

}  // namespace qz
