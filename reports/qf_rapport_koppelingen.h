#pragma once

// Connects the reports and notes to the main window: the export dialog (the export
// toolbar button and the HTML and XML menu commands), the CSV command and the notes
// window (its menu command and toolbar button).

#include <string>

namespace qz {

class QF_Core;

void connect_reports(QF_Core& core);

// The CSV text of the transaction list's rows, written to the path. False after the
// error box (#F2-9).
bool Schrijf_csv_export(QF_Core& core, const std::string& pad);

}  // namespace qz
