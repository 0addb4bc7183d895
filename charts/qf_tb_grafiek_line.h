// The line and bar chart window: a tool window in the main window's work area that
// shows one year of the open file (the year of the transaction list's year box) as
// income and expenses per month, the net amount of one category per month, or the
// bank balance through the year, as lines or as bars. An info bar under the pointer
// tells what lies there; the chart can be saved as a picture.
//
// Other windows reach it only while its open flag is set: Refresh_grafiek_Line after a
// change of transactions or of the year (it rebuilds only while its automatic refresh
// is on), Catagorieen_gewijzigd after a category was saved or deleted, Set_taal after a change
// of language (see qf_grafiek_koppelingen.h).

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "charts/grafiek_vensters.h"
#include "charts/lijn_series.h"
#include "charts/lijn_tekening.h"
#include "charts/raster.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

class QF_tb_Grafiek_Line : public platform::Form, public TranslatableWindow, public Lijngrafiek_venster {
  public:
    // jaar: the year the transaction list shows, as text ("" when there is none).
    QF_tb_Grafiek_Line(QF_Core& core, std::function<std::string()> jaar);
    ~QF_tb_Grafiek_Line() override;

    // Public members.
    // Refills the category selector from the file's categories, empties the series and
    // draws the (empty) chart again.
    void Set_CatCombo();
    // After a category was saved or deleted elsewhere: the selector refilled with the
    // chosen category kept (the first one when it is gone), and the graph of the pressed
    // button drawn again instead of left blank.
    void Catagorieen_gewijzigd();
    // Rebuilds the graph of the pressed graph button, while automatic refresh is on.
    void Refresh_grafiek_Line() override;
    // After the file settings were saved: the graph shown (or, while automatic refresh is
    // on, the graph of the pressed button) built again with the balances and currency.
    void Volg_bestandsinstellingen();
    // After the program settings were saved: a changed chart kind presses the kind
    // buttons as a fresh opening does, the bar and automatic refresh buttons show their
    // settings, and a graph whose look changed is built again.
    void Volg_instellingen();
    // Saves the window's contents as a bitmap file the user names.
    void Save_Grafiek();
    void Set_taal() override;

    // Toolbar buttons.
    static constexpr int kKnopInkomsten = 2;
    static constexpr int kKnopUitgaven = 3;
    static constexpr int kKnopCatagorie = 4;
    static constexpr int kKnopSaldo = 5;
    static constexpr int kKnopStaaf = 7;
    static constexpr int kKnopAutomatisch = 9;
    static constexpr int kKnopVerversen = 10;
    static constexpr int kKnopOpslaan = 12;
    static constexpr int kKnopCombo = 13;

    // The hidden category-id box: its items run parallel to combo_cat's, its text is
    // the id of the category shown.
    struct VerborgenCombo {
        std::vector<std::string> items;
        std::string text;
    };

    // Controls.
    platform::Toolbar Toolbar{this};
    platform::ComboBox combo_cat{Toolbar.widget()};
    VerborgenCombo combo_cID;
    class Surface;
    std::unique_ptr<platform::Control> Pic_grafiek;
    platform::PictureBox pic_infobar{this};
    platform::Label lbl_1{pic_infobar.widget()};
    platform::Label lbl_2{pic_infobar.widget()};
    std::unique_ptr<platform::StatusBar> StatusBar;
    platform::ProgressBar ProgressBar{this};

    // The series (lst_dagmaand_UIT, lst_bedrag_UIT, lst_dagmaand_IN, lst_bedrag_IN) with
    // Max_bedrag, Min_bedrag and the averages.
    LijnSeries series;
    int Grafiek_type = kGrafiekGeen;
    // How often the chart was drawn anew since the window was loaded.
    int tekenbeurten = 0;
    // The chart kind setting the kind buttons were last pressed for.
    std::string Toegepast_pietype;

    // The drawing as it stands on Pic_grafiek, one pixel per 15 twips.
    const Raster& vlak() const { return vlak_; }

    // Event handlers the user's actions run.
    void Toolbar_ButtonClick(int index);
    void combo_cat_Click();
    // The pointer at (X, Y) twips on Pic_grafiek.
    void Pic_grafiek_MouseMove(double X, double Y);

  protected:
    void on_load() override;  // Form_Load
    void on_unload() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Voortgang;
    class Filter;
    void Set_layout();
    // Panel 1 as wide as the graph's kind needs (at least 1500 twips), panel 2 the rest.
    void zet_panelen();
    // The title of a graph: bar or line, of the graph type, of the category named (for the
    // category graph), and the year shown.
    std::string titel(bool staaf, int type, const std::string& categorie) const;
    // The width in twips at which the titles of the graphs that name no category show whole
    // in the status bar, line and bar alike; a narrower window widens to it (at most half
    // the work area). A title with a category's name may be longer: it is cut then, and
    // whole in its panel's tool tip.
    int nodige_breedte() const;
    void breed_genoeg();
    void Set_titel();
    void Set_zandloper();
    // Draws the series; the title follows a drawn chart, and when gebouwd also an empty
    // one (a build that found nothing to draw for the year).
    void Teken_grafiek(bool gebouwd = false);
    void laat_catagorie_los();
    void Maak_inuit_lijn();
    void Maak_catagorie_lijn();
    void Maak_saldo_lijn();
    void na_bouw(LijnUitkomst uitkomst);
    // Builds the graph of the pressed graph button.
    void bouw_getoonde_grafiek();
    // The same, where a graph is shown or the window refreshes itself.
    void bouw_als_getoond();
    // The width of the info bar for its texts: 1755 twips, or more for a long text.
    int infobalk_breedte() const;
    std::string jaar() const { return jaar_ ? jaar_() : std::string(); }

    QF_Core& core_;
    Toepassing& app_;
    std::function<std::string()> jaar_;
    Raster vlak_;
    std::unique_ptr<Tekstvormer> tekstvormer_;
    std::unique_ptr<Voortgang> voortgang_;
    std::unique_ptr<Filter> filter_;
    bool in_layout_ = false;
};

}  // namespace qz
