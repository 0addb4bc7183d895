// An index kept beside a record list (lst_mutaties, lst_split) so that finding a
// record by id does not read every record. It answers exactly what a scan of the list
// would answer:
//
//   last_with_field(list, id): the position of the LAST item that contains
//       field terminator + id + field terminator, or nothing;
//   contains_text(list, id):   whether any item contains id as plain text (the
//       duplicate check of the bank import).
//
// An index that follows its list (follow()) is told of every change and takes it in
// at once: an append, a replaced, inserted, removed or moved item costs the work of that
// one item (and of the edits that moved items since the index was built), so a question
// after an edit is answered in microseconds. Any other list it is
// asked about, and any change it was not told of, it notices through the list's change
// counters: appended items are then taken in as they come, anything else makes it
// rebuild at the next question.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/geheugen.h"
#include "base/tekst.h"

namespace qz {

class Recordlijst;

// The field hashes (IdIndex::field_hashes) of items about to be appended, made
// beforehand (on other threads): those of item k stand at [begin[k], begin[k + 1]) of
// hashes, and begin holds one more than there are items.
struct Veldhashes {
    Groot_vector<std::uint64_t> hashes;
    Groot_vector<std::uint32_t> begin{0};
    void voeg_toe(const std::vector<std::uint64_t>& h) {
        hashes.insert(hashes.end(), h.begin(), h.end());
        begin.push_back(static_cast<std::uint32_t>(hashes.size()));
    }
};

class IdIndex {
  public:
    IdIndex() = default;
    ~IdIndex();
    // A copy starts empty and follows no list; an index assigned to keeps following its
    // own list and is read afresh.
    IdIndex(const IdIndex&) {}
    IdIndex& operator=(const IdIndex&) {
        valid_ = false;
        return *this;
    }

    std::optional<std::size_t> last_with_field(const Recordlijst& list, std::string_view id);
    // The hash an id is looked up by (the same on any thread), and the question with it
    // given, for a caller that made it beforehand.
    static std::uint64_t id_hash(std::string_view id) { return tekst_hash(id); }
    std::optional<std::size_t> last_with_field(const Recordlijst& list, std::string_view id, std::uint64_t h);
    // Brings the place of the id in the table into the cache, some time before a
    // question about it (a hint only: nothing changes).
    void vooraf(std::string_view id, std::uint64_t h) const;
    bool contains_text(const Recordlijst& list, std::string_view id);
    // list.set(i, text), keeping the index current also when it does not follow the list.
    void set_item(Recordlijst& list, std::size_t i, std::string text);

    // Builds the index for the list now, if it is not current (so that the first
    // question is answered at once).
    void prepare(const Recordlijst& list) { refresh(list); }
    // Room in the table for the list grown to n items, made now and once, before items
    // are appended (by one who knows how many may come, such as an import that knows its
    // lines); an index that is not current for the list is left alone.
    void maak_ruimte(const Recordlijst& list, std::size_t n) { on_reserve(list, n); }

    // Building beside a list that is being filled, item by item in list order (as an
    // open reads the records, possibly on another thread), then handed to the index of
    // the list once the list holds exactly those items: start_build, build_item for
    // each item, adopt.
    void start_build(std::size_t expected);
    void build_item(std::string_view item, std::size_t pos) {
        add_item(item, static_cast<std::uint32_t>(pos), static_cast<Plek>(pos));
    }
    void adopt(IdIndex&& built, const Recordlijst& list);
    // build_item in two steps, for a builder whose items are read on other threads: the
    // hashes of an item's fields (field_hashes, on any thread), then build_hashes with
    // them.
    static void field_hashes(std::string_view item, std::vector<std::uint64_t>& out);
    void build_hashes(const std::uint64_t* hashes, std::size_t n, std::size_t pos) {
        add_hashes(hashes, n, static_cast<std::uint32_t>(pos), static_cast<Plek>(pos));
    }

    // From now on the list tells this index of its changes (one index per list; the
    // list's contents are not touched).
    void follow(const Recordlijst& list);

    // How often the index was built from the whole list.
    std::size_t rebuilds() const { return rebuilds_; }

  private:
    friend class Recordlijst;
    // Told by the list it follows, after the change; before is the list's generation
    // before it. An index that was not current then ignores the news and catches up
    // at its next question.
    void on_append(const Recordlijst& list, std::uint64_t before);
    // The items from `first` on were appended at once.
    // With vooraf, the items' field hashes are those (else they are read from the items).
    void on_append_range(const Recordlijst& list, std::size_t first, std::uint64_t before,
                         const Veldhashes* vooraf);
    void on_set(const Recordlijst& list, std::size_t i, std::string_view old, std::uint64_t before);
    // Many items were set at once: each entry holds the position and the old text.
    template <class Vervangingen>
    void on_set_reeks(const Recordlijst& list, const Vervangingen& oud, std::uint64_t before) {
        if (!current(before)) return;
        for (const auto& v : oud) set_one(list, v.positie, v.tekst);
        stamp_ = stamp_of(list);
    }
    void set_one(const Recordlijst& list, std::size_t i, std::string_view old);
    void on_insert(const Recordlijst& list, std::size_t i, std::uint64_t before);
    void on_remove(const Recordlijst& list, std::size_t i, std::string_view old, std::uint64_t before);
    // The item at from (old) was taken out and the one now at to put in (to counted in
    // the list without the item at from).
    void on_move(const Recordlijst& list, std::size_t from, std::size_t to, std::string_view old,
                 std::uint64_t before);
    // The whole list was replaced (cleared, assigned, sorted).
    void on_replace(const Recordlijst& list);
    // Room for a list of n items is asked for: the table grows now, once, rather than
    // while they are appended.
    void on_reserve(const Recordlijst& list, std::size_t n);
    void on_detach() { followed_ = nullptr; }

    // A place as an entry keeps it, valid through inserts, removes and moves: either a
    // base place (the place the item had when the index was built, or the one it got
    // when appended since) or, with kPlaced, the number of an item put at its place
    // since (inserted or moved). now_of gives the place it stands at now.
    using Plek = std::uint32_t;
    static constexpr Plek kPlaced = 0x80000000u;

    struct Entry {
        // The holders of a field with this hash. While there are at most two and the
        // entry is exact, pos holds their places (highest first), so a lookup goes
        // straight to the record. Otherwise pos[0] is only an upper bound: every holder
        // is at or before it; after a holder is replaced or removed it may lie past the
        // last one, and a lookup then reads back.
        Plek pos[2] = {0, 0};
        std::uint32_t count = 0;  // items holding such a field
        std::uint32_t exact = 1;
    };
    // The places of the base places now, by pieces: from base place `start` up to the
    // next piece's start, an item stands `offset` later than its base place (earlier
    // when negative). The first piece starts at 0; the last runs on past every base
    // place, appended items included.
    struct Piece {
        std::uint32_t start;
        std::int32_t offset;
    };
    // What the index was built on: the list's counters (unique to one state of one
    // list, copies included) and its length.
    struct Stamp {
        std::uint64_t generation = 0;
        std::uint64_t structure = 0;
        std::size_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    static Stamp stamp_of(const Recordlijst& list);
    bool current(std::uint64_t before) const { return valid_ && stamp_.generation == before; }
    void refresh(const Recordlijst& list);
    void add_item(std::string_view item, std::uint32_t pos, Plek plek);
    void add_hashes(const std::uint64_t* hashes, std::size_t n, std::uint32_t pos, Plek plek);
    // The item at pos leaves (replaced or removed; before the places move).
    void remove_item(std::string_view item, std::uint32_t pos);
    void remove_hashes(const std::uint64_t* hashes, std::size_t n, std::uint32_t pos);
    void add_tokens(std::string_view item);
    void remove_tokens(std::string_view item);

    // The place now of a kept place.
    std::uint32_t now_of(Plek p) const {
        if (p & kPlaced) return placed_[p & ~kPlaced];
        if (pieces_.size() == 1) return p + static_cast<std::uint32_t>(pieces_[0].offset);
        return now_of_base(p);
    }
    std::uint32_t now_of_base(Plek p) const;
    // A kept place that stands at pos now (pos < the list's size).
    Plek plek_of(std::uint32_t pos) const;
    // How an item appended at pos is kept.
    Plek appended(std::uint32_t pos) const { return pos - static_cast<std::uint32_t>(pieces_.back().offset); }
    // The first base place that stands at pos or later now.
    std::uint32_t first_base_at(std::uint32_t pos) const;
    // The items now at lo to hi (kEnd: to the end of the list) move by delta places.
    void move_places(std::uint32_t lo, std::uint32_t hi, std::int32_t delta);
    // Starts a piece at base place b (if none starts there); gives its number.
    std::size_t split_at(std::uint32_t b);
    // Every item at its base place again, no item put in place since.
    void reset_places();
    // One edit that moves items has come in; false when there were so many since the
    // index was built that it is built afresh at the next question instead.
    bool count_move();

    // An open-addressing table of Entry by field hash (linear probing). A slot whose
    // count fell to 0 stays as a marker until the table is rebuilt.
    struct Slot {
        std::uint64_t hash = 0;  // 0: never used
        Entry entry;
    };
    Entry* find_entry(std::uint64_t h);
    Entry& insert_entry(std::uint64_t h);
    // An empty table with room for about that many entries, every item at its base place.
    void reset_table(std::size_t expected);
    // The same, keeping the places.
    void make_table(std::size_t expected);
    // Rebuilt for the live entries with room for that many more.
    void grow(std::size_t room = 0);

    bool valid_ = false;
    Stamp stamp_{};
    Groot_vector<Slot> slots_;
    std::size_t used_ = 0;  // slots with a hash, markers included
    std::vector<Piece> pieces_{Piece{0, 0}};
    // The places now of the items put in place since the index was built, by their
    // numbers. A place whose item left stands with the item before it from then on
    // (which keeps a bound on it a bound).
    std::vector<std::uint32_t> placed_;
    std::size_t moves_ = 0;  // inserts, removes and moves since the index was built
    std::size_t rebuilds_ = 0;
    const Recordlijst* followed_ = nullptr;
    // Id-like texts for contains_text, built at its first use: from every occurrence of
    // an import prefix, the next kTokenLength characters (fewer at the end of an item).
    // A question is one or two hash lookups however many items there are: for texts of
    // 5 to 8 characters how many tokens start with them, for longer ones the tokens of
    // more than 8 characters themselves, grouped by their first 8.
    struct Token {
        std::array<char, 12> text{};
        std::uint8_t size = 0;
    };
    struct Tokens {
        std::array<std::unordered_map<std::uint64_t, std::uint32_t>, 4> starts;  // by 5 to 8 characters
        std::unordered_map<std::uint64_t, std::vector<Token>> longer;            // by the first 8
    };
    bool tokens_built_ = false;
    Tokens tokens_;
};

}  // namespace qz
