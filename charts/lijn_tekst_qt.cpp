// The line chart's texts as pixel masks in the desktop's free fonts without smoothing, amounts in own digits.
#include "charts/lijn_tekst_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "charts/lijn_cijfers.h"
#include "platform/qt_tekst.h"

namespace qz {

std::string vrij_lettertype(const std::string& lettertype) {
    if (lettertype == "MS Serif") return "Liberation Serif";
    if (lettertype == "MS Sans Serif") return "Liberation Sans";
    return lettertype;
}

TekstMasker QtTekstvormer::vorm(const std::string& tekst, const std::string& lettertype, double punten) {
    const auto key = std::make_tuple(tekst, lettertype, punten);
    if (const auto it = cache_.find(key); it != cache_.end()) return it->second;

    // Points at 96 dpi, as the twips of the drawing.
    const int pixels = std::max(1, static_cast<int>(punten * 96.0 / 72.0 + 0.5));
    // An amount in the chart's own digits: a cell of 8 pixels to a label of 6 points.
    if (is_figuur(tekst)) return figuur_masker(tekst, std::max(1, pixels / 8));
    QFont font(QString::fromStdString(vrij_lettertype(lettertype)));
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QString t = platform::to_qt(tekst);
    const QFontMetrics fm(font);
    const int w = std::max(1, fm.horizontalAdvance(t) + 2);
    const int h = std::max(1, fm.height());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(0, fm.ascent(), t);
    }
    TekstMasker m;
    m.breedte = w;
    m.hoogte = h;
    m.bits.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            m.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                qGray(rij[x]) < 128 ? 1 : 0;
    }
    if (cache_.size() > 4096) cache_.clear();
    cache_.emplace(key, m);
    return m;
}

}  // namespace qz
