// Probelet's main window HW_Core: runs the checks, shows their outcome and the computer's facts.
#include "tools/diagnostics/hw_core.h"

#include <QLayout>
#include <QVBoxLayout>
#include <cstdlib>
#include <exception>

#include "platform/pictures.h"
#include "platform/qt_tekst.h"
#include "tools/diagnostics/hw_text.h"

namespace qz::probelet {
namespace {

using platform::MenuItem;
using platform::MsgButtons;
using platform::MsgIcon;

// Layout in twips.
constexpr int kClientWidth = 7800;
constexpr int kClientHeight = 6480;
constexpr int kFrameLeft = 120;
constexpr int kFrameWidth = 7560;
constexpr int kCaptionLeft = 240;
constexpr int kCaptionWidth = 2520;
constexpr int kValueLeft = 2760;
// Rows start 360 twips below a frame's top and repeat every 270 twips, 15 more than a row's
// 255-twip height. Frame1's seven rows thus end at 360 + 6 × 270 + 255 = 2235, inside its height
// of 2460.
constexpr int kFirstRow = 360;
constexpr int kRowStep = 270;
constexpr int kRowHeight = 255;

// Gives the client area a fixed pixel size converted from twips, so the frames placed on it in
// twips fit exactly. The widget is a Qt child of the window and is owned by it.
QWidget* make_client(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setFixedSize(platform::to_pixels(kClientWidth), platform::to_pixels(kClientHeight));
    return w;
}

}  // namespace

// client_ and menu_bar_ are declared before Frame1 in the class, so they are set before the
// frames' and labels' default member initializers, which take client_ as their parent. Declared
// later, they would hand those controls an uninitialized parent pointer.
HW_Core::HW_Core(SystemFacts& facts, const platform::Services& services, FolderOpener& folders)
    : client_(make_client(this)),
      menu_bar_(new QMenuBar(this)),
      facts_(facts),
      services_(services),
      folders_(folders) {
    // A fixed border: the window keeps the size of its contents.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_bar_);
    layout->addWidget(client_);
    // SetFixedSize makes the window take its layout's size hint and forbids resizing, so the
    // window measures exactly the menu bar plus the fixed client.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    // Describes one frame: the frame control, its caption, its top and height in twips, and its
    // rows, each pairing a caption text with the value label shown beside it.
    struct Frame {
        platform::Frame& frame;
        const char* caption;
        int top;
        int height;
        std::vector<std::pair<const char*, platform::Label*>> rows;
    };
    // The frames are stacked with 120-twip gaps: Frame1 spans 60 to 2520, Frame2 spans 2640 to
    // 4440 and Frame3 spans 4560 to 6360, all inside the client height of 6480.
    const Frame frames[] = {
        {Frame1,
         "Diagnostics:",
         60,
         2460,
         {{"Administrator rights", &lbl_admin},
          {"Screen resolution", &lblScreenWidth},
          {"Write to root folders", &lblWriteReadRoot},
          {"Write to user folders", &lblWriteReadUser},
          {"Delete from root folders", &DeleteFileFromRoot},
          {"Delete from user folders", &DeleteFileFromUser},
          {"Character set", &lblCharSet}}},
        {Frame2,
         "System information:",
         2640,
         1800,
         {{"Processor model", &lblProc},
          {"Total RAM memory", &lblRam},
          {kFreeSpaceCaption, &lblFreeSpace},
          {"Screen resolution", &lblResolution},
          {"Network connection", &lblNetwork}}},
        {Frame3,
         "Operating system and locale:",
         4560,
         1800,
         {{"Operating system", &lblOs},
          {"System language", &lblLanguage},
          {"Monetary symbol", &lblMonetary},
          {"Monetary decimals", &lblSeparators},
          {"Short date format", &lblShortDate}}},
    };
    for (const Frame& f : frames) {
        f.frame.move(kFrameLeft, f.top, kFrameWidth, f.height);
        f.frame.set_caption(f.caption);
        // The first frame keeps its right part for the result.
        const int value_width = (&f.frame == &Frame1 ? 4920 : kFrameWidth - 120) - kValueLeft;
        int top = kFirstRow;
        for (const auto& [caption, value] : f.rows) {
            // Each caption label is created on the frame's widget, and its unique_ptr is kept in
            // captions so the label lives as long as the window.
            auto label = std::make_unique<platform::Label>(f.frame.widget());
            label->move(kCaptionLeft, top, kCaptionWidth, kRowHeight);
            label->set_caption(caption);
            captions.push_back(std::move(label));
            value->move(kValueLeft, top, value_width, kRowHeight);
            // Every value shows ": -" until Run_diagnose sets the labels it names.
            value->set_caption(": -");
            top += kRowStep;
        }
    }

    // The result area sits right of the value column: the label spans 5040 to 7440, and the
    // 540-twip picture starts at 5970 so that its centre, 6240, lines up with the label's centre.
    lblResult.move(5040, 420, 2400, 375);
    lblResult.set_font("Arial", 10, true);
    lblResult.set_alignment(platform::Label::Align::Center);
    // This caption stays until a run's values include lblResult.
    lblResult.set_caption("SYSTEM = OK");
    picResult.move(5970, 900, 540, 540);
    picResult.set_picture(platform::theme_icon("computer").pixmap(32, 32).toImage());
    cmd_results.move(5040, 1800, 2400, 375);
    cmd_results.set_caption("Show all results");
    // The box is hidden and never placed in view; on_load fills it, and the diagnostics read it
    // back through chars_test.
    txtCharsTest.move(0, 0, 1200, 300);
    txtCharsTest.set_visible(false);

    // The button and the Extra menu item share one handler, so both open the same kind of report
    // window.
    cmd_results.on_click = [this] { cmd_results_Click(); };
    build_menus();
}

HW_Core::~HW_Core() = default;

void HW_Core::build_menus() {
    menus_ = std::make_unique<platform::MenuBar>(menu_bar_);
    // Adds one item under parent, where nullptr means the top level of the bar. A null caption or
    // handler leaves that part unset, as separators and submenus need. The member-function pointer
    // is captured by value, so each click calls it on this window.
    auto add = [this](MenuItem* parent, const char* name, MenuItem::Kind kind, const char* caption,
                      void (HW_Core::*handler)()) -> MenuItem& {
        MenuItem& m = menus_->add(parent, name, kind);
        if (caption) m.set_caption(caption);
        if (handler) m.on_click = [this, handler] { (this->*handler)(); };
        return m;
    };
    constexpr auto Cmd = MenuItem::Kind::Command;
    constexpr auto Sub = MenuItem::Kind::Submenu;
    constexpr auto Sep = MenuItem::Kind::Separator;

    // Each submenu is added before its items, because the items take its MenuItem as their parent.
    MenuItem& file = add(nullptr, "mnu_file", Sub, "File", nullptr);
    add(&file, "mnu_runme", Cmd, "Run diagostic test", &HW_Core::mnu_runme_Click);
    add(&file, "mnu_file_sep1", Sep, nullptr, nullptr);
    add(&file, "mnu_exit", Cmd, "Exit", &HW_Core::mnu_exit_Click);

    MenuItem& extra = add(nullptr, "mnu_extra", Sub, "Extra", nullptr);
    add(&extra, "mnu_showResults", Cmd, "Show all results", &HW_Core::mnu_showResults_Click);
    add(&extra, "mnu_extra_sep1", Sep, nullptr, nullptr);
    MenuItem& open = add(&extra, "mnu_openfolder", Sub, "Open folder", nullptr);
    add(&open, "mnu_openappdata", Cmd, "Application Data", &HW_Core::mnu_openappdata_Click);
    add(&open, "mnu_openmydoc", Cmd, "Documents", &HW_Core::mnu_openmydoc_Click);
    add(&open, "mnu_open_sep1", Sep, nullptr, nullptr);
    add(&open, "mnu_openroot", Cmd, "Application Root", &HW_Core::mnu_openroot_Click);
    MenuItem& settings = add(&extra, "mnu_changesettings", Sub, "Change settings", nullptr);
    add(&settings, "mnu_changedisplay", Cmd, "Display", &HW_Core::mnu_changedisplay_Click);

    MenuItem& help = add(nullptr, "mnu_help", Sub, "Help", nullptr);
    add(&help, "mnu_about", Cmd, "About Probelet", &HW_Core::mnu_about_Click);
    add(&help, "mnu_website", Cmd, "Visit our website", &HW_Core::mnu_website_Click);
}

// Before on_load creates diagnostics_, this returns a function-local static empty string, so
// callers always get a valid reference.
const std::string& HW_Core::ResultsText() const {
    static const std::string none;
    return diagnostics_ ? diagnostics_->ResultsText : none;
}

// Likewise, before load this gives a default Paths, whose fields the folder menu items then pass
// on.
const Paths& HW_Core::paths() const {
    static const Paths none;
    return diagnostics_ ? diagnostics_->paths() : none;
}

void HW_Core::on_load() {
    // Every step that fails is skipped; the next one runs.
    std::string app_data, documents, program;
    // A throwing query leaves its string empty, and make_paths receives that empty text for that
    // folder.
    try {
        app_data = services_.folders.application_data();
    } catch (const std::exception&) {
    }
    try {
        documents = services_.folders.documents();
    } catch (const std::exception&) {
    }
    try {
        program = services_.folders.program_folder();
    } catch (const std::exception&) {
    }
    // diagnostics_ is created only here, so Run_diagnose, ResultsText and paths keep their
    // before-load behaviour until on_load has run.
    diagnostics_ = std::make_unique<Diagnostics>(facts_, services_.messages, services_.clock,
                                                 make_paths(app_data, documents, program));
    // The character test reads the hidden box lazily through this callback. The box's text is set
    // just below, before the first run, so that run sees it.
    diagnostics_->chars_test = [this] { return txtCharsTest.text(); };
    set_caption(probelet_version());
    txtCharsTest.set_text(kCharsTestText);
    // The first run happens as the window loads, so the labels and the report are filled before
    // main shows the window.
    Run_diagnose();
}

// Maps the label names that Diagnostics returns to this window's labels by exact, case-sensitive
// comparison in a linear search. A name missing from the table gives nullptr.
platform::Label* HW_Core::label_named(const std::string& name) {
    const std::pair<const char*, platform::Label*> labels[] = {
        {"lbl_admin", &lbl_admin},
        {"lblScreenWidth", &lblScreenWidth},
        {"lblWriteReadRoot", &lblWriteReadRoot},
        {"lblWriteReadUser", &lblWriteReadUser},
        {"DeleteFileFromRoot", &DeleteFileFromRoot},
        {"DeleteFileFromUser", &DeleteFileFromUser},
        {"lblCharSet", &lblCharSet},
        {"lblResult", &lblResult},
        {"lblProc", &lblProc},
        {"lblRam", &lblRam},
        {"lblFreeSpace", &lblFreeSpace},
        {"lblResolution", &lblResolution},
        {"lblNetwork", &lblNetwork},
        {"lblOs", &lblOs},
        {"lblLanguage", &lblLanguage},
        {"lblMonetary", &lblMonetary},
        {"lblSeparators", &lblSeparators},
        {"lblShortDate", &lblShortDate},
    };
    for (const auto& [n, l] : labels)
        if (name == n) return l;
    return nullptr;
}

void HW_Core::Run_diagnose() {
    // Does nothing before on_load has created diagnostics_.
    if (!diagnostics_) return;
    const LabelValues values = diagnostics_->Run_diagnose();
    for (const auto& [name, value] : values) {
        platform::Label* label = label_named(name);
        // Names this window has no label for are skipped without a message.
        if (!label) continue;
        label->set_caption(value.caption);
        // A value without a color leaves the label's current color, which may be one set by an
        // earlier run.
        if (value.color) label->set_fore_color(*value.color);
    }
}

void HW_Core::cmd_results_Click() {
    mnu_showResults_Click();
}

void HW_Core::mnu_runme_Click() {
    Run_diagnose();
}

void HW_Core::mnu_showResults_Click() {
    // Each click builds a new report window holding the report as it stands at that moment, and
    // shows it modally over this one.
    auto* text = new HW_Text();
    text->txtResults.set_text(ResultsText());
    text->show_modal(this);
}

// Opens a folder or web address through a new Class_Openwith for each call. A std::exception from
// it becomes a critical message ending with the caller's code; other exception types are not
// caught here.
void HW_Core::open_place(const std::string& path, const char* code) {
    try {
        Class_Openwith(services_.opener, folders_).OpenDialog(path);
    } catch (const std::exception&) {
        const std::string t = std::string("An error occured while executing a function.\r\n") +
                              "Please report this error on our website.\r\n\r\nTORVANE CODE: " + code;
        services_.messages.show(t, kProbeletTitle, MsgIcon::Critical, MsgButtons::Ok);
    }
}

void HW_Core::mnu_openappdata_Click() {
    // Before on_load, these handlers pass the fields of a default Paths.
    open_place(paths().AppDataPath, "#F01");
}
void HW_Core::mnu_openmydoc_Click() {
    open_place(paths().MyDocumentsPath, "#F02");
}
void HW_Core::mnu_openroot_Click() {
    open_place(paths().AppPath, "#F03");
}
void HW_Core::mnu_website_Click() {
    // The web site goes through the same opener as the folders, with its own code in the error
    // message.
    open_place(kWebsiteAddress, "#F04");
}

void HW_Core::mnu_changedisplay_Click() {
    // Desktops without display settings of their own get nothing, without a message.
    try {
        const char* path = std::getenv("PATH");
        // An unset PATH is passed as an empty text rather than as a null pointer.
        open_display_settings(services_.launcher, path ? path : "");
    } catch (const std::exception&) {
    }
}

void HW_Core::mnu_about_Click() {
    // Joins the three version constants with dots; for example, 2, 5 and 1 give "2.5.1".
    const std::string version = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                                std::to_string(kVersionRevision);
    const std::string t = "Probelet, Diagnostic tool for Torvane products.\r\nVersion : " + version +
                          "\r\n\r\nWebsite 1 : " + kWebsiteAddress + "\r\nWebsite 2 : " + kWebsite2Address;
    services_.messages.show(t, "About Probelet", MsgIcon::Information, MsgButtons::Ok);
}

void HW_Core::mnu_exit_Click() {
    // Exit only unloads the window; main ends the program when the window object is destroyed.
    unload();
}

}  // namespace qz::probelet
