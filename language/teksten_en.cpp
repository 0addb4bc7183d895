/*
 * Gives the built-in English text entries, returned here as an empty span.
 */
#include "ingebouwde_teksten.h"

namespace qz {

std::span<const Ingebouwde_tekst> Engelse_teksten() { return {}; }

}  // namespace qz
