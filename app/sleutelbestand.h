// The key file of the data-file cipher: the 256-byte table and the two fixed words,
// kept beside the settings file in the "Torvane" folder as a record file of three
// texts. Start-up reads it into QF_Data::Sleutels; when it is missing it is written
// with the built-in keys.

#pragma once

#include <string>

#include "toepassing.h"

namespace qz {

inline constexpr const char* kSleutelbestandNaam = "qyfnkeys.dat";

// The key file's path: the folder of the settings file and kSleutelbestandNaam.
std::string key_file_path(const QF_Data& data);

enum class KeyFileStatus {
    Loaded,      // read; its keys are in use
    Written,     // was missing; written with the built-in keys, which are in use
    NotWritten,  // was missing and could not be written; the built-in keys are in use
    Damaged,     // unreadable or invalid: reported with the common error box, left on
                 // disk as it is; the built-in keys are in use
};

KeyFileStatus load_cipher_keys(Toepassing& app);

}  // namespace qz
