// The translator's main window: start-up, the file commands and their questions, the
// row commands, the command states, Save as code, About and the web site.

#include "tools/translator/tr_core.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "language/vul_taal.h"
#include "tools/translator/code_uitvoer.h"
#include "tools/translator/tr_edit.h"
#include "translator_fixture.h"

namespace qz::translator {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// TrCoreTest adds nothing of its own. The helpers used below (open, kies_formulier, kies_rij,
// klik_rij, schrijf_taal, rijen, box_teksten) and the fake services in diensten come with
// test::TranslatorFixture.
class TrCoreTest : public test::TranslatorFixture {};

// ---------------------------------------------------------------- start-up

TEST_F(TrCoreTest, StartsWithTwentyFourEmptyFormsAndNothingToSave) {
    // The caption and status panel 1 both carry the product name with its version. Panels 2 and 3
    // hold only their labels until a form or a row is chosen.
    EXPECT_EQ(core->caption(), "Torvane Translator 1.5");
    auto& sb = core->StatusBar();
    EXPECT_EQ(sb.panel_text(1), "Torvane Translator 1.5");
    EXPECT_EQ(sb.panel_text(2), "Form:");
    EXPECT_EQ(sb.panel_text(3), "Row:");
    EXPECT_EQ(sb.panel_text(4), "");
    // Panel widths are checked as numbers in the status bar's own units, so a layout change shows
    // up here.
    EXPECT_EQ(sb.panel_width(1), 2000);
    EXPECT_EQ(sb.panel_width(2), 1500);
    EXPECT_EQ(sb.panel_width(3), 1500);
    // The window keeps its own copy of the documents folder. The Open and Save dialogs later start
    // in this folder.
    EXPECT_EQ(core->Documenten_map, diensten.folders.docs);

    // A new window lists 24 placeholder forms, each with a trailing space. The empty forms of an
    // opened file show the placeholder without that space.
    ASSERT_EQ(core->lst_forms.list_count(), 24);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(core->lst_forms.list(i), "- EMPTY FORM - ");
    // The row list stays empty until a form is picked.
    EXPECT_EQ(core->lst_lang.list_count(), 0);
    // Save is off both in the menu and on toolbar button 4 while nothing has changed.
    EXPECT_FALSE(core->menu("mnu_save").enabled());
    EXPECT_FALSE(core->Toolbar1().button_enabled(4));
    EXPECT_FALSE(core->menu("mnu_extra").visible());
    EXPECT_FALSE(core->menu("mnu_text_replace").visible());
    EXPECT_EQ(core->Toolbar1().button_tooltip(3), "Open an exisiting file");
    EXPECT_EQ(core->Toolbar1().button_tooltip(9), "Search and replace in the selected form");
    EXPECT_EQ(core->menu("mnu_text_delete").shortcut(), "Del");
    // Start-up must not raise any message box.
    EXPECT_TRUE(diensten.messages.boxes.empty());

    // New text needs a form to add to; its toolbar button also needs rows.
    EXPECT_FALSE(core->menu("mnu_text_new").enabled());
    kies_formulier(3);
    // Picking a form writes its number into status panel 2.
    EXPECT_EQ(sb.panel_text(2), "Form: 3");
    EXPECT_TRUE(core->menu("mnu_text_new").enabled());
    // Form 3 of a new file has no rows, so the toolbar's New text button stays off while the menu
    // item is on.
    EXPECT_FALSE(core->Toolbar1().button_enabled(6));

    // The Extra menu's visibility is read from Extra_menu_flag when Set_statusbar runs, and the
    // string "1" shows it.
    core->Extra_menu_flag = "1";
    core->Set_statusbar();
    EXPECT_TRUE(core->menu("mnu_extra").visible());
}

TEST_F(TrCoreTest, CommandStatesFollowChangesFormRowsAndTheSelectedRow) {
    // The rows given to schrijf_taal fill form 2 of the written file. Form 5 has none and form 1
    // holds its own rows.
    open(schrijf_taal("a.lsf", {"Alpha", "Beta"}));
    // save drives menu Save and button 4; nieuw drives the New text menu; rij drives
    // edit/insert/delete and buttons 7 and 8; rijen drives buttons 6 and 9, which need a form with
    // rows.
    struct Geval {
        const char* naam;
        std::function<void()> doe;
        bool save, nieuw, rij, rijen;
    };
    const Geval gevallen[] = {
        {"opened", [] {}, false, false, false, false},
        {"author typed", [&] { QTest::keyClicks(core->txt_naam.line_edit(), "x"); }, true, false, false,
         false},
        {"empty form", [&] { kies_formulier(5); }, true, true, false, false},
        {"form with rows", [&] { kies_formulier(2); }, true, true, false, true},
        {"row selected", [&] { kies_rij(1); }, true, true, true, true},
        // The row commands act on a highlighted row or on none, whatever took the highlight.
        {"its highlight taken off", [&] { klik_rij(1, Qt::LeftButton, Qt::ControlModifier); }, true, true,
         false, true},
        {"a middle click on a row", [&] { klik_rij(0, Qt::MiddleButton); }, true, true, true, true},
        {"other form", [&] { kies_formulier(1); }, true, true, false, true},
    };
    // The cases run in order on one window, and each starts from the state the one before left.
    // For example, "row selected" relies on form 2 being picked by the case before it.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        g.doe();
        EXPECT_EQ(core->menu("mnu_save").enabled(), g.save);
        EXPECT_EQ(core->Toolbar1().button_enabled(4), g.save);
        EXPECT_EQ(core->menu("mnu_text_new").enabled(), g.nieuw);
        EXPECT_EQ(core->Toolbar1().button_enabled(6), g.rijen);
        for (const char* m : {"mnu_text_edit", "mnu_text_insert", "mnu_text_delete"})
            EXPECT_EQ(core->menu(m).enabled(), g.rij) << m;
        EXPECT_EQ(core->Toolbar1().button_enabled(7), g.rij);
        EXPECT_EQ(core->Toolbar1().button_enabled(8), g.rij);
        EXPECT_EQ(core->Toolbar1().button_enabled(9), g.rijen);
        // After every step the file's current row and the list's highlighted index must agree,
        // with -1 for none. A row at 0 or above must also be shown selected.
        const int rij = core->taal().Huidige_rij;
        EXPECT_EQ(rij, core->lst_lang.list_index());
        if (rij >= 0) EXPECT_TRUE(core->lst_lang.selected(rij));
    }
    // The status panel follows the last form picked, form 1.
    EXPECT_EQ(core->StatusBar().panel_text(2), "Form: 1");
}

// ---------------------------------------------------------------- file commands

TEST_F(TrCoreTest, OpenShowsNamesAndHeaderAndASaveBeforeAnySelectionKeepsTheFile) {
    const std::string pad = schrijf_taal("Pirate.lsf", {"Alpha"});
    // A queued nullopt makes the first Open dialog come back cancelled, and the form list must
    // stay as it was.
    diensten.file_dialogs.answers.push_back(std::nullopt);
    core->mnu_open_Click();  // cancelled
    EXPECT_EQ(core->lst_forms.list(0), "- EMPTY FORM - ");

    open(pad);
    // Two dialog calls are recorded: the cancelled one and the one made by open. Only the second
    // one is checked below.
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 2u);
    const auto& r = diensten.file_dialogs.calls[1].request;
    // save false marks an Open dialog, as opposed to a Save dialog.
    EXPECT_FALSE(diensten.file_dialogs.calls[1].save);
    EXPECT_EQ(r.folder, diensten.folders.docs);
    EXPECT_EQ(r.filter_description, "*.LSF format");
    EXPECT_EQ(r.filter_pattern, "*.lsf");

    EXPECT_EQ(core->lst_forms.list(0), "Form 1");
    // Form 7 is empty in the written file and shows the placeholder without the trailing space.
    EXPECT_EQ(core->lst_forms.list(6), "- EMPTY FORM -");
    EXPECT_EQ(core->txt_filetitle.text(), "Pirate.lsf");
    // These header values come from the file schrijf_taal writes.
    EXPECT_EQ(core->txt_app.text(), "Quillory");
    EXPECT_EQ(core->txt_versie.text(), "2.28");
    EXPECT_EQ(core->txt_naam.text(), "Ann");
    EXPECT_EQ(core->txt_date.text(), "01-06-2027");
    EXPECT_EQ(core->txt_rev.text(), "3");
    // Opening a file picks no form, so the row list stays empty and the unsaved flag is 0.
    EXPECT_EQ(core->lst_lang.list_count(), 0);
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 0);

    // A double click on the file title shows the full path in a plain box with no icon.
    QTest::mouseDClick(core->txt_filetitle.widget(), Qt::LeftButton);
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "Filename: " + pad);
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::None);

    // Saving right after opening, before any form was shown, must give back the file byte for byte
    // and still report success.
    const std::string voor = test::lees_bytes(pad);
    core->mnu_save_Click();
    EXPECT_EQ(test::lees_bytes(pad), voor);
    EXPECT_EQ(diensten.messages.boxes.back().text, "The language file has been saved.");
    EXPECT_EQ(diensten.messages.boxes.back().title, "Translator");
}

TEST_F(TrCoreTest, TheProgramsEnglishFileIsSavedByteForByteAfterEveryFormWasShown) {
    Taalteksten ingebouwd;
    // Writes the program's built-in language files for version "2.28" into the documents folder.
    // English.lsf is one of them.
    Maak_standaard_taalbestanden(ingebouwd, diensten.folders.docs + "/", "2.28", diensten.messages);
    const std::string pad = diensten.folders.docs + "/English.lsf";
    const std::string voor = test::lees_bytes(pad);
    open(pad);
    // Each form is loaded into the row list and written back when another is picked. None of these
    // round trips may alter a byte. The run ends on form 17, so Save also writes back a form that
    // is still shown.
    for (int k = 1; k <= 24; ++k) kies_formulier(k);
    kies_formulier(17);
    core->mnu_save_Click();
    EXPECT_EQ(box_teksten(), std::vector<std::string>{"The language file has been saved."});
    EXPECT_EQ(test::lees_bytes(pad), voor);
}

TEST_F(TrCoreTest, AFileThatCannotBeReadLeavesTheOpenFileAsItWas) {
    const std::string goed = schrijf_taal("good.lsf");
    open(goed);
    const std::string kapot = map.pad("docs/broken.lsf");
    // Arbitrary bytes that the reader refuses with its loading error #03.
    test::schrijf_bytes(kapot, "not a language file");
    open(kapot);
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].title, "Error during loading #03");
    // The failed read leaves the file name, title, forms and header of the file that was open
    // before.
    EXPECT_EQ(core->taal().data.txt_filename, goed);
    EXPECT_EQ(core->txt_filetitle.text(), "good.lsf");
    EXPECT_EQ(core->lst_forms.list(0), "Form 1");
    EXPECT_EQ(core->txt_app.text(), "Quillory");
    open(map.pad("docs/missing.lsf"));  // no such file: nothing happens
    EXPECT_EQ(diensten.messages.boxes.size(), 1u);
}

// A new window has no file name, so the first Save must go through a Save dialog.
TEST_F(TrCoreTest, SaveOnANewFileAsksForANameOnceAndCancelWritesNothing) {
    // Typing in the author field is enough to set the unsaved flag.
    QTest::keyClicks(core->txt_naam.line_edit(), "Bo");
    ASSERT_EQ(core->taal().Taalbestand_gewijzigd, 1);

    core->mnu_save_Click();  // the dialog is cancelled
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
    EXPECT_TRUE(diensten.file_dialogs.calls[0].save);
    EXPECT_EQ(diensten.file_dialogs.calls[0].request.filter_pattern, "*.lsf");
    EXPECT_EQ(diensten.file_dialogs.calls[0].request.folder, diensten.folders.docs);
    // Cancelling the name dialog shows no box, keeps the flag at 1 and leaves Save on.
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 1);
    EXPECT_TRUE(core->menu("mnu_save").enabled());

    const std::string pad = map.pad("docs/new.lsf");
    // This answer gives the second Save a path. The write then succeeds and clears the flag.
    diensten.file_dialogs.answers.push_back(pad);
    core->mnu_save_Click();
    EXPECT_EQ(diensten.file_dialogs.calls.size(), 2u);
    EXPECT_EQ(box_teksten(), std::vector<std::string>{"The language file has been saved."});
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 0);
    EXPECT_FALSE(core->menu("mnu_save").enabled());
    EXPECT_EQ(core->txt_filetitle.text(), "new.lsf");

    Taalteksten terug;
    // Reading the file back shows the typed author in header slot 2. Form 1 keeps the placeholder
    // with its trailing space, and slot 25, beyond the 24 listed forms, is empty.
    Lees_taalbestand(terug, pad, diensten.messages);
    EXPECT_EQ(terug.Taal_header[2], "Bo");
    EXPECT_EQ(terug.Sectienaam[1], "- EMPTY FORM - ");
    EXPECT_EQ(terug.Sectienaam[25], "");

    core->mnu_save_Click();  // the file has a name now: no dialog
    EXPECT_EQ(diensten.file_dialogs.calls.size(), 2u);
}

TEST_F(TrCoreTest, AFailedSaveKeepsTheUnsavedFlagAndShowsTheWritersError) {
    // A typed revision digit marks the file as changed.
    QTest::keyClicks(core->txt_rev.line_edit(), "2");
    // The folder "no folder" does not exist, so the writer fails.
    const std::string pad = map.pad("no folder/x.lsf");
    diensten.file_dialogs.answers.push_back(pad);
    core->mnu_saveas_Click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    // rfind at position 0 checks only that the box starts with this text and the path. The
    // writer's own detail may follow.
    EXPECT_EQ(
        diensten.messages.boxes[0].text.rfind("An error occured while saving the language file: " + pad, 0),
        0u);
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Critical);
    // A failed write keeps the unsaved flag and leaves Save on.
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 1);
    EXPECT_TRUE(core->menu("mnu_save").enabled());
}

TEST_F(TrCoreTest, NewAndOpenAskBeforeDroppingChanges) {
    const std::string pad = schrijf_taal("a.lsf");
    open(pad);
    QTest::keyClicks(core->txt_naam.line_edit(), "!");
    QTest::keyClicks(core->txt_rev.line_edit(), "9");

    // The first No answers New's question. The second answers Open's question, which is asked
    // before its dialog.
    diensten.messages.answers = {MsgAnswer::No, MsgAnswer::No};
    core->mnu_new_Click();
    open(pad);
    EXPECT_EQ(box_teksten(),
              (std::vector<std::string>{
                  "Changes are not saved yet.\r\nAre you sure that you want to start a new file?",
                  "The changes in this file are not saved yet.\r\nAre you sure that you want to "
                  "open another file?"}));
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(diensten.messages.boxes[0].buttons, MsgButtons::YesNo);
    // After both Nos the edited author is still there.
    EXPECT_EQ(core->txt_naam.text(), "Ann!");
    EXPECT_EQ(diensten.file_dialogs.calls.size(), 1u);  // No ended Open before its dialog

    core->mnu_new_Click();  // Yes
    EXPECT_EQ(core->txt_naam.text(), "");
    EXPECT_EQ(core->txt_app.text(), "");
    EXPECT_EQ(core->txt_filetitle.text(), "");
    // The revision reads "39", the file's "3" with the typed "9", because New clears neither date
    // nor revision.
    EXPECT_EQ(core->txt_date.text(), "01-06-2027");  // date and revision stay
    EXPECT_EQ(core->txt_rev.text(), "39");
    EXPECT_EQ(core->lst_forms.list(0), "- EMPTY FORM - ");
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 0);
    EXPECT_EQ(core->taal().data.txt_filename, "");
}

TEST_F(TrCoreTest, ExitAndTheCloseBoxAskTheirOwnQuestionWhenSomethingIsUnsaved) {
    // With nothing unsaved, Exit closes the window without asking.
    core->mnu_exit_Click();  // nothing unsaved: closes without a question
    // The window deletes itself later. Flushing deferred deletes lets the guarded pointer in core
    // become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(core.isNull());
    EXPECT_TRUE(diensten.messages.boxes.empty());

    // A fresh window on the same fake services needs load and show before it can be used.
    core = new TR_Core(diensten.services());
    core->load();
    core->show();
    QTest::keyClicks(core->txt_naam.line_edit(), "x");
    // One No answers Exit's question. The other answers the close box's question, whose text and
    // title differ.
    diensten.messages.answers = {MsgAnswer::No, MsgAnswer::No};
    core->mnu_exit_Click();
    core->close();
    // Both Nos keep the window loaded.
    EXPECT_TRUE(core->loaded());
    ASSERT_EQ(diensten.messages.boxes.size(), 2u);
    EXPECT_EQ(diensten.messages.boxes[0].text,
              "Changes are not saved yet.\r\nAre you sure that you want to exit the program?");
    EXPECT_EQ(diensten.messages.boxes[0].title, "Translator");
    EXPECT_EQ(
        diensten.messages.boxes[1].text,
        "The file that is currently opened is not saved yet.\r\nIf you close the program without saving all "
        "changes will be lost!\r\n\r\nAre you sure that you want to exit the program?");
    EXPECT_EQ(diensten.messages.boxes[1].title, "File is not saved yet!");
    EXPECT_EQ(diensten.messages.boxes[1].icon, MsgIcon::Question);

    // A close while Exit's question is open (its close box, the program's end) asks nothing
    // more and closes nothing: No keeps the window.
    diensten.messages.answers = {MsgAnswer::No};
    // This runs while Exit's question is on screen. It clears itself first so that no later box
    // runs it again, then closes the window and sends a Quit event. Both must be absorbed while
    // the question is open.
    diensten.messages.while_shown = [&] {
        diensten.messages.while_shown = nullptr;
        core->close();
        QEvent einde(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &einde);
        EXPECT_TRUE(core->loaded());
        EXPECT_TRUE(core->isVisible());
    };
    core->mnu_exit_Click();
    // Only Exit's question was added: the nested close and the Quit asked nothing.
    ASSERT_TRUE(core);
    EXPECT_TRUE(core->loaded());
    EXPECT_TRUE(core->isVisible());
    EXPECT_EQ(diensten.messages.boxes.size(), 3u);

    // With no answers queued, the question is answered Yes. The window closes and the close box
    // adds no second question.
    core->mnu_exit_Click();  // Yes: closed without a second question
    EXPECT_EQ(diensten.messages.boxes.size(), 4u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(core.isNull());
}

// ---------------------------------------------------------------- row commands

TEST_F(TrCoreTest, InsertPutsANewRowAtTheSelectedRowAfterItsQuestion) {
    open(schrijf_taal("a.lsf", {"r0", "r1", "r2", "r3", "r4"}));
    kies_formulier(2);
    // Row 2 of form 2 is selected, and status panel 3 shows its index.
    kies_rij(2);
    EXPECT_EQ(core->StatusBar().panel_text(3), "Row: 2");
    // The first insert is answered No and leaves the rows unchanged.
    diensten.messages.answers = {MsgAnswer::No};
    core->menu("mnu_text_insert").click();
    EXPECT_EQ(rijen(), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4"}));
    // The second insert is answered Yes. "<NEW>" takes index 2 and pushes r2..r4 down by one.
    core->menu("mnu_text_insert").click();
    EXPECT_EQ(rijen(), (std::vector<std::string>{"r0", "r1", "<NEW>", "r2", "r3", "r4"}));
    EXPECT_EQ(box_teksten()[0],
              "Inserting a row will affect the layout of the language file.\r\nAre you sure that you want to "
              "insert a new row?");
    EXPECT_EQ(core->taal().Taalbestand_gewijzigd, 1);
    // The highlight stays at index 2, now on the new row.
    EXPECT_EQ(core->lst_lang.list_index(), 2);

    core->mnu_save_Click();
    Taalteksten terug;
    Lees_taalbestand(terug, core->taal().data.txt_filename, diensten.messages);
    // In the saved file the new row is at index 2 and r4 moved from index 4 to 5.
    EXPECT_EQ(terug.Tekst(2, 2), "<NEW>");
    EXPECT_EQ(terug.Tekst(2, 5), "r4");
}

TEST_F(TrCoreTest, InsertOnAFormOf200RowsIsRefused) {
    std::vector<std::string> vol;
    // 200 rows is the per-form limit, so this form is already full.
    for (int i = 0; i < 200; ++i) vol.push_back("t" + std::to_string(i));
    open(schrijf_taal("full.lsf", vol));
    kies_formulier(2);
    kies_rij(0);
    // The refusal comes before any question: the only box is the critical limit message, and the
    // row count stays at 200.
    core->menu("mnu_text_insert").click();
    EXPECT_EQ(box_teksten(), std::vector<std::string>{"Maximum rows reached for this form."});
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(core->lst_lang.list_count(), 200);
}

TEST_F(TrCoreTest, DeleteNamesTheSelectedRowAndSavingEmptiesTheLastSlot) {
    const std::string pad = schrijf_taal("a.lsf", {"r0", "r1", "r2"});
    open(pad);
    kies_formulier(2);
    kies_rij(2);
    diensten.messages.answers = {MsgAnswer::No};
    // Toolbar button 7 is Delete. Its question quotes the row's index and text.
    core->Toolbar1().click(7);
    EXPECT_EQ(core->lst_lang.list_count(), 3);
    EXPECT_EQ(
        box_teksten()[0],
        "Deleting a row will affect the layout of the language file.\r\nAre you sure that you want to delete "
        "this row?\r\n\r\nRow 2: r2");
    // With no answer queued, the second click deletes row 2.
    core->Toolbar1().click(7);
    EXPECT_EQ(rijen(), (std::vector<std::string>{"r0", "r1"}));
    // Nothing is selected now: the row commands wait for a new selection.
    EXPECT_FALSE(core->menu("mnu_text_delete").enabled());
    // Deleting clears the selection, and status panel 3 falls back to its bare label.
    EXPECT_EQ(core->StatusBar().panel_text(3), "Row:");
    core->mnu_save_Click();
    // The file as it stands (the main program reads the built-in text under an empty item).
    Taaldata terug;
    // This reader reports success as a bool. Form 2 slot 2 reads back empty because the rows moved
    // up and the last slot was cleared on save.
    ASSERT_TRUE(terug.Lees_taalbestand(pad, diensten.messages));
    EXPECT_EQ(terug.taal.Tekst(2, 0), "r0");
    EXPECT_EQ(terug.taal.Tekst(2, 1), "r1");
    EXPECT_EQ(terug.taal.Tekst(2, 2), "");
}

TEST_F(TrCoreTest, SelectingAnotherFormKeepsTheRowChangesOfTheFormBefore) {
    open(schrijf_taal("a.lsf", {"r0", "r1", "r2"}));
    kies_formulier(2);
    kies_rij(0);
    // Deletes row 0 of form 2. No answer is queued, so the question gets the default reply.
    core->mnu_text_delete_Click();
    // Picking form 1 writes form 2's rows back before loading form 1's rows.
    kies_formulier(1);
    EXPECT_EQ(rijen(), (std::vector<std::string>{"File", "Open"}));
    EXPECT_FALSE(core->menu("mnu_text_edit").enabled());  // the row of form 2 is no selection here
    kies_formulier(2);
    // Form 2 comes back without the deleted row.
    EXPECT_EQ(rijen(), (std::vector<std::string>{"r1", "r2"}));
}

// ---------------------------------------------------------------- Extra and Information

TEST_F(TrCoreTest, SaveAsCodeReplacesOutputTxtAndOpensIt) {
    open(schrijf_taal("a.lsf", {"Say \"hi\""}));
    const std::string pad = diensten.folders.docs + "/output.txt";
    // The old output.txt is made far longer than the new output. An exact match afterwards shows
    // the file was replaced, with no old tail left.
    test::schrijf_bytes(pad, std::string(100000, 'x'));
    core->mnu_savecode_Click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    // The box names the written path and has no icon.
    EXPECT_EQ(diensten.messages.boxes[0].text, pad);
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::None);
    const std::string tekst = test::lees_bytes(pad);
    EXPECT_EQ(tekst, Taal_als_code(core->taal().taal));
    // Each line is tab-indented, ends with CR LF and names its form and row. Double quotes inside
    // the text are doubled.
    EXPECT_NE(tekst.find("\tF02_lng_(0) = \"Say \"\"hi\"\"\"\r\n"), std::string::npos);
    // Form 25 row 120 from the written file is output as well, although the form list shows only
    // 24 forms.
    EXPECT_NE(tekst.find("\tF25_lng_(120) = \"kept\"\r\n"), std::string::npos);
    // The file is handed to the document opener. Only when that fails is the desktop's chooser
    // offered.
    EXPECT_EQ(diensten.opener.documents, std::vector<std::string>{pad});
    EXPECT_TRUE(diensten.chooser.paths.empty());
    diensten.opener.succeed = false;  // no program for text files: the desktop's chooser is offered
    core->mnu_savecode_Click();
    EXPECT_EQ(diensten.chooser.paths, std::vector<std::string>{pad});

    // The window keeps its own folder copy, so both the service and Documenten_map are pointed at
    // a folder that was never made.
    diensten.folders.docs = map.pad("gone");
    core->Documenten_map = diensten.folders.docs;
    core->mnu_savecode_Click();  // the folder is not there
    // Only the last 16 characters of the error box are compared: its error code.
    EXPECT_EQ(diensten.messages.boxes.back().text.substr(diensten.messages.boxes.back().text.size() - 16),
              "ERROR CODE #15.0");
}

TEST_F(TrCoreTest, AboutShowsTheVersionAndTheWebsiteOpensTheFirstAddress) {
    core->menu("mnu_about").click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    // The box lists both web addresses after the version and release date.
    EXPECT_EQ(diensten.messages.boxes[0].text,
              "Torvane Translator\r\nVersion: 1.5\r\nRelease date: 01-06-05\r\n\r\n" + core->Website_1 +
                  "\r\n" + core->Website_2 + "\r\n");
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Information);
    core->menu("mnu_website").click();
    // The web site command opens only Website_1.
    EXPECT_EQ(diensten.opener.addresses, std::vector<std::string>{core->Website_1});
    EXPECT_EQ(core->Website_1.rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace qz::translator
