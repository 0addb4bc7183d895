// The id index beside the transaction and split lists: finds a record by id without reading every record.
#include "id_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <span>

#include "base/geheugen.h"
#include "base/tekst.h"
#include "qf_data.h"

namespace qz {
namespace {

// Prefixes of the ids the bank import makes, and the longest such id.
constexpr std::string_view kImportPrefixes[] = {"BNK-", "STD-"};
constexpr std::size_t kTokenLength = 12;

// Spreads the hash over the slots (the low bits of a long text's hash may be regular).
std::size_t slot_of(std::uint64_t h, std::size_t mask) {
    return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> 17) & mask;
}

// The texts the table holds: those shaped as the program's ids ("BNK-", "STD-",
// "SPL-", "CAT-"...: a dash as the fourth character). A record holds only a few of
// them, so the table stays small and is built in one quick pass; a question about any
// other text reads the list.
bool id_vorm(std::string_view text) {
    return text.size() >= 4 && text[3] == '-';
}

// Hashes of the id-shaped texts that stand between two field terminators, each once.
// Such a text has its dash three places after the terminator before it, so only the
// dashes of the item are looked at (a record holds few), not every field.
void inner_field_hashes(std::string_view item, std::vector<std::uint64_t>& out) {
    out.clear();
    const char* const begin = item.data();
    const char* const end = begin + item.size();
    if (item.size() < 5) return;
    const char* p = begin + 4;  // the first place a dash can have a terminator four before it
    while (p < end) {
        const char* q = static_cast<const char*>(std::memchr(p, '-', static_cast<std::size_t>(end - p)));
        if (!q) break;
        if (q[-4] == kVeldTeken && q[-3] != kVeldTeken && q[-2] != kVeldTeken && q[-1] != kVeldTeken) {
            const char* e = static_cast<const char*>(
                std::memchr(q + 1, kVeldTeken, static_cast<std::size_t>(end - q - 1)));
            if (!e) break;  // the text after the last terminator
            out.push_back(tekst_hash(std::string_view(q - 3, static_cast<std::size_t>(e - q + 3))));
            p = e + 1;
        } else {
            p = q + 1;
        }
    }
    if (out.size() > 1) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
}

bool has_field_hash(std::string_view item, std::uint64_t h) {
    std::vector<std::uint64_t> hashes;
    inner_field_hashes(item, hashes);
    return std::binary_search(hashes.begin(), hashes.end(), h);
}

std::string field_key(std::string_view id) {
    std::string key;
    key.reserve(id.size() + 2);
    key += kVeldTeken;
    key += id;
    key += kVeldTeken;
    return key;
}

template <typename F>
void for_each_token(std::string_view item, F&& f) {
    for (std::string_view prefix : kImportPrefixes) {
        for (std::size_t p = item.find(prefix); p != std::string_view::npos; p = item.find(prefix, p + 1))
            f(item.substr(p, kTokenLength));
    }
}

// Whether two items give the same tokens, in the same order.
bool same_tokens(std::string_view a, std::string_view b) {
    static thread_local std::vector<std::string_view> ta;
    ta.clear();
    for_each_token(a, [&](std::string_view t) { ta.push_back(t); });
    std::size_t k = 0;
    bool gelijk = true;
    for_each_token(b, [&](std::string_view t) { gelijk = gelijk && k < ta.size() && ta[k++] == t; });
    return gelijk && k == ta.size();
}

// The shortest text a token question is asked about, and the length of the groups.
constexpr std::size_t kShortestQuestion = 5;
constexpr std::size_t kGroupLength = 8;

// The first n (at most 8) characters as one number; the maps keep one length each.
std::uint64_t packed(std::string_view s, std::size_t n) {
    std::uint64_t v = 0;
    std::memcpy(&v, s.data(), std::min<std::size_t>(n, sizeof v));
    return v;
}

}  // namespace

// After this many inserts, removes and moves the index is built again rather than carry
// the moved places any further (each edit that moves items costs the work of the pieces
// and placed items the earlier ones left).
constexpr std::size_t kMaxMoves = 4096;
// The end of the list, as the last place that moves.
constexpr std::uint32_t kEnd = 0xFFFFFFFFu;

IdIndex::~IdIndex() {
    if (followed_) followed_->volger_ = nullptr;
}

void IdIndex::follow(const Recordlijst& list) {
    if (followed_ == &list) return;
    if (followed_) followed_->volger_ = nullptr;
    if (list.volger_) list.volger_->followed_ = nullptr;
    list.volger_ = this;
    followed_ = &list;
}

IdIndex::Stamp IdIndex::stamp_of(const Recordlijst& list) {
    return Stamp{list.generation(), list.structure_generation(), list.size()};
}

void IdIndex::reset_table(std::size_t expected) {
    make_table(expected);
    reset_places();
}

void IdIndex::make_table(std::size_t expected) {
    std::size_t capacity = 1024;
    while (capacity < expected * 2) capacity *= 2;
    vul_aanwezig(slots_, capacity, Slot{});
    used_ = 0;
}

void IdIndex::grow(std::size_t room) {
    // Sized for the live entries and room more: markers of emptied entries are dropped
    // here.
    Groot_vector<Slot> old;
    old.swap(slots_);
    std::size_t live = 0;
    for (const Slot& s : old) live += s.hash != 0 && s.entry.count > 0;
    std::size_t capacity = 1024;
    while (capacity < (live + room) * 2) capacity *= 2;
    vul_aanwezig(slots_, capacity, Slot{});
    used_ = 0;
    for (const Slot& s : old)
        if (s.hash != 0 && s.entry.count > 0) insert_entry(s.hash) = s.entry;
}

IdIndex::Entry* IdIndex::find_entry(std::uint64_t h) {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot_of(h, mask);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.hash == 0) return nullptr;
        if (s.hash == h) return s.entry.count > 0 ? &s.entry : nullptr;
    }
}

IdIndex::Entry& IdIndex::insert_entry(std::uint64_t h) {
    // The table of an emptied list was let go; the places kept since (an item just
    // inserted or moved) stay.
    if (slots_.empty()) make_table(0);
    if ((used_ + 1) * 10 > slots_.size() * 7) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot_of(h, mask);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.hash == h) return s.entry;
        if (s.hash == 0) {
            s.hash = h;
            ++used_;
            return s.entry;
        }
    }
}

void IdIndex::reset_places() {
    pieces_.assign(1, Piece{0, 0});
    placed_.clear();
    moves_ = 0;
}

bool IdIndex::count_move() {
    if (moves_ >= kMaxMoves) {
        valid_ = false;
        return false;
    }
    ++moves_;
    return true;
}

std::uint32_t IdIndex::now_of_base(Plek p) const {
    // The last piece that starts at or before p (the first starts at 0).
    const Piece* first = pieces_.data();
    std::size_t n = pieces_.size();
    while (n > 1) {
        const std::size_t half = n / 2;
        first = first[half].start <= p ? first + half : first;
        n -= half;
    }
    return p + static_cast<std::uint32_t>(first->offset);
}

std::uint32_t IdIndex::first_base_at(std::uint32_t pos) const {
    // Places now only grow with the base place, so the pieces are searched for the first
    // whose last item stands at pos or later; the last runs on for ever.
    const auto last_now = [&](std::size_t j) -> std::int64_t {
        if (j + 1 == pieces_.size()) return std::numeric_limits<std::int64_t>::max();
        return std::int64_t{pieces_[j + 1].start} - 1 + pieces_[j].offset;
    };
    std::size_t lo = 0, hi = pieces_.size() - 1;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (last_now(mid) >= pos)
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::int64_t b = std::max<std::int64_t>(pieces_[lo].start, std::int64_t{pos} - pieces_[lo].offset);
    return static_cast<std::uint32_t>(b);
}

std::size_t IdIndex::split_at(std::uint32_t b) {
    auto it = std::upper_bound(pieces_.begin(), pieces_.end(), b,
                               [](std::uint32_t x, const Piece& p) { return x < p.start; });
    --it;
    if (it->start == b) return static_cast<std::size_t>(it - pieces_.begin());
    const Piece piece{b, it->offset};
    const auto made = pieces_.insert(it + 1, piece);
    return static_cast<std::size_t>(made - pieces_.begin());
}

void IdIndex::move_places(std::uint32_t lo, std::uint32_t hi, std::int32_t delta) {
    // The base places that stand at lo to hi now are one run of them.
    const std::uint32_t b_lo = first_base_at(lo);
    const std::uint32_t b_hi = hi == kEnd ? kEnd : first_base_at(hi + 1);
    if (b_lo < b_hi) {
        const std::size_t from = split_at(b_lo);
        const std::size_t to = b_hi == kEnd ? pieces_.size() : split_at(b_hi);
        for (std::size_t j = from; j < to; ++j) pieces_[j].offset += delta;
        // Neighbours that came to move alike are one piece again.
        if (to < pieces_.size() && pieces_[to].offset == pieces_[to - 1].offset)
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(to));
        if (from > 0 && pieces_[from].offset == pieces_[from - 1].offset)
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(from));
    }
    for (std::uint32_t& p : placed_) p += static_cast<std::uint32_t>(delta) * (p >= lo && p <= hi);
}

IdIndex::Plek IdIndex::plek_of(std::uint32_t pos) const {
    // Places that stand alike now move alike ever after, so any kept place that stands
    // at pos will do: the item's own, or that of an item that left beside it.
    const std::uint32_t b = first_base_at(pos);
    if (now_of_base(b) == pos) return b;
    for (std::size_t k = 0; k < placed_.size(); ++k)
        if (placed_[k] == pos) return static_cast<Plek>(k) | kPlaced;
    return b;  // not reached for a place in the list
}

void IdIndex::field_hashes(std::string_view item, std::vector<std::uint64_t>& out) {
    inner_field_hashes(item, out);
}

void IdIndex::add_item(std::string_view item, std::uint32_t pos, Plek plek) {
    static thread_local std::vector<std::uint64_t> hashes;
    inner_field_hashes(item, hashes);
    add_hashes(hashes.data(), hashes.size(), pos, plek);
}

void IdIndex::add_hashes(const std::uint64_t* hashes, std::size_t n, std::uint32_t pos, Plek plek) {
    for (const std::uint64_t h : std::span(hashes, n)) {
        Entry& e = insert_entry(h);
        if (e.count == 0) {
            e.pos[0] = plek;
            e.exact = 1;
        } else {
            const bool higher = pos > now_of(e.pos[0]);
            if (e.exact && e.count == 1) {
                e.pos[1] = higher ? e.pos[0] : plek;
                if (higher) e.pos[0] = plek;
            } else {
                e.exact = 0;
                if (higher) e.pos[0] = plek;
            }
        }
        ++e.count;
    }
}

void IdIndex::remove_item(std::string_view item, std::uint32_t pos) {
    static thread_local std::vector<std::uint64_t> hashes;
    inner_field_hashes(item, hashes);
    remove_hashes(hashes.data(), hashes.size(), pos);
}

void IdIndex::remove_hashes(const std::uint64_t* hashes, std::size_t n, std::uint32_t pos) {
    for (const std::uint64_t h : std::span(hashes, n)) {
        Entry* e = find_entry(h);
        if (!e) continue;
        if (e->exact) {
            const std::uint32_t p0 = now_of(e->pos[0]);
            if (e->count == 2 && p0 == pos) {
                e->pos[0] = e->pos[1];
            } else if (!(p0 == pos || (e->count == 2 && now_of(e->pos[1]) == pos))) {
                e->exact = 0;  // not where it was thought to be: keep a bound only
            }
        }
        --e->count;
    }
}

void IdIndex::add_tokens(std::string_view item) {
    for_each_token(item, [this](std::string_view token) {
        for (std::size_t n = kShortestQuestion; n <= std::min(token.size(), kGroupLength); ++n)
            ++tokens_.starts[n - kShortestQuestion][packed(token, n)];
        if (token.size() <= kGroupLength) return;
        Token t;
        std::memcpy(t.text.data(), token.data(), token.size());
        t.size = static_cast<std::uint8_t>(token.size());
        tokens_.longer[packed(token, kGroupLength)].push_back(t);
    });
}

void IdIndex::remove_tokens(std::string_view item) {
    for_each_token(item, [this](std::string_view token) {
        for (std::size_t n = kShortestQuestion; n <= std::min(token.size(), kGroupLength); ++n) {
            auto& starts = tokens_.starts[n - kShortestQuestion];
            auto it = starts.find(packed(token, n));
            if (it != starts.end() && --it->second == 0) starts.erase(it);
        }
        if (token.size() <= kGroupLength) return;
        auto group = tokens_.longer.find(packed(token, kGroupLength));
        if (group == tokens_.longer.end()) return;
        std::vector<Token>& v = group->second;
        for (Token& t : v)
            if (std::string_view(t.text.data(), t.size) == token) {
                t = v.back();
                v.pop_back();
                break;
            }
        if (v.empty()) tokens_.longer.erase(group);
    });
}

void IdIndex::refresh(const Recordlijst& list) {
    const Stamp now = stamp_of(list);
    if (valid_ && now == stamp_) return;
    // The counters are unique to one state of one list: the same structure counter means
    // the same list with only appends since.
    const bool appended_only = valid_ && now.structure == stamp_.structure && now.size >= stamp_.size;
    std::size_t from = stamp_.size;
    if (!appended_only) {
        reset_table(list.size() + 64);  // about one id-shaped text a record
        tokens_ = Tokens{};
        tokens_built_ = false;
        from = 0;
        ++rebuilds_;
    }
    for (std::size_t i = from; i < list.size(); ++i) {
        add_item(list[i], static_cast<std::uint32_t>(i), appended(static_cast<std::uint32_t>(i)));
        if (tokens_built_) add_tokens(list[i]);
    }
    stamp_ = now;
    valid_ = true;
}

void IdIndex::start_build(std::size_t expected) {
    reset_table(expected + 64);
    tokens_ = Tokens{};
    tokens_built_ = false;
    valid_ = false;
}

void IdIndex::adopt(IdIndex&& built, const Recordlijst& list) {
    slots_.swap(built.slots_);
    used_ = built.used_;
    reset_places();
    tokens_ = Tokens{};
    tokens_built_ = false;
    ++rebuilds_;
    stamp_ = stamp_of(list);
    valid_ = true;
}

void IdIndex::on_append(const Recordlijst& list, std::uint64_t before) {
    if (!current(before)) return;
    const auto i = static_cast<std::uint32_t>(list.size() - 1);
    add_item(list[i], i, appended(i));
    if (tokens_built_) add_tokens(list[i]);
    stamp_ = stamp_of(list);
}

void IdIndex::on_append_range(const Recordlijst& list, std::size_t first, std::uint64_t before,
                              const Veldhashes* vooraf) {
    if (!current(before)) return;
    // Each item's places in the table are sought a few items ahead, so that they are in
    // the cache when the item is taken in.
    constexpr std::size_t kVooruit = 8;
    std::array<std::vector<std::uint64_t>, kVooruit> ring;
    const std::size_t n = list.size();
    auto hashes_van = [&](std::size_t i) -> std::span<const std::uint64_t> {
        if (vooraf) {
            const std::size_t k = i - first;
            return std::span(vooraf->hashes)
                .subspan(vooraf->begin[k], vooraf->begin[k + 1] - vooraf->begin[k]);
        }
        return ring[i % kVooruit];
    };
    auto bereid = [&](std::size_t i) {
        if (!vooraf) inner_field_hashes(list[i], ring[i % kVooruit]);
        if (slots_.empty()) return;
        const std::size_t mask = slots_.size() - 1;
        for (std::uint64_t x : hashes_van(i)) __builtin_prefetch(&slots_[slot_of(x, mask)]);
    };
    for (std::size_t i = first; i < std::min(n, first + kVooruit); ++i) bereid(i);
    for (std::size_t i = first; i < n; ++i) {
        const std::span<const std::uint64_t> h = hashes_van(i);
        add_hashes(h.data(), h.size(), static_cast<std::uint32_t>(i),
                   appended(static_cast<std::uint32_t>(i)));
        if (tokens_built_) add_tokens(list[i]);
        if (i + kVooruit < n) bereid(i + kVooruit);
    }
    stamp_ = stamp_of(list);
}

void IdIndex::vooraf(std::string_view id, std::uint64_t h) const {
    if (slots_.empty() || !id_vorm(id)) return;
    __builtin_prefetch(&slots_[slot_of(h, slots_.size() - 1)]);
}

void IdIndex::on_set(const Recordlijst& list, std::size_t i, std::string_view old, std::uint64_t before) {
    if (!current(before)) return;
    const auto p = static_cast<std::uint32_t>(i);
    remove_item(old, p);
    add_item(list[i], p, plek_of(p));
    if (tokens_built_) {
        remove_tokens(old);
        add_tokens(list[i]);
    }
    stamp_ = stamp_of(list);
}

void IdIndex::set_one(const Recordlijst& list, std::size_t i, std::string_view old) {
    // Mostly the id-shaped fields of a rewritten item are those it had, or one changed
    // (its category): only a change is taken in.
    static thread_local std::vector<std::uint64_t> voor, na;
    const std::string_view nieuw = list[i];
    inner_field_hashes(old, voor);
    inner_field_hashes(nieuw, na);
    const auto p = static_cast<std::uint32_t>(i);
    if (voor != na) {
        // Both lists are sorted: only the hashes of one of them change their entries.
        static thread_local std::vector<std::uint64_t> weg, erbij;
        weg.clear();
        erbij.clear();
        std::set_difference(voor.begin(), voor.end(), na.begin(), na.end(), std::back_inserter(weg));
        std::set_difference(na.begin(), na.end(), voor.begin(), voor.end(), std::back_inserter(erbij));
        remove_hashes(weg.data(), weg.size(), p);
        add_hashes(erbij.data(), erbij.size(), p, plek_of(p));
    }
    if (tokens_built_ && !same_tokens(old, nieuw)) {
        remove_tokens(old);
        add_tokens(nieuw);
    }
}

void IdIndex::on_insert(const Recordlijst& list, std::size_t i, std::uint64_t before) {
    if (!current(before) || !count_move()) return;
    const auto p = static_cast<std::uint32_t>(i);
    move_places(p, kEnd, +1);
    placed_.push_back(p);
    add_item(list[i], p, static_cast<Plek>(placed_.size() - 1) | kPlaced);
    if (tokens_built_) add_tokens(list[i]);
    stamp_ = stamp_of(list);
}

void IdIndex::on_remove(const Recordlijst& list, std::size_t i, std::string_view old, std::uint64_t before) {
    if (!current(before) || !count_move()) return;
    const auto p = static_cast<std::uint32_t>(i);
    remove_item(old, p);
    // What stood at p stands with the item before it from now on (at 0: the one after).
    move_places(std::max<std::uint32_t>(p, 1), kEnd, -1);
    if (tokens_built_) remove_tokens(old);
    stamp_ = stamp_of(list);
}

void IdIndex::on_move(const Recordlijst& list, std::size_t from, std::size_t to, std::string_view old,
                      std::uint64_t before) {
    if (from == to) {
        on_set(list, to, old, before);
        return;
    }
    if (!current(before) || !count_move()) return;
    const auto a = static_cast<std::uint32_t>(from), b = static_cast<std::uint32_t>(to);
    remove_item(old, a);
    // As a removal at a and an insert at b: the items between move one place towards a,
    // and what stood at a stands with the item before it.
    if (a < b)
        move_places(std::max<std::uint32_t>(a, 1), b, -1);
    else
        move_places(b, a - 1, +1);
    placed_.push_back(b);
    add_item(list[to], b, static_cast<Plek>(placed_.size() - 1) | kPlaced);
    if (tokens_built_) {
        remove_tokens(old);
        add_tokens(list[to]);
    }
    stamp_ = stamp_of(list);
}

void IdIndex::on_reserve(const Recordlijst& list, std::size_t n) {
    // About one id-shaped text an item, as a build assumes; only a current table is
    // worth growing (any other is built afresh at the next question).
    if (!valid_ || !(stamp_ == stamp_of(list)) || n <= list.size()) return;
    const std::size_t room = n - list.size();
    if ((used_ + room) * 10 > slots_.size() * 7) grow(room);
}

void IdIndex::on_replace(const Recordlijst& list) {
    // The old table is of no use any more: its memory goes back at once. An empty list
    // is indexed by the empty table; any other is read at the next question.
    Groot_vector<Slot>().swap(slots_);
    reset_places();
    used_ = 0;
    tokens_ = Tokens{};
    tokens_built_ = list.empty();
    valid_ = list.empty();
    stamp_ = stamp_of(list);
}

std::optional<std::size_t> IdIndex::last_with_field(const Recordlijst& list, std::string_view id) {
    return last_with_field(list, id, tekst_hash(id));
}

std::optional<std::size_t> IdIndex::last_with_field(const Recordlijst& list, std::string_view id,
                                                    std::uint64_t h) {
    refresh(list);
    const std::string key = field_key(id);
    if (id.find(kVeldTeken) != std::string_view::npos || !id_vorm(id)) {
        // Spans several fields, or is no id: not indexed, read the list.
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i].find(key) != std::string::npos) return i;
        return std::nullopt;
    }
    Entry* e = find_entry(h);
    if (!e || list.empty()) return std::nullopt;
    bool other_holder = false;  // an item passed over holds another text of the same hash
    const std::size_t start = std::min<std::size_t>(now_of(e->pos[0]), list.size() - 1);
    for (std::size_t i = start + 1; i-- > 0;) {
        if (list[i].find(key) != std::string::npos) {
            if (!other_holder && !e->exact) e->pos[0] = plek_of(static_cast<std::uint32_t>(i));
            return i;
        }
        if (!other_holder && has_field_hash(list[i], h)) other_holder = true;
    }
    return std::nullopt;
}

bool IdIndex::contains_text(const Recordlijst& list, std::string_view id) {
    refresh(list);
    bool indexed = id.size() > 4 && id.size() <= kTokenLength;
    if (indexed) {
        indexed = false;
        for (std::string_view prefix : kImportPrefixes) indexed = indexed || id.starts_with(prefix);
    }
    if (!indexed) {
        for (const auto& item : list)
            if (item.find(id) != std::string::npos) return true;
        return false;
    }
    if (!tokens_built_) {
        for (const auto& item : list) add_tokens(item);
        tokens_built_ = true;
    }
    // Every occurrence of the id starts with its prefix, so it is the start of a token.
    if (id.size() <= kGroupLength)
        return tokens_.starts[id.size() - kShortestQuestion].count(packed(id, id.size())) > 0;
    auto group = tokens_.longer.find(packed(id, kGroupLength));
    if (group == tokens_.longer.end()) return false;
    for (const Token& t : group->second)
        if (std::string_view(t.text.data(), t.size).starts_with(id)) return true;
    return false;
}

void IdIndex::set_item(Recordlijst& list, std::size_t i, std::string text) {
    refresh(list);
    if (i >= list.size() || list.volger_ == this) {
        list.set(i, std::move(text));  // out of range the list reports it; else it tells us
        return;
    }
    const std::uint64_t before = list.generation();
    const std::string old(list[i]);
    list.set(i, std::move(text));
    on_set(list, i, old, before);
}

}  // namespace qz
