// The start wizard: what it shows at load, where it stands, and that each of its five
// choices reaches its command of the main window. Texts come from a marker table: text
// S.I reads "S.I".

#include "app/qf_wizzard.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <algorithm>

#include "app/instellingen.h"
#include "settings_fixture.h"

namespace qz {
namespace {

class WizzardTest : public test::SettingsWindowsFixture {
  protected:
    // Opens the wizard from the menu and hands it to act while it is shown.
    void met_wizard(const std::function<void(QF_Wizzard&)>& act) {
        platform::set_modal_driver([this, act](platform::Form& f) {
            if (auto* w = dynamic_cast<QF_Wizzard*>(&f)) {
                act(*w);
            } else {
                (void)f;  // another dialog the wizard's command opens: closed at once
            }
        });
        core->menu("mnu_wizzard").click();
        platform::set_modal_driver(nullptr);
    }
    std::string opgeslagen_instelling(int k) {
        QF_Data gelezen;
        gelezen.Instellingen_pad = data.Instellingen_pad;
        if (!Load_instellingen(gelezen)) return "<no file>";
        return gelezen.Instelling[static_cast<std::size_t>(k)];
    }
};

TEST_F(WizzardTest, LoadShowsTextsCheckBoxAndPlace) {
    data.Instelling[Instelling_wizard] = "0";
    data.Nieuw_geannuleerd = 1;
    met_wizard([&](QF_Wizzard& w) {
        EXPECT_EQ(data.Vlag(Venster::QF_Wizzard), 1);
        EXPECT_EQ(data.Nieuw_geannuleerd, 0);
        EXPECT_EQ(w.caption(), "14.0");
        EXPECT_EQ(w.lbl_info.caption(), "14.1");
        EXPECT_EQ(w.lbl_5.caption(), "14.15");
        EXPECT_EQ(w.Option5.caption(), "14.14");
        EXPECT_EQ(w.Pic_3.tooltip(), "14.18");
        EXPECT_EQ(w.Frame_0.caption(), "14.10");
        EXPECT_EQ(w.chk_wiz.caption(), "14.11");
        EXPECT_EQ(w.cmd_opslaan.caption(), "14.12");
        EXPECT_EQ(w.cmd_annuleer.caption(), "14.13");
        EXPECT_EQ(w.cmd_help.caption(), "20.41");
        EXPECT_EQ(w.cmd_help_icon.tooltip(), "20.40");
        EXPECT_EQ(w.chk_wiz.value(), 0);
        for (auto* o : {&w.Option1, &w.Option2, &w.Option3, &w.Option4, &w.Option5}) EXPECT_FALSE(o->value());
        // Frame width + 220 by Close's bottom + 560, centred, 440 twips below the middle
        // (to the pixel: 15 twips).
        const int b = w.Frame_0.width() + 220, h = w.cmd_annuleer.top() + w.cmd_annuleer.height() + 560;
        EXPECT_NEAR(w.width(), b, 15);
        EXPECT_NEAR(w.height(), h, 15);
        EXPECT_NEAR(w.left(), 1280 * 15 / 2 - b / 2, 15);
        EXPECT_NEAR(w.top(), 1024 * 15 / 2 - h / 2 + 440, 15);
    });
    EXPECT_EQ(data.Vlag(Venster::QF_Wizzard), 0);
}

TEST_F(WizzardTest, SettingsDecideCheckBoxAndHelpButtons) {
    const struct {
        const char* wizard;
        const char* help;
        int ticked;
        bool help_shown;
    } kGevallen[] = {
        {"1", "1", 1, true},
        {"0", "0", 0, false},
        {"7", "x", 1, true},  // other values leave the design: ticked, buttons shown
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(std::string(g.wizard) + "/" + g.help);
        data.Instelling[Instelling_wizard] = g.wizard;
        data.Instelling[Instelling_help] = g.help;
        met_wizard([&](QF_Wizzard& w) {
            EXPECT_EQ(w.chk_wiz.value(), g.ticked);
            EXPECT_EQ(w.cmd_help.visible(), g.help_shown);
            EXPECT_EQ(w.cmd_help_icon.visible(), g.help_shown);
        });
    }
}

// Each option runs its command; setting 16 is stored and saved first every time.
TEST_F(WizzardTest, EachChoiceReachesItsCommand) {
    registreer_nepdialoog(Venster::QF_Properties);
    core->connect_command(Command::mnu_nieuw_bestand, [this] { log.push_back("nieuw"); });
    core->connect_command(Command::nieuw_bestand_wizzard, [this] { log.push_back("nieuw+import"); });
    core->connect_command(Command::mnu_load_file, [this] { log.push_back("open"); });
    core->connect_command(Command::mnu_help_index, [this] { log.push_back("help index"); });
    const struct {
        int optie;
        const char* commando;
        bool blijft_open;
    } kGevallen[] = {
        {1, "nieuw", true},  // these commands close the wizard themselves when they go through
        {2, "nieuw+import", true},
        {3, "open", true},
        {4, "load QF_Properties", false},  // unloaded before the settings open
        {5, "help index", true},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.optie);
        log.clear();
        std::filesystem::remove(data.Instellingen_pad);
        data.Instelling[Instelling_wizard] = "1";
        met_wizard([&](QF_Wizzard& w) {
            w.chk_wiz.set_value(0);
            platform::OptionButton* opties[] = {&w.Option1, &w.Option2, &w.Option3, &w.Option4, &w.Option5};
            opties[g.optie - 1]->radio()->click();
            w.cmd_opslaan.click();
            EXPECT_EQ(w.loaded(), g.blijft_open);
        });
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), g.commando);
        if (g.optie == 4) {
            EXPECT_EQ(data.Vlag(Venster::QF_Wizzard), 0);
            EXPECT_EQ(data.Vlag(Venster::QF_Properties), 0);
        }
        EXPECT_EQ(data.Instelling[Instelling_wizard], "0");
        EXPECT_EQ(opgeslagen_instelling(Instelling_wizard), "0");
    }
}

TEST_F(WizzardTest, OkWithoutChoiceSavesAndClearsTheScreen) {
    data.Instelling[Instelling_wizard] = "0";
    bool open_na = true;
    met_wizard([&](QF_Wizzard& w) {
        w.chk_wiz.set_value(1);
        w.cmd_opslaan.click();
        open_na = w.loaded();
    });
    EXPECT_FALSE(open_na);
    EXPECT_EQ(opgeslagen_instelling(Instelling_wizard), "1");
}

TEST_F(WizzardTest, CloseStoresNothing) {
    data.Instelling[Instelling_wizard] = "1";
    bool open_na = true;
    met_wizard([&](QF_Wizzard& w) {
        w.chk_wiz.set_value(0);
        w.cmd_annuleer.click();
        open_na = w.loaded();
    });
    EXPECT_FALSE(open_na);
    EXPECT_EQ(data.Instelling[Instelling_wizard], "1");
    EXPECT_EQ(opgeslagen_instelling(Instelling_wizard), "<no file>");
}

TEST_F(WizzardTest, HelpButtonsOpenContext130) {
    met_wizard([&](QF_Wizzard& w) {
        w.cmd_help.click();
        w.cmd_help_icon.click();
    });
    EXPECT_EQ(diensten.help.shown, (std::vector<int>{130, 130}));
}

}  // namespace
}  // namespace qz
