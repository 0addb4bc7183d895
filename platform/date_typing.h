// How a date box takes what the user types: the whole dates it reads, the text it writes for a
// date, and what each typed character, erase or paste does to its text and selection.
//
// A date box shows three parts (day, month, year in the order of its layout) between
// separators. What typing does depends on where the user stands when a run of typing starts:
// - one whole part selected (Tab, a click or a double-click on a part, the arrow keys): the
//   characters fill that part and move on to the next part as a part is complete or a
//   separator is typed, so that a part alone, the parts from there on or (from the first
//   part) a whole date can be typed;
// - everything or several parts selected, or the caret alone in a box that holds a date
//   (Home, End): the characters start a new text of their own;
// - otherwise (a part of a part selected, after Backspace or Delete, a text that is no date):
//   they go in as in any text box and join the text there.
// Over a part, only characters beyond what the parts take turn the run into a text of its own
// (so over the month "112025" is month 11 and year 2025, "25112025" the date it reads as);
// as plain text, the run alone is the box's text where it reads as a whole date and the
// joined text does not. Nothing here ever turns a text into another day: a text that is no
// whole date stays a text that is no date.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qz::platform {

struct TypedDate {
    int year = 2000, month = 1, day = 1;
    friend bool operator==(const TypedDate&, const TypedDate&) = default;
};

// True for the characters that part a typed date: "-", "/" and ".".
bool is_date_separator(char c);

// The order and look of a date box's text, from a format such as "d-M-yyyy" or "MM/dd/yyyy"
// (d or dd the day, M or MM the month, yyyy the year; a doubled letter writes a leading zero).
struct DateLayout {
    bool month_first = false;
    bool day_zero = false;
    bool month_zero = false;
    char separator = '-';

    static std::optional<DateLayout> from_format(std::string_view format);
    std::string format() const;
};

// The date a text names as a whole in the layout's order of day and month: three groups of
// digits parted by separators (day and month of one or two digits, the year of four), or
// digits alone (8: two, two and four; 6: one, one and four; 7: whichever single reading
// exists). Blanks around it are allowed. Nothing for a date that does not exist, a year
// before 1900, or any other text.
std::optional<TypedDate> read_date(std::string_view text, const DateLayout& layout);

// The box's text for a date.
std::string write_date(const TypedDate& date, const DateLayout& layout);

// A box's text with its selection (start and length; length 0 for the caret at start).
struct BoxText {
    std::string text;
    int start = 0;
    int length = 0;
};

class DateTyping {
  public:
    // Ends the present run of typing: the next key starts a new one from where the box
    // then stands (a click, a move of the caret, leaving the box).
    void end_run();
    // A typed character. False (and nothing changed) for one that is neither a digit nor a
    // separator.
    bool type(char c, BoxText& box, const DateLayout& layout);
    // Backspace (backward) or Delete.
    void erase(bool backward, BoxText& box);
    // Text pasted into the box: a whole date replaces the text, other digits and separators
    // go in as typed. False (nothing changed) for a text with any other character.
    bool paste(std::string_view text, BoxText& box, const DateLayout& layout);

  private:
    enum class Mode { None, Parts, Plain };
    void start_run(BoxText& box, const DateLayout& layout);
    bool type_in_part(char c, BoxText& box, const DateLayout& layout);
    void show_parts(BoxText& box, bool select_part) const;

    Mode mode_ = Mode::None;
    std::string run_;  // every character typed in this run
    // While typing part by part: the parts and separators, the part typed in, what was
    // typed in it so far, and whether the box just moved on by itself.
    std::array<std::string, 3> parts_;
    std::array<char, 2> separators_{'-', '-'};
    int part_ = 0;
    std::string in_part_;
    bool moved_on_ = false;
    bool finished_ = false;
};

// The places of the three parts in a text (start and length of each), or nothing when the
// text is not three groups of digits between two separators (a group may be empty).
std::optional<std::array<std::pair<int, int>, 3>> date_parts(std::string_view text);

}  // namespace qz::platform
