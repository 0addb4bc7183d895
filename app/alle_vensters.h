// Every window subsystem connected to the main window, as the program starts them.

#pragma once

#include "app/qf_core.h"

namespace qz {

// Connects the main window's own commands and every window subsystem: settings, the
// transaction list and its columns, categories, the editor, the import, the reports and
// the charts (which show the year of the transaction list's year box while it is open).
void connect_all_windows(QF_Core& core);

}  // namespace qz
