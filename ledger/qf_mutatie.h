// The transaction editor: a modal dialog in which the user enters a new income or
// expense, a new split part of a transaction, or views and edits one transaction or
// split part. A bank transaction keeps its amount, date and kind; a transaction with
// split parts takes no category itself. Saving checks the fields, warns once about a
// large amount, builds and stores the record, sorts and refreshes the transaction list
// and the charts as far as the change needs, and closes the dialog.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

class QF_Mutatie : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_Mutatie(QF_Core& core);
    ~QF_Mutatie() override;

    // Public members.
    // The record of a list row (app/recordplaats.h): positie, where it stands; soort, what
    // the row shows, which names its list (a transaction's row opens the transaction
    // whatever its id reads as). Without positie, the last record of the id in that list.
    void Show_Mutatie(const std::string& MuID, std::optional<std::size_t> positie = std::nullopt,
                      Rijsoort soort = Rijsoort::Transactie);
    void new_uitgaven();
    void new_inkomsten();
    void new_split(const std::string& parent_MuID, std::optional<std::size_t> parent_positie = std::nullopt);
    void Set_taal() override;

    platform::Frame Frame_1{this};
    platform::Label lbl_1{Frame_1.widget()};
    platform::TextBox txt_mu_bedrag{Frame_1.widget()};
    platform::Label lbl_2{Frame_1.widget()};
    platform::DatePicker dtpick_mu_datum{Frame_1.widget()};
    platform::Label lbl_datum{Frame_1.widget()};
    platform::OptionButton opt_soort_0{Frame_1.widget()};
    platform::OptionButton opt_soort_1{Frame_1.widget()};
    platform::Label lbl_3{Frame_1.widget()};
    platform::TextBox txt_mu_vanaan{Frame_1.widget()};
    platform::Label lbl_4{Frame_1.widget()};
    platform::TextBox txt_mu_omschrijving{Frame_1.widget()};
    platform::Label lbl_5{Frame_1.widget()};
    platform::ComboBox combo_mu_cat{Frame_1.widget()};
    platform::Label lbl_omschrijving{Frame_1.widget()};
    platform::Frame Frame_2{this};
    platform::TextBox txt_mu_details{Frame_2.widget(), true};
    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_opslaan{this};
    // Carriers below the visible part of the dialog.
    platform::ComboBox if_CaID{this};
    platform::TextBox txt_mu_rek{this};

    // Editor state.
    std::string Mutatie_modus;
    std::string Bewerk_MuID;
    std::string Bewerk_ParentMuID;
    int Nieuwe_mutatie = 0;
    std::size_t Lijst_index = 0;
    // Where the transaction that a new split part belongs to stands.
    std::optional<std::size_t> Parent_positie;
    std::string Oud_bedrag;
    std::string Oude_datum;
    std::string Oude_soort;
    std::string Oude_CaID;
    int Bedrag_gewaarschuwd = 0;
    // A stored date that the date box cannot hold (a year before 1900, say): its day, month
    // and year as stored, kept through a save until the user gives the box a date of his own.
    bool Datum_bewaard = false;
    std::string Bewaarde_dag, Bewaarde_maand, Bewaard_jaar;

    // Handlers.
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();
    void cmd_help_Click();
    void combo_mu_cat_Click();
    // The amount box's key filter: true when the box takes the character after the
    // text before it.
    bool txt_mu_bedrag_KeyPress(unsigned char key, std::string_view before);
    void opt_soort_Click(int index);
    // The help context of the present mode.
    int help_context() const;
    // The picker's date as text ("5-10-2005", day-month-year).
    std::string datum_tekst() const;
    // A stored date the box cannot hold, as the box would write it ("10-3-1899").
    std::string bewaarde_datum_tekst() const;

  protected:
    void on_load() override;
    void on_unload() override;

  private:
    void Show_datum();
    void Set_mutatie_modus();
    void Vul_catagorie_combo();
    void zet_datum_formaat();
    void zet_vandaag();
    void open_nieuw(bool inkomsten);
    QF_Core& core_;
    Toepassing& app_;
};

// The amount key filter: the character the box takes (0: discarded) for a key typed
// into a box that holds text.
int bedrag_toets(int key, std::string_view text);
// True when the amount's key filter would take every character of the text as it stands.
bool bedrag_tekens_geldig(const std::string& text);
// True when an amount text is one that Save stores: empty, or digits with at most one
// decimal separator ("," or "."), not the first character, and at most two decimals.
bool bedrag_geldig(const std::string& text);

// Registers the transaction editor and the search-and-name dialog and connects the
// main window's commands for new income, new expense, edit and split.
void connect_mutatie_vensters(QF_Core& core);

}  // namespace qz
