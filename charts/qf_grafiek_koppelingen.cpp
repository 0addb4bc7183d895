#include "charts/qf_grafiek_koppelingen.h"

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/qf_core.h"
#include "charts/qf_tb_grafiek_pie.h"

namespace qz {
namespace {

QF_tb_Grafiek_pie* open_pie(QF_Core& core) {
    if (core.app().data.Vlag(Venster::QF_tb_Grafiek_pie) != 1) return nullptr;
    return dynamic_cast<QF_tb_Grafiek_pie*>(core.windows().loaded(Venster::QF_tb_Grafiek_pie));
}

bool refreshes_itself(QF_Core& core) {
    return leading_number(core.app().data.Instelling[Instelling_pie_realtime]) == 1;
}

}  // namespace

void connect_chart_windows(QF_Core& core, std::function<std::string()> jaar) {
    if (!jaar) jaar = [&core] { return core.app().data.Selected_jaar; };
    core.windows().register_window(Venster::QF_tb_Grafiek_pie, [&core, jaar]() -> platform::Form* {
        return new QF_tb_Grafiek_pie(core, jaar);
    });
}

void pie_after_year_change(QF_Core& core) {
    if (auto* pie = open_pie(core)) pie->Maak_Maanden();
}

void pie_after_list_change(QF_Core& core) {
    if (auto* pie = open_pie(core); pie && refreshes_itself(core)) pie->Maak_Maanden();
}

void pie_after_transaction_change(QF_Core& core) {
    if (auto* pie = open_pie(core); pie && refreshes_itself(core)) pie->Refresh_grafiek_pie();
}

void pie_after_category_change(QF_Core& core) {
    if (auto* pie = open_pie(core); pie && !pie->Toolbar.pressed(QF_tb_Grafiek_pie::kKnopHeelJaar))
        pie->Refresh_grafiek_pie();
}

}  // namespace qz
