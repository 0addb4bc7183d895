// The two reset commands of the Extra menu and the program settings: they put the
// default bank filter files or the default language files back as the program
// writes them at its first start. Each asks first and tells the user when it is done.

#pragma once

#include "app/toepassing.h"

namespace qz {

// Deletes the eight default filter files, writes them again from their built-in
// definitions and reads the chosen language (setting 10) again, because writing the
// default files may have filled the language tables with built-in texts. Filter files
// of the user's own making are left alone.
void mnu_reset_filters_Click(Toepassing& app);

// Deletes "default.lsf", "English.lsf" and "Nederlands.lsf", writes them again and
// reads the chosen language (setting 10) again.
void mnu_reset_taal_Click(Toepassing& app);

}  // namespace qz
