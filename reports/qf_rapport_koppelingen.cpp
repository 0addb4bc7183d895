// The connections of the export dialog, the CSV command and the notes window to the main window.
#include "reports/qf_rapport_koppelingen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <memory>
#include <vector>

#include "app/qf_core.h"
#include "app/rooktest.h"
#include "base/bestanden.h"
#include "language/eigen_teksten.h"
#include "language/openmet.h"
#include "ledger/dialoog_layout.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/controls.h"
#include "platform/qt_diensten.h"
#include "platform/qt_tekst.h"
#include "platform/rooktest_opdrachten.h"
#include "reports/csv_export.h"
#include "reports/exportbestand.h"
#include "reports/qf_htmlexport.h"
#include "reports/qf_notities.h"

namespace qz {
namespace {

// The transaction list must be open to export: else the user is told so; true when it is.
bool lijst_open(QF_Core& core) {
    Toepassing& app = core.app();
    if (app.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && Lijstmutaties::venster(core)) return true;
    app.berichten.show(Regels({app.Tekst(17, 11), app.Tekst(17, 12)}), "", platform::MsgIcon::Exclamation,
                       platform::MsgButtons::Ok);
    return false;
}

void export_dialoog(QF_Core& core, const char* code) {
    try {
        if (!lijst_open(core)) return;
        if (platform::Form* f = core.windows().load(Venster::QF_HTMLExport)) f->show_modal(&core);
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, code);
    }
}

void csv_command(QF_Core& core) {
    Toepassing& app = core.app();
    try {
        if (!lijst_open(core)) return;
        platform::FileDialogRequest vraag;
        vraag.title = app.Tekst(1, 123);
        vraag.folder = app.data.Data_map;
        vraag.filter_description = app.Tekst(1, 124);
        vraag.filter_pattern = "*.csv";
        const std::optional<std::string> pad = core.services().file_dialogs.save_file(vraag);
        if (!pad || pad->empty()) return;
        if (!Schrijf_csv_export(core, *pad)) return;
        Open_exportbestand(app, core.services(), *pad);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-9");
    }
}

// Smoke-test steps: an export as the dialog or the command makes it, to the file it
// writes without a name of the user's choice, without opening the file afterwards.
void registreer_stappen() {
    auto dialoog_stap = [](bool xml) {
        return [xml](QF_Core& core, const std::string&, std::ostream& verslag) {
            if (!Lijstmutaties::venster(core)) {
                verslag << "no list\n";
                return;
            }
            auto* d = dynamic_cast<QF_HTMLExport*>(core.windows().load(Venster::QF_HTMLExport));
            if (!d) {
                verslag << "no dialog\n";
                return;
            }
            d->opt_type(xml ? 1 : 0).set_value(true);
            if (!xml) d->chk_gem.set_value(1);
            const std::string pad = d->Automatisch_pad();
            Reden fout;
            make_folders(pad.substr(0, pad.rfind('/')));
            if (Schrijf_exportbestand(pad, d->Maak_exporttekst(), &fout))
                verslag << pad << '\n';
            else
                verslag << "failed: " << fout.engels() << '\n';
            d->unload();
        };
    };
    registreer_rooktest_stap("export_html", dialoog_stap(false));
    // "exporteer_html": the HTML report as the user exports it with the dialog, which then
    // opens it on the desktop as it is; each message shown meanwhile, until the desktop's
    // opener has given its verdict, is reported on one line and answered with OK.
    registreer_rooktest_stap("exporteer_html", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        if (!Lijstmutaties::venster(core)) {
            verslag << "no list\n";
            return;
        }
        bij_modaal_venster(core, Venster::QF_HTMLExport, [](platform::Form& f) {
            auto& d = dynamic_cast<QF_HTMLExport&>(f);
            d.opt_type(0).set_value(true);
            d.chk_filename.set_value(0);
            d.cmd_exporteer.click();
        });
        auto berichten = std::make_shared<std::vector<std::string>>();
        QTimer kijker;
        kijker.setInterval(10);
        QObject::connect(&kijker, &QTimer::timeout, &core, [berichten] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("qz_rooktest_gezien").toBool()) return;
            box->setProperty("qz_rooktest_gezien", true);
            berichten->push_back(platform::op_een_regel(platform::from_qt(box->text())));
            QPointer<QMessageBox> p(box);
            QTimer::singleShot(0, box, [p] {
                if (QAbstractButton* ok = p ? p->button(QMessageBox::Ok) : nullptr) ok->click();
            });
        });
        kijker.start();
        core.menu("mnu_export_html").click();
        // The desktop's opener may give its verdict only after its search: the step waits
        // for it (at most 20 seconds), as the user would see its message then.
        if (auto* opener = dynamic_cast<platform::QtDocumentOpener*>(&core.services().opener)) {
            QElapsedTimer klok;
            klok.start();
            while (opener->running() > 0 && klok.elapsed() < 20000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            // A message box that came with the verdict is seen and answered.
            while (klok.elapsed() < 20000 && QApplication::activeModalWidget())
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        kijker.stop();
        verslag << "exporteer_html [";
        for (std::size_t i = 0; i < berichten->size(); ++i) verslag << (i ? " | " : "") << (*berichten)[i];
        verslag << "]\n";
    });
    registreer_rooktest_stap("export_xml", dialoog_stap(true));
    registreer_rooktest_stap("export_csv", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        const std::string pad = core.app().data.Data_map + "export.csv";
        if (Lijstmutaties::venster(core) && Schrijf_csv_export(core, pad))
            verslag << pad << '\n';
        else
            verslag << "failed\n";
    });
}

}  // namespace

bool Schrijf_csv_export(QF_Core& core, const std::string& pad) {
    Toepassing& app = core.app();
    QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core);
    if (!lijst) return false;
    std::string tekst;
    {
        platform::WaitCursor zandloper;
        Lijstweergave_rijen rijen(lijst->LV_browse_mutaties);
        Exportbron bron = Maak_exportbron(core, rijen);
        tekst = Maak_csv_tekst(bron);
    }
    Reden fout;
    if (!Schrijf_exportbestand(pad, tekst, &fout)) {
        Toon_foutmelding(app, fout, "#F2-9");
        return false;
    }
    return true;
}

namespace {

// The file was written but nothing showed it: the user is told where it is and why.
void niet_getoond(Toepassing& app, const std::string& pad, const std::string& reden) {
    app.berichten.show(Regels({Eigen_tekst(app.taal, eigen_tekst::kBestandGeschreven), "", pad, "", reden}),
                       "", platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

std::string opener_reden(Toepassing& app, const Reden& fout) {
    using namespace eigen_tekst;
    return fout.empty() ? Eigen_tekst(app.taal, kNietGeopend)
                        : Eigen_tekst(app.taal, kNietGeopendOmdat) + " " + In_taal(app.taal, fout);
}

}  // namespace

void Open_exportbestand(Toepassing& app, const platform::Services& diensten, const std::string& pad) {
    if (desktop_has_program_for(mime_type_of_file(pad))) {
        // The desktop's opener may find out only after a search that it cannot show the
        // file after all; the user is then told as when it fails at once.
        auto later = [&app, pad](const Reden& fout) { niet_getoond(app, pad, opener_reden(app, fout)); };
        if (diensten.opener.open_document(pad, later)) return;
        niet_getoond(app, pad, opener_reden(app, diensten.opener.last_error()));
        return;
    }
    // Only a program chosen for the file counts: a chooser that did not show, or that
    // the user closed without a choice, leaves the file unseen.
    if (diensten.chooser.choose_program(pad)) return;
    niet_getoond(app, pad, Eigen_tekst(app.taal, eigen_tekst::kGeenProgramma));
}

void connect_reports(QF_Core& core) {
    core.windows().register_window(Venster::QF_HTMLExport,
                                   [&core]() -> platform::Form* { return new QF_HTMLExport(core); });
    core.windows().register_window(Venster::QF_Notities,
                                   [&core]() -> platform::Form* { return new QF_Notities(core); });
    core.connect_command(Command::mnu_export_html, [&core] { export_dialoog(core, "#F2-10"); });
    core.connect_command(Command::mnu_export_xml, [&core] { export_dialoog(core, "#F2-11"); });
    core.connect_command(Command::mnu_export_csv, [&core] { csv_command(core); });
    registreer_stappen();
}

}  // namespace qz
