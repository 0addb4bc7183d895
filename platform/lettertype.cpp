// The program's font: an 8-point sans-serif at the pixels of the twips layouts, made every widget's font.
#include "platform/lettertype.h"

#include <QApplication>
#include <QStringList>

namespace qz::platform {

QFont program_font() {
    QFont f;
    f.setFamilies(
        {QString::fromLatin1(kProgramFontFamily), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(kProgramFontPixels);
    return f;
}

void use_program_font() {
    QApplication::setFont(program_font());
}

}  // namespace qz::platform
