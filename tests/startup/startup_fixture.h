// A main window with its real connections on the offscreen platform, the service
// doubles, and a home folder of its own (HOME and the XDG folders point into a
// temporary folder while the fixture lives). Modal windows go to a driver that logs
// their names and then runs what the test put in `on_modal` for that window.

#pragma once

#include <stdlib.h>

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/qf_core.h"
#include "app/qf_core_koppelingen.h"
#include "base/cipher.h"
#include "platform/test_diensten.h"
#include "qt_app.h"
#include "support/app_fixture.h"
#include "support/temp_map.h"
#include "versie.h"

namespace qz::test {

// Sets an environment variable for the life of the object.
class EnvVar {
  public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A dialog that does nothing but live.
class LegeDialoog : public platform::Form {};

// Writes a data file with one account and one transaction, as another run of the
// program would have saved it. password: the user's password ("" for none).
inline void schrijf_databestand(const std::string& path, const std::string& password = "",
                                bool encrypted = false, const std::string& versie = kProgrammaVersie) {
    AppFixture f;
    f.data.Programma_versie = versie;
    for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "\x80", "Anna"})
        f.data.lst_filesettings.append(item);
    f.data.lst_mutaties.append(
        "BNK-1\xBD"
        "2006\xBD"
        "caf\xE9\xBD");
    f.data.Versleuteld = encrypted ? "1" : "0";
    if (!password.empty())
        f.data.Opgeslagen_wachtwoord =
            Encrypt_string(password, f.data.Sleutels.Woord_wachtwoord, f.data.Sleutels.Encryptie_sleutel);
    if (!Save_bestand(f.app, path)) throw std::runtime_error("test data file not written");
}

class StartupFixture {
  public:
    StartupFixture()
        : home_(map.pad("home")),
          env_home_("HOME", home_),
          env_data_("XDG_DATA_HOME", home_ + "/.local/share"),
          env_config_("XDG_CONFIG_HOME", home_ + "/.config") {
        std::filesystem::create_directories(home_ + "/Documents");
        std::filesystem::create_directories(home_ + "/prog");
        diensten.folders.program = home_ + "/prog";
        vul_markeringen(taal);
        data.Programma_versie = kProgrammaVersie;
        data.Programma_naam = "Quillory ZODERUV";
        data.Data_map = home_ + "/";
        data.Instellingen_pad = home_ + "/qyfnset.dat";
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        connect_qf_core(*core);
        core->resize(1400, 900);
        platform::set_modal_driver([this](platform::Form& f) {
            modal_log.push_back(soort(f));
            auto it = on_modal.find(soort(f));
            if (it != on_modal.end() && it->second) it->second(f);
        });
    }
    ~StartupFixture() {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window name of a form the registry made.
    std::string soort(platform::Form& f) const {
        for (int v = 0; v < static_cast<int>(Venster::Aantal); ++v)
            if (core->windows().loaded(static_cast<Venster>(v)) == &f)
                return window_name(static_cast<Venster>(v));
        return "?";
    }

    // Registers a dialog that only lives, so that start-up can show it.
    void registreer_leeg(Venster v) {
        core->windows().register_window(v, []() -> platform::Form* { return new LegeDialoog; });
    }

    const std::string& home() const { return home_; }

    QtApp app;
    TempMap map;

  private:
    std::string home_;
    EnvVar env_home_;
    EnvVar env_data_;
    EnvVar env_config_;

  public:
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
    std::vector<std::string> modal_log;
    std::map<std::string, std::function<void(platform::Form&)>> on_modal;
};

}  // namespace qz::test
