// The string-record file, the binary layout of all the program's files: its record types, writes and reads.
#include "recordbestand.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "bestanden.h"

namespace qz {
namespace {

// A record type of n fields that are all texts; every record type here starts as one.
RecordType all_text(std::size_t n) {
    return RecordType(n, Veldsoort::Tekst);
}

// Low byte first (little-endian): 0x1234 appends 0x34, then 0x12.
void put_u16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// Appends the four bytes from lowest to highest, the same little-endian order the Reader expects.
void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A cursor over a byte view. Each read first checks what is left. On too few bytes it returns
// false and leaves the position where it was, so the caller can report the end of the file.
class Reader {
  public:
    explicit Reader(std::string_view b) : bytes_(b) {}
    bool u16(std::uint16_t& v) {
        if (left() < 2) return false;
        v = static_cast<std::uint16_t>(byte(0) | (byte(1) << 8));
        pos_ += 2;
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (left() < 4) return false;
        v = 0;
        // Builds the value from the highest byte down: bytes 01 02 00 00 give 0x00000201, that is
        // 513.
        for (int i = 3; i >= 0; --i) v = (v << 8) | byte(static_cast<std::size_t>(i));
        pos_ += 4;
        return true;
    }
    bool text(std::size_t n, std::string_view& out) {
        if (left() < n) return false;
        // A view into the input, not a copy; it holds only as long as the bytes it was made from.
        out = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    std::size_t left() const { return bytes_.size() - pos_; }

  private:
    std::uint32_t byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[pos_ + i]); }
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

const RecordType& Bestand_header_type() {
    static const RecordType t = all_text(9);
    return t;
}

const RecordType& Instellingen_record_type() {
    static const RecordType t = all_text(51);
    return t;
}

const RecordType& Filter_record_type() {
    static const RecordType t = [] {
        RecordType r = all_text(51);
        // Fields 5, 8, 14, 18, 19 and 20 hold numbers; the other 45 of the 51 hold texts.
        for (int k : {5, 8, 14, 18, 19, 20}) r[static_cast<std::size_t>(k)] = Veldsoort::Getal;
        return r;
    }();
    return t;
}

const RecordType& Notitie_record_type() {
    static const RecordType t = all_text(1);
    return t;
}

const RecordType& Taalrecord_type() {
    static const RecordType t = all_text(26);
    return t;
}

void append_veldlengte(std::string& out, std::size_t n) {
    // 0xFFFF itself marks the long form, so only lengths up to 65,534 fit in two bytes. A text of
    // 65,535 bytes is written as FF FF FF FF 00 00: the marker, then 65,535 as 32 bits.
    if (n < 0xFFFF) {
        put_u16(out, static_cast<std::uint16_t>(n));
    } else {
        // Throws before anything is appended, so out is unchanged when the text is too long.
        if (n > 0xFFFFFFFFu) throw std::length_error("text field longer than 4 GiB");
        put_u16(out, 0xFFFF);
        put_u32(out, static_cast<std::uint32_t>(n));
    }
}

void append_tekstveld(std::string& out, std::string_view text) {
    append_veldlengte(out, text.size());
    out.append(text);
}

std::string encode_recordbestand(const RecordType& type, const Record& record) {
    // A field whose alternative does not match type[k] throws std::bad_variant_access from
    // std::get below.
    if (record.size() != type.size()) throw std::invalid_argument("record does not match its type");
    // An upper bound that lets the reserve avoid growing the string. It counts 4 for the record
    // count, each text's bytes plus at most 6 length bytes, and 4 for each number.
    std::size_t size = 4;
    for (const auto& v : record)
        size += std::holds_alternative<std::string>(v) ? std::get<std::string>(v).size() + 6 : 4;
    std::string out;
    out.reserve(size);
    // The count field; it is always 1.
    put_u32(out, 1);
    for (std::size_t k = 0; k < type.size(); ++k) {
        if (type[k] == Veldsoort::Tekst) {
            append_tekstveld(out, std::get<std::string>(record[k]));
        } else {
            const float f = std::get<float>(record[k]);
            // The float's bits are written unchanged, little-endian, so decoding gives back the
            // same value, NaNs included.
            put_u32(out, std::bit_cast<std::uint32_t>(f));
        }
    }
    return out;
}

namespace {

// Reads the first record, handing each field to put(kind, text view, number).
template <typename Put>
bool decode_velden(std::string_view bytes, const RecordType& type, Reden* error, Put put) {
    // Sets the reason where one was asked for and yields false, so each check below is a single
    // return.
    auto fail = [error](Tekstplaats why) {
        if (error) *error = why;
        return false;
    };
    Reader in(bytes);
    std::uint32_t count = 0;
    if (!in.u32(count)) return fail(reden::kEindeBestand);
    // The count is read as signed: 0xFFFFFFFF is -1 and is refused, as is 0. Only the first record
    // is decoded, whatever the count.
    if (static_cast<std::int32_t>(count) < 1) return fail(reden::kAantalRecords);
    for (Veldsoort soort : type) {
        if (soort == Veldsoort::Tekst) {
            std::uint16_t n16 = 0;
            if (!in.u16(n16)) return fail(reden::kEindeBestand);
            std::size_t n = n16;
            // The long form: the 16-bit marker is followed by the real 32-bit length.
            if (n16 == 0xFFFF) {
                std::uint32_t n32 = 0;
                if (!in.u32(n32)) return fail(reden::kEindeBestand);
                n = n32;
            }
            std::string_view text;
            // The length is checked against the bytes left before anything is taken or allocated.
            // A field claiming 4 GiB in a 100-byte input fails here. Bytes after the last field
            // are never looked at.
            if (!in.text(n, text)) return fail(reden::kEindeBestand);
            put(soort, text, 0.0f);
        } else {
            std::uint32_t raw = 0;
            if (!in.u32(raw)) return fail(reden::kEindeBestand);
            put(soort, std::string_view(), std::bit_cast<float>(raw));
        }
    }
    return true;
}

}  // namespace

std::optional<Record> decode_recordbestand(std::string_view bytes, const RecordType& type, Reden* error) {
    Record record;
    record.reserve(type.size());
    const bool ok =
        decode_velden(bytes, type, error, [&record](Veldsoort soort, std::string_view t, float f) {
            if (soort == Veldsoort::Tekst)
                record.emplace_back(std::string(t));
            else
                record.emplace_back(f);
        });
    if (!ok) return std::nullopt;
    return record;
}

std::optional<std::vector<std::string_view>> decode_tekstvelden(std::string_view bytes, std::size_t n,
                                                                Reden* error) {
    std::vector<std::string_view> velden;
    velden.reserve(n);
    const RecordType type(n, Veldsoort::Tekst);
    if (!decode_velden(bytes, type, error,
                       [&velden](Veldsoort, std::string_view t, float) { velden.push_back(t); }))
        return std::nullopt;
    return velden;
}

bool Schrijf_recordbestand(const std::string& path, const RecordType& type, const Record& record,
                           Reden* error, Bestandsstand* written, Reden* niet_behouden) {
    // The record is encoded before the file is touched. An encode that throws (a mismatched
    // record, a text over 4 GiB) therefore leaves no file written.
    return write_file_atomic(path, encode_recordbestand(type, record), error, written, niet_behouden);
}

std::uint64_t grootste_recordbestand(const RecordType& type) {
    std::uint64_t n = 4;
    // Each text may be as long as the 32-bit length allows. The notes type of 1 text gives 4 + 2 +
    // 4 + 4,294,967,295 = 4,294,967,305 bytes.
    for (Veldsoort soort : type) n += soort == Veldsoort::Tekst ? 2 + 4 + std::uint64_t{0xFFFFFFFF} : 4;
    return n;
}

std::optional<Record> Lees_recordbestand(const std::string& path, const RecordType& type, Reden* error,
                                         Bestandsstand* read_state) {
    File_reader lezer;
    // The largest possible size of this type goes to open, together with whether a file state is
    // wanted.
    if (!lezer.open(path, error, grootste_recordbestand(type), read_state != nullptr)) return std::nullopt;
    // The bytes from the start of the file, read as far as the record needs them (a
    // little more at a time, so that a small file takes one read).
    constexpr std::uint64_t kVooruit = std::uint64_t{64} << 10;
    std::string bytes;
    bool leesfout = false;
    // True when the first `tot` bytes are in; false where the file ends before them or a
    // read failed (leesfout, error set).
    const auto haal = [&](std::uint64_t tot) {
        // Already held; nothing is read.
        if (tot <= bytes.size()) return true;
        // Asks for nothing past the file's end. The field that needs it is left for
        // decode_recordbestand to report.
        if (tot > lezer.size()) return false;
        const std::uint64_t van = bytes.size();
        // Reads at least 64 KiB ahead but never past the end. With nothing held, tot 4 and a
        // 1,000-byte file, eind = min(1000, max(4, 65536)) = 1000: the whole file in one read.
        const std::uint64_t eind = std::min(lezer.size(), std::max(tot, van + kVooruit));
        bytes.resize(static_cast<std::size_t>(eind));
        std::size_t kreeg = 0;
        if (!lezer.read_at(van, bytes.data() + van, static_cast<std::size_t>(eind - van), kreeg, error)) {
            leesfout = true;
            return false;
        }
        // Keeps only what the read delivered; a short read can leave fewer than tot bytes.
        bytes.resize(static_cast<std::size_t>(van + kreeg));
        return bytes.size() >= tot;
    };
    // The record's extent, through its length fields alone; decode_recordbestand below
    // says why where it runs past the file's end.
    const auto uitgelezen = [&]() -> bool {
        // Starts after the count. The count is not checked here; decode_recordbestand does that.
        std::uint64_t pos = 4;
        if (!haal(pos)) return false;
        for (Veldsoort soort : type) {
            std::uint64_t n = 4;
            if (soort == Veldsoort::Tekst) {
                if (!haal(pos + 2)) return false;
                // The same little-endian 16-bit length that decode_velden reads.
                n = static_cast<unsigned char>(bytes[pos]) |
                    (static_cast<unsigned char>(bytes[pos + 1]) << 8);
                pos += 2;
                if (n == 0xFFFF) {
                    if (!haal(pos + 4)) return false;
                    n = 0;
                    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(bytes[pos + i]);
                    pos += 4;
                }
            }
            // For a number field n stays 4, its width.
            if (!haal(pos + n)) return false;
            pos += n;
        }
        return true;
    };
    try {
        (void)uitgelezen();
        if (leesfout) return std::nullopt;
        // Taken before decoding, so the state is given also when the bytes prove to be no record
        // of this type.
        if (read_state) *read_state = lezer.state();
        return decode_recordbestand(bytes, type, error);
    } catch (const std::bad_alloc&) {
        if (error) *error = Reden::met_pad(reden::kGeheugen, path);
        return std::nullopt;
    }
}

Record tekst_record(std::vector<std::string> texts) {
    Record r;
    r.reserve(texts.size());
    // Moves each text into its field instead of copying it.
    for (auto& t : texts) r.emplace_back(std::move(t));
    return r;
}

const std::string& veld_tekst(const Record& r, std::size_t k) {
    // at throws std::out_of_range past the end; std::get throws std::bad_variant_access when the
    // field is a number.
    return std::get<std::string>(r.at(k));
}

float veld_getal(const Record& r, std::size_t k) {
    return std::get<float>(r.at(k));
}

}  // namespace qz
