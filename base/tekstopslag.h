// A store of texts in large blocks: a text copied in keeps its bytes in their place
// until the store is dropped, so that a long list of texts costs one allocation for
// many of them rather than one each.

#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace qz {

class Tekstopslag {
  public:
    Tekstopslag() = default;
    Tekstopslag(const Tekstopslag&) = delete;
    Tekstopslag& operator=(const Tekstopslag&) = delete;
    // A store moved from is empty; the texts keep their bytes in the store moved to.
    Tekstopslag(Tekstopslag&& other) noexcept;
    Tekstopslag& operator=(Tekstopslag&& other) noexcept;

    // A copy of the text in the store. The view stays valid, whatever is stored later,
    // until the store is dropped or cleared.
    std::string_view bewaar(std::string_view tekst);
    // Room for bytes more, to be written by the caller: like bewaar's copy, it keeps its
    // place until the store is dropped or cleared.
    std::span<char> neem_ruimte(std::size_t bytes);
    // Room for at least bytes more without a further allocation: one block, made
    // present at once when it is large (it is about to be written from end to end).
    void reserveer(std::size_t bytes);
    // The same, the block made present only as it is written (by the caller ahead of
    // its texts, or page by page): for room that may go partly unused.
    void maak_ruimte(std::size_t bytes);
    // The free room of the last block that the next texts will be copied into, up to
    // bytes of it, for the caller to make present ahead of them.
    std::span<char> ruimte_vooruit(std::size_t bytes) const;
    // Takes over every block of the other store: the texts in it keep their bytes.
    void neem_over(Tekstopslag&& other);
    void clear();
    // The bytes of all blocks, in use or not.
    std::size_t capaciteit() const { return capaciteit_; }

  private:
    struct Vrij {
        void operator()(char* p) const;
    };
    struct Blok {
        std::unique_ptr<char, Vrij> data;
        std::size_t grootte = 0;
    };
    void nieuw_blok(std::size_t grootte);

    std::vector<Blok> blokken_;
    char* vrij_ = nullptr;  // the free room at the end of the last block
    std::size_t over_ = 0;
    std::size_t capaciteit_ = 0;
};

}  // namespace qz
