// The one key filter of the program's filtered boxes: which keys insert characters,
// and the rule that judges the text they would leave.
//
// A key filter judges only the characters that a key (or a paste) would insert. Keys
// that insert nothing (Tab, Shift+Tab, Return, Escape, the arrows, Home, End,
// Backspace, Delete and the shortcuts Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z) keep the meaning
// they have in every text box. Typing over a selection replaces it, so the judgement
// is on the whole text that would result; a paste is judged whole.

#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QKeyEvent;
class QWidget;

namespace qz::platform {

// Whether a box takes character c (a Windows-1252 byte) right after the text before
// it. A rule may tell the user why it refuses (it is asked only while judging what a
// key or paste would insert). A control character never reaches a rule: a filtered box
// holds none, however it came in (typed, pasted, dropped or from an input method). Nor
// does a character that Windows-1252 cannot hold (a Polish l-stroke, a Cyrillic letter):
// it has no byte for a rule to judge and no place in the files, so a filtered box
// refuses it in the same way.
using CharacterRule = std::function<bool(unsigned char c, std::string_view before)>;

// The rule of a box that takes every character the files can hold (a password box): the
// filter alone then refuses control characters and what Windows-1252 cannot hold.
bool every_character(unsigned char c, std::string_view before);

// True when every character of the text passes the rule after the characters before
// it, so that the text could have been typed from an empty box. An empty text passes;
// a text with a control character (0 to 31, 127) does not.
bool passes_rule(const CharacterRule& rule, std::string_view text);
// Whether a filtered box may hold the text it would show after a key, paste or drop
// (composed first, see composed()): every character of it is one that Windows-1252
// holds, and passes_rule holds.
bool box_may_hold(const CharacterRule& rule, const QString& text);

// The text as a box takes it: composed (Unicode normal form C), so that a letter written
// as a base and an accent ("e" and U+0301, as many files and other systems write it)
// is the one letter ("\u00E9"). A box judges and holds what came in composed so.
QString composed(const QString& text);

// True when the files can hold the text as it stands: every character of it has its byte
// in Windows-1252. The characters themselves are judged, so a lone half of a surrogate
// pair (U+D800 to U+DFFF), which no conversion can carry, is refused like any other
// character the files cannot hold. Every box whose text is stored takes only such a text.
bool storable(const QString& text);

// The words a box says beside it when it refuses a character that the files cannot hold.
// The program gives them in its language (they are asked for each time, so that they
// follow a change of language); without them the box says them in English.
void set_unstorable_words(std::function<std::string()> words);
std::string unstorable_words();
// Tells the user at the box that it did not take what was typed, pasted or dropped: the
// desktop's beep, and the words in a tip under the box (a label of the box's window named
// kUnstorableTip) for kUnstorableTipMs.
void say_unstorable(QWidget* box);
inline constexpr const char* kUnstorableTip = "unstorable_tip";
inline constexpr int kUnstorableTipMs = 4000;

// The characters a key would insert into a text box: its text for a printable key
// without Ctrl, the clipboard's text for the paste keys; nothing for every other key.
std::optional<QString> inserted_by_key(const QKeyEvent& key);

// The text that inserting `inserted` would leave: `text` with the characters from
// `selection_start` (length `selection_length`, 0 for the caret alone) replaced.
QString text_after_insert(const QString& text, int selection_start, int selection_length,
                          const QString& inserted);

// True when `now` holds characters that `before` did not have at their place, so that
// the edit inserted something (and not only removed characters).
bool edit_inserts(const QString& before, const QString& now);

}  // namespace qz::platform
