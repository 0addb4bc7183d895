/*
 * Gives the second part of the built-in Dutch entries, here an empty span.
 */
#include "ingebouwde_teksten.h"

namespace qz {

std::span<const Ingebouwde_tekst> Nederlandse_teksten_2() { return {}; }

}  // namespace qz
