// The ids of repeated lines: every line of a bank file gets an id of its own, also a
// line that repeats an earlier line of the same file (two equal payments to one shop on
// one day, a fee charged twice), for such a line is a transaction of its own.
//
// The first line of an id text keeps the id of that text alone (bankregel.h), so ids
// stored before repeats had ids of their own stay valid. The n-th line (n >= 2) of the
// same id text gets the same prefix and the CRC-32 of the id text followed by the byte
// 0xBC ("\xBC", the reserved character that the engine turns into "?" in every bank
// file before reading it, so that no line's own id text holds it) and n in decimal
// digits: the third of three equal lines has the CRC-32 of id text + "\xBC" + "3". A
// CRC-32 is taken byte by byte, so that CRC follows from the CRC of the id text alone,
// that is from the first line's id. The same file, or a later export that holds the
// same lines, gives every line the same id again.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/qf_data.h"
#include "base/geheugen.h"
#include "base/tekst.h"

namespace qz {

// The id of the n-th line (n >= 2) of the id text whose own id is id ("BNK-1A2B3C4D");
// also the id a record gets that must be told apart from others of its id.
// An id without a hexadecimal CRC after its four-character prefix is given back as it
// stands.
std::string repeat_id(std::string_view id, unsigned n);

// The ids of the lines of one run, in file order.
class Regel_ids {
  public:
    struct Id {
        std::string id;
        unsigned keer = 1;  // the how-manieth line of its id text this is
        bool eigen = true;  // id is the line's own id (no repeat's)
    };
    // The id of the next line whose id text gives eigen_id: eigen_id for the first, the
    // id of its repeat for the next ones, and never an id that an earlier line of the
    // run got.
    Id geef(const std::string& eigen_id);
    // The same with the id's hash given (hash(eigen_id)), for a caller that made it
    // beforehand.
    Id geef(const std::string& eigen_id, std::uint64_t eigen_hash);
    static std::uint64_t hash(std::string_view id) { return tekst_hash(id); }

    // Room for the ids of about n lines, so that the table does not grow during a run.
    void reserve(std::size_t n);
    // Brings the place of the id in the table into the cache, some lines before geef
    // asks for it (a hint only: nothing changes).
    void vooraf(std::uint64_t eigen_hash) const;

  private:
    // One id: how many lines had it as their own id text's id, and whether a line got
    // it. An open-addressing table (linear probing) keyed by the id's hash, so that a
    // line costs one probe and no allocation of its own; the ids themselves stand one
    // after the other in teksten_, so that a slot is small and the table is read and
    // made quickly.
    struct Slot {
        std::uint64_t hash = 0;    // 0: free
        std::uint32_t keren = 0;   // with kGegeven: a line got the id
        std::uint32_t nummer = 0;  // the id is the nummer-th in teksten_
    };
    static constexpr std::uint32_t kGegeven = std::uint32_t{1} << 31;
    std::string_view tekst(const Slot& s) const {
        return std::string_view(teksten_.data() + begin_[s.nummer], begin_[s.nummer + 1] - begin_[s.nummer]);
    }
    Slot& slot(std::string_view id, std::uint64_t h);
    void grow(std::size_t min_slots);

    Groot_vector<char> teksten_;
    Groot_vector<std::size_t> begin_{0};  // where each id of teksten_ begins, and the end
    Groot_vector<Slot> slots_;
    std::size_t used_ = 0;
};

// The repeats that a data file made before repeats had ids of their own holds: there
// every line of one id text stands under the first line's id, once for each time the
// line stood in the bank file. Each such record stands for one line of that id text:
// the first line, when it finds its id, takes one; a repeat whose own id no record
// carries takes one while any is left.
class Oude_herhalingen {
  public:
    // A record that carries eerste_id is taken for a line; false when none is left.
    bool neem(const QF_Data& data, const std::string& eerste_id);
    // As neem, for a first line that found its own id among the records: the answer is
    // known, so the count is only brought up to date (and not even made, until a
    // repeat asks neem).
    void neem_eerste(const std::string& eerste_id);

  private:
    // How many transactions carry each id and are not taken yet, counted at the first
    // question that needs it.
    std::optional<std::unordered_map<std::string, unsigned>> over_;
    // What first lines took before the count was made: their ids, each followed by the
    // field terminator (no id holds it), in one text, so that a run of many lines that
    // are all there already takes little memory for them.
    std::string genomen_;
};

}  // namespace qz
