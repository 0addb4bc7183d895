// The data store: the record lists of the open data file and the program-wide state
// that the windows share. One instance lives for the whole run; every window and
// procedure reaches the records through it.

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/mutatiesoort.h"
#include "base/bestanden.h"
#include "base/cipher.h"
#include "base/geheugen.h"
#include "base/regellijst.h"
#include "base/tekstopslag.h"
#include "id_index.h"
#include "import/filter_record.h"

namespace qz {

// The items of a list: views of their texts.
using Itemlijst = std::vector<std::string_view>;

// An ordered list of record texts. Besides the plain list operations it counts its
// changes, so that an index kept beside it can tell whether it is still valid:
// generation() moves on every change, structure_generation() on every change except
// an append (an index can then take the new items in without being rebuilt). Both
// are drawn from one counter for the whole program, so no two states of any lists
// share a value: a copy, or a list assigned from another one, gets values of its own
// and can never be taken for the list an index was built on. The index that follows
// the list (IdIndex::follow) is told of every change as it happens.
class Recordlijst {
  public:
    Recordlijst() = default;
    Recordlijst(const Recordlijst& other) { kopieer(other); }
    Recordlijst(Recordlijst&& other) noexcept
        : items_(std::move(other.items_)),
          opslag_(std::move(other.opslag_)),
          bytes_(std::exchange(other.bytes_, 0)),
          vuil_(std::exchange(other.vuil_, 0)) {
        other.volg_herkomst(nullptr);
        other.items_.clear();
        other.replaced();
    }
    Recordlijst& operator=(const Recordlijst& other) {
        if (this != &other) {
            volg_herkomst(nullptr);
            kopieer(other);
        }
        replaced();
        return *this;
    }
    Recordlijst& operator=(Recordlijst&& other) noexcept {
        if (this != &other) {
            volg_herkomst(nullptr);
            other.volg_herkomst(nullptr);
            items_ = std::move(other.items_);
            opslag_ = std::move(other.opslag_);
            bytes_ = std::exchange(other.bytes_, 0);
            vuil_ = std::exchange(other.vuil_, 0);
            other.items_.clear();
            other.replaced();
        }
        replaced();
        return *this;
    }
    ~Recordlijst() {
        if (volger_) volger_->on_detach();
    }

    // The texts are held in blocks of the list's own. A text read from the list stays
    // valid until the list next changes.
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::string_view operator[](std::size_t i) const { return items_.at(i); }
    std::string_view item(std::size_t i) const { return items_.at(i); }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }
    // The bytes of the blocks the texts are held in.
    std::size_t capaciteit() const { return opslag_.capaciteit(); }
    // A copy of every text, in order.
    std::vector<std::string> kopie() const { return {items_.begin(), items_.end()}; }

    void set(std::size_t i, std::string_view text) {
        std::string_view& plek = items_.at(i);
        const std::string_view old = std::exchange(plek, opslag_.bewaar(text));
        bytes_ += text.size() - old.size();
        vuil_ += old.size();
        const std::uint64_t before = touch(true);
        if (volger_) volger_->on_set(*this, i, old, before);
        ruim_op();
    }
    // Gives many items new texts at once: nieuw holds positions (ascending, each once)
    // and texts held in opslag, whose blocks the list takes over. The index that follows
    // the list takes each changed item in as set() would have it do.
    struct Vervanging {
        std::size_t positie;
        std::string_view tekst;
    };
    void set_reeks(std::vector<Vervanging> nieuw, Tekstopslag&& opslag) {
        if (nieuw.empty()) return;
        for (const Vervanging& v : nieuw) (void)items_.at(v.positie);
        opslag_.neem_over(std::move(opslag));
        // Each entry holds the old text afterwards, which stays in the blocks until the
        // index has read it.
        for (Vervanging& v : nieuw) {
            std::string_view& plek = items_[v.positie];
            bytes_ += v.tekst.size() - plek.size();
            vuil_ += plek.size();
            std::swap(plek, v.tekst);
        }
        const std::uint64_t before = touch(true);
        if (volger_) volger_->on_set_reeks(*this, nieuw, before);
        ruim_op();
    }
    void append(std::string_view text) {
        items_.push_back(opslag_.bewaar(text));
        bytes_ += text.size();
        const std::uint64_t before = touch(false);
        if (volger_) volger_->on_append(*this, before);
    }
    // Appends every text of items, in order, taking over the blocks they are held in.
    // vooraf: their field hashes for the index, made beforehand (one entry for each item).
    // dood: the bytes of texts in those blocks that are not among items.
    void append_all(Itemlijst& items, Tekstopslag&& opslag, const Veldhashes* vooraf = nullptr,
                    std::size_t dood = 0) {
        const std::size_t first = items_.size();
        if (first == 0) {
            // An empty list takes the items' memory itself rather than a copy of them.
            items_.swap(items);
            for (std::string_view t : items_) bytes_ += t.size();
        } else {
            items_.reserve(first + items.size());
            for (std::string_view t : items) {
                items_.push_back(t);
                bytes_ += t.size();
            }
        }
        opslag_.neem_over(std::move(opslag));
        vuil_ += dood;
        items.clear();
        const std::uint64_t before = touch(false);
        if (volger_) volger_->on_append_range(*this, first, before, vooraf);
    }
    // The same for texts held elsewhere, which are copied.
    void append_all(const std::vector<std::string>& items, const Veldhashes* vooraf = nullptr) {
        Tekstopslag opslag;
        Itemlijst teksten;
        teksten.reserve(items.size());
        for (const std::string& t : items) teksten.push_back(opslag.bewaar(t));
        append_all(teksten, std::move(opslag), vooraf);
    }
    // Puts the text at position i (0 to size()); the items from i on move up one.
    void insert(std::size_t i, std::string_view text) {
        if (i > items_.size()) (void)items_.at(i);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), opslag_.bewaar(text));
        bytes_ += text.size();
        if (plek_hier() && **plek_ >= i) ++**plek_;
        const std::uint64_t before = touch(true);
        if (volger_) volger_->on_insert(*this, i, before);
    }
    // Takes the item at from out and puts text at position to of the list without it
    // (to < size()); the items between move one place. Costs the items between.
    void move(std::size_t from, std::size_t to, std::string_view text) {
        if (from >= items_.size() || to >= items_.size()) (void)items_.at(items_.size());
        const std::string_view nieuw = opslag_.bewaar(text);
        const std::string_view old = items_[from];
        const auto b = items_.begin();
        const auto f = static_cast<std::ptrdiff_t>(from), t = static_cast<std::ptrdiff_t>(to);
        if (from < to)
            std::move(b + f + 1, b + t + 1, b + f);
        else if (to < from)
            std::move_backward(b + t, b + f, b + f + 1);
        items_[to] = nieuw;
        bytes_ += nieuw.size() - old.size();
        vuil_ += old.size();
        if (plek_hier()) {
            std::size_t& p = **plek_;
            if (p == from) {
                p = to;
            } else {
                p -= p > from;
                p += p >= to;
            }
        }
        const std::uint64_t before = touch(true);
        if (volger_) volger_->on_move(*this, from, to, old, before);
        ruim_op();
    }
    void remove(std::size_t i) {
        const std::string_view old = items_.at(i);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        bytes_ -= old.size();
        vuil_ += old.size();
        if (plek_hier()) {
            if (**plek_ == i)
                plek_->reset();
            else if (**plek_ > i)
                --**plek_;
        }
        const std::uint64_t before = touch(true);
        if (volger_) volger_->on_remove(*this, i, old, before);
        ruim_op();
    }
    void clear() {
        items_.clear();
        opslag_.clear();
        bytes_ = 0;
        vuil_ = 0;
        if (plek_hier()) plek_->reset();
        replaced();
    }
    // Replaces the whole list. herkomst, when given: item k of items stood at
    // herkomst[k] before, so that the followed place moves with its item (it is emptied
    // when its item is not among them).
    void assign(const std::vector<std::string>& items, const std::vector<std::size_t>* herkomst = nullptr) {
        volg_herkomst(herkomst);
        Tekstopslag opslag;
        std::size_t bytes = 0;
        for (const std::string& t : items) bytes += t.size();
        opslag.reserveer(bytes);
        Itemlijst nieuw;
        nieuw.reserve(items.size());
        for (const std::string& t : items) nieuw.push_back(opslag.bewaar(t));
        items_ = std::move(nieuw);
        opslag_ = std::move(opslag);
        bytes_ = bytes;
        vuil_ = 0;
        replaced();
    }
    // Replaces the whole list with texts held in blocks that the list takes over.
    void assign(Itemlijst items, Tekstopslag&& opslag) {
        volg_herkomst(nullptr);
        bytes_ = 0;
        vuil_ = 0;
        for (std::string_view t : items) bytes_ += t.size();
        items_ = std::move(items);
        opslag_ = std::move(opslag);
        replaced();
    }
    // The list becomes its items at the positions herkomst gives, in that order (each
    // at most once): a sort, or a list with some taken out. The followed place moves
    // with its item. The texts are not copied.
    void herschik(const std::vector<std::size_t>& herkomst) {
        Itemlijst nieuw;
        nieuw.reserve(std::max(herkomst.size(), items_.capacity()));  // room kept for what comes
        std::size_t bytes = 0;
        for (std::size_t k : herkomst) {
            nieuw.push_back(items_.at(k));
            bytes += nieuw.back().size();
        }
        volg_herkomst(&herkomst);
        items_ = std::move(nieuw);
        vuil_ += bytes_ - bytes;
        bytes_ = bytes;
        replaced();
        ruim_op();
    }
    // A place in this list that follows its item through inserts, removes, moves and an
    // assign that tells where the items came from; it is emptied when its item goes, or
    // when the list is cleared or replaced otherwise. It is a place in this list only
    // while the row kind beside it names the list (mutatiesoort.h): a split part's row
    // for a list of split parts (delen), any other for a list of transactions. Copies
    // do not follow it, and a list assigned or moved from another empties it, as does
    // the list moved from.
    void volg_plek(std::optional<std::size_t>* plek, const Rijsoort* soort, bool delen) {
        plek_ = plek;
        plek_soort_ = soort;
        plek_delen_ = delen;
    }
    // Room for n items; the index that follows the list makes room for them too.
    void reserve(std::size_t n) {
        reserveer_aanwezig(items_, n);
        if (volger_) volger_->on_reserve(*this, n);
    }

    std::uint64_t generation() const { return generation_; }
    std::uint64_t structure_generation() const { return structure_generation_; }

  private:
    friend class IdIndex;
    static std::uint64_t next_generation();
    // Moves the counters on; gives the generation before.
    std::uint64_t touch(bool structural) {
        const std::uint64_t before = generation_;
        generation_ = next_generation();
        if (structural) structure_generation_ = generation_;
        return before;
    }
    bool plek_hier() const {
        return plek_ && plek_->has_value() && (*plek_soort_ == Rijsoort::Deel) == plek_delen_;
    }
    void replaced() {
        touch(true);
        if (volger_) volger_->on_replace(*this);
    }
    // The followed place after a replace whose item k stood at herkomst[k] (none: it goes).
    void volg_herkomst(const std::vector<std::size_t>* herkomst) {
        if (!plek_hier()) return;
        const std::size_t p = **plek_;
        plek_->reset();
        if (herkomst)
            for (std::size_t k = 0; k < herkomst->size(); ++k)
                if ((*herkomst)[k] == p) {
                    *plek_ = k;
                    break;
                }
    }
    // The other list's texts (this list's own too) in new blocks of this list's.
    void kopieer(const Recordlijst& other);
    // Texts taken out or replaced keep their bytes in the blocks until there are more
    // of them than of the list's own texts (and a megabyte): then the list's texts move
    // into new blocks (which makes any text read from the list before invalid). So an
    // edit costs the list's size only once in as many edits as that size takes.
    void ruim_op() {
        if (vuil_ > std::max<std::size_t>(bytes_, std::size_t{1} << 20)) kopieer(*this);
    }
    Itemlijst items_;
    Tekstopslag opslag_;
    std::size_t bytes_ = 0;  // the bytes of the list's texts
    std::size_t vuil_ = 0;   // the bytes of texts in the blocks that the list no longer holds
    std::uint64_t generation_ = next_generation();
    std::uint64_t structure_generation_ = generation_;
    mutable IdIndex* volger_ = nullptr;           // the index that follows this list, if any
    std::optional<std::size_t>* plek_ = nullptr;  // the place that follows its item (volg_plek)
    const Rijsoort* plek_soort_ = nullptr;
    bool plek_delen_ = false;
};

// The windows that carry an open flag, one each.
enum class Venster {
    QF_Catagorie,
    QF_FileSettings,
    QF_DuziRuroda,
    QF_DuziRuroda_Mail,
    QF_HTMLExport,
    QF_Importeer,  // its flag is Importvenster_open
    QF_Mutatie,
    QF_popup,
    QF_Properties,
    QF_tb_Grafiek_Line,
    QF_tb_Grafiek_pie,
    QF_tb_internet_update,
    QF_tb_LijstCatagorien,
    QF_tb_LijstMutaties,
    QF_Wizzard,
    QF_Notities,
    QF_Password,
    QF_Zoek_Benoem,
    Aantal
};

inline constexpr int kAantalInstellingen = 51;

class QF_Data {
  public:
    // The selected record's place follows its record through the changes of its list.
    QF_Data();
    // The lists point into the store: it is never copied.
    QF_Data(const QF_Data&) = delete;
    QF_Data& operator=(const QF_Data&) = delete;

    // The six lists the data file stores, in file order.
    Recordlijst lst_filesettings;  // 0 account, 1 balance, 2 iron balance, 3 notes, 4 currency, 5 owner
    Recordlijst lst_catagorien;
    Recordlijst lst_mutaties;
    Recordlijst lst_split;
    Recordlijst lst_contacten;
    Recordlijst lst_leenlijst;
    // Scratch lists.
    Recordlijst temp_filter;
    Regellijst temp_importfilter;  // the lines of the last bank file read

    // Program-wide globals.
    std::string Programma_versie;
    std::string Programma_naam;
    std::string Instellingen_pad;
    std::string Programma_map;
    std::string AppData_map;
    std::string Data_map;
    std::string Import_map;
    std::string Notities_map;
    std::string Rapporten_map;
    std::string Filter_map;
    std::string Taal_map;
    std::string Scheidingsteken;
    int Max_catagorien = 0;
    int Aanbevolen_maximum = 0;
    std::string Huidig_bestand;
    // The state of the data file as this program last read or wrote it: Save asks before
    // it replaces a file that has changed since.
    Bekende_stand Bestand_stand;
    int Bestand_gewijzigd = 0;
    std::string Huidige_munteenheid;
    std::string Selected_MuID;
    // Where the record of the selected row stands (recordplaats.h): set with the row, it
    // moves with its record when records are put in, taken out, moved or sorted.
    std::optional<std::size_t> Selected_positie;
    // What the selected row shows (a transaction's, a split part's or a remainder row),
    // which names the list that Selected_positie is a place in.
    Rijsoort Selected_soort = Rijsoort::Transactie;
    std::string Selected_CaID;
    std::string Selected_jaar;
    std::string Over_modus;
    int Nieuw_geannuleerd = 0;
    int Vanuit_wizard = 0;
    std::string Wachtwoord_te_controleren;
    bool Wachtwoord_geaccepteerd = false;

    // The header of the open data file (the six sections are rebuilt at every save).
    std::string Versie;
    std::string Opgeslagen_wachtwoord;
    std::string Versleuteld;

    // The 51 program settings, setting k at index k.
    std::array<std::string, kAantalInstellingen> Instelling{};

    // The current bank filter definition.
    Filter_record Filter{};

    // All notes of the notes window as one text.
    std::string Notities_tekst;
    // A notes file that could not be read and could not be copied aside: the only
    // readable form of those notes, which saving the notes must not replace ("" for
    // none; filterbestand.h).
    std::string notes_file_to_keep;
    // The state of the notes file as the program last read or wrote it.
    Bekende_stand Notities_stand;
    // A note the user wrote that is not in the notes file (its save failed, or the user
    // would not save over a changed file): it waits in the notes window's text box until a
    // save stores it, and Exit asks about it. origineel is the stored note (importance
    // digit and text) that it replaces, "" for a new note, and gelijk_erboven how many
    // stored notes above it read the same.
    struct Onbewaarde_notitie {
        bool open = false;
        std::string belang;
        std::string tekst;
        std::string origineel;
        int gelijk_erboven = 0;
    } Notitie_onbewaard;

    std::array<int, static_cast<std::size_t>(Venster::Aantal)> Venster_open_vlag{};
    int& Vlag(Venster v) { return Venster_open_vlag.at(static_cast<std::size_t>(v)); }
    int Vlag(Venster v) const { return Venster_open_vlag.at(static_cast<std::size_t>(v)); }

    // The keys of the data-file cipher (the built-in ones until the key file is read).
    Cipher_sleutels Sleutels = Standaard_sleutels();

    // Id indexes beside lst_mutaties and lst_split (id_index.h); the id searches make
    // each follow its list's changes.
    mutable IdIndex Index_mutaties;
    mutable IdIndex Index_split;
    // The generation of lst_mutaties at which it was known to stand newest first, as
    // Sorteer_mutaties leaves it (0: not known). An edit then puts a record in its place
    // instead of sorting every record again.
    std::uint64_t Mutaties_gesorteerd = 0;

    // Clears the lists and header of the open file; Wis_data (toepassing.h) does this
    // and then updates the main window.
    void Wis_lijsten();

    // The six stored lists in file order.
    std::array<Recordlijst*, 6> Opgeslagen_lijsten() {
        return {&lst_filesettings, &lst_catagorien, &lst_mutaties,
                &lst_split,        &lst_contacten,  &lst_leenlijst};
    }
    std::array<const Recordlijst*, 6> Opgeslagen_lijsten() const {
        return {&lst_filesettings, &lst_catagorien, &lst_mutaties,
                &lst_split,        &lst_contacten,  &lst_leenlijst};
    }
};

}  // namespace qz
