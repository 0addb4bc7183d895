// Saving a chart as a bitmap: the bytes of the BMP file, and the way through the
// temporary file and the save dialog.

#include "charts/grafiek_opslaan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/test_diensten.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// Reads the file in binary mode, so the BMP bytes come back with no line-end translation and can
// be compared byte for byte.
std::string lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Worked size: a row of 3 pixels is 9 bytes, padded to 12; two rows give 24 image bytes, after 14
// + 40 header bytes (offset 54), so the file is 78 bytes. 0x0EC4 is 3780 pixels per metre.
TEST(BmpBytes, AThreeByTwoPictureBottomRowFirstWithRowsPaddedToFourBytes) {
    Raster r(3, 2, 0);
    r.set_pixel(0, 0, RGB(255, 0, 0));
    r.set_pixel(1, 0, RGB(0, 255, 0));
    r.set_pixel(2, 0, RGB(0, 0, 255));
    r.set_pixel(0, 1, RGB(1, 2, 3));
    r.set_pixel(1, 1, RGB(255, 255, 255));
    r.set_pixel(2, 1, RGB(16, 32, 64));
    // Row y=1 is stored first, and each pixel is written blue, green, red: RGB(255, 0, 0) at (0,0)
    // becomes 0, 0, 255 in the second stored row.
    const unsigned char verwacht[] = {
        'B', 'M', 78,  0,   0,   0,   0,   0,  0,    0,    54, 0, 0,    0,  // file header
        40,  0,   0,   0,   3,   0,   0,   0,  2,    0,    0,  0, 1,    0,
        24,  0,  // size, width, height, planes, bits
        0,   0,   0,   0,   24,  0,   0,   0,  0xC4, 0x0E, 0,  0, 0xC4, 0x0E,
        0,   0,                                                    // compression, image size, 96 dpi
        0,   0,   0,   0,   0,   0,   0,   0,                      // colours
        3,   2,   1,   255, 255, 255, 64,  32, 16,   0,    0,  0,  // bottom row, blue green red
        0,   0,   255, 0,   255, 0,   255, 0,  0,    0,    0,  0,  // top row
    };
    EXPECT_EQ(bmp_bytes(r), std::string(reinterpret_cast<const char*>(verwacht), sizeof verwacht));
}

class SaveGrafiekTest : public ::testing::Test, public test::AppFixture {
  protected:
    // Pointing Data_map at the fixture's folder puts the temporary BMP and the dialog's start
    // folder there, where the tests can count files.
    SaveGrafiekTest() : beeld(3, 2, RGB(1, 2, 3)) { data.Data_map = map.map(); }
    Raster beeld;
    platform::TestFileDialogs dialogen;
};

TEST_F(SaveGrafiekTest, CancellingKeepsTheTemporaryFileAndWritesNothingElse) {
    // No answer is queued, so the dialog acts as cancelled. The title joins the two numbers with a
    // dot: 8 and 16 give "8.16".
    EXPECT_FALSE(Save_Grafiek(app, dialogen, beeld, 8, 16, "#F7-3"));
    ASSERT_EQ(dialogen.calls.size(), 1u);
    const auto& r = dialogen.calls[0].request;
    EXPECT_TRUE(dialogen.calls[0].save);
    EXPECT_EQ(r.title, "8.16");
    EXPECT_EQ(r.folder, data.Data_map);
    EXPECT_EQ(r.filter_description, "*.BMP format");
    EXPECT_EQ(r.filter_pattern, "*.bmp");
    EXPECT_EQ(lees(bmp_tijdelijk_pad(data)), bmp_bytes(beeld));
    std::size_t bestanden = 0;
    for (const auto& e : std::filesystem::directory_iterator(map.map()))
        bestanden += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(bestanden, 1u);
    EXPECT_TRUE(berichten.boxes.empty());
}

// Queuing an answer makes the dialog return that path, so the file holding "old" is overwritten
// with the bitmap.
TEST_F(SaveGrafiekTest, TheChosenFileIsReplacedAndTheTemporaryFileIsGone) {
    // The dialog has asked about the existing file and the user said yes.
    const std::string doel = map.pad("grafiek.bmp");
    std::ofstream(doel) << "old";
    dialogen.answers.push_back(doel);
    EXPECT_TRUE(Save_Grafiek(app, dialogen, beeld, 9, 8, "#F8-3"));
    EXPECT_EQ(dialogen.calls[0].request.title, "9.8");
    EXPECT_EQ(lees(doel), bmp_bytes(beeld));
    EXPECT_FALSE(std::filesystem::exists(bmp_tijdelijk_pad(data)));
}

// The three targets fail in different ways: a folder that does not exist, a read-only file, and a
// directory with a .bmp name.
TEST_F(SaveGrafiekTest, AFailedWriteShowsTheWindowsCodeAndLeavesNoTemporaryFile) {
    const std::string alleen_lezen = map.pad("readonly.bmp");
    std::ofstream(alleen_lezen) << "old";
    std::filesystem::permissions(alleen_lezen, std::filesystem::perms::owner_read);
    std::filesystem::create_directory(map.pad("folder.bmp"));
    for (const std::string& doel :
         {map.pad("no/such/folder/grafiek.bmp"), alleen_lezen, map.pad("folder.bmp")}) {
        // Cleared on each pass so that exactly one message box, carrying the "#F7-3" code, is
        // counted per target.
        berichten.boxes.clear();
        dialogen.answers.push_back(doel);
        EXPECT_FALSE(Save_Grafiek(app, dialogen, beeld, 8, 16, "#F7-3")) << doel;
        ASSERT_EQ(berichten.boxes.size(), 1u) << doel;
        EXPECT_NE(berichten.boxes[0].text.find("#F7-3"), std::string::npos) << doel;
        EXPECT_FALSE(std::filesystem::exists(bmp_tijdelijk_pad(data))) << doel;
    }
    EXPECT_EQ(lees(alleen_lezen), "old");
}

}  // namespace
}  // namespace qz
