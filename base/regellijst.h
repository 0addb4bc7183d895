// The lines of a text file as views into its bytes: the text is held once, and a line
// is found again through a sparse index of line starts, so that a file of many millions
// of lines costs hardly more than its own bytes.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bestanden.h"
#include "werkploeg.h"

namespace qz {

class Regellijst {
  public:
    // The lines of the text: from the start, each text up to the next separator is a
    // line, and the next line starts one character after the start of that separator.
    // Text after the last separator is no line; an empty separator gives no lines.
    // With ploeg, the lines of a large text are found on its threads too.
    void assign(File_buffer text, std::size_t from, std::string_view separator, Werkploeg* ploeg = nullptr);
    void assign(std::string_view text, std::string_view separator, Werkploeg* ploeg = nullptr);
    void clear();

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The bytes of the text the lines are views into.
    std::size_t bytes() const { return text().size(); }
    // Line i; throws std::out_of_range past the last line.
    std::string_view operator[](std::size_t i) const;

    // Walks the lines in order; a line is valid until the list changes.
    class Cursor {
      public:
        explicit Cursor(const Regellijst& lijst) : lijst_(lijst), pos_(lijst.from_) {}
        bool next(std::string_view& line);

      private:
        const Regellijst& lijst_;
        std::size_t pos_;
    };

  private:
    static constexpr std::size_t kStap = 1024;  // every kStap-th line start is kept
    std::string_view text() const { return buffer_.size() ? buffer_.view() : std::string_view(owned_); }
    // The end of the line that starts at pos, or npos when no separator follows.
    std::size_t line_end(std::size_t pos) const;
    void index(Werkploeg* ploeg);

    File_buffer buffer_;
    std::string owned_;
    std::size_t from_ = 0;
    std::size_t size_ = 0;
    std::string separator_;
    std::size_t count_ = 0;
    std::vector<std::size_t> starts_;  // the start of line k * kStap
};

}  // namespace qz
