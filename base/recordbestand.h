// The string-record file: the one binary layout of the data file, the settings file,
// the filter files, the notes file and the language files.
//
//   offset 0: record count, signed 32-bit little-endian (always written as 1)
//   offset 4: the records, field after field, nothing between them
//
// A text field is a 16-bit little-endian byte length and that many Windows-1252 bytes.
// A text of 65,535 bytes or more is written as the length 0xFFFF followed by a 32-bit
// little-endian length and the bytes; shorter texts are unchanged. A number field is a
// 4-byte IEEE single, little-endian. Only the first record of a file is used.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/bestanden.h"
#include "base/reden.h"

namespace qz {

enum class Veldsoort { Tekst, Getal };

using RecordType = std::vector<Veldsoort>;
using Recordveld = std::variant<std::string, float>;
using Record = std::vector<Recordveld>;

// The record types of the program's files.
const RecordType& Bestand_header_type();       // 9 texts
const RecordType& Instellingen_record_type();  // 51 texts
const RecordType& Filter_record_type();        // 45 texts and 6 numbers
const RecordType& Notitie_record_type();       // 1 text
const RecordType& Taalrecord_type();           // 26 texts

// The bytes of a file holding this one record.
std::string encode_recordbestand(const RecordType& type, const Record& record);

// The first record of a file's bytes, or nullopt with a description when the bytes
// are no readable record file of this type (count below 1, a field running past the
// end). Nothing is allocated from a length before it is checked against the input.
std::optional<Record> decode_recordbestand(std::string_view bytes, const RecordType& type, Reden* error);

// The first record of a file's bytes whose n fields are all texts, as views into the
// bytes (nothing is copied); nullopt with a description as decode_recordbestand.
std::optional<std::vector<std::string_view>> decode_tekstvelden(std::string_view bytes, std::size_t n,
                                                                Reden* error);

// Writes the record as a file at path (temporary file and rename). False with a
// description when the file could not be written; the old file is then untouched.
// written: where given, the state of the file it wrote. niet_behouden: where given, what the
// new file could not keep of the one it replaced (Atomic_file_writer::niet_behouden).
bool Schrijf_recordbestand(const std::string& path, const RecordType& type, const Record& record,
                           Reden* error, Bestandsstand* written = nullptr, Reden* niet_behouden = nullptr);

// The largest file a record of this type can be read from: the count and the record with
// every text as long as a field can hold it. A larger file is no file of this type.
std::uint64_t grootste_recordbestand(const RecordType& type);

// Reads the first record of the file at path, or nullopt with a description. The file is
// judged by what it holds before memory is sized by its length: one larger than any file
// of its type is refused at once, and the record is read a field at a time, each field's
// length checked against what the file holds before it is read (what follows the record
// is not read; memory running out says so, with the path).
// read_state: where given, the state of the file once it could be read (its digest over
// all its bytes, those after the record too), also where its bytes are no record of the
// type; it stays as it was where the file could not be read (missing, no right, a read
// error, too large).
std::optional<Record> Lees_recordbestand(const std::string& path, const RecordType& type, Reden* error,
                                         Bestandsstand* read_state = nullptr);

// Convenience for records of texts only.
Record tekst_record(std::vector<std::string> texts);
const std::string& veld_tekst(const Record& r, std::size_t k);
float veld_getal(const Record& r, std::size_t k);

// Appends one text field in the layout above.
void append_tekstveld(std::string& out, std::string_view text);
// Appends only the length of a text field of n bytes; its bytes follow.
void append_veldlengte(std::string& out, std::size_t n);

}  // namespace qz
