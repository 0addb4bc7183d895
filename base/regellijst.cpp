// The lines of a text held once, found through a sparse index of line starts.

#include "regellijst.h"

#include <stdexcept>
#include <utility>

namespace qz {

void Regellijst::assign(File_buffer text, std::size_t from, std::string_view separator) {
    clear();
    buffer_ = std::move(text);
    size_ = buffer_.size();
    from_ = std::min(from, size_);
    separator_ = std::string(separator);
    index();
}

void Regellijst::assign(std::string_view text, std::string_view separator) {
    clear();
    owned_ = std::string(text);
    size_ = owned_.size();
    separator_ = std::string(separator);
    index();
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

void Regellijst::index() {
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
