// The built-in English and Dutch texts, and the three default language files made from
// them. A fill writes its section names (1 to 24, not 13), its texts and info items 0
// to 4 into the tables and clears nothing: every other slot keeps what it held.

#pragma once

#include <string>
#include <string_view>

#include "language/taalteksten.h"
#include "platform/berichten.h"

namespace qz {

void Vul_taal_Engels(Taalteksten& taal);
// The default texts, which are the English texts.
void Vul_taal_standaard(Taalteksten& taal);
void Vul_taal_Nederlands(Taalteksten& taal);

// Empties every slot and fills the built-in English texts: the tables as the program starts
// with them, and under every language file but the Dutch default file.
void fill_built_in_english(Taalteksten& taal);

// Empties every slot and fills the built-in texts that lie under the language file of that
// name (a path, or a name without its folder): the Dutch texts under "Nederlands.lsf", the
// Dutch default file, and the English texts under every other file.
void fill_built_in_texts_under(Taalteksten& taal, std::string_view bestand);

// The version of the built-in texts (info item 1). It equals the program version, so
// that the default language files are rewritten once when the program is updated.
inline constexpr const char* kIngebouwdeTaalVersie = "2.28";

// The language half of start-up's default files: "English.lsf", "Nederlands.lsf" and
// "default.lsf" in the language folder (ending in a separator), in this order, each
// filled and written when it is missing or its version item differs from
// programma_versie. The tables are left holding the texts of the last file written.
void Maak_standaard_taalbestanden(Taalteksten& taal, const std::string& taal_map,
                                  const std::string& programma_versie, platform::MessageBoxes& berichten);

}  // namespace qz
