// Keeps the loaded windows of the program by name, and how to make each one. A window
// is made only when a command asks for it (never by touching one of its controls),
// gets its open flag, and is forgotten once it is unloaded. The code that builds a
// window registers its maker here; until then commands that open it do nothing.

#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/qf_data.h"
#include "app/vensterlayout.h"
#include "platform/form.h"

namespace qz {

// The name of the window that carries this open flag ("QF_tb_LijstMutaties").
const char* window_name(Venster v);

// What a tool window does with its remembered place: at load it takes width, height,
// top and left, in that order; at unload it stores height, width, left and top. A
// height or width below zero is taken as zero.
void take_rectangle(platform::Form& form, const Vensterrechthoek& rect);
void store_rectangle(const platform::Form& form, Vensterrechthoek& rect);
// The notes window: only its size.
void take_size(platform::Form& form, const WindowSize& size);
void store_size(const platform::Form& form, WindowSize& size);

class WindowRegistry {
  public:
    using Maker = std::function<platform::Form*()>;

    explicit WindowRegistry(QF_Data& data) : data_(data) {}

    // How to make the window of that name. flag: its open flag (null for a window
    // without one).
    void register_window(const std::string& name, Maker maker, int* flag);
    void register_window(Venster v, Maker maker) {
        register_window(window_name(v), std::move(maker), &data_.Vlag(v));
    }
    bool knows(std::string_view name) const;
    bool knows(Venster v) const { return knows(window_name(v)); }

    // The loaded window, made and loaded first when it is not; null when no maker is
    // registered or its load handler unloaded it again.
    platform::Form* load(std::string_view name);
    platform::Form* load(Venster v) { return load(window_name(v)); }
    // The loaded window, or null; never loads.
    platform::Form* loaded(std::string_view name) const;
    platform::Form* loaded(Venster v) const { return loaded(window_name(v)); }
    // Every loaded window, by name.
    std::vector<platform::Form*> loaded_windows() const;
    // Unloads the window when it is loaded; false when it is not or it refused.
    bool unload(std::string_view name);
    bool unload(Venster v) { return unload(window_name(v)); }

  private:
    struct Entry {
        Maker maker;
        int* flag = nullptr;
        QPointer<platform::Form> form;
    };
    QF_Data& data_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace qz
