#include "databestand.h"

#include <array>
#include <charconv>
#include <vector>

#include "base/bestanden.h"
#include "base/cipher.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "instellingen.h"

namespace qz {

std::string Maak_sectie(const Recordlijst& lijst) {
    std::size_t size = 0;
    for (const auto& item : lijst) size += item.size() + 1;
    std::string sectie;
    sectie.reserve(size);
    for (const auto& item : lijst) {
        sectie += item;
        sectie += kLijstTeken;
    }
    return sectie;
}

void Vul_lijst(Recordlijst& lijst, std::string_view sectie) {
    for_each_terminated(sectie, kLijstTeken,
                        [&lijst](std::string_view item) { lijst.append(std::string(item)); });
}

bool Lees_als_getal(std::string_view text, double& value) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string_view t = text.substr(b, e - b);
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

namespace {

bool Versleuteld_getal(const std::string& versleuteld, bool& aan) {
    double v = 0;
    if (!Lees_als_getal(versleuteld, v)) return false;
    aan = v == 1;
    return true;
}

// The code names of the six stored lists, in file order.
constexpr std::array<const char*, 6> kLijstnamen = {"lst_filesettings", "lst_catagorien", "lst_mutaties",
                                                    "lst_split",        "lst_contacten",  "lst_leenlijst"};

// The file has no escaping: an item holding the list terminator would be read back as
// two items. Gives the description of the first such item, or "" when there is none.
std::string Item_met_lijstteken(const QF_Data& d) {
    const auto lijsten = d.Opgeslagen_lijsten();
    for (std::size_t k = 0; k < lijsten.size(); ++k) {
        const Recordlijst& lijst = *lijsten[k];
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i].find(kLijstTeken) != std::string::npos)
                return "Item " + std::to_string(i) + " of " + kLijstnamen[k] + " contains the character \"" +
                       std::string(kLijstTekenStr) + "\", which a data file cannot hold.";
    }
    return {};
}

void Laden_mislukt(Toepassing& app, const std::string& beschrijving) {
    app.data.Wis_lijsten();
    app.venster.Set_knoppen_status();
    app.venster.Update_statusbar();
    Toon_foutmelding(app, beschrijving, "#FF1-0");
    app.venster.Statusbalk_paneel(2, "");
}

}  // namespace

void Open_bestand(Toepassing& app, const std::string& path) {
    QF_Data& d = app.data;
    Wis_data(app);
    if (!Bestand_bestaat(path)) return;
    if (!Is_bookmark(d, path)) Add_bookmark(app, path);

    std::string fout;
    std::optional<Record> header = Lees_recordbestand(path, Bestand_header_type(), &fout);
    if (!header) {
        Laden_mislukt(app, fout);
        return;
    }
    auto veld = [&header](std::size_t k) -> std::string& { return std::get<std::string>((*header)[k]); };

    d.Wachtwoord_geaccepteerd = false;
    d.Wachtwoord_te_controleren = veld(1);
    if (!veld(1).empty()) {
        app.venster.Toon_wachtwoord_prompt();
        if (!d.Wachtwoord_geaccepteerd) return;
    }

    d.Versie = veld(0);
    d.Opgeslagen_wachtwoord = veld(1);
    d.Versleuteld = veld(2);

    if (d.Versie != d.Programma_versie) {
        const std::string t =
            Regels({app.Tekst(20, 35), "", app.Tekst(20, 36) + " " + d.Versie,
                    app.Tekst(20, 37) + " " + d.Programma_versie, "", app.Tekst(20, 38), app.Tekst(20, 39)});
        const auto antwoord = app.berichten.show(t, app.Tekst(20, 39), platform::MsgIcon::Question,
                                                 platform::MsgButtons::YesNo);
        if (antwoord != platform::MsgAnswer::Yes) {
            Wis_data(app);
            return;
        }
    }

    bool versleuteld = false;
    if (!Versleuteld_getal(d.Versleuteld, versleuteld)) {
        Laden_mislukt(app, "Type mismatch");
        return;
    }
    if (versleuteld)
        for (std::size_t k = 3; k < 9; ++k)
            Decrypt_in_place(veld(k), d.Sleutels.Woord_secties, d.Sleutels.Encryptie_sleutel);

    d.Huidig_bestand = path;
    app.venster.Statusbalk_paneel(2, path);
    auto lijsten = d.Opgeslagen_lijsten();
    for (std::size_t k = 0; k < lijsten.size(); ++k) {
        std::string& sectie = veld(3 + k);
        Vul_lijst(*lijsten[k], sectie);
        std::string().swap(sectie);  // give the memory back before the next section
    }
    d.Huidige_munteenheid = d.lst_filesettings.size() > 4 ? d.lst_filesettings[4] : std::string();
    d.Bestand_gewijzigd = 0;
    app.venster.Set_knoppen_status();

    const std::string& layout = d.Instelling[Instelling_quickscreen];
    if (layout == "1" || layout == "2" || layout == "3" || layout == "4")
        app.venster.Quickscreen(layout[0] - '0');
    app.venster.Update_statusbar();
}

bool Save_bestand(Toepassing& app, const std::string& path) {
    QF_Data& d = app.data;
    if (path.empty()) return false;
    d.Versie = d.Programma_versie;

    auto mislukt = [&app](const std::string& beschrijving) {
        app.venster.Statusbalk_paneel(2, "");
        Toon_foutmelding(app, beschrijving, "#FF1-1");
        return false;
    };

    bool versleuteld = false;
    if (!Versleuteld_getal(d.Versleuteld, versleuteld)) return mislukt("Type mismatch");
    if (const std::string fout = Item_met_lijstteken(d); !fout.empty()) return mislukt(fout);

    Record header;
    header.reserve(9);
    header.emplace_back(d.Versie);
    header.emplace_back(d.Opgeslagen_wachtwoord);
    header.emplace_back(d.Versleuteld);
    for (const Recordlijst* lijst : d.Opgeslagen_lijsten()) {
        std::string sectie = Maak_sectie(*lijst);
        if (versleuteld) Encrypt_in_place(sectie, d.Sleutels.Woord_secties, d.Sleutels.Encryptie_sleutel);
        header.emplace_back(std::move(sectie));
    }
    std::string fout;
    if (!Schrijf_recordbestand(path, Bestand_header_type(), header, &fout)) return mislukt(fout);
    return true;
}

}  // namespace qz
