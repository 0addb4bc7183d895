// The translator and QuilloryZozadiz together: a language made in the translator from
// the English file that QuilloryZozadiz writes is offered in QuilloryZozadiz's settings
// and shows its texts once chosen. And the real translator program starts and runs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QProcess>
#include <QProcessEnvironment>

#include "language/qf_properties.h"
#include "language/vul_taal.h"
#include "settings_windows/settings_fixture.h"
#include "tools/translator/tr_core.h"
#include "tools/translator/tr_edit.h"

namespace qz::translator {
namespace {

class EndToEndTest : public test::SettingsWindowsFixture {};

TEST_F(EndToEndTest, ALanguageMadeInTheTranslatorIsOfferedAndShownByTheProgram) {
    Taalteksten ingebouwd;
    Maak_standaard_taalbestanden(ingebouwd, data.Taal_map, data.Programma_versie, diensten.messages);
    const std::string engels = data.Taal_map + "English.lsf";
    const std::string piraat = data.Taal_map + "Pirate.lsf";

    // The translator: open English.lsf, change text 1.1 and save as Pirate.lsf.
    platform::TestServices tr_diensten;
    tr_diensten.folders.docs = data.Taal_map;
    auto* tr = new TR_Core(tr_diensten.services());
    tr->load();
    tr_diensten.file_dialogs.answers = {engels, piraat};
    tr->mnu_open_Click();
    tr->lst_forms.set_list_index(0);
    const auto& rijen = tr->taal().rijen();
    int rij = -1;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].slot == 1) rij = static_cast<int>(i);
    ASSERT_GE(rij, 0);
    tr->lst_lang.set_list_index(rij);
    platform::set_modal_driver([](platform::Form& f) {
        if (auto* e = dynamic_cast<TR_Edit*>(&f)) {
            e->txt_newtxt.set_text("Fresh booty");
            e->cmd_save.click();
        }
    });
    tr->mnu_text_edit_Click();
    platform::set_modal_driver(nullptr);
    tr->mnu_saveas_Click();
    EXPECT_EQ(tr_diensten.messages.boxes.size(), 1u);  // "saved"
    EXPECT_TRUE(tr->unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // QuilloryZozadiz: the settings list the new language; choosing it shows its texts.
    ASSERT_NE(core->menu("mnu_nieuw_bestand").caption(), "Fresh booty");
    std::vector<std::string> talen;
    platform::set_modal_driver([&](platform::Form& f) {
        auto* p = dynamic_cast<QF_Properties*>(&f);
        if (!p) return;
        for (int i = 0; i < p->Combo_taal.list_count(); ++i) talen.push_back(p->Combo_taal.list(i));
        const int i = p->Combo_taal.combo()->findText(QStringLiteral("Pirate.lsf"));
        ASSERT_GE(i, 0);
        p->Combo_taal.combo()->setCurrentIndex(i);
        emit p->Combo_taal.combo()->activated(i);
    });
    core->menu("mnu_instellingen_qy").click();
    platform::set_modal_driver(nullptr);
    EXPECT_EQ(talen,
              (std::vector<std::string>{"default.lsf", "English.lsf", "Nederlands.lsf", "Pirate.lsf"}));
    EXPECT_EQ(core->menu("mnu_nieuw_bestand").caption(), "Fresh booty");
    EXPECT_EQ(taal.Tekst(1, 3), ingebouwd.Tekst(1, 3));
}

TEST(TranslatorProgramTest, StartsOffscreenAndRunsUntilItIsClosed) {
    test::TempMap map;
    QProcess programma;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), QString::fromStdString(map.pad("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(map.pad("config")));
    programma.setProcessEnvironment(env);
    programma.start(QStringLiteral(QZ_TRANSLATOR_PROGRAM), {});
    ASSERT_TRUE(programma.waitForStarted(10000));
    // Still running after its start-up: it did not fail or end on its own.
    EXPECT_FALSE(programma.waitForFinished(1500));
    EXPECT_EQ(programma.state(), QProcess::Running);
    programma.terminate();
    if (!programma.waitForFinished(10000)) {
        programma.kill();
        programma.waitForFinished(5000);
    }
    EXPECT_EQ(programma.state(), QProcess::NotRunning);
    EXPECT_EQ(programma.readAllStandardError().indexOf("ERROR: AddressSanitizer"), -1);
}

}  // namespace
}  // namespace qz::translator
