// Start-up steps without a window: the program's folders and globals, the command-line path, screen check.
#include "opstart.h"

#include <exception>

#include "base/bestanden.h"
#include "base/gebruikersmappen.h"
#include "versie.h"

namespace qz {

namespace {
// The internal separator of the import ("¡").
constexpr char kScheidingsteken = '\xA1';
}  // namespace

// The folders are made before their paths are stored. With a documents folder "D", Data_map
// becomes "D/Quillory ZODERUV/" and Import_map becomes "D/Quillory ZODERUV/Imported files/".
void Zet_mappen_en_globalen(QF_Data& data, const std::string& programma_map) {
    data.AppData_map = AppData_folder();
    const std::string documenten = Documents_folder();

    make_folders(data.AppData_map + "/Torvane/");
    const std::string hoofdmap = documenten + "/Quillory ZODERUV";
    make_folders(hoofdmap);
    for (const char* sub : {"Imported files", "My Reports", "My Notes", "My Filters", "My Language"})
        make_folders(hoofdmap + "/" + sub);

    data.Data_map = hoofdmap + "/";
    data.Import_map = data.Data_map + "Imported files/";
    data.Notities_map = data.Data_map + "My Notes/";
    data.Rapporten_map = data.Data_map + "My Reports/";
    data.Filter_map = data.Data_map + "My Filters/";
    data.Taal_map = data.Data_map + "My Language/";

    data.Programma_map = programma_map;
    // Adds the closing "/" that the folder globals keep: "P" becomes "P/", and an empty folder
    // becomes "/".
    if (data.Programma_map.empty() || data.Programma_map.back() != '/') data.Programma_map += '/';
    // The settings file lies in the "Torvane" folder made above.
    data.Instellingen_pad = data.AppData_map + "/Torvane/qyfnset.dat";
    data.Programma_versie = kProgrammaVersie;

    data.Max_catagorien = 50;
    data.Aanbevolen_maximum = 1000;
    // A one-character string holding the byte 0xA1.
    data.Scheidingsteken.assign(1, kScheidingsteken);
    data.Programma_naam = "Quillory ZODERUV";
}

std::string Commandline_pad(const std::vector<std::string>& argumenten) {
    // Joining with one blank rebuilds a path that the command line split at its blanks:
    // {"\"C:/My", "Data.qf\""} gives "C:/My Data.qf" once the quotes are erased.
    std::string pad;
    for (std::size_t i = 0; i < argumenten.size(); ++i) {
        if (i > 0) pad += ' ';
        pad += argumenten[i];
    }
    std::erase(pad, '"');
    return pad;
}

void Controleer_resolutie(Toepassing& app, platform::ScreenFacts& screen) {
    // Any std::exception from the screen, the texts or the message box ends the check without a
    // message.
    try {
        const int breedte = screen.width_pixels();
        const int hoogte = screen.height_pixels();
        // Widths of 1024 or more pass without a message; an 800 by 600 screen shows its size as
        // "800x600" between texts 20.11 and 20.12.
        if (breedte >= 1024) return;
        const std::string eerste = app.Tekst(20, 11) + " " + std::to_string(breedte) + "x" +
                                   std::to_string(hoogte) + " " + app.Tekst(20, 12);
        const std::string t = Regels({eerste, app.Tekst(20, 13), "", app.Tekst(20, 14), app.Tekst(20, 15)});
        app.berichten.show(t, "", platform::MsgIcon::Information, platform::MsgButtons::Ok);
    } catch (const std::exception&) {
    }
}

}  // namespace qz
