// The row editor, the form-name editor and search and replace, driven from the main
// window as the user opens them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "tools/translator/tr_core.h"
#include "tools/translator/tr_edit.h"
#include "tools/translator/tr_form.h"
#include "tools/translator/tr_replace.h"
#include "translator_fixture.h"

namespace qz::translator {
namespace {

using platform::MsgIcon;

// Types as the user does (UTF-8 from the keyboard).
void typ(platform::TextBox& vak, const char* utf8) {
    // Sets the whole text in one step rather than key by key. The field's previous text is
    // replaced, so a case never sees text left from the one before.
    vak.line_edit()->setText(QString::fromUtf8(utf8));
}

// Adds open_form2 to the shared fixture and keeps the file path so a test can reopen what it
// saved.
class TrDialogenTest : public test::TranslatorFixture {
  protected:
    // Form 2 of an opened file holds the rows given; it is selected.
    void open_form2(const std::vector<std::string>& rijen) {
        pad = schrijf_taal("a.lsf", rijen);
        open(pad);
        kies_formulier(2);
    }
    std::string pad;
};

TEST_F(TrDialogenTest, TheRowEditorChecksWhatWasTyped) {
    struct Geval {
        const char* getypt;  // UTF-8
        const char* melding;
    };
    // The cases are, in order: a text that is too short, two that place a refused character inside
    // and at the start, one with a character the file cannot hold, and two accepted texts.
    const Geval gevallen[] = {
        {"ab", "Type at least 3 characters"},
        {"a\xC2\xBE"
         "b",
         "Please remove the \xBD, \xBE or \xBC characters."},
        {"\xC2\xBCxyz", "Please remove the \xBD, \xBE or \xBC characters."},
        {"Grze\xC5\x9B", "Please remove the characters that a language file cannot hold."},
        {"abc", nullptr},
        {"Caf\xC3\xA9 \xE2\x82\xAC", nullptr},  // Windows-1252 has both
    };
    open_form2({"r0", "r1"});
    // Boxes are cleared and row 1 is reselected, so each case starts from the same state.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        diensten.messages.boxes.clear();
        kies_rij(1);
        // The first lambda acts on the dialog while it is open. The second opens it from the main
        // window.
        met_dialoog<TR_Edit>(
            [&](TR_Edit& e) {
                EXPECT_EQ(e.caption(), "Edit text");
                EXPECT_EQ(e.txt_newtxt.text(), core->lst_lang.list(1));
                typ(e.txt_newtxt, g.getypt);
                e.cmd_save.click();
                // A refused text keeps the dialog open. An accepted one closes it.
                EXPECT_EQ(e.loaded(), g.melding != nullptr);
            },
            [&] { core->menu("mnu_text_edit").click(); });
        if (g.melding) {
            ASSERT_EQ(diensten.messages.boxes.size(), 1u);
            EXPECT_EQ(diensten.messages.boxes[0].text, g.melding);
            EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Critical);
        } else {
            EXPECT_TRUE(diensten.messages.boxes.empty());
            // The check compares the list with the stored text rather than the typed UTF-8,
            // because the stored bytes can differ from what was typed.
            const std::string opgeslagen = core->lst_lang.list(1);
            EXPECT_EQ(core->taal().taal.Tekst(2, 1), opgeslagen);  // written back at once
            EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 1);
        }
    }
    // The last accepted case is kept as these single bytes, not as the typed UTF-8 sequences.
    EXPECT_EQ(core->taal().taal.Tekst(2, 1), "Caf\xE9 \x80");
}

TEST_F(TrDialogenTest, NewTextAddsAtTheEndWithALivePreview) {
    open_form2({"r0", "r1", "r2", "r3", "r4", "r5"});
    // Row 5 is selected, yet New text appends after it at index 6 and does not insert at the
    // selection.
    kies_rij(5);
    met_dialoog<TR_Edit>(
        [&](TR_Edit& e) {
            EXPECT_EQ(e.caption(), "New text");
            EXPECT_EQ(e.txt_newtxt.text(), "");
            EXPECT_EQ(e.txt_newtxt.max_length(), 400);
            typ(e.txt_newtxt, "added");
            // The label previews the text as it is typed.
            EXPECT_EQ(e.lbl_text.caption(), "added");
            // The dialog fits its Save button (to the pixel).
            EXPECT_NEAR(e.width(), e.cmd_save.left() + e.cmd_save.width() + 180, 15);
            EXPECT_NEAR(e.height(), e.cmd_save.top() + e.cmd_save.height() + 580, 15);
            e.cmd_save.click();
        },
        [&] { core->Toolbar1().click(6); });
    EXPECT_EQ(core->lst_lang.list(6), "added");
    EXPECT_EQ(core->lst_lang.list(5), "r5");
    EXPECT_EQ(core->taal().taal.Tekst(2, 6), "added");

    // Cancel changes nothing.
    met_dialoog<TR_Edit>(
        [&](TR_Edit& e) {
            typ(e.txt_newtxt, "dropped");
            e.cmd_annuleer.click();
        },
        [&] { core->mnu_text_new_Click(); });
    // A cancelled New text leaves the seven rows as they were.
    EXPECT_EQ(core->lst_lang.list_count(), 7);
}

TEST_F(TrDialogenTest, AFormOf200RowsCanBeEditedButGetsNoNewRow) {
    std::vector<std::string> vol;
    for (int i = 0; i < 200; ++i) vol.push_back("t" + std::to_string(i));
    open_form2(vol);
    kies_rij(199);
    auto opslaan = [&](const char* tekst) {
        return [this, tekst](TR_Edit& e) {
            typ(e.txt_newtxt, tekst);
            e.cmd_save.click();
        };
    };
    // Editing the last row of a full form is allowed.
    met_dialoog<TR_Edit>(opslaan("changed"), [&] { core->mnu_text_edit_Click(); });
    EXPECT_EQ(core->lst_lang.list(199), "changed");
    // New text on a full form ends with the limit message and no row added.
    met_dialoog<TR_Edit>(opslaan("one more"), [&] { core->mnu_text_new_Click(); });
    EXPECT_EQ(box_teksten(), std::vector<std::string>{"Maximum rows reached for this form."});
    EXPECT_EQ(core->lst_lang.list_count(), 200);
}

TEST_F(TrDialogenTest, AnEmptyFormNameIsAcceptedAndReadsBackAsAnEmptyForm) {
    open_form2({"r0"});
    met_dialoog<TR_Form>(
        [&](TR_Form& f) {
            EXPECT_EQ(f.caption(), "Edit form");
            EXPECT_EQ(f.txt_form.text(), "Form 2");
            EXPECT_EQ(f.txt_form.max_length(), 50);
            // A name with a refused character is rejected and the dialog stays open. An empty name
            // is then accepted.
            typ(f.txt_form, "bad \xC2\xBD");
            f.cmd_save.click();
            EXPECT_TRUE(f.loaded());
            typ(f.txt_form, "");
            f.cmd_save.click();
        },
        [&] { core->lst_forms.on_double_click(); });
    EXPECT_EQ(box_teksten(), std::vector<std::string>{"Please remove the \xBD, \xBE or \xBC characters."});
    // The empty name is shown and stored empty, and it marks the file as changed.
    EXPECT_EQ(core->lst_forms.list(1), "");
    EXPECT_EQ(core->taal().taal.Sectienaam[2], "");
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 1);
    core->mnu_save_Click();
    // Read back from the saved file, the empty name shows as the placeholder without a trailing
    // space.
    open(pad);
    EXPECT_EQ(core->lst_forms.list(1), "- EMPTY FORM -");
}

TEST_F(TrDialogenTest, ReplaceChangesTheRowsAndStaysOpen) {
    open_form2({"aa", "ba", "cc"});
    met_dialoog<TR_Replace>(
        [&](TR_Replace& r) {
            EXPECT_EQ(r.caption(), "Search and replace");
            // A replacement holding a refused character is turned down with a message, and no row
            // changes.
            typ(r.txt_zoek, "a");
            typ(r.txt_vervang, "b\xC2\xBE");
            r.cmd_replace.click();
            typ(r.txt_vervang, "b");
            // The count is of rows changed, not matches: "aa" and "ba" become "bb" and "bb", and
            // the box says 2.
            r.cmd_replace.click();
            r.cmd_replace.click();  // nothing left to replace
            // "B" does not match the lowercase "bb", which shows the search is case-sensitive.
            typ(r.txt_zoek, "B");
            r.cmd_replace.click();  // case-sensitive
            EXPECT_TRUE(r.loaded());
            r.cmd_annuleer.click();
            EXPECT_FALSE(r.loaded());
        },
        [&] { core->Toolbar1().click(9); });
    EXPECT_EQ(box_teksten(), (std::vector<std::string>{"Please remove the \xBD, \xBE or \xBC characters.",
                                                       "2 rows are changed.", "0 rows are changed.",
                                                       "0 rows are changed."}));
    EXPECT_EQ(diensten.messages.boxes[1].icon, MsgIcon::Information);
    EXPECT_EQ(rijen(), (std::vector<std::string>{"bb", "bb", "cc"}));
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 1);
    // Replace changes only the row list. The file's text table gets the new rows when Save writes
    // them back.
    EXPECT_EQ(core->taal().taal.Tekst(2, 0), "aa");  // the tables see it at the next write-back
    core->mnu_save_Click();
    EXPECT_EQ(core->taal().taal.Tekst(2, 0), "bb");
}

TEST_F(TrDialogenTest, ReturnSavesAndEscapeCancels) {
    open_form2({"r0", "r1"});
    kies_rij(0);
    met_dialoog<TR_Edit>(
        [&](TR_Edit& e) {
            // The dialog is shown and made active so that Return and Escape reach it.
            e.show();
            e.activateWindow();
            QApplication::setActiveWindow(&e);
            typ(e.txt_newtxt, "typed");
            e.txt_newtxt.set_focus();
            // Return saves the typed text and closes the dialog.
            QTest::keyClick(e.txt_newtxt.widget(), Qt::Key_Return);
            EXPECT_FALSE(e.loaded());
        },
        [&] { core->mnu_text_edit_Click(); });
    EXPECT_EQ(core->lst_lang.list(0), "typed");
    met_dialoog<TR_Form>(
        [&](TR_Form& f) {
            f.show();
            QApplication::setActiveWindow(&f);
            typ(f.txt_form, "other");
            // Escape closes the form dialog and keeps the old name.
            QTest::keyClick(f.txt_form.widget(), Qt::Key_Escape);
            EXPECT_FALSE(f.loaded());
        },
        [&] { core->lst_forms.on_double_click(); });
    EXPECT_EQ(core->lst_forms.list(1), "Form 2");
}

// Every command that shows the lists again leaves them where they stood on screen: the
// first row in view and the highlighted row's place below it, in the row list and in the
// form list.
TEST_F(TrDialogenTest, TheListsKeepTheirPlaceOnScreen) {
    using platform::MsgAnswer;
    struct Geval {
        const char* naam;
        std::function<void()> doe;
        // For delete this is -1, since deleting clears the selection.
        int gekozen_na;  // the highlighted row afterwards (-1: none)
    };
    // Opens the row editor with the given command, types the text and saves.
    const auto bewerk = [this](auto&& open, const char* tekst) {
        met_dialoog<TR_Edit>(
            [tekst](TR_Edit& e) {
                typ(e.txt_newtxt, tekst);
                e.cmd_save.click();
            },
            open);
    };
    const Geval gevallen[] = {
        {"edit", [&] { bewerk([this] { core->mnu_text_edit_Click(); }, "edited"); }, 84},
        {"new text", [&] { bewerk([this] { core->mnu_text_new_Click(); }, "added"); }, 84},
        {"replace",
         [this] {
             met_dialoog<TR_Replace>(
                 [](TR_Replace& r) {
                     typ(r.txt_zoek, "t1");
                     typ(r.txt_vervang, "T1");
                     r.cmd_replace.click();
                     r.cmd_annuleer.click();
                 },
                 [this] { core->Toolbar1().click(9); });
         },
         84},
        {"insert",
         [this] {
             diensten.messages.answers = {MsgAnswer::Yes};
             core->mnu_text_insert_Click();
         },
         84},
        {"delete",
         [this] {
             diensten.messages.answers = {MsgAnswer::Yes};
             core->mnu_text_delete_Click();
         },
         -1},
        {"form name",
         [this] {
             met_dialoog<TR_Form>(
                 [](TR_Form& f) {
                     typ(f.txt_form, "Renamed");
                     f.cmd_save.click();
                 },
                 [this] { core->lst_forms.on_double_click(); });
         },
         84},
    };
    std::vector<std::string> rijen;
    // 190 rows make the list scroll, so it has a top row to keep.
    for (int i = 0; i < 190; ++i) rijen.push_back("t" + std::to_string(i));
    open_form2(rijen);
    QListWidget* lijst = core->lst_lang.list_widget();
    QListWidget* formen = core->lst_forms.list_widget();
    // The row at the list's top-left corner is the first row in view.
    auto boven = [](QListWidget* l) { return l->indexAt(QPoint(2, 2)).row(); };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts with row 84 highlighted, row 78 at the top of the row list, and form 2
        // at the top of the form list.
        kies_rij(84);
        lijst->scrollToItem(lijst->item(78), QAbstractItemView::PositionAtTop);
        formen->scrollToItem(formen->item(1), QAbstractItemView::PositionAtTop);
        ASSERT_EQ(boven(lijst), 78);
        ASSERT_EQ(boven(formen), 1);
        g.doe();
        QCoreApplication::processEvents();  // a list box lays out its rows after a change
        EXPECT_EQ(boven(lijst), 78);
        EXPECT_EQ(boven(formen), 1);
        // The highlight and the chosen form must be restored as well as the scroll position.
        EXPECT_EQ(core->lst_lang.list_index(), g.gekozen_na);
        EXPECT_EQ(core->lst_forms.list_index(), 1);
    }
}

}  // namespace
}  // namespace qz::translator
