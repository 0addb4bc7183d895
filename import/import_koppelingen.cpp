// The bank import's connections to the main window: import window, filter wizard, listing, bank web site.
#include "import/import_koppelingen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>
#include <memory>
#include <vector>

#include "app/filterbestand.h"
#include "app/functies.h"
#include "app/mutaties.h"
#include "app/qf_core.h"
#include "app/rooktest.h"
#include "app/wijzigingen.h"
#include "base/bestanden.h"
#include "import/qf_duziruroda.h"
#include "import/qf_duziruroda_mail.h"
#include "import/qf_importeer.h"
#include "language/openmet.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// The width of the transaction list window while it is loaded, else 0.
std::function<int()> list_width(QF_Core& core) {
    return [&core] {
        const platform::Form* f = core.windows().loaded(Venster::QF_tb_LijstMutaties);
        return f ? f->width() : 0;
    };
}

// What follows an import: the sort, the transaction list (which closes the import window
// and asks about the balance), categorising and the open charts.
Import_vervolg import_vervolg(QF_Core& core) {
    Import_vervolg v;
    v.sorteer = [&core](const Geimporteerde_regels& nieuw) {
        Sorteer_mutaties(core.app(), Lijstmutaties::voortgang(core), nieuw);
        core.Set_knoppen_status();
    };
    v.refresh_lijst = [&core](bool na_import) {
        Lijstmutaties::Refresh_mutaties(core, na_import ? Na_import::Ja : Na_import::Nee);
    };
    v.categoriseer_alles = [&core] { core.mnu_categoriseer_alles_Click(); };
    v.ververs_grafieken = [&core] { core.changes().announce(Change::TransactionList); };
    return v;
}

// The web site of the default bank filter (setting 24).
void bank_website(QF_Core& core) {
    Toepassing& app = core.app();
    try {
        const std::string& naam = app.data.Instelling[24];
        if (naam.empty()) {
            app.berichten.show(Regels({app.Tekst(1, 59), app.Tekst(1, 60)}), "", MsgIcon::Information,
                               MsgButtons::Ok);
            return;
        }
        const std::string pad = app.data.Filter_map + naam + ".fil";
        if (!Bestand_bestaat(pad) || !Load_filter(app, pad)) return;
        // A filter file can come from anyone: only a web address is opened. Anything else
        // counts as no web site, and the user is told to mend the filter.
        const std::string& adres = app.data.Filter.FF[24];
        if (!is_web_address(adres)) {
            app.berichten.show(Regels({app.Tekst(1, 61), app.Tekst(1, 62)}), "", MsgIcon::Information,
                               MsgButtons::Ok);
            return;
        }
        Class_openmet(app, core.services()).OpenDialog(adres);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-1");
    }
}

// Smoke-test step "importeer PATH": the import window opens from the menu, takes the bank
// file as the browse button would and imports it with the default filter. From then on
// every message box is answered as a user would (OK, and No to a question); the step
// reports the boxes of the import and the number of transactions.
void rooktest_importeer(QF_Core& core, const std::string& pad, std::ostream& verslag) {
    auto boxes = std::make_shared<std::vector<std::string>>();
    auto* antwoord = new QTimer(&core);
    antwoord->setInterval(20);
    QObject::connect(antwoord, &QTimer::timeout, &core, [boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes->push_back(platform::from_qt(box->text()));
        QAbstractButton* knop = box->button(QMessageBox::No);
        if (!knop) knop = box->button(QMessageBox::Ok);
        if (knop) knop->click();
    });
    antwoord->start();
    // Runs inside the import window's modal showing.
    QTimer::singleShot(0, &core, [&core, pad] {
        auto* w = dynamic_cast<QF_Importeer*>(core.windows().loaded(Venster::QF_Importeer));
        if (!w) return;
        w->txt_MuBestand.set_text(pad);
        w->txt_filename.set_text(pad.substr(pad.find_last_of('/') + 1));
        w->cmd_importeer.set_enabled(true);
        w->cmd_importeer.click();
    });
    core.menu("mnu_bank_importeer").click();
    for (std::string t : *boxes) {
        for (char& c : t)
            if (c == '\r' || c == '\n') c = '|';
        verslag << "box:" << t << '\n';
    }
    boxes->clear();
    verslag << "transactions:" << core.app().data.lst_mutaties.size() << '\n';
}

}  // namespace

void connect_import(QF_Core& core) {
    registreer_rooktest_stap("importeer", rooktest_importeer);

    core.windows().register_window(Venster::QF_Importeer, [&core]() -> platform::Form* {
        return new QF_Importeer(core.app(), core.services(), import_vervolg(core), list_width(core));
    });
    core.windows().register_window(Venster::QF_DuziRuroda, [&core]() -> platform::Form* {
        return new QF_DuziRuroda(core.app(), core.services(), list_width(core));
    });
    core.windows().register_window(Venster::QF_DuziRuroda_Mail, [&core]() -> platform::Form* {
        return new QF_DuziRuroda_Mail(core.app(), core.services(), list_width(core));
    });
    core.connect_command(Command::mnu_bank_website, [&core] { bank_website(core); });
}

}  // namespace qz
