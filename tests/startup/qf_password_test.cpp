// The road of a protected data file: the password prompt, the version question, the
// deciphering of the sections and what the main window shows afterwards.

#include "app/qf_password.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "app/instellingen.h"
#include "app/qf_filesettings.h"
#include "startup_fixture.h"

namespace qz {
namespace {

using platform::Form;

// Types text key by key, as the keyboard sends it (characters outside Latin-1 too).
void typ(QLineEdit* box, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes text from the clipboard with Ctrl+V.
void plak(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
using platform::MsgAnswer;
using platform::MsgIcon;

class ProtectedFile : public ::testing::Test, public test::StartupFixture {
  protected:
    ProtectedFile() {
        core->show();
        pad = home() + "/geheim.qfn";
    }

    // What the user types in turn, each followed by OK; then the prompt is left as the
    // script's last step says (nothing: the driver's return closes it by its box).
    void typ_in_volgorde(std::vector<std::string> pogingen, bool annuleer_daarna = false) {
        on_modal["QF_Password"] = [this, pogingen, annuleer_daarna](Form& f) {
            auto& p = dynamic_cast<QF_Password&>(f);
            prompt_caption = p.caption();
            masked = p.txt_pass.line_edit()->echoMode() == QLineEdit::Password;
            for (const std::string& poging : pogingen) {
                if (!p.loaded()) return;
                typ(p.txt_pass.line_edit(), QString::fromUtf8(poging.c_str()));
                getypt.push_back(p.txt_pass.line_edit()->text().toStdString());
                p.cmd_ok.click();
                na_ok.push_back(p.txt_pass.line_edit()->text().toStdString());
            }
            if (annuleer_daarna && p.loaded()) p.cmd_annuleer.click();
        };
    }

    std::string pad;
    std::string prompt_caption;
    bool masked = false;
    std::vector<std::string> getypt;
    std::vector<std::string> na_ok;
};

TEST_F(ProtectedFile, OpensOnlyWithTheRightPasswordAfterRetries) {
    test::schrijf_databestand(pad, "Geheim 1", true);
    typ_in_volgorde({"geheim 1", "Geheim 1"});
    Open_bestand(core->app(), pad);

    EXPECT_EQ(modal_log, std::vector<std::string>{"QF_Password"});
    EXPECT_EQ(prompt_caption, "7.15");
    EXPECT_TRUE(masked);
    // The wrong try: the box, and the text box emptied for the next try.
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "7.21\r\n7.22");
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(na_ok[0], "");
    // The right one opens the file: sections deciphered, status bar and commands.
    EXPECT_TRUE(data.Wachtwoord_geaccepteerd);
    EXPECT_EQ(data.Huidig_bestand, pad);
    ASSERT_EQ(data.lst_mutaties.size(), 1u);
    EXPECT_EQ(data.lst_mutaties[0],
              "BNK-1\xBD"
              "2006\xBD"
              "caf\xE9\xBD");
    EXPECT_NE(core->StatusBar().panel_text(2).find(pad), std::string::npos);
    EXPECT_TRUE(core->menu("mnu_save_file_as").enabled());
    EXPECT_FALSE(core->menu("mnu_save_file").enabled());
    EXPECT_EQ(data.Vlag(Venster::QF_Password), 0);
}

TEST_F(ProtectedFile, PromptTakesItsTextsFromSectionSeven) {
    test::schrijf_databestand(pad, "pw");
    std::vector<std::string> texts;
    on_modal["QF_Password"] = [&](Form& f) {
        auto& p = dynamic_cast<QF_Password&>(f);
        texts = {p.caption(),       p.lbl_1.caption(),        p.lbl_2.caption(),
                 p.lbl_3.caption(), p.cmd_annuleer.caption(), p.cmd_ok.caption()};
    };
    Open_bestand(core->app(), pad);
    EXPECT_EQ(texts, (std::vector<std::string>{"7.15", "7.16", "7.17", "7.18", "7.19", "7.20"}));
}

TEST_F(ProtectedFile, CancelOrTheCloseBoxLeavesNoFileOpen) {
    test::schrijf_databestand(pad, "pw");
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "cancel");
        diensten.messages.boxes.clear();
        if (close_box)
            on_modal["QF_Password"] = [](Form& f) { f.close(); };
        else
            typ_in_volgorde({"wrong"}, true);
        Open_bestand(core->app(), pad);
        EXPECT_FALSE(data.Wachtwoord_geaccepteerd);
        EXPECT_TRUE(data.lst_filesettings.empty());
        EXPECT_TRUE(data.Huidig_bestand.empty());
        EXPECT_EQ(diensten.messages.boxes.size(), close_box ? 0u : 1u);  // only the wrong try's box
        EXPECT_EQ(data.Vlag(Venster::QF_Password), 0);
    }
}

TEST_F(ProtectedFile, TypingIsLimitedToFifteenCharactersADataFileCanHold) {
    test::schrijf_databestand(pad, "caf\xE9");
    // "é" is a Windows-1252 character; "ł" is not and is refused as it is typed.
    typ_in_volgorde({"0123456789abcdefgh", "caf\xC5\x82\xC3\xA9"});
    Open_bestand(core->app(), pad);
    ASSERT_EQ(getypt.size(), 2u);
    EXPECT_EQ(getypt[0], "0123456789abcde");
    EXPECT_EQ(getypt[1], "caf\xC3\xA9");
    EXPECT_EQ(data.Huidig_bestand, pad);
}

// A password set in the file settings is typed there key by key, saved with the file, and
// typed the same way at the prompt when the file is opened again: the same keys open it,
// whatever its length up to what the prompt takes; anything else is still refused.
TEST_F(ProtectedFile, APasswordTypedInTheFileSettingsOpensTheFileTypedTheSameWay) {
    struct Geval {
        const char* wachtwoord;
        const char* bij_openen;
        bool opent;
    };
    const Geval gevallen[] = {
        {"0123456789", "0123456789", true},
        {"huishoudboek", "huishoudboek", true},        // 12 keys
        {"Spaarpot 2026!x", "Spaarpot 2026!x", true},  // 15 keys, blanks and signs
        {"huishoudboek", "huishoudbo", false},         // its first ten keys are not it
        {"Spaarpot 2026!x", "spaarpot 2026!x", false},
        {"caf\xC3\xA9", "caf\xC3\xA9", true},  // "caf\u00e9": Windows-1252
        {"ca\xC5\x82"
         "f\xC3\xA9",
         "ca\xC5\x82"
         "f\xC3\xA9",
         true},  // "ca\u0142f\u00e9": the l-stroke refused in both
        {"caf\xC3\xA9", "cafe", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.wachtwoord) + " / " + g.bij_openen);
        diensten.messages.boxes.clear();
        test::schrijf_databestand(pad);
        Open_bestand(core->app(), pad);
        ASSERT_EQ(data.Huidig_bestand, pad);
        std::string in_vak;
        on_modal["QF_FileSettings"] = [&](Form& f) {
            auto& w = dynamic_cast<QF_FileSettings&>(f);
            w.txt_pass.set_focus();
            typ(w.txt_pass.line_edit(), QString::fromUtf8(g.wachtwoord));
            in_vak = w.txt_pass.line_edit()->text().toStdString();
            w.cmd_opslaan.click();
        };
        core->menu("mnu_instellingen_bestand").click();
        EXPECT_EQ(in_vak, QString::fromUtf8(g.wachtwoord).remove(QChar(0x142)).toStdString());
        // Saved without a word: the box held only what a data file can hold.
        EXPECT_TRUE(diensten.messages.boxes.empty());
        core->menu("mnu_save_file").click();
        Wis_data(core->app());
        ASSERT_TRUE(data.Huidig_bestand.empty());

        diensten.messages.boxes.clear();
        getypt.clear();
        typ_in_volgorde({g.bij_openen}, true);
        Open_bestand(core->app(), pad);
        EXPECT_EQ(data.Huidig_bestand.empty(), !g.opent);
        EXPECT_EQ(data.Wachtwoord_geaccepteerd, g.opent);
        // A refused password says so; an accepted one says nothing.
        EXPECT_EQ(diensten.messages.boxes.size(), g.opent ? 0u : 1u);
        Wis_data(core->app());
    }
}

// The file settings' password box and the prompt take the same keys the same way: a
// character a data file cannot hold (outside Windows-1252) is refused as it is typed or
// pasted, in both, so the box never holds what Save would refuse.
TEST_F(ProtectedFile, BothPasswordBoxesTakeOnlyWhatADataFileCanHold) {
    struct Geval {
        const char* naam;
        const char* getypt;   // UTF-8
        const char* geplakt;  // UTF-8, pasted after the typing ("" pastes nothing)
        const char* blijft;   // UTF-8: what the box then holds
    };
    const Geval gevallen[] = {
        {"l-stroke typed",
         "ca\xC5\x82"
         "f\xC3\xA9",
         "", "caf\xC3\xA9"},
        {"L-stroke and Cyrillic typed", "\xC5\x81x\xD0\x96", "", "x"},
        {"a paste holding the l-stroke", "ab", "p\xC5\x82", "ab"},
        {"a paste of Windows-1252 characters", "ab", "\xC3\xA9\xE2\x82\xAC", "ab\xC3\xA9\xE2\x82\xAC"},
    };
    const auto invoer = [](QLineEdit* box, const Geval& g) {
        typ(box, QString::fromUtf8(g.getypt));
        if (*g.geplakt) plak(box, QString::fromUtf8(g.geplakt));
        return box->text().toStdString();
    };

    // The file settings of an open file.
    test::schrijf_databestand(pad);
    Open_bestand(core->app(), pad);
    ASSERT_EQ(data.Huidig_bestand, pad);
    std::vector<std::string> in_instellingen;
    for (const Geval& g : gevallen) {
        on_modal["QF_FileSettings"] = [&](Form& f) {
            auto& w = dynamic_cast<QF_FileSettings&>(f);
            w.txt_pass.set_focus();
            in_instellingen.push_back(invoer(w.txt_pass.line_edit(), g));
            w.cmd_annuleer.click();
        };
        core->menu("mnu_instellingen_bestand").click();
    }
    Wis_data(core->app());

    // The prompt of a protected file.
    test::schrijf_databestand(pad, "pw");
    std::vector<std::string> bij_prompt;
    for (const Geval& g : gevallen) {
        on_modal["QF_Password"] = [&](Form& f) {
            auto& p = dynamic_cast<QF_Password&>(f);
            bij_prompt.push_back(invoer(p.txt_pass.line_edit(), g));
            p.cmd_annuleer.click();
        };
        Open_bestand(core->app(), pad);
    }

    ASSERT_EQ(in_instellingen.size(), std::size(gevallen));
    ASSERT_EQ(bij_prompt.size(), std::size(gevallen));
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        SCOPED_TRACE(gevallen[i].naam);
        EXPECT_EQ(in_instellingen[i], gevallen[i].blijft);
        EXPECT_EQ(bij_prompt[i], gevallen[i].blijft);
    }
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(ProtectedFile, AFileOfAnotherVersionAsksAndNoLeavesItClosed) {
    test::schrijf_databestand(pad, "", false, "1.00");
    diensten.messages.answers = {MsgAnswer::No};
    Open_bestand(core->app(), pad);
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Question);
    EXPECT_NE(diensten.messages.boxes[0].text.find("1.00"), std::string::npos);
    EXPECT_TRUE(data.lst_filesettings.empty());
    EXPECT_TRUE(data.Huidig_bestand.empty());

    diensten.messages.answers = {MsgAnswer::Yes};
    Open_bestand(core->app(), pad);
    EXPECT_EQ(data.Huidig_bestand, pad);
}

TEST_F(ProtectedFile, PromptIsCentredOnTheScreenBelowTheMiddle) {
    test::schrijf_databestand(pad, "pw");
    int links = 0, boven = 0, breedte = 0, hoogte = 0;
    on_modal["QF_Password"] = [&](Form& f) {
        auto& p = dynamic_cast<QF_Password&>(f);
        links = p.left();
        boven = p.top();
        breedte = p.width();
        hoogte = p.height();
        EXPECT_NEAR(breedte, p.cmd_ok.left() + p.cmd_ok.width() + 180, 15);
        EXPECT_NEAR(hoogte, p.cmd_ok.top() + p.cmd_ok.height() + 560, 15);
    };
    Open_bestand(core->app(), pad);
    const int w = diensten.screen.width * 15, h = diensten.screen.height * 15;
    EXPECT_NEAR(links, w / 2 - breedte / 2, 15);
    EXPECT_NEAR(boven, h / 2 - hoogte / 2 + 440, 15);
}

}  // namespace
}  // namespace qz
