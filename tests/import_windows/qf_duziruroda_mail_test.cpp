// The filter listing: a filter of "My Filters" line by line, as the user copies it.

#include "import/qf_duziruroda_mail.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "import/filterlijst.h"
#include "import_window_fixture.h"

namespace qz {
namespace {

// The values of FF_0 to FF_24 as the listing shows them, from the filter table; FF_25
// to FF_50 are empty.
std::string expected_listing(const std::vector<std::string>& values) {
    // The loop runs k from 0 to 50, so the listing has 51 lines. Each line is a tab, FF_k =
    // "value" and CR LF; for example values[0] "chr10" gives the line FF_0 = "chr10". Only k below
    // 25 reads the vector, through at(), so a table shorter than 25 entries throws out_of_range
    // instead of reading past its end.
    std::string r;
    for (int k = 0; k <= 50; ++k)
        r += "\tFF_" + std::to_string(k) + " = \"" + (k < 25 ? values.at(static_cast<std::size_t>(k)) : "") +
             "\"\r\n";
    return r;
}

// The listing of a built-in filter, in FF order, 25 entries. FF_0 and FF_1 appear here as "chr10"
// and "chr9", while the record itself holds the characters LF and tab, as the test checks after
// opening.
const std::vector<std::string> kAbnAmro = {"chr10",
                                           "chr9",
                                           "0",
                                           "1",
                                           "0",
                                           "1",
                                           "6",
                                           "7",
                                           "0",
                                           "0",
                                           "",
                                           "",
                                           "0",
                                           "8",
                                           "1",
                                           "8",
                                           "0",
                                           "0",
                                           "1",
                                           "1",
                                           "1",
                                           "ABN-AMRO (.tab)",
                                           "tab",
                                           "1",
                                           "http://www.abnamro.nl"};
// The listing of a second built-in filter. Its FF_1 is the three-character separator quote, comma,
// quote, and it is listed as it stands, not in the chr form.
const std::vector<std::string> kPostbank = {"chr10",
                                            "\",\"",
                                            "1",
                                            "3",
                                            "4",
                                            "1",
                                            "1",
                                            "7",
                                            "1",
                                            "6",
                                            "Bij",
                                            "Af",
                                            "2",
                                            "9",
                                            "3",
                                            "4",
                                            "8",
                                            "9",
                                            "1",
                                            "1",
                                            "1",
                                            "Postbank (.csv)",
                                            "csv",
                                            "1",
                                            "http://www.postbank.nl"};

// Every test starts with the built-in filters written to "My Filters", so a dialog answer can name
// one of those files.
class FilterListing : public ::testing::Test, public test::ImportWindowFixture {
  protected:
    FilterListing() { built_in_filters(); }
    // Each call makes a new window and runs load() before returning it. w_ is a QPointer, which
    // reads null once the window object is destroyed; the fixture's destructor sends the pending
    // deferred-delete events.
    QF_DuziRuroda_Mail& window() {
        w_ = new QF_DuziRuroda_Mail(app, diensten.services());
        w_->load();
        return *w_;
    }
    // Queues one answer for the test file dialog and then clicks Open. An empty optional plays the
    // cancelled dialog.
    void open(QF_DuziRuroda_Mail& w, const std::optional<std::string>& answer) {
        diensten.file_dialogs.answers.push_back(answer);
        w.cmd_openen_Click();
    }
    // The box gives its lines with LF; the listing has CR LF.
    static std::string shown(QF_DuziRuroda_Mail& w) {
        std::string r;
        for (char c : w.txt_filter_output.text()) {
            if (c == '\n') r += '\r';
            r += c;
        }
        return r;
    }
    QPointer<QF_DuziRuroda_Mail> w_;
};

TEST_F(FilterListing, ListsTheBuiltInFiltersLineForLine) {
    QF_DuziRuroda_Mail& w = window();
    EXPECT_EQ(w.caption(), "22.0");
    EXPECT_EQ(w.txt_filter_output.text(), "");
    open(w, data.Filter_map + "ABN-AMRO (.tab).fil");
    // Only the file name is shown, not the folder part of the path.
    EXPECT_EQ(w.txt_filterfile.text(), "ABN-AMRO (.tab).fil");
    EXPECT_EQ(shown(w), expected_listing(kAbnAmro));
    // The definition keeps its own separators.
    EXPECT_EQ(data.Filter.FF[0], "\n");
    EXPECT_EQ(data.Filter.FF[1], "\t");
    open(w, data.Filter_map + "MijnPostbank (.csv).fil");
    EXPECT_EQ(shown(w), expected_listing(kPostbank));
    // This is the request of the last dialog call: it starts in "My Filters", offers *.fil and an
    // all-files choice.
    const auto& r = diensten.file_dialogs.calls.back().request;
    EXPECT_EQ(r.title, "4.75");
    EXPECT_EQ(r.folder, data.Filter_map);
    EXPECT_EQ(r.filter_pattern, "*.fil");
    EXPECT_EQ(r.more_filters, (std::vector<platform::FileFilter>{{"4.76", "*.*"}}));
}

// Filter_listing is called on a record with no window. The numeric members FF_5 and FF_18 are
// written in decimal, 4 and 0.5. The separator CR LF is written raw, not in the chr form.
TEST_F(FilterListing, OtherSeparatorsAndNumbersShowAsTheyAre) {
    Filter_record f;
    f.FF[0] = "\r\n";
    f.FF[1] = ";";
    f.FF_5 = 4;
    f.FF_18 = 0.5f;
    const std::string t = Filter_listing(f);
    EXPECT_NE(t.find("\tFF_0 = \"\r\n\"\r\n"), std::string::npos);
    EXPECT_NE(t.find("\tFF_1 = \";\"\r\n"), std::string::npos);
    EXPECT_NE(t.find("\tFF_5 = \"4\"\r\n"), std::string::npos);
    EXPECT_NE(t.find("\tFF_18 = \"0.5\"\r\n"), std::string::npos);
}

TEST_F(FilterListing, CancelAndFilesOutsideMyFiltersChangeNothing) {
    QF_DuziRuroda_Mail& w = window();
    open(w, data.Filter_map + "HSBC (.csv).fil");
    const std::string before = w.txt_filter_output.text();
    EXPECT_NE(before.find("\tFF_5 = \"4\""), std::string::npos);
    // A cancelled dialog, then a path outside "My Filters" whose name has no file there; neither
    // changes the name box or the listing.
    open(w, std::nullopt);
    open(w, "/elsewhere/Mine.fil");
    EXPECT_EQ(w.txt_filterfile.text(), "HSBC (.csv).fil");
    EXPECT_EQ(w.txt_filter_output.text(), before);
    // A file of that name in "My Filters" is the one listed.
    open(w, "/elsewhere/Fortis (.csv).fil");
    EXPECT_EQ(w.txt_filterfile.text(), "Fortis (.csv).fil");
    // Not a filter file: its error, and the listing stays.
    test::schrijf_bytes(data.Filter_map + "notes.fil", "hello");
    const std::string fortis = w.txt_filter_output.text();
    open(w, data.Filter_map + "notes.fil");
    EXPECT_NE(berichten.boxes.back().text.find("#FF1-4"), std::string::npos);
    EXPECT_EQ(w.txt_filter_output.text(), fortis);
    // After Cancel the window's flag in data.Vlag reads 0.
    w.cmd_annuleer_Click();
    EXPECT_EQ(data.Vlag(Venster::QF_DuziRuroda_Mail), 0);
}

}  // namespace
}  // namespace qz
