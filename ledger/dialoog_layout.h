// What the small dialogs of the ledger share: their size and place taken from an
// anchor button, the help buttons shown by setting 42, a category combo filled with
// its parallel ids, and combos that take no typed keys.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

// Width: the anchor's right edge + 180; height: its bottom edge + 560; centred on the
// screen, or across on half the transaction list window's width while it is open;
// 440 twips lower than the middle. Setting 42 "0" hides both help buttons, "1" shows
// them.
void Set_layout(QF_Core& core, platform::Form& venster, const platform::CommandButton& anker,
                platform::CommandButton& help, platform::CommandButton& help_icon);

// An empty entry, then the name of every category in list order; ids gets the ids at
// the same positions (entry 0: no category).
void Vul_catagorie_combo(Toepassing& app, platform::ComboBox& namen, std::vector<std::string>& ids);

// A category picked in namen: ids follows it to the same position and omschrijving shows the
// category's description. Nothing happens while no entry with an id is picked.
void Kies_catagorie(Toepassing& app, const platform::ComboBox& namen, platform::ComboBox& ids,
                    platform::Label& omschrijving);

// Typed characters do not reach the combo (the arrow keys still choose); on_key gets
// each character first (13 for Enter).
void blokkeer_toetsen(platform::ComboBox& combo, std::function<void(int key)> on_key = {});

// For the program's own smoke test: once the modal window v is shown, doe acts on it as
// the user would (it is tried again every 10 ms until the window shows, for a minute at most).
void bij_modaal_venster(QF_Core& core, Venster v, std::function<void(platform::Form&)> doe);

// F1 in the window opens its help page.
void f1_help(QF_Core& core, QWidget& venster, Venster v);

}  // namespace qz
