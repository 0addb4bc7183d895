// File-system access for the core. Paths are held as Windows-1252 texts like every
// other text, with what Windows-1252 cannot hold of a name kept as its bytes
// (name_from_os); they become the system's own bytes only when handed to it.

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/inhoudsdigest.h"
#include "base/reden.h"

namespace qz {

// A held path -> the system's name (os_name), and back (name_from_os): exact both ways.
std::filesystem::path os_path(std::string_view path_cp1252);
std::string from_os_path(const std::filesystem::path& p);

// The system's reason for an error number in its own English words ("Permission denied"),
// whatever the desktop's language, for the programs that show English; "Unknown error N"
// for a number the system has no words for. An error code of the system's or the generic
// category gives its number's words, any other its own message. (The main program words
// a reason by its number: Reden::systeem.)
std::string system_reason(int error_number);
std::string system_reason(const std::error_code& ec);

// True when the name holds the NUL character, at which the system would end it: such a
// name is no name of a file, and every routine here that reads, finds or writes a file
// refuses it (reason 20.118, reden::kNulInNaam), never taking it for the name cut there.
bool name_holds_nul(std::string_view path);

// True when a file stands at the path, whether or not the user may read it: anything but
// a folder, and also what the system cannot look at (behind a folder the user may not
// enter, say). False where the system finds no such file or a folder has the name.
bool file_stands(const std::string& path);

// True when a regular file stands at the path and can be opened for reading.
// A folder, an empty path or a file without read access gives false.
bool Bestand_bestaat(const std::string& path);

// One state of a file on disk: which file stands at a name (its device and inode) and
// its size, last change of its contents and last change of its status (which no program
// can set back, as it can the other), each to the nanosecond. A file replaced by another,
// written to or touched since has another state, also where its time of change was set
// back afterwards. bestaat is false where nothing stands at the name. inhoud: the digest
// of its bytes (inhoudsdigest.h) as the program read or wrote them, where it knows them.
// genomen: the moment (the system's clock) at which the program took the state as it read
// or wrote the file, 0 where it did not (stand_van): a file system keeps a file's times only
// to its own clock's resolution (a second, two on FAT), so that a change made within that
// time of the moment leaves the times as they were.
struct Bestandsstand {
    bool bestaat = false;
    std::uint64_t apparaat = 0;
    std::uint64_t inode = 0;
    std::uint64_t grootte = 0;
    std::int64_t gewijzigd_sec = 0;
    std::int64_t gewijzigd_nsec = 0;
    std::int64_t status_sec = 0;
    std::int64_t status_nsec = 0;
    std::optional<std::uint64_t> inhoud;
    std::int64_t genomen_sec = 0;
    std::int64_t genomen_nsec = 0;
    bool operator==(const Bestandsstand&) const = default;
};

// The state of the file at path now (a link is followed). nullopt where the system could
// not look (no right to enter a folder on the way, a name holding NUL); a state with
// bestaat false where nothing (or a folder) stands there.
std::optional<Bestandsstand> stand_van(const std::string& path);

// What the program last read from or wrote to a file: its name and the state it left.
// A save compares it with the file's state now, so as never to replace unasked what
// another program (or another window of ours) put there meanwhile.
struct Bekende_stand {
    std::string pad;  // "" for none
    Bestandsstand stand;
};
// True when the file at path is no longer the file known as it was read or written: its
// bytes changed (also where its times were set back afterwards), or another file stands in
// its place (another device or inode, also one of the same bytes). A touch of its status
// alone (a link made to it, its access time, an attribute, its rights, a new time of
// change) is no change: where only its status or times differ from the known state, its
// bytes are read once and their digest compared with the known one (a file that cannot be
// read then, or whose bytes are not known, counts as changed); where nothing differs,
// nothing is read, unless the times cannot tell: times not older than the moment the state
// was taken by more than the coarsest resolution a file system keeps them with (kTijdkorrel)
// stay the same through a change made in that time, so then the bytes decide as well. path is the known file
// however its name is spelled (a link, "./",
// "..", a doubled "/"): the name that stands for the same file (device and inode) as the
// known name does now. False when nothing stands there any more (it may be written anew),
// when path names another file, when nothing is known, or when the system cannot look
// (the write reports why).
bool gewijzigd_sinds(const Bekende_stand& known, const std::string& path, Bestandsstand* now = nullptr);

// The coarsest resolution of the times a file system keeps (FAT's two seconds; ext4 with
// small inodes and many network shares keep whole seconds).
inline constexpr std::int64_t kTijdkorrel_nsec = 2'000'000'000;

// For tests: the resolution the times of a file are seen with, in nanoseconds, as a file
// system with a coarse clock keeps them (1'000'000'000 for whole seconds); 0: as the
// system gives them.
std::int64_t& bestandstijd_korrel();

// Reads a whole file. On failure gives nullopt and the reason in *error: "File not found:
// PATH" only where nothing stands at the path, "Permission denied: PATH" where the user
// may not read the file or enter a folder on its way, "A folder has this name: PATH",
// else "Could not read the file: PATH" and, where the system gave one, ": " and its
// reason.
// read_state: where given, the state of the file that was read, with the digest of the
// bytes read.
std::optional<std::string> read_whole_file(const std::string& path, Reden* error,
                                           Bestandsstand* read_state = nullptr);

// The bytes of a whole file, read once into a buffer of exactly its size (not filled
// with zeros first). A reader that builds its own structures from the bytes hands them
// back as it goes (release_before), so that the file and what is built from it are
// not both held in full.
class Werkploeg;
// Work on a piece of a buffer that was just read: its first byte and its length.
using Stuk_bewerking = std::function<void(char*, std::size_t)>;

class File_buffer {
  public:
    File_buffer() = default;
    ~File_buffer();
    File_buffer(File_buffer&& other) noexcept;
    File_buffer& operator=(File_buffer&& other) noexcept;
    File_buffer(const File_buffer&) = delete;
    File_buffer& operator=(const File_buffer&) = delete;

    char* data() { return data_; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_, size_}; }
    // The bytes before offset are no longer needed: whole memory pages among them go
    // back to the system, and read as zeros afterwards.
    void release_before(std::size_t offset);

  private:
    friend std::optional<File_buffer> read_file_buffer(const std::string& path, Reden* error,
                                                       Werkploeg* ploeg, const Stuk_bewerking& bewerk);
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::uintptr_t released_ = 0;  // the address up to which pages went back
};

// Reads a whole file into a buffer. On failure gives nullopt and a description in
// *error, as read_whole_file does.
std::optional<File_buffer> read_file_buffer(const std::string& path, Reden* error);
// The same, a large file read a piece at a time on the threads of ploeg, and each piece
// handed to bewerk (on the thread that read it) once it is in the buffer. The result is
// that of a read from beginning to end followed by bewerk on every byte; bewerk must
// treat each byte on its own.
std::optional<File_buffer> read_file_buffer(const std::string& path, Reden* error, Werkploeg* ploeg,
                                            const Stuk_bewerking& bewerk);

// A file read a piece at a time from any place, for files too large to hold twice
// (the data file: its records are built straight from the pieces).
class File_reader {
  public:
    File_reader() = default;
    ~File_reader();
    File_reader(const File_reader&) = delete;
    File_reader& operator=(const File_reader&) = delete;

    // Opens the file; on failure gives false and the description read_file_buffer gives.
    // A file larger than grootste is refused before anything is sized by its length ("The
    // file is larger than any file of its kind can be: PATH"). met_inhoud: the digest of
    // its bytes is made as they are read (state()).
    bool open(const std::string& path, Reden* error, std::uint64_t grootste = UINT64_MAX,
              bool met_inhoud = true);
    // The size when it was opened.
    std::uint64_t size() const { return size_; }
    // The state of the file it opened, as it was then, with the digest of its bytes as
    // read_at read them (those it never read are read now; without the digest where that
    // fails). Once reading is done.
    Bestandsstand state();
    // Reads up to n bytes from offset into out; got is how many came (fewer only at the
    // end of the file). On failure gives false and "Could not read the file: PATH: " and
    // the system's reason.
    bool read_at(std::uint64_t offset, char* out, std::size_t n, std::size_t& got, Reden* error);

  private:
    // read_at without taking the bytes into the digest.
    bool read_raw(std::uint64_t offset, char* out, std::size_t n, std::size_t& got, Reden* error);
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    Bestandsstand state_;
    std::unique_ptr<Stukkendigest> digest_;
};

// Writes a file through a temporary file beside it: begin() creates the temporary
// file, write() adds bytes, commit() flushes it to disk and renames it over the path,
// so that a failed write never damages the file that was there. A writer that is not
// committed removes its temporary file. A read-only file at the path is not replaced
// (begin() fails with "Permission denied"), and a name holding a NUL byte, which the system
// would cut there, is refused before anything is written.
// The new file keeps what the file it replaces carried besides its bytes: its owner and
// group (where the user may give them: root any, others a group they are in), its rights,
// and its extended attributes, its access-control list among them. What it could not keep
// does not stop the save (the bytes matter most): niet_behouden() says what and why.
class Atomic_file_writer {
  public:
    Atomic_file_writer() = default;
    ~Atomic_file_writer();
    Atomic_file_writer(const Atomic_file_writer&) = delete;
    Atomic_file_writer& operator=(const Atomic_file_writer&) = delete;

    bool begin(const std::string& path, Reden* error);
    bool write(std::string_view data, Reden* error);
    bool commit(Reden* error);
    // After a commit: the state of the file now at the path, the one this writer wrote,
    // with the digest of the bytes written.
    const Bestandsstand& written_state() const { return written_; }
    // After begin(): what of the replaced file the new one could not keep, a line each
    // ("its owner: Operation not permitted"); empty when it kept everything.
    const Reden& niet_behouden() const { return niet_behouden_; }

  private:
    void abandon();
    std::string path_;  // as given, for messages
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    std::uint64_t geschreven_ = 0;   // the bytes written so far
    std::uint64_t naar_schijf_ = 0;  // the bytes of them handed to the disk before the flush
    Digestmaker digest_;
    Bestandsstand written_;
    Reden niet_behouden_;
};

// For tests: a failure that the writers meet as if the system gave it. Given the path
// a writer writes, the error number its writing is to fail with (ENOSPC for a full
// disk, say), or 0 to write. None unless set.
std::function<int(const std::string& path)>& schrijfstoring();

// Writes data to a temporary file beside path, flushes it to disk and renames it
// over path, so that a failed write never damages the file that was there.
// written: where given, the state of the file it wrote. niet_behouden: where given, what
// the new file could not keep of the one it replaced (Atomic_file_writer::niet_behouden).
bool write_file_atomic(const std::string& path, std::string_view data, Reden* error,
                       Bestandsstand* written = nullptr, Reden* niet_behouden = nullptr);

// The n-th name of a series of names kept side by side: the name itself for 1, else the
// name with " (n)" before its extension ("bank (2).tab"; "export (2)" for a name without
// one, and so for a name whose only dot leads it). Only the last part of a path counts.
std::string numbered_name(const std::string& path, int n);

// Moves the file at from to the name to, or where something stands under that name, to the
// first free name of its series (numbered_name): nothing that stands there is replaced,
// whatever it is, even should it turn up meanwhile. Renamed where the two names are on
// one file system, else copied (complete and flushed before it takes its name) and only
// then removed; the copy keeps the file's read, write and execute rights, never its
// set-user-ID, set-group-ID or sticky bit (it now belongs to whoever moves it). The name it
// got, or nullopt with the reason in *error and the file where it stood.
std::optional<std::string> move_to_free_name(const std::string& from, const std::string& to, Reden* error);

// Makes the folder and all folders above it; true when it exists afterwards (never for a
// name holding NUL). A folder it makes keeps its owner's rights to enter and write it
// under any umask.
bool make_folders(const std::string& path);

}  // namespace qz
