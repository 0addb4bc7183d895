// The dialogs' help as every dialog sets it up: the picture button shows the help picture, and a click on
// either help button and the dialog's F1 key each open a help page.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "app/qf_filesettings.h"
#include "app/qf_wizzard.h"
#include "import/qf_duziruroda.h"
#include "import/qf_duziruroda_mail.h"
#include "import/qf_importeer.h"
#include "language/help.h"
#include "language/qf_properties.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_zoek_benoem.h"
#include "program_windows.h"

namespace qz {
namespace {

using test::ProgramWindows;
using Knoppen = std::pair<platform::CommandButton*, platform::CommandButton*>;  // help, help picture

// Casts the window a row shows to the dialog type W and returns its two help buttons. The cast is
// on a reference, so a row paired with the wrong type throws std::bad_cast, which gtest reports as
// a failure, rather than giving null.
template <typename W>
Knoppen knoppen(QWidget& venster) {
    W& w = dynamic_cast<W&>(venster);
    return {&w.cmd_help, &w.cmd_help_icon};
}

// One test parameter. The name must equal a row name in program_windows(), because the test looks
// the row up by it, and it also becomes the test's name. help finds the buttons in the window that
// row shows.
struct Dialoog {
    const char* name;
    Knoppen (*help)(QWidget&);
};

// gtest calls this to print the parameter in messages, so a failure names the dialog rather than
// showing raw bytes.
void PrintTo(const Dialoog& d, std::ostream* os) {
    *os << d.name;
}

const Dialoog kDialogen[] = {
    {"QF_FileSettings", knoppen<QF_FileSettings>}, {"QF_Properties", knoppen<QF_Properties>},
    {"QF_Wizzard", knoppen<QF_Wizzard>},           {"QF_Importeer", knoppen<QF_Importeer>},
    {"QF_DuziRuroda", knoppen<QF_DuziRuroda>},     {"QF_DuziRuroda_Mail", knoppen<QF_DuziRuroda_Mail>},
    {"QF_Catagorie", knoppen<QF_Catagorie>},       {"QF_Mutatie", knoppen<QF_Mutatie>},
    {"QF_Zoek_Benoem", knoppen<QF_Zoek_Benoem>},
};

class DialogHelp : public ::testing::TestWithParam<Dialoog> {};

TEST_P(DialogHelp, BothHelpButtonsAndF1OpenAHelpPage) {
    ProgramWindows w(test::Language::English);
    // Creates the folder and writes a minimal page at the path help_index_path gives for this data
    // set, before any window is opened.
    std::filesystem::create_directories(std::filesystem::path(help_index_path(w.data)).parent_path());
    std::ofstream(help_index_path(w.data)) << "<html></html>";
    const auto& rijen = test::program_windows();
    // Finds the row whose name equals the parameter's. A name with no row stops the test at the
    // ASSERT below.
    const auto rij = std::find_if(rijen.begin(), rijen.end(), [](const test::ProgramWindow& r) {
        return r.name == std::string(GetParam().name);
    });
    ASSERT_NE(rij, rijen.end());
    // Counts calls of the check. A row that never calls it would leave every expectation unrun,
    // and the EXPECT_GT after open catches that.
    int getoond = 0;
    rij->open(w, [&](QWidget& venster, const std::string&) {
        ++getoond;
        auto [help, icoon] = GetParam().help(venster);
        EXPECT_FALSE(icoon->button()->icon().isNull());
        std::vector<int>& shown = w.diensten.help.shown;
        // Counts are taken relative to the size on entry because one row may call the check
        // several times on the same data. QF_FileSettings, for example, calls it for two tabs in
        // each of two modes, so four calls add three entries each, twelve in all.
        const std::size_t voor = shown.size();
        help->click();
        EXPECT_EQ(shown.size(), voor + 1) << "help button";
        icoon->click();
        EXPECT_EQ(shown.size(), voor + 2) << "help picture";
        // The window's F1 key: one shortcut, which opens a page too.
        std::vector<QShortcut*> f1;
        // Keeps only shortcuts bound to F1 among the window's descendants. The ASSERT then
        // requires exactly one, so a duplicate binding fails too.
        for (QShortcut* s : venster.findChildren<QShortcut*>())
            if (s->key() == QKeySequence(Qt::Key_F1)) f1.push_back(s);
        ASSERT_EQ(f1.size(), 1u);
        // Emitting activated directly runs the shortcut's connections without a key event, so
        // focus and window activation play no part.
        emit f1[0]->activated();
        EXPECT_EQ(shown.size(), voor + 3) << "F1";
    });
    EXPECT_GT(getoond, 0);
}

// The name generator gives each instance the dialog's name, e.g.
// Dialogs/DialogHelp.BothHelpButtonsAndF1OpenAHelpPage/QF_Mutatie.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogHelp, ::testing::ValuesIn(kDialogen),
                         [](const ::testing::TestParamInfo<Dialoog>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace qz
