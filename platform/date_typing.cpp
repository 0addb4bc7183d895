// How a date box takes what the user types: reading and writing its dates, and its typing runs.
#include "platform/date_typing.h"

#include <algorithm>
#include <vector>

namespace qz::platform {

namespace {

enum class Part { Day, Month, Year };

// Index 2 is always the year. Index 0 is the day unless the layout puts the month first, and index
// 1 is the other of the two. For example, with month_first, index 0 gives (true != true), which is
// false, so Month.
Part part_at(int index, const DateLayout& layout) {
    if (index == 2) return Part::Year;
    return (index == 0) != layout.month_first ? Part::Day : Part::Month;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The month must be 1 to 12, since it indexes the table directly. February has 29 days in years
// divisible by 4 but not by 100, or divisible by 400: 2000 has 29, 1900 has 28.
int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

// Digits only, at most four of them, so that no value can overflow.
std::optional<int> number(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (!is_digit(c)) return std::nullopt;
        // With at most four digits, the largest result is 9999.
        n = n * 10 + (c - '0');
    }
    return n;
}

// The date of three groups in the layout's order, when it exists.
std::optional<TypedDate> date_of(std::string_view first, std::string_view second, std::string_view year,
                                 const DateLayout& layout) {
    // Day and month take one or two characters and the year exactly four, so "5-11-25" is refused
    // before any digit is read.
    if (first.empty() || first.size() > 2 || second.empty() || second.size() > 2 || year.size() != 4)
        return std::nullopt;
    const auto a = number(first), b = number(second), y = number(year);
    if (!a || !b || !y) return std::nullopt;
    TypedDate d;
    d.year = *y;
    d.day = layout.month_first ? *b : *a;
    d.month = layout.month_first ? *a : *b;
    // The upper day bound depends on month and year, so "29-2-2023" is refused while "29-2-2024"
    // is read.
    if (d.year < 1900 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > days_in_month(d.year, d.month))
        return std::nullopt;
    return d;
}

// How many digits a part takes, and the largest value that can still grow into one.
bool fits(Part part, std::string_view typed) {
    // A year is only limited in length. A day or month prefix must stay within 31 or 12: "3" fits
    // a day and "35" does not, "1" fits a month and "13" does not.
    if (part == Part::Year) return typed.size() <= 4;
    const auto n = number(typed);
    return typed.size() <= 2 && n && *n <= (part == Part::Day ? 31 : 12);
}

// A part that no further digit can belong to.
bool complete(Part part, std::string_view typed) {
    // Expects at least one character. A day starting with 4 to 9 can't take a second digit (40 >
    // 31), and neither can a month starting with 2 to 9. "3" or "1" can still grow.
    if (part == Part::Year) return typed.size() == 4;
    if (typed.size() == 2) return true;
    return typed[0] >= (part == Part::Day ? '4' : '2');
}

// The selection is clamped to the text first, so a stale start or length can't reach past its end.
// The selected text is then replaced and the caret left just after the inserted text.
void insert(BoxText& box, std::string_view text) {
    const int size = static_cast<int>(box.text.size());
    const int start = std::clamp(box.start, 0, size);
    const int length = std::clamp(box.length, 0, size - start);
    box.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
    box.start = start + static_cast<int>(text.size());
    box.length = 0;
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool is_date_separator(char c) {
    return c == '-' || c == '/' || c == '.';
}

std::optional<DateLayout> DateLayout::from_format(std::string_view format) {
    DateLayout layout;
    std::vector<char> order;
    std::size_t i = 0;
    bool separator_seen = false;
    // Each run of one repeated character is taken as one token: "MM/dd/yyyy" gives MM, /, dd, /,
    // yyyy.
    while (i < format.size()) {
        const char c = format[i];
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        if (c == 'd' && n <= 2) {
            layout.day_zero = n == 2;
        } else if (c == 'M' && n <= 2) {
            layout.month_zero = n == 2;
        } else if (c == 'y' && n == 4) {
        } else if (n == 1 && is_date_separator(c)) {
            // All separators must be the same character: "d-M/yyyy" is refused. A format with no
            // separator keeps the default one.
            if (separator_seen && c != layout.separator) return std::nullopt;
            layout.separator = c;
            separator_seen = true;
            i += n;
            continue;
        } else {
            return std::nullopt;
        }
        order.push_back(c);
        i += n;
    }
    // Each of d, M and y must appear exactly once, in one of the two orders, so "d-d-yyyy" and
    // "yyyy-MM-dd" are refused.
    if (order == std::vector<char>{'d', 'M', 'y'})
        layout.month_first = false;
    else if (order == std::vector<char>{'M', 'd', 'y'})
        layout.month_first = true;
    else
        return std::nullopt;
    return layout;
}

std::string DateLayout::format() const {
    const std::string d = day_zero ? "dd" : "d", m = month_zero ? "MM" : "M";
    return (month_first ? m : d) + separator + (month_first ? d : m) + separator + "yyyy";
}

std::optional<TypedDate> read_date(std::string_view text, const DateLayout& layout) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    // Groups are found by length alone. With a day-first layout, "25112025" is 25, 11, 2025, and
    // "512025" is 5, 1, 2025.
    if (std::all_of(text.begin(), text.end(), is_digit)) {
        if (text.size() == 8) return date_of(text.substr(0, 2), text.substr(2, 2), text.substr(4), layout);
        if (text.size() == 6) return date_of(text.substr(0, 1), text.substr(1, 1), text.substr(2), layout);
        // "1512025" reads only as 15, 1, 2025, because 1, 51 has no month 51. "1112025" reads as
        // both 1-11 and 11-1, so it gives nothing.
        if (text.size() == 7) {
            const auto short_first = date_of(text.substr(0, 1), text.substr(1, 2), text.substr(3), layout);
            const auto long_first = date_of(text.substr(0, 2), text.substr(2, 1), text.substr(3), layout);
            if (short_first && long_first) return std::nullopt;  // two dates: the user must say which
            return short_first ? short_first : long_first;
        }
        return std::nullopt;
    }
    // Digits mixed with separators must form exactly three groups, and date_of then checks the
    // group lengths.
    const auto parts = date_parts(text);
    if (!parts) return std::nullopt;
    const auto group = [&](int i) { return text.substr((*parts)[i].first, (*parts)[i].second); };
    return date_of(group(0), group(1), group(2), layout);
}

std::string write_date(const TypedDate& date, const DateLayout& layout) {
    // Only day and month get a leading zero, and only below 10 with the layout's zero flag. The
    // year is written as the number it is.
    const auto two = [](int n, bool zero) { return (zero && n < 10 ? "0" : "") + std::to_string(n); };
    const std::string d = two(date.day, layout.day_zero), m = two(date.month, layout.month_zero);
    return (layout.month_first ? m : d) + layout.separator + (layout.month_first ? d : m) + layout.separator +
           std::to_string(date.year);
}

std::optional<std::array<std::pair<int, int>, 3>> date_parts(std::string_view text) {
    std::array<std::pair<int, int>, 3> parts{};
    int part = 0, start = 0;
    // The end of the text counts as one more separator, so the last group is closed too. "1-2-"
    // gives (0,1), (2,1), (4,0). Any separator character may part the groups, mixed or not.
    for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
        if (i == static_cast<int>(text.size()) || is_date_separator(text[static_cast<std::size_t>(i)])) {
            // A third separator would open a fourth group.
            if (part > 2) return std::nullopt;
            parts[static_cast<std::size_t>(part++)] = {start, i - start};
            start = i + 1;
        } else if (!is_digit(text[static_cast<std::size_t>(i)])) {
            return std::nullopt;
        }
    }
    if (part != 3) return std::nullopt;
    return parts;
}

// ---------------------------------------------------------------- typing

void DateTyping::end_run() {
    mode_ = Mode::None;
    run_.clear();
}

// How the run starts depends on the selection at its first key, and each path sets mode_ away from
// None, so later keys of the run skip this.
void DateTyping::start_run(BoxText& box, const DateLayout& layout) {
    run_.clear();
    const auto parts = date_parts(box.text);
    if (parts && box.length > 0) {
        for (int i = 0; i < 3; ++i) {
            const auto [start, length] = (*parts)[static_cast<std::size_t>(i)];
            if (start == box.start && length == box.length) {
                mode_ = Mode::Parts;
                for (int p = 0; p < 3; ++p) {
                    const auto [s, l] = (*parts)[static_cast<std::size_t>(p)];
                    parts_[static_cast<std::size_t>(p)] =
                        box.text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(l));
                }
                // The first group always starts at 0, so its length is the index of the first
                // separator. The second separator sits just before the third group.
                separators_ = {box.text[static_cast<std::size_t>((*parts)[0].second)],
                               box.text[static_cast<std::size_t>((*parts)[2].first - 1)]};
                part_ = i;
                in_part_.clear();
                moved_on_ = false;
                finished_ = false;
                return;
            }
        }
        // Within one part: typed over as in any box.
        for (const auto& [start, length] : *parts) {
            // A selection inside one part, or the caret with no selection, is typed into as plain
            // text and the text is kept.
            if (box.start >= start && box.start + box.length <= start + length) {
                mode_ = Mode::Plain;
                return;
            }
        }
    }
    mode_ = Mode::Plain;
    // Everything or several parts selected, or the caret in a box that holds a date: a
    // new date begins.
    if (box.length > 0 || read_date(box.text, layout)) {
        box.text.clear();
        box.start = box.length = 0;
    }
}

bool DateTyping::type(char c, BoxText& box, const DateLayout& layout) {
    // Refused before any run starts, so other characters leave the run untouched.
    if (!is_digit(c) && !is_date_separator(c)) return false;
    if (mode_ == Mode::None) start_run(box, layout);
    run_ += c;
    // For example, over a selected day, "3" fits, but "35" does not. The run "35" becomes the
    // box's whole text, and typing goes on in plain mode.
    if (mode_ == Mode::Parts && !type_in_part(c, box, layout)) {
        // The run goes past what the parts take: it is a date of its own.
        mode_ = Mode::Plain;
        box.text = run_;
        box.start = static_cast<int>(run_.size());
        box.length = 0;
        return true;
    }
    if (mode_ == Mode::Plain) {
        insert(box, std::string_view(&c, 1));
        // Only when the joined text is no date and the run alone is one does the run replace the
        // text, so a date that already reads stays as joined.
        if (!read_date(box.text, layout) && read_date(run_, layout)) {
            box.text = run_;
            box.start = static_cast<int>(run_.size());
            box.length = 0;
        }
    }
    return true;
}

bool DateTyping::type_in_part(char c, BoxText& box, const DateLayout& layout) {
    if (is_date_separator(c)) {
        // After "5" in a day part, the box moves on to the month by itself. A "-" typed next is
        // swallowed instead of skipping the month.
        if (moved_on_) {  // belongs to the part the box left by itself
            moved_on_ = false;
            return true;
        }
        // A separator on an empty part or on the year ends part typing, and the run becomes plain
        // text.
        if (in_part_.empty() || part_ == 2) return false;
        ++part_;
        in_part_.clear();
        show_parts(box, true);
        return true;
    }
    const Part part = part_at(part_, layout);
    const std::string grown = in_part_ + c;
    // Once the year is complete, any further digit leaves part typing.
    if (finished_ || !fits(part, grown)) return false;
    in_part_ = grown;
    parts_[static_cast<std::size_t>(part_)] = grown;
    moved_on_ = false;
    // A complete day or month moves to the next part and selects it, so the next digit replaces
    // it.
    if (complete(part, grown)) {
        if (part_ < 2) {
            ++part_;
            in_part_.clear();
            moved_on_ = true;
            show_parts(box, true);
            return true;
        }
        finished_ = true;
    }
    show_parts(box, false);
    return true;
}

void DateTyping::show_parts(BoxText& box, bool select_part) const {
    box.text = parts_[0] + separators_[0] + parts_[1] + separators_[1] + parts_[2];
    int start = 0;
    // Each earlier part adds its length plus one separator. With parts "5", "11", "2025" and part_
    // 2, start is 2 + 3 = 5.
    for (int p = 0; p < part_; ++p) start += static_cast<int>(parts_[static_cast<std::size_t>(p)].size()) + 1;
    const int length = static_cast<int>(parts_[static_cast<std::size_t>(part_)].size());
    if (select_part) {
        box.start = start;
        box.length = length;
    } else {
        box.start = start + length;
        box.length = 0;
    }
}

// Erasing leaves the run in plain mode rather than None, so keys typed next go straight in as
// plain text without start_run clearing the box.
void DateTyping::erase(bool backward, BoxText& box) {
    mode_ = Mode::Plain;
    run_.clear();
    const int size = static_cast<int>(box.text.size());
    box.start = std::clamp(box.start, 0, size);
    box.length = std::clamp(box.length, 0, size - box.start);
    if (box.length == 0) {
        // With no selection, one character before the caret (backward) or after it is erased. At
        // the start or end of the text, nothing is.
        if (backward && box.start > 0) {
            --box.start;
            box.length = 1;
        } else if (!backward && box.start < size) {
            box.length = 1;
        }
    }
    box.text.erase(static_cast<std::size_t>(box.start), static_cast<std::size_t>(box.length));
    box.length = 0;
}

bool DateTyping::paste(std::string_view text, BoxText& box, const DateLayout& layout) {
    text = trimmed(text);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return is_digit(c) || is_date_separator(c); }))
        return false;
    // A whole date replaces the text at once and becomes the run, so digits typed next join it as
    // plain text.
    if (read_date(text, layout)) {
        mode_ = Mode::Plain;
        run_ = std::string(text);
        box.text = run_;
        box.start = static_cast<int>(run_.size());
        box.length = 0;
        return true;
    }
    // Every character has already passed type's filter, so each goes in. The first may start a run
    // from the selection as it stands.
    for (char c : text) type(c, box, layout);
    return true;
}

}  // namespace qz::platform
