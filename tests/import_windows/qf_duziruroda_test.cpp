// The filter wizard: the steps and their checks, the option cascades, the sample panel,
// the transfer between the controls and the filter, opening, the test run and saving.

#include "import/qf_duziruroda.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "app/filterbestand.h"
#include "base/tekst.h"
#include "import/filter_creation.h"
#include "import_window_fixture.h"

namespace qz {
namespace {

using platform::MsgIcon;

// Unlike FilterListing, this fixture writes no built-in filters; a test that needs them calls
// built_in_filters() itself.
class FilterWizard : public ::testing::Test, public test::ImportWindowFixture {
  protected:
    QF_DuziRuroda& window() {
        w_ = new QF_DuziRuroda(app, diensten.services());
        w_->load();
        return *w_;
    }
    // A sample chosen through the browse button.
    void sample(QF_DuziRuroda& w, const std::string& text) {
        // Every sample is written to the same data/sample.csv, so a second sample overwrites the
        // first. Its path is the answer to the browse dialog.
        diensten.file_dialogs.answers.push_back(bank_file("sample.csv", text));
        w.cmd_browse_Click();
    }
    std::vector<std::string> sample_fields(QF_DuziRuroda& w) {
        std::vector<std::string> r;
        for (int i = 0; i < w.lst_SampleData.list_count(); ++i) r.push_back(w.lst_SampleData.list(i));
        return r;
    }
    // The last box's text, and the boxes cleared.
    std::string last_box() {
        // On no boxes this returns an empty string, because back() on an empty vector is
        // undefined.
        const std::string t = berichten.boxes.empty() ? "" : berichten.boxes.back().text;
        berichten.boxes.clear();
        return t;
    }
    // ASSERT_GT stops the loop when a click leaves the step where it was, and prints the refusal,
    // so a failing check cannot loop forever. An ASSERT inside this void helper returns only from
    // go_to, and the test goes on.
    void go_to(QF_DuziRuroda& w, int step) {
        while (w.Huidige_stap < step) {
            const int before = w.Huidige_stap;
            w.cmd_next_Click();
            ASSERT_GT(w.Huidige_stap, before) << last_box();
        }
    }
    // A wizard on its last page with a comma-separated sample, its date and amount columns,
    // a name and a bank address: what Save takes.
    QF_DuziRuroda& ready_to_save() {
        QF_DuziRuroda& w = window();
        // Opt_veld(1) is the choice that splits the comma sample. Boxes 0 and 3 must not read
        // exactly "0" when step 3 is checked.
        w.Opt_veld(1).set_value(true);
        sample(w, "a,b,c\n");
        w.txt_vld(0).set_text("1");
        w.txt_vld(3).set_text("2");
        go_to(w, 5);
        w.txt_filternaam.set_text("Mine");
        w.txt_bankurl.set_text("https://bank.example");
        return w;
    }

    QPointer<QF_DuziRuroda> w_;
};

TEST_F(FilterWizard, OpensAtStepOneWithItsDefaults) {
    QF_DuziRuroda& w = window();
    EXPECT_EQ(w.caption(), "4.0 (4.741/5)");
    EXPECT_EQ(w.Huidige_stap, 1);
    EXPECT_TRUE(w.ChoiceFrame(0).visible());
    for (int k = 1; k < 5; ++k) EXPECT_FALSE(w.ChoiceFrame(k).visible());
    EXPECT_FALSE(w.cmd_back.enabled());
    EXPECT_FALSE(w.cmd_savefilter.visible());
    EXPECT_FALSE(w.cmd_test.visible());
    EXPECT_TRUE(w.Opt_new(0).value());
    EXPECT_FALSE(w.cmd_openen.enabled());
    EXPECT_EQ(w.chk_bank.value(), 1);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(w.txt_vld(k).text(), "0");
    EXPECT_FALSE(w.txt_vld(8).visible());
    EXPECT_TRUE(w.txt_MUTB.visible()) << "shown at opening, with option 0 selected";
    // Opening sets the window's flag to 1; saving puts it back to 0.
    EXPECT_EQ(data.Vlag(Venster::QF_DuziRuroda), 1);
}

// The check of each step, one failure at a time, in the order the checks run.
TEST_F(FilterWizard, EachStepRefusesWhatIsMissing) {
    QF_DuziRuroda& w = window();
    // Opt_new(1) is the choice that enables Open. Next with that choice and no filter opened is
    // refused with 4.59; with a new filter and no sample, Next is refused with 4.60.
    w.Opt_new(1).set_value(true);
    w.cmd_next_Click();
    EXPECT_EQ(last_box(), "4.59");
    w.Opt_new(0).set_value(true);
    w.cmd_next_Click();
    EXPECT_EQ(last_box(), "4.60");
    EXPECT_EQ(w.Huidige_stap, 1);

    sample(w, "a;b\n");
    w.cmd_next_Click();
    ASSERT_EQ(w.Huidige_stap, 2);
    w.cmd_next_Click();  // with the tab the row is one field
    EXPECT_EQ(last_box(), Regels({"4.61", "4.62"}));
    w.Opt_veld(2).set_value(true);  // ";" gives a, b
    w.cmd_next_Click();
    // Two fields are still refused, while the three-field sample below passes.
    EXPECT_EQ(last_box(), Regels({"4.61", "4.62"}));
    sample(w, "a;b;c\n");
    w.cmd_next_Click();
    ASSERT_EQ(w.Huidige_stap, 3);

    // Step 3 with every box at "0" is refused with 4.63/4.64. With box 0 set, box 3 still at "0"
    // is refused with 4.65.
    w.cmd_next_Click();
    EXPECT_EQ(last_box(), Regels({"4.63", "4.64"}));
    w.txt_vld(0).set_text("1");
    w.cmd_next_Click();
    EXPECT_EQ(last_box(), "4.65");
    w.txt_vld(3).set_text("");  // emptied with Backspace: only exactly "0" is refused
    w.cmd_next_Click();
    ASSERT_EQ(w.Huidige_stap, 4);
    // Step 4 passes with its defaults, and step 5 swaps Next for Save and Test.
    w.cmd_next_Click();
    ASSERT_EQ(w.Huidige_stap, 5);
    EXPECT_TRUE(w.cmd_savefilter.visible());
    EXPECT_TRUE(w.cmd_test.visible());
    EXPECT_FALSE(w.cmd_next.visible());

    // The checks of Save run in this order: empty texts for option 1 give 4.66, then 4.67/4.68,
    // then the incomplete "http:/" gives 4.71/4.72, and then a scheme other than http or https
    // gives 4.73.
    w.Opt_debnot(1).set_value(true);
    w.cmd_savefilter_Click();
    EXPECT_EQ(last_box(), "4.66");
    w.txt_MUTB.set_text("C");
    w.txt_MUTA.set_text("D");
    w.cmd_savefilter_Click();
    EXPECT_EQ(last_box(), Regels({"4.67", "4.68"}));
    w.txt_filternaam.set_text("Mine");
    w.txt_bankurl.set_text("http:/");
    w.cmd_savefilter_Click();
    EXPECT_EQ(last_box(), Regels({"4.71", "4.72"}));
    w.txt_bankurl.set_text("ftp://bank.example");
    w.cmd_savefilter_Click();
    EXPECT_EQ(last_box(), "4.73");
    // Every Save was refused before its dialog, so only the two browse dialogs were called.
    EXPECT_EQ(diensten.file_dialogs.calls.size(), 2u) << "only the sample dialogs so far";
}

TEST_F(FilterWizard, WebAddressesOfBothSchemesPass) {
    QF_DuziRuroda& w = window();
    w.Opt_veld(1).set_value(true);
    sample(w, "a,b,c\n");
    w.txt_vld(0).set_text("1");
    w.txt_vld(3).set_text("2");
    go_to(w, 5);
    w.txt_filternaam.set_text("Mine");
    for (const char* url : {"HTTP://x", "https://bank.example", "http://"}) {
        w.txt_bankurl.set_text(url);
        EXPECT_TRUE(w.Valideer_stap()) << url << ": " << last_box();
    }
    w.chk_bank.set_value(0);
    w.txt_bankurl.set_text("anything");
    EXPECT_TRUE(w.Valideer_stap());
}

TEST_F(FilterWizard, BackHidesSaveAndTestAgain) {
    QF_DuziRuroda& w = window();
    w.Opt_veld(1).set_value(true);
    sample(w, "a,b,c\n");
    w.txt_vld(0).set_text("1");
    w.txt_vld(3).set_text("2");
    go_to(w, 5);
    // The caption carries the marker for the step: 4.744 at step 4, where opening showed 4.741.
    w.cmd_back_Click();
    EXPECT_EQ(w.Huidige_stap, 4);
    EXPECT_TRUE(w.cmd_next.visible());
    EXPECT_FALSE(w.cmd_savefilter.visible());
    EXPECT_FALSE(w.cmd_test.visible());
    EXPECT_EQ(w.caption(), "4.0 (4.744/5)");
    w.cmd_help_Click();
    // Three Backs go from step 4 to step 1, where Back is disabled.
    for (int s = 4; s > 1; --s) w.cmd_back_Click();
    EXPECT_FALSE(w.cmd_back.enabled());
}

TEST_F(FilterWizard, OptionCascades) {
    QF_DuziRuroda& w = window();
    // Selecting 1 and then 0 checks that the switch back hides box 4, txt_MUTB and txt_MUTA, and
    // greys lbl_12 to #808080.
    w.Opt_debnot(1).set_value(true);
    w.Opt_debnot(0).set_value(true);
    EXPECT_FALSE(w.txt_vld(4).visible());
    EXPECT_FALSE(w.txt_MUTB.visible());
    EXPECT_FALSE(w.txt_MUTA.visible());
    EXPECT_EQ(w.lbl_12.label()->palette().color(w.lbl_12.label()->foregroundRole()).name().toStdString(),
              "#808080");
    w.Opt_debnot(1).set_value(true);
    EXPECT_TRUE(w.txt_vld(4).visible());
    EXPECT_TRUE(w.txt_MUTA.visible());

    // Option 2 shows boxes 7 to 9, each placed 30 above that option's top. Option 1 keeps box 8
    // and hides box 9.
    w.opt_details(2).set_value(true);
    for (int k = 7; k <= 9; ++k) {
        EXPECT_TRUE(w.txt_vld(k).visible()) << k;
        EXPECT_EQ(w.txt_vld(k).top(), w.opt_details(2).top() - 30);
    }
    w.opt_details(1).set_value(true);
    EXPECT_TRUE(w.txt_vld(8).visible());
    EXPECT_FALSE(w.txt_vld(9).visible());

    // Making a new filter empties the sample and the field boxes.
    sample(w, "a,b,c\n");
    w.txt_vld(5).set_text("7");
    w.txt_MUTB.set_text("C");
    w.Opt_new(1).set_value(true);
    EXPECT_TRUE(w.cmd_openen.enabled());
    // Switching back to option 0 resets the boxes to "0" and clears txt_MUTB, the sample name, the
    // list and the sample rows in data.temp_importfilter.
    w.Opt_new(0).set_value(true);
    EXPECT_FALSE(w.cmd_openen.enabled());
    EXPECT_EQ(w.txt_vld(5).text(), "0");
    EXPECT_EQ(w.txt_MUTB.text(), "");
    EXPECT_EQ(w.txt_file.text(), "");
    EXPECT_EQ(w.lst_SampleData.list_count(), 0);
    EXPECT_EQ(data.temp_importfilter.size(), 0u);
}

TEST_F(FilterWizard, FieldNumberBoxesTakeDigitsOnly) {
    QF_DuziRuroda& w = window();
    const struct {
        unsigned char key;
        bool takes;
    } cases[] = {{'0', true},  {'9', true},  {'.', false}, {',', false},
                 {'a', false}, {'-', false}, {' ', false}};
    // txt_vld_KeyPress returns whether the key is taken; only digits pass. The maximum length of 2
    // keeps a field number at 99 or below.
    for (const auto& c : cases) EXPECT_EQ(w.txt_vld_KeyPress(3, c.key), c.takes) << c.key;
    EXPECT_EQ(w.txt_vld(3).max_length(), 2);
}

TEST_F(FilterWizard, SamplePanelShowsOneRowSplit) {
    QF_DuziRuroda& w = window();
    w.Opt_veld(3).set_value(true);
    // Three lines, the last with no LF, so it is dropped and two rows are kept. Splitting the
    // first row on quote-comma-quote leaves the outer quotes on the first and last field. The CR
    // stays in the last field, since only LF ends a row.
    sample(w, "\"a\",\"b'c\",\"\",\"d\"\r\nrow 2\nunterminated");
    EXPECT_EQ(w.txt_ext.text(), "csv");
    EXPECT_EQ(data.temp_importfilter.size(), 2u);
    EXPECT_EQ(sample_fields(w), (std::vector<std::string>{"\"a", "b'c", "", "d\"\r"}));
    // Quote removal at step 2 splits again from row 1; apostrophes stay.
    go_to(w, 2);
    w.cmd_nextrow_Click();
    EXPECT_EQ(w.txt_regel.text(), "2");
    w.chk_tremaclear.set_value(1);
    EXPECT_EQ(w.txt_regel.text(), "1");
    // Quote removal takes off the leading and trailing quote but leaves the CR: "d\r".
    EXPECT_EQ(sample_fields(w), (std::vector<std::string>{"a", "b'c", "", "d\r"}));

    w.lst_SampleData.set_list_index(3);
    // The list index is 0-based, and the label shows the field's 1-based number: index 3 shows
    // "4".
    w.lst_SampleData_Click();
    EXPECT_EQ(w.lbl_nr.caption(), "4");

    // At row 1, Previous is refused with 4.58. Of the two Nexts, the first reaches row 2 and the
    // second is refused with 4.57, because the sample has only two rows.
    w.cmd_prevrow_Click();
    EXPECT_EQ(last_box(), "4.58");
    w.cmd_nextrow_Click();
    w.cmd_nextrow_Click();
    EXPECT_EQ(last_box(), "4.57");
    EXPECT_EQ(w.txt_regel.text(), "2");
}

// A sample that starts with a UTF-8 byte-order mark shows its first field as the import
// reads it.
TEST_F(FilterWizard, ASampleWithAByteOrderMarkShowsTheFirstFieldWithoutIt) {
    QF_DuziRuroda& w = window();
    w.Opt_veld(1).set_value(true);
    sample(w,
           "\xEF\xBB\xBF"
           "Datum,Bedrag\n20240101,5\n");
    // The byte-order mark is dropped before splitting, so the first field reads "Datum". Both rows
    // are kept.
    EXPECT_EQ(data.temp_importfilter.size(), 2u);
    EXPECT_EQ(sample_fields(w), (std::vector<std::string>{"Datum", "Bedrag"}));
}

TEST_F(FilterWizard, ASampleWithoutLineFeedHasNoRows) {
    QF_DuziRuroda& w = window();
    sample(w, "a\tb\tc");
    // Text with no LF gives no row. Step 1 still passes with a file chosen, and step 2 then
    // refuses, because there are no fields.
    EXPECT_EQ(w.lst_SampleData.list_count(), 0);
    go_to(w, 2);
    w.cmd_next_Click();
    EXPECT_EQ(w.Huidige_stap, 2);
}

TEST_F(FilterWizard, ControlsToFilterAndBack) {
    QF_DuziRuroda& w = window();
    sample(w, "x\n");
    w.Opt_veld(3).set_value(true);
    w.chk_tremaclear.set_value(1);
    w.chk_bank.set_value(0);
    for (int k = 0; k < 10; ++k) w.txt_vld(k).set_text(k == 9 ? "" : std::to_string(k + 1));
    w.Opt_date(4).set_value(true);
    w.Opt_debnot(1).set_value(true);
    w.txt_MUTB.set_text("Bij");
    w.txt_MUTA.set_text("Af ");
    w.opt_details(2).set_value(true);
    w.chk_OMlowercase.set_value(1);
    w.chk_DTlowercase.set_value(0);
    w.chk_smart.set_value(1);
    w.txt_filternaam.set_text("Mine");
    w.txt_bankurl.set_text("https://bank.example");
    // FF[30] is not one of the wizard's fields; it is set to check that the transfer leaves it
    // alone.
    data.Filter.FF[30] = "kept";

    w.Filter_uit_formulier();
    // The copy lets the round trip below compare the whole record.
    const Filter_record f = data.Filter;
    EXPECT_EQ(f.FF[0], "\n");
    EXPECT_EQ(f.FF[1], "\",\"");
    EXPECT_EQ(f.FF[2], "1");
    EXPECT_EQ(f.FF[3], "1");
    EXPECT_EQ(f.FF[4], "2");
    EXPECT_EQ(f.FF_5, 5);
    EXPECT_EQ(f.FF[6], "3");
    EXPECT_EQ(f.FF[7], "4");
    EXPECT_EQ(f.FF_8, 1);
    EXPECT_EQ(f.FF[9], "5");
    EXPECT_EQ(f.FF[10], "Bij");
    EXPECT_EQ(f.FF[11], "Af ");
    EXPECT_EQ(f.FF[12], "6");
    EXPECT_EQ(f.FF[13], "7");
    EXPECT_EQ(f.FF_14, 3);
    EXPECT_EQ(f.FF[17], "0") << "an empty box is written as 0";
    EXPECT_EQ(w.txt_vld(9).text(), "0");
    EXPECT_EQ(f.FF_18, 1) << "descriptions";
    EXPECT_EQ(f.FF_19, 0) << "details";
    EXPECT_EQ(f.FF_20, 1);
    EXPECT_EQ(f.FF[21], "Mine");
    EXPECT_EQ(f.FF[22], "csv");
    EXPECT_EQ(f.FF[23], "0");
    EXPECT_EQ(f.FF[24], "https://bank.example");
    EXPECT_EQ(f.FF[30], "kept");

    // Back into a fresh window, and out again: the same filter.
    w.unload();
    QF_DuziRuroda& w2 = window();
    w2.Filter_naar_formulier();
    EXPECT_TRUE(w2.Opt_veld(3).value());
    EXPECT_TRUE(w2.Opt_date(4).value());
    EXPECT_TRUE(w2.opt_details(2).value());
    EXPECT_TRUE(w2.txt_vld(9).visible());
    EXPECT_TRUE(w2.Opt_debnot(1).value());
    EXPECT_EQ(w2.chk_bank.value(), 0);
    w2.Filter_uit_formulier();
    EXPECT_EQ(data.Filter, f);
}

TEST_F(FilterWizard, AFilterKindThatIsNoNumberStopsTheTransfer) {
    QF_DuziRuroda& w = window();
    Maak_filter_HSBC(data.Filter);
    // With FF[23] empty, the transfer stops with #F4-11 after the name is set. chk_bank keeps its
    // default of 1, and the address box stays empty even though FF[24] is set.
    data.Filter.FF[23] = "";
    data.Filter.FF[24] = "http://new";
    w.Filter_naar_formulier();
    EXPECT_NE(last_box().find("#F4-11"), std::string::npos);
    EXPECT_EQ(w.txt_filternaam.text(), "HSBC (.csv)");
    EXPECT_EQ(w.chk_bank.value(), 1);
    EXPECT_EQ(w.txt_bankurl.text(), "");
}

TEST_F(FilterWizard, OpensAFilterOfMyFiltersByItsName) {
    built_in_filters();
    QF_DuziRuroda& w = window();
    w.Opt_new(1).set_value(true);
    // With the open choice, Browse is refused with 4.78. A chosen file is looked up by its name in
    // "My Filters", so an unknown name loads nothing.
    w.cmd_browse_Click();
    EXPECT_EQ(last_box(), "4.78");
    diensten.file_dialogs.answers.push_back("/elsewhere/Unknown.fil");
    w.cmd_openen_Click();
    EXPECT_EQ(w.txt_filterfile.text(), "");
    diensten.file_dialogs.answers.push_back("/elsewhere/ING-Bank (.csv).fil");
    w.cmd_openen_Click();
    EXPECT_EQ(w.txt_filterfile.text(), "ING-Bank (.csv).fil");
    EXPECT_TRUE(w.Opt_veld(2).value());
    EXPECT_TRUE(w.Opt_date(2).value());
    EXPECT_EQ(w.txt_MUTB.text(), "Bij");
    EXPECT_EQ(w.txt_vld(4).text(), "3");
    EXPECT_EQ(w.txt_bankurl.text(), "http://www.ing.nl");
    const auto& r = diensten.file_dialogs.calls.back().request;
    EXPECT_EQ(r.title, "4.75");
    EXPECT_EQ(r.folder, data.Filter_map);
    EXPECT_EQ(r.filter_pattern, "*.fil");
    EXPECT_EQ(r.more_filters, (std::vector<platform::FileFilter>{{"4.76", "*.*"}}));
}

TEST_F(FilterWizard, TestRunShowsTheLinesAndStoresNothing) {
    QF_DuziRuroda& w = window();
    sample(w, "1234;20050301;-1,50\n1234;20050302;2,00\n");
    w.Opt_veld(2).set_value(true);
    w.txt_vld(0).set_text("1");
    w.txt_vld(2).set_text("2");
    w.txt_vld(3).set_text("3");
    w.cmd_test_Click();
    // With no data file open, the test run shows only 16.0. After open_file, each sample line is
    // shown in its own box, titled 16.17 and answered Yes. The mutations stay empty, the file's
    // account stays "999" and the sample file remains.
    EXPECT_EQ(last_box(), "16.0") << "no data file is open";
    open_file("999");
    berichten.answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes};
    w.cmd_test_Click();
    EXPECT_EQ(berichten.boxes.size(), 2u);
    EXPECT_EQ(berichten.boxes[0].title, "16.17");
    EXPECT_TRUE(data.lst_mutaties.empty());
    EXPECT_EQ(data.lst_filesettings[0], "999");
    EXPECT_TRUE(std::filesystem::exists(data.Data_map + "sample.csv"));
}

// A designed filter that removes quotes shows a quoted name with a comma as one field,
// and its test run shows the amounts as they will be stored: grouped thousands and a
// sign after the digits read whole, a line whose amount has no single reading left out.
TEST_F(FilterWizard, TestRunReadsAmountsAndQuotedFieldsAsTheImportDoes) {
    QF_DuziRuroda& w = window();
    w.Opt_veld(1).set_value(true);
    sample(w,
           "1234,20050301,\"1.234,56\",\"Jansen, P.\"\n"
           "1234,20050302,\"1.23.4,5\",\"Bakker\"\n"
           "1234,20050303,\"12,50-\",\"Smit \"\"De Hoek\"\"\"\n");
    go_to(w, 2);
    // With quote removal, "Jansen, P." stays one field although it holds the comma separator.
    w.chk_tremaclear.set_value(1);
    EXPECT_EQ(sample_fields(w), (std::vector<std::string>{"1234", "20050301", "1.234,56", "Jansen, P."}));
    w.txt_vld(0).set_text("1");
    w.txt_vld(2).set_text("2");
    w.txt_vld(3).set_text("3");
    w.txt_vld(5).set_text("4");
    open_file("1234");
    // Three Yes answers are queued but only two boxes appear, because the second line's "1.23.4,5"
    // has no single reading. The trailing sign of "12,50-" shows as 0 on the 16.11 line, where the
    // first line shows 1. Doubled quotes become single quotes in the name.
    berichten.answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes, platform::MsgAnswer::Yes};
    w.cmd_test_Click();
    ASSERT_EQ(berichten.boxes.size(), 2u);
    const std::string& eerste = berichten.boxes[0].text;
    EXPECT_NE(eerste.find("16.6 1234.56\r\n"), std::string::npos) << eerste;
    EXPECT_NE(eerste.find("16.11 1\r\n"), std::string::npos) << eerste;
    EXPECT_NE(eerste.find("16.12 Jansen, P.\r\n"), std::string::npos) << eerste;
    const std::string& tweede = berichten.boxes[1].text;
    EXPECT_NE(tweede.find("16.6 12.50\r\n"), std::string::npos) << tweede;
    EXPECT_NE(tweede.find("16.11 0\r\n"), std::string::npos) << tweede;
    EXPECT_NE(tweede.find("16.12 Smit \"De Hoek\"\r\n"), std::string::npos) << tweede;
    EXPECT_TRUE(data.lst_mutaties.empty());
}

// A bank filter's test run shows the lines whose own account is an IBAN, of any account,
// and passes over the heading and an account written with blanks, as an import does.
TEST_F(FilterWizard, TestRunShowsLinesWithAnIbanAccount) {
    QF_DuziRuroda& w = window();
    sample(w,
           "Rekening;Datum;Bedrag\nNL05INGB0123456789;20050301;-1,50\nNL05 INGB 0123 4567 89;20050302;1,00\n"
           "NL12INGB0009876543;20050303;2,00\n");
    w.Opt_veld(2).set_value(true);
    w.txt_vld(0).set_text("1");
    w.txt_vld(2).set_text("2");
    w.txt_vld(3).set_text("3");
    ASSERT_EQ(w.chk_bank.value(), 1);
    open_file("123456789");
    // The heading row and the IBAN written with blanks are passed over. Both compact IBANs are
    // shown, although the second differs from the first and neither is the open file's account.
    berichten.answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes, platform::MsgAnswer::Yes};
    w.cmd_test_Click();
    ASSERT_EQ(berichten.boxes.size(), 2u);
    EXPECT_TRUE(berichten.boxes[0].text.starts_with("16.5 NL05INGB0123456789\r\n"));
    EXPECT_TRUE(berichten.boxes[1].text.starts_with("16.5 NL12INGB0009876543\r\n"));
    EXPECT_TRUE(data.lst_mutaties.empty());
    EXPECT_EQ(data.lst_filesettings[0], "123456789");
}

TEST_F(FilterWizard, SavingAddsTheExtensionAndCloses) {
    QF_DuziRuroda& w = ready_to_save();
    // The answer has another folder and no extension. The file is written as Mine.fil in "My
    // Filters", and reading it back gives the same record. Closing sets the flag to 0 and empties
    // the sample rows.
    diensten.file_dialogs.answers.push_back("/elsewhere/Mine");
    w.cmd_savefilter_Click();
    EXPECT_EQ(last_box(), "4.83");
    const auto& r = diensten.file_dialogs.calls.back();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.request.title, "4.80");
    EXPECT_EQ(r.request.filter_pattern, "*.fil");
    EXPECT_TRUE(r.request.more_filters.empty());
    ASSERT_TRUE(std::filesystem::exists(data.Filter_map + "Mine.fil"));
    Filter_record gelezen = data.Filter;
    data.Filter = Filter_record{};
    ASSERT_TRUE(Load_filter(app, data.Filter_map + "Mine.fil"));
    EXPECT_EQ(data.Filter, gelezen);
    EXPECT_EQ(data.Vlag(Venster::QF_DuziRuroda), 0);
    EXPECT_EQ(data.temp_importfilter.size(), 0u);
}

// A filter saved under a name Windows-1252 cannot hold ("filterł") is that very file, and
// only then is it said to be saved; no "filter?.fil" is written.
TEST_F(FilterWizard, AFilterOfAnyNameIsSavedUnderThatName) {
    QF_DuziRuroda& w = ready_to_save();
    // name_from_os turns the name into the form a dialog returns. The check then finds the file
    // under its exact name, with no "?" file written, and reading it back gives the same record.
    diensten.file_dialogs.answers.push_back(name_from_os("/elsewhere/filter\xC5\x82"));
    w.cmd_savefilter_Click();
    EXPECT_EQ(last_box(), "4.83");
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Filter_map + "filter\xC5\x82.fil"));
    EXPECT_FALSE(std::filesystem::exists(data.Filter_map + "filter?.fil"));
    Filter_record gelezen = data.Filter;
    data.Filter = Filter_record{};
    ASSERT_TRUE(Load_filter(app, data.Filter_map + name_from_os("filter\xC5\x82.fil")));
    EXPECT_EQ(data.Filter, gelezen);
}

}  // namespace
}  // namespace qz
