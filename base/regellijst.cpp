// The lines of a text held once, found through a sparse index of line starts.

#include "regellijst.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/tekst.h"

namespace qz {

void Regellijst::assign(File_buffer text, std::size_t from, std::string_view separator, Werkploeg* ploeg) {
    clear();
    buffer_ = std::move(text);
    size_ = buffer_.size();
    from_ = std::min(from, size_);
    separator_ = std::string(separator);
    index(ploeg);
}

void Regellijst::assign(std::string_view text, std::string_view separator, Werkploeg* ploeg) {
    clear();
    owned_ = std::string(text);
    size_ = owned_.size();
    separator_ = std::string(separator);
    index(ploeg);
}

void Regellijst::clear() {
    buffer_ = File_buffer();
    std::string().swap(owned_);
    std::vector<std::size_t>().swap(starts_);
    from_ = size_ = count_ = 0;
    separator_.clear();
}

std::size_t Regellijst::line_end(std::size_t pos) const {
    if (separator_.empty() || pos > size_) return std::string_view::npos;
    return text().find(separator_, pos);
}

void Regellijst::index(Werkploeg* ploeg) {
    // A separator of one character: the lines end exactly where it stands, so each
    // piece of a large text is searched on its own, on the team's threads: first its
    // line ends are counted, then the kept line starts in it are noted at their places
    // in the whole. Nothing more is held than the sparse index, however short the lines.
    constexpr std::size_t kStuk = std::size_t{1} << 20;
    if (ploeg && ploeg->helpers() > 0 && separator_.size() == 1 && size_ - from_ >= 4 * kStuk) {
        const char* const t = text().data();
        const char sep = separator_[0];
        const std::size_t stukken = (size_ - from_ + kStuk - 1) / kStuk;
        const auto van = [&](std::size_t s) { return t + from_ + s * kStuk; };
        const auto tot = [&](std::size_t s) { return t + std::min(size_, from_ + (s + 1) * kStuk); };
        std::vector<std::size_t> eerste(stukken + 1, 0);  // the number of the first end in each piece
        ploeg->voer_uit(stukken, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t s = b; s < e; ++s)
                eerste[s + 1] =
                    count_of(std::string_view(van(s), static_cast<std::size_t>(tot(s) - van(s))), sep);
        });
        for (std::size_t s = 0; s < stukken; ++s) eerste[s + 1] += eerste[s];
        count_ = eerste[stukken];
        if (count_ == 0) return;
        // Line k starts after the end numbered k - 1.
        starts_.assign((count_ + kStap - 1) / kStap, from_);
        ploeg->voer_uit(stukken, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t s = b; s < e; ++s) {
                std::size_t nummer = eerste[s];
                for (const char* p = van(s); p < tot(s); ++p, ++nummer) {
                    p = static_cast<const char*>(std::memchr(p, sep, static_cast<std::size_t>(tot(s) - p)));
                    if (!p) break;
                    if ((nummer + 1) % kStap == 0 && nummer + 1 < count_)
                        starts_[(nummer + 1) / kStap] = static_cast<std::size_t>(p + 1 - t);
                }
            }
        });
        return;
    }
    for (std::size_t pos = from_;;) {
        const std::size_t end = line_end(pos);
        if (end == std::string_view::npos) break;
        if (count_ % kStap == 0) starts_.push_back(pos);
        ++count_;
        pos = end + 1;
    }
}

std::string_view Regellijst::operator[](std::size_t i) const {
    if (i >= count_) throw std::out_of_range("Subscript out of range.");
    std::size_t pos = starts_[i / kStap];
    for (std::size_t k = i % kStap; k > 0; --k) pos = line_end(pos) + 1;
    return text().substr(pos, line_end(pos) - pos);
}

bool Regellijst::Cursor::next(std::string_view& line) {
    const std::size_t end = lijst_.line_end(pos_);
    if (end == std::string_view::npos) return false;
    line = lijst_.text().substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
}

}  // namespace qz
