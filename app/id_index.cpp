// The id index beside the transaction and split lists: finds a record by id without reading every record.
#include "id_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

#include "base/geheugen.h"
#include "base/tekst.h"
#include "qf_data.h"

namespace qz {
namespace {

// Prefixes of the ids the bank import makes, and the longest such id.
constexpr std::string_view kImportPrefixes[] = {"BNK-", "STD-"};
constexpr std::size_t kTokenLength = 12;

// Never 0, which marks an unused slot of the table.
std::uint64_t hash_of(std::string_view s) {
    const std::uint64_t h = std::hash<std::string_view>{}(s);
    return h == 0 ? 1 : h;
}

// Spreads the hash over the slots (the low bits of the standard hash may be regular).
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
void inner_field_hashes(std::string_view item, std::vector<std::uint64_t>& out) {
    out.clear();
    const char* const begin = item.data();
    const char* const end = begin + item.size();
    const char* p = static_cast<const char*>(std::memchr(begin, kVeldTeken, item.size()));
    while (p) {
        const char* q =
            static_cast<const char*>(std::memchr(p + 1, kVeldTeken, static_cast<std::size_t>(end - p - 1)));
        if (!q) break;
        const std::string_view field(p + 1, static_cast<std::size_t>(q - p - 1));
        if (id_vorm(field)) out.push_back(hash_of(field));
        p = q;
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

// After this many inserts and removes the index is built again rather than carry the
// moves any further (a lookup replays the moves since its entry was last read).
constexpr std::size_t kMaxShifts = 4096;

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
    std::size_t capacity = 1024;
    while (capacity < expected * 2) capacity *= 2;
    vul_aanwezig(slots_, capacity, Slot{});
    used_ = 0;
    shifts_.clear();
}

void IdIndex::grow(std::size_t room) {
    // Sized for the live entries and room more: markers of emptied entries are dropped
    // here.
    std::vector<Slot> old;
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
    if (slots_.empty()) reset_table(0);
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

std::uint32_t IdIndex::current_max(Entry& e) const {
    // Both positions move alike (the second means something only for two exact
    // holders), without branches: an insert at or before a position moves it up; a
    // removal at or before it moves it down. An exact holder is never the removed item
    // (it left the entry first); a bound on it stays a bound one lower.
    std::uint32_t p0 = e.pos[0], p1 = e.pos[1];
    for (std::size_t k = e.shift; k < shifts_.size(); ++k) {
        const Shift s = shifts_[k];
        const std::uint32_t up = s.delta > 0;
        const std::uint32_t a = s.pos <= p0, b = s.pos <= p1;
        p0 = p0 + (a & up) - (a & (up ^ 1u) & (p0 > 0));
        p1 = p1 + (b & up) - (b & (up ^ 1u) & (p1 > 0));
    }
    e.pos[0] = p0;
    e.pos[1] = p1;
    e.shift = static_cast<std::uint32_t>(shifts_.size()) & 0x7FFFFFFFu;
    return e.pos[0];
}

void IdIndex::field_hashes(std::string_view item, std::vector<std::uint64_t>& out) {
    inner_field_hashes(item, out);
}

void IdIndex::add_item(const std::string& item, std::uint32_t pos) {
    static thread_local std::vector<std::uint64_t> hashes;
    inner_field_hashes(item, hashes);
    add_hashes(hashes.data(), hashes.size(), pos);
}

void IdIndex::add_hashes(const std::uint64_t* hashes, std::size_t n, std::uint32_t pos) {
    for (const std::uint64_t h : std::span(hashes, n)) {
        Entry& e = insert_entry(h);
        if (e.count == 0) {
            e.pos[0] = pos;
            e.exact = 1;
            e.shift = static_cast<std::uint32_t>(shifts_.size()) & 0x7FFFFFFFu;
        } else {
            const std::uint32_t m = current_max(e);
            if (e.exact && e.count == 1) {
                e.pos[1] = std::min(m, pos);
                e.pos[0] = std::max(m, pos);
            } else {
                e.exact = 0;
                e.pos[0] = std::max(m, pos);
            }
        }
        ++e.count;
    }
}

void IdIndex::remove_item(const std::string& item, std::uint32_t pos) {
    static thread_local std::vector<std::uint64_t> hashes;
    inner_field_hashes(item, hashes);
    for (std::uint64_t h : hashes) {
        Entry* e = find_entry(h);
        if (!e) continue;
        current_max(*e);
        if (e->exact) {
            if (e->count == 2 && e->pos[0] == pos) {
                e->pos[0] = e->pos[1];
            } else if (!(e->pos[0] == pos || (e->count == 2 && e->pos[1] == pos))) {
                e->exact = 0;  // not where it was thought to be: keep a bound only
            }
        }
        --e->count;
    }
}

void IdIndex::add_tokens(const std::string& item) {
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

void IdIndex::remove_tokens(const std::string& item) {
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

void IdIndex::record_shift(std::size_t pos, std::int32_t delta) {
    shifts_.push_back(Shift{static_cast<std::uint32_t>(pos), delta});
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
        add_item(list[i], static_cast<std::uint32_t>(i));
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
    shifts_.clear();
    tokens_ = Tokens{};
    tokens_built_ = false;
    ++rebuilds_;
    stamp_ = stamp_of(list);
    valid_ = true;
}

void IdIndex::on_append(const Recordlijst& list, std::uint64_t before) {
    if (!current(before)) return;
    const std::size_t i = list.size() - 1;
    add_item(list[i], static_cast<std::uint32_t>(i));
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
        add_hashes(h.data(), h.size(), static_cast<std::uint32_t>(i));
        if (tokens_built_) add_tokens(list[i]);
        if (i + kVooruit < n) bereid(i + kVooruit);
    }
    stamp_ = stamp_of(list);
}

void IdIndex::vooraf(std::string_view id) const {
    if (slots_.empty() || !id_vorm(id)) return;
    __builtin_prefetch(&slots_[slot_of(hash_of(id), slots_.size() - 1)]);
}

void IdIndex::on_set(const Recordlijst& list, std::size_t i, const std::string& old, std::uint64_t before) {
    if (!current(before)) return;
    remove_item(old, static_cast<std::uint32_t>(i));
    add_item(list[i], static_cast<std::uint32_t>(i));
    if (tokens_built_) {
        remove_tokens(old);
        add_tokens(list[i]);
    }
    stamp_ = stamp_of(list);
}

void IdIndex::on_insert(const Recordlijst& list, std::size_t i, std::uint64_t before) {
    if (!current(before)) return;
    if (shifts_.size() >= kMaxShifts) {
        valid_ = false;
        return;
    }
    record_shift(i, +1);
    add_item(list[i], static_cast<std::uint32_t>(i));
    if (tokens_built_) add_tokens(list[i]);
    stamp_ = stamp_of(list);
}

void IdIndex::on_remove(const Recordlijst& list, std::size_t i, const std::string& old,
                        std::uint64_t before) {
    if (!current(before)) return;
    if (shifts_.size() >= kMaxShifts) {
        valid_ = false;
        return;
    }
    remove_item(old, static_cast<std::uint32_t>(i));
    record_shift(i, -1);
    if (tokens_built_) remove_tokens(old);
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
    std::vector<Slot>().swap(slots_);
    std::vector<Shift>().swap(shifts_);
    used_ = 0;
    tokens_ = Tokens{};
    tokens_built_ = list.empty();
    valid_ = list.empty();
    stamp_ = stamp_of(list);
}

std::optional<std::size_t> IdIndex::last_with_field(const Recordlijst& list, std::string_view id) {
    refresh(list);
    const std::string key = field_key(id);
    if (id.find(kVeldTeken) != std::string_view::npos || !id_vorm(id)) {
        // Spans several fields, or is no id: not indexed, read the list.
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i].find(key) != std::string::npos) return i;
        return std::nullopt;
    }
    const std::uint64_t h = hash_of(id);
    Entry* e = find_entry(h);
    if (!e || list.empty()) return std::nullopt;
    bool other_holder = false;  // an item passed over holds another text of the same hash
    const std::size_t start = std::min<std::size_t>(current_max(*e), list.size() - 1);
    for (std::size_t i = start + 1; i-- > 0;) {
        if (list[i].find(key) != std::string::npos) {
            if (!other_holder && !e->exact) e->pos[0] = static_cast<std::uint32_t>(i);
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
    std::string old = list[i];
    list.set(i, std::move(text));
    on_set(list, i, old, before);
}

}  // namespace qz
