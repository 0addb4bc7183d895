// The import window QF_Importeer: pick a filter, visit the bank's web site, pick the file and import it.
#include "import/qf_importeer.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/functies.h"
#include "app/mutaties.h"
#include "app/vensterlayout.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "language/help.h"
#include "language/openmet.h"
#include "platform/dialoogknoppen.h"

namespace qz {

using platform::MsgButtons;
using platform::MsgIcon;

// Collects the names of the regular files whose name ends in ".fil" in any letter case, without
// that ending; a file named just ".fil" is skipped. Sorting compares upper-case forms first and
// raw bytes on a tie, so the order is total: "abn", "ABN", "Bank" come out as "ABN", "abn",
// "Bank". A folder that can't be opened gives an empty list, not an exception.
std::vector<std::string> filter_names(const std::string& folder) {
    std::vector<std::string> namen;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(os_path(folder), ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string naam = from_os_path(e.path().filename());
        if (naam.size() > 4 && equals_nocase(std::string_view(naam).substr(naam.size() - 4), ".fil"))
            namen.push_back(naam.substr(0, naam.size() - 4));
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = upper_cp1252(a), ub = upper_cp1252(b);
        return ua != ub ? ua < ub : a < b;
    });
    return namen;
}

// Formats local time as day-month-year, or as month-day-year when setting 41 is "1". Day 5 of
// month 3 gives "05-03-YYYY" or "03-05-YYYY".
std::string date_text(std::chrono::system_clock::time_point t, const std::string& setting41) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[48];
    const bool maand_eerst = setting41 == "1";
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", maand_eerst ? tm.tm_mon + 1 : tm.tm_mday,
                  maand_eerst ? tm.tm_mday : tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

QF_Importeer::QF_Importeer(Toepassing& app, platform::Services diensten, Import_vervolg vervolg,
                           std::function<int()> list_width)
    : app_(app), diensten_(diensten), vervolg_(std::move(vervolg)), list_width_(std::move(list_width)) {
    // Hands the form the program's open flag for this window.
    set_open_flag(&app_.data.Vlag(Venster::QF_Importeer));
    build();
}

QF_Importeer::~QF_Importeer() = default;

// The design of the window, in twips.
void QF_Importeer::build() {
    platform::make_fixed_dialog(*this);

    Pic_XP_infobar.move(0, 0, 7860, 900);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    lbl_info.move(180, 60, 7500, 780);
    lbl_info.set_word_wrap(true);

    Frame_1.move(120, 1020, 7620, 840);
    lbl_1.move(120, 345, 2700, 300);
    Combo_Filter.move(2880, 300, 4560, 360);

    Frame_2.move(120, 1980, 7620, 2760);
    lbl_2.move(120, 300, 7380, 270);
    lbl_bank.move(360, 570, 7140, 270);
    lbl_bank.set_fore_color(0x0000FF);
    lbl_3.move(120, 930, 7380, 270);
    lbl_start.move(360, 1200, 1500, 270);
    lbl_4.move(1920, 1200, 1140, 270);
    lbl_stop.move(3120, 1200, 1500, 270);
    lbl_5.move(120, 1560, 7380, 270);
    lbl_downloadmap.move(360, 1830, 7140, 270);
    lbl_downloadmap.set_fore_color(0x0000FF);
    lbl_7.move(120, 2190, 7380, 270);
    lbl_bankhelp.move(360, 2460, 7140, 270);
    lbl_bankhelp.set_fore_color(0x0000FF);
    // The three blue labels act as links, so they get the hand cursor.
    for (platform::Label* link : {&lbl_bank, &lbl_downloadmap, &lbl_bankhelp})
        link->widget()->setCursor(Qt::PointingHandCursor);

    Frame_3.move(120, 4860, 7620, 840);
    lbl_6.move(120, 345, 2160, 300);
    txt_filename.move(2340, 300, 4440, 330);
    txt_filename.set_locked(true);
    cmd_browse.move(6900, 285, 600, 360);
    cmd_browse.set_caption("...");

    cmd_help_icon.move(120, 5880, 420, 420);
    cmd_help.move(600, 5880, 1200, 420);
    ProgressBar.move(2160, 5940, 2230, 300);
    ProgressBar.set_visible(false);
    cmd_importeer.move(6240, 5880, 1500, 420);

    // Below the visible part of the window.
    txt_MuBestand.move(120, 7200, 3000, 330);
    // txt_status holds the import state: "0" until run_klaar sets "1". Set_taal and
    // cmd_importeer_Click read it.
    txt_status.move(3240, 7200, 600, 330);

    set_default_button(cmd_importeer);

    Combo_Filter.on_click = [this] { Combo_Filter_Click(); };
    cmd_browse.on_click = [this] { cmd_browse_Click(); };
    lbl_downloadmap.on_click = [this] { lbl_downloadmap_Click(); };
    lbl_bank.on_click = [this] { lbl_bank_Click(); };
    lbl_bankhelp.on_click = [this] { lbl_bankhelp_Click(); };
    cmd_importeer.on_click = [this] { cmd_importeer_Click(); };
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    platform::on_f1_key(*this, [this] { cmd_help_Click(); });
}

// Any exception from f is shown with the given code, and the rest of f is skipped.
void QF_Importeer::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
    }
}

void QF_Importeer::on_load() {
    trap("#F17-0", [&] {
        interface_draw();
        Set_taal();
        // The period shown runs from the date of the last bank mutation to today.
        lbl_start.set_caption(Datum_laatste_bankmutatie(app_));
        lbl_stop.set_caption(date_text(diensten_.clock.now(), app_.data.Instelling[41]));
        txt_status.set_text("0");
        // Import stays disabled until cmd_browse_Click has accepted a file.
        cmd_importeer.set_enabled(false);

        const std::vector<std::string> namen = filter_names(app_.data.Filter_map);
        // With no filters, the message is shown and the combo stays empty, so neither browsing nor
        // importing can start.
        if (namen.empty()) {
            app_.berichten.show(Regels({app_.Tekst(5, 13), app_.Tekst(5, 14)}), "", MsgIcon::Critical,
                                MsgButtons::Ok);
            return;
        }
        for (const std::string& n : namen) Combo_Filter.add_item(n);
        const std::string& standaard = app_.data.Instelling[24];
        // The default filter of setting 24 must match a name exactly, letter case included, and
        // its file must exist; then Combo_Filter_Click loads it as if the user had picked it.
        const auto it = std::find(namen.begin(), namen.end(), standaard);
        if (!standaard.empty() && it != namen.end() &&
            Bestand_bestaat(app_.data.Filter_map + standaard + ".fil")) {
            Combo_Filter.set_list_index(static_cast<int>(it - namen.begin()));
            Combo_Filter_Click();
        } else {
            Combo_Filter.set_list_index(-1);
        }
    });
}

void QF_Importeer::interface_draw() {
    const int lijst = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && list_width_ ? list_width_() : 0;
    platform::place_by_anchor(*this, cmd_importeer, diensten_.screen, lijst);

    const bool help = app_.data.Instelling[42] != "0";
    // Without help buttons, the progress bar starts at 780 and takes their place: it spans 780 to
    // 4380 instead of 2160 to 4390.
    if (help) {
        ProgressBar.move(2160, ProgressBar.top(), 2230, ProgressBar.height());
    } else {
        ProgressBar.move(780, ProgressBar.top(), 3600, ProgressBar.height());
    }
    cmd_help.set_visible(help);
    cmd_help_icon.set_visible(help);
}

void QF_Importeer::Set_taal() {
    const auto t = [&](int item) -> const std::string& { return app_.Tekst(5, item); };
    set_caption(t(0));
    lbl_info.set_caption(t(1));
    lbl_1.set_caption(t(2));
    lbl_2.set_caption(t(3));
    lbl_3.set_caption(t(4));
    lbl_4.set_caption(t(5));
    lbl_5.set_caption(t(6));
    lbl_6.set_caption(t(7));
    lbl_7.set_caption(t(22));
    Frame_1.set_caption(t(8));
    Frame_2.set_caption(t(9));
    Frame_3.set_caption(t(10));
    // After run_klaar the button keeps the caption run_klaar gave it, even when the language
    // changes.
    cmd_importeer.set_caption(txt_status.text() != "1" ? t(11) : app_.Tekst(16, 27));
    // The folder the file dialog opens in, by its real path.
    lbl_downloadmap.set_caption(t(12) + " " + app_.data.Data_map);
    lbl_bankhelp.set_caption(t(23));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_caption(app_.Tekst(20, 41));
}

void QF_Importeer::Combo_Filter_Click() {
    trap("#F17-1", [&] {
        // Cleared first, so an empty name or a failed load leaves browsing and importing blocked.
        filter_geladen_ = false;
        const std::string naam = Combo_Filter.text();
        // An empty choice changes nothing else: the bank label and the import button keep their
        // state.
        if (naam.empty()) return;
        if (!Load_filter(app_, app_.data.Filter_map + naam + ".fil")) {
            // Nothing of the failed filter stays chosen.
            Combo_Filter.set_list_index(-1);
            lbl_bank.set_caption("");
            cmd_importeer.set_enabled(false);
            return;
        }
        filter_geladen_ = true;
        // Field 24 of the filter is the bank's web address, which lbl_bank_Click opens.
        lbl_bank.set_caption(app_.data.Filter.FF[24]);
    });
}

void QF_Importeer::cmd_browse_Click() {
    try {
        // Browsing needs a filter that loaded, because the file type offered comes from it.
        if (Combo_Filter.text().empty() || !filter_geladen_) {
            app_.berichten.show(
                Regels({app_.Tekst(5, 17), app_.Tekst(5, 18), "", app_.Tekst(5, 19), app_.Tekst(5, 20)}),
                app_.Tekst(5, 21), MsgIcon::Critical, MsgButtons::Ok);
            return;
        }
        const Filter_record& f = app_.data.Filter;
        platform::FileDialogRequest r;
        r.title = app_.Tekst(5, 15);
        r.folder = app_.data.Data_map;
        r.filter_description = f.FF[21];
        // Fields 21 and 22 give the file type's description and extension; e.g. "csv" becomes
        // "*.csv".
        r.filter_pattern = "*." + f.FF[22];
        r.more_filters = {{app_.Tekst(5, 16), "*.*"}};
        const std::optional<std::string> pad = diensten_.file_dialogs.open_file(r);
        // A cancelled dialog or a path that doesn't exist keeps the earlier choice.
        if (!pad || !Bestand_bestaat(*pad)) return;
        // The full path goes to the hidden box, which the import reads; the visible box shows only
        // the name.
        txt_MuBestand.set_text(*pad);
        const std::size_t p = pad->find_last_of('/');
        txt_filename.set_text(p == std::string::npos ? *pad : pad->substr(p + 1));
        cmd_importeer.set_enabled(true);
    } catch (const std::exception&) {
    }
}

void QF_Importeer::lbl_bank_Click() {
    try {
        // The address comes from a filter file, which anyone can send: only a web address
        // is opened, never a file or a program.
        const std::string& adres = app_.data.Filter.FF[24];
        if (!filter_geladen_ || !is_web_address(adres)) return;
        Class_openmet(app_, diensten_).OpenDialog(adres);
    } catch (const std::exception&) {
    }
}

void QF_Importeer::lbl_bankhelp_Click() {
    // The bank help file is looked for in the program folder.
    trap("#F17-3",
         [&] { Class_openmet(app_, diensten_).OpenDialog(app_.data.Programma_map + "bankhelp.chm"); });
}

void QF_Importeer::cmd_importeer_Click() {
    trap("#F17-2", [&] {
        // Only the first click imports. The account number before the import is kept to see
        // whether the import changed it.
        if (txt_status.text() == "0") {
            if (!filter_geladen_) return;
            Combo_Filter.set_enabled(false);
            const std::string rekening =
                app_.data.lst_filesettings.empty() ? "" : std::string(app_.data.lst_filesettings[0]);
            // This window is passed to the import. Only run_klaar sets the status to "1"; until
            // then the check below returns and the window stays open.
            resultaat_ = Importeer_mutatiebestand(app_, txt_MuBestand.text(), Import_modus::Importeren, this);
            // No mutations added, but the account number changed, so the data file is marked as
            // changed and the buttons are updated.
            if (resultaat_.finished && resultaat_.geimporteerd == 0 && !app_.data.lst_filesettings.empty() &&
                app_.data.lst_filesettings[0] != rekening) {
                // The file took the account number of the bank file.
                app_.data.Bestand_gewijzigd = 1;
                app_.venster.Set_knoppen_status();
            }
        }
        if (txt_status.text() != "1") return;
        // Disabled so the finished import can't be started again.
        cmd_importeer.set_enabled(false);
        if (resultaat_.geimporteerd > 0 && !resultaat_.failed) {
            // Each follow-up step is optional and runs only when its callback is set, in this
            // order: sort the new lines, refresh the list, categorise, then redraw the charts.
            if (vervolg_.sorteer)
                vervolg_.sorteer(Geimporteerde_regels{resultaat_.eerste_nieuwe, resultaat_.oudste_eerst});
            if (vervolg_.refresh_lijst) vervolg_.refresh_lijst(true);
            if (vervolg_.categoriseer_alles) vervolg_.categoriseer_alles();
            if (vervolg_.ververs_grafieken) vervolg_.ververs_grafieken();
        } else {
            // Nothing new: no success message and no balance question; the summary said
            // what happened.
            unload();
            // The list is refreshed with false here, and after unload.
            if (vervolg_.refresh_lijst) vervolg_.refresh_lijst(false);
        }
    });
}

void QF_Importeer::cmd_help_Click() {
    Show_help(app_, diensten_.help, kHelpImporteer);
}

// Sets the progress bar's range.
void QF_Importeer::voortgang_bereik(int minimum, int maximum) {
    ProgressBar.set_min(minimum);
    ProgressBar.set_max(maximum);
}
void QF_Importeer::voortgang_waarde(int waarde) {
    ProgressBar.set_value(waarde);
}
void QF_Importeer::voortgang_zichtbaar(bool zichtbaar) {
    ProgressBar.set_visible(zichtbaar);
}
std::string QF_Importeer::bestandsnaam() {
    return txt_filename.text();
}
// Marks the import as run: the status becomes "1", the button gets its new caption, and no other
// file can be chosen.
void QF_Importeer::run_klaar() {
    txt_status.set_text("1");
    cmd_importeer.set_caption(app_.Tekst(16, 27));
    cmd_browse.set_enabled(false);
}

}  // namespace qz
