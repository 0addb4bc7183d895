// The digest of a file's bytes, by which a save tells a file whose bytes changed on disk from
// one whose status alone was touched: a 64-bit hash of each block of kDigestblok bytes at its
// place in the file, and one of those hashes in file order together with the file's size.
// It is made on bytes that are in memory anyway: as a writer hands them on in order
// (Digestmaker), or as a reader reads them in pieces from any place on any thread
// (Stukkendigest). Equal bytes give equal digests, however they were cut.

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

inline constexpr std::size_t kDigestblok = std::size_t{64} << 10;

// A 64-bit hash of n bytes with a seed (the XXH64 algorithm).
std::uint64_t hash64(const void* data, std::size_t n, std::uint64_t seed);

// The digest of bytes handed on in order, a piece at a time.
class Digestmaker {
  public:
    void neem(std::string_view bytes);
    // The digest of everything taken so far.
    std::uint64_t digest() const;

  private:
    std::vector<std::uint64_t> blokken_;  // the hashes of the whole blocks
    std::string rest_;                    // the bytes after the last whole block
    std::uint64_t grootte_ = 0;
};

// The digest of bytes that are all in memory.
std::uint64_t inhoudsdigest(std::string_view bytes);

// The digest of a file of a known size read in pieces from any place, on any thread, some
// bytes more than once and some perhaps not at all. Each piece is taken right after it is
// read: its whole blocks are hashed at once, the parts of blocks it cuts are kept until
// the pieces around them complete them.
class Stukkendigest {
  public:
    explicit Stukkendigest(std::uint64_t grootte);
    ~Stukkendigest();
    Stukkendigest(const Stukkendigest&) = delete;
    Stukkendigest& operator=(const Stukkendigest&) = delete;

    // The bytes from offset on, as read. Safe from several threads at once.
    void neem(std::uint64_t offset, const char* bytes, std::size_t n);
    // Reads n bytes from offset into out: false when they could not be read (all of them).
    using Lezer = std::function<bool(std::uint64_t offset, char* out, std::size_t n)>;
    // The digest, once no piece is taken any more: blocks that no piece completed are read
    // through lees. nullopt when such a read failed.
    std::optional<std::uint64_t> digest(const Lezer& lees);

  private:
    std::uint64_t grootte_;
    std::size_t aantal_;
    std::vector<std::uint64_t> hashes_;
    std::unique_ptr<std::atomic<bool>[]> klaar_;
    std::mutex m_;
    // The kept parts of blocks not yet complete: by block, each part's place in its block.
    std::map<std::size_t, std::vector<std::pair<std::size_t, std::string>>> delen_;
};

}  // namespace qz
