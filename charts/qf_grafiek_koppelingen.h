// Connects the chart windows to the main window (its chart commands, toolbar buttons 8
// and 9 and window layouts open them through the registry) and to the changes the other
// windows announce (app/wijzigingen.h), which reach the open chart windows through the
// calls below.

#pragma once

#include <functional>
#include <string>

namespace qz {

class QF_Core;

// The chart windows read the shown year through jaar; without it, the year last chosen
// in the transaction list (Selected_jaar). Subscribes the chart windows to the main
// window's changes and registers their steps of the program's smoke test.
void connect_chart_windows(QF_Core& core, std::function<std::string()> jaar = {});

// What a change announced by another window comes to. Each acts only while the pie
// window is open.
// Another year in the transaction list: the months again, and so the pie.
void pie_after_year_change(QF_Core& core);
// Transactions deleted, their categories cleared or a category dropped on them, an
// import: the months again, when the pie refreshes itself (setting 20 is "1").
void pie_after_list_change(QF_Core& core);
// A transaction categorised or saved, names replaced: the months of the year again (a
// saved transaction may bring a month or take one) and the pie, when it refreshes itself
// (setting 20 reads as 1).
void pie_after_transaction_change(QF_Core& core);
// A category saved or deleted: the months of the year and the pie again, unless it shows
// the whole year.
void pie_after_category_change(QF_Core& core);

// The same for the line window, which rebuilds only while its own automatic refresh
// is on.
// Another year in the transaction list.
void line_after_year_change(QF_Core& core);
// Transactions categorised, deleted, saved, imported, named, or their categories
// cleared: when the line window refreshes itself (setting 22 is "1").
void line_after_transaction_change(QF_Core& core);
// A category saved or deleted: the selector is filled again, the chosen category kept
// (the first one when it is gone), and the chart drawn again.
void line_after_category_change(QF_Core& core);

}  // namespace qz
