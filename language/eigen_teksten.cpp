// The texts of the program's own guarding messages, with the built-in English text for an empty item.
#include "language/eigen_teksten.h"

#include <algorithm>

#include "language/ingebouwde_teksten.h"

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

}  // namespace qz
