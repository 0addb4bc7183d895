// The window registry: the loaded windows by name, their makers and open flags, and their remembered places.
#include "app/vensterbeheer.h"

#include <algorithm>

namespace qz {

// Gives the enumerator's own spelling for each window; Aantal, and any value outside the listed
// cases, gives the empty string.
const char* window_name(Venster v) {
    switch (v) {
        case Venster::QF_Catagorie:
            return "QF_Catagorie";
        case Venster::QF_FileSettings:
            return "QF_FileSettings";
        case Venster::QF_DuziRuroda:
            return "QF_DuziRuroda";
        case Venster::QF_DuziRuroda_Mail:
            return "QF_DuziRuroda_Mail";
        case Venster::QF_HTMLExport:
            return "QF_HTMLExport";
        case Venster::QF_Importeer:
            return "QF_Importeer";
        case Venster::QF_Mutatie:
            return "QF_Mutatie";
        case Venster::QF_popup:
            return "QF_popup";
        case Venster::QF_Properties:
            return "QF_Properties";
        case Venster::QF_tb_Grafiek_Line:
            return "QF_tb_Grafiek_Line";
        case Venster::QF_tb_Grafiek_pie:
            return "QF_tb_Grafiek_pie";
        case Venster::QF_tb_internet_update:
            return "QF_tb_internet_update";
        case Venster::QF_tb_LijstCatagorien:
            return "QF_tb_LijstCatagorien";
        case Venster::QF_tb_LijstMutaties:
            return "QF_tb_LijstMutaties";
        case Venster::QF_Wizzard:
            return "QF_Wizzard";
        case Venster::QF_Notities:
            return "QF_Notities";
        case Venster::QF_Password:
            return "QF_Password";
        case Venster::QF_Zoek_Benoem:
            return "QF_Zoek_Benoem";
        case Venster::Aantal:
            break;
    }
    return "";
}

// Sizes below zero are clamped by std::max: a stored Width of -120 is applied as 0. Top and Left
// are applied as stored, negative values included.
void take_rectangle(platform::Form& form, const Vensterrechthoek& rect) {
    form.set_width(std::max(0, rect.Width));
    form.set_height(std::max(0, rect.Height));
    form.set_top(rect.Top);
    form.set_left(rect.Left);
}

// Nothing is clamped here. A negative size read from the form is stored as it is and clamped only
// when it is taken back.
void store_rectangle(const platform::Form& form, Vensterrechthoek& rect) {
    rect.Height = form.height();
    rect.Width = form.width();
    rect.Left = form.left();
    rect.Top = form.top();
}

void take_size(platform::Form& form, const WindowSize& size) {
    form.set_width(std::max(0, size.Width));
    form.set_height(std::max(0, size.Height));
}

void store_size(const platform::Form& form, WindowSize& size) {
    size.Height = form.height();
    size.Width = form.width();
}

void WindowRegistry::register_window(const std::string& name, Maker maker, int* flag) {
    // operator[] makes the entry when the name is new. Registering an existing name again replaces
    // its maker and flag but keeps its form, so a window that is already loaded stays the one that
    // load returns.
    Entry& e = entries_[name];
    e.maker = std::move(maker);
    e.flag = flag;
}

bool WindowRegistry::knows(std::string_view name) const {
    auto it = entries_.find(name);
    // An entry without a callable maker counts as unknown.
    return it != entries_.end() && it->second.maker;
}

platform::Form* WindowRegistry::load(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.maker) return nullptr;
    Entry& e = it->second;
    // The form is reused only while it is still loaded. The QPointer becomes null once the form is
    // destroyed, and then the maker builds a new one.
    if (e.form && e.form->loaded()) return e.form;
    platform::Form* f = e.maker();
    if (!f) return nullptr;
    e.form = f;
    // The open flag is handed over before load() runs.
    f->set_open_flag(e.flag);
    f->load();
    // If the load handler unloads the form again, the caller gets null, but the entry keeps the
    // form.
    return f->loaded() ? f : nullptr;
}

platform::Form* WindowRegistry::loaded(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.form || !it->second.form->loaded()) return nullptr;
    return it->second.form;
}

std::vector<platform::Form*> WindowRegistry::loaded_windows() const {
    std::vector<platform::Form*> r;
    // The windows come in the map's name order, not in the order they were loaded.
    for (const auto& [name, entry] : entries_)
        if (entry.form && entry.form->loaded()) r.push_back(entry.form);
    return r;
}

bool WindowRegistry::unload(std::string_view name) {
    // A window that is not loaded gives false without unload() being called.
    platform::Form* f = loaded(name);
    return f && f->unload();
}

}  // namespace qz
