// What the ledger's small dialogs share: size and place, help buttons, category combos, untypeable combos.
#include "ledger/dialoog_layout.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <memory>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/vensterlayout.h"
#include "language/help.h"
#include "ledger/catagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/dialoogknoppen.h"

namespace qz {
namespace {

// Swallows the typed characters of a combo.
class Toetsfilter : public QObject {
  public:
    Toetsfilter(QObject* ouder, std::function<void(int)> on_key)
        : QObject(ouder), on_key_(std::move(on_key)) {}
    // Only key presses are handled. Arrows, Tab, Escape and keys with no printable text fall
    // through to the combo.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(object, event);
        auto* k = static_cast<QKeyEvent*>(event);
        int code = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            code = 13;
        else if (!k->text().isEmpty() && k->text().at(0).isPrint())
            code = k->text().at(0).unicode();
        if (code == 0) return QObject::eventFilter(object, event);
        // on_key may be empty; the key is still swallowed.
        if (on_key_) on_key_(code);
        // Enter still reaches the dialog's default button.
        return code != 13;
    }

  private:
    std::function<void(int)> on_key_;
};

// Looks every 10 ms until the window shows modal, for a minute at most (loading a window of a
// large file on a busy machine takes seconds).
void probeer_modaal(QF_Core& core, Venster v,
                    const std::shared_ptr<std::function<void(platform::Form&)>>& doe,
                    const std::shared_ptr<QElapsedTimer>& klok) {
    // The window may not be loaded yet, so a null form only means trying again later.
    platform::Form* f = core.windows().loaded(v);
    if (f && f->showing_modal()) {
        (*doe)(*f);
        return;
    }
    // Once a minute has passed, retries stop and doe is never called. The timer's context object
    // is core, so a pending retry is dropped if core goes away.
    if (klok->elapsed() < 60000)
        QTimer::singleShot(10, &core, [&core, v, doe, klok] { probeer_modaal(core, v, doe, klok); });
}

}  // namespace

void Set_layout(QF_Core& core, platform::Form& venster, const platform::CommandButton& anker,
                platform::CommandButton& help, platform::CommandButton& help_icon) {
    Toepassing& app = core.app();
    const QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core);
    // The list width is passed only while flag 1 is set for the list window and that window
    // exists; otherwise 0 centres on the screen.
    const int lijst_breedte = app.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && lijst ? lijst->width() : 0;
    platform::place_by_anchor(venster, anker, core.services().screen, lijst_breedte);
    double v = 0;
    // Only a setting that reads as exactly 0 or 1 changes the buttons; any other value leaves
    // their visibility as it was.
    if (Lees_als_getal(app.data.Instelling[Instelling_help], v) && (v == 0 || v == 1)) {
        help.set_visible(v == 1);
        help_icon.set_visible(v == 1);
    }
}

// Both lists are appended to, not cleared, so the combo and ids stay parallel only if they held
// equal counts before. A record with too few fields gets an empty name or id.
void Vul_catagorie_combo(Toepassing& app, platform::ComboBox& namen, std::vector<std::string>& ids) {
    namen.add_item("");
    ids.emplace_back();
    for (std::string_view record : app.data.lst_catagorien) {
        const std::vector<std::string> f = split_fields(record);
        namen.add_item(f.size() > 0 ? f[0] : std::string());
        ids.push_back(f.size() > 3 ? f[3] : std::string());
    }
}

void Kies_catagorie(Toepassing& app, const platform::ComboBox& namen, platform::ComboBox& ids,
                    platform::Label& omschrijving) {
    const int i = namen.list_index();
    // With no pick (-1), or a pick past the ids, nothing changes. Entry 0 has an empty id, so it
    // clears the description.
    if (i < 0 || i >= ids.list_count()) return;
    ids.set_list_index(i);
    omschrijving.set_caption(Catagorie_veld(app, ids.list(i), "omschrijving"));
}

void blokkeer_toetsen(platform::ComboBox& combo, std::function<void(int key)> on_key) {
    // The filter is parented to the combo widget, so Qt deletes it together with the combo.
    combo.combo()->installEventFilter(new Toetsfilter(combo.combo(), std::move(on_key)));
}

void bij_modaal_venster(QF_Core& core, Venster v, std::function<void(platform::Form&)> doe) {
    // The action and clock are shared so that each rescheduled retry holds them. The 0 ms timer
    // makes the first try run only once control returns to the event loop, after the modal window
    // has started.
    auto d = std::make_shared<std::function<void(platform::Form&)>>(std::move(doe));
    auto klok = std::make_shared<QElapsedTimer>();
    klok->start();
    QTimer::singleShot(0, &core, [&core, v, d, klok] { probeer_modaal(core, v, d, klok); });
}

void f1_help(QF_Core& core, QWidget& venster, Venster v) {
    // core is captured by reference, so it must outlive the window.
    platform::on_f1_key(venster,
                        [&core, v] { Show_help(core.app(), core.services().help, f1_help_context(v)); });
}

}  // namespace qz
