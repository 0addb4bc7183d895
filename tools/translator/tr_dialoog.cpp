// What the translator's three dialogs share: the information band, the typed-text check and the size rule.
#include "tools/translator/tr_dialoog.h"

#include <QLineEdit>

#include "base/tekst.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz::translator {

// The band is 900 twips high and the picture sits 120 twips in; the text starts at 840 with width
// breedte - 960, so with breedte 6060 it runs to 5940 and leaves 120 twips at the right.
void Zet_infobalk(platform::PictureBox& balk, platform::PictureBox& mannetje, platform::Label& info,
                  int breedte, std::string_view tekst, std::string_view icoon) {
    balk.move(0, 0, breedte, 900);
    balk.set_back_color(0xFFFFFF);
    mannetje.move(120, 150, 600, 600);
    mannetje.set_back_color(0xFFFFFF);
    const QIcon plaatje = platform::theme_icon(icoon);
    // With no theme icon of that name the picture box stays empty on its white ground.
    if (!plaatje.isNull()) mannetje.set_picture(plaatje.pixmap(40, 40).toImage());
    info.move(840, 45, breedte - 960, 810);
    info.set_word_wrap(true);
    info.set_caption(tekst);
}

void Set_form_size(platform::Form& venster, const platform::CommandButton& knop) {
    venster.set_width(knop.left() + knop.width() + 180);
    venster.set_height(knop.top() + knop.height() + 580);
}

std::string getypte_tekst(const platform::TextBox& vak, bool* past) {
    // The fit is judged on the UTF-8 text, before the conversion to Windows-1252 that the caller
    // receives.
    const std::string utf8 = vak.line_edit()->text().toUtf8().toStdString();
    *past = fits_cp1252(utf8);
    return utf8_to_cp1252(utf8);
}

}  // namespace qz::translator
