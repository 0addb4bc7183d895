// A complete core context for tests: data store, marker language tables (text S.I
// reads "S.I"), recorded message boxes and a main-window port that logs its calls.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/toepassing.h"
#include "platform/test_berichten.h"
#include "temp_map.h"

namespace qz::test {

// Fills every slot with its own section and item number, e.g. section 3 item 5 reads "3.5", so a
// test can tell which slot a shown text came from; sections count from 1, items from 0.
inline void vul_markeringen(Taalteksten& taal) {
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i)
            taal.Slot(s, i) = std::to_string(s) + "." + std::to_string(i);
}

// Keeps each call to the main-window port as one string in log, in call order, so a test can
// compare the exact sequence.
class LogVenster : public Hoofdvenster_poort {
  public:
    void Set_knoppen_status() override { log.push_back("knoppen"); }
    void Update_statusbar() override { log.push_back("statusbar"); }
    void Statusbalk_paneel(int paneel, const std::string& tekst) override {
        log.push_back("paneel" + std::to_string(paneel) + ":" + tekst);
    }
    void Toon_wachtwoord_prompt() override {
        log.push_back("wachtwoord");
        // A test sets prompt to act when the password prompt shows; left empty, the call is only
        // logged.
        if (prompt) prompt();
    }
    void Quickscreen(int layout) override { log.push_back("quickscreen" + std::to_string(layout)); }
    void Refresh_bookmarks() override { log.push_back("bookmarks"); }

    std::function<void()> prompt;
    std::vector<std::string> log;
};

struct AppFixture {
    AppFixture() {
        vul_markeringen(taal);
        data.Programma_versie = "2.28";
        data.Programma_naam = "Quillory ZODERUV";
        // The settings file and language folder lie in the fixture's temporary folder.
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Taal_map = map.map();
    }
    TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestBerichten berichten;
    LogVenster venster;
    // Declared last, so the members it is given are constructed before it.
    Toepassing app{data, taal, berichten, venster};
};

}  // namespace qz::test
