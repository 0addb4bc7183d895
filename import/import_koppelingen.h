// Connects the bank import to the main window: the import window, the filter wizard
// and the filter listing, and the command that opens the default bank's web site.

#pragma once

namespace qz {

class QF_Core;

void connect_import(QF_Core& core);

}  // namespace qz
