// The import engine: a bank export file read through the current filter into transactions.

#include "import/importeren.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <new>
#include <span>
#include <vector>

#include "app/bestandsinstellingen.h"
#include "app/herhaling.h"
#include "app/mutaties.h"
#include "base/bestanden.h"
#include "base/geheugen.h"
#include "base/tekst.h"
#include "base/werkploeg.h"
#include "import/bankregel.h"
#include "import/rekeningnummer.h"
#include "language/eigen_teksten.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Sums of cents wider than any bounded amount needs (a compiler extension, named once).
__extension__ using Centen128 = __int128;
__extension__ using Centen128_u = unsigned __int128;

// A sum of cents as the balance is stored: "-12.34". Wide enough for any number of
// bounded amounts.
std::string format_cents(Centen128 cents) {
    const bool negatief = cents < 0;
    Centen128_u a = negatief ? static_cast<Centen128_u>(-(cents + 1)) + 1 : static_cast<Centen128_u>(cents);
    std::string r;
    for (int k = 0; k < 2; ++k, a /= 10)
        r.insert(r.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
    r.insert(r.begin(), '.');
    do {
        r.insert(r.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
        a /= 10;
    } while (a != 0);
    return negatief ? "-" + r : r;
}

// A balance that the file settings and the transaction list can read back.
bool balance_readable(Centen128 cents) {
    return cents <= kMaxAmountCents && cents >= -kMaxAmountCents;
}

// The characters the program keeps for its own use, which a bank file's text may not hold.
constexpr char kGereserveerd[] = {kVeldTeken, kGereserveerdTeken, kLijstTeken, kInternScheidingsteken};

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

// The lines a helper reads at a time.
constexpr std::size_t kBlok = 64;

// What the line-by-line part needs of one line of the file (one long enough to read),
// read on its own: through the filter, finished and made into a record with its own id
// (work that needs none of the lines before it). The line's texts themselves stay with
// the helper that read it; the few lines that need them further on (a repeat, a record
// too long, a test run) are read again on the line-by-line thread, which gives the same.
struct Gelezen_regel {
    bool rekening = false;  // its own account is an account number
    bool datum_geldig = false;
    std::uint32_t datum = 0;  // yyyymmdd, for a real date
    int soort = 0;
    std::optional<std::int64_t> centen;
    std::string eigen_rekening;  // its own account, trimmed
    std::string id;
    // The id's hash, which the run's ids and the id index both take (Regel_ids::hash
    // and IdIndex::id_hash are the one text hash), made here rather than on the
    // line-by-line thread.
    std::uint64_t id_hash = 0;
    // The record, in its block's text (below); "" when too long to keep, or when not
    // importing.
    std::string_view record;
    std::vector<std::uint64_t> hashes;  // the record's field hashes for the id index
};

// Brings into the cache what the line-by-line part reads of a line that a helper read
// (a hint only: nothing changes): first the line itself, whose memory another thread
// wrote, without reading any of it; some lines later what it points to.
void vooraf_lezen(const Gelezen_regel& g) {
    const char* const p = reinterpret_cast<const char*>(&g);
    for (std::size_t k = 0; k < sizeof g; k += 64) __builtin_prefetch(p + k);
    __builtin_prefetch(p + sizeof g - 1);
}
void vooraf_lezen_verder(const Gelezen_regel& g) {
    __builtin_prefetch(g.record.data());
    __builtin_prefetch(g.hashes.data());
}

// A real date (is_calendar_date) as the number yyyymmdd, which orders dates as they fall.
std::uint32_t datum_getal(const BankLine& r) {
    const auto getal = [](std::string_view t) {
        std::uint32_t v = 0;
        for (char c : t) v = v * 10 + static_cast<std::uint32_t>(c - '0');
        return v;
    };
    return getal(r.jaar) * 10000 + getal(r.maand) * 100 + getal(r.dag);
}

Mutatie_delen record_delen(const BankLine& r) {
    return {r.rekening, "",       r.soort,        r.bedrag, r.dag,     r.maand,
            r.jaar,     r.vanaan, r.omschrijving, "",       r.details, r.id};
}

// Reads a line through the filter into r (used again line after line for its memory)
// and finishes it as far as it is read, with its amount as the record builder writes it
// in bedrag; false when the line goes no further than what g says of it.
bool lees_regel(std::string_view regel, const Filter_record& f, const Veldnummers& nummers,
                const CardLabels& labels, bool bank, BankLine& r, std::string& bedrag, Gelezen_regel& g) {
    read_bank_line(regel, f, nummers, r);
    g.rekening = is_account_number(r.rekening);
    g.eigen_rekening = r.rekening;
    g.datum_geldig = r.datum_geldig;
    g.datum = r.datum_geldig ? datum_getal(r) : 0;
    g.soort = r.soort;
    g.id = r.id;
    // Of r's id, not of g's just written: g's memory is another thread's to read, so
    // that the copy may not have reached it yet, and a read across it would wait.
    g.id_hash = IdIndex::id_hash(r.id);
    g.record = {};
    g.centen.reset();
    if (bank && !g.rekening) return false;
    if (r.bedrag_leesbaar) {
        bedrag = normalise_amount(r.bedrag);
        g.centen = normalised_amount_cents(bedrag);
    }
    if (!r.datum_geldig || !g.centen) return false;
    finish_bank_line(r, f, nummers, labels);
    return true;
}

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

std::optional<std::string> move_imported_file(const std::string& pad, const std::string& doel, Reden* error) {
    return move_to_free_name(pad, doel, error);
}

namespace {

// The run itself; an allocation that fails anywhere in it ends it with std::bad_alloc,
// which the caller turns into a message.
// opgeslagen is set once the records of the run stand in the transaction list.
void run_import(Toepassing& app, const std::string& pad, Import_modus modus, Importvenster_poort* venster_in,
                ImportResult& res, bool& opgeslagen) {
    QF_Data& d = app.data;
    const Filter_record& f = d.Filter;
    const bool importeren = modus == Import_modus::Importeren;
    auto venster = [&]() -> Importvenster_poort* {
        return venster_in && d.Vlag(Venster::QF_Importeer) == 1 ? venster_in : nullptr;
    };

    // The lines are read by a team of threads (below), and a large file too. What its
    // helpers read from and into is made first, so that the team ends (and waits for
    // its helpers) before any of it goes, however the run ends.
    const CardLabels labels{app.Tekst(16, 3), app.Tekst(16, 4)};
    const Veldnummers veldnummers(f);
    std::array<std::vector<std::string_view>, 2> stukken;
    std::array<std::vector<Gelezen_regel>, 2> gelezen;
    // The records the helpers build, one text for each block of lines (Werkploeg hands
    // a piece out in blocks of kBlok lines from its start).
    std::array<std::vector<std::string>, 2> blok_teksten;
    std::array<std::vector<std::size_t>, 2> nummers;  // the line number of each line of a piece
    // The records to store, copied out of the lines (whose memory the next piece uses
    // again) into blocks that the transaction list takes over; the helpers make the
    // memory just ahead of them present.
    Tekstopslag nieuw_opslag;
    // Guards the store while the helpers of a piece store its records in it themselves.
    std::mutex opslag_slot;
    std::error_code grootte_fout;
    const std::uintmax_t grootte = std::filesystem::file_size(os_path(pad), grootte_fout);
    // The line-by-line part on this thread bounds the run: reading a line takes three to
    // four times what taking it in here takes, so three helpers (and this thread, once it
    // is through a piece) read the next piece in about the time this thread takes in one.
    // More would only wait between the pieces; waking them for each piece, and the memory
    // each one makes its own, would cost processor time for nothing.
    constexpr unsigned kMeesteHelpers = 3;
    Werkploeg ploeg(std::min(Werkploeg::helpers_voor(grootte_fout ? 0 : static_cast<std::size_t>(grootte)),
                             kMeesteHelpers));

    // The lines of the file, with the reserved characters made harmless: views into the
    // file's bytes, kept in the scratch list.
    {
        Reden fout;
        const auto onschadelijk = [](char* p, std::size_t n) {
            replace_four(p, n, std::string_view(kGereserveerd, 4), '?');
        };
        std::optional<File_buffer> tekst = read_file_buffer(pad, &fout, &ploeg, onschadelijk);
        if (!tekst) {
            res.failed = true;
            Toon_foutmelding(app, fout, "#FF17-1");
            return;
        }
        const std::size_t begin = bank_text_start(tekst->view());
        d.temp_importfilter.assign(std::move(*tekst), begin, f.FF[0], &ploeg);
    }
    const Regellijst& regels = d.temp_importfilter;
    res.regels = regels.size();

    if (Importvenster_poort* v = venster()) {
        v->voortgang_zichtbaar(true);
        v->voortgang_bereik(0, static_cast<int>(std::min<std::size_t>(regels.size() + 1, INT32_MAX)));
    }

    const bool bank = f.FF[23] == "1";
    const bool geconfigureerd = f.FF[23] == "1" || f.FF[23] == "0";
    // A filter without an own-account field leaves the file's account alone.
    const bool met_rekening = !f.FF[3].empty() && trim_blanks(f.FF[3]) != "0";
    while (d.lst_filesettings.size() < 2) d.lst_filesettings.append("");
    // A stored balance too large to be an amount is left as it stands.
    const std::optional<std::int64_t> begin_saldo = amount_cents(balance_fixed(d.lst_filesettings[1], '.'));
    Centen128 saldo = begin_saldo.value_or(0);

    Itemlijst nieuw;
    // A line read again on this thread, for the lines that need their texts, and the
    // record built of it.
    BankLine hoofd_regel;
    std::string hoofd_bedrag;
    Gelezen_regel hoofd_gelezen;
    std::string hoofd_record;
    Veldhashes nieuw_hashes;  // theirs for the id index, read beside them
    Regel_ids regel_ids;
    bool ids_ruimte = false;  // room made for the ids, once the first line needs one
    Oude_herhalingen oude_herhalingen;
    SparseValue voortgang(venster(), regels.size());
    bool afgebroken = false;
    // The account the file takes from the first line imported, while it had none.
    std::string nieuwe_rekening;
    // The records the builder shortened, each told of once the run's records are stored.
    std::size_t ingekorte_records = 0;
    // Whether the helpers store the records of a piece themselves: once a piece was kept
    // (nearly) whole, a copy of each record on this thread after them is work for
    // nothing. A record so stored whose line is not kept stays behind in the store;
    // dood counts its bytes. A piece of which much was left out has its kept records
    // copied here again, so that a run that finds its lines there already stores none.
    std::array<bool, 2> zelf_bewaard{};
    bool zelf_bewaren = false;
    std::size_t dood = 0;
    // Which way the file runs: the steps from one date to another between its lines of
    // the account with a real date (those found there already too), forward and back.
    std::uint32_t vorige_datum = 0;
    std::size_t stappen_vooruit = 0, stappen_terug = 0;

    // The lines are taken a piece of the file at a time. Reading a line through the
    // filter, finishing its texts and building its record depend on the line alone, so
    // the lines of a piece are read on several threads at once; what depends on the
    // lines before (the account, the ids, the duplicate check, the balance, the
    // messages) then follows line by line in file order, exactly as one line at a time.
    // A line read keeps its texts and its record in memory that the next piece uses
    // again, so a piece is no larger than keeps the helpers busy between two turns.
    constexpr std::size_t kStukRegels = 1024;
    constexpr std::size_t kStukBytes = 256 << 10;
    constexpr std::size_t kVooruit = 8;
    // The lines read on the helpers come into this thread's cache twice this far ahead,
    // and what they point to this far, so that taking them in order waits for no memory
    // (the hints above read the line kVooruit ahead, and would wait for it themselves).
    constexpr std::size_t kVerVooruit = 2 * kVooruit;
    constexpr std::size_t kVooruitBytes = std::size_t{1} << 20;
    // Two pieces in turn: while the lines of one are taken in order on this thread, the
    // helpers read the lines of the next.
    Regellijst::Cursor cursor(regels);
    std::string_view regel;
    bool meer = cursor.next(regel);
    // The next lines into piece s, and the helpers set to read them.
    // Lines too short to read are passed over here (they count only for the progress).
    // The second piece is larger: the helpers read it while this thread takes in the
    // first, which is where the room for the run's records is made (the id index grown
    // once, the tables of the run's ids made), work that would otherwise leave them
    // waiting.
    std::size_t regelnummer = 0;
    std::size_t stukken_begonnen = 0;
    auto begin_stuk = [&](std::size_t s) {
        std::vector<std::string_view>& stuk = stukken[s];
        std::vector<Gelezen_regel>& uit = gelezen[s];
        stuk.clear();
        nummers[s].clear();
        const std::size_t maal = stukken_begonnen++ == 1 ? 4 : 1;
        for (std::size_t bytes = 0; meer && stuk.size() < maal * kStukRegels && bytes < maal * kStukBytes;
             meer = cursor.next(regel), ++regelnummer) {
            if (regel.size() < 5) {
                voortgang.value(regelnummer);
                continue;
            }
            stuk.push_back(regel);
            nummers[s].push_back(regelnummer);
            bytes += regel.size();
        }
        if (uit.size() < stuk.size()) uit.resize(stuk.size());
        std::vector<std::string>& teksten = blok_teksten[s];
        if (teksten.size() * kBlok < stuk.size()) teksten.resize((stuk.size() + kBlok - 1) / kBlok);
        // The memory the records of this piece and the next will be copied into is made
        // present beside the reading, rather than a page fault at a time on this thread.
        const std::span<char> vooruit =
            importeren && !stuk.empty() ? nieuw_opslag.ruimte_vooruit(kVooruitBytes) : std::span<char>();
        const bool zelf = zelf_bewaard[s] = importeren && zelf_bewaren;
        ploeg.begin(
            stuk.size(), kBlok,
            [&stuk, &uit, &teksten, &f, &veldnummers, &labels, bank, importeren, vooruit, zelf, &nieuw_opslag,
             &opslag_slot](std::size_t b, std::size_t e) {
                if (b == 0) maak_aanwezig(vooruit.data(), vooruit.size());
                // The texts of one line at a time, in memory that the next line of
                // the block uses again; the records one after the other in the
                // block's text, which the next piece uses again.
                BankLine r;
                std::string bedrag;
                // Built in a text of this thread's own (its memory taken from the
                // block's), so that two threads never write beside each other.
                std::string tekst = std::move(teksten[b / kBlok]);
                tekst.clear();
                std::array<std::pair<std::size_t, std::size_t>, kBlok> plaats{};
                for (std::size_t k = b; k < e; ++k) {
                    Gelezen_regel& g = uit[k];
                    if (!lees_regel(stuk[k], f, veldnummers, labels, bank, r, bedrag, g) || !importeren)
                        continue;
                    Mutatie_delen delen = record_delen(r);
                    delen.bedrag = bedrag;
                    delen.bedrag_genormaliseerd = true;
                    // A record too long to keep is left to the builder that says so.
                    const std::size_t begin = tekst.size();
                    if (!Bouw_mutatie_record_achter(delen, tekst)) continue;
                    plaats[k - b] = {begin, tekst.size() - begin};
                    IdIndex::field_hashes(std::string_view(tekst).substr(begin), g.hashes);
                }
                std::string_view blok;
                if (zelf && !tekst.empty()) {
                    std::span<char> plek;
                    {
                        std::lock_guard slot(opslag_slot);
                        plek = nieuw_opslag.neem_ruimte(tekst.size());
                    }
                    std::memcpy(plek.data(), tekst.data(), tekst.size());
                    blok = std::string_view(plek.data(), plek.size());
                    teksten[b / kBlok] = std::move(tekst);
                } else {
                    blok = teksten[b / kBlok] = std::move(tekst);
                }
                for (std::size_t k = b; k < e; ++k)
                    if (plaats[k - b].second != 0)
                        uit[k].record = blok.substr(plaats[k - b].first, plaats[k - b].second);
            });
    };
    std::size_t s = 0;
    if (meer) begin_stuk(s);
    for (; !stukken[s].empty() && !afgebroken; s = 1 - s) {
        ploeg.wacht();
        if (meer)
            begin_stuk(1 - s);
        else
            stukken[1 - s].clear();
        const std::vector<std::string_view>& stuk = stukken[s];
        std::vector<Gelezen_regel>& gelezen_stuk = gelezen[s];
        // The helpers of the next piece may store in the store now.
        const bool gedeeld = zelf_bewaard[1 - s];
        std::size_t gehouden = 0;  // lines of the piece kept
        for (std::size_t k = 0; k < stuk.size(); ++k) {
            voortgang.value(nummers[s][k]);
            // What this thread reads of a line further on, and the tables that a line a
            // little further on will be looked up in.
            if (k + 2 * kVerVooruit < stuk.size()) vooraf_lezen(gelezen_stuk[k + 2 * kVerVooruit]);
            if (k + kVerVooruit < stuk.size()) vooraf_lezen_verder(gelezen_stuk[k + kVerVooruit]);
            if (k + kVooruit < stuk.size()) {
                const Gelezen_regel& verder = gelezen_stuk[k + kVooruit];
                const std::string& id = verder.id;
                regel_ids.vooraf(verder.id_hash);
                Zoek_mutatie_index_vooraf(d, id, verder.id_hash);
                __builtin_prefetch(verder.hashes.data());
            }
            Gelezen_regel& g = gelezen_stuk[k];
            // Whether g.record stands in the store already (counted as left behind until
            // it is kept).
            bool in_opslag = zelf_bewaard[s] && !g.record.empty();
            if (in_opslag) dood += g.record.size();
            // The line's own texts, read again here for the few lines that need them;
            // a repeat's with the repeat's id.
            bool volledig_gelezen = false;
            std::string herhaling_id;
            const auto volledig = [&]() -> BankLine& {
                if (!volledig_gelezen) {
                    lees_regel(stuk[k], f, veldnummers, labels, bank, hoofd_regel, hoofd_bedrag,
                               hoofd_gelezen);
                    if (!herhaling_id.empty()) hoofd_regel.id = herhaling_id;
                    volledig_gelezen = true;
                }
                return hoofd_regel;
            };
            if (bank && !g.rekening) continue;
            // The file's account, while it has none, comes from the first line imported
            // (below); until then no line is of another account.
            if (importeren && met_rekening && !d.lst_filesettings[0].empty() &&
                !same_account(g.eigen_rekening, d.lst_filesettings[0])) {
                ++res.andere_rekening;
                continue;
            }
            // An amount without a single reading, or beyond what the program keeps, is as
            // unreadable as a wrong date.
            if (!g.datum_geldig || !g.centen) {
                ++res.foute_datum;
                continue;
            }
            if (!geconfigureerd) {
                if (Importvenster_poort* v = venster()) {
                    v->voortgang_waarde(0);
                    v->voortgang_zichtbaar(false);
                }
                app.berichten.show(
                    Regels({app.Tekst(16, 28), app.Tekst(16, 29), "", "", "Torvane CODE:#FF17-0"}), "",
                    MsgIcon::Critical, MsgButtons::Ok);
                res.failed = true;
                res.finished = true;
                if (Importvenster_poort* v = venster()) v->run_klaar();
                return;
            }
            if (vorige_datum != 0 && g.datum != vorige_datum)
                ++(g.datum > vorige_datum ? stappen_vooruit : stappen_terug);
            vorige_datum = g.datum;
            // Every line an id of its own, a repeated line too (app/herhaling.h).
            if (!ids_ruimte) {
                // Room for the ids of a file of ordinary lines (a file of short lines
                // grows the table as it needs).
                regel_ids.reserve(std::min(regels.size(), regels.bytes() / 256));
                ids_ruimte = true;
            }
            const Regel_ids::Id eigen = regel_ids.geef(g.id, g.id_hash);
            bool al_binnen =
                (eigen.eigen ? Zoek_mutatie_index(d, eigen.id, g.id_hash) : Zoek_mutatie_index(d, eigen.id))
                    .has_value();
            if (eigen.eigen) {
                if (al_binnen) oude_herhalingen.neem_eerste(g.id);
            } else if (!al_binnen) {
                al_binnen = oude_herhalingen.neem(d, g.id);
            }
            if (al_binnen) {
                ++res.dubbel;
                continue;
            }
            if (!eigen.eigen) {
                // A repeat: its record carries the repeat's id.
                herhaling_id = eigen.id;
                if (importeren) {
                    Bouw_mutatie_record(record_delen(volledig()), hoofd_record);
                    IdIndex::field_hashes(hoofd_record, g.hashes);
                    g.record = hoofd_record;
                    in_opslag = false;
                }
            }
            if (!importeren) {
                if (app.berichten.show(test_box_text(app, volledig()), app.Tekst(16, 17), MsgIcon::Question,
                                       MsgButtons::YesNo) == MsgAnswer::No) {
                    afgebroken = true;
                    break;
                }
                continue;
            }
            if (met_rekening && d.lst_filesettings[0].empty() && !g.eigen_rekening.empty()) {
                // Announced once the run's records are stored (below): a run that stops
                // keeps no account.
                d.lst_filesettings.set(0, g.eigen_rekening);
                nieuwe_rekening = g.eigen_rekening;
            }
            // A record too long to keep goes through the builder that cuts the texts; the
            // user is told of it once the run's records are stored (below): a run that
            // stops stores nothing and shows only why.
            if (g.record.empty()) {
                BankLine& r = volledig();
                bool ingekort = false;
                hoofd_record = Maak_mutatie_record_zonder_melding(r.rekening, "", r.soort, r.bedrag, r.dag,
                                                                  r.maand, r.jaar, r.vanaan, r.omschrijving,
                                                                  "", r.details, r.id, ingekort);
                if (ingekort) ++ingekorte_records;
                IdIndex::field_hashes(hoofd_record, g.hashes);
                g.record = hoofd_record;
            }
            if (nieuw.empty()) {
                // Room for every line left, once, rather than growing as they come; the
                // id index is given its room now too, so that it grows once, before it
                // takes them in (a run that finds every line there grows nothing).
                const std::size_t over = regels.size() - nummers[s][k];
                reserveer_aanwezig(nieuw, over);
                reserveer_aanwezig(nieuw_hashes.hashes, over);
                reserveer_aanwezig(nieuw_hashes.begin, over + 1);
                d.Index_mutaties.maak_ruimte(d.lst_mutaties, d.lst_mutaties.size() + over);
                // The records take about as many bytes as their lines: one block for them
                // (made present as they come), rather than many that grow to it.
                {
                    std::unique_lock slot(opslag_slot, std::defer_lock);
                    if (gedeeld) slot.lock();
                    nieuw_opslag.maak_ruimte(over * (regels.bytes() / regels.size() + 32));
                }
            }
            if (in_opslag) {
                nieuw.push_back(g.record);
                dood -= g.record.size();
            } else {
                std::unique_lock slot(opslag_slot, std::defer_lock);
                if (gedeeld) slot.lock();
                nieuw.push_back(nieuw_opslag.bewaar(g.record));
            }
            ++gehouden;
            nieuw_hashes.voeg_toe(g.hashes);
            saldo += g.soort == 1 ? *g.centen : -*g.centen;
            if (begin_saldo && !balance_readable(saldo)) {
                res.saldo_buiten_bereik = true;
                return;
            }
            ++res.geimporteerd;
        }
        zelf_bewaren = gehouden * 8 >= stuk.size() * 7;
    }
    // The last piece's lines let go of their memory before the records are stored (the
    // helpers, after a test run that was stopped, first leave the next piece).
    ploeg.stop();
    for (std::vector<Gelezen_regel>& g : gelezen) std::vector<Gelezen_regel>().swap(g);
    for (std::vector<std::string>& t : blok_teksten) std::vector<std::string>().swap(t);
    if (afgebroken) return;

    res.eerste_nieuwe = d.lst_mutaties.size();
    res.oudste_eerst = stappen_vooruit > stappen_terug;
    // (A list without transactions takes the run's items as they stand.)
    if (!d.lst_mutaties.empty()) d.lst_mutaties.reserve(d.lst_mutaties.size() + nieuw.size());
    // (A run that keeps nothing leaves the room it made ready behind.)
    d.lst_mutaties.append_all(nieuw, nieuw.empty() ? Tekstopslag() : std::move(nieuw_opslag), &nieuw_hashes,
                              dood);
    if (begin_saldo && res.geimporteerd > 0) d.lst_filesettings.set(1, format_cents(saldo));
    // From here on the run's records are stored, and the bank file may move.
    opgeslagen = true;
    if (!nieuwe_rekening.empty())
        app.berichten.show(Regels({app.Tekst(16, 1), met_waarde(app.Tekst(16, 2), nieuwe_rekening)}), "",
                           MsgIcon::Information, MsgButtons::Ok);
    for (std::size_t k = 0; k < ingekorte_records; ++k) Meld_ingekorte_mutatie(app);

    if (Importvenster_poort* v = venster()) {
        v->voortgang_waarde(0);
        v->voortgang_zichtbaar(false);
    }

    if (importeren) {
        // A file of which nothing was imported or found already stays where it is, so
        // that it can be tried again with another filter.
        const std::string naam = venster() ? venster()->bestandsnaam() : file_name_of(pad);
        const std::string doel = d.Import_map + naam;
        if (res.geimporteerd + res.dubbel > 0 && !same_file(pad, doel)) {
            Reden fout;
            make_folders(d.Import_map);
            if (const std::optional<std::string> gekregen = move_imported_file(pad, doel, &fout)) {
                res.moved = true;
                app.berichten.show(Regels({app.Tekst(16, 32), "", app.Tekst(16, 33) + " " + pad,
                                           app.Tekst(16, 34) + " " + *gekregen}),
                                   app.Tekst(16, 35), MsgIcon::Information, MsgButtons::Ok);
            } else {
                Toon_foutmelding(app, fout, "#FF17-2");
            }
        }
        app.berichten.show(summary_text(app, res), "", MsgIcon::Information, MsgButtons::Ok);
    }
    res.finished = true;
    if (Importvenster_poort* v = venster()) v->run_klaar();
    return;
}

}  // namespace

ImportResult Importeer_mutatiebestand(Toepassing& app, const std::string& pad, Import_modus modus,
                                      Importvenster_poort* venster) {
    QF_Data& d = app.data;
    if (!Bestand_bestaat(pad)) return {};
    if (d.lst_filesettings.empty()) {
        app.berichten.show(app.Tekst(16, 0), "", MsgIcon::Critical, MsgButtons::Ok);
        return {};
    }
    // What a run may change, to be put back when memory runs out or the balance would
    // leave what can be read back.
    Recordlijst filesettings = d.lst_filesettings;
    const std::size_t aantal = d.lst_mutaties.size();
    bool opgeslagen = false;
    ImportResult res;
    const bool open = venster && d.Vlag(Venster::QF_Importeer) == 1;
    // Nothing of the run stays, the bank file stays where it is, and the message says why.
    auto undo_run = [&](const Reden& waarom) {
        if (open) {
            venster->voortgang_waarde(0);
            venster->voortgang_zichtbaar(false);
        }
        while (d.lst_mutaties.size() > aantal) d.lst_mutaties.remove(d.lst_mutaties.size() - 1);
        d.lst_filesettings = std::move(filesettings);
        Toon_foutmelding(app, waarom, "#FF17-1");
        ImportResult niets;
        niets.failed = true;
        return niets;
    };
    try {
        run_import(app, pad, modus, venster, res, opgeslagen);
        if (res.saldo_buiten_bereik) {
            ImportResult niets = undo_run(eigen_tekst::kImportSaldoTeGroot);
            niets.saldo_buiten_bereik = true;
            return niets;
        }
        return res;
    } catch (const std::bad_alloc&) {
        d.temp_importfilter.clear();
        if (!opgeslagen) return undo_run(eigen_tekst::kImportGeheugen);
        // The records were stored before memory ran out: the run counts as finished, so
        // that the window sorts them and marks the file changed.
        if (open) {
            venster->voortgang_waarde(0);
            venster->voortgang_zichtbaar(false);
        }
        Toon_foutmelding(app, reden::kGeheugenOp, "#FF17-1");
        res.finished = true;
        if (open) venster->run_klaar();
        return res;
    }
}

}  // namespace qz
