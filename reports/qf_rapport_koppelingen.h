// Connects the reports and notes to the main window: the export dialog (the export
// toolbar button and the HTML and XML menu commands), the CSV command and the notes
// window (its menu command and toolbar button).

#pragma once

#include <string>

#include "app/toepassing.h"
#include "platform/diensten.h"

namespace qz {

class QF_Core;

void connect_reports(QF_Core& core);

// The CSV text of the transaction list's rows, written to the path. False after the
// error box (#F2-9).
bool Schrijf_csv_export(QF_Core& core, const std::string& pad);

// Opens a written export with the desktop's program for it, or offers the desktop's
// choice of program. Where nothing can show it, the user is told that the file was
// written and where, with the opener's own reason; also when the opener gives that
// verdict only later, after its search (the message then comes from the event loop).
void Open_exportbestand(Toepassing& app, const platform::Services& diensten, const std::string& pad);

}  // namespace qz
