#include "app/qf_core_koppelingen.h"

#include "app/functies.h"
#include "app/qf_core.h"
#include "language/help.h"
#include "language/openmet.h"

namespace qz {

void connect_qf_core(QF_Core& core) {
    // Windows: core.windows().register_window(Venster::..., [&core] { return new QF_...(core); });
    // Commands: core.connect_command(Command::..., [&core] { ... });

    core.connect_command(Command::mnu_help_index,
                         [&core] { Show_help_index(core.app(), core.services().help); });
    // The maker's web site, text 1.106. The text comes from a language file, which
    // anyone can edit: only a web address is opened, never a file or program.
    core.connect_command(Command::mnu_torvane_website, [&core] {
        const std::string& adres = core.app().Tekst(1, 106);
        if (!is_web_address(adres)) return;
        Class_openmet(core.app(), core.services().opener).OpenDialog(adres);
    });
}

}  // namespace qz
