// The names the save dialogs give back: the chosen filter's extension is added to a name
// typed without one.

#include "platform/bestandsnamen.h"

#include <gtest/gtest.h>

#include <string>

namespace qz::platform {
namespace {

TEST(SaveDialogNames, TheFilterGivesItsExtension) {
    const struct {
        const char* filter;
        const char* extension;
    } cases[] = {
        {"*.qfn", ".qfn"},
        {"Quillory files (*.qfn)", ".qfn"},
        {"*.QFN format (*.qfn)", ".qfn"},  // the patterns stand between the last brackets
        {"Text (*.csv *.txt)", ".csv"},
        {"*.html;*.htm", ".html"},
        {" *.xml", ".xml"},
        {"*.*", ""},
        {"All files (*)", ""},
        {"", ""},
        {"data*.qfn", ""},
        {"*.q?n", ""},
        {"*.", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(filter_extension(c.filter), c.extension) << c.filter;
}

TEST(SaveDialogNames, ANameWithoutExtensionGetsTheFiltersOne) {
    const struct {
        const char* typed;
        const char* extension;
        const char* saved;
    } cases[] = {
        {"/home/anna/Books", ".qfn", "/home/anna/Books.qfn"},
        {"/home/anna/Books.qfn", ".qfn", "/home/anna/Books.qfn"},
        {"/home/anna/Books.QFN", ".qfn", "/home/anna/Books.QFN"},
        {"/home/anna/Books.txt", ".qfn", "/home/anna/Books.txt"},  // the user chose another extension
        {"/home/anna/Books.", ".qfn", "/home/anna/Books.qfn"},
        {"/home/anna/my.books/Books", ".csv", "/home/anna/my.books/Books.csv"},  // a dot in a folder
        {"/home/anna/.books", ".lsf", "/home/anna/.books.lsf"},                  // a hidden name
        {"/home/anna/Books", "", "/home/anna/Books"},                            // "*.*" adds nothing
        {"Books", ".fil", "Books.fil"},
        {"/home/anna/", ".qfn", "/home/anna/"},
        {"", ".qfn", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(with_extension(c.typed, c.extension), c.saved) << c.typed;
    EXPECT_TRUE(has_extension("a/b.c"));
    EXPECT_FALSE(has_extension("a.b/c"));
}

}  // namespace
}  // namespace qz::platform
