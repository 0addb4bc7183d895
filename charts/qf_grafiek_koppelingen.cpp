// The chart windows' connections to the main window, and the refresh calls other windows make to them.
#include "charts/qf_grafiek_koppelingen.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/qf_core.h"
#include "app/rooktest.h"
#include "base/bestanden.h"
#include "charts/grafiek_opslaan.h"
#include "charts/lijn_tekst_qt.h"
#include "charts/qf_tb_grafiek_line.h"
#include "charts/qf_tb_grafiek_pie.h"
#include "charts/venster_opname.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

QF_tb_Grafiek_pie* open_pie(QF_Core& core) {
    if (core.app().data.Vlag(Venster::QF_tb_Grafiek_pie) != 1) return nullptr;
    return dynamic_cast<QF_tb_Grafiek_pie*>(core.windows().loaded(Venster::QF_tb_Grafiek_pie));
}

bool refreshes_itself(QF_Core& core) {
    return leading_number(core.app().data.Instelling[Instelling_pie_realtime]) == 1;
}

// The transaction list and the import ask for the text "1" itself.
bool pie_setting_is_one(QF_Core& core) {
    return core.app().data.Instelling[Instelling_pie_realtime] == "1";
}

QF_tb_Grafiek_Line* open_line(QF_Core& core) {
    if (core.app().data.Vlag(Venster::QF_tb_Grafiek_Line) != 1) return nullptr;
    return dynamic_cast<QF_tb_Grafiek_Line*>(core.windows().loaded(Venster::QF_tb_Grafiek_Line));
}

// What the line window shows: caption, graph type, the points of both series and the
// number of pixels in each of its marked colours that are present.
void verslag_lijn(QF_tb_Grafiek_Line& w, std::ostream& verslag) {
    int lijnen = 0;
    for (std::uint32_t k : {kKleurReeks, kKleurBudget, kKleurGemiddelde, kKleurNul, kKleurIJzer,
                            kKleurUitgaven, kKleurInkomsten}) {
        const auto& p = w.vlak().pixels();
        if (std::find(p.begin(), p.end(), k) != p.end()) ++lijnen;
    }
    verslag << w.caption() << '|' << w.Grafiek_type << '|' << w.series.lst_bedrag_UIT.size() << '|'
            << w.series.lst_bedrag_IN.size() << '|' << lijnen << '\n';
}

// A box as the user reads it: the picked item, or else the prompt it shows; "off" when it
// takes no input.
std::string box_tekst(const platform::ComboBox& box) {
    const QComboBox* c = box.combo();
    std::string t = platform::from_qt(c->currentIndex() < 0 ? c->placeholderText() : c->currentText());
    return t + (c->isEnabled() ? "" : " (off)");
}

void registreer_stappen() {
    // The pie's two boxes as the user reads them, and whether it shows its no-data text.
    registreer_rooktest_stap("taartgrafiek_boxen", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        const QF_tb_Grafiek_pie* p = open_pie(c);
        if (!p) {
            verslag << "no pie chart\n";
            return;
        }
        verslag << "month " << box_tekst(p->combo_maand) << "|category " << box_tekst(p->combo_cat)
                << (p->lbl_nocat.visible() ? "|" + p->lbl_nocat.caption() : std::string()) << '\n';
    });
    // The line chart's category box as the user reads it.
    registreer_rooktest_stap("lijngrafiek_box", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        const QF_tb_Grafiek_Line* w = open_line(c);
        verslag << (w ? "category " + box_tekst(w->combo_cat) : std::string("no line chart")) << '\n';
    });
    // "lijngrafiek_categorie NAME": picks NAME in the line chart's category box as the user would.
    registreer_rooktest_stap("lijngrafiek_categorie",
                             [](QF_Core& c, const std::string& naam, std::ostream& verslag) {
                                 QF_tb_Grafiek_Line* w = open_line(c);
                                 const int i = w ? w->combo_cat.combo()->findText(platform::to_qt(naam)) : -1;
                                 if (i < 0) {
                                     verslag << "no category " << naam << '\n';
                                     return;
                                 }
                                 w->combo_cat.combo()->setCurrentIndex(i);
                                 emit w->combo_cat.combo()->activated(i);
                                 verslag_lijn(*w, verslag);
                             });
    // Opens the pie window (or leaves the open one).
    registreer_rooktest_stap("taartgrafiek", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        if (!open_pie(c)) c.mnu_grafiek_pie_Click();
        verslag << (open_pie(c) ? "pie chart\n" : "no pie chart\n");
    });
    // The pie's figures: each slice's amount and percentage as the window keeps them,
    // then the values of its information panel.
    registreer_rooktest_stap(
        "taartgrafiek_waarden", [](QF_Core& c, const std::string&, std::ostream& verslag) {
            QF_tb_Grafiek_pie* p = open_pie(c);
            if (!p) {
                verslag << "no pie chart\n";
                return;
            }
            const PieLijsten& l = p->lijsten;
            verslag << "slices";
            for (std::size_t k = 0; k < std::min(l.lst_bedrag.size(), l.lst_percentage.size()); ++k)
                verslag << ' ' << l.lst_bedrag[k] << '/' << l.lst_percentage[k];
            verslag << " info";
            for (const platform::Label* w : {&p->lbl_pieinfo_1, &p->lbl_pieinfo_2, &p->lbl_pieinfo_3,
                                             &p->lbl_pieinfo_4, &p->lbl_pieinfo_5, &p->lbl_pieinfo_6,
                                             &p->lbl_pieinfo_7, &p->lbl_pieinfo_8, &p->lbl_pieinfo_9})
                verslag << '|' << w->caption();
            verslag << '\n';
        });
    // How often each open chart was drawn anew since it was opened ("-" for a closed one).
    registreer_rooktest_stap("grafieken", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        const QF_tb_Grafiek_Line* lijn = open_line(c);
        const QF_tb_Grafiek_pie* pie = open_pie(c);
        verslag << "drawn line " << (lijn ? std::to_string(lijn->tekenbeurten) : "-") << " pie "
                << (pie ? std::to_string(pie->tekenbeurten) : "-") << '\n';
    });
    // Opens the line window (or reports the open one).
    registreer_rooktest_stap("lijngrafiek", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        if (!open_line(c)) c.mnu_grafiek_lijn_Click();
        if (QF_tb_Grafiek_Line* w = open_line(c))
            verslag_lijn(*w, verslag);
        else
            verslag << "no line chart\n";
    });
    // "lijngrafiek_panelen": the place of the line window (opened when it is not) and its
    // status panels, each with its text and whether it shows it whole or cut.
    registreer_rooktest_stap("lijngrafiek_panelen",
                             [](QF_Core& c, const std::string&, std::ostream& verslag) {
                                 if (!open_line(c)) c.mnu_grafiek_lijn_Click();
                                 if (QF_tb_Grafiek_Line* w = open_line(c))
                                     verslag_statuspanelen("line chart", *w, *w->StatusBar, verslag);
                                 else
                                     verslag << "no line chart\n";
                             });
    // Clicks a toolbar button of the line window as the user would.
    registreer_rooktest_stap("lijngrafiek_knop",
                             [](QF_Core& c, const std::string& knop, std::ostream& verslag) {
                                 QF_tb_Grafiek_Line* w = open_line(c);
                                 if (!w) {
                                     verslag << "no line chart\n";
                                     return;
                                 }
                                 w->Toolbar.click(std::atoi(knop.c_str()));
                                 verslag_lijn(*w, verslag);
                             });
    // Where the shown graph's points fall: how many there are, how many lie inside the
    // drawing surface (on the scale the drawing used), and their amounts.
    registreer_rooktest_stap("lijngrafiek_punten", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_Grafiek_Line* w = open_line(c);
        if (!w) {
            verslag << "no line chart\n";
            return;
        }
        const Raster& vlak = w->vlak();
        const double W = vlak.width() * static_cast<double>(kLijnTwipsPerPixel);
        const double H = vlak.height() * static_cast<double>(kLijnTwipsPerPixel);
        const LijnSeries& s = w->series;
        LijnSchaal sc;
        const bool schaal = lijn_schaal(w->Grafiek_type, s.Max_bedrag, s.Min_bedrag, W, H, sc);
        int punten = 0, binnen = 0;
        std::string bedragen;
        auto tel = [&](const std::vector<std::string>& xs, const std::vector<std::string>& bs) {
            for (std::size_t k = 0; k < std::min(xs.size(), bs.size()); ++k) {
                ++punten;
                const double x = lijst_getal(xs[k]) * sc.u, y = sc.y(lijst_getal(bs[k]));
                if (schaal && x >= 0 && x < W && y >= 0 && y < H) ++binnen;
                bedragen += ' ' + bs[k];
            }
        };
        // The series the shown graph draws (a balance leaves the income lists as they were).
        const int type = w->Grafiek_type;
        if (type != kGrafiekInkomsten) tel(s.lst_dagmaand_UIT, s.lst_bedrag_UIT);
        if (type == kGrafiekInkomsten || type == kGrafiekBeide) tel(s.lst_dagmaand_IN, s.lst_bedrag_IN);
        verslag << "points " << punten << " inside " << binnen << ':' << bedragen << '\n';
    });
    // The amount labels as the drawing shows them: per point of the expense series
    // ("figure") the label's text and the pixels of the label's place in the expense
    // colour, row by row ('#' inked, '.' not; rows joined by '/'); then per point of the
    // income series ("income") the same over the income label's own box, in the income
    // colour.
    registreer_rooktest_stap(
        "lijngrafiek_figuren", [](QF_Core& c, const std::string&, std::ostream& verslag) {
            QF_tb_Grafiek_Line* w = open_line(c);
            if (!w) {
                verslag << "no line chart\n";
                return;
            }
            const Raster& vlak = w->vlak();
            const LijnSeries& s = w->series;
            const double u = vlak.width() * static_cast<double>(kLijnTwipsPerPixel) / 365;
            auto labels = [&](const char* soort, const std::vector<std::string>& xs,
                              const std::vector<std::string>& bs, int boven, int rijen, std::uint32_t kleur,
                              int extra) {
                for (std::size_t k = 0; k < std::min(xs.size(), bs.size()); ++k) {
                    const std::string label = lijn_label(lijst_getal(bs[k]));
                    const double pen = (lijst_getal(xs[k]) - label_afstand(label.size())) * u;
                    const int links = static_cast<int>(std::floor(pen / kLijnTwipsPerPixel));
                    verslag << soort << ' ' << label << ' ';
                    for (int y = boven; y < boven + rijen; ++y) {
                        if (y > boven) verslag << '/';
                        for (int x = links; x < links + 6 * static_cast<int>(label.size()) + extra; ++x)
                            verslag << (vlak.pixel(x, y) == kleur ? '#' : '.');
                    }
                    verslag << '\n';
                }
            };
            labels("figure", s.lst_dagmaand_UIT, s.lst_bedrag_UIT, 0, 10, kKleurUitgaven, 2);
            if (w->Grafiek_type == kGrafiekInkomsten || w->Grafiek_type == kGrafiekBeide)
                labels("income", s.lst_dagmaand_IN, s.lst_bedrag_IN, w->Grafiek_type == kGrafiekBeide ? 8 : 0,
                       8, kKleurInkomsten, 0);
        });
    // The month names along the line chart's foot as the drawing shows them: the size of
    // the drawing, then per month its name, how many pixels of its box are inked black,
    // and how many hold a colour of neither the year's background nor the name (a bar or
    // a line run through it).
    registreer_rooktest_stap(
        "lijngrafiek_maanden", [](QF_Core& c, const std::string&, std::ostream& verslag) {
            QF_tb_Grafiek_Line* w = open_line(c);
            if (!w) {
                verslag << "no line chart\n";
                return;
            }
            const Raster& vlak = w->vlak();
            verslag << "surface " << vlak.width() << 'x' << vlak.height() << '\n';
            static constexpr int kStart[12] = {7, 36, 66, 97, 127, 157, 188, 219, 249, 279, 310, 340};
            const double u = vlak.width() * static_cast<double>(kLijnTwipsPerPixel) / 365;
            const double boven = vlak.height() * static_cast<double>(kLijnTwipsPerPixel) - 260;
            QtTekstvormer tekst;
            for (int m = 0; m < 12; ++m) {
                const std::string naam = c.app().Tekst(8, 21 + m);
                const TekstMasker masker = tekst.vorm(naam, "MS Sans Serif", 8);
                const int x0 = static_cast<int>(std::floor(kStart[m] * u / kLijnTwipsPerPixel));
                const int y0 = static_cast<int>(std::floor(boven / kLijnTwipsPerPixel));
                int inkt = 0, vreemd = 0;
                for (int y = y0; y < y0 + masker.hoogte; ++y)
                    for (int x = x0; x < x0 + masker.breedte; ++x) {
                        const std::uint32_t p = vlak.pixel(x, y);
                        if (p == kKleurZwart) ++inkt;
                        if (p != kKleurZwart && p != kKleurAchtergrond && p != kKleurBand &&
                            p != kKleurScheiding && p != Raster::kBuiten)
                            ++vreemd;
                    }
                verslag << "month " << naam << " ink " << inkt << " foreign " << vreemd << '\n';
            }
        });
    // The line window's picture as its save writes it, to the file named (no dialog).
    registreer_rooktest_stap("lijngrafiek_bmp",
                             [](QF_Core& c, const std::string& pad, std::ostream& verslag) {
                                 QF_tb_Grafiek_Line* w = open_line(c);
                                 if (!w) {
                                     verslag << "no line chart\n";
                                     return;
                                 }
                                 const Raster beeld = Capture_Form(*w);
                                 Reden fout;
                                 if (write_file_atomic(pad, bmp_bytes(beeld), &fout))
                                     verslag << "bmp " << beeld.width() << 'x' << beeld.height() << '\n';
                                 else
                                     verslag << "bmp failed: " << fout.engels() << '\n';
                             });
}

}  // namespace

void connect_chart_windows(QF_Core& core, std::function<std::string()> jaar) {
    if (!jaar) jaar = [&core] { return core.app().data.Selected_jaar; };
    core.windows().register_window(Venster::QF_tb_Grafiek_pie, [&core, jaar]() -> platform::Form* {
        return new QF_tb_Grafiek_pie(core, jaar);
    });
    core.windows().register_window(Venster::QF_tb_Grafiek_Line, [&core, jaar]() -> platform::Form* {
        return new QF_tb_Grafiek_Line(core, jaar);
    });
    // The other windows' changes reach the open charts: the line chart first, then the pie.
    core.changes().subscribe_permanently([&core](Change change) {
        switch (change) {
            case Change::Transactions:
                line_after_transaction_change(core);
                pie_after_transaction_change(core);
                break;
            case Change::TransactionList:
                line_after_transaction_change(core);
                pie_after_list_change(core);
                break;
            case Change::Categories:
                line_after_category_change(core);
                pie_after_category_change(core);
                break;
            case Change::Year:
                line_after_year_change(core);
                pie_after_year_change(core);
                break;
            case Change::Language:
                break;  // every window's own Set_taal, told by the settings' subscription
            case Change::FileSettings:
                // Balances and currency: whatever the charts' automatic refresh, as a
                // fresh opening would show them.
                if (auto* w = open_line(core)) w->Volg_bestandsinstellingen();
                if (auto* pie = open_pie(core)) pie->Volg_maanden();
                break;
            case Change::ProgramSettings:
                if (auto* w = open_line(core)) w->Volg_instellingen();
                if (auto* pie = open_pie(core)) pie->Volg_instellingen();
                break;
        }
    });
    registreer_stappen();
}

void line_after_year_change(QF_Core& core) {
    if (auto* w = open_line(core)) w->Refresh_grafiek_Line();
}

void line_after_transaction_change(QF_Core& core) {
    if (auto* w = open_line(core); w && core.app().data.Instelling[Instelling_line_realtime] == "1")
        w->Refresh_grafiek_Line();
}

void line_after_category_change(QF_Core& core) {
    if (auto* w = open_line(core)) w->Catagorieen_gewijzigd();
}

void pie_after_year_change(QF_Core& core) {
    if (auto* pie = open_pie(core)) pie->Maak_Maanden();
}

void pie_after_list_change(QF_Core& core) {
    if (auto* pie = open_pie(core); pie && pie_setting_is_one(core)) pie->Maak_Maanden();
}

void pie_after_transaction_change(QF_Core& core) {
    if (auto* pie = open_pie(core); pie && refreshes_itself(core)) pie->Volg_maanden();
}

void pie_after_category_change(QF_Core& core) {
    if (auto* pie = open_pie(core); pie && !pie->Toolbar.pressed(QF_tb_Grafiek_pie::kKnopHeelJaar))
        pie->Volg_maanden();
}

}  // namespace qz
