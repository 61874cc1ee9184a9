#include "base/Squadra.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace vilmor {
namespace {

// Set while this thread does a part. The pool is held by the call that part belongs to, so a
// call made from there does its own parts.
thread_local bool inParte = false;

class InParte {
public:
    InParte() : prima_(inParte) { inParte = true; }
    ~InParte() { inParte = prima_; }
    InParte(const InParte&) = delete;
    InParte& operator=(const InParte&) = delete;

private:
    bool prima_;
};

class Squadra {
public:
    // One kept thread for each core the process may use, but the caller's: more would only
    // take turns on the same cores.
    // Room for every kept thread from the start: a push cannot throw. The counters have theirs
    // too, never moved nor resized, so a reader on any thread reads them without a lock.
    Squadra()
        : massimo_(NucleiDisponibili() - 1),
          vane_(std::make_unique<std::atomic<long long>[]>(static_cast<size_t>(std::max(massimo_, 0)))) {
        fili_.reserve(static_cast<size_t>(massimo_));
    }

    ~Squadra() {
        {
            std::lock_guard<std::mutex> l(m_);
            fine_ = true;
        }
        for (const auto& f : fili_) f->chiamata.notify_one();
        fili_.clear();  // each joined
    }

    Squadra(const Squadra&) = delete;
    Squadra& operator=(const Squadra&) = delete;

    void Esegui(int n, int fili, const std::function<void(int)>& f) {
        std::lock_guard<std::mutex> turno(turno_);
        const int aiuti = Aiuti(std::min(fili, n) - 1);
        {
            std::lock_guard<std::mutex> l(m_);
            lavoro_ = &f;
            n_ = n;
            aiuti_ = aiuti;
            errore_ = nullptr;
            fermo_.store(false, std::memory_order_relaxed);
            prossimo_.store(0, std::memory_order_relaxed);
            ++giro_;
            for (int i = 0; i < aiuti; ++i) fili_[static_cast<size_t>(i)]->chiesto = giro_;
        }
        // Only those the call asks for: the others sleep through it.
        for (int i = 0; i < aiuti; ++i) fili_[static_cast<size_t>(i)]->chiamata.notify_one();
        Prendi(f, n);
        // No one joins once the work is withdrawn; those at it finish what they took, as f
        // lives on the caller's stack.
        std::exception_ptr errore;
        {
            std::unique_lock<std::mutex> l(m_);
            lavoro_ = nullptr;
            aiuti_ = 0;  // one woken late stays asleep
            finito_.wait(l, [this] { return attivi_ == 0; });
            errore = std::exchange(errore_, nullptr);
        }
        if (errore) std::rethrow_exception(errore);
    }

    std::vector<long long> SveglieVane() const {
        std::vector<long long> r(static_cast<size_t>(contati_.load(std::memory_order_acquire)));
        for (size_t i = 0; i < r.size(); ++i) r[i] = vane_[i].load(std::memory_order_relaxed);
        return r;
    }

    // Every kept thread woken with no call for it.
    void SvegliaPerNulla() {
        std::lock_guard<std::mutex> l(m_);
        for (const auto& f : fili_) f->chiamata.notify_one();
    }

    // A forked child's pools its parent left: their threads are not in the child, so they are
    // never joined nor freed, only kept where they can be reached.
    Squadra* abbandonataPrima = nullptr;

private:
    // A kept thread and what wakes it.
    struct Filo {
        std::condition_variable chiamata;
        uint64_t chiesto = 0;    // the last call that asked for it
        uint64_t consumato = 0;  // the last call whose wake it has had
        std::jthread filo;       // last, so it is joined before the rest goes
    };

    // The kept threads a call may have, started as first needed; fewer where no more start.
    int Aiuti(int chiesti) {
        chiesti = std::clamp(chiesti, 0, massimo_);
        while (fili_.size() < static_cast<size_t>(chiesti)) {
            const int indice = static_cast<int>(fili_.size());
            try {
                auto nuovo = std::make_unique<Filo>();
                Filo& f = *nuovo;
                {
                    std::lock_guard<std::mutex> l(m_);
                    fili_.push_back(std::move(nuovo));
                }
                try {
                    f.filo = std::jthread([this, indice, &f] { Aspetta(indice, f); });
                } catch (...) {
                    std::lock_guard<std::mutex> l(m_);
                    fili_.pop_back();
                    throw;
                }
                contati_.store(indice + 1, std::memory_order_release);
            } catch (...) {
                break;
            }
        }
        // Back only with every thread started and waiting: a child forked after a call finds
        // none half way through its start, holding a lock of the runtime's.
        std::unique_lock<std::mutex> l(m_);
        pronto_.wait(l, [this] { return pronti_ == static_cast<int>(fili_.size()); });
        return std::min(chiesti, static_cast<int>(fili_.size()));
    }

    void Prendi(const std::function<void(int)>& f, int n) {
        InParte in;
        for (int k; !fermo_.load(std::memory_order_relaxed) &&
                    (k = prossimo_.fetch_add(1, std::memory_order_relaxed)) < n;) {
            try {
                f(k);
            } catch (...) {
                std::lock_guard<std::mutex> l(m_);
                if (!errore_) errore_ = std::current_exception();
                fermo_.store(true, std::memory_order_relaxed);
            }
        }
    }

    // Kept thread `indice` (from 0): at each call that asks for it, at work.
    void Aspetta(int indice, Filo& io) {
        std::unique_lock<std::mutex> l(m_);
        uint64_t visto = giro_;
        ++pronti_;
        pronto_.notify_all();
        for (;;) {
            // Every return from the wait is looked at: the wake of a call that asked for this
            // thread (it may come after that call has ended, its work done by others), or a wake
            // for nothing, which a call sent to a thread it does not want.
            while (!fine_ && !(giro_ != visto && indice < aiuti_)) {
                io.chiamata.wait(l);
                if (io.chiesto > io.consumato) io.consumato = io.chiesto;
                else vane_[static_cast<size_t>(indice)].fetch_add(1, std::memory_order_relaxed);
            }
            if (fine_) return;
            visto = giro_;
            if (!lavoro_) continue;
            const std::function<void(int)>* f = lavoro_;
            const int n = n_;
            ++attivi_;
            l.unlock();
            Prendi(*f, n);
            l.lock();
            if (--attivi_ == 0) finito_.notify_all();
        }
    }

    const int massimo_;
    std::mutex turno_;  // one call at a time
    std::mutex m_;
    std::condition_variable finito_, pronto_;
    const std::function<void(int)>* lavoro_ = nullptr;
    int n_ = 0;
    int aiuti_ = 0;  // kept threads the call under way asks for
    std::atomic<int> prossimo_{0};
    std::atomic<bool> fermo_{false};  // a part threw: take no more
    std::exception_ptr errore_;
    uint64_t giro_ = 0;
    int attivi_ = 0;
    int pronti_ = 0;  // kept threads started and at their wait
    bool fine_ = false;
    // Each kept thread's returns from its wait with no call's wake owed to it, by its index, and
    // how many threads have started: what SveglieVane reads.
    const std::unique_ptr<std::atomic<long long>[]> vane_;
    std::atomic<int> contati_{0};
    std::vector<std::unique_ptr<Filo>> fili_;  // last, so they are joined before the rest goes
};

// The process's pool, made at the first call that needs it and joined at exit.
std::atomic<Squadra*> attuale{nullptr};
Squadra* abbandonate = nullptr;

struct Custode {
    ~Custode() { delete attuale.exchange(nullptr); }
} custode;

#ifdef __linux__
// In a forked child: the parent's pool is set aside untouched, and the child's first call
// makes its own.
void Abbandona() {
    if (Squadra* s = attuale.exchange(nullptr)) {
        s->abbandonataPrima = abbandonate;
        abbandonate = s;
    }
}
#endif

Squadra& LaSquadra() {
    Squadra* s = attuale.load(std::memory_order_acquire);
    if (s) return *s;
#ifdef __linux__
    [[maybe_unused]] static const int registrata = pthread_atfork(nullptr, nullptr, &Abbandona);
#endif
    auto nuova = std::make_unique<Squadra>();
    if (attuale.compare_exchange_strong(s, nuova.get(), std::memory_order_acq_rel)) return *nuova.release();
    return *s;
}

}  // namespace

void InParallelo(int n, int fili, const std::function<void(int)>& f) {
    if (n <= 0) return;
    if (fili < 2 || n < 2 || inParte) {
        for (int k = 0; k < n; ++k) f(k);
        return;
    }
    LaSquadra().Esegui(n, fili, f);
}

std::vector<long long> SveglieVaneFiliTenuti() {
    Squadra* s = attuale.load(std::memory_order_acquire);
    return s ? s->SveglieVane() : std::vector<long long>{};
}

void SvegliaFiliTenutiPerNulla() {
    if (Squadra* s = attuale.load(std::memory_order_acquire)) s->SvegliaPerNulla();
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
