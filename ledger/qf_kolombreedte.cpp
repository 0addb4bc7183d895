// The column-width dialog QF_KolomBreedte: four sliders for the transaction list's column widths.
#include "ledger/qf_kolombreedte.h"

#include <QSlider>
#include <exception>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/vensterlayout.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/dialoogknoppen.h"

namespace qz {

namespace {

// A slider's maximum together with the index of the setting that holds its width.
struct Schuif {
    int maximum;
    int instelling;
};
// Date, counter-party, category, amounts: range 0 to maximum, steps 100 and 200, a
// tick every 500.
constexpr Schuif kSchuiven[4] = {
    {1000, Kolombreedte_datum},
    {5000, Kolombreedte_vanaan},
    {5000, Kolombreedte_catagorie},
    {1500, Kolombreedte_bedrag},
};

}  // namespace

QF_KolomBreedte::QF_KolomBreedte(QF_Core& core) : core_(core), app_(core.app()) {
    setObjectName(QStringLiteral("QF_KolomBreedte"));
    Frame_1.move(60, 60, 4215, 1815);
    platform::Label* labels[4] = {&lbl_1, &lbl_2, &lbl_3, &lbl_4};
    for (int i = 0; i < 4; ++i) {
        // Label i and slider i share one row; the rows are 360 apart, so i = 2 gives a top of
        // 1080.
        const int top = 360 + 360 * i;
        labels[i]->move(240, top, 1095, 255);
        platform::Slider& s = Slider(i);
        s.move(1320, top, 2655, 255);
        s.set_range(0, kSchuiven[i].maximum);
        s.slider()->setSingleStep(100);
        s.slider()->setPageStep(200);
        s.slider()->setTickInterval(500);
        s.slider()->setTickPosition(QSlider::TicksBelow);
        // The index is passed along, but Slider_Change applies all four widths together.
        s.on_change = [this, i] { Slider_Change(i); };
    }
    chk_realtime.move(120, 1960, 1935, 255);
    chk_realtime.set_value(0);
    cmd_apply.move(2940, 1920, 1335, 375);
    cmd_apply.set_default(true);
    cmd_apply.on_click = [this] { cmd_apply_Click(); };
}

QF_KolomBreedte::~QF_KolomBreedte() = default;

// Indexes 0 to 2 give their own slider; any other index gives Slider_3.
platform::Slider& QF_KolomBreedte::Slider(int i) {
    switch (i) {
        case 0:
            return Slider_0;
        case 1:
            return Slider_1;
        case 2:
            return Slider_2;
        default:
            return Slider_3;
    }
}

void QF_KolomBreedte::interface_draw() {
    const QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core_);
    // The list's width is used only when its flag is 1 and its window exists; otherwise the dialog
    // is placed with a width of 0.
    const int lijst_breedte = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && lijst ? lijst->width() : 0;
    platform::place_by_anchor(*this, cmd_apply, core_.services().screen, lijst_breedte);
}

void QF_KolomBreedte::Set_taal() {
    set_caption(app_.Tekst(23, 0));
    Frame_1.set_caption(app_.Tekst(23, 1));
    lbl_1.set_caption(app_.Tekst(23, 2));
    lbl_2.set_caption(app_.Tekst(23, 3));
    lbl_3.set_caption(app_.Tekst(23, 4));
    lbl_4.set_caption(app_.Tekst(23, 5));
    cmd_apply.set_caption(app_.Tekst(23, 6));
    chk_realtime.set_caption(app_.Tekst(23, 7));
}

void QF_KolomBreedte::on_load() {
    interface_draw();
    Set_taal();
    for (int i = 0; i < 4; ++i)
        Slider(i).set_value(leading_int(app_.data.Instelling[kSchuiven[i].instelling]));
    double v = 0;
    // The box is ticked only when the setting reads as the number 1; an empty or non-numeric
    // setting leaves it unticked.
    const bool getal = Lees_als_getal(app_.data.Instelling[Kolombreedte_realtime], v);
    chk_realtime.set_value(getal && v == 1 ? 1 : 0);
}

void QF_KolomBreedte::Slider_Change(int /*index*/) {
    if (loaded() && chk_realtime.value() == 1) Pas_kolombreedte_toe();
}

// The widths are stored even when realtime movements already stored them. Pas_kolombreedte_toe
// catches its own errors, so the dialog closes either way.
void QF_KolomBreedte::cmd_apply_Click() {
    Pas_kolombreedte_toe();
    unload();
}

// All four widths and the realtime flag are written together, the settings are saved, and only
// then is the list laid out with them.
void QF_KolomBreedte::Pas_kolombreedte_toe() {
    try {
        for (int i = 0; i < 4; ++i)
            app_.data.Instelling[kSchuiven[i].instelling] = std::to_string(Slider(i).value());
        app_.data.Instelling[Kolombreedte_realtime] = chk_realtime.value() == 1 ? "1" : "0";
        Save_instellingen(app_);
        Lijstmutaties::interface_draw(core_);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F22-0");
    }
}

// The factory keeps core by reference, so core must outlive the registration.
void connect_kolombreedte(QF_Core& core) {
    core.windows().register_window(
        kKolombreedteVenster, [&core]() -> platform::Form* { return new QF_KolomBreedte(core); }, nullptr);
}

}  // namespace qz
