// The splash window of start-up with its five step icons, and the About box (QF_popup).
#include "app/qf_popup.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <exception>

#include "platform/qt_tekst.h"

namespace qz {
namespace {

constexpr int kBreedte = 6465;
constexpr int kHoogteSplash = 3615;
constexpr int kHoogteOver = 5740;
constexpr std::uint32_t kAchtergrond = 0xE0E0E0;  // RGB(224, 224, 224)

// The five loading steps: the counter value, the caption (text 7.x) and the step icon.
struct Stap {
    int teller;
    int tekst;
    int icoon;
};
constexpr Stap kStappen[] = {{10, 6, 1}, {40, 7, 2}, {50, 8, 3}, {70, 9, 4}, {80, 10, 5}};

// Captions used while the language tables have none.
constexpr const char* kReserveTeksten[] = {"Loading: Settings ...", "Loading: DuziRurodas ...",
                                           "Loading: Modules ...", "Loading: Graphics ...",
                                           "Starting interface"};

// A step icon: a filled disc, green when lit, grey when not.
QImage step_icon(bool lit) {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(96, 96, 96), 1.5));
    p.setBrush(lit ? QColor(64, 176, 72) : QColor(192, 192, 192));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    return img;
}

// The people thanked in the About box.
constexpr const char* kNamen[] = {"The testers of the first versions", "The translators",
                                  "Everyone who sent in a bank's export format",
                                  "Everyone who reported a fault", "Family and friends"};

}  // namespace

QF_popup::QF_popup(Toepassing& app, platform::ScreenFacts& screen, QWidget* owner)
    : platform::Form(owner), app_(app), screen_(screen) {
    set_open_flag(&app_.data.Vlag(Venster::QF_popup));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kAchtergrond));
    setPalette(pal);

    lbl_type.move(880, 720, 5175, 480);
    lbl_type.set_font("Arial", 18, true);
    const int links[] = {2925, 3645, 4365, 5085, 5760};
    for (int n = 0; n < 5; ++n) {
        for (int i = 0; i < 2; ++i) {
            auto box = std::make_unique<platform::PictureBox>(this);
            box->move(links[n], 2040 + i * 495, 495, 495);
            box->set_picture(step_icon(i == 0));
            loadpic_[n][i] = std::move(box);
        }
    }
    // The loading caption takes a second line, level with the step icons, when its text
    // is longer than the space before them.
    loader.move(765, 2085, 2100, 450);
    loader.set_word_wrap(true);
    ProgressBar.move(720, 2640, 5565, 255);
    ProgressBar.set_min(0);
    ProgressBar.set_max(90);
    ProgressBar.set_value(0);
    ProgressBar.bar()->setTextVisible(false);

    // The thanks panel spans the width of the progress bar, so that its bold heading fits
    // on one line.
    Pic_dankwoord.move(720, 1200, 5565, 1695);
    Pic_dankwoord.set_back_color(0xF4F4F4);
    lbl_1.move(120, 90, 5325, 300);
    lbl_1.set_font("Arial", 8, true);
    for (int k = 0; k < 5; ++k) {
        lbl_naam[k] = std::make_unique<platform::Label>(Pic_dankwoord.widget());
        lbl_naam[k]->move(240, 450 + k * 240, 4815, 240);
        lbl_naam[k]->set_caption(kNamen[k]);
    }
    lbl_2.move(880, 3600, 1200, 240);
    lbl_nfo_1.move(2085, 3600, 2400, 240);
    // Where more information is found and the maker's address: each has room for two
    // lines, the first in the free band under the version.
    lbl_5.move(880, 3960, 5400, 480);
    lbl_6.move(880, 4560, 5400, 480);
    lbl_5.set_word_wrap(true);
    lbl_6.set_word_wrap(true);
    cmd_annuleer.move(4920, 5160, 1300, 375);

    Timer1.set_interval(1300);
    Timer2.set_interval(100);
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Timer2.on_timer = [this] { Timer2_Timer(); };
    cmd_annuleer.on_click = [this] { unload(); };

    // A click on a label or picture is not a click on the window's own surface.
    for (QWidget* w : findChildren<QWidget*>()) w->setAttribute(Qt::WA_NoMousePropagation, true);
}

QF_popup::~QF_popup() = default;

void QF_popup::on_load() {
    Splash_teller = 0;
    Layout_popup();
    Set_taal();
    // Centred on the screen.
    const int tpp = screen_.twips_per_pixel();
    set_left((screen_.width_pixels() * tpp - kBreedte) / 2);
    set_top((screen_.height_pixels() * tpp - height()) / 2);
}

void QF_popup::Layout_popup() {
    for (int n = 1; n <= 5; ++n) Loadpic(n, 1).move(Loadpic(n, 0).left(), Loadpic(n, 0).top(), 495, 495);
    if (app_.data.Over_modus == "1") {
        setFixedSize(platform::to_pixels(kBreedte), platform::to_pixels(kHoogteOver));
        ProgressBar.set_visible(false);
        loader.set_visible(false);
        Timer1.set_enabled(false);
        Timer2.set_enabled(false);
        for (int n = 1; n <= 5; ++n) {
            Loadpic(n, 0).set_visible(false);
            Loadpic(n, 1).set_visible(false);
        }
        Pic_dankwoord.set_visible(true);
        // Return and Escape close the About box as its Close button does.
        set_default_button(cmd_annuleer);
        set_cancel_button(cmd_annuleer);
        Toon_info();
    } else {
        Timer1.set_enabled(true);
        Timer2.set_enabled(true);
        setFixedSize(platform::to_pixels(kBreedte), platform::to_pixels(kHoogteSplash));
        Pic_dankwoord.set_visible(false);
        // The Close button lies below the splash's edge; it takes no key there either.
        cmd_annuleer.set_visible(false);
        for (int n = 1; n <= 5; ++n) Loadpic(n, 0).set_visible(false);
    }
}

void QF_popup::Toon_info() {
    lbl_nfo_1.set_caption(app_.data.Programma_versie);
}

void QF_popup::Set_taal() {
    for (int k = 0; k < 5; ++k) {
        std::string& slot = app_.taal.Slot(7, 6 + k);
        if (slot.empty()) slot = kReserveTeksten[k];
    }
    lbl_1.set_caption(app_.Tekst(7, 0));
    lbl_2.set_caption(app_.Tekst(7, 1));
    lbl_5.set_caption(app_.Tekst(7, 4));
    lbl_6.set_caption(app_.Tekst(7, 5));
    cmd_annuleer.set_caption(app_.Tekst(7, 14));
    lbl_type.set_caption("ZODERUV " + app_.data.Programma_versie);
}

void QF_popup::Timer1_Timer() {
    unload();
}

void QF_popup::Timer2_Timer() {
    try {
        Splash_teller += 10;
        for (const Stap& s : kStappen) {
            if (Splash_teller != s.teller) continue;
            loader.set_caption(app_.Tekst(7, s.tekst));
            Loadpic(s.icoon, 0).set_visible(true);
            Loadpic(s.icoon, 1).set_visible(false);
        }
        if (Splash_teller < 90) ProgressBar.set_value(Splash_teller);
    } catch (const std::exception&) {
        unload();
    }
}

void QF_popup::Form_Click() {
    if (app_.data.Over_modus == "1") unload();
}

void QF_popup::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Form_Click();
}

void QF_popup::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    Form_Click();
}

void QF_popup::paintEvent(QPaintEvent* event) {
    platform::Form::paintEvent(event);
    // The product artwork: a band behind the product label and a thin border.
    QPainter p(this);
    QLinearGradient band(0, 0, QWidget::width(), 0);
    band.setColorAt(0, QColor(46, 84, 140));
    band.setColorAt(1, QColor(120, 160, 210));
    p.fillRect(QRect(0, 0, QWidget::width(), platform::to_pixels(600)), band);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qz
