// The captions of the main window's menus and toolbars, to set a main window beside one that
// shows the tables expected, and to find the captions that read empty.

#pragma once

#include <string>
#include <vector>

#include "app/qf_core.h"

namespace qz::test {

// Every caption of the main window's menus and toolbars, by name and place.
inline std::vector<std::string> opschriften(const QF_Core& c) {
    std::vector<std::string> r;
    for (const auto& item : c.menu_bar().items()) r.push_back(item->name() + "=" + item->caption());
    for (int i = 1; i <= c.menu_toolbar().count(); ++i)
        r.push_back("knop " + std::to_string(i) + "=" + c.menu_toolbar().caption(i) + "|" +
                    c.menu_toolbar().button_tooltip(i));
    for (int i = 1; i <= c.Toolbar_quickscreens().count(); ++i)
        r.push_back("scherm " + std::to_string(i) + "=" + c.Toolbar_quickscreens().caption(i));
    return r;
}

// The menu items (separators and recent files aside) and toolbar buttons whose caption or
// tool tip reads empty.
inline std::vector<std::string> lege_opschriften(const QF_Core& c) {
    std::vector<std::string> r;
    for (const auto& item : c.menu_bar().items())
        if (item->kind() != platform::MenuItem::Kind::Separator &&
            !item->name().starts_with("mnu_bookmark_") && item->caption().empty())
            r.push_back(item->name());
    const auto knoppen = [&r](const platform::Toolbar& balk, const std::string& naam) {
        for (int i = 1; i <= balk.count(); ++i) {
            const auto soort = balk.kind(i);
            if (soort == platform::Toolbar::Kind::Separator || soort == platform::Toolbar::Kind::Placeholder)
                continue;
            if (balk.caption(i).empty() || balk.button_tooltip(i).empty())
                r.push_back(naam + std::to_string(i));
        }
    };
    knoppen(c.menu_toolbar(), "knop ");
    knoppen(c.Toolbar_quickscreens(), "scherm ");
    return r;
}

}  // namespace qz::test
