// Pictures for menus, toolbars and buttons: the freely licensed Tango icon theme
// (public domain, Debian package tango-icon-theme) where it has a fitting picture,
// and a few pictures drawn here where it has none.

#pragma once

#include <QIcon>
#include <QRectF>
#include <string_view>
#include <vector>

namespace qz::platform {

// The named icon of the Tango theme (all its sizes), or of the desktop's theme when
// Tango is not installed; a null icon when neither has it.
QIcon theme_icon(std::string_view name);

// Drawn pictures.
QIcon bar_chart_icon();
QIcon pie_chart_icon();
// A window layout as a small plan: the frame and the windows it holds, given as
// rectangles in a 16 x 16 plan.
QIcon layout_icon(const std::vector<QRectF>& windows);

}  // namespace qz::platform
