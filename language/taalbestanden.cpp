// Language files (".lsf"): the record of 26 text fields, read into and written from the language tables.
#include "taalbestanden.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/bestanden.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "language/vul_taal.h"

namespace qz {
namespace {

constexpr std::string_view kRegeleinde = "\r\n";

constexpr std::size_t kNamen = Taalteksten::kNamen;
constexpr std::size_t kSecties = Taalteksten::kSecties;
constexpr std::size_t kItems = Taalteksten::kItems;
// Field 25 of a language file.
constexpr std::size_t kInfoVeld = kSecties + 1;

void append_items(std::string& field, const std::string* first, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        field += first[k];
        field += kLijstTeken;
    }
}

// Splits a field at its terminators and hands item k (counting from 0) to put(k, text).
// Text after the last terminator is no item.
template <typename Put>
void split_field(std::string_view field, Put put) {
    std::size_t k = 0;
    for_each_terminated(field, kLijstTeken, [&](std::string_view item) { put(k++, item); });
}

// Reads the first record of a language file, or nullopt with the reason.
std::optional<Record> lees_eerste_record(const std::string& path, Reden* error) {
    return Lees_recordbestand(path, Taalrecord_type(), error);
}

// Where the first text holding the terminator stands, or "" when there is none.
std::string slot_met_lijstteken(const Taalteksten& taal) {
    for (int n = 1; n <= Taalteksten::kNamen; ++n)
        if (taal.Sectienaam[static_cast<std::size_t>(n)].find(kLijstTeken) != std::string::npos)
            return "section name " + std::to_string(n);
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i)
            if (taal.Tekst(s, i).find(kLijstTeken) != std::string::npos)
                return "text " + std::to_string(s) + "." + std::to_string(i);
    for (int i = 0; i < Taalteksten::kItems; ++i)
        if (taal.Taal_header[static_cast<std::size_t>(i)].find(kLijstTeken) != std::string::npos)
            return "info item " + std::to_string(i);
    return {};
}

}  // namespace

Record taalrecord_uit(const Taalteksten& taal) {
    std::vector<std::string> fields(Taalrecord_type().size());
    append_items(fields[0], &taal.Sectienaam[1], kNamen);
    for (std::size_t s = 1; s <= kSecties; ++s) append_items(fields[s], taal.Sectie[s].data(), kItems);
    append_items(fields[kInfoVeld], taal.Taal_header.data(), kItems);
    return tekst_record(std::move(fields));
}

void lees_taalrecord(Taalteksten& taal, const Record& record, EmptyItems empty_items) {
    const auto zet = [empty_items](std::string& slot, std::string_view text) {
        if (!text.empty() || empty_items == EmptyItems::Read) slot = text;
    };
    split_field(veld_tekst(record, 0), [&](std::size_t k, std::string_view text) {
        if (k < kNamen) zet(taal.Sectienaam[k + 1], text);
    });
    for (std::size_t s = 1; s <= kSecties; ++s) {
        split_field(veld_tekst(record, s), [&](std::size_t k, std::string_view text) {
            if (k < kItems) zet(taal.Sectie[s][k], text);
        });
    }
    split_field(veld_tekst(record, kInfoVeld), [&](std::size_t k, std::string_view text) {
        if (k < kItems) zet(taal.Taal_header[k], text);
    });
}

void Lees_taalbestand(Taalteksten& taal, const std::string& path, platform::MessageBoxes& berichten,
                      MissingLanguageFile missing) {
    // A file that stands but that the user may not read is read all the same, so that the
    // box says why.
    if (missing == MissingLanguageFile::Ignore && !file_stands(path)) return;
    Reden error;
    const std::optional<Record> record = lees_eerste_record(path, &error);
    if (!record) {
        std::string text = "Error during loading!";
        text += kRegeleinde;
        text += "The language file could not be opened.";
        text += kRegeleinde;
        text += path;
        text += kRegeleinde;
        // Why and what follows, said in the language the user has read until now.
        text += In_taal(taal, error);
        text += kRegeleinde;
        text += Eigen_tekst(taal, eigen_tekst::kIngebouwdEngels);
        fill_built_in_english(taal);
        berichten.show(text, "Error during loading #03", platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok);
        return;
    }
    // A text the file lacks or holds empty (a file half translated, or written before the
    // text came) is the built-in one, never an empty caption.
    fill_built_in_texts_under(taal, path);
    lees_taalrecord(taal, *record, EmptyItems::Keep);
}

bool language_file_readable(const std::string& path, Reden* error) {
    return lees_eerste_record(path, error).has_value();
}

bool Schrijf_taalbestand(const Taalteksten& taal, const std::string& path,
                         platform::MessageBoxes& berichten) {
    std::string error;
    bool ok = false;
    // The file has no escaping: a text holding the terminator would shift every later
    // item of its field, so such tables are not written at all.
    const std::string bad = slot_met_lijstteken(taal);
    if (!bad.empty()) {
        error = "The " + bad + " contains the character \"" + std::string(kLijstTekenStr) +
                "\", which a language file cannot hold.";
    } else {
        Reden reden;
        ok = Schrijf_recordbestand(path, Taalrecord_type(), taalrecord_uit(taal), &reden);
        error = reden.engels();
    }
    if (!ok) {
        std::string text = "An error occured while saving the languagefile " + path;
        text += kRegeleinde;
        text += error;
        berichten.show(text, "", platform::MsgIcon::Critical, platform::MsgButtons::Ok);
    }
    return ok;
}

std::string Taalbestand_versie(const std::string& path, platform::MessageBoxes& berichten) {
    if (!Bestand_bestaat(path)) return "0";
    Reden error;
    const std::optional<Record> record = lees_eerste_record(path, &error);
    if (!record) {
        std::string text = "An error occured during language version retrieval in file " + path;
        text += kRegeleinde;
        text += error.engels();
        berichten.show(text, "", platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return "";
    }
    std::string versie;
    split_field(veld_tekst(*record, kInfoVeld), [&](std::size_t k, std::string_view text) {
        if (k == 1) versie = text;
    });
    return versie;
}

}  // namespace qz
