// The data file (".qfn"): its header record and six list sections, and how it is opened and saved.
#include "databestand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/bestanden.h"
#include "base/cipher.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "instellingen.h"
#include "language/eigen_teksten.h"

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

namespace {

// The number of items of a section: its terminators (found a record at a time). The
// count stops past limit.
std::size_t Tel_items(std::string_view sectie, std::size_t limit = SIZE_MAX) {
    std::size_t n = 0;
    for (const char *p = sectie.data(), *einde = p + sectie.size(); n <= limit; ++p, ++n) {
        p = static_cast<const char*>(std::memchr(p, kLijstTeken, static_cast<std::size_t>(einde - p)));
        if (!p) return n;
    }
    return n;
}

}  // namespace

void Vul_lijst(Recordlijst& lijst, std::string_view sectie) {
    lijst.reserve(lijst.size() + Tel_items(sectie));
    for_each_terminated(sectie, kLijstTeken,
                        [&lijst](std::string_view item) { lijst.append(std::string(item)); });
}

std::size_t& max_list_items() {
    static std::size_t max = kMaxListItems;
    return max;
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

    // The file is read once; the header's fields are views into its bytes.
    std::string fout;
    std::optional<File_buffer> buffer = read_file_buffer(path, &fout);
    std::optional<std::vector<std::string_view>> header;
    if (buffer) header = decode_tekstvelden(buffer->view(), Bestand_header_type().size(), &fout);
    if (!header) {
        Laden_mislukt(app, fout);
        return;
    }
    auto veld = [&header](std::size_t k) { return std::string((*header)[k]); };

    d.Wachtwoord_geaccepteerd = false;
    d.Wachtwoord_te_controleren = veld(1);
    if (!d.Wachtwoord_te_controleren.empty()) {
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

    // The six sections, deciphered in place in the buffer.
    char* const begin = buffer->data();
    std::array<std::string_view, 6> secties;
    for (std::size_t k = 0; k < secties.size(); ++k) secties[k] = (*header)[3 + k];
    if (versleuteld) {
        const Cipher_termen termen(d.Sleutels.Woord_secties, d.Sleutels.Encryptie_sleutel);
        for (std::string_view sectie : secties)
            if (!sectie.empty()) termen.ontsleutel(begin + (sectie.data() - begin), sectie.size() - 1, 0);
    }

    // Every terminator makes an item. A file with more items than any real household
    // keeps is refused before anything is built, so that a damaged or hostile file can
    // never take all memory and nothing is loaded half.
    std::array<std::size_t, 6> aantallen{};
    std::size_t totaal = 0;
    for (std::size_t k = 0; k < secties.size(); ++k) {
        aantallen[k] = Tel_items(secties[k], max_list_items() - std::min(totaal, max_list_items()));
        totaal += aantallen[k];
    }
    if (totaal > max_list_items()) {
        Laden_mislukt(app, Eigen_tekst(app.taal, eigen_tekst::kTeVeelItemsBegin) + " " +
                               std::to_string(max_list_items()) + " " +
                               Eigen_tekst(app.taal, eigen_tekst::kTeVeelItemsEinde));
        return;
    }

    d.Huidig_bestand = path;
    app.venster.Statusbalk_paneel(2, path);
    // Each record text is built once, straight from the buffer; the bytes already
    // used go back to the system as the lists grow.
    constexpr std::size_t kVrijgeefstap = std::size_t{256} << 10;
    std::size_t vrij = 0;
    auto lijsten = d.Opgeslagen_lijsten();
    for (std::size_t k = 0; k < lijsten.size(); ++k) {
        std::vector<std::string> items;
        items.reserve(aantallen[k]);
        for_each_terminated(secties[k], kLijstTeken, [&](std::string_view item) {
            items.emplace_back(item);
            const auto gebruikt = static_cast<std::size_t>(item.data() + item.size() - begin);
            if (gebruikt - vrij >= kVrijgeefstap) {
                buffer->release_before(gebruikt);
                vrij = gebruikt;
            }
        });
        lijsten[k]->assign(std::move(items));
    }
    buffer.reset();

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

    const auto lijsten = d.Opgeslagen_lijsten();
    std::array<std::size_t, 6> lengtes{};
    for (std::size_t k = 0; k < lijsten.size(); ++k)
        for (const std::string& item : *lijsten[k]) lengtes[k] += item.size() + 1;

    // The file's bytes are built once, a block at a time, and go straight into the
    // temporary file; the sections are enciphered in the block.
    std::string fout;
    Atomic_file_writer schrijver;
    if (!schrijver.begin(path, &fout)) return mislukt(fout);
    const Cipher_termen termen(d.Sleutels.Woord_secties, d.Sleutels.Encryptie_sleutel);
    constexpr std::size_t kBlok = std::size_t{256} << 10;
    std::string blok;
    blok.reserve(kBlok + 64);
    blok.append("\x01\x00\x00\x00", 4);
    append_tekstveld(blok, d.Versie);
    append_tekstveld(blok, d.Opgeslagen_wachtwoord);
    append_tekstveld(blok, d.Versleuteld);

    // The part of the block from sectie_begin on holds section bytes from position
    // sectie_pos of a section of sectie_lengte bytes (whose last byte stays as it is).
    std::size_t sectie_begin = blok.size();
    std::size_t sectie_pos = 0;
    std::size_t sectie_lengte = 0;
    auto versleutel_blok = [&] {
        const std::size_t n = blok.size() - sectie_begin;
        if (versleuteld && sectie_pos + 1 < sectie_lengte)
            termen.versleutel(blok.data() + sectie_begin, std::min(n, sectie_lengte - 1 - sectie_pos),
                              sectie_pos);
        sectie_pos += n;
        sectie_begin = blok.size();
    };
    auto schrijf_blok = [&] {
        versleutel_blok();
        const bool ok = schrijver.write(blok, &fout);
        blok.clear();
        sectie_begin = 0;
        return ok;
    };
    for (std::size_t k = 0; k < lijsten.size(); ++k) {
        append_veldlengte(blok, lengtes[k]);
        sectie_begin = blok.size();
        sectie_pos = 0;
        sectie_lengte = lengtes[k];
        for (const std::string& item : *lijsten[k]) {
            if (blok.size() + item.size() + 1 > kBlok && !schrijf_blok()) return mislukt(fout);
            blok += item;
            blok += kLijstTeken;
        }
        versleutel_blok();
        sectie_lengte = 0;
    }
    if (!schrijf_blok() || !schrijver.commit(&fout)) return mislukt(fout);
    return true;
}

}  // namespace qz
