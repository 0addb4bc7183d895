// Putting a new main program in place: the download goes to a temporary file in the
// program folder, is flushed to disk and checked, and is then renamed over the main
// program in one step, so that the folder holds either the old program or the new one,
// never a part of one. POSIX and the standard library only.

#pragma once

#include <string>
#include <string_view>

namespace qz {

// True when this user may create and rename files in the folder.
bool is_schrijfbare_map(const std::string& map);

// The temporary file of a download. A file left at its path by an earlier attempt is
// deleted first; the new one is made by this program alone (no link followed) and is
// readable by its owner only until it is put in place.
class TijdelijkBestand {
  public:
    TijdelijkBestand() = default;
    ~TijdelijkBestand();  // closes the file; it stays on disk
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    bool open(const std::string& pad, std::string* fout);
    bool is_open() const { return fd_ >= 0; }
    bool schrijf(std::string_view bytes, std::string* fout);
    // Flushes the file to disk and closes it.
    bool sluit(std::string* fout);
    // Closes the file and deletes it.
    void verwijder();
    const std::string& pad() const { return pad_; }

  private:
    int fd_ = -1;
    std::string pad_;
};

// Makes the checked file at tijdelijk executable (0755), renames it over doel and
// flushes the folder. On a failure doel is untouched and *fout says what failed.
bool Plaats_programma(const std::string& tijdelijk, const std::string& doel, std::string* fout);

}  // namespace qz
