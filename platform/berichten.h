// Message boxes as the windows and the core use them. Texts are Windows-1252 with
// CR LF line breaks, as the language tables hold them; the implementation converts.
// This header is plain C++ so that core code can report through it.

#pragma once

#include <string>
#include <string_view>

namespace qz::platform {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
// YesNoCancel: Escape and the close box answer Cancel.
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// The program's title, carried by every box that names no title of its own.
inline constexpr const char* kStandaardTitel = "QuilloryZozadiz";

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // An empty title means the program's title.
    virtual MsgAnswer show(std::string_view text, std::string_view title, MsgIcon icon,
                           MsgButtons buttons) = 0;
};

}  // namespace qz::platform
