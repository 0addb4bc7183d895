// The default files written at start-up and by the reset commands.

#pragma once

#include "toepassing.h"

namespace qz {

// Writes each built-in bank filter whose file is missing from the filter folder. The
// current filter definition is left holding the last one written.
void Maak_standaard_filters(Toepassing& app);

// The default language files (missing or of another version) and then the default
// bank filter files (missing). A failure shows the common error box and ends the work;
// the files written before it stay.
void Maak_standaard_bestanden(Toepassing& app);

}  // namespace qz
