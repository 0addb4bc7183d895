// Saving a chart window as a picture: the bytes of a 24-bit BMP file and its temporary file.
#include "charts/grafiek_opslaan.h"

#include <filesystem>
#include <system_error>

#include "base/bestanden.h"

namespace qz {
namespace {

// Little-endian, low byte first: 0x1234 becomes 0x34, 0x12.
void put16(std::string& b, unsigned v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}

// The low half goes first, giving the four little-endian bytes the BMP header needs.
void put32(std::string& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

std::string bmp_bytes(const Raster& beeld) {
    const std::uint32_t w = static_cast<std::uint32_t>(beeld.width());
    const std::uint32_t h = static_cast<std::uint32_t>(beeld.height());
    // The row length is rounded up to a multiple of four: w = 5 needs 15 bytes and gets 16.
    const std::uint32_t rij = (w * 3 + 3) / 4 * 4;
    const std::uint32_t beeldgrootte = rij * h;
    constexpr std::uint32_t kKop = 14 + 40;
    // 96 dots per inch over 0.0254 m per inch is 3,779.5, rounded to 3,780.
    constexpr std::uint32_t kPixelsPerMeter = 3780;  // 96 dpi
    std::string b;
    b.reserve(kKop + beeldgrootte);
    b += "BM";
    put32(b, kKop + beeldgrootte);
    put32(b, 0);
    put32(b, kKop);
    put32(b, 40);
    put32(b, w);
    put32(b, h);  // positive: the bottom row comes first
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);  // no compression
    put32(b, beeldgrootte);
    put32(b, kPixelsPerMeter);
    put32(b, kPixelsPerMeter);
    put32(b, 0);
    put32(b, 0);
    // Counts y from h − 1 down to 0 without going below zero on the unsigned value; h = 0 writes
    // no rows.
    for (std::uint32_t y = h; y-- > 0;) {
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t c = beeld.pixel(static_cast<int>(x), static_cast<int>(y));
            // Bits 16–23 go first, then 8–15, then 0–7; for the file's blue, green, red order, a
            // pixel holds blue in bits 16–23 and red in the low byte.
            b += static_cast<char>((c >> 16) & 0xFF);
            b += static_cast<char>((c >> 8) & 0xFF);
            b += static_cast<char>(c & 0xFF);
        }
        // With w = 5 this adds 16 − 15 = 1 zero byte.
        b.append(rij - w * 3, '\0');
    }
    return b;
}

std::string bmp_tijdelijk_pad(const QF_Data& data) {
    // Joined without a separator, so the file lands inside the folder only when Data_map ends in
    // one.
    return data.Data_map + "bmpdump.tmp";
}

bool Save_Grafiek(Toepassing& app, platform::FileDialogs& dialogen, const Raster& beeld, int sectie, int item,
                  const char* code) {
    const std::string tijdelijk = bmp_tijdelijk_pad(app.data);
    const std::string bytes = bmp_bytes(beeld);
    Reden fout;
    // Without the temporary file, no dialog is opened.
    if (!write_file_atomic(tijdelijk, bytes, &fout)) {
        Toon_foutmelding(app, fout, code);
        return false;
    }
    platform::FileDialogRequest r;
    r.title = app.Tekst(sectie, item);
    r.folder = app.data.Data_map;
    r.filter_description = "*.BMP format";
    r.filter_pattern = "*.bmp";
    const std::optional<std::string> naam = dialogen.save_file(r);
    if (!naam) return false;
    const bool geschreven = write_file_atomic(*naam, bytes, &fout);
    // The temporary file goes once a name was chosen, whether the picture got there or not.
    std::error_code ec;
    // The error_code overload, so a failed removal throws nothing and does not change the result.
    std::filesystem::remove(os_path(tijdelijk), ec);
    if (!geschreven) {
        Toon_foutmelding(app, fout, code);
        return false;
    }
    return true;
}

}  // namespace qz
