#pragma once

// An index kept beside a record list (lst_mutaties, lst_split) so that finding a
// record by id does not read every record. It answers exactly what a scan of the list
// would answer:
//
//   last_with_field(list, id): the position of the LAST item that contains
//       field terminator + id + field terminator, or nothing;
//   contains_text(list, id):   whether any item contains id as plain text (the
//       duplicate check of the bank import).
//
// The index notices changes through the list's generation counters: appended items
// are taken in as they come, any other change makes it rebuild at the next question.
// Code that replaces one item can do so through set_item(), which keeps the index
// current without a rebuild.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

class Recordlijst;

class IdIndex {
  public:
    std::optional<std::size_t> last_with_field(const Recordlijst& list, std::string_view id);
    bool contains_text(const Recordlijst& list, std::string_view id);
    // list.set(i, text), keeping the index current.
    void set_item(Recordlijst& list, std::size_t i, std::string text);

  private:
    struct Entry {
        // Every holder of a field with this hash is at or before max. After a holder
        // is replaced, max may lie past the last holder; a lookup then reads back.
        std::uint32_t max = 0;
        std::uint32_t count = 0;  // items holding such a field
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
    void refresh(const Recordlijst& list);
    void add_item(const std::string& item, std::uint32_t pos);
    void remove_item(const std::string& item);
    void add_tokens(const std::string& item);
    void remove_tokens(const std::string& item);

    // An open-addressing table of Entry by field hash (linear probing). A slot whose
    // count fell to 0 stays as a marker until the table is rebuilt.
    struct Slot {
        std::uint64_t hash = 0;  // 0: never used
        Entry entry;
    };
    Entry* find_entry(std::uint64_t h);
    Entry& insert_entry(std::uint64_t h);
    void reset_table(std::size_t expected);
    void grow();

    bool valid_ = false;
    Stamp stamp_{};
    std::vector<Slot> slots_;
    std::size_t used_ = 0;  // slots with a hash, markers included
    // Id-like texts for contains_text, built at its first use: from every occurrence of
    // an import prefix, the next kTokenLength characters.
    bool tokens_built_ = false;
    std::multiset<std::string, std::less<>> tokens_;
};

}  // namespace qz
