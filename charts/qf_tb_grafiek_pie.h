// The pie chart window: a tool window in the main window's work area that shows how
// the money of the shown year is divided, over the categories of one month or of the
// whole year, income against expenses, or over the counter-parties of one category in
// a month. Around the 3-D pie it has a toolbar with the month and category boxes, an
// information panel that slides in and out over the legend, and a hover bar that names
// the slice under the pointer.
//
// Other windows reach it only while its open flag is set: Maak_Maanden after a change
// of the shown year or of the transactions, Volg_maanden after a change of
// transactions, categories or the file settings, Set_taal after a change of language (see
// qf_grafiek_koppelingen.h for the conditions).

#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "charts/grafiek_vensters.h"
#include "charts/pie_control.h"
#include "charts/pie_gegevens.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/listview.h"

namespace qz {

class QF_tb_Grafiek_pie : public platform::Form, public TranslatableWindow, public Taartgrafiek_venster {
  public:
    // jaar: the year the transaction list shows, as text ("" when there is none).
    QF_tb_Grafiek_pie(QF_Core& core, std::function<std::string()> jaar);
    ~QF_tb_Grafiek_pie() override;

    // Public members.
    // Fills the month box with the months of the shown year and picks the newest,
    // which draws the pie (a year without a month: the pie of no month).
    void Maak_Maanden() override;
    // Draws the pie of the pressed buttons and the picked month.
    void Refresh_grafiek_pie();
    // Every drawing of the pie from the store as it stands (transactions saved, its
    // refresh turned on, another kind, the file settings, a category change, its refresh
    // button): the month box holds the year's months again, the picked month stays
    // picked while the year has it (else the newest is picked, as Maak_Maanden does),
    // and the pie is drawn again.
    void Volg_maanden();
    // After the program settings were saved: a changed pie kind presses the kind buttons
    // as a fresh opening does, the automatic refresh button shows its setting, and the
    // pie is drawn again (Volg_maanden) when its kind changed or its refresh was turned on.
    void Volg_instellingen();
    // Saves the window's contents as a bitmap file the user names.
    void Save_Grafiek();
    // The legend from the slice lists.
    void Maak_catagorie_legenda();
    void Set_taal() override;

    // "MONTH" while the pie shows categories or the two totals, "CAT" while it shows
    // the names of one category.
    std::string Grafiek_modus = "MONTH";
    float Geselecteerde_maand = 0;  // 1 to 12, 0 for the whole year
    int Pie_type = kPieGeen;
    float Handmatig_verversen = 0;  // 1 after "Refresh now" until a message used it
    int Klap_stap = 0;              // step of the panel's slide
    int tekenbeurten = 0;           // how often the pie was refreshed since the window was loaded
    std::string Toegepast_pietype;  // the pie kind setting the kind buttons were last pressed for
    // The slice lists (lst_catagorien, lst_selvanaan, lst_seldatum, lst_bedrag,
    // lst_percentage); combo_cat shows the names that go with lst_catagorien.
    PieLijsten lijsten;

    // Toolbar buttons.
    static constexpr int kKnopInkomsten = 2;
    static constexpr int kKnopUitgaven = 3;
    static constexpr int kKnopHeelJaar = 5;
    static constexpr int kKnopAutomatisch = 7;
    static constexpr int kKnopVerversen = 8;
    static constexpr int kKnopOpslaan = 10;
    static constexpr int kKnopBoxen = 11;

    // Controls.
    platform::Toolbar Toolbar{this};
    platform::ComboBox combo_maand{Toolbar.widget()};
    platform::ComboBox combo_cat{Toolbar.widget()};
    platform::ListView LV_legenda{this};
    PieControl PieChart;
    platform::Label lbl_nocat{this};
    platform::PictureBox Pic_infobox{this};
    platform::Label lbl_info_1{Pic_infobox.widget()};
    platform::Label lbl_info_2{Pic_infobox.widget()};
    platform::Label lbl_info_3{Pic_infobox.widget()};
    platform::Label lbl_info_4{Pic_infobox.widget()};
    platform::Label lbl_info_5{Pic_infobox.widget()};
    platform::Label lbl_info_6{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_1{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_2{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_3{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_4{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_5{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_6{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_7{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_8{Pic_infobox.widget()};
    platform::Label lbl_pieinfo_9{Pic_infobox.widget()};
    platform::PictureBox Pic_klapin{Pic_infobox.widget()};
    platform::PictureBox Pic_klapuit{Pic_infobox.widget()};
    std::array<std::unique_ptr<platform::PictureBox>, 16> pic_ticker;
    platform::PictureBox pic_infobar{this};
    platform::Label lbl_1{pic_infobar.widget()};
    platform::Label lbl_2{pic_infobar.widget()};
    platform::Label lbl_3{pic_infobar.widget()};
    platform::Timer Timer1{this};
    platform::Timer Timer2{this};

    // The panel's left edge in twips, as the slide moves it.
    int infobox_left() const { return infobox_left_; }
    // The swatch of colour number k (1 to 30) in the legend.
    const QIcon& img_kleuren(int k) const { return img_kleuren_.at(static_cast<std::size_t>(k)); }
    // The colour number whose swatch row `index` (from 1) of the legend shows; 0 for none.
    int legenda_kleur(int index) const;

    // The measured widths of a box's items (one for each of the two boxes).
    class ItemBreedtes;

    // Event handlers the user's actions run.
    void Toolbar_ButtonClick(int index);
    void combo_maand_Click();
    void combo_cat_Click();
    void Pic_klapin_Click();
    void Pic_klapuit_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void PieChart_MouseOverPiePiece(int index, int button, float x, float y);
    void PieChart_MouseOutPiePiece();

  protected:
    void on_load() override;  // Form_Load
    void on_unload() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Filter;
    void Set_layout();
    // The widths and places of the month and category boxes.
    void zet_boxen();
    void Maak_pie_catagorien();
    void Maak_pie_namen(const std::string& CaID);
    void Vul_pie_info(double totaal);
    void Toon_geen_gegevens();
    void Set_titel();
    void Teken_pie();

    // Runs f; a failure shows the common error box with the code.
    void trap(const char* code, const std::function<void()>& f);
    PieSelectie selectie() const;
    const std::string* gekozen_categorie(std::string& buffer) const;
    void set_prompt(platform::ComboBox& box, const std::string& tekst, bool wis_keuze);
    void zet_cat_prompt(int item);
    void move_infobox(int left);
    platform::Label& info_waarde(int k);

    QF_Core& core_;
    Toepassing& app_;
    std::function<std::string()> jaar_;
    std::array<QIcon, 31> img_kleuren_;
    std::vector<int> legenda_kleuren_;
    std::unique_ptr<Filter> filter_;
    std::array<std::unique_ptr<ItemBreedtes>, 2> breedtes_;
    int infobox_left_ = 0;
    bool in_layout_ = false;
    // The category box's prompt (text 9.7, or 9.24 while a pie of categories shows) and
    // the total of the pie shown, for a change of language.
    int cat_prompt_ = 7;
    double info_totaal_ = 0;
};

}  // namespace qz
