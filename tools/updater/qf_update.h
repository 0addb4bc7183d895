// Patchwell's one window: it shows the main program's file name and version, asks the
// maker's server for the newest version when the user presses Update and, when the
// server has a newer one, downloads it, checks it, asks a running main program to
// close, puts the new file in its place and can start it again.
//
// The order of an update:
//   cmd_update_Click     version query (at most versievraag_tijd), answer, comparison
//   Kan_installeren      update key, checksum and signature items, https address,
//                        writable program folder; a refusal downloads nothing
//   DownloadFile         size query (HEAD), then the download into the temporary file
//   Download_klaar       status 200, byte counts, SHA-256 and signature, then the
//                        file's own version: the announced one, newer than the
//                        installed program's
//   Sluit_hoofdprogramma the running main program is asked to close; at most
//                        sluit_wachttijd is waited for it. Meanwhile the window does
//                        not keep itself above others: the program may ask the user
//                        a question first, which must be seen and answered.
//   Installeer           the checked file renamed over the main program; restart
// Any failure leaves the main program untouched and says in the status line what
// failed.

#pragma once

#include <QElapsedTimer>
#include <QMenuBar>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/berichten.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"
#include "platform/http.h"
#include "platform/http_transfer.h"
#include "platform/programma.h"
#include "tools/updater/vervanging.h"

namespace qz {

// Where Patchwell works and how long it waits.
struct PatchwellOmgeving {
    std::string programma_map;  // Patchwell's own folder, with a trailing "/"
    std::string appdata_map;    // the user's application-data folder, without one
    QString sluitverzoek_pad;   // the main program's close-request socket
    std::chrono::milliseconds versievraag_tijd{15000};
    std::chrono::milliseconds sluit_wachttijd{30000};
    std::chrono::milliseconds download_stilte{30000};  // no data for this long ends a download
};

// The services Patchwell's window uses.
struct PatchwellDiensten {
    platform::MessageBoxes& berichten;
    platform::LocaleFacts& locale;
    platform::ProgramLauncher& starter;
    platform::HttpClient& http;             // the version query
    platform::HttpTransfers& overdrachten;  // the size query and the download
};

class QF_update : public platform::Form {
  public:
    QF_update(PatchwellDiensten diensten, PatchwellOmgeving omgeving);
    ~QF_update() override;

    // Public members.
    void laad_settings();
    void DownloadFile(const std::string& strSrcHTTPFile, const std::string& strDestSaveFile);

    // Paths of start-up.
    const std::string& Programma_map() const { return omgeving_.programma_map; }
    const std::string& Hoofdprogramma_pad() const { return hoofdprogramma_; }
    const std::string& Tijdelijk_pad() const { return tijdelijk_pad_; }
    const std::string& Instellingen_pad() const { return instellingen_pad_; }
    const std::string& Opties_pad() const { return opties_pad_; }

    // State of the window.
    std::string Lokale_versie;
    std::string Eigen_versie;
    bool Bezig_met_grootte = false;
    bool Bezig_met_download = false;
    bool Update_geannuleerd = false;
    std::int32_t Bestandsgrootte = -1;
    std::string Doelbestand;

    // Menus and controls.
    QMenuBar* menu_bar_widget = new QMenuBar(this);
    platform::MenuBar menus{menu_bar_widget};
    platform::MenuItem& mnu_bestand;
    platform::MenuItem& mnu_exit;
    platform::MenuItem& mnu_info;
    platform::MenuItem& mnu_infoqyu;

    QWidget* client = new QWidget(this);
    platform::PictureBox Logo{client};
    platform::Frame Frame2{client};
    platform::Label lbl_naam_0{Frame2.widget()};
    platform::Label lbl_nfo_0{Frame2.widget()};
    platform::Label lbl_naam_1a{Frame2.widget()};
    platform::Label lbl_nfo_1a{Frame2.widget()};
    platform::Label lbl_naam_1b{Frame2.widget()};
    platform::Label lbl_nfo_1b{Frame2.widget()};
    platform::Frame Frame1{client};
    platform::Label lbl_info{Frame1.widget()};
    platform::ProgressBar prgPercentDone{Frame1.widget()};
    platform::CheckBox chk_start{client};
    platform::CommandButton cmd_update{client};
    platform::ListBox lst_qyfininfo{client};
    platform::TextBox txt_data{client, true};

  protected:
    void on_load() override;    // Form_Load
    void on_unload() override;  // Form_Unload
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void cmd_update_Click();
    void mnu_exit_Click();
    void mnu_infoqyu_Click();
    void Set_form_size();
    void Lees_lokale_versie();
    bool Verwerk_serverdata();
    bool Kan_installeren(const std::string& server_versie);
    void Grootte_bekend(const platform::TransferResult& r, const std::string& bron, const std::string& doel);
    void Ontvang_stuk(std::string_view stuk);
    void Download_klaar(const platform::TransferResult& r);
    bool Is_gevraagde_versie(const std::string& inhoud);
    void Sluit_hoofdprogramma();
    void Wacht_op_hoofdprogramma();
    void Installeer();
    // Whether the window keeps itself above other windows.
    void Bovenop(bool aan);
    void Mislukt(const std::string& status);
    void Status(const std::string& text);
    void Bericht(const std::string& text, platform::MsgIcon icon);
    bool Hoofdprogramma_draait() const;

    PatchwellDiensten diensten_;
    PatchwellOmgeving omgeving_;
    std::string hoofdprogramma_;
    std::string tijdelijk_pad_;
    std::string instellingen_pad_;
    std::string opties_pad_;
    std::string aangekondigde_versie_;  // item 0 of the answer that started the download
    std::string sleutel_;               // the update key, 32 bytes, once Kan_installeren has passed
    std::string verwacht_sha256_;
    std::string verwacht_handtekening_;
    std::unique_ptr<platform::Transfer> transfer_;
    TijdelijkBestand tijdelijk_;
    std::int64_t Ontvangen_bytes = 0;
    bool te_lang_ = false;
    std::string schrijffout_;
    QTimer* wacht_timer_ = nullptr;
    QElapsedTimer gewacht_;
    bool grootte_met_rand_ = false;
};

}  // namespace qz
