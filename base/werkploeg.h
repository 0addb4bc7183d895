// A small team of worker threads that runs the blocks of one task beside the calling thread.
//
// voer_uit(n, blok, taak) calls taak(begin, end) for consecutive blocks of [0, n), at most
// blok items each, on the team's threads and on the calling thread, and returns when every
// block is done. Blocks are taken in order but may finish in any order, so taak must write
// only what belongs to its own items. The first exception a block throws is thrown again
// by voer_uit once every block that had started has finished; blocks not yet started then
// do not run.

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qz {

class Werkploeg {
  public:
    using Taak = std::function<void(std::size_t begin, std::size_t end)>;

    // helpers threads beside the caller; 0 runs every block on the calling thread.
    explicit Werkploeg(unsigned helpers);
    ~Werkploeg();
    Werkploeg(const Werkploeg&) = delete;
    Werkploeg& operator=(const Werkploeg&) = delete;

    void voer_uit(std::size_t n, std::size_t blok, const Taak& taak);
    // The same in two steps, so that the caller can do other work while the helpers
    // begin: begin hands the blocks out; wacht runs the blocks not yet taken on the
    // calling thread, waits for the rest and throws the first exception. A round that
    // was begun must be waited for before the next begins; the team's end waits for it
    // too (its blocks not yet taken then do not run, and its exception is dropped).
    void begin(std::size_t n, std::size_t blok, Taak taak);
    void wacht();
    // Ends a round that was begun: the blocks that have started finish, the others do
    // not run, and an exception is dropped.
    void stop();

    unsigned helpers() const { return static_cast<unsigned>(draden_.size()); }

    // The helpers worth starting for work of this many bytes on this machine: none for
    // little work, else one fewer than the processors (at most seven).
    static unsigned helpers_voor(std::size_t bytes);
    // The most helpers helpers_voor gives (no limit unless set; tests set it).
    static unsigned& max_helpers();
    // The processors this process may run on (a container or a pinned process may have
    // fewer than the machine); at least 1.
    static unsigned processoren();
    // Told as each block starts, on the thread that runs it: helper is true on a team's
    // thread, false on the caller's. Empty unless set (tests set it, to see which threads
    // took the blocks); it must be set and cleared while no round runs.
    static std::function<void(bool helper, std::size_t begin)>& bij_blok();

  private:
    void werk(bool helper);
    void helper();

    std::mutex m_;
    std::condition_variable start_;
    std::condition_variable klaar_;
    std::uint64_t ronde_ = 0;
    unsigned bezig_ = 0;  // helpers still in the running round
    bool stoppen_ = false;

    // The running round.
    Taak taak_;
    std::size_t n_ = 0;
    std::size_t blok_ = 1;
    std::size_t volgende_ = 0;  // the first item not yet handed out (under m_)
    std::exception_ptr fout_;

    std::vector<std::thread> draden_;
};

}  // namespace qz
