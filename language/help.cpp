// The help calls: the HTML help pages beside the program, by context number, and the F1 contexts.
#include "help.h"

#include "base/bestanden.h"
#include "language/eigen_teksten.h"

namespace qz {
namespace {

// The user is told where the help was looked for.
void help_missing(Toepassing& app, const std::string& path) {
    const std::string t = Regels({Eigen_tekst(app.taal, eigen_tekst::kHelpNietGevonden), "", path});
    app.berichten.show(t, app.Tekst(20, 41), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

// A page that is there but that the desktop did not show, at once or after its search:
// the user is told where it is, and why where the desktop said so.
platform::Help::Failure niet_getoond(Toepassing& app, const std::string& path) {
    return [&app, path](const Reden& reden) {
        std::string t = Regels({Eigen_tekst(app.taal, eigen_tekst::kHelpNietGeopend), "", path});
        if (!reden.empty()) t = Regels({t, "", In_taal(app.taal, reden)});
        app.berichten.show(t, app.Tekst(20, 41), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    };
}

}  // namespace

std::string help_index_path(const QF_Data& data) {
    return data.Programma_map + "help/index.html";
}

std::string help_topic_path(const QF_Data& data, int context) {
    return data.Programma_map + "help/" + std::to_string(context) + ".html";
}

void Show_help_index(Toepassing& app, platform::Help& help) {
    if (Bestand_bestaat(help_index_path(app.data)))
        help.show_index(niet_getoond(app, help_index_path(app.data)));
    else
        help_missing(app, help_index_path(app.data));
}

bool Show_help(Toepassing& app, platform::Help& help, int context) {
    if (Bestand_bestaat(help_topic_path(app.data, context))) {
        help.show_context(context, niet_getoond(app, help_topic_path(app.data, context)));
        return true;
    }
    if (Bestand_bestaat(help_index_path(app.data))) {
        help.show_index(niet_getoond(app, help_index_path(app.data)));
        return true;
    }
    help_missing(app, help_index_path(app.data));
    return false;
}

int f1_help_context(Venster venster) {
    switch (venster) {
        case Venster::QF_Properties:
            return 100;
        case Venster::QF_tb_internet_update:
            return 120;
        case Venster::QF_Wizzard:
            return 130;
        case Venster::QF_FileSettings:
            return 200;
        case Venster::QF_Password:
            return 220;
        case Venster::QF_Mutatie:
            return 300;
        case Venster::QF_Importeer:
            return 400;
        case Venster::QF_tb_LijstMutaties:
            return 510;
        case Venster::QF_Zoek_Benoem:
            return 550;
        case Venster::QF_Catagorie:
            return 630;
        case Venster::QF_tb_LijstCatagorien:
            return 640;
        case Venster::QF_tb_Grafiek_Line:
            return 710;
        case Venster::QF_tb_Grafiek_pie:
            return 720;
        case Venster::QF_HTMLExport:
            return 800;
        case Venster::QF_DuziRuroda:
            return 900;
        case Venster::QF_DuziRuroda_Mail:
            return 940;
        case Venster::QF_Notities:
            return 1000;
        default:
            return 0;
    }
}

}  // namespace qz
