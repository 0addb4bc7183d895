// The translator's main window TR_Core: header boxes, the form list and its rows, and the commands.
#include "tools/translator/tr_core.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/bestanden.h"
#include "base/tekst.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"
#include "tools/translator/code_uitvoer.h"
#include "tools/translator/tr_edit.h"
#include "tools/translator/tr_form.h"
#include "tools/translator/tr_replace.h"

namespace qz::translator {

using platform::MenuItem;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Toolbar;

namespace {

// Joined into "1.5" for the title, the status bar and About.
constexpr int kVersieHoofd = 1;
constexpr int kVersieSub = 5;
constexpr const char* kReleasedatum = "01-06-05";
// Message lines are joined with CR LF.
constexpr std::string_view kRegeleinde = "\r\n";

// Runs a function on one event of a widget.
class Gebeurtenis : public QObject {
  public:
    // The filter is a child of the widget, so it is destroyed with the widget.
    Gebeurtenis(QWidget* w, QEvent::Type type, std::function<void()> f)
        : QObject(w), type_(type), f_(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) f_();
        // The base result is passed on, so the event still reaches the widget after f_ has run.
        return QObject::eventFilter(watched, event);
    }

  private:
    QEvent::Type type_;
    std::function<void()> f_;
};

// Lines are joined with CR LF between them and none after the last. An empty entry gives a blank
// line: {"a", "", "b"} gives "a\r\n\r\nb".
std::string regels(std::initializer_list<std::string_view> r) {
    std::string t;
    bool eerste = true;
    for (std::string_view s : r) {
        if (!eerste) t += kRegeleinde;
        eerste = false;
        t += s;
    }
    return t;
}

// Puts the texts into the list box, changing only the lines that differ, so that the
// selection and the scroll position stay.
void vul(platform::ListBox& lijst, const std::vector<std::string>& teksten) {
    // Surplus lines are removed from the end first. Lines that are missing are then added, and
    // lines that differ are rewritten in place.
    const int n = static_cast<int>(teksten.size());
    while (lijst.list_count() > n) lijst.remove_item(lijst.list_count() - 1);
    for (int i = 0; i < n; ++i) {
        const std::string& t = teksten[static_cast<std::size_t>(i)];
        if (i >= lijst.list_count())
            lijst.add_item(t);
        else if (lijst.list(i) != t)
            lijst.list_widget()->item(i)->setText(platform::to_qt(t));
    }
}

// The file's name without its folder.
std::string bestandsnaam(const std::string& path) {
    // Only '/' separates folders; a path without one is its own name.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True for a name the file dialogs give when nothing was chosen.
bool geen_naam(const std::string& path) {
    const std::string naam = bestandsnaam(path);
    // An empty name or the bare ".lsf" counts as no choice, and callers then do nothing.
    return naam.empty() || naam == ".lsf";
}

// One menu entry. naam is the key menu() looks it up by, an empty ouder makes it top-level, and
// submenus and separators have no handler.
struct Menuregel {
    const char* naam;
    const char* ouder;
    MenuItem::Kind soort;
    const char* tekst;
    const char* toets;
    void (TR_Core::*handler)();
};

}  // namespace

// Only the window is built here. The menus exist before on_load runs, because it hides some of
// them.
TR_Core::TR_Core(platform::Services diensten)
    : inhoud(new QWidget(this)), services_(diensten), openwith_(diensten.opener, diensten.chooser) {
    bouw();
}

TR_Core::~TR_Core() = default;

// Only std::exception is caught; the box shows the code of the command that failed.
void TR_Core::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception&) {
        Toon_foutcode(services_.messages, code);
    }
}

// The answer decides; callers go on only on Yes.
MsgAnswer TR_Core::vraag(std::string_view tekst, std::string_view titel) {
    return Toon(services_.messages, tekst, MsgIcon::Question, MsgButtons::YesNo, titel);
}

// ---------------------------------------------------------------- the window

void TR_Core::bouw() {
    // The menu bar is handed to the layout through setMenuBar, so it sits above the toolbar.
    menubalk_ = new QMenuBar(this);
    statusbalk_ = new QStatusBar(this);
    statusbalk_->setSizeGripEnabled(false);
    build_menus();
    build_toolbar();
    StatusBar_ = std::make_unique<platform::StatusBar>(statusbalk_);
    // Four panels, numbered 1 to 4 in set_panel_text. Set_statusbar later gives the same widths
    // and stretches panel 4.
    for (int w : {2000, 1500, 1500, 5000}) StatusBar_->add_panel(w);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menubalk_);
    layout->addWidget(Toolbar1_->toolbar());
    // Only the content area stretches with the window; toolbar and status bar keep their height.
    layout->addWidget(inhoud, 1);
    layout->addWidget(statusbalk_);

    Frame1.set_caption("Language file settings:");
    // Positions and sizes are in the units schik gets from platform::to_twips.
    Frame1.move(120, 60, 4560, 2280);
    const struct {
        platform::Label* label;
        const char* tekst;
        platform::TextBox* vak;
        int top;
        int breedte;
        int max;
    } vakken[] = {
        {&lbl_filetitle, "Filename:", &txt_filetitle, 300, 3120, 0},
        {&lbl_app, "Application:", &txt_app, 690, 2220, 30},
        {&lbl_naam, "Author:", &txt_naam, 1080, 3120, 30},
        {&lbl_date, "Date:", &txt_date, 1470, 1440, 10},
        {&lbl_rev, "Revision:", &txt_rev, 1860, 600, 2},
    };
    for (const auto& v : vakken) {
        v.label->set_caption(v.tekst);
        v.label->move(120, v.top + 30, 1140, 255);
        v.vak->move(1320, v.top, v.breedte, 315);
        v.vak->set_max_length(v.max);
    }
    // The version box shares the application row, to its right.
    txt_versie.move(3660, 690, 780, 315);
    txt_versie.set_max_length(5);
    // Filename, application and version cannot be typed in; Open fills them.
    for (platform::TextBox* t : {&txt_filetitle, &txt_app, &txt_versie}) {
        t->set_locked(true);
        t->set_back_color(0xD4D0C8);
    }
    Frame2.set_caption("Form names: (double click to edit)");
    Frame3.set_caption("Text in this form: (double click to edit)");

    lst_forms.on_double_click = [this] { lst_forms_DblClick(); };
    lst_lang.on_double_click = [this] { mnu_text_edit_Click(); };
    // A form or a row is chosen by any mouse button, by keyboard or by the program: the
    // highlighted one, or none when its highlight is taken off.
    lst_forms.on_selection_changed = [this] {
        // vullen_ is set while Toon_lijsten changes the lists, so programmatic changes do not run
        // the click handlers.
        if (!vullen_) lst_forms_Click();
    };
    lst_lang.on_selection_changed = [this] {
        if (!vullen_) lst_lang_Click();
    };
    // A mouse button on the row list: the command states, and the Edit menu at the
    // pointer for the right button.
    lst_lang.list_widget()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(lst_lang.list_widget(), &QWidget::customContextMenuRequested, this,
                     [this](const QPoint&) {
                         trap("10.2", [&] {
                             Set_edit_status();
                             menu("mnu_edit").popup();
                         });
                     });
    // A mouse press on the rows updates the command states, even on a press that changes nothing.
    new Gebeurtenis(lst_lang.list_widget()->viewport(), QEvent::MouseButtonPress,
                    [this] { trap("10.2", [&] { Set_edit_status(); }); });
    // The filename box shows only the name; a double click shows the full path.
    new Gebeurtenis(txt_filetitle.widget(), QEvent::MouseButtonDblClick,
                    [this] { txt_filetitle_DblClick(); });
    // Every resize of the content area lays the frames and lists out again.
    new Gebeurtenis(inhoud, QEvent::Resize, [this] { schik(); });

    // The author, date and revision as the user types them.
    txt_naam.on_change = [this] { wijziging(); };
    // textEdited fires only on typing, so filling these boxes from a file does not mark it
    // changed.
    for (platform::TextBox* t : {&txt_date, &txt_rev})
        QObject::connect(t->line_edit(), &QLineEdit::textEdited, this,
                         [this](const QString&) { wijziging(); });

    // The start size is converted to pixels.
    resize(platform::to_pixels(10800), platform::to_pixels(7200));
}

void TR_Core::build_menus() {
    using K = MenuItem::Kind;
    // Each parent comes before its children, since a child's parent is looked up by name while the
    // table is walked.
    static const Menuregel kMenus[] = {
        {"mnu_file", "", K::Submenu, "&File", "", nullptr},
        {"mnu_new", "mnu_file", K::Command, "New file", "Ctrl+N", &TR_Core::mnu_new_Click},
        {"mnu_open", "mnu_file", K::Command, "Open file", "Ctrl+O", &TR_Core::mnu_open_Click},
        {"mnu_bar_1", "mnu_file", K::Separator, "-", "", nullptr},
        {"mnu_save", "mnu_file", K::Command, "Save file", "Ctrl+S", &TR_Core::mnu_save_Click},
        {"mnu_saveas", "mnu_file", K::Command, "Save file as ...", "", &TR_Core::mnu_saveas_Click},
        {"mnu_bar_2", "mnu_file", K::Separator, "-", "", nullptr},
        {"mnu_exit", "mnu_file", K::Command, "Exit", "Ctrl+X", &TR_Core::mnu_exit_Click},
        {"mnu_edit", "", K::Submenu, "&Edit", "", nullptr},
        {"mnu_text_new", "mnu_edit", K::Command, "New text", "F5", &TR_Core::mnu_text_new_Click},
        {"mnu_text_edit", "mnu_edit", K::Command, "Edit text", "F6", &TR_Core::mnu_text_edit_Click},
        {"mnu_text_insert", "mnu_edit", K::Command, "Insert text", "F7", &TR_Core::mnu_text_insert_Click},
        {"mnu_text_delete", "mnu_edit", K::Command, "Delete text", "Del", &TR_Core::mnu_text_delete_Click},
        {"mnu_text_replace", "mnu_edit", K::Command, "Search and replace", "Ctrl+F",
         &TR_Core::mnu_text_replace_Click},
        {"mnu_extra", "", K::Submenu, "&Extra", "", nullptr},
        {"mnu_savecode", "mnu_extra", K::Command, "Save as code", "", &TR_Core::mnu_savecode_Click},
        {"mnu_informatie", "", K::Submenu, "&Information", "", nullptr},
        {"mnu_about", "mnu_informatie", K::Command, "About", "Ctrl+A", &TR_Core::mnu_about_Click},
        {"mnu_bar_3", "mnu_informatie", K::Separator, "-", "", nullptr},
        {"mnu_website", "mnu_informatie", K::Command, "Visit our website", "F1", &TR_Core::mnu_website_Click},
    };
    menus_ = std::make_unique<platform::MenuBar>(menubalk_);
    for (const Menuregel& r : kMenus) {
        // An empty ouder string makes a top-level menu.
        MenuItem* ouder = *r.ouder ? &menus_->item(r.ouder) : nullptr;
        MenuItem& m = menus_->add(ouder, r.naam, r.soort);
        m.set_caption(r.tekst);
        if (*r.toets) m.set_shortcut(r.toets);
        if (r.handler) {
            // The member pointer is copied into the lambda, which calls it on this window.
            auto h = r.handler;
            m.on_click = [this, h] { (this->*h)(); };
        }
    }
}

void TR_Core::build_toolbar() {
    Toolbar1_ = std::make_unique<Toolbar>(this);
    Toolbar1_->toolbar()->setIconSize(QSize(24, 24));
    // Buttons 1 to 9: 1 is a placeholder and 5 a separator. These indices are the ones
    // Toolbar1_ButtonClick, Set_edit_status and the tips use.
    for (int i = 1; i <= 9; ++i)
        Toolbar1_->add_button(i == 1   ? Toolbar::Kind::Placeholder
                              : i == 5 ? Toolbar::Kind::Separator
                                       : Toolbar::Kind::Normal);
    const std::pair<int, const char*> iconen[] = {
        {2, "document-new"}, {3, "document-open"},           {4, "document-save"},     {6, "list-add"},
        {7, "edit-delete"},  {8, "accessories-text-editor"}, {9, "edit-find-replace"},
    };
    for (const auto& [i, naam] : iconen) Toolbar1_->set_icon(i, platform::theme_icon(naam));
    Toolbar1_->on_click = [this](int index) { Toolbar1_ButtonClick(index); };
}

void TR_Core::Set_toolbar_tips() {
    const std::pair<int, const char*> tips[] = {
        {2, "Start a new file"},
        {3, "Open an exisiting file"},
        {4, "Save this file"},
        {6, "Add a new row to the form"},
        {7, "Delete the selected row"},
        {8, "Edit the selected row"},
        {9, "Search and replace in the selected form"},
    };
    for (const auto& [i, tip] : tips) Toolbar1_->set_button_tooltip(i, tip);
}

void TR_Core::schik() {
    // The layout works in twips. The left frames sit under Frame1, which ends at 2340; the right
    // frame starts at 4800.
    const int b = platform::to_twips(inhoud->width());
    const int h = platform::to_twips(inhoud->height());
    // Example: content 10800 x 6600 gives a form list frame of height 4140 and a right frame of
    // width 5880 and height 6480. Each size has a floor of 1200.
    const int lijsthoogte = std::max(1200, h - 2460);
    Frame2.move(120, 2400, 4560, lijsthoogte);
    lst_forms.move(120, 300, 4320, lijsthoogte - 420);
    const int rechts = std::max(1200, b - 4920);
    const int rechtshoogte = std::max(1200, h - 120);
    Frame3.move(4800, 60, rechts, rechtshoogte);
    // Each list is inset 120 from the left and 300 from the top of its frame, and is 240 narrower
    // and 420 shorter.
    lst_lang.move(120, 300, rechts - 240, rechtshoogte - 420);
}

// ---------------------------------------------------------------- start and end

void TR_Core::on_load() {
    // The start folder of both file dialogs and the folder of output.txt.
    Documenten_map = services_.folders.documents();
    Programma_titel = "Torvane Translator";
    Programma_versie = std::to_string(kVersieHoofd) + "." + std::to_string(kVersieSub);
    Website_1 = "https://www.torvane.example/";
    Website_2 = "https://www.torvane.example/translator/";
    // It must be set before Set_statusbar, which shows the Extra menu only for "1".
    Extra_menu_flag = "0";
    Set_statusbar();
    Set_toolbar_tips();
    // Starts with an empty new file. Nothing is unsaved yet, so no question is asked.
    mnu_new_Click();
    // Set after mnu_new_Click, which writes panel 2 itself.
    StatusBar_->set_panel_text(2, "Form:");
    StatusBar_->set_panel_text(3, "Row:");
    StatusBar_->set_panel_text(4, "");
}

void TR_Core::Set_statusbar() {
    StatusBar_->set_panel_width(1, 2000);
    StatusBar_->set_panel_width(2, 1500);
    StatusBar_->set_panel_width(3, 1500);
    // Panel 4 gets what is left after the 5000 of the first three, never less than 0.
    StatusBar_->set_panel_width(4, std::max(0, width() - 5000));
    // The last panel may give way when the window is made narrower.
    StatusBar_->panel_label(4)->setMinimumWidth(0);
    StatusBar_->set_panel_text(1, Programma_titel + " " + Programma_versie);
    set_caption(Programma_titel + " " + Programma_versie);
    // Search and replace is reached by its toolbar button only.
    menu("mnu_text_replace").set_visible(false);
    // Only "1" shows Extra and its Save as code.
    menu("mnu_extra").set_visible(Extra_menu_flag == "1");
}

bool TR_Core::on_query_unload() {
    // Exit has asked its own question.
    if (afsluiten_ || taal_.Taalbestand_gewijzigd != 1) return true;
    const std::string t = regels({"The file that is currently opened is not saved yet.",
                                  "If you close the program without saving all changes will be lost!", "",
                                  "Are you sure that you want to exit the program?"});
    return vraag(t, "File is not saved yet!") == MsgAnswer::Yes;
}

// ---------------------------------------------------------------- state

void TR_Core::Set_edit_status() {
    try {
        // Save needs unsaved changes. Edit, Insert and Delete need a selected row in range. Search
        // and replace needs at least one row.
        const bool gewijzigd = taal_.Taalbestand_gewijzigd == 1;
        const bool rijen = taal_.rij_count() > 0;
        const bool rij = rijen && taal_.Huidige_rij >= 0 && taal_.Huidige_rij < taal_.rij_count();
        const bool formulier = taal_.Huidig_formulier >= 1 && taal_.Huidig_formulier <= kFormulieren;
        menu("mnu_save").set_enabled(gewijzigd);
        Toolbar1_->set_button_enabled(4, gewijzigd);
        menu("mnu_text_new").set_enabled(formulier);
        // The menu's New text needs only a form; its toolbar button also needs at least one row.
        Toolbar1_->set_button_enabled(6, formulier && rijen);
        for (const char* m : {"mnu_text_edit", "mnu_text_insert", "mnu_text_delete"})
            menu(m).set_enabled(rij);
        Toolbar1_->set_button_enabled(7, rij);
        Toolbar1_->set_button_enabled(8, rij);
        menu("mnu_text_replace").set_enabled(rijen);
        Toolbar1_->set_button_enabled(9, rijen);
    } catch (const std::exception&) {
        // Any failure while setting the states is reported as F1.0.
        Toon_foutcode(services_.messages, "F1.0");
    }
}

Headervakken TR_Core::headervakken() const {
    // The order matches Headervakken, so header slots 0 to 4 receive these boxes.
    return {txt_app.text(), txt_versie.text(), txt_naam.text(), txt_date.text(), txt_rev.text()};
}

void TR_Core::Refresh_taaldata() {
    try {
        taal_.Refresh_taaldata(headervakken());
    } catch (const std::exception&) {
        Toon_foutcode(services_.messages, "F1.1");
    }
}

void TR_Core::Toon_lijsten() {
    // vullen_ stays true until both lists and their selections are set.
    vullen_ = true;
    vul(lst_forms, taal_.formulieren());
    std::vector<std::string> rijen;
    for (const Rij& r : taal_.rijen()) rijen.push_back(r.tekst);
    vul(lst_lang, rijen);
    // Forms are 1-based and the list is 0-based, so form 0 gives index -1, no selection.
    const int vorm = taal_.Huidig_formulier - 1;
    if (lst_forms.list_index() != vorm) lst_forms.set_list_index(vorm < lst_forms.list_count() ? vorm : -1);
    // A row past the end (e.g. after Delete text) is deselected.
    if (taal_.Huidige_rij >= lst_lang.list_count()) taal_.Huidige_rij = -1;
    if (lst_lang.list_index() != taal_.Huidige_rij) lst_lang.set_list_index(taal_.Huidige_rij);
    vullen_ = false;
    StatusBar_->set_panel_text(3,
                               taal_.Huidige_rij >= 0 ? "Row: " + std::to_string(taal_.Huidige_rij) : "Row:");
}

void TR_Core::Clear_language_data() {
    try {
        taal_.Clear_language_data();
        // The date and revision boxes keep their texts here.
        for (platform::TextBox* t : {&txt_filetitle, &txt_app, &txt_versie, &txt_naam}) t->set_text("");
        Toon_lijsten();
    } catch (const std::exception&) {
        Toon_foutcode(services_.messages, "F1.2");
    }
}

void TR_Core::wijziging() {
    // Any typed header change marks the file unsaved and enables Save at once.
    taal_.Taalbestand_gewijzigd = 1;
    Set_edit_status();
}

void TR_Core::zet_bestandsnaam(const std::string& path) {
    // The full path is kept for saving; the box shows the name only.
    taal_.data.txt_filename = path;
    txt_filetitle.set_text(bestandsnaam(path));
}

// ---------------------------------------------------------------- selection

void TR_Core::lst_forms_Click() {
    trap("10.0", [&] {
        // No highlighted form gives k = 0, and the handler ends without changes.
        const int k = lst_forms.list_index() + 1;
        if (k < 1) return;
        // The rows of the form shown so far go into the tables before another is listed.
        if (taal_.Huidig_formulier != 0) Refresh_taaldata();
        taal_.Lijst_formulier(k);
        StatusBar_->set_panel_text(2, "Form: " + std::to_string(k));
        Toon_lijsten();
        Set_edit_status();
    });
}

void TR_Core::lst_forms_DblClick() {
    if (taal_.Huidig_formulier < 1) return;
    auto* f = new TR_Form(*this);
    f->Edit_form(taal_.Huidig_formulier);
}

void TR_Core::lst_lang_Click() {
    trap("10.1", [&] {
        // -1 when no row is highlighted.
        taal_.Huidige_rij = lst_lang.list_index();
        StatusBar_->set_panel_text(
            3, taal_.Huidige_rij >= 0 ? "Row: " + std::to_string(taal_.Huidige_rij) : "Row:");
        Set_edit_status();
    });
}

void TR_Core::txt_filetitle_DblClick() {
    Toon(services_.messages, "Filename: " + taal_.data.txt_filename, MsgIcon::None);
}

// ---------------------------------------------------------------- file commands

void TR_Core::mnu_new_Click() {
    trap("10.3", [&] {
        // The question is asked only when there are unsaved changes.
        if (taal_.Taalbestand_gewijzigd == 1 &&
            vraag(regels({"Changes are not saved yet.",
                          "Are you sure that you want to start a new file?"})) != MsgAnswer::Yes)
            return;
        // The boxes and lists are cleared first; Nieuw_bestand then fills the 24 form lines that
        // Toon_lijsten shows.
        Clear_language_data();
        taal_.Nieuw_bestand();
        StatusBar_->set_panel_text(2, "Form:");
        Toon_lijsten();
        Set_edit_status();
    });
}

void TR_Core::mnu_open_Click() {
    try {
        if (taal_.Taalbestand_gewijzigd == 1 &&
            vraag(regels({"The changes in this file are not saved yet.",
                          "Are you sure that you want to open another file?"})) != MsgAnswer::Yes)
            return;
        platform::FileDialogRequest verzoek;
        verzoek.folder = Documenten_map;
        verzoek.filter_description = "*.LSF format";
        verzoek.filter_pattern = "*.lsf";
        const std::optional<std::string> gekozen = services_.file_dialogs.open_file(verzoek);
        // A cancelled dialog, no name or a file that is not there ends without a message.
        if (!gekozen || geen_naam(*gekozen) || !Bestand_bestaat(*gekozen)) return;
        // Read into a copy first: a file that cannot be read leaves everything as it was.
        Taaldata gelezen;
        // Slots the file does not carry keep the current texts, because Lees_taalbestand does not
        // empty the tables first.
        gelezen.taal = taal_.taal;
        if (!gelezen.Lees_taalbestand(*gekozen, services_.messages)) return;

        lst_lang.clear();
        lst_forms.clear();
        for (platform::TextBox* t : {&txt_filetitle, &txt_app, &txt_versie, &txt_naam}) t->set_text("");
        taal_.taal = std::move(gelezen.taal);
        zet_bestandsnaam(*gekozen);
        taal_.Vul_formulieren();
        // Deselects the form without a write-back, so rows of the old file never reach the new
        // tables.
        taal_.Lijst_formulier(0);
        const auto& h = taal_.taal.Taal_header;
        platform::TextBox* vakken[] = {&txt_app, &txt_versie, &txt_naam, &txt_date, &txt_rev};
        // Header slots 0 to 4 fill the five boxes in Headervakken order.
        for (std::size_t i = 0; i < std::size(vakken); ++i) vakken[i]->set_text(h[i]);
        StatusBar_->set_panel_text(2, "Form:");
        Toon_lijsten();
        // Filling the boxes does not count as a change; the loaded file starts unsaved-free.
        taal_.Taalbestand_gewijzigd = 0;
        Set_edit_status();
    } catch (const std::exception&) {
        // Ends without a message, as the dialog's own failures do.
    }
}

void TR_Core::mnu_save_Click() {
    trap("10.0", [&] {
        // Without a path, Save as asks for one and comes back here with it set.
        if (taal_.data.txt_filename.empty()) {
            mnu_saveas_Click();
            return;
        }
        // The lists and boxes go into the tables before they are written.
        Refresh_taaldata();
        if (geen_naam(taal_.data.txt_filename)) return;
        if (!taal_.Schrijf_taalbestand(taal_.data.txt_filename, services_.messages)) return;
        // The flag is cleared only after a successful write.
        taal_.Taalbestand_gewijzigd = 0;
        Set_edit_status();
        Toon(services_.messages, "The language file has been saved.", MsgIcon::Information);
    });
}

void TR_Core::mnu_saveas_Click() {
    try {
        platform::FileDialogRequest verzoek;
        verzoek.folder = Documenten_map;
        verzoek.filter_description = "*.LSF format";
        verzoek.filter_pattern = "*.lsf";
        const std::optional<std::string> gekozen = services_.file_dialogs.save_file(verzoek);
        // A cancelled dialog keeps the old path.
        if (!gekozen || geen_naam(*gekozen)) return;
        // The path is set before saving, so it stays even when the write then fails.
        zet_bestandsnaam(*gekozen);
        mnu_save_Click();
    } catch (const std::exception&) {
    }
}

void TR_Core::mnu_exit_Click() {
    if (taal_.Taalbestand_gewijzigd == 1) {
        const platform::CloseQuestion question(*this);
        if (vraag(regels({"Changes are not saved yet.",
                          "Are you sure that you want to exit the program?"})) != MsgAnswer::Yes)
            return;
    }
    // on_query_unload sees afsluiten_ and does not ask again; it is reset if the window stays.
    afsluiten_ = true;
    if (!unload()) afsluiten_ = false;
}

// ---------------------------------------------------------------- row commands

void TR_Core::mnu_text_new_Click() {
    // New text needs a selected form.
    if (taal_.Huidig_formulier < 1) return;
    auto* e = new TR_Edit(*this);
    e->New_Row();
}

void TR_Core::mnu_text_edit_Click() {
    trap("10.5", [&] {
        if (taal_.Huidige_rij < 0 || taal_.Huidige_rij >= taal_.rij_count()) return;
        auto* e = new TR_Edit(*this);
        e->Edit_Row(taal_.Huidige_rij);
    });
}

void TR_Core::mnu_text_insert_Click() {
    trap("10.6", [&] {
        const int r = taal_.Huidige_rij;
        if (r < 0 || r >= taal_.rij_count()) return;
        // Checked before the question. Rij_invoegen can still refuse when the last used slot is
        // the final one.
        if (taal_.rij_count() >= kMaxRijen) {
            Toon(services_.messages, "Maximum rows reached for this form.", MsgIcon::Critical);
            return;
        }
        if (vraag(regels({"Inserting a row will affect the layout of the language file.",
                          "Are you sure that you want to insert a new row?"})) != MsgAnswer::Yes)
            return;
        if (!taal_.Rij_invoegen(r)) {
            Toon(services_.messages, "Maximum rows reached for this form.", MsgIcon::Critical);
            return;
        }
        Toon_lijsten();
        taal_.Taalbestand_gewijzigd = 1;
        Set_edit_status();
    });
}

void TR_Core::mnu_text_delete_Click() {
    trap("10.4", [&] {
        const int r = taal_.Huidige_rij;
        if (r < 0 || r >= taal_.rij_count()) return;
        const std::string rij =
            "Row " + std::to_string(r) + ": " + taal_.rijen()[static_cast<std::size_t>(r)].tekst;
        if (vraag(regels({"Deleting a row will affect the layout of the language file.",
                          "Are you sure that you want to delete this row?", "", rij})) != MsgAnswer::Yes)
            return;
        taal_.Rij_verwijderen(r);
        // The deleted row's index now holds the next text, so the selection is cleared.
        taal_.Huidige_rij = -1;
        Toon_lijsten();
        taal_.Taalbestand_gewijzigd = 1;
        Set_edit_status();
    });
}

void TR_Core::mnu_text_replace_Click() {
    // Shown modal over this window.
    auto* r = new TR_Replace(*this);
    r->show_modal(this);
}

// Indices 1 and 5 are the placeholder and the separator; they do nothing.
void TR_Core::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 2:
            mnu_new_Click();
            break;
        case 3:
            mnu_open_Click();
            break;
        case 4:
            mnu_save_Click();
            break;
        case 6:
            mnu_text_new_Click();
            break;
        case 7:
            mnu_text_delete_Click();
            break;
        case 8:
            mnu_text_edit_Click();
            break;
        case 9:
            mnu_text_replace_Click();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- Extra and Information

void TR_Core::mnu_savecode_Click() {
    // Kept outside the try so the catch can end the wait cursor too.
    std::optional<platform::WaitCursor> wacht;
    try {
        Refresh_taaldata();
        wacht.emplace();
        const std::string tekst = Taal_als_code(taal_.taal);
        const std::string pad = Documenten_map + "/output.txt";
        // The wait cursor ends before the box that shows the path of output.txt.
        wacht.reset();
        Toon(services_.messages, pad, MsgIcon::None);
        Reden fout;
        // A failed write throws Fout with the writer's reason and ends in the 15.0 box.
        if (!write_file_atomic(pad, tekst, &fout)) throw Fout(fout);
        // Opens output.txt with the desktop's program for it.
        openwith_.OpenDialog(pad);
    } catch (const std::exception&) {
        wacht.reset();
        Toon_foutcode(services_.messages, "15.0");
    }
}

void TR_Core::mnu_about_Click() {
    // The About text ends with one more CR LF.
    std::string t = regels({Programma_titel, "Version: " + Programma_versie,
                            std::string("Release date: ") + kReleasedatum, "", Website_1, Website_2});
    t += kRegeleinde;
    Toon(services_.messages, t, MsgIcon::Information);
}

void TR_Core::mnu_website_Click() {
    // Opens the first website address with the desktop's opener.
    trap("10.7", [&] { openwith_.OpenDialog(Website_1); });
}

}  // namespace qz::translator
