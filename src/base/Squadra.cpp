#include "base/Squadra.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace vilmor {
namespace {

class Squadra {
public:
    ~Squadra() {
        {
            std::lock_guard<std::mutex> l(m_);
            fine_ = true;
        }
        chiamata_.notify_all();
        for (std::thread& t : fili_) t.join();
    }

    void Esegui(int n, int fili, const std::function<void(int)>& f) {
        std::lock_guard<std::mutex> turno(turno_);
        {
            std::lock_guard<std::mutex> l(m_);
            for (size_t k = fili_.size(); k + 1 < static_cast<size_t>(fili); ++k) {
                try {
                    fili_.emplace_back([this, k] { Aspetta(static_cast<int>(k)); });
                } catch (...) {
                    break;
                }
            }
            lavoro_ = &f;
            n_ = n;
            aiuti_ = fili - 1;
            prossimo_.store(0, std::memory_order_relaxed);
            ++giro_;
        }
        chiamata_.notify_all();
        Prendi(f, n);
        // No one joins once the work is withdrawn; those at it finish what they took.
        std::unique_lock<std::mutex> l(m_);
        lavoro_ = nullptr;
        finito_.wait(l, [this] { return attivi_ == 0; });
    }

private:
    void Prendi(const std::function<void(int)>& f, int n) {
        for (int k; (k = prossimo_.fetch_add(1, std::memory_order_relaxed)) < n;) f(k);
    }

    // Kept thread `indice` (from 0): at each call that asks for it, at work.
    void Aspetta(int indice) {
        uint64_t visto = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            chiamata_.wait(l, [&] { return fine_ || giro_ != visto; });
            if (fine_) return;
            visto = giro_;
            if (!lavoro_ || indice >= aiuti_) continue;
            const std::function<void(int)>* f = lavoro_;
            const int n = n_;
            ++attivi_;
            l.unlock();
            Prendi(*f, n);
            l.lock();
            if (--attivi_ == 0) finito_.notify_all();
        }
    }

    std::mutex turno_;  // one call at a time
    std::mutex m_;
    std::condition_variable chiamata_, finito_;
    std::vector<std::thread> fili_;
    const std::function<void(int)>* lavoro_ = nullptr;
    int n_ = 0;
    int aiuti_ = 0;  // kept threads the call asks for
    std::atomic<int> prossimo_{0};
    uint64_t giro_ = 0;
    int attivi_ = 0;
    bool fine_ = false;
};

}  // namespace

void InParallelo(int n, int fili, const std::function<void(int)>& f) {
    if (n <= 0) return;
    if (fili < 2 || n < 2) {
        for (int k = 0; k < n; ++k) f(k);
        return;
    }
    static Squadra squadra;
    squadra.Esegui(n, fili, f);
}

int NucleiDisponibili() {
#ifdef __linux__
    // The cores the process is held to, which may be fewer than the machine's.
    cpu_set_t insieme;
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) return std::max(CPU_COUNT(&insieme), 1);
#endif
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

}  // namespace vilmor
