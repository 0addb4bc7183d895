// The version-check window QF_tb_internet_update: shows the steps of the check and closes when it ends.
#include "language/qf_tb_internet_update.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <cmath>

#include "language/help.h"
#include "platform/dialoogknoppen.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {

// What the check shows goes to the window while it is open. The window may be closed,
// and destroyed, while the query waits for its answer (the program's events run
// meanwhile), so the check holds this instead of the window itself.
class QF_tb_internet_update::View : public VersionCheckView {
  public:
    explicit View(QF_tb_internet_update* w) : w_(w) {}
    ~View() override {
        if (busy_) QApplication::restoreOverrideCursor();
    }
    void show_version(const std::string& text) override {
        if (!open()) return;
        w_->lbl_versie.set_caption(text);
        w_->lbl_versie.widget()->repaint();
    }
    void show_status(const std::string& text) override {
        if (!open()) return;
        w_->Toon_status(text);
        w_->lbl_status.widget()->repaint();
    }
    void set_progress(int value) override {
        if (open()) w_->ProgressBar.set_value(value);
    }
    void set_busy(bool busy) override {
        if (busy == busy_) return;
        busy_ = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    bool is_open() const override { return open(); }
    void close() override {
        if (open()) w_->unload();
    }

  private:
    bool open() const { return w_ && w_->loaded(); }
    QPointer<QF_tb_internet_update> w_;
    bool busy_ = false;
};

QF_tb_internet_update::QF_tb_internet_update(QF_Core& core, platform::HttpClient& http)
    : core_(core), http_(http) {
    set_open_flag(&core_.app().data.Vlag(Venster::QF_tb_internet_update));
    // A fixed single border: the window keeps its size.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    Pic_update.move(120, 240, 495, 495);
    const QIcon icon = platform::theme_icon("system-software-update");
    if (!icon.isNull()) Pic_update.set_picture(icon.pixmap(32, 32).toImage());
    lbl_2.move(840, 240, 810, 195);
    lbl_versie.move(1680, 240, 2775, 195);
    lbl_1.move(840, 525, 810, 195);
    // A longer step takes a second line.
    lbl_status.move(1680, 525, 2775, 390);
    lbl_status.set_word_wrap(true);
    lbl_status.label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (platform::Label* l : {&lbl_1, &lbl_2}) {
        QFont f = l->widget()->font();
        f.setBold(true);
        l->widget()->setFont(f);
    }
    status_bar_widget->setSizeGripEnabled(false);
    StatusBar.add_panel(1000);
    StatusBar.add_panel(3650);

    platform::on_f1_key(*this, [this] {
        Show_help(core_.app(), core_.services().help, f1_help_context(Venster::QF_tb_internet_update));
    });
}

QF_tb_internet_update::~QF_tb_internet_update() = default;

void QF_tb_internet_update::on_load() {
    QF_Data& data = core_.app().data;
    if (data.Vlag(Venster::QF_Properties) == 1) core_.windows().unload(Venster::QF_Properties);
    if (data.Vlag(Venster::QF_Wizzard) == 1) core_.windows().unload(Venster::QF_Wizzard);
    Set_layout();
    update();
    Set_taal();
}

void QF_tb_internet_update::Set_layout() {
    const int hoogte = 1650;
    const int breedte = 4650;
    const int werkhoogte = static_cast<int>(
        std::nearbyint(static_cast<double>(platform::to_twips(core_.frameGeometry().height()) - 1415)));
    const int top = (werkhoogte - hoogte) / 2;
    const int left = (core_.menu_toolbar().width() - breedte) / 2;
    move_to(left, top, breedte, hoogte);

    StatusBar.set_panel_width(1, 1000);
    StatusBar.set_panel_width(2, breedte - 1000);
    ProgressBar.bar()->setTextVisible(false);
    ProgressBar.set_max(5);
    ProgressBar.set_value(0);
    place_status_bar();
}

// The status bar along the bottom; the progress bar lies on its second panel.
void QF_tb_internet_update::place_status_bar() {
    const int balk = status_bar_widget->sizeHint().height();
    status_bar_widget->setGeometry(0, QWidget::height() - balk, QWidget::width(), balk);
    const int paneel2 = platform::to_pixels(StatusBar.panel_width(1));
    ProgressBar.widget()->setGeometry(paneel2 + platform::to_pixels(40),
                                      QWidget::height() - balk + platform::to_pixels(40),
                                      std::max(0, platform::to_pixels(StatusBar.panel_width(2) - 200)),
                                      std::max(0, balk - platform::to_pixels(60)));
    ProgressBar.widget()->raise();
}

void QF_tb_internet_update::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    place_status_bar();
}

void QF_tb_internet_update::Set_taal() {
    const Toepassing& app = core_.app();
    set_caption(app.Tekst(10, 0));
    lbl_1.set_caption(app.Tekst(10, 1));
    lbl_2.set_caption(app.Tekst(10, 2));
    StatusBar.set_panel_text(1, app.Tekst(10, 14));
    if (status_item_ >= 0) lbl_status.set_caption(": " + app.Tekst(10, status_item_) + status_rest_);
}

void QF_tb_internet_update::Toon_status(const std::string& tekst) {
    lbl_status.set_caption(tekst);
    // Which step of the check it names, with what follows the step's text.
    status_item_ = -1;
    status_rest_.clear();
    for (int item : {3, 4, 7, 8, 9}) {
        const std::string stap = ": " + core_.app().Tekst(10, item);
        if (tekst.compare(0, stap.size(), stap) != 0) continue;
        status_item_ = item;
        status_rest_ = tekst.substr(stap.size());
        return;
    }
}

bool QF_tb_internet_update::IsConnected() {
    return http_.is_connected();
}

void QF_tb_internet_update::Versievraag() {
    // Only what outlives the window is used once the check has begun.
    View view(this);
    Toepassing& app = core_.app();
    platform::HttpClient& http = http_;
    platform::Clock& klok = core_.services().clock;
    const std::chrono::milliseconds wachttijd = timeout;
    qz::Versievraag(app, http, klok, view, wachttijd);
}

}  // namespace qz
