// The data file (".qfn"): its header record and six list sections, and how it is opened and saved.
#include "databestand.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "base/bestanden.h"
#include "base/cipher.h"
#include "base/geheugen.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "base/werkploeg.h"
#include "instellingen.h"
#include "language/eigen_teksten.h"
#include "mutaties.h"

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
    for_each_terminated(sectie, kLijstTeken, [&lijst](std::string_view item) { lijst.append(item); });
}

std::size_t& max_list_items() {
    static std::size_t max = kMaxListItems;
    return max;
}

std::size_t& sectiedeel_bytes() {
    static std::size_t bytes = kSectiedeel;
    return bytes;
}

std::function<void()>& na_de_telling() {
    static std::function<void()> stap;
    return stap;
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
// two items. Gives the reason for the first such item (the list's name and the item's
// number), or an empty reason when there is none.
Reden Item_met_lijstteken(const QF_Data& d) {
    const auto lijsten = d.Opgeslagen_lijsten();
    for (std::size_t k = 0; k < lijsten.size(); ++k) {
        const Recordlijst& lijst = *lijsten[k];
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i].find(kLijstTeken) != std::string::npos)
                return Reden(reden::kLijsttekenInItem)
                    .tekst(" ")
                    .tekst(kLijstnamen[k])
                    .tekst(" ")
                    .tekst(std::to_string(i));
    }
    return {};
}

void Laden_mislukt(Toepassing& app, const Reden& beschrijving) {
    // The store first: nothing of the file stays and no file is open, whatever fails below.
    app.data.Wis_lijsten();
    Wis_data(app);
    Toon_foutmelding(app, beschrijving, "#FF1-0");
    app.venster.Statusbalk_paneel(2, "");
}

}  // namespace

namespace {

// The header record of a data file as it lies in the file: the three small fields'
// texts and the place and length of each of the six sections, read through the
// length prefixes alone (the sections' bytes are not read here).
struct Bestandsindeling {
    std::array<std::string, 3> kop;
    std::array<std::uint64_t, 6> begin{};
    std::array<std::uint64_t, 6> lengte{};
};

bool Lees_indeling(File_reader& lezer, Bestandsindeling& uit, Reden* fout) {
    std::uint64_t pos = 0;
    // Gives false for a read failure (fout set) or too few bytes (fout empty).
    auto lees = [&](char* p, std::size_t n) {
        std::size_t kreeg = 0;
        if (!lezer.read_at(pos, p, n, kreeg, fout)) return false;
        if (kreeg < n) {
            *fout = reden::kEindeBestand;
            return false;
        }
        pos += n;
        return true;
    };
    unsigned char b[4];
    if (!lees(reinterpret_cast<char*>(b), 4)) return false;
    const std::uint32_t aantal = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    if (static_cast<std::int32_t>(aantal) < 1) {
        *fout = reden::kAantalRecords;
        return false;
    }
    const std::size_t velden = Bestand_header_type().size();
    for (std::size_t k = 0; k < velden; ++k) {
        if (!lees(reinterpret_cast<char*>(b), 2)) return false;
        std::uint64_t n = b[0] | (b[1] << 8);
        if (n == 0xFFFF) {
            if (!lees(reinterpret_cast<char*>(b), 4)) return false;
            n = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint64_t{b[3]} << 24);
        }
        if (n > lezer.size() || pos > lezer.size() - n) {
            *fout = reden::kEindeBestand;
            return false;
        }
        if (k < 3) {
            uit.kop[k].resize(static_cast<std::size_t>(n));
            if (!lees(uit.kop[k].data(), static_cast<std::size_t>(n))) return false;
        } else {
            if (k - 3 < uit.begin.size()) {
                uit.begin[k - 3] = pos;
                uit.lengte[k - 3] = n;
            }
            pos += n;
        }
    }
    return true;
}

// The file is read in pieces of this many bytes.
constexpr std::size_t kStuk = std::size_t{1} << 20;

// A buffer for reads, its bytes not set first: the reads fill it, so that only the
// pages a read reaches are ever touched.
struct Leesbuffer {
    explicit Leesbuffer(std::size_t n) : bytes(std::make_unique_for_overwrite<char[]>(n)), size(n) {}
    char* data() { return bytes.get(); }
    std::unique_ptr<char[]> bytes;
    std::size_t size;
};

// Reads the bytes from van to tot of a section a piece at a time into one small buffer
// that is used again for each piece, deciphered when the file is enciphered (every
// byte but the section's last), and hands each piece to f with its place in the
// section. Gives false on a read failure or a file that ends early.
template <typename F>
bool Lees_sectie(File_reader& lezer, std::uint64_t begin, std::uint64_t lengte, std::uint64_t van,
                 std::uint64_t tot, const Cipher_termen* termen, Leesbuffer& buffer, Reden* fout, F&& f) {
    for (std::uint64_t p = van; p < tot;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size, tot - p));
        std::size_t kreeg = 0;
        if (!lezer.read_at(begin + p, buffer.data(), n, kreeg, fout)) return false;
        if (kreeg < n) {
            *fout = reden::kEindeBestand;
            return false;
        }
        if (termen && p + 1 < lengte)
            termen->ontsleutel(buffer.data(),
                               static_cast<std::size_t>(std::min<std::uint64_t>(n, lengte - 1 - p)),
                               static_cast<std::size_t>(p));
        if (!f(std::string_view(buffer.data(), n), p)) return true;
        p += n;
    }
    return true;
}

// A part of a section that one thread builds: from byte `begin` of the section on,
// holding the items from number `eerste` on, up to the next part.
struct Deel {
    std::uint64_t begin = 0;
    std::size_t eerste = 0;
};

// The items of a section, counted, and its parts: every part but the last ends with a
// terminator.
struct Sectietelling {
    std::size_t aantal = 0;
    std::vector<Deel> delen{Deel{}};
};

// The threads that the running (or last) open started beside its own.
std::atomic<std::size_t> g_hulpdraden{0};

// The most threads that count a file or build the parts of one section, this one among
// them: four, or as many as there are processors to run them.
std::size_t bouwers() {
    return std::min<std::size_t>(4, Werkploeg::processoren());
}

// n threads that run werk, fewer when the system has none to spare (the threads that
// run then take the share of those that did not start). They are joined when the list
// goes.
template <typename F>
std::vector<std::jthread> start_helpers(std::size_t n, F werk) {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 0; t < n; ++t) {
        try {
            helpers.emplace_back(werk);
            ++g_hulpdraden;
        } catch (const std::system_error&) {
            break;
        }
    }
    return helpers;
}
// A file or section of fewer pieces is read on one thread: threads would cost more than
// they save.
constexpr std::size_t kStukkenVoorDraden = 4;

// Counts the items of the six sections a piece of kStuk bytes at a time, the pieces of
// a large file on up to four threads, and divides each section into parts: a part
// begins after the first terminator at or past each multiple of the part size (less
// one). Every terminator makes an item; the count stops once the file holds more than
// `max` items. The outcome is what a count of the pieces in file order gives: the first
// read failure or the first piece that brings the count past max decides.
class Bestandstelling {
  public:
    Bestandstelling(File_reader& lezer, const Bestandsindeling& indeling, const Cipher_termen* termen,
                    std::uint64_t deelgrootte, std::size_t max)
        : lezer_(lezer),
          indeling_(indeling),
          termen_(termen),
          grootte_(std::max<std::uint64_t>(deelgrootte, 1)),
          max_(max) {
        for (std::size_t k = 0; k < indeling.lengte.size(); ++k)
            for (std::uint64_t p = 0; p < indeling.lengte[k]; p += kStuk) stukken_.push_back(Stuk{k, p});
    }

    enum class Uitkomst { geteld, onleesbaar, te_veel };
    // Counts the file into tellingen; fout says why it could not be read.
    // This thread reads into buffer.
    Uitkomst tel(std::array<Sectietelling, 6>& tellingen, Reden& fout, Leesbuffer& buffer) {
        {
            // The size of the whole file decides, as for building a section: every
            // non-empty section has a piece of its own, so the number of pieces would
            // send an ordinary small file to several threads.
            std::uint64_t bytes = 0;
            for (const std::uint64_t lengte : indeling_.lengte) bytes += lengte;
            const std::size_t draden = bytes < kStukkenVoorDraden * kStuk ? 1 : bouwers();
            const std::vector<std::jthread> helpers = start_helpers(draden - 1, [this] { werk(); });
            werk(&buffer);
        }
        if (uitzondering_) std::rethrow_exception(uitzondering_);
        std::size_t totaal = 0;
        bool wacht = false;  // a part waits for the next terminator of its section
        for (std::size_t i = 0; i < stukken_.size(); ++i) {
            const Stuk& st = stukken_[i];
            if (!st.gelezen) {
                fout = st.fout;
                return Uitkomst::onleesbaar;
            }
            Sectietelling& t = tellingen[st.sectie];
            if (st.positie == 0) wacht = false;
            const std::uint64_t lengte = indeling_.lengte[st.sectie];
            auto begin_deel = [&](std::uint64_t begin, std::size_t eerste) {
                if (begin < lengte && begin > t.delen.back().begin) t.delen.push_back(Deel{begin, eerste});
            };
            if (wacht && st.eerste_eind != 0) {
                begin_deel(st.eerste_eind, t.aantal + 1);
                wacht = false;
            }
            for (const Deel& g : st.grenzen) begin_deel(g.begin, t.aantal + g.eerste);
            wacht = wacht || st.wacht;
            t.aantal += st.aantal;
            totaal += st.aantal;
            if (totaal > max_) return Uitkomst::te_veel;
        }
        return Uitkomst::geteld;
    }

  private:
    struct Stuk {
        std::size_t sectie = 0;
        std::uint64_t positie = 0;  // in the section
        bool gelezen = false;
        Reden fout;
        std::size_t aantal = 0;
        std::vector<Deel> grenzen;      // parts that begin in the piece (eerste: its items up to there)
        std::uint64_t eerste_eind = 0;  // past the piece's first terminator (0: it holds none)
        bool wacht = false;             // a multiple in the piece has no terminator after it there
    };

    // Takes the pieces in file order, one at a time, until none is left, one failed or
    // the count is past max.
    void werk(Leesbuffer* eigen = nullptr) {
        try {
            std::optional<Leesbuffer> nieuw;
            Leesbuffer& buffer = eigen ? *eigen : nieuw.emplace(kStuk);
            // A piece once taken is counted, so that every piece before the one that
            // stopped the count is.
            while (!gestopt_) {
                const std::size_t i = volgende_++;
                if (i >= stukken_.size()) break;
                Stuk& st = stukken_[i];
                const std::uint64_t lengte = indeling_.lengte[st.sectie];
                st.gelezen = Lees_sectie(lezer_, indeling_.begin[st.sectie], lengte, st.positie,
                                         std::min<std::uint64_t>(st.positie + kStuk, lengte), termen_, buffer,
                                         &st.fout, [&](std::string_view stuk, std::uint64_t pos) {
                                             tel_stuk(stuk, pos, lengte, st);
                                             return true;
                                         });
                if (!st.gelezen || (totaal_ += st.aantal) > max_) gestopt_ = true;
            }
        } catch (...) {
            std::lock_guard<std::mutex> slot(m_);
            if (!uitzondering_) uitzondering_ = std::current_exception();
            gestopt_ = true;
        }
    }

    void tel_stuk(std::string_view s, std::uint64_t pos, std::uint64_t lengte, Stuk& st) const {
        const std::uint64_t g = grootte_;
        // The first multiple whose terminator is still to be found.
        std::uint64_t doel = (pos + g) / g * g;
        const char* const b = s.data();
        const char* const e = b + s.size();
        for (const char* p = b;; ++p) {
            p = static_cast<const char*>(std::memchr(p, kLijstTeken, static_cast<std::size_t>(e - p)));
            if (!p) break;
            ++st.aantal;
            const std::uint64_t na = pos + static_cast<std::uint64_t>(p - b) + 1;
            if (st.eerste_eind == 0) st.eerste_eind = na;
            if (na >= doel) {
                if (na < lengte) st.grenzen.push_back(Deel{na, st.aantal});
                doel = (na + g) / g * g;
            }
        }
        st.wacht = doel <= pos + s.size();
    }

    File_reader& lezer_;
    const Bestandsindeling& indeling_;
    const Cipher_termen* const termen_;
    const std::uint64_t grootte_;
    const std::size_t max_;
    std::vector<Stuk> stukken_;
    std::atomic<std::size_t> volgende_{0};
    std::atomic<std::size_t> totaal_{0};
    std::atomic<bool> gestopt_{false};
    std::mutex m_;
    std::exception_ptr uitzondering_;
};

// Builds the id index of the transactions on a thread of its own while the open reads
// them, taking in the parts of the section in list order once they are made. When the
// records are made on several threads, those hash their fields as they make them (for
// each record the number of its hashes, then those) and stay at most kVoorsprong parts
// ahead of this thread, so that the hashes waiting never take much memory; when they
// are made on one thread, this thread reads the records itself (zelf_hashen).
class Indexbouwer {
  public:
    Indexbouwer(std::size_t verwacht, const std::vector<Deel>& delen, const Itemlijst& items)
        : delen_(delen), items_(items), hashes_(delen.size()) {
        draad_ = std::thread([this, verwacht] { werk(verwacht); });
        ++g_hulpdraden;
    }
    ~Indexbouwer() { stop(); }
    Indexbouwer(const Indexbouwer&) = delete;
    Indexbouwer& operator=(const Indexbouwer&) = delete;

    // Where the hashes of part j go; only its maker writes them, before gereed.
    std::vector<std::uint64_t>& hashes(std::size_t j) { return hashes_[j]; }
    static constexpr std::size_t kVoorsprong = 32;

    // Waits until part j may be made: the thread has taken in all but kVoorsprong of
    // the parts before it, or stopped, or the making stopped (gestopt).
    void wacht_op_ruimte(std::size_t j, const std::atomic<bool>& gestopt) {
        std::unique_lock<std::mutex> slot(m_);
        ruimte_.wait(slot, [&] { return opgenomen_ + kVoorsprong > j || mislukt_ || einde_ || gestopt; });
    }
    // Wakes the makers that wait (the making stopped).
    void wek() {
        { std::lock_guard<std::mutex> slot(m_); }
        ruimte_.notify_all();
    }
    // Before the first part is made: this thread reads the records itself.
    void zelf_hashen() {
        std::lock_guard<std::mutex> slot(m_);
        zelf_ = true;
    }
    // The parts before n are made, and the records before items.
    void gereed(std::size_t n, std::size_t items) {
        {
            std::lock_guard<std::mutex> slot(m_);
            klaar_ = n;
            klaar_items_ = items;
        }
        cv_.notify_one();
    }
    // Waits for the thread; gives the number of records it took in (0 after a failure).
    std::size_t stop() {
        if (draad_.joinable()) {
            {
                std::lock_guard<std::mutex> slot(m_);
                einde_ = true;
            }
            cv_.notify_one();
            draad_.join();
        }
        return mislukt_ ? 0 : gebouwd_;
    }
    IdIndex& index() { return index_; }

  private:
    void werk(std::size_t verwacht) {
        try {
            // Its table is made here too, beside the reading.
            index_.start_build(verwacht);
            for (std::size_t j = 0;;) {
                std::size_t tot = 0;
                std::size_t tot_items = 0;
                bool einde = false;
                bool zelf = false;
                {
                    std::unique_lock<std::mutex> slot(m_);
                    cv_.wait(slot, [&] { return klaar_ > j || einde_; });
                    tot = klaar_;
                    tot_items = klaar_items_;
                    einde = einde_;
                    zelf = zelf_;
                }
                if (zelf) {
                    for (std::size_t pos = gebouwd_; pos < tot_items; ++pos)
                        index_.build_item(items_[pos], pos);
                    gebouwd_ = std::max(gebouwd_, tot_items);
                    j = tot;
                }
                for (; j < tot; ++j) {
                    std::vector<std::uint64_t>& h = hashes_[j];
                    std::size_t pos = delen_[j].eerste;
                    for (std::size_t k = 0; k < h.size(); k += 1 + static_cast<std::size_t>(h[k]), ++pos)
                        index_.build_hashes(h.data() + k + 1, static_cast<std::size_t>(h[k]), pos);
                    gebouwd_ = pos;
                    std::vector<std::uint64_t>().swap(h);
                    {
                        std::lock_guard<std::mutex> slot(m_);
                        opgenomen_ = j + 1;
                    }
                    ruimte_.notify_all();
                }
                if (einde) return;
            }
        } catch (...) {
            {
                std::lock_guard<std::mutex> slot(m_);
                mislukt_ = true;
            }
            ruimte_.notify_all();
        }
    }
    const std::vector<Deel>& delen_;
    const Itemlijst& items_;
    std::vector<std::vector<std::uint64_t>> hashes_;
    IdIndex index_;
    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable ruimte_;
    std::size_t klaar_ = 0;
    std::size_t klaar_items_ = 0;
    bool zelf_ = false;
    std::size_t opgenomen_ = 0;
    bool einde_ = false;
    std::size_t gebouwd_ = 0;
    bool mislukt_ = false;
    std::thread draad_;
};

// From this many transactions on the open builds their id index beside the reading.
constexpr std::size_t kIndexBijLezen = 4096;

// Builds the items of one section into a list sized for the items counted: its parts
// on up to four threads, each part's items in their own places (their texts in the
// part's own stretch of one block for the section's bytes, in large pages), and tells
// the index builder, if any, how far the list stands made from its start. A part takes
// no more items than were counted in it, so the list never grows.
class Sectiebouw {
  public:
    Sectiebouw(File_reader& lezer, std::uint64_t begin, std::uint64_t lengte, const Cipher_termen* termen,
               const std::vector<Deel>& delen, Itemlijst& items, Tekstopslag& opslag, Indexbouwer* volgt)
        : lezer_(lezer),
          begin_(begin),
          lengte_(lengte),
          termen_(termen),
          delen_(delen),
          items_(items),
          volgt_(volgt),
          uitkomst_(delen.size()),
          opslag_(opslag) {
        // A part's texts are no longer than its bytes, which follow those of the part
        // before: one block the size of the section holds them all, each part's in its
        // own stretch, which its maker makes present. The block lies in large pages,
        // where a block of each part's own would lie in small ones, each of which costs
        // a virtual machine a trip to the host the first time it is written.
        opslag_.clear();
        opslag_.maak_ruimte(static_cast<std::size_t>(lengte_));
        stukken_.reserve(delen.size());
        for (std::size_t j = 0; j < delen.size(); ++j) {
            const std::uint64_t tot = j + 1 == delen.size() ? lengte_ : delen[j + 1].begin;
            stukken_.push_back(opslag_.neem_ruimte(static_cast<std::size_t>(tot - delen[j].begin)));
        }
    }

    // Builds the section. Gives false when it could not be read (fout says why) or it
    // held other items than were counted (veranderd). When the last part holds fewer
    // items than counted, the list is shortened to the items made.
    // This thread reads into buffer.
    bool bouw(Reden& fout, bool& veranderd, Leesbuffer& buffer) {
        {
            const std::size_t draden =
                lengte_ < kStukkenVoorDraden * kStuk ? 1 : std::min(delen_.size(), bouwers());
            hashen_ = volgt_ && draden > 1;
            if (volgt_ && !hashen_) volgt_->zelf_hashen();
            const std::vector<std::jthread> helpers = start_helpers(draden - 1, [this] { werk(); });
            werk(&buffer);
        }
        if (uitzondering_) std::rethrow_exception(uitzondering_);
        for (const Uitkomst& u : uitkomst_) {
            if (u.klaar) continue;
            fout = u.fout;
            veranderd = u.veranderd;
            return false;
        }
        items_.resize(delen_.back().eerste + uitkomst_.back().gemaakt);
        return true;
    }

  private:
    struct Uitkomst {
        bool klaar = false;
        bool veranderd = false;
        std::size_t gemaakt = 0;
        Reden fout;
    };

    // Takes the parts in list order, one at a time, until none is left or one failed.
    void werk(Leesbuffer* eigen = nullptr) {
        try {
            std::optional<Leesbuffer> nieuw;
            Leesbuffer& buffer = eigen ? *eigen : nieuw.emplace(kStuk);
            std::string deel;
            std::vector<std::uint64_t> velden;
            // A part once taken is made, so that every part before one that failed is.
            while (!gestopt_) {
                const std::size_t j = volgende_++;
                if (j >= delen_.size()) break;
                if (hashen_) volgt_->wacht_op_ruimte(j, gestopt_);
                bouw_deel(j, buffer, deel, velden);
            }
        } catch (...) {
            std::lock_guard<std::mutex> slot(m_);
            if (!uitzondering_) uitzondering_ = std::current_exception();
            stop();
        }
    }

    void bouw_deel(std::size_t j, Leesbuffer& buffer, std::string& deel, std::vector<std::uint64_t>& velden) {
        const bool laatste = j + 1 == delen_.size();
        const std::uint64_t tot = laatste ? lengte_ : delen_[j + 1].begin;
        const std::size_t eerste = delen_[j].eerste;
        const std::size_t verwacht = (laatste ? items_.size() : delen_[j + 1].eerste) - eerste;
        Uitkomst u;
        const std::span<char> stuk = stukken_[j];
        maak_aanwezig(stuk.data(), stuk.size());
        std::size_t vol = 0;  // the bytes of the part's stretch written
        std::vector<std::uint64_t>* const hashes = hashen_ ? &volgt_->hashes(j) : nullptr;
        if (hashes) hashes->reserve(verwacht * 3);
        auto maak = [&](std::string_view item) {
            // (Texts longer than the part's bytes: the file changed while it was read.)
            if (u.gemaakt == verwacht || item.size() > stuk.size() - vol) {
                u.veranderd = true;
                return;
            }
            // An empty text still points somewhere, as the store's own do.
            if (item.empty()) {
                items_[eerste + u.gemaakt++] = std::string_view("", 0);
            } else {
                std::memcpy(stuk.data() + vol, item.data(), item.size());
                items_[eerste + u.gemaakt++] = std::string_view(stuk.data() + vol, item.size());
                vol += item.size();
            }
            if (hashes) {
                IdIndex::field_hashes(item, velden);
                hashes->push_back(velden.size());
                hashes->insert(hashes->end(), velden.begin(), velden.end());
            }
        };
        // Each record text is built once, straight from the piece that holds it (an item
        // that spans pieces is gathered first).
        deel.clear();
        const bool gelezen =
            Lees_sectie(lezer_, begin_, lengte_, delen_[j].begin, tot, termen_, buffer, &u.fout,
                        [&](std::string_view stuk, std::uint64_t) {
                            std::size_t start = 0;
                            for (std::size_t eind = stuk.find(kLijstTeken); eind != std::string_view::npos;
                                 eind = stuk.find(kLijstTeken, start)) {
                                if (deel.empty()) {
                                    maak(stuk.substr(start, eind - start));
                                } else {
                                    deel.append(stuk.substr(start, eind - start));
                                    maak(deel);
                                    deel.clear();
                                }
                                start = eind + 1;
                            }
                            deel.append(stuk.substr(start));
                            return !u.veranderd;
                        });
        // A part before the last ends with a terminator after the items counted in it;
        // anything else means the file changed since it was counted.
        if (!laatste && (!deel.empty() || u.gemaakt != verwacht)) u.veranderd = true;
        u.klaar = gelezen && !u.veranderd;
        std::lock_guard<std::mutex> slot(m_);
        if (!u.klaar) stop();
        uitkomst_[j] = std::move(u);
        while (in_orde_ < uitkomst_.size() && uitkomst_[in_orde_].klaar) ++in_orde_;
        if (volgt_ && in_orde_ > 0)
            volgt_->gereed(in_orde_, delen_[in_orde_ - 1].eerste + uitkomst_[in_orde_ - 1].gemaakt);
    }

    // No part is taken after this (with m_ held): a part failed.
    void stop() {
        gestopt_ = true;
        if (volgt_) volgt_->wek();
    }

    File_reader& lezer_;
    const std::uint64_t begin_;
    const std::uint64_t lengte_;
    const Cipher_termen* const termen_;
    const std::vector<Deel>& delen_;
    Itemlijst& items_;
    Indexbouwer* const volgt_;
    bool hashen_ = false;  // the makers hash the records for volgt_
    std::atomic<std::size_t> volgende_{0};
    std::atomic<bool> gestopt_{false};
    std::mutex m_;  // guards what follows
    std::vector<Uitkomst> uitkomst_;
    // The texts of the section, part j's in stretch j, which only its maker writes. They
    // are the caller's, so that they outlast the index builder's thread, which reads
    // them, however the build ends.
    Tekstopslag& opslag_;
    std::vector<std::span<char>> stukken_;
    std::size_t in_orde_ = 0;  // the parts made from the first on
    std::exception_ptr uitzondering_;
};

}  // namespace

std::size_t open_hulpdraden() {
    return g_hulpdraden;
}

namespace {

// The open file closed, the file at path (open in lezer) read into the store.
void Laad_bestand(Toepassing& app, const std::string& path, File_reader& lezer) {
    QF_Data& d = app.data;
    Reden fout;
    Wis_data(app);
    if (!Is_bookmark(d, path)) Add_bookmark(app, path);

    // The file is read a piece at a time: its header first, then each section twice (to
    // count its items and divide it into parts, then to build them), so that only the
    // records take memory.
    Bestandsindeling indeling;
    if (!Lees_indeling(lezer, indeling, &fout)) {
        Laden_mislukt(app, fout);
        return;
    }
    auto veld = [&indeling](std::size_t k) { return indeling.kop[k]; };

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
        Laden_mislukt(app, reden::kType);
        return;
    }
    const Cipher_termen termen(d.Sleutels.Woord_secties, d.Sleutels.Encryptie_sleutel);
    const Cipher_termen* sleutel = versleuteld ? &termen : nullptr;

    // Every terminator makes an item. A file with more items than any real household
    // keeps is refused before anything is built, so that a damaged or hostile file can
    // never take all memory and nothing is loaded half.
    Leesbuffer buffer(kStuk);
    std::array<Sectietelling, 6> tellingen;
    switch (Bestandstelling(lezer, indeling, sleutel, sectiedeel_bytes(), max_list_items())
                .tel(tellingen, fout, buffer)) {
        case Bestandstelling::Uitkomst::geteld:
            break;
        case Bestandstelling::Uitkomst::onleesbaar:
            Laden_mislukt(app, fout);
            return;
        case Bestandstelling::Uitkomst::te_veel:
            Laden_mislukt(app, Reden(eigen_tekst::kTeVeelItemsBegin)
                                   .tekst(" " + std::to_string(max_list_items()) + " ")
                                   .woorden(eigen_tekst::kTeVeelItemsEinde));
            return;
    }

    if (na_de_telling()) na_de_telling()();
    // Each section's list is sized for the items counted and filled in place, its parts
    // on several threads when it is large.
    std::array<Itemlijst, 6> secties;
    std::array<Tekstopslag, 6> opslagen;  // each section's texts
    constexpr std::size_t kMutaties = 2;  // lst_mutaties among the sections
    std::unique_ptr<Indexbouwer> bouwer;
    for (std::size_t k = 0; k < secties.size(); ++k) {
        Itemlijst& items = secties[k];
        const std::size_t aantal = tellingen[k].aantal;
        items.reserve(aantal + (k == kMutaties ? kMutatieRuimte : 0));
        vraag_grote_paginas(items.data(), items.capacity() * sizeof(std::string_view));
        items.resize(aantal);
        // The index gets a thread of its own only beside a section that is built on
        // several (a small file is read on one thread); else it is built after the open.
        if (k == kMutaties && aantal >= kIndexBijLezen && indeling.lengte[k] >= kStukkenVoorDraden * kStuk)
            bouwer = std::make_unique<Indexbouwer>(items.capacity(), tellingen[k].delen, items);
        Sectiebouw bouw(lezer, indeling.begin[k], indeling.lengte[k], sleutel, tellingen[k].delen, items,
                        opslagen[k], k == kMutaties ? bouwer.get() : nullptr);
        bool veranderd = false;
        if (!bouw.bouw(fout, veranderd, buffer)) {
            // A section that holds more items than were counted changed while it was
            // read: the open fails (the count bounds the memory).
            Laden_mislukt(app, veranderd ? Reden::met_pad(reden::kLezen, path) : fout);
            return;
        }
    }
    const bool index_gebouwd = bouwer && bouwer->stop() == secties[kMutaties].size();
    auto lijsten = d.Opgeslagen_lijsten();
    for (std::size_t k = 0; k < lijsten.size(); ++k)
        lijsten[k]->assign(std::move(secties[k]), std::move(opslagen[k]));
    if (index_gebouwd) d.Index_mutaties.adopt(std::move(bouwer->index()), d.lst_mutaties);
    bouwer.reset();
    // Known to stand newest first, an edit puts a transaction in its place; with the id
    // indexes built now, the first edit finds its record at once.
    Mutaties_nieuwste_eerst(d);
    Bouw_id_indexen(d);

    d.Huidige_munteenheid = d.lst_filesettings.size() > 4 ? d.lst_filesettings[4] : std::string();
    d.Bestand_gewijzigd = 0;
    // Only now, with every list built, is this the open file; a save asks before it
    // replaces the file should it no longer be the one read.
    d.Huidig_bestand = path;
    d.Bestand_stand = {path, lezer.state()};
    app.venster.Statusbalk_paneel(2, path);
    app.venster.Set_knoppen_status();

    const std::string& layout = d.Instelling[Instelling_quickscreen];
    if (layout == "1" || layout == "2" || layout == "3" || layout == "4")
        app.venster.Quickscreen(layout[0] - '0');
    app.venster.Update_statusbar();
}

}  // namespace

void Open_bestand(Toepassing& app, const std::string& path) {
    g_hulpdraden = 0;
    // A file that cannot be read at all is refused before anything is closed: the open
    // file stays open with its windows, and the recent files stay as they are. Nothing
    // there (or a folder): nothing to say; a file that stands, or a name no file can
    // have, says why. A file larger than any data file can be is refused before anything
    // is sized by its length.
    Reden fout;
    File_reader lezer;
    if (!lezer.open(path, &fout, grootste_recordbestand(Bestand_header_type()))) {
        if (file_stands(path) || path.find('\0') != std::string::npos) Toon_foutmelding(app, fout, "#FF1-0");
        return;
    }
    try {
        Laad_bestand(app, path, lezer);
    } catch (const std::exception& e) {
        // Whatever stopped the open once the open file was closed (memory, a thread that
        // could not start, a window that could not open): no file is open, and nothing
        // of this one stays.
        Laden_mislukt(app, Reden_van(e));
    }
}

bool Save_bestand(Toepassing& app, const std::string& path) {
    QF_Data& d = app.data;
    if (path.empty()) return false;
    d.Versie = d.Programma_versie;

    auto mislukt = [&app](const Reden& beschrijving) {
        app.venster.Statusbalk_paneel(2, "");
        Toon_foutmelding(app, beschrijving, "#FF1-1");
        return false;
    };

    bool versleuteld = false;
    if (!Versleuteld_getal(d.Versleuteld, versleuteld)) return mislukt(reden::kType);
    if (const Reden fout = Item_met_lijstteken(d); !fout.empty()) return mislukt(fout);

    const auto lijsten = d.Opgeslagen_lijsten();
    std::array<std::size_t, 6> lengtes{};
    for (std::size_t k = 0; k < lijsten.size(); ++k)
        for (std::string_view item : *lijsten[k]) lengtes[k] += item.size() + 1;

    // The file's bytes are built once, a block at a time, and go straight into the
    // temporary file; the sections are enciphered in the block.
    Reden fout;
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
        for (std::string_view item : *lijsten[k]) {
            if (blok.size() + item.size() + 1 > kBlok && !schrijf_blok()) return mislukt(fout);
            blok += item;
            blok += kLijstTeken;
        }
        versleutel_blok();
        sectie_lengte = 0;
    }
    if (!schrijf_blok() || !schrijver.commit(&fout)) return mislukt(fout);
    // The file as this program left it: a next save replaces it without a question.
    d.Bestand_stand = {path, schrijver.written_state()};
    Meld_niet_behouden(app, schrijver.niet_behouden());
    return true;
}

}  // namespace qz
