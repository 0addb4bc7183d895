#include "import/importeren.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/bestandsinstellingen.h"
#include "app/mutaties.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "import/bankregel.h"
#include "import/rekeningnummer.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// An amount as the record builder writes it ("-12.34") in cents.
std::int64_t cents_of(std::string_view bedrag) {
    bool negatief = false;
    if (!bedrag.empty() && bedrag.front() == '-') {
        negatief = true;
        bedrag.remove_prefix(1);
    }
    std::int64_t cents = 0;
    int decimalen = -1;
    for (char c : bedrag) {
        if (c == '.') {
            decimalen = 0;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (decimalen >= 2) break;
        cents = cents * 10 + (c - '0');
        if (decimalen >= 0) ++decimalen;
    }
    for (int k = std::max(decimalen, 0); k < 2; ++k) cents *= 10;
    return negatief ? -cents : cents;
}

std::string format_cents(std::int64_t cents) {
    const bool negatief = cents < 0;
    const std::uint64_t a =
        negatief ? static_cast<std::uint64_t>(-(cents + 1)) + 1 : static_cast<std::uint64_t>(cents);
    std::string r = std::to_string(a / 100);
    const unsigned rest = static_cast<unsigned>(a % 100);
    r += '.';
    r += static_cast<char>('0' + rest / 10);
    r += static_cast<char>('0' + rest % 10);
    return negatief ? "-" + r : r;
}

bool is_reserved(char c) {
    return c == kVeldTeken || c == kGereserveerdTeken || c == kLijstTeken || c == kInternScheidingsteken;
}

std::string file_name_of(const std::string& pad) {
    const std::size_t p = pad.find_last_of('/');
    return p == std::string::npos ? pad : pad.substr(p + 1);
}

bool same_file(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(os_path(a), os_path(b), ec) && !ec;
}

// Reports the progress about a hundred times over a run.
class SparseValue {
  public:
    SparseValue(Importvenster_poort* venster, std::size_t n)
        : venster_(venster), step_(std::max<std::size_t>(1, n / 100)) {}
    void value(std::size_t i) {
        if (!venster_ || i < next_) return;
        venster_->voortgang_waarde(static_cast<int>(std::min<std::size_t>(i, INT32_MAX)));
        next_ = i + step_;
    }

  private:
    Importvenster_poort* venster_;
    std::size_t step_;
    std::size_t next_ = 0;
};

// A text and its value with a blank between them, unless the text ends in one already
// or there is no value.
std::string met_waarde(const std::string& tekst, const std::string& waarde) {
    if (waarde.empty() || tekst.empty() || tekst.back() == ' ') return tekst + waarde;
    return tekst + " " + waarde;
}

std::string test_box_text(Toepassing& app, const BankLine& r) {
    const auto t = [&](int item, const std::string& waarde) {
        return met_waarde(app.Tekst(16, item), waarde);
    };
    return Regels({t(5, r.rekening), t(6, r.bedrag), t(7, r.ruwe_datum), t(8, r.maand), t(9, r.dag),
                   t(10, r.jaar), t(11, std::to_string(r.soort)), t(12, r.vanaan), t(13, r.omschrijving),
                   t(14, r.details), t(15, r.id), "", app.Tekst(16, 16)});
}

std::string summary_text(Toepassing& app, const ImportResult& r) {
    auto n = [](std::size_t v) { return std::to_string(v); };
    return Regels({app.Tekst(16, 18) + " " + n(r.regels) + " " + app.Tekst(16, 19),
                   app.Tekst(16, 20) + " " + n(r.geimporteerd) + " " + app.Tekst(16, 21), "",
                   app.Tekst(16, 22), app.Tekst(16, 23) + " " + n(r.dubbel) + " " + app.Tekst(16, 24),
                   app.Tekst(16, 25) + " " + n(r.andere_rekening) + " " + app.Tekst(16, 26),
                   app.Tekst(16, 30) + " " + n(r.foute_datum) + " " + app.Tekst(16, 31)});
}

}  // namespace

bool move_imported_file(const std::string& pad, const std::string& doel, std::string* error) {
    std::error_code ec;
    std::filesystem::rename(os_path(pad), os_path(doel), ec);
    if (!ec) return true;
    // Another file system: a complete, flushed copy first; the bank file goes only then.
    std::string fout;
    const std::optional<std::string> bytes = read_whole_file(pad, &fout);
    if (!bytes || !write_file_atomic(doel, *bytes, &fout)) {
        if (error) *error = fout;
        return false;
    }
    std::filesystem::remove(os_path(pad), ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    return true;
}

ImportResult Importeer_mutatiebestand(Toepassing& app, const std::string& pad, Import_modus modus,
                                      Importvenster_poort* venster_in) {
    QF_Data& d = app.data;
    const Filter_record& f = d.Filter;
    const bool importeren = modus == Import_modus::Importeren;
    ImportResult res;
    auto venster = [&]() -> Importvenster_poort* {
        return venster_in && d.Vlag(Venster::QF_Importeer) == 1 ? venster_in : nullptr;
    };

    if (!Bestand_bestaat(pad)) return res;
    if (d.lst_filesettings.empty()) {
        app.berichten.show(app.Tekst(16, 0), "", MsgIcon::Critical, MsgButtons::Ok);
        return res;
    }

    // The lines of the file, with the reserved characters made harmless.
    std::vector<std::string> regels;
    {
        std::string fout;
        std::optional<std::string> tekst = read_whole_file(pad, &fout);
        if (!tekst) {
            res.failed = true;
            Toon_foutmelding(app, fout, "#FF17-1");
            return res;
        }
        for (char& c : *tekst)
            if (is_reserved(c)) c = '?';
        const std::string& sep = f.FF[0];
        if (!sep.empty()) {
            std::size_t start = 0;
            for (std::size_t p = tekst->find(sep); p != std::string::npos; p = tekst->find(sep, start)) {
                regels.emplace_back(*tekst, start, p - start);
                start = p + 1;
            }
        }
    }
    d.temp_importfilter.clear();
    d.temp_importfilter.reserve(regels.size());
    res.regels = regels.size();

    if (Importvenster_poort* v = venster()) {
        v->voortgang_zichtbaar(true);
        v->voortgang_bereik(0, static_cast<int>(std::min<std::size_t>(regels.size() + 1, INT32_MAX)));
    }

    const CardLabels labels{app.Tekst(16, 3), app.Tekst(16, 4)};
    const bool bank = f.FF[23] == "1";
    const bool geconfigureerd = f.FF[23] == "1" || f.FF[23] == "0";
    // A filter without an own-account field leaves the file's account alone.
    const bool met_rekening = !f.FF[3].empty() && trim_blanks(f.FF[3]) != "0";
    while (d.lst_filesettings.size() < 2) d.lst_filesettings.append("");
    std::int64_t saldo = cents_of(balance_fixed(d.lst_filesettings[1], '.'));

    std::vector<std::string> nieuw;
    SparseValue voortgang(venster(), regels.size());
    bool afgebroken = false;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        voortgang.value(i);
        const std::string& regel = regels[i];
        if (regel.size() < 5) continue;
        BankLine r = read_bank_line(regel, f);
        if (bank && !is_account_number(r.rekening)) continue;
        if (importeren && met_rekening) {
            if (d.lst_filesettings[0].empty() && !r.rekening.empty()) {
                d.lst_filesettings.set(0, r.rekening);
                app.berichten.show(Regels({app.Tekst(16, 1), met_waarde(app.Tekst(16, 2), r.rekening)}), "",
                                   MsgIcon::Information, MsgButtons::Ok);
            }
            if (!same_account(r.rekening, d.lst_filesettings[0])) {
                ++res.andere_rekening;
                continue;
            }
        }
        if (!r.datum_geldig) {
            ++res.foute_datum;
            continue;
        }
        if (!geconfigureerd) {
            if (Importvenster_poort* v = venster()) {
                v->voortgang_waarde(0);
                v->voortgang_zichtbaar(false);
            }
            app.berichten.show(Regels({app.Tekst(16, 28), app.Tekst(16, 29), "", "", "Torvane CODE:#FF17-0"}),
                               "", MsgIcon::Critical, MsgButtons::Ok);
            res.failed = true;
            res.finished = true;
            d.temp_importfilter.assign(std::move(regels));
            if (Importvenster_poort* v = venster()) v->run_klaar();
            return res;
        }
        if (Zoek_mutatie_index(d, r.id)) {
            ++res.dubbel;
            continue;
        }
        finish_bank_line(r, f, labels);
        if (!importeren) {
            if (app.berichten.show(test_box_text(app, r), app.Tekst(16, 17), MsgIcon::Question,
                                   MsgButtons::YesNo) == MsgAnswer::No) {
                afgebroken = true;
                break;
            }
            continue;
        }
        nieuw.push_back(Maak_mutatie_record(app, r.rekening, "", r.soort, r.bedrag, r.dag, r.maand, r.jaar,
                                            r.vanaan, r.omschrijving, "", r.details, r.id));
        saldo += r.soort == 1 ? cents_of(r.bedrag) : -cents_of(r.bedrag);
        d.lst_filesettings.set(1, format_cents(saldo));
        ++res.geimporteerd;
    }
    d.temp_importfilter.assign(std::move(regels));
    if (afgebroken) return res;

    d.lst_mutaties.reserve(d.lst_mutaties.size() + nieuw.size());
    for (std::string& rec : nieuw)
        if (!rec.empty()) d.lst_mutaties.append(std::move(rec));

    if (Importvenster_poort* v = venster()) {
        v->voortgang_waarde(0);
        v->voortgang_zichtbaar(false);
    }

    if (importeren) {
        const std::string naam = venster() ? venster()->bestandsnaam() : file_name_of(pad);
        const std::string doel = d.Import_map + naam;
        if (!same_file(pad, doel)) {
            std::string fout;
            make_folders(d.Import_map);
            if (move_imported_file(pad, doel, &fout)) {
                res.moved = true;
                app.berichten.show(Regels({app.Tekst(16, 32), "", app.Tekst(16, 33) + " " + pad,
                                           app.Tekst(16, 34) + " " + doel}),
                                   app.Tekst(16, 35), MsgIcon::Information, MsgButtons::Ok);
            } else {
                Toon_foutmelding(app, fout, "#FF17-2");
            }
        }
        app.berichten.show(summary_text(app, res), "", MsgIcon::Information, MsgButtons::Ok);
    }
    res.finished = true;
    if (Importvenster_poort* v = venster()) v->run_klaar();
    return res;
}

}  // namespace qz
