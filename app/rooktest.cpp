#include "app/rooktest.h"

#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace qz {

namespace {

std::map<std::string, RooktestStap>& stappen() {
    static std::map<std::string, RooktestStap> s;
    return s;
}

struct Opdracht {
    std::string naam;
    std::string argument;
};

struct Run {
    QF_Core& core;
    std::ofstream verslag;
    std::vector<Opdracht> opdrachten;
    std::size_t volgende = 0;
};

std::vector<Opdracht> lees_opdrachten(const char* pad) {
    std::vector<Opdracht> uit;
    if (!pad || !*pad) return uit;
    std::ifstream in(pad, std::ios::binary);
    for (std::string regel; std::getline(in, regel);) {
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        if (regel.empty()) continue;
        const std::size_t spatie = regel.find(' ');
        if (spatie == std::string::npos)
            uit.push_back({regel, ""});
        else
            uit.push_back({regel.substr(0, spatie), regel.substr(spatie + 1)});
    }
    return uit;
}

void volgende_stap(const std::shared_ptr<Run>& run) {
    QTimer::singleShot(0, &run->core, [run] {
        if (run->volgende >= run->opdrachten.size()) {
            run->verslag << "end\n";
            run->verslag.close();
            run->core.close();
            return;
        }
        const Opdracht& o = run->opdrachten[run->volgende++];
        const auto it = stappen().find(o.naam);
        if (it == stappen().end()) {
            run->verslag << "unknown step " << o.naam << "\n";
            run->opdrachten.resize(run->volgende);
        } else {
            it->second(run->core, o.argument, run->verslag);
        }
        run->verslag.flush();
        volgende_stap(run);
    });
}

void registreer_ingebouwde_stappen() {
    registreer_rooktest_stap("menu", [](QF_Core& core, const std::string& naam, std::ostream& verslag) {
        core.menu(naam).click();
        verslag << "menu " << naam << "\n";
    });
    registreer_rooktest_stap("bestand", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        verslag << core.app().data.Huidig_bestand << "\n";
    });
}

}  // namespace

void registreer_rooktest_stap(const std::string& naam, RooktestStap stap) {
    stappen()[naam] = std::move(stap);
}

void start_rooktest_als_gevraagd(QF_Core& core) {
    const char* pad = std::getenv("QZ_ROOKTEST");
    if (!pad || !*pad) return;
    registreer_ingebouwde_stappen();
    auto run = std::make_shared<Run>(Run{core, std::ofstream(pad, std::ios::binary | std::ios::trunc),
                                         lees_opdrachten(std::getenv("QZ_ROOKTEST_STAPPEN")), 0});
    volgende_stap(run);
}

}  // namespace qz
