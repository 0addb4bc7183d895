// The file settings window on the offscreen platform: the modal showing is handed to
// a driver that acts as the user. Texts come from the marker table: text S.I reads
// "S.I".

#include "app/qf_filesettings.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <functional>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app_windows/qt_app.h"
#include "base/bestanden.h"
#include "base/cipher.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

using platform::Form;
using platform::MsgIcon;

// Each test gets a fresh fixture. The constructor sets the defaults every test relies on. The
// destructor removes the modal driver, so a later showing cannot run a driver that captured this
// fixture. It then delivers pending deferred deletions, so windows queued for deletion are
// destroyed before the fixture's members go.
class FileSettingsTest : public ::testing::Test, public test::AppFixture {
  protected:
    FileSettingsTest() {
        // The summary test reads against this maximum: at a count of 999 the label keeps its
        // colour, and at 1000 it turns #c00000.
        data.Aanbevolen_maximum = 1000;
        // With help at "1", the help button is visible. The load test switches it to "0" and
        // expects both help buttons hidden.
        data.Instelling[Instelling_help] = "1";
        data.Instelling[Instelling_quickscreen] = "1";
        // Points the program folder at the test folder, so the help pages the help test writes
        // under map.pad("help") are the ones found.
        data.Programma_map = map.map();
    }
    ~FileSettingsTest() override {
        platform::set_modal_driver(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fills the six settings in the order the window reads them: account number, two balances,
    // notes with a CRLF break, currency and name. It also adds one existing category and marks the
    // file as not encrypted.
    void open_bestand() {
        for (const char* s : {"123456789", "1500.00", "100.00", "line 1\r\nline 2", "\x80", "Anna"})
            data.lst_filesettings.append(s);
        data.lst_catagorien.append("bestaand");
        data.Versleuteld = "0";
    }

    // Makes a fresh window (each opening has its own) and runs the driver on it.
    QF_FileSettings& nieuw_venster() {
        // The width callback reads lijstbreedte each time it is called, so a test can change the
        // field before the next opening. venster_ is a QPointer and goes null once the window is
        // deleted.
        venster_ = new QF_FileSettings(app, diensten.services(), nullptr, [this] { return lijstbreedte; });
        return *venster_;
    }
    // The driver is installed before NewFile or ShowFileInfo runs, so the modal showing inside
    // those calls hands the form to the driver instead of waiting for a user. When loading fails,
    // the showing never happens and the driver is not called.
    void toon(bool nieuw, std::function<void(QF_FileSettings&)> driver) {
        QF_FileSettings& w = nieuw_venster();
        // The driver is captured by value, so the stored lambda keeps its own copy after toon
        // returns.
        platform::set_modal_driver([driver](Form& f) { driver(static_cast<QF_FileSettings&>(f)); });
        if (nieuw)
            w.NewFile();
        else
            w.ShowFileInfo();
    }

    // Returns the foreground colour as a "#rrggbb" name, the form the warning colour "#c00000" is
    // compared in.
    static std::string label_colour(platform::Label& l) {
        return l.label()->palette().color(l.label()->foregroundRole()).name().toStdString();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    test::QtApp qt;
    platform::TestServices diensten;
    QPointer<QF_FileSettings> venster_;
    // Stays 0 unless a test sets it; it is the width the window centres on while the transaction
    // list flag is set.
    int lijstbreedte = 0;
};

// ---------------------------------------------------------------- new file

TEST_F(FileSettingsTest, NewFileSavedGetsItsSettingsAndTheSevenCategories) {
    // Starts at 1, so the final check shows that saving a new file resets it to 0.
    data.Nieuw_geannuleerd = 1;
    toon(true, [](QF_FileSettings& w) {
        EXPECT_EQ(w.combo_eenheid.text(), "\x80");
        EXPECT_EQ(w.combo_eenheid.list_count(), 3);
        EXPECT_EQ(w.lbl_info_1.caption(), ": 3.26");
        EXPECT_EQ(w.lbl_info_3.caption(), ": 3.26");
        EXPECT_EQ(w.lbl_info_4.caption(), ": -");
        w.txt_in_4.set_text("Anna");
        w.cmd_opslaan.click();
    });
    // A new file stores an empty account number, "0.00" for both balances, empty notes, the
    // default currency and the typed name.
    EXPECT_EQ(data.lst_filesettings.kopie(),
              (std::vector<std::string>{"", "0.00", "0.00", "", "\x80", "Anna"}));
    ASSERT_EQ(data.lst_catagorien.size(), 7u);
    const char* kIds[] = {"CAT-STD10000", "CAT-STD30000", "CAT-STD20000", "CAT-STD40000",
                          "CAT-STD50000", "CAT-STD60000", "CAT-STD70000"};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto f = split_fields(data.lst_catagorien[i]);
        ASSERT_EQ(f.size(), 8u);
        // Category i carries text 3.(29+2i), for example i=0 gives 3.29 and i=6 gives 3.41. The
        // ids run 1, 3, 2, 4, 5, 6, 7, so the second and third categories come in swapped order.
        EXPECT_EQ(f[0], "3." + std::to_string(29 + 2 * i));
        EXPECT_EQ(f[3], kIds[i]);
    }
    EXPECT_EQ(data.Nieuw_geannuleerd, 0);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    // The quick screen is only asked for on a new file; the open-file test logs "knoppen" alone.
    EXPECT_EQ(venster.log, (std::vector<std::string>{"quickscreen1", "knoppen"}));
    EXPECT_EQ(data.Vlag(Venster::QF_FileSettings), 0);
}

TEST_F(FileSettingsTest, NewFileCancelledLeavesTheStoreEmpty) {
    data.Nieuw_geannuleerd = 0;
    toon(true, [](QF_FileSettings& w) {
        w.txt_in_4.set_text("Anna");
        w.cmd_annuleer.click();
    });
    EXPECT_TRUE(data.lst_filesettings.empty());
    EXPECT_TRUE(data.lst_catagorien.empty());
    // Cancel on a new file sets the flag to 1 and stores nothing.
    EXPECT_EQ(data.Nieuw_geannuleerd, 1);
    EXPECT_EQ(data.Vlag(Venster::QF_FileSettings), 0);

    // Closed another way: the flag keeps its value.
    data.Nieuw_geannuleerd = 0;
    // The driver clicks nothing, so the showing ends without either button and the flag keeps the
    // 0 it was given.
    toon(true, [](QF_FileSettings&) {});
    EXPECT_EQ(data.Nieuw_geannuleerd, 0);
    EXPECT_TRUE(data.lst_filesettings.empty());
}

// ---------------------------------------------------------------- the open file

TEST_F(FileSettingsTest, EditingAndSavingChangesExactlyTheSixSettings) {
    open_bestand();
    // Stored "1234,5" is read with the comma locale and shown as "1234,50". On save it is written
    // back with a dot as "1234.50", so the store always ends up holding dot-separated, two-decimal
    // amounts.
    data.lst_filesettings.set(1, "1234,5");  // written on a comma locale
    diensten.locale.separator = ',';
    data.lst_mutaties.append("m");
    toon(false, [](QF_FileSettings& w) {
        EXPECT_EQ(w.txt_in_0.text(), "123456789");
        EXPECT_EQ(w.txt_in_1.text(), "1234,50");
        EXPECT_EQ(w.txt_in_2.text(), "100,00");
        // The stored CRLF break appears as a single "\n" in the box and is written back as CRLF.
        EXPECT_EQ(w.txt_in_3.text(), "line 1\nline 2");
        EXPECT_EQ(w.combo_eenheid.text(), "\x80");
        EXPECT_EQ(w.txt_in_4.text(), "Anna");
        EXPECT_EQ(w.chk_encrypt.value(), 0);
        EXPECT_TRUE(w.txt_in_0.locked());
        w.txt_in_2.set_text("50,25");
        w.txt_in_4.set_text("Bert");
        w.combo_eenheid.set_text("USD");
        w.cmd_opslaan.click();
    });
    EXPECT_EQ(data.lst_filesettings.kopie(),
              (std::vector<std::string>{"123456789", "1234.50", "50.25", "line 1\r\nline 2", "USD", "Bert"}));
    EXPECT_EQ(data.Huidige_munteenheid, "USD");
    // Only the six settings and the currency change; categories and mutations are left as they
    // were.
    EXPECT_EQ(data.lst_catagorien.kopie(), std::vector<std::string>{"bestaand"});
    EXPECT_EQ(data.lst_mutaties.size(), 1u);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_EQ(venster.log, std::vector<std::string>{"knoppen"});
}

TEST_F(FileSettingsTest, RefusedInputShowsItsMessageAndTheWindowStays) {
    open_bestand();
    const auto voor = data.lst_filesettings.kopie();
    // Each refused save leaves the window loaded. The refusals in order are the notes text, then
    // an empty currency, then a password that Windows-1252 cannot encode. Together they give three
    // message boxes, and the store, the password and the changed flag stay untouched.
    toon(false, [this](QF_FileSettings& w) {
        w.txt_in_3.set_text("see cat-5");
        w.cmd_opslaan.click();
        EXPECT_TRUE(w.loaded());
        w.txt_in_3.set_text("fine");
        w.combo_eenheid.set_text("");
        w.cmd_opslaan.click();
        EXPECT_TRUE(w.loaded());
        // A password with a character Windows-1252 cannot hold.
        w.combo_eenheid.set_text("\x80");
        w.txt_pass.line_edit()->setText(QString::fromUtf8("p\xE2\x84\xA6"));  // p and Omega
        w.cmd_opslaan.click();
        EXPECT_TRUE(w.loaded());
        ASSERT_EQ(berichten.boxes.size(), 3u);
        w.cmd_annuleer.click();
    });
    EXPECT_EQ(berichten.boxes[0].text, "19.1");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(berichten.boxes[1].text, "3.11");
    EXPECT_EQ(berichten.boxes[2].text, "19.1");
    EXPECT_EQ(data.lst_filesettings.kopie(), voor);
    EXPECT_EQ(data.Opgeslagen_wachtwoord, "");
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

TEST_F(FileSettingsTest, MillionWarningRewritesTheBoxesAndCancelKeepsTheStore) {
    open_bestand();
    diensten.locale.separator = ',';
    const auto voor = data.lst_filesettings.kopie();
    toon(false, [this](QF_FileSettings& w) {
        // Saving with a balance of a million or more shows the warning titled 3.48. The save also
        // rewrites both boxes to two decimals with the locale separator, "1000000,50" and "7,00",
        // and sets Saldo_gewaarschuwd.
        w.txt_in_1.set_text("1000000,5");
        w.txt_in_2.set_text("7");
        w.cmd_opslaan.click();
        EXPECT_EQ(w.txt_in_1.text(), "1000000,50");
        EXPECT_EQ(w.txt_in_2.text(), "7,00");
        EXPECT_EQ(w.Saldo_gewaarschuwd, 1);
        EXPECT_EQ(berichten.boxes.at(0).title, "3.48");
        // Cancelling after the warning keeps the stored settings and does not mark the new-file
        // flag as cancelled.
        w.cmd_annuleer.click();
    });
    EXPECT_EQ(data.lst_filesettings.kopie(), voor);
    EXPECT_EQ(data.Nieuw_geannuleerd, 0);
}

TEST_F(FileSettingsTest, LongTextsSetByTheProgramSurviveAnOk) {
    open_bestand();
    // These lengths go past the typing limits tested below: 34 characters for the account, 720 for
    // the notes (60 lines of 12) and 55 for the name. An OK must still store them unchanged, so
    // the limits apply only to typing.
    const std::string iban = "NL91ABNA0417164300NL91ABNA04171643";
    std::string notes;
    for (int i = 0; i < 60; ++i) notes += "0123456789\r\n";
    data.lst_filesettings.set(0, iban);
    data.lst_filesettings.set(3, notes);
    data.lst_filesettings.set(5, std::string(55, 'A'));
    toon(false, [&](QF_FileSettings& w) {
        EXPECT_EQ(w.txt_in_0.text(), iban);
        w.cmd_opslaan.click();
    });
    EXPECT_EQ(data.lst_filesettings[0], iban);
    EXPECT_EQ(data.lst_filesettings[3], notes);
    EXPECT_EQ(data.lst_filesettings[5], std::string(55, 'A'));
}

TEST_F(FileSettingsTest, PasswordAndEncryptionSurviveASaveAndReload) {
    open_bestand();
    data.Programma_versie = "2.28";
    const std::string pad = map.pad("huis.qfn");
    // Stands in for the password prompt: it accepts only when the password under test matches
    // "geheim" with the file's keys. The final count shows the prompt ran once, on reloading the
    // encrypted file.
    venster.prompt = [this] {
        data.Wachtwoord_geaccepteerd =
            password_matches(data.Wachtwoord_te_controleren, "geheim", data.Sleutels);
    };
    // Saves, wipes and reopens, so the next window shows what came back from disk rather than what
    // is held in memory.
    auto opslaan_en_laden = [&] {
        ASSERT_TRUE(Save_bestand(app, pad));
        Wis_data(app);
        Open_bestand(app, pad);
        ASSERT_EQ(data.Huidig_bestand, pad);
    };

    toon(false, [](QF_FileSettings& w) {
        EXPECT_EQ(w.txt_pass.line_edit()->echoMode(), QLineEdit::Password);
        w.txt_pass.set_text("geheim");
        w.chk_encrypt.set_value(1);
        w.cmd_opslaan.click();
    });
    // The stored password differs from the typed one.
    EXPECT_NE(data.Opgeslagen_wachtwoord, "geheim");
    opslaan_en_laden();
    EXPECT_EQ(data.lst_filesettings[5], "Anna");

    toon(false, [](QF_FileSettings& w) {
        EXPECT_EQ(w.txt_pass.text(), "geheim");
        EXPECT_EQ(w.txt_pass.line_edit()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(w.chk_encrypt.value(), 1);
        w.txt_pass.set_text("");
        w.chk_encrypt.set_value(0);
        w.cmd_opslaan.click();
    });
    EXPECT_EQ(data.Opgeslagen_wachtwoord, "");
    EXPECT_EQ(data.Versleuteld, "0");
    // After encryption is switched off, the reload asks for no password and the window shows
    // neither a password nor encryption.
    opslaan_en_laden();
    toon(false, [](QF_FileSettings& w) {
        EXPECT_EQ(w.txt_pass.text(), "");
        EXPECT_EQ(w.chk_encrypt.value(), 0);
    });
    EXPECT_EQ(std::count(venster.log.begin(), venster.log.end(), "wachtwoord"), 1);
}

TEST_F(FileSettingsTest, SummaryShowsTheFiguresOfTheFileOnDisk) {
    open_bestand();
    data.Huidig_bestand = map.pad("huis.qfn");
    // 2560 bytes gives 2560 / 1024 = 2.50KB in the size label, and the checksum label shows the
    // CRC32 of the same contents.
    test::schrijf_bytes(data.Huidig_bestand, std::string(2560, 'x'));
    for (int i = 0; i < 998; ++i) data.lst_mutaties.append("m");
    data.lst_split.append("s");
    diensten.locale.separator = '.';
    std::string normaal;
    toon(false, [&](QF_FileSettings& w) {
        EXPECT_EQ(w.lbl_info_1.caption(), ": " + CRC32_van_tekst(std::string(2560, 'x')));
        EXPECT_EQ(w.lbl_info_2.caption(), ": 2.50KB");
        EXPECT_EQ(w.lbl_info_3.caption(), ": 14-12-2026 15:04:05");
        EXPECT_EQ(w.lbl_info_4.caption(), ": 999 3.27, 1 3.28");
        normaal = label_colour(w.lbl_info_4);
        EXPECT_NE(normaal, "#c00000");
    });
    // One more split makes the count label read 1000 and turns both it and lbl_9 to the warning
    // colour.
    data.lst_split.append("s");
    toon(false, [&](QF_FileSettings& w) {
        EXPECT_EQ(w.lbl_info_4.caption(), ": 1000 3.27, 1 3.28");
        EXPECT_EQ(label_colour(w.lbl_info_4), "#c00000");
        EXPECT_EQ(label_colour(w.lbl_9), "#c00000");
    });
    // The next opening starts with the designed colours again.
    data.lst_split.remove(0);
    // A new window starts from its designed colours, so removing the split brings back the normal
    // colour.
    toon(false, [&](QF_FileSettings& w) { EXPECT_EQ(label_colour(w.lbl_info_4), normaal); });
}

TEST_F(FileSettingsTest, AnUnsavedFileKeepsTheSummaryEmptyAndTheCurrencyDefaults) {
    open_bestand();
    // With no file on disk every summary label reads ": -", and an empty stored currency is shown
    // as the default.
    data.lst_filesettings.set(4, "");
    toon(false, [](QF_FileSettings& w) {
        for (auto* l : {&w.lbl_info_1, &w.lbl_info_2, &w.lbl_info_3, &w.lbl_info_4})
            EXPECT_EQ(l->caption(), ": -");
        EXPECT_EQ(w.combo_eenheid.text(), "\x80");
    });
}

TEST_F(FileSettingsTest, DamagedSettingsShowTheErrorBoxAndLeaveNoWindowLoaded) {
    // A single setting instead of six makes loading fail. An error box carrying the code appears,
    // the driver never runs, and the window flag stays 0.
    data.lst_filesettings.append("only one");
    bool getoond = false;
    toon(false, [&](QF_FileSettings&) { getoond = true; });
    EXPECT_FALSE(getoond);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("Torvane CODE:#F3-0"), std::string::npos);
    EXPECT_EQ(data.Vlag(Venster::QF_FileSettings), 0);
}

// ---------------------------------------------------------------- typing

TEST_F(FileSettingsTest, TypingInTheBalanceBoxesFollowsTheKeyFilter) {
    open_bestand();
    toon(false, [this](QF_FileSettings& w) {
        QLineEdit* saldo = w.txt_in_1.line_edit();
        w.txt_in_1.set_text("");
        // Starting from an empty box with "." as the separator: the leading "." is dropped and "-"
        // is taken. Then "1" and "2" are taken, "a" is dropped, "." and "5" are taken, and "," is
        // dropped. The result is "-12.5" with no message.
        QTest::keyClicks(saldo, ".-12a.5,");
        EXPECT_EQ(w.txt_in_1.text(), "-12.5");
        EXPECT_TRUE(berichten.boxes.empty());
        // A second minus is refused with the information box 3.12 and changes nothing.
        QTest::keyClicks(saldo, "-");
        EXPECT_EQ(w.txt_in_1.text(), "-12.5");
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text, "3.12");
        EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Information);
        QTest::keyClick(saldo, Qt::Key_Backspace);
        EXPECT_EQ(w.txt_in_1.text(), "-12.");

        // Ten characters at most when typed.
        w.txt_in_2.set_text("");
        // Twelve digits are typed and only the first ten are kept.
        QTest::keyClicks(w.txt_in_2.line_edit(), "123456789012");
        EXPECT_EQ(w.txt_in_2.text(), "1234567890");

        // The account number box, made editable, takes digits only.
        w.txt_in_0.set_locked(false);
        w.txt_in_0.set_text("");
        QTest::keyClicks(w.txt_in_0.line_edit(), "12.a,3");
        EXPECT_EQ(w.txt_in_0.text(), "123");

        // Notes: 500 characters at most when typed.
        w.txt_in_3.set_text(std::string(498, 'n'));
        w.txt_in_3.text_edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.txt_in_3.text_edit(), "abcd");
        EXPECT_EQ(w.txt_in_3.text(), std::string(498, 'n') + "ab");
        w.cmd_annuleer.click();
    });
}

// ---------------------------------------------------------------- window

TEST_F(FileSettingsTest, LoadingPlacesTheWindowAndShowsTheFirstTab) {
    open_bestand();
    diensten.screen.width = 1280;
    diensten.screen.height = 1024;
    toon(false, [](QF_FileSettings& w) {
        EXPECT_EQ(w.Huidige_tab, 1);
        EXPECT_TRUE(w.ChoiceFrame(0).visible());
        EXPECT_FALSE(w.ChoiceFrame(1).visible());
        EXPECT_EQ(w.ChoiceFrame(1).left(), w.ChoiceFrame(0).left());
        // The window spans 180 units past the save button's right edge and 560 below its bottom.
        EXPECT_NEAR(w.width(), w.cmd_opslaan.left() + w.cmd_opslaan.width() + 180, 15);
        EXPECT_NEAR(w.height(), w.cmd_opslaan.top() + w.cmd_opslaan.height() + 560, 15);
        // A 1280 by 1024 screen gives 19200 by 15360 units, 15 per pixel. The window is centred on
        // that, with its top moved down by 440.
        EXPECT_NEAR(w.left(), 19200 / 2 - w.width() / 2, 15);
        EXPECT_NEAR(w.top(), 15360 / 2 - w.height() / 2 + 440, 15);
        EXPECT_EQ(w.caption(), "3.0");
        EXPECT_EQ(w.TabStrip1.caption(2), "3.19");
        EXPECT_TRUE(w.cmd_help.visible());

        w.TabStrip1.set_selected(2);
        EXPECT_EQ(w.Huidige_tab, 2);
        EXPECT_FALSE(w.ChoiceFrame(0).visible());
        EXPECT_TRUE(w.ChoiceFrame(1).visible());
    });

    // Centred on the transaction list window's width while it is open; help hidden.
    data.Vlag(Venster::QF_tb_LijstMutaties) = 1;
    lijstbreedte = 9000;
    data.Instelling[Instelling_help] = "0";
    toon(false, [](QF_FileSettings& w) {
        EXPECT_NEAR(w.left(), 9000 / 2 - w.width() / 2, 15);
        EXPECT_FALSE(w.cmd_help.visible());
        EXPECT_FALSE(w.cmd_help_icon.visible());
    });
}

TEST_F(FileSettingsTest, HelpOpensTheContextOfTheMode) {
    open_bestand();
    make_folders(map.pad("help"));
    for (const char* p : {"help/index.html", "help/220.html", "help/230.html"})
        test::schrijf_bytes(map.pad(p), "x");
    toon(false, [](QF_FileSettings& w) { w.cmd_help.click(); });
    toon(true, [](QF_FileSettings& w) { w.cmd_help_icon.click(); });
    // Help on an open file shows page 230 and on a new file page 220, in the order the two windows
    // were opened.
    EXPECT_EQ(diensten.help.shown, (std::vector<int>{230, 220}));
}

}  // namespace
}  // namespace qz
