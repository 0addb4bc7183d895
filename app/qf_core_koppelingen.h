// Where the main window gets its connections: the windows its commands open and the
// commands whose work lives elsewhere. Start-up runs this once, right after the main
// window is made; each part of the program that builds a window or a command adds its
// lines to connect_qf_core.

#pragma once

namespace qz {

class QF_Core;

void connect_qf_core(QF_Core& core);

}  // namespace qz
