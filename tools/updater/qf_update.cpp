// Patchwell's window QF_update: the version query, the download, its check and the program replaced.
#include "tools/updater/qf_update.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocalSocket>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "base/bestanden.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "language/programma_opties.h"
#include "language/versiecheck.h"
#include "platform/pictures.h"
#include "platform/sluitverzoek.h"
#include "tools/updater/bestandsversie.h"
#include "tools/updater/updater_kern.h"
#include "tools/updater/verificatie.h"
#include "versie.h"

namespace qz {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::TransferResult;

// The main program's file name: on_load joins it to programma_map for every read, replacement and
// start, and shows it as the file name.
constexpr const char* kHoofdprogramma = "QuilloryZozadiz";
constexpr const char* kTitel = "Patchwell";
constexpr std::uint32_t kDonkerblauw = 0x0000C0;
// Also the connect timeout in Hoofdprogramma_draait, so each look can block for up to 100 ms.
constexpr int kWachtInterval = 100;  // ms between two looks whether the main program has gone

// Joins the lines with CRLF and adds none at the end: {"a", "", "b"} gives "a\r\n\r\nb", so an
// empty string makes a blank line in the message.
std::string regels(std::initializer_list<std::string> r) {
    std::string uit;
    bool eerste = true;
    for (const auto& s : r) {
        if (!eerste) uit += "\r\n";
        uit += s;
        eerste = false;
    }
    return uit;
}

// Status 404 with reason "Not Found" gives "HTTP 404 Not Found"; with an empty reason it gives
// "HTTP 404".
std::string http_status(const TransferResult& r) {
    std::string t = "HTTP " + std::to_string(r.status);
    if (!r.reason.empty()) t += " " + r.reason;
    return t;
}

void vet(platform::Label& l) {
    QFont f = l.widget()->font();
    f.setBold(true);
    l.widget()->setFont(f);
}

}  // namespace

// Each submenu is added before its command, because the command takes the submenu as its parent.
QF_update::QF_update(PatchwellDiensten diensten, PatchwellOmgeving omgeving)
    : mnu_bestand(menus.add(nullptr, "mnu_bestand", platform::MenuItem::Kind::Submenu)),
      mnu_exit(menus.add(&mnu_bestand, "mnu_exit", platform::MenuItem::Kind::Command)),
      mnu_info(menus.add(nullptr, "mnu_info", platform::MenuItem::Kind::Submenu)),
      mnu_infoqyu(menus.add(&mnu_info, "mnu_infoqyu", platform::MenuItem::Kind::Command)),
      diensten_(diensten),
      omgeving_(std::move(omgeving)) {
    // A fixed dialog border without minimize and maximize buttons, on top of other
    // windows (the window system decides whether it honours that).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    set_caption("Patchwell for Quillory ZODERUV");

    mnu_bestand.set_caption("&File");
    mnu_exit.set_caption("Exit");
    mnu_exit.set_shortcut("Ctrl+X");
    mnu_info.set_caption("&Information");
    mnu_infoqyu.set_caption("About Patchwell");
    mnu_exit.on_click = [this] { mnu_exit_Click(); };
    mnu_infoqyu.on_click = [this] { mnu_infoqyu_Click(); };

    Logo.move(120, 120, 1095, 2895);
    Logo.set_back_color(0xFFFFFF);
    const QIcon icon = platform::theme_icon("system-software-update");
    // A missing theme icon leaves the logo empty and does not stop the window.
    if (!icon.isNull()) Logo.set_picture(icon.pixmap(48, 48).toImage());

    Frame2.move(1335, 60, 4575, 1215);
    Frame2.set_caption("Properties:");
    Frame2.set_fore_color(kDonkerblauw);
    lbl_naam_0.move(120, 300, 1335, 255);
    lbl_naam_0.set_caption("Filename:");
    lbl_nfo_0.move(1500, 300, 2955, 255);
    lbl_naam_1a.move(120, 570, 1335, 255);
    lbl_naam_1a.set_caption("Local version:");
    lbl_nfo_1a.move(1500, 570, 2955, 255);
    lbl_naam_1b.move(120, 840, 1335, 255);
    lbl_naam_1b.set_caption("Server version:");
    lbl_nfo_1b.move(1500, 840, 2955, 255);
    // The three value labels are bold and show "-" until on_load fills them.
    for (platform::Label* l : {&lbl_nfo_0, &lbl_nfo_1a, &lbl_nfo_1b}) {
        vet(*l);
        l->set_caption("-");
    }

    Frame1.move(1335, 1335, 4575, 1695);
    Frame1.set_caption("Patchwell Status: ");
    Frame1.set_fore_color(kDonkerblauw);
    // Room for four lines: a failure says what failed.
    lbl_info.move(120, 300, 4335, 915);
    lbl_info.set_word_wrap(true);
    lbl_info.label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vet(lbl_info);
    lbl_info.label()->setFrameStyle(QFrame::Box | QFrame::Plain);
    lbl_info.set_caption("-");
    prgPercentDone.move(120, 1320, 4335, 240);
    prgPercentDone.set_min(0);
    prgPercentDone.set_max(100);

    chk_start.move(1335, 3135, 3135, 315);
    chk_start.set_caption("Start Quillory after update");
    // The box starts ticked; Installeer starts the program only when its value is 1.
    chk_start.set_value(1);
    cmd_update.move(4590, 3090, 1320, 375);
    cmd_update.set_caption("&Update");
    cmd_update.set_default(true);
    cmd_update.on_click = [this] { cmd_update_Click(); };

    // Only the frames' captions are dark blue; what they hold keeps the usual colours.
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&lbl_naam_0, &lbl_nfo_0, &lbl_naam_1a, &lbl_nfo_1a,
                                                   &lbl_naam_1b, &lbl_nfo_1b, &lbl_info, &prgPercentDone}) {
        // Each listed control gets the application's own WindowText and Text colours, which
        // overrides what its frame's dark-blue palette would pass down to it.
        QPalette p = c->widget()->palette();
        for (const auto rol : {QPalette::WindowText, QPalette::Text})
            p.setColor(rol, QApplication::palette().color(rol));
        c->widget()->setPalette(p);
    }

    // The list and the text box are never shown. They only carry the server's answer from
    // cmd_update_Click through Verwerk_serverdata to Kan_installeren.
    lst_qyfininfo.set_visible(false);
    txt_data.set_visible(false);

    // The timer has the window as its parent, and only Sluit_hoofdprogramma starts it.
    wacht_timer_ = new QTimer(this);
    wacht_timer_->setInterval(kWachtInterval);
    QObject::connect(wacht_timer_, &QTimer::timeout, this, [this] { Wacht_op_hoofdprogramma(); });
}

QF_update::~QF_update() = default;

void QF_update::on_load() {
    // The paths, once for the whole run.
    hoofdprogramma_ = omgeving_.programma_map + kHoofdprogramma;
    // The download is written beside the program, so the program folder must be writable;
    // Kan_installeren checks this before anything is fetched.
    tijdelijk_pad_ = omgeving_.programma_map + "qyfntmp.dat";
    instellingen_pad_ = omgeving_.appdata_map + "/Torvane/qyfnset.dat";
    // The options file path is derived from the settings path, so both depend on appdata_map.
    opties_pad_ = options_path(instellingen_pad_);
    lbl_nfo_0.set_caption(kHoofdprogramma);

    laad_settings();
    // laad_settings disables Update only when the settings cannot be read, so the button's state
    // is read here as the outcome. It must be read before anything else enables the button.
    const bool instellingen_gelezen = cmd_update.enabled();
    // A missing local version only shows a message; Update stays enabled.
    Lees_lokale_versie();

    lbl_nfo_1b.set_caption("?");
    prgPercentDone.set_value(0);
    Eigen_versie = std::to_string(kVersieMajor) + "." + std::to_string(kVersieMinor);
    Bezig_met_grootte = false;
    Bezig_met_download = false;
    Update_geannuleerd = false;

    Set_form_size();
    // Without settings, the status keeps the configuration error that laad_settings wrote.
    if (instellingen_gelezen) Status(" - Press the 'Update' button to start.");
}

void QF_update::laad_settings() {
    Reden fout;
    // A successful read changes nothing; only a failed read writes the status, shows a message and
    // disables Update.
    if (Lees_recordbestand(instellingen_pad_, Instellingen_record_type(), &fout)) return;
    Status(" - Patchwell can't find configuration file.");
    Bericht(regels({"Patchwell can't find the configuration file.",
                    "Please re-install Quillory ZODERUV and try again."}),
            MsgIcon::Exclamation);
    cmd_update.set_enabled(false);
}

void QF_update::Lees_lokale_versie() {
    // The version is empty when the file is missing or holds no version; the label then shows it
    // empty.
    Lokale_versie = Lees_bestandsversie(hoofdprogramma_);
    lbl_nfo_1a.set_caption(Lokale_versie);
    if (!Lokale_versie.empty()) return;
    Bericht(regels({std::string("Patchwell can't find '") + kHoofdprogramma + "'",
                    std::string("Please copy 'Patchwell' in the same folder as '") + kHoofdprogramma + "'"}),
            MsgIcon::Critical);
}

void QF_update::Set_form_size() {
    // The Update button sets the size: 4590 + 1320 + 160 = 6070 wide and 3090 + 375 + 900 = 4365
    // high. setFixedSize then locks that size.
    set_width(cmd_update.left() + cmd_update.width() + 160);
    set_height(cmd_update.top() + cmd_update.height() + 900);
    setFixedSize(QWidget::size());
}

void QF_update::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // The outer size counts the window system's frame, known once the window is shown.
    if (!grootte_met_rand_) {
        // This runs only on the first show. The fixed limits are lifted so that Set_form_size can
        // apply the size again. The window is then centred on the free screen area by its outer
        // size: a free width of 1920 and a frame width of 400 give x = 760.
        grootte_met_rand_ = true;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Set_form_size();
        if (const QScreen* scherm = screen()) {
            const QRect vrij = scherm->availableGeometry();
            const QSize rand = frameGeometry().size();
            move(vrij.x() + (vrij.width() - rand.width()) / 2,
                 vrij.y() + (vrij.height() - rand.height()) / 2);
        }
    }
}

void QF_update::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    // The menu bar takes its preferred height at the top and the client area takes the rest,
    // clamped at 0 when the window is shorter than the bar.
    const int balk = menu_bar_widget->sizeHint().height();
    menu_bar_widget->setGeometry(0, 0, QWidget::width(), balk);
    client->setGeometry(0, balk, QWidget::width(), std::max(0, QWidget::height() - balk));
}

void QF_update::Status(const std::string& text) {
    lbl_info.set_caption(text);
    lbl_info.set_tooltip(text);
    // The label repaints at once, so a status set just before a call that blocks, such as the
    // version query, shows while that call runs.
    lbl_info.widget()->repaint();
}

void QF_update::Bericht(const std::string& text, MsgIcon icon) {
    // Every message box has the title Patchwell and a single OK button.
    diensten_.berichten.show(text, kTitel, icon, MsgButtons::Ok);
}

void QF_update::mnu_exit_Click() {
    unload();
}

void QF_update::mnu_infoqyu_Click() {
    Bericht(regels({"Patchwell for Quillory ZODERUV", "", "Version: " + Eigen_versie, "Date: 01-07-05", "",
                    "Copyright (c) Torvane. All rights reserved.", "https://www.torvane.example",
                    "https://www.torvane.example/quillory"}),
            MsgIcon::Information);
}

// Update is disabled for the whole attempt. Each early return enables it again; on the download
// path it stays disabled until Mislukt or Installeer.
void QF_update::cmd_update_Click() {
    lst_qyfininfo.clear();
    txt_data.set_text("");
    cmd_update.set_enabled(false);

    // The version query.
    Status(" - Connecting");
    // The QPointer shows whether the window was destroyed during the blocking get; if it was, or
    // the window was unloaded, no member may be touched any more.
    const QPointer<QF_update> self(this);
    // The body is limited to kMaxServerAnswer; a larger body is flagged body_too_large and counted
    // as unreadable below.
    const platform::HttpResponse antwoord = diensten_.http.get(update_server_address(instellingen_pad_),
                                                               omgeving_.versievraag_tijd, kMaxServerAnswer);
    if (!self || !loaded()) return;

    using Outcome = platform::HttpResponse::Outcome;
    if (antwoord.outcome != Outcome::Answered) {
        // Patchwell shows English: the failure in the English words of its description.
        std::string info = http_failure_reason(antwoord, update_server_address(instellingen_pad_)).engels();
        if (antwoord.outcome == Outcome::TimedOut) {
            const auto ms = omgeving_.versievraag_tijd.count();
            // For example, 15000 ms gives "No answer within 15 seconds." and 1500 ms gives "No
            // answer within 1500 ms.".
            info = ms % 1000 == 0 ? "No answer within " + std::to_string(ms / 1000) + " seconds."
                                  : "No answer within " + std::to_string(ms) + " ms.";
        }
        Bericht(regels({"Patchwell can't connect to the Torvane server.",
                        "Please check your internet connection.", "", info}),
                MsgIcon::Critical);
        Status(" - No connection.");
        lbl_nfo_1b.set_caption("");
        cmd_update.set_enabled(true);
        return;
    }
    // Any answered status other than 200 counts as a failure, including other 2xx codes.
    if (antwoord.status != 200) {
        std::string info = "HTTP " + std::to_string(antwoord.status);
        if (!antwoord.reason.empty()) info += " " + antwoord.reason;
        Bericht(regels({"Patchwell can't connect to the Torvane server.",
                        "Please check your internet connection.", "", info}),
                MsgIcon::Critical);
        Status(" - The server answered " + info + ".");
        lbl_nfo_1b.set_caption("");
        cmd_update.set_enabled(true);
        return;
    }
    txt_data.set_text(antwoord.body_too_large ? std::string() : antwoord.body);
    // A body that is too large is stored as empty and counted as not read. The message is shown,
    // but the steps below still run, so the server label and the status show what was parsed.
    const bool gelezen = !antwoord.body_too_large && Verwerk_serverdata();
    if (!gelezen) {
        Bericht(
            regels({"Error during Patchwell while sConnected.", "Please contact Torvane. (Patchwell #90)"}),
            MsgIcon::Critical);
    }

    // Item 0 of the answer is the server version. Verwerk_serverdata adds the items even when it
    // reports a failure, so a partly read answer can still give a version.
    const std::string server = lst_qyfininfo.list_count() > 0 ? lst_qyfininfo.list(0) : std::string();
    lbl_nfo_1b.set_caption(server);
    // An empty server version skips the comparison; nullopt means no comparison could be made, and
    // the status says why.
    const std::optional<bool> nieuwer =
        server.empty() ? std::nullopt : is_nieuwere_versie(Lokale_versie, server);
    if (!nieuwer) {
        Status(gelezen ? " - The server's answer holds no version."
                       : " - The server's answer could not be read.");
        cmd_update.set_enabled(true);
        return;
    }
    if (!*nieuwer) {
        Status(" - No newer version on server.");
        cmd_update.set_enabled(true);
        return;
    }
    Status(" - Newer version on server (" + server + ").");
    // Kan_installeren writes its own status, and its own message where it shows one, when it
    // refuses.
    if (!Kan_installeren(server)) {
        cmd_update.set_enabled(true);
        return;
    }
    Status(" - Downloading new version (" + server + ").");
    // Item 1 is the download address, which Kan_installeren has already checked.
    DownloadFile(lst_qyfininfo.list(1), tijdelijk_pad_);
}

bool QF_update::Verwerk_serverdata() {
    Status(" - Recieving data.");
    // The parsing is done by the free function qz::Verwerk_serverdata; this member only copies the
    // items into the hidden list and sets the status.
    const Serverantwoord antwoord = qz::Verwerk_serverdata(txt_data.text());
    for (const std::string& item : antwoord.items) lst_qyfininfo.add_item(item);
    if (!antwoord.ok) return false;
    Status(" - sConnected, waiting ....");
    Status(" - sConnected, version on server: " +
           (antwoord.items.empty() ? std::string() : antwoord.items[0]));
    return true;
}

bool QF_update::Kan_installeren(const std::string& server_versie) {
    // The checks run in order: key present, key valid, server address, download address present,
    // download address allowed, signature, writable folder. The expected values are stored only
    // when every check passes.
    const auto sleuteltekst = read_option(opties_pad_, kOptionUpdatePublicKey);
    if (!sleuteltekst || sleuteltekst->empty()) {
        Status(" - Newer version on server (" + server_versie + "), not installed: no update key is set.");
        Bericht(regels({"Patchwell can't install the new version: no update key is set.",
                        "Patchwell installs only a program signed by Torvane. Add the line",
                        std::string(kOptionUpdatePublicKey) + "=<the public key of Torvane, base64>",
                        "to the options file " + opties_pad_ + " and try again."}),
                MsgIcon::Exclamation);
        return false;
    }
    const auto sleutel = lees_updatesleutel(*sleuteltekst);
    if (!sleutel) {
        Status(" - Newer version on server (" + server_versie +
               "), not installed: the update key is not valid.");
        Bericht(regels({"Patchwell can't install the new version: the update key is not valid.",
                        "The option " + std::string(kOptionUpdatePublicKey) + " in " + opties_pad_,
                        "must hold a public Ed25519 key of 32 bytes in base64."}),
                MsgIcon::Exclamation);
        return false;
    }
    // The hidden list's items are copied into a vector for lees_handtekening.
    const std::vector<std::string> items = [this] {
        std::vector<std::string> v;
        for (int i = 0; i < lst_qyfininfo.list_count(); ++i) v.push_back(lst_qyfininfo.list(i));
        return v;
    }();
    // The answer names the file to install: it must come over https as well.
    if (!is_toegestaan_downloadadres(update_server_address(instellingen_pad_))) {
        Status(" - Not installed: the update server's address is not a secure (https) address.");
        return false;
    }
    // A download address made only of blanks and line breaks counts as missing.
    if (items.size() < 2 || items[1].find_first_not_of(" \t\r\n") == std::string::npos) {
        Status(" - Not installed: the server's answer holds no download address.");
        return false;
    }
    if (!is_toegestaan_downloadadres(items[1])) {
        Status(" - Not installed: the download address is not a secure (https) address.");
        return false;
    }
    const auto handtekening = lees_handtekening(items);
    if (!handtekening) {
        Status(" - Not installed: the server's answer holds no valid checksum and signature.");
        return false;
    }
    // This is checked before any download, so nothing is fetched for a folder whose program cannot
    // be replaced.
    if (!is_schrijfbare_map(omgeving_.programma_map)) {
        Status(" - Not installed: Patchwell can't write in the program folder.");
        Bericht(regels({std::string("Patchwell can't replace '") + kHoofdprogramma + "' in the folder",
                        omgeving_.programma_map,
                        "because you may not change that folder. Update Quillory ZODERUV the way it was "
                        "installed (for example with the system's package manager)."}),
                MsgIcon::Exclamation);
        return false;
    }
    // Download_klaar and Is_gevraagde_versie read these four values; they stay until the next
    // successful check.
    aangekondigde_versie_ = server_versie;
    sleutel_ = *sleutel;
    verwacht_sha256_ = handtekening->sha256;
    verwacht_handtekening_ = handtekening->ed25519;
    return true;
}

// This takes two transfers: a HEAD request for the size, then, from Grootte_bekend, the real GET.
// Both follow a redirect only to an address that is_toegestaan_downloadadres accepts.
void QF_update::DownloadFile(const std::string& strSrcHTTPFile, const std::string& strDestSaveFile) {
    Bezig_met_download = false;
    Bezig_met_grootte = true;
    platform::TransferRequest vraag;
    vraag.url = strSrcHTTPFile;
    vraag.head = true;
    vraag.idle_timeout = omgeving_.download_stilte;
    vraag.allow_redirect = [](const std::string& url) { return is_toegestaan_downloadadres(url); };
    transfer_ =
        diensten_.overdrachten.start(vraag, {}, [this, vraag, strDestSaveFile](const TransferResult& r) {
            Grootte_bekend(r, vraag.url, strDestSaveFile);
        });
}

void QF_update::Grootte_bekend(const TransferResult& r, const std::string& bron, const std::string& doel) {
    Bezig_met_grootte = false;
    // A size is taken only from a completed HEAD with status 200; -1 marks that no usable size is
    // known.
    Bestandsgrootte = r.outcome == TransferResult::Outcome::Completed && r.status == 200
                          ? Lees_bestandsgrootte(r.content_length)
                          : -1;
    if (Bestandsgrootte == -1) {
        Status(" - Error during filesize calculation.");
        Bericht("Error getting file information.", MsgIcon::None);
        return;
    }

    // The per-download state is reset before the GET: target, byte count, overflow flag and write
    // error.
    Doelbestand = doel;
    Bezig_met_download = true;
    Ontvangen_bytes = 0;
    te_lang_ = false;
    schrijffout_.clear();
    // No File > Exit while the download runs; it comes back when the download has ended.
    mnu_bestand.set_enabled(false);
    std::string fout;
    // If the temporary file cannot be opened, Mislukt enables the button and the menu again.
    if (!tijdelijk_.open(Doelbestand, &fout)) {
        Mislukt(" - Not updated: " + fout + ".");
        return;
    }

    platform::TransferRequest vraag;
    vraag.url = bron;
    vraag.idle_timeout = omgeving_.download_stilte;
    vraag.allow_redirect = [](const std::string& url) { return is_toegestaan_downloadadres(url); };
    transfer_ = diensten_.overdrachten.start(
        vraag, [this](std::string_view stuk) { Ontvang_stuk(stuk); },
        [this](const TransferResult& r) { Download_klaar(r); });
}

void QF_update::Ontvang_stuk(std::string_view stuk) {
    // After an overflow or a write error, pieces that still arrive while the cancel takes effect
    // are dropped.
    if (te_lang_ || !schrijffout_.empty()) return;
    Ontvangen_bytes += static_cast<std::int64_t>(stuk.size());
    // With 1000 bytes announced, pieces of 600 and 500 bytes make 1100 > 1000, so the second piece
    // is not written.
    if (Ontvangen_bytes > Bestandsgrootte) {
        // Longer than announced: nothing of it is installed, so nothing more is fetched.
        te_lang_ = true;
    } else if (!tijdelijk_.schrijf(stuk, &schrijffout_) && schrijffout_.empty()) {
        // schrijf may fill schrijffout_ itself; a general reason is set only when it fails without
        // giving one.
        schrijffout_ = "cannot write the temporary file";
    }
    if (te_lang_ || !schrijffout_.empty()) {
        // After the cancel, Download_klaar is queued with a Failed result rather than called from
        // inside the piece callback.
        transfer_->cancel();
        TransferResult r;
        r.outcome = TransferResult::Outcome::Failed;
        QTimer::singleShot(0, this, [this, r] { Download_klaar(r); });
        return;
    }
    // The label repaints with the next pass of the event loop, not for every piece.
    lbl_info.set_caption(
        Voortgang_tekst(Ontvangen_bytes, Bestandsgrootte, diensten_.locale.decimal_separator()));
    prgPercentDone.set_value(Percentage(Ontvangen_bytes, Bestandsgrootte));
}

void QF_update::Download_klaar(const TransferResult& r) {
    // A closed file means this run has already been handled, whether by an earlier call, by
    // Mislukt or by on_unload.
    if (!tijdelijk_.is_open()) return;  // cancelled meanwhile
    std::string fout;
    // The file is closed first so that every path below leaves it closed. The failures are checked
    // in order: write error, overflow, transfer, HTTP status, close, byte count, length, reading,
    // checksum, signature, version.
    const bool bewaard = tijdelijk_.sluit(&fout);
    if (!schrijffout_.empty()) return Mislukt(" - Not updated: " + schrijffout_ + ".");
    if (te_lang_)
        return Mislukt(" - Not updated: the download is longer than announced (" +
                       std::to_string(Bestandsgrootte) + " bytes).");
    if (r.outcome != TransferResult::Outcome::Completed)
        return Mislukt(" - Error during download, try again. (" + r.error + ")");
    if (r.status != 200) return Mislukt(" - Error during download, try again. (" + http_status(r) + ")");
    if (!bewaard) return Mislukt(" - Not updated: " + fout + ".");
    if (Ontvangen_bytes != Bestandsgrootte)
        return Mislukt(" - Not updated: the download is incomplete (" + std::to_string(Ontvangen_bytes) +
                       " of " + std::to_string(Bestandsgrootte) + " bytes).");
    // The GET's own content length must also match the size the HEAD request announced.
    if (Lees_bestandsgrootte(r.content_length) != Bestandsgrootte)
        return Mislukt(" - Not updated: the download's length differs from the announced " +
                       std::to_string(Bestandsgrootte) + " bytes.");
    Reden leesfout;
    // The file is read back from disk, so the checksum and the signature cover the bytes that were
    // actually stored.
    const auto inhoud = read_whole_file(Doelbestand, &leesfout);
    if (!inhoud) return Mislukt(" - Not updated: " + leesfout.engels() + ".");
    if (sha256(*inhoud) != verwacht_sha256_)
        return Mislukt(" - Not updated: the downloaded file does not match its checksum.");
    if (!is_geldige_handtekening(*inhoud, verwacht_handtekening_, sleutel_))
        return Mislukt(" - Not updated: the signature of the downloaded file is not valid.");
    // Is_gevraagde_versie reports its own failure and calls Mislukt itself.
    if (!Is_gevraagde_versie(*inhoud)) return;
    Sluit_hoofdprogramma();
}

bool QF_update::Is_gevraagde_versie(const std::string& inhoud) {
    // The installed program as it stands now, not as it stood at start-up.
    const std::string geinstalleerd = Lees_bestandsversie(hoofdprogramma_);
    const std::string bestand = bestandsversie_uit_bytes(inhoud);
    const std::string versie = toonbare_versie(bestand);
    std::string reden;
    // The file's version is judged against both the announced version and the installed one.
    switch (beoordeel_bestandsversie(bestand, aangekondigde_versie_, geinstalleerd)) {
        case Versieoordeel::Installeren:
            return true;
        case Versieoordeel::Onleesbaar:
            reden = "the downloaded file holds no version";
            break;
        case Versieoordeel::Anders:
            reden = "the downloaded file is version " + versie + ", not the announced " +
                    toonbare_versie(aangekondigde_versie_);
            break;
        case Versieoordeel::NietNieuwer:
            reden = "the downloaded version " + versie + " is not newer than the installed " +
                    (geinstalleerd.empty() ? std::string("program") : toonbare_versie(geinstalleerd));
            break;
    }
    Mislukt(" - Not updated: " + reden + ".");
    // The status continues after "Not updated: " in lower case, but the message box starts a
    // sentence: "the downloaded…" becomes "The downloaded…".
    reden[0] = 'T';
    Bericht(regels({"Quillory ZODERUV is not updated.", reden + "."}), MsgIcon::Exclamation);
    return false;
}

void QF_update::Mislukt(const std::string& status) {
    // Mislukt ends whatever stage is running: it drops the transfer, stops the wait, deletes the
    // temporary file, and enables Update and the File menu again.
    transfer_.reset();
    wacht_timer_->stop();
    tijdelijk_.verwijder();
    Status(status);
    prgPercentDone.set_value(0);
    cmd_update.set_enabled(true);
    mnu_bestand.set_enabled(true);
}

bool QF_update::Hoofdprogramma_draait() const {
    // Without a socket path the main program counts as not running, and installation goes ahead
    // without a close request.
    if (omgeving_.sluitverzoek_pad.isEmpty()) return false;
    QLocalSocket probe;
    probe.connectToServer(omgeving_.sluitverzoek_pad);
    // A connection made within 100 ms counts as running; the probe is dropped at once.
    const bool draait = probe.waitForConnected(kWachtInterval);
    probe.abort();
    return draait;
}

void QF_update::Sluit_hoofdprogramma() {
    if (!Hoofdprogramma_draait()) return Installeer();
    // The program may ask the user whether to close (unsaved changes, a note): its question
    // must not be hidden under this window.
    Bovenop(false);
    Status(
        " - Waiting for Quillory ZODERUV to close. If it asks you a question, answer it in "
        "Quillory ZODERUV.");
    send_close_request(omgeving_.sluitverzoek_pad);
    // gewacht_ measures the whole wait against sluit_wachttijd.
    gewacht_.start();
    wacht_timer_->start();
}

void QF_update::Wacht_op_hoofdprogramma() {
    if (!Hoofdprogramma_draait()) {
        wacht_timer_->stop();
        Bovenop(true);
        return Installeer();
    }
    // Until sluit_wachttijd has passed, each tick only looks again; once it has passed, Mislukt
    // stops the timer.
    if (gewacht_.elapsed() < omgeving_.sluit_wachttijd.count()) return;
    Mislukt(" - Not updated: Quillory ZODERUV is still running.");
    Bericht(regels({"Quillory ZODERUV did not close, so it is not updated.",
                    "Close Quillory ZODERUV and press 'Update' again."}),
            MsgIcon::Exclamation);
}

void QF_update::Bovenop(bool aan) {
    // Nothing happens when the flag already has the wanted value, so the window is not hidden and
    // shown again for nothing.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == aan) return;
    // A changed flag takes a shown window off the screen; it comes back where it stood.
    const bool zichtbaar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, aan);
    if (zichtbaar) show();
}

void QF_update::Installeer() {
    std::string fout;
    // If the program cannot be replaced, Mislukt deletes the download and restores the controls.
    if (!Plaats_programma(Doelbestand, hoofdprogramma_, &fout))
        return Mislukt(" - Not updated: " + fout + ".");
    transfer_.reset();
    // The version is read again, so the label shows the version just installed.
    Lees_lokale_versie();
    Status(" - Quillory ZODERUV is updated.");
    cmd_update.set_enabled(true);
    mnu_bestand.set_enabled(true);
    prgPercentDone.set_value(0);
    // The window stays open, showing the update, unless a start was asked for; after a start
    // attempt it closes, and a start failure is shown first.
    if (chk_start.value() != 1) return;
    std::string startfout;
    if (!Start_programma(diensten_.starter, hoofdprogramma_, &startfout))
        Bericht(regels({std::string("Patchwell can't start '") + kHoofdprogramma + "'.", startfout}),
                MsgIcon::Critical);
    unload();
}

void QF_update::on_unload() {
    // bezig is taken before the state is cleared: a HEAD request under way, a GET with the file
    // still open, or a wait for the main program.
    const bool bezig =
        Bezig_met_grootte || (Bezig_met_download && tijdelijk_.is_open()) || wacht_timer_->isActive();
    transfer_.reset();
    wacht_timer_->stop();
    Bezig_met_grootte = false;
    // If no download was ever started, unloading is silent.
    if (!Bezig_met_download) return;
    Update_geannuleerd = true;
    // Bezig_met_download stays true after a download has ended, so Update_geannuleerd is set then
    // too; the file is deleted and the cancel message shown only when bezig holds.
    if (!bezig) return;
    tijdelijk_.verwijder();
    Status(" - Patchwell is canceled!");
    Bericht(regels({"Patchwell is canceled.", "Quillory is not updated!"}), MsgIcon::Critical);
}

}  // namespace qz
