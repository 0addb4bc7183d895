// File-system access for the core: held names to the system's own bytes, whole-file reads and atomic writes.
#include "bestanden.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "geheugen.h"
#include "tekst.h"
#include "werkploeg.h"

namespace qz {

namespace fs = std::filesystem;

fs::path os_path(std::string_view path_cp1252) {
    return fs::path(os_name(path_cp1252));
}

std::string from_os_path(const fs::path& p) {
    return name_from_os(p.native());
}

bool name_holds_nul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

bool Bestand_bestaat(const std::string& path) {
    if (path.empty() || name_holds_nul(path)) return false;
    std::error_code ec;
    const fs::path p = os_path(path);
    if (!fs::is_regular_file(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    return in.is_open();
}

namespace {

constexpr std::int64_t kMiljard = 1'000'000'000;

// The moment now on the clock the system stamps a file's times with: taken before the
// file's state is looked up, so that every write after it is stamped no earlier.
struct timespec moment_nu() {
    struct timespec nu {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &nu);
    return nu;
}

void zet_moment(Bestandsstand& s, const struct timespec& moment) {
    s.genomen_sec = static_cast<std::int64_t>(moment.tv_sec);
    s.genomen_nsec = static_cast<std::int64_t>(moment.tv_nsec);
}

Bestandsstand stand_uit(const struct stat& st) {
    Bestandsstand s;
    s.bestaat = true;
    s.apparaat = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.grootte = static_cast<std::uint64_t>(st.st_size);
    s.gewijzigd_sec = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    s.gewijzigd_nsec = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    s.status_sec = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    s.status_nsec = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    if (const std::int64_t korrel = bestandstijd_korrel(); korrel > 0) {
        for (auto [sec, nsec] :
             {std::pair{&s.gewijzigd_sec, &s.gewijzigd_nsec}, {&s.status_sec, &s.status_nsec}}) {
            std::int64_t t = *sec * kMiljard + *nsec;
            t -= t % korrel;
            *sec = t / kMiljard;
            *nsec = t % kMiljard;
        }
    }
    return s;
}

}  // namespace

std::optional<Bestandsstand> stand_van(const std::string& path) {
    if (path.empty() || name_holds_nul(path)) return std::nullopt;
    struct stat st {};
    if (::stat(os_path(path).c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<Bestandsstand>(Bestandsstand{})
                                                   : std::nullopt;
    if (S_ISDIR(st.st_mode)) return Bestandsstand{};
    return stand_uit(st);
}

namespace {

int open_for_reading(const std::string& path, Reden* error);

// Closes a file descriptor at the end of the block it was opened in.
struct Sluiter {
    int fd;
    ~Sluiter() { ::close(fd); }
};

// The digest of the bytes of the file at path now, read once a large piece at a time;
// nullopt where it cannot be read, or where another file than the one of `stand` stands
// there by now.
std::optional<std::uint64_t> digest_van(const std::string& path, const Bestandsstand& stand) {
    const int fd = open_for_reading(path, nullptr);
    if (fd < 0) return std::nullopt;
    const Sluiter sluiter{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_dev) != stand.apparaat ||
        static_cast<std::uint64_t>(st.st_ino) != stand.inode)
        return std::nullopt;
    Digestmaker d;
    std::string buffer(std::size_t{16} * kDigestblok, '\0');
    while (true) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        d.neem(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    return d.digest();
}

// True when a change made after the state was taken would show in the file's times: both
// its times lie further before the moment the state was taken than the coarsest resolution
// a file system keeps them with. Any write afterwards is stamped later than that moment
// less the resolution, so at a time of its own. (The times of a file written or read just
// now never tell: the next check reads its bytes.)
bool tijden_zeggen_genoeg(const Bestandsstand& k) {
    if (k.genomen_sec == 0 && k.genomen_nsec == 0) return false;
    const auto laatste =
        std::max(std::pair{k.gewijzigd_sec, k.gewijzigd_nsec}, std::pair{k.status_sec, k.status_nsec});
    std::int64_t seconden = 0;
    if (__builtin_sub_overflow(k.genomen_sec, laatste.first, &seconden)) return k.genomen_sec > laatste.first;
    if (seconden < 0) return false;
    if (seconden > kTijdkorrel_nsec / kMiljard + 1) return true;
    return seconden * kMiljard + (k.genomen_nsec - laatste.second) > kTijdkorrel_nsec;
}

}  // namespace

bool gewijzigd_sinds(const Bekende_stand& known, const std::string& path, Bestandsstand* now) {
    if (known.pad.empty()) return false;
    const std::optional<Bestandsstand> nu = stand_van(path);
    if (!nu || !nu->bestaat) return false;
    // Another spelling of the known name stands for the file that the known name stands
    // for now, whichever that is (another program may have put a new one there).
    if (path != known.pad) {
        const std::optional<Bestandsstand> daar = stand_van(known.pad);
        if (!daar || !daar->bestaat || daar->apparaat != nu->apparaat || daar->inode != nu->inode)
            return false;
    }
    if (now) *now = *nu;
    const Bestandsstand& k = known.stand;
    // Another file in its place (or one where none stood), or another size: changed.
    if (!k.bestaat || nu->apparaat != k.apparaat || nu->inode != k.inode || nu->grootte != k.grootte)
        return true;
    // As it was left, at times that tell: nothing to read.
    if (nu->gewijzigd_sec == k.gewijzigd_sec && nu->gewijzigd_nsec == k.gewijzigd_nsec &&
        nu->status_sec == k.status_sec && nu->status_nsec == k.status_nsec && tijden_zeggen_genoeg(k))
        return false;
    // Its status or times changed (a link, an attribute, rights, a touch, or a write whose
    // time was set back), or they cannot tell (a write within the clock's resolution of the
    // moment it was read or written): its bytes decide.
    if (!k.inhoud) return true;
    const std::optional<std::uint64_t> digest = digest_van(path, *nu);
    return !digest || *digest != *k.inhoud;
}

std::int64_t& bestandstijd_korrel() {
    static std::int64_t korrel = 0;
    return korrel;
}

std::function<int(const std::string& path)>& schrijfstoring() {
    static std::function<int(const std::string&)> storing;
    return storing;
}

namespace {

// Read-only is the file's own mode: no write right for its owner, or none for this
// user. The mode decides also for root, whom the system lets write anyway.
bool read_only_mode(const fs::path& p, const struct stat& st) {
    return (st.st_mode & S_IWUSR) == 0 || (::access(p.c_str(), W_OK) != 0 && errno == EACCES);
}

}  // namespace

std::string system_reason(int error_number) {
    const char* woorden = error_number != 0 ? ::strerrordesc_np(error_number) : nullptr;
    return woorden ? std::string(woorden) : "Unknown error " + std::to_string(error_number);
}

std::string system_reason(const std::error_code& ec) {
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return system_reason(ec.value());
    return ec.message();
}

bool file_stands(const std::string& path) {
    if (path.empty() || name_holds_nul(path)) return false;
    struct stat st {};
    if (::stat(os_path(path).c_str(), &st) == 0) return !S_ISDIR(st.st_mode);
    return errno != ENOENT && errno != ENOTDIR;
}

namespace {

// Why a file could not be opened for reading, from the system's error number.
Reden read_failure(const std::string& path, int fout) {
    if (fout == ENOENT) return Reden::met_pad(reden::kNietGevonden, path);
    if (fout == EACCES || fout == EPERM) return Reden::met_pad(reden::kGeenToegang, path);
    return Reden::met_pad(reden::kLezen, path).met_systeem(fout);
}

// Opens a regular file for reading (a folder, a device or a pipe is not opened). On
// failure gives -1 and the reason in *error.
int open_for_reading(const std::string& path, Reden* error) {
    auto fail = [&](Reden why) {
        if (error) *error = std::move(why);
        return -1;
    };
    if (name_holds_nul(path)) return fail(reden::kNulInNaam);
    const fs::path p = os_path(path);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return fail(read_failure(path, errno));
    if (S_ISDIR(st.st_mode)) return fail(Reden::met_pad(reden::kMap, path));
    if (!S_ISREG(st.st_mode)) return fail(Reden::met_pad(reden::kLezen, path));
    // Without waiting, should a pipe have taken the file's place meanwhile.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(read_failure(path, errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int fout = errno;
        ::close(fd);
        return fail(S_ISREG(st.st_mode) ? read_failure(path, fout) : Reden::met_pad(reden::kLezen, path));
    }
    return fd;
}

Reden read_error(const std::string& path, int fout) {
    return Reden::met_pad(reden::kLezen, path).met_systeem(fout);
}

}  // namespace

std::optional<std::string> read_whole_file(const std::string& path, Reden* error, Bestandsstand* read_state) {
    const int fd = open_for_reading(path, error);
    if (fd < 0) return std::nullopt;
    const Sluiter sluiter{fd};
    struct stat st {};
    const struct timespec moment = moment_nu();
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        if (error) *error = read_error(path, errno);
        return std::nullopt;
    }
    if (read_state) {
        *read_state = stand_uit(st);
        zet_moment(*read_state, moment);
    }
    // A file that shrinks meanwhile gives what it still holds; one that grows, its old size.
    std::string data(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pread(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = read_error(path, errno);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    if (read_state) read_state->inhoud = inhoudsdigest(data);
    return data;
}

File_buffer::~File_buffer() {
    std::free(data_);
}

File_buffer::File_buffer(File_buffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      released_(std::exchange(other.released_, 0)) {}

File_buffer& File_buffer::operator=(File_buffer&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        released_ = std::exchange(other.released_, 0);
    }
    return *this;
}

void File_buffer::release_before(std::size_t offset) {
    // Only whole pages inside the buffer: the allocator's own bytes around it stay.
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data_);
    const std::uintptr_t from = std::max((start + page - 1) / page * page, released_);
    const std::uintptr_t to = (start + std::min(offset, size_)) / page * page;
    if (!data_ || to <= from) return;
    (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    released_ = to;
}

std::optional<File_buffer> read_file_buffer(const std::string& path, Reden* error) {
    return read_file_buffer(path, error, nullptr, {});
}

std::optional<File_buffer> read_file_buffer(const std::string& path, Reden* error, Werkploeg* ploeg,
                                            const Stuk_bewerking& bewerk) {
    const int fd = open_for_reading(path, error);
    if (fd < 0) return std::nullopt;
    const Sluiter sluiter{fd};
    auto read_fail = [&](int fout) -> std::optional<File_buffer> {
        if (error) *error = read_error(path, fout);
        return std::nullopt;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0) return read_fail(errno);
    File_buffer buffer;
    const auto size = static_cast<std::size_t>(st.st_size);
    // Pieces side by side on the team's threads, each a large page of the buffer, made
    // present by the thread that reads it. A piece that comes back short means the file
    // shrank meanwhile: then it is read again from the start, as below.
    constexpr std::size_t kStuk = std::size_t{2} << 20;
    const bool naast_elkaar = ploeg && ploeg->helpers() > 0 && size >= (std::size_t{4} << 20);
    if (size > 0) {
        buffer.data_ = static_cast<char*>(groot_blok(size));
        if (!buffer.data_) {
            if (error) *error = Reden::met_pad(reden::kGeheugen, path);
            return std::nullopt;
        }
        if (!naast_elkaar) maak_aanwezig(buffer.data_, size);
    }

    if (naast_elkaar) {
        std::atomic<bool> kort{false};
        std::atomic<int> fout{0};
        ploeg->voer_uit((size + kStuk - 1) / kStuk, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t k = b; k < e; ++k) {
                const std::size_t van = k * kStuk, tot = std::min(size, van + kStuk);
                maak_aanwezig(buffer.data_ + van, tot - van);
                std::size_t gedaan = van;
                while (gedaan < tot) {
                    const ssize_t n =
                        ::pread(fd, buffer.data_ + gedaan, tot - gedaan, static_cast<off_t>(gedaan));
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0) fout = errno;
                    if (n <= 0) break;
                    gedaan += static_cast<std::size_t>(n);
                }
                if (gedaan < tot) {
                    kort = true;
                    return;
                }
                if (bewerk) bewerk(buffer.data_ + van, tot - van);
            }
        });
        if (fout != 0) return read_fail(fout);
        if (!kort) {
            buffer.size_ = size;
            return buffer;
        }
    }
    // A file that shrinks meanwhile gives what it still holds; one that grows, its old size.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer.data_ + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return read_fail(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    buffer.size_ = done;
    if (bewerk && done > 0) bewerk(buffer.data_, done);
    return buffer;
}

File_reader::~File_reader() {
    if (fd_ >= 0) ::close(fd_);
}

bool File_reader::open(const std::string& path, Reden* error, std::uint64_t grootste, bool met_inhoud) {
    path_ = path;
    fd_ = open_for_reading(path, error);
    if (fd_ < 0) return false;
    struct stat st {};
    const struct timespec moment = moment_nu();
    if (::fstat(fd_, &st) != 0 || st.st_size < 0) {
        if (error) *error = read_error(path, errno);
        return false;
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
    if (size_ > grootste) {
        if (error) *error = Reden::met_pad(reden::kTeGroot, path);
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    state_ = stand_uit(st);
    zet_moment(state_, moment);
    digest_ = met_inhoud ? std::make_unique<Stukkendigest>(size_) : nullptr;
    return true;
}

Bestandsstand File_reader::state() {
    Bestandsstand s = state_;
    if (digest_)
        s.inhoud = digest_->digest([this](std::uint64_t offset, char* out, std::size_t n) {
            std::size_t got = 0;
            return read_raw(offset, out, n, got, nullptr) && got == n;
        });
    return s;
}

bool File_reader::read_at(std::uint64_t offset, char* out, std::size_t n, std::size_t& got, Reden* error) {
    if (!read_raw(offset, out, n, got, error)) return false;
    if (digest_ && got > 0) digest_->neem(offset, out, got);
    return true;
}

bool File_reader::read_raw(std::uint64_t offset, char* out, std::size_t n, std::size_t& got, Reden* error) {
    got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd_, out + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            if (error) *error = read_error(path_, errno);
            return false;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

namespace {

// What failed, the path and the system's reason of errno, which the program words in
// its own language.
Reden errno_text(Tekstplaats what, const std::string& path) {
    const int fout = errno;
    return Reden::met_pad(what, path).met_systeem(fout);
}

}  // namespace

namespace {

// The names of the extended attributes of the file at p (or of the file open as fd, where
// fd is not -1); none where the file system keeps none.
std::vector<std::string> kenmerknamen(const fs::path& p, int fd) {
    std::string namen;
    for (;;) {
        const ssize_t n = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(p.c_str(), nullptr, 0);
        if (n <= 0) return {};
        namen.resize(static_cast<std::size_t>(n));
        const ssize_t m = fd >= 0 ? ::flistxattr(fd, namen.data(), namen.size())
                                  : ::listxattr(p.c_str(), namen.data(), namen.size());
        if (m >= 0) {
            namen.resize(static_cast<std::size_t>(m));
            break;
        }
        if (errno != ERANGE) return {};  // grew meanwhile: once more
    }
    std::vector<std::string> uit;
    for (std::size_t b = 0; b < namen.size();) {
        const std::size_t e = namen.find('\0', b);
        const std::size_t eind = e == std::string::npos ? namen.size() : e;
        if (eind > b) uit.push_back(namen.substr(b, eind - b));
        b = eind + 1;
    }
    return uit;
}

// The value of an extended attribute of the file at p (or open as fd); nullopt with errno
// where it cannot be read.
std::optional<std::string> kenmerk(const fs::path& p, int fd, const std::string& naam) {
    std::string waarde;
    for (;;) {
        const ssize_t n = fd >= 0 ? ::fgetxattr(fd, naam.c_str(), nullptr, 0)
                                  : ::getxattr(p.c_str(), naam.c_str(), nullptr, 0);
        if (n < 0) return std::nullopt;
        waarde.resize(static_cast<std::size_t>(n));
        const ssize_t m = fd >= 0 ? ::fgetxattr(fd, naam.c_str(), waarde.data(), waarde.size())
                                  : ::getxattr(p.c_str(), naam.c_str(), waarde.data(), waarde.size());
        if (m >= 0) {
            waarde.resize(static_cast<std::size_t>(m));
            return waarde;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// Gives the new file open as fd what the file at target (whose status is old) carries
// besides its bytes, as far as the user may: its owner and group, its rights, its extended
// attributes and access-control list. What it could not give is added to niet, a line each.
void behoud_wat_het_droeg(const fs::path& target, const struct stat& old, int fd, Reden& niet) {
    const auto meld = [&niet](Reden wat, int fout) {
        if (!niet.empty()) niet.regel();
        niet.erbij(wat).met_systeem(fout);
    };
    // The owner and group first: a change of owner takes the set-user-ID and set-group-ID
    // bits, which the rights below give back. Only root may give a file away; a user may
    // give it a group they are in.
    struct stat nieuw {};
    if (::fstat(fd, &nieuw) == 0 && (nieuw.st_uid != old.st_uid || nieuw.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const int fout = errno;
        if (nieuw.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            meld(reden::kGroepNietBehouden, errno);
        if (nieuw.st_uid != old.st_uid) meld(reden::kEigenaarNietBehouden, fout);
    }
    (void)::fchmod(fd, old.st_mode & 07777);
    // Every extended attribute the user can read (those of the user, the access-control
    // list, and security ones where the system lets them be set); one the new file carries
    // as it is already (a security label given to every new file, say) is left alone.
    for (const std::string& naam : kenmerknamen(target, -1)) {
        const std::optional<std::string> waarde = kenmerk(target, -1, naam);
        if (!waarde) {
            if (errno != ENODATA) meld(Reden(reden::kKenmerkNietBehouden).tekst(" " + naam), errno);
            continue;
        }
        if (kenmerk({}, fd, naam) == waarde) continue;
        if (::fsetxattr(fd, naam.c_str(), waarde->data(), waarde->size(), 0) != 0)
            meld(Reden(reden::kKenmerkNietBehouden).tekst(" " + naam), errno);
    }
}

}  // namespace

bool Atomic_file_writer::begin(const std::string& path, Reden* error) {
    abandon();
    path_ = path;
    if (path.empty()) {
        if (error) *error = reden::kGeenNaam;
        return false;
    }
    // The system ends a name at its first NUL byte: such a name would be written under
    // another name.
    if (name_holds_nul(path)) {
        if (error) *error = reden::kNulInNaam;
        return false;
    }
    fs::path target = os_path(path);
    std::error_code ec;
    // A link is followed, so that the file it points to is replaced, not the link.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (fs::is_directory(target, ec)) {
        if (error) *error = Reden::met_pad(reden::kMap, path);
        return false;
    }
    // The new file keeps the access rights of the file it replaces; a new file gets the
    // usual rights less the user's umask.
    struct stat old {};
    const bool had_file = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A file the user has made read-only is not replaced, although the rename below would
    // manage it (it needs only the folder's rights).
    if (had_file && read_only_mode(target, old)) {
        errno = EACCES;
        if (error) *error = errno_text(reden::kVervangen, path);
        return false;
    }
    // A temporary name in the same folder, so that the rename stays on one file system,
    // that fits wherever the name itself fits: a name as long as the system allows is
    // shortened (at a whole UTF-8 character) to make room for the suffix.
    std::random_device rd;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(rd()));
    std::string naam = target.filename().native();
    const long naam_max =
        ::pathconf(target.parent_path().empty() ? "." : target.parent_path().c_str(), _PC_NAME_MAX);
    const std::size_t ruimte = naam_max > 0 ? static_cast<std::size_t>(naam_max) : 255;
    const std::size_t achter = std::strlen(suffix);
    // A name longer than the system allows is not made at all (the rename would refuse it
    // only after the whole file was written).
    if (naam.size() > ruimte) {
        errno = ENAMETOOLONG;
        if (error) *error = errno_text(reden::kAanmaken, path);
        return false;
    }
    if (naam.size() + achter > ruimte && ruimte > achter) {
        naam.resize(ruimte - achter);
        while (!naam.empty() && (static_cast<unsigned char>(naam.back()) & 0xC0) == 0x80) naam.pop_back();
        if (!naam.empty() && (static_cast<unsigned char>(naam.back()) & 0xC0) == 0xC0) naam.pop_back();
    }
    const fs::path temp = target.parent_path() / (naam + suffix);

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error) *error = errno_text(reden::kAanmaken, path);
        return false;
    }
    niet_behouden_ = Reden();
    if (had_file) behoud_wat_het_droeg(target, old, fd, niet_behouden_);
    fd_ = fd;
    geschreven_ = 0;
    naar_schijf_ = 0;
    digest_ = Digestmaker();
    target_ = std::move(target);
    temp_ = std::move(temp);
    return true;
}

bool Atomic_file_writer::write(std::string_view data, Reden* error) {
    if (fd_ < 0) {
        if (error) *error = Reden::met_pad(reden::kSchrijven, path_);
        return false;
    }
    if (schrijfstoring()) {
        if (const int storing = schrijfstoring()(path_)) {
            errno = storing;
            if (error) *error = errno_text(reden::kSchrijven, path_);
            abandon();
            return false;
        }
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = errno_text(reden::kSchrijven, path_);
            abandon();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    geschreven_ += data.size();
    digest_.neem(data);
#ifdef SYNC_FILE_RANGE_WRITE
    // A large file goes to the disk while the rest of it is still being made: what is
    // written is handed to the disk a few megabytes at a time, so that the flush at the
    // end waits only for the last of it. (A hint only; the flush reports any failure.)
    constexpr std::uint64_t kNaarSchijf = std::uint64_t{2} << 20;
    if (geschreven_ - naar_schijf_ >= kNaarSchijf) {
        (void)::sync_file_range(fd_, static_cast<off_t>(naar_schijf_),
                                static_cast<off_t>(geschreven_ - naar_schijf_), SYNC_FILE_RANGE_WRITE);
        naar_schijf_ = geschreven_;
    }
#endif
    return true;
}

bool Atomic_file_writer::commit(Reden* error) {
    if (fd_ < 0) {
        if (error) *error = Reden::met_pad(reden::kSchrijven, path_);
        return false;
    }
    const bool synced = ::fsync(fd_) == 0;
    // A second descriptor of the file, to read its state once it has its name: the rename
    // changes the file's status time (not its contents or their time of change), and a
    // name looked up afterwards might already stand for another program's file.
    const int blijft = synced ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    const auto los = [blijft] {
        if (blijft >= 0) ::close(blijft);
    };
    if (!synced || !closed) {
        if (error) *error = errno_text(reden::kSchrijven, path_);
        los();
        ::unlink(temp_.c_str());
        return false;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        if (error) *error = errno_text(reden::kVervangen, path_);
        los();
        ::unlink(temp_.c_str());
        return false;
    }
    struct stat st {};
    const struct timespec moment = moment_nu();
    written_ = blijft >= 0 && ::fstat(blijft, &st) == 0 ? stand_uit(st) : Bestandsstand{};
    if (written_.bestaat) {
        written_.inhoud = digest_.digest();
        zet_moment(written_, moment);
    }
    los();
    return true;
}

void Atomic_file_writer::abandon() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
    fd_ = -1;
}

Atomic_file_writer::~Atomic_file_writer() {
    abandon();
}

bool write_file_atomic(const std::string& path, std::string_view data, Reden* error, Bestandsstand* written,
                       Reden* niet_behouden) {
    Atomic_file_writer w;
    if (!w.begin(path, error) || !w.write(data, error) || !w.commit(error)) return false;
    if (written) *written = w.written_state();
    if (niet_behouden) *niet_behouden = w.niet_behouden();
    return true;
}

std::string numbered_name(const std::string& path, int n) {
    if (n <= 1) return path;
    const std::size_t naam = path.find_last_of('/') + 1;  // 0 without a folder
    std::size_t punt = path.find_last_of('.');
    if (punt == std::string::npos || punt <= naam) punt = path.size();
    return path.substr(0, punt) + " (" + std::to_string(n) + ")" + path.substr(punt);
}

namespace {

// Renames from to to unless something stands under to: 0, or the system's error number
// (EEXIST where the name is taken). A file system that cannot rename that way gets the
// new name as a second link, and the old one is removed.
int rename_no_replace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int fout = errno;
    if (fout != EINVAL && fout != ENOSYS && fout != ENOTSUP) return fout;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        const int weg = errno;
        ::unlink(to.c_str());
        return weg;
    }
    return 0;
}

}  // namespace

std::optional<std::string> move_to_free_name(const std::string& from, const std::string& to, Reden* error) {
    auto fail = [&](Reden why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The system would take either name cut at its NUL.
    if (name_holds_nul(from) || name_holds_nul(to)) return fail(reden::kNulInNaam);
    constexpr int kNamen = 100000;
    int n = 1;
    for (; n <= kNamen; ++n) {
        const int fout = rename_no_replace(os_path(from), os_path(numbered_name(to, n)));
        if (fout == 0) return numbered_name(to, n);
        if (fout != EEXIST) break;
    }
    if (n > kNamen) return fail(reden::kGeenKopienaam);
    // Another file system (or a rename the system refused): the name is taken by a file of
    // our own, so that nothing that stands there is replaced, and the bytes are written
    // through the descriptor that took it, so that the user's umask (which may leave the
    // new file without the owner's write right) cannot refuse them. Once the copy is
    // complete and flushed it gets the bank file's read, write and execute rights, as a
    // rename keeps them, but no set-user-ID, set-group-ID or sticky bit: the copy is the
    // file of whoever imports it, not of the bank file's owner. The bank file goes only then.
    const std::optional<std::string> bytes = read_whole_file(from, error);
    if (!bytes) return std::nullopt;
    struct stat bron {};
    if (::stat(os_path(from).c_str(), &bron) != 0) return fail(errno_text(reden::kLezen, from));
    for (; n <= kNamen; ++n) {
        const std::string naam = numbered_name(to, n);
        const fs::path doel = os_path(naam);
        const int fd = ::open(doel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fail(errno_text(reden::kAanmaken, naam));
        const auto opgeven = [&](Reden why) {
            ::close(fd);
            ::unlink(doel.c_str());
            return fail(std::move(why));
        };
        for (std::size_t gedaan = 0; gedaan < bytes->size();) {
            const ssize_t k = ::write(fd, bytes->data() + gedaan, bytes->size() - gedaan);
            if (k < 0 && errno == EINTR) continue;
            if (k < 0) return opgeven(errno_text(reden::kSchrijven, naam));
            gedaan += static_cast<std::size_t>(k);
        }
        if (::fchmod(fd, bron.st_mode & 0777) != 0 || ::fsync(fd) != 0)
            return opgeven(errno_text(reden::kSchrijven, naam));
        if (::close(fd) != 0) {
            const Reden why = errno_text(reden::kSchrijven, naam);
            ::unlink(doel.c_str());
            return fail(why);
        }
        if (::unlink(os_path(from).c_str()) != 0) {
            // "Can't delete PATH: REASON"; the copy goes again, so that the file stands once.
            const int weg = errno;
            ::unlink(doel.c_str());
            return fail(Reden::met_pad(reden::kNietVerwijderd, from).met_systeem(weg));
        }
        return naam;
    }
    return fail(reden::kGeenKopienaam);
}

bool make_folders(const std::string& path) {
    if (name_holds_nul(path)) return false;
    std::error_code ec;
    const fs::path p = os_path(path);
    // Every folder made here is one the program puts its own files in: it keeps its
    // owner's rights to enter and write it, whatever the umask takes from new files (the
    // others' rights stay as the umask leaves them). A folder that stood keeps its rights.
    fs::path deel;
    for (const fs::path& stuk : p) {
        deel /= stuk;
        if (stuk.empty() || fs::is_directory(deel, ec)) continue;
        if (!fs::create_directory(deel, ec)) {
            if (fs::is_directory(deel, ec)) continue;  // made meanwhile by another
            break;
        }
        struct stat st {};
        if (::stat(deel.c_str(), &st) == 0) ::chmod(deel.c_str(), (st.st_mode & 07777) | S_IRWXU);
    }
    return fs::is_directory(p, ec);
}

}  // namespace qz
