// A small team of worker threads that runs the blocks of one task beside the calling thread.
#include "base/werkploeg.h"

#include <sched.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace qz {

// Each thread runs helper(), which sleeps on start_ until begin raises ronde_ or the destructor
// sets stoppen_.
Werkploeg::Werkploeg(unsigned helpers) {
    draden_.reserve(helpers);
    try {
        for (unsigned k = 0; k < helpers; ++k) draden_.emplace_back([this] { helper(); });
    } catch (...) {
        // Fewer threads than asked for (the system had none to spare): the team works
        // with the ones it got.
    }
}

void Werkploeg::stop() {
    std::unique_lock lk(m_);
    // Moving volgende_ to n_ hands out no more blocks, and the wait lets every helper leave the
    // round before its exception is dropped.
    volgende_ = n_;
    klaar_.wait(lk, [&] { return bezig_ == 0; });
    fout_ = nullptr;
}

Werkploeg::~Werkploeg() {
    // stop first ends a begun round, so no helper is inside werk when stoppen_ is set and the
    // threads are joined.
    stop();
    {
        std::lock_guard lk(m_);
        stoppen_ = true;
    }
    start_.notify_all();
    for (std::thread& t : draden_) t.join();
}

unsigned& Werkploeg::max_helpers() {
    static unsigned max = UINT_MAX;
    return max;
}

unsigned Werkploeg::processoren() {
    unsigned cpus = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    // A readable affinity mask overrides hardware_concurrency, which may report 0; max keeps the
    // result at least 1.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) cpus = static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(cpus, 1u);
}

unsigned Werkploeg::helpers_voor(std::size_t bytes) {
    constexpr std::size_t kWeinig = 1 << 20;
    if (bytes < kWeinig) return 0;
    // With 4 processors and no limit set, min(3, 7, UINT_MAX) gives 3 helpers.
    return std::min({processoren() - 1, 7u, max_helpers()});
}

std::function<void(bool, std::size_t)>& Werkploeg::bij_blok() {
    static std::function<void(bool, std::size_t)> hook;
    return hook;
}

void Werkploeg::werk(bool helper) {
    for (;;) {
        std::size_t begin = 0, end = 0;
        {
            std::lock_guard lk(m_);
            // Blocks are claimed in order under m_: n_ 10 and blok_ 4 hand out [0,4), [4,8),
            // [8,10).
            if (volgende_ >= n_) return;
            begin = volgende_;
            end = std::min(n_, begin + blok_);
            volgende_ = end;
        }
        try {
            if (const auto& hook = bij_blok()) hook(helper, begin);
            taak_(begin, end);
        } catch (...) {
            std::lock_guard lk(m_);
            // Only the first exception is kept; later ones from blocks already running are lost.
            if (!fout_) fout_ = std::current_exception();
            volgende_ = n_;  // no new blocks start
        }
    }
}

void Werkploeg::helper() {
    std::uint64_t gezien = 0;
    std::unique_lock lk(m_);
    for (;;) {
        // gezien holds the last round this helper joined, so a spurious wakeup never reruns a
        // round.
        start_.wait(lk, [&] { return stoppen_ || ronde_ != gezien; });
        if (stoppen_) return;
        gezien = ronde_;
        lk.unlock();
        werk(true);
        lk.lock();
        if (--bezig_ == 0) klaar_.notify_all();
    }
}

void Werkploeg::begin(std::size_t n, std::size_t blok, Taak taak) {
    {
        std::lock_guard lk(m_);
        taak_ = std::move(taak);
        n_ = n;
        blok_ = std::max<std::size_t>(blok, 1);
        volgende_ = 0;
        fout_ = nullptr;
        // An empty round leaves bezig_ at 0 and wakes no helper, so wacht returns at once.
        if (n == 0) return;
        bezig_ = static_cast<unsigned>(draden_.size());
        ++ronde_;
    }
    if (!draden_.empty()) start_.notify_all();
}

void Werkploeg::wacht() {
    // The caller works blocks too and leaves werk only when none are left to hand out.
    werk(false);
    std::exception_ptr fout;
    {
        std::unique_lock lk(m_);
        klaar_.wait(lk, [&] { return bezig_ == 0; });
        fout = std::exchange(fout_, nullptr);
    }
    if (fout) std::rethrow_exception(fout);
}

void Werkploeg::voer_uit(std::size_t n, std::size_t blok, const Taak& taak) {
    begin(n, blok, taak);
    wacht();
}

}  // namespace qz
