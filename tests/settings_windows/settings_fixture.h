// What the tests of the settings dialog, the version-check window and the start wizard
// share: a shown main window on service doubles, marker language tables (text S.I
// reads "S.I"), the program's folders and the XDG folders in a temporary folder, help
// pages, and stand-ins for the windows these three open or reach.

#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "app/qf_data.h"
#include "app_windows/qt_app.h"
#include "language/qf_instellingen_koppelingen.h"
#include "language/translatable_window.h"
#include "platform/test_diensten.h"
#include "platform/test_http.h"
#include "support/app_fixture.h"
#include "support/temp_map.h"

namespace qz::test {

// A window that only logs its life.
class NepDialoog : public platform::Form {
  public:
    NepDialoog(std::vector<std::string>& log, std::string naam) : log_(log), naam_(std::move(naam)) {}

  protected:
    void on_load() override { log_.push_back("load " + naam_); }
    void on_unload() override { log_.push_back("unload " + naam_); }

  private:
    std::vector<std::string>& log_;
    std::string naam_;
};

// A tool window that logs when its texts are assigned, with the main window's caption
// of menu "mnu_bestand" at that moment (to see the order of a language change).
class NepToolvenster : public platform::Form, public TranslatableWindow {
  public:
    NepToolvenster(std::vector<std::string>& log, std::string naam, std::function<std::string()> stand)
        : log_(log), naam_(std::move(naam)), stand_(std::move(stand)) {}
    void Set_taal() override { log_.push_back("Set_taal " + naam_ + " " + stand_()); }

  private:
    std::vector<std::string>& log_;
    std::string naam_;
    std::function<std::string()> stand_;
};

class SettingsWindowsFixture : public ::testing::Test {
  protected:
    SettingsWindowsFixture() {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* v = std::getenv(name);
            saved_env_[name] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        setenv("HOME", map.pad("home").c_str(), 1);
        setenv("XDG_DATA_HOME", map.pad("xdg-data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", map.pad("xdg-config").c_str(), 1);

        vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Programma_versie = "2.28";
        data.Programma_map = map.map() + "program/";
        data.Data_map = map.map() + "data/";
        data.Filter_map = data.Data_map + "My Filters/";
        data.Taal_map = data.Data_map + "My Language/";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        for (const std::string& m : {data.Programma_map + "help", data.Filter_map, data.Taal_map})
            std::filesystem::create_directories(m);
        for (const char* page : {"index", "111", "112", "113", "120", "130"})
            schrijf_bytes(data.Programma_map + "help/" + page + ".html", "<html></html>");
        data.Instelling[10] = "English.lsf";
        data.Instelling[42] = "1";

        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        core->Set_taal();
        connect_settings_windows(*core, http);
    }
    ~SettingsWindowsFixture() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& [name, value] : saved_env_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void registreer_nepdialoog(Venster v) {
        core->windows().register_window(
            v, [this, v]() -> platform::Form* { return new NepDialoog(log, window_name(v)); });
    }
    // The four tool windows, shown in the main window's work area.
    void open_toolvensters(std::initializer_list<Venster> vensters) {
        for (Venster v : vensters) {
            core->windows().register_window(v, [this, v]() -> platform::Form* {
                return new NepToolvenster(log, window_name(v),
                                          [this] { return core->menu("mnu_bestand").caption(); });
            });
            core->windows().load(v)->show_modeless(core->work_area());
        }
    }

    QtApp app;
    TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    platform::TestHttp http;
    std::vector<std::string> log;
    std::unique_ptr<QF_Core> core;

  private:
    std::map<std::string, std::optional<std::string>> saved_env_;
};

}  // namespace qz::test
