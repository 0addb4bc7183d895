// The export dialog QF_HTMLExport: the listed rows as the HTML report or the XML file, then opened.
#include "reports/qf_htmlexport.h"

#include <ctime>
#include <exception>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/vensterlayout.h"
#include "base/bestanden.h"
#include "language/help.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/dialoogknoppen.h"
#include "platform/listview.h"
#include "reports/exportbestand.h"
#include "reports/html_rapport.h"
#include "reports/qf_rapport_koppelingen.h"
#include "reports/xml_export.h"

namespace qz {

namespace {
// The empty cell that cel returns by reference for a column a row lacks; being static, it outlives
// the call.
const std::string kLeeg;
}  // namespace

int Lijstweergave_rijen::aantal() const {
    return lijst_.count();
}
const std::string& Lijstweergave_rijen::tekst(int rij) const {
    return lijst_.row(rij).text;
}
Rijsoort Lijstweergave_rijen::soort(int rij) const {
    // The transaction list keeps each row's kind with the row.
    return static_cast<Rijsoort>(lijst_.row(rij).kind);
}
// Columns count from 1 and map to sub[k - 1]. With three sub-items, k = 3 reads sub[2], while k =
// 0, a negative k or k = 4 gives the empty string.
const std::string& Lijstweergave_rijen::cel(int rij, int k) const {
    const auto& sub = lijst_.row(rij).sub;
    return k >= 1 && static_cast<std::size_t>(k) <= sub.size() ? sub[static_cast<std::size_t>(k - 1)] : kLeeg;
}

Exportbron Maak_exportbron(QF_Core& core, const Exportrijen& rijen) {
    platform::Services& s = core.services();
    Exportbron bron(core.app(), rijen);
    const auto nu = s.clock.now();
    const std::time_t t = std::chrono::system_clock::to_time_t(nu);
    std::tm tm{};
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900. When localtime_r fails,
    // vandaag keeps its default.
    if (localtime_r(&t, &tm)) bron.vandaag = {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
    bron.decimaal = s.locale.decimal_separator();
    bron.tijd = s.locale.long_time(nu);
    if (QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core)) bron.jaar = lijst->Combo_sortjaar.text();
    return bron;
}

// The dialog's progress bar.
class QF_HTMLExport::Voortgang : public platform::ProgressSink {
  public:
    // Each ProgressSink call goes straight to the dialog's bar. voortgang_ is declared after
    // ProgressBar, so it is built after the bar and destroyed before it.
    explicit Voortgang(platform::ProgressBar& balk) : balk_(balk) {}
    void set_range(int minimum, int maximum) override {
        balk_.set_min(minimum);
        balk_.set_max(maximum);
    }
    void set_value(int value) override { balk_.set_value(value); }
    void set_visible(bool visible) override { balk_.set_visible(visible); }

  private:
    platform::ProgressBar& balk_;
};

QF_HTMLExport::QF_HTMLExport(QF_Core& core)
    : core_(core), app_(core.app()), voortgang_(std::make_unique<Voortgang>(ProgressBar)) {
    setObjectName(QStringLiteral("QF_HTMLExport"));
    Pic_XP_infobar.move(0, 0, 5895, 900);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    lbl_info.move(240, 45, 5415, 810);
    lbl_info.set_word_wrap(true);

    Frame_1.move(120, 1020, 5595, 900);
    opt_type_0.move(240, 300, 5235, 255);
    opt_type_1.move(240, 570, 5235, 255);
    Frame_2.move(120, 2040, 5595, 1260);
    chk_mutstat.move(240, 300, 5235, 255);
    chk_catstat.move(240, 600, 5235, 255);
    chk_gem.move(240, 900, 5235, 255);
    Frame_3.move(120, 3420, 5595, 960);
    chk_print.move(240, 300, 5235, 255);
    chk_filename.move(240, 600, 5235, 255);

    cmd_help_icon.move(120, 4920, 420, 375);
    cmd_help.move(600, 4920, 1500, 375);
    ProgressBar.move(2160, 4980, 2140, 255);
    ProgressBar.set_visible(false);
    cmd_exporteer.move(4380, 4920, 1335, 375);

    // The design state.
    opt_type_0.set_value(true);
    // These values are set before the handlers below are connected, so none of them runs the
    // option cascade.
    chk_mutstat.set_value(1);
    chk_catstat.set_value(1);
    chk_gem.set_value(0);
    chk_print.set_value(0);
    chk_filename.set_value(0);

    opt_type_0.on_click = [this] { opt_type_Click(0); };
    opt_type_1.on_click = [this] { opt_type_Click(1); };
    chk_mutstat.on_click = [this] { chk_mutstat_Click(); };
    chk_catstat.on_click = [this] { chk_catstat_Click(); };
    cmd_exporteer.on_click = [this] { cmd_exporteer_Click(); };
    // Both help buttons lead to the one handler, which picks the help by export type.
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    set_default_button(cmd_exporteer);
}

QF_HTMLExport::~QF_HTMLExport() = default;

void QF_HTMLExport::on_load() {
    interface_draw();
    Set_taal();
    const QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core_);
    // interface_draw may already have disabled export. This also disables it when the list exists
    // but holds no rows.
    if (!lijst || lijst->LV_browse_mutaties.count() == 0) cmd_exporteer.set_enabled(false);
}

void QF_HTMLExport::interface_draw() {
    // Only a flag value of exactly 1 counts as open. Otherwise every option that reads the list is
    // disabled.
    const bool lijst_open = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1;
    if (!lijst_open) {
        chk_mutstat.set_enabled(false);
        chk_catstat.set_enabled(false);
        chk_filename.set_enabled(false);
        cmd_exporteer.set_enabled(false);
    }
    const QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core_);
    // The dialog is placed next to the list's width, or by the screen alone (width 0) when the
    // list is not open.
    const int lijst_breedte = lijst_open && lijst ? lijst->width() : 0;
    platform::place_by_anchor(*this, cmd_exporteer, core_.services().screen, lijst_breedte);

    const std::string& help = app_.data.Instelling[Instelling_help];
    // "0" hides the help buttons and stretches the bar over their place (780 + 3408 = 4188, left
    // of export at 4380). "1" gives back 2160 + 2140. Any other value leaves the layout as
    // designed.
    if (help == "0") {
        ProgressBar.set_left(780);
        ProgressBar.set_width(3408);
        cmd_help.set_visible(false);
        cmd_help_icon.set_visible(false);
    } else if (help == "1") {
        ProgressBar.set_left(2160);
        ProgressBar.set_width(2140);
        cmd_help.set_visible(true);
        cmd_help_icon.set_visible(true);
    }
}

void QF_HTMLExport::Set_taal() {
    set_caption(app_.Tekst(17, 0));
    lbl_info.set_caption(app_.Tekst(17, 1));
    Frame_1.set_caption(app_.Tekst(17, 3));
    Frame_2.set_caption(app_.Tekst(17, 4));
    Frame_3.set_caption(app_.Tekst(17, 5));
    opt_type_0.set_caption(app_.Tekst(17, 15));
    opt_type_1.set_caption(app_.Tekst(17, 16));
    chk_mutstat.set_caption(app_.Tekst(17, 6));
    chk_catstat.set_caption(app_.Tekst(17, 7));
    chk_filename.set_caption(app_.Tekst(17, 8));
    chk_gem.set_caption(app_.Tekst(17, 19));
    chk_print.set_caption(app_.Tekst(17, 20));
    cmd_exporteer.set_caption(app_.Tekst(17, 10));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_caption(app_.Tekst(20, 41));
}

void QF_HTMLExport::chk_mutstat_Click() {
    // Only the values 0 and 1 act. The call after the branch lets the averages follow whatever
    // category statistics now holds.
    if (chk_mutstat.value() == 1) {
        chk_catstat.set_enabled(true);
    } else if (chk_mutstat.value() == 0) {
        chk_catstat.set_enabled(false);
        chk_catstat.set_value(0);
    }
    chk_catstat_Click();
}

void QF_HTMLExport::chk_catstat_Click() {
    if (chk_catstat.value() == 1) {
        chk_gem.set_enabled(true);
    } else if (chk_catstat.value() == 0) {
        chk_gem.set_enabled(false);
        chk_gem.set_value(0);
    }
}

void QF_HTMLExport::opt_type_Click(int index) {
    // HTML enables and checks both statistics. XML disables and clears them, since the XML file
    // takes no options. Print is cleared either way.
    const bool html = index == 0;
    for (platform::CheckBox* c : {&chk_mutstat, &chk_catstat, &chk_print}) c->set_enabled(html);
    chk_mutstat.set_value(html ? 1 : 0);
    chk_catstat.set_value(html ? 1 : 0);
    chk_print.set_value(0);
}

void QF_HTMLExport::cmd_exporteer_Click() {
    // With neither type option set, the click does nothing.
    if (opt_type_0.value())
        Exporteer_html();
    else if (opt_type_1.value())
        Exporteer_xml();
}

void QF_HTMLExport::cmd_help_Click() {
    // Help context 1 is for the HTML export, 2 for the XML export.
    if (opt_type_0.value()) Show_help(app_, core_.services().help, help_context_export(1));
    if (opt_type_1.value()) Show_help(app_, core_.services().help, help_context_export(2));
}

std::string QF_HTMLExport::Maak_exporttekst() {
    QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core_);
    if (!lijst) return {};
    platform::WaitCursor zandloper;
    // The rows are read live from the list view through a reference, so the list must stay as it
    // is until the text is built. The XML branch ignores the HTML options below.
    Lijstweergave_rijen rijen(lijst->LV_browse_mutaties);
    Exportbron bron = Maak_exportbron(core_, rijen);
    // Building reports its progress on the dialog's own bar.
    bron.voortgang = voortgang_.get();
    if (opt_type_1.value()) return Maak_xml_export(bron);
    Html_opties opties;
    opties.printer = chk_print.value() == 1;
    opties.mutatie_statistiek = chk_mutstat.value() == 1;
    opties.catagorie_statistiek = chk_catstat.value() == 1;
    opties.gemiddelden = chk_gem.value() == 1;
    return Maak_html_rapport(bron, opties);
}

std::string QF_HTMLExport::Automatisch_pad() const {
    // The XML path adds its own "/", while the HTML path joins none, so it relies on Rapporten_map
    // ending with a separator.
    return opt_type_1.value() ? app_.data.AppData_map + "/TempExportfile.xml"
                              : app_.data.Rapporten_map + "AutoReportFile.html";
}

void QF_HTMLExport::Exporteer_html() {
    try {
        if (!Lijstmutaties::venster(core_)) return;
        const std::string tekst = Maak_exporttekst();
        // The Bestemming fields in order are title, start folder, proposed name, filter text,
        // pattern and the automatic path. Any std::exception from building or writing shows the
        // error box with this export's code.
        Schrijf_en_open(tekst,
                        {app_.Tekst(17, 13), app_.data.Rapporten_map, "Report.html", app_.Tekst(17, 14),
                         "*.html", Automatisch_pad()},
                        "#F19-0");
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F19-0");
    }
}

void QF_HTMLExport::Exporteer_xml() {
    try {
        if (!Lijstmutaties::venster(core_)) return;
        const std::string tekst = Maak_exporttekst();
        Schrijf_en_open(tekst,
                        {app_.Tekst(17, 17), app_.data.Data_map, "output.xml", app_.Tekst(17, 18), "*.xml",
                         Automatisch_pad()},
                        "#F19-1");
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F19-1");
    }
}

void QF_HTMLExport::Schrijf_en_open(const std::string& tekst, const Bestemming& b, const char* code) {
    // The automatic path is used unless the user chose to name the file.
    std::string pad = b.automatisch;
    if (chk_filename.value() == 1) {
        platform::FileDialogRequest vraag;
        vraag.title = b.titel;
        vraag.folder = b.map;
        vraag.file_name = b.naam;
        vraag.filter_description = b.filter;
        vraag.filter_pattern = b.patroon;
        const std::optional<std::string> gekozen = core_.services().file_dialogs.save_file(vraag);
        if (!gekozen || gekozen->empty()) return;  // cancelled: the dialog stays as it is
        const std::size_t slash = gekozen->rfind('/');
        const std::string naam = slash == std::string::npos ? *gekozen : gekozen->substr(slash + 1);
        // A chosen path whose last part is empty or starts with a dot, such as "/reports/.html"
        // giving ".html", is refused with the error box, and the dialog stays open.
        if (naam.empty() || naam[0] == '.') {
            Toon_foutmelding(app_, Reden(), code);
            return;
        }
        pad = *gekozen;
    } else {
        // Only the automatic path gets its folders made first; a path without '/' has none to
        // make.
        const std::size_t slash = pad.rfind('/');
        if (slash != std::string::npos) make_folders(pad.substr(0, slash));
    }
    Reden fout;
    // On a failed write the box shows the reason Schrijf_exportbestand filled in, and the dialog
    // stays open for another try.
    if (!Schrijf_exportbestand(pad, tekst, &fout)) {
        Toon_foutmelding(app_, fout, code);
        return;
    }
    // The dialog closes, then the file opens in the desktop's program for it.
    Toepassing& app = app_;
    // The application and a copy of the services are taken before unload(), so opening the file
    // uses no member of the unloaded dialog.
    platform::Services diensten = core_.services();
    unload();
    Open_exportbestand(app, diensten, pad);
}

}  // namespace qz
