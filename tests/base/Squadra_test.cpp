// Work parted among kept threads: every part done once, whatever the threads asked for, call
// after call, and from callers on several threads at once; as many threads as asked and the
// cores allow, and no more woken, a wake for nothing counted; a part that throws, a call from a
// part and a forked child that exits, also one forked right after the first call; the counters
// read while the threads start.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Squadra.h"

using namespace vilmor;
using namespace std::chrono_literals;

namespace {

// Waits at `l` as a part does, giving up after a while: a pool with fewer threads than the
// parts need fails the test rather than holding it for ever.
bool Incontro(std::latch& l) {
    l.count_down();
    const auto fine = std::chrono::steady_clock::now() + 30s;
    while (!l.try_wait()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

// The threads that do a call's parts on `fili`. Its first `fili` parts wait for each other,
// so each is on a thread of its own; every part holds its thread a moment, so that a thread
// the call did not ask for would take some.
int FiliDiUnaChiamata(int fili) {
    std::latch incontro(fili);
    std::atomic<bool> incontrati{true};
    std::mutex m;
    std::set<std::thread::id> chi;
    InParallelo(8 * fili, fili, [&](int k) {
        {
            std::lock_guard<std::mutex> l(m);
            chi.insert(std::this_thread::get_id());
        }
        if (k < fili && !Incontro(incontro)) incontrati = false;
        std::this_thread::sleep_for(1ms);
    });
    EXPECT_TRUE(incontrati.load()) << "fewer threads than " << fili;
    return static_cast<int>(chi.size());
}

// `corpo` in a forked child, which ends with std::exit as a program ends: its exit status,
// 128 + the signal that ended it, or -1 when it has not ended within `limite`.
int NelFiglio(int (*corpo)(), std::chrono::seconds limite = 60s) {
    std::fflush(nullptr);
    const pid_t figlio = fork();
    if (figlio == 0) std::exit(corpo());
    if (figlio < 0) return -2;
    const auto fine = std::chrono::steady_clock::now() + limite;
    int stato = 0;
    for (;;) {
        const pid_t r = waitpid(figlio, &stato, WNOHANG);
        if (r == figlio) break;
        if (r < 0 || std::chrono::steady_clock::now() > fine) {
            kill(figlio, SIGKILL);
            waitpid(figlio, &stato, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

// ThreadSanitizer stops a forked child that starts threads of its own.
#if defined(__SANITIZE_THREAD__)
constexpr bool SottoThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool SottoThreadSanitizer = true;
#else
constexpr bool SottoThreadSanitizer = false;
#endif
#else
constexpr bool SottoThreadSanitizer = false;
#endif

// `corpo` on a thread of its own, waited for at most `limite`: a call that never returns ends
// this test binary naming the test, rather than holding it until the test runner gives up.
void EntroIlLimite(std::chrono::seconds limite, std::function<void()> corpo) {
    std::packaged_task<void()> compito(std::move(corpo));
    std::future<void> fatto = compito.get_future();
    std::thread filo(std::move(compito));
    if (fatto.wait_for(limite) == std::future_status::ready) {
        filo.join();
        fatto.get();
        return;
    }
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "%s.%s: FAILED: still running after %lld s\n", t->test_suite_name(), t->name(),
                 static_cast<long long>(limite.count()));
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

TEST(Squadra, OgniParteUnaVolta) {
    struct Caso {
        int n, fili;
    };
    // Calls that grow the kept threads, shrink what they ask for and grow it again.
    const Caso casi[] = {{0, 4}, {1, 4}, {7, 1}, {100, 2}, {1000, 8}, {3, 8}, {500, 3}, {64, 16}, {10, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.n) + " parti, " + std::to_string(c.fili) + " fili");
        std::vector<std::atomic<int>> fatte(static_cast<size_t>(c.n));
        std::mutex m;
        std::set<std::thread::id> chi;
        InParallelo(c.n, c.fili, [&](int k) {
            fatte[static_cast<size_t>(k)].fetch_add(1);
            std::lock_guard<std::mutex> l(m);
            chi.insert(std::this_thread::get_id());
        });
        for (int k = 0; k < c.n; ++k) EXPECT_EQ(fatte[static_cast<size_t>(k)].load(), 1) << k;
        EXPECT_LE(static_cast<int>(chi.size()), std::max(c.fili, 1));
    }
}

TEST(Squadra, ChiamateDaPiuFili) {
    constexpr int Chiamanti = 4, Parti = 2000;
    std::vector<std::vector<std::atomic<int>>> fatte(Chiamanti);
    for (auto& f : fatte) f = std::vector<std::atomic<int>>(Parti);
    std::vector<std::thread> chiamanti;
    for (int c = 0; c < Chiamanti; ++c)
        chiamanti.emplace_back([&fatte, c] {
            for (int volta = 0; volta < 5; ++volta)
                InParallelo(Parti / 5, 3, [&fatte, c, volta](int k) {
                    fatte[static_cast<size_t>(c)][static_cast<size_t>(volta * Parti / 5 + k)].fetch_add(1);
                });
        });
    for (std::thread& t : chiamanti) t.join();
    for (const auto& f : fatte)
        for (const auto& n : f) EXPECT_EQ(n.load(), 1);
}

// As many threads as the call asks for, no more, even when more are kept from an earlier call.
TEST(Squadra, FiliQuantiChiesti) {
    const int nuclei = NucleiDisponibili();
    if (nuclei < 2) GTEST_SKIP() << "the process may use one core: no call is given a kept thread";
    // All the cores first, so that the kept threads outnumber what the later calls ask for.
    for (const int fili : {nuclei, 2, 3, nuclei - 1}) {
        if (fili < 2 || fili > nuclei) continue;
        SCOPED_TRACE(std::to_string(fili) + " fili");
        EXPECT_EQ(FiliDiUnaChiamata(fili), fili);
    }
}

// A part that throws, on the calling thread or on a kept one: the parts not yet taken are
// left, those under way end before the call does, the exception reaches the caller, and the
// pool works on.
TEST(Squadra, UnaParteCheLancia) {
    const int fili = std::min(NucleiDisponibili(), 4);
    if (fili < 2) GTEST_SKIP() << "one core";
    struct Caso {
        const char* nome;
        bool chiamante;
    };
    const Caso casi[] = {{"sul filo che chiama", true}, {"su un filo tenuto", false}};
    const std::thread::id io = std::this_thread::get_id();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        constexpr int Parti = 200;
        std::latch incontro(fili);
        std::atomic<bool> lanciata{false};
        std::atomic<int> fatte{0};
        try {
            InParallelo(Parti, fili, [&](int k) {
                if (k < fili) Incontro(incontro);
                fatte.fetch_add(1);
                if ((std::this_thread::get_id() == io) == c.chiamante && !lanciata.exchange(true))
                    throw std::runtime_error(c.nome);
                std::this_thread::sleep_for(2ms);
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.nome);
        }
        const int tornata = fatte.load();
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(fatte.load(), tornata) << "parts still done after the call";
        EXPECT_LT(tornata, Parti);
        EXPECT_EQ(FiliDiUnaChiamata(fili), fili);
    }
}

// A call wakes only the kept threads it asks for: after a call that started them all, no call,
// whatever it asks and asked before, wakes a kept thread for nothing.
TEST(Squadra, SvegliaSoloIFiliChiesti) {
    const int nuclei = NucleiDisponibili();
    if (nuclei < 3) GTEST_SKIP() << "fewer than three cores: no kept thread a call could leave asleep";
    ASSERT_EQ(FiliDiUnaChiamata(nuclei), nuclei);
    ASSERT_EQ(static_cast<int>(SveglieVaneFiliTenuti().size()), nuclei - 1);
    for (const int fili : {2, nuclei - 1, 3, 2, nuclei, 2}) {
        if (fili < 2 || fili > nuclei) continue;
        SCOPED_TRACE(std::to_string(fili) + " fili");
        for (int volta = 0; volta < 20; ++volta) {
            const std::vector<long long> prima = SveglieVaneFiliTenuti();
            InParallelo(4 * fili, fili, [](int) { std::this_thread::sleep_for(50us); });
            const std::vector<long long> dopo = SveglieVaneFiliTenuti();
            ASSERT_EQ(dopo.size(), prima.size());
            for (size_t i = 0; i < dopo.size(); ++i) EXPECT_EQ(dopo[i], prima[i]) << "kept thread " << i << " woken for nothing";
        }
    }
}

// The counter the test above reads sees a wake for nothing: a kept thread woken with no call for
// it, as a call that woke them all would, counts it.
TEST(Squadra, SvegliaVanaContata) {
    const int nuclei = NucleiDisponibili();
    if (nuclei < 2) GTEST_SKIP() << "the process may use one core: no kept thread";
    // Every kept thread has had the wake of the call that asked for it: none is owed.
    ASSERT_EQ(FiliDiUnaChiamata(nuclei), nuclei);
    const std::vector<long long> prima = SveglieVaneFiliTenuti();
    ASSERT_EQ(static_cast<int>(prima.size()), nuclei - 1);
    SvegliaFiliTenutiPerNulla();
    // Each counts it once it has the lock again.
    const auto fine = std::chrono::steady_clock::now() + 30s;
    std::vector<long long> dopo = SveglieVaneFiliTenuti();
    auto contate = [&] {
        for (size_t i = 0; i < dopo.size(); ++i)
            if (dopo[i] <= prima[i]) return false;
        return true;
    };
    while (!contate() && std::chrono::steady_clock::now() < fine) {
        std::this_thread::sleep_for(1ms);
        dopo = SveglieVaneFiliTenuti();
    }
    for (size_t i = 0; i < dopo.size(); ++i) EXPECT_GT(dopo[i], prima[i]) << "kept thread " << i << "'s wake not counted";
    // The pool works on.
    EXPECT_EQ(FiliDiUnaChiamata(nuclei), nuclei);
}

// The counters read from another thread all through the first call of the process, while it
// starts the kept threads: each read a list of the threads started so far, none lost.
TEST(Squadra, SveglieLetteMentreSiAvvianoIFili) {
    const int nuclei = NucleiDisponibili();
    if (nuclei < 2) GTEST_SKIP() << "the process may use one core: a call starts no thread";
    std::atomic<bool> fine{false};
    size_t massimo = 0;
    std::thread lettore([&] {
        while (!fine.load()) massimo = std::max(massimo, SveglieVaneFiliTenuti().size());
    });
    EXPECT_EQ(FiliDiUnaChiamata(nuclei), nuclei);
    fine = true;
    lettore.join();
    EXPECT_LE(massimo, static_cast<size_t>(nuclei - 1));
    EXPECT_EQ(SveglieVaneFiliTenuti().size(), static_cast<size_t>(nuclei - 1));
}

// A part that parts its own work: every inner part done once, and no deadlock: a call that
// never ends fails the test within a bound.
TEST(Squadra, ChiamataDaUnaParte) {
    constexpr int Fuori = 8, Dentro = 50;
    std::vector<std::atomic<int>> fatte(Fuori * Dentro);
    EntroIlLimite(30s, [&] {
        InParallelo(Fuori, 4, [&](int i) {
            InParallelo(Dentro, 4, [&](int j) { fatte[static_cast<size_t>(i * Dentro + j)].fetch_add(1); });
        });
    });
    for (const auto& n : fatte) EXPECT_EQ(n.load(), 1);
}

// A child forked right after the first call of a pool, while its threads have only just
// started: it holds no lock one of them held, and exits. Each round in a process of its own,
// so that its call is the first of its pool.
TEST(Squadra, FiglioSubitoDopoLaPrimaChiamata) {
    if (SottoThreadSanitizer) GTEST_SKIP() << "ThreadSanitizer stops a forked child that starts threads";
    if (NucleiDisponibili() < 2) GTEST_SKIP() << "the process may use one core: a call starts no thread";
    for (int giro = 0; giro < 15; ++giro) {
        SCOPED_TRACE("giro " + std::to_string(giro));
        const int stato = NelFiglio([] {
            std::atomic<int> fatte{0};
            InParallelo(64, 8, [&](int) { fatte.fetch_add(1); });
            if (fatte.load() != 64) return 2;
            return NelFiglio([] { return 0; }, 10s) == 0 ? 0 : 3;
        });
        ASSERT_EQ(stato, 0) << (stato == 3 ? "the child forked after the call did not exit" : "");
    }
}

// A child forked after a call has none of its parent's threads: it exits cleanly, makes a pool
// of its own, and counts the cores it is held to.
TEST(Squadra, FiglioDopoUnaChiamata) {
    if (SottoThreadSanitizer) GTEST_SKIP() << "ThreadSanitizer stops a forked child that starts threads";
    struct Caso {
        const char* nome;
        int (*corpo)();
        int stato;
    };
    const Caso casi[] = {
        {"esce", [] { return 0; }, 0},
        {"chiama ed esce",
         [] {
             std::vector<std::atomic<int>> fatte(1000);
             InParallelo(1000, 4, [&](int k) { fatte[static_cast<size_t>(k)].fetch_add(1); });
             return std::all_of(fatte.begin(), fatte.end(), [](const auto& n) { return n.load() == 1; }) ? 0 : 1;
         },
         0},
        {"tenuto a un nucleo",
         [] {
             cpu_set_t insieme, uno;
             if (sched_getaffinity(0, sizeof insieme, &insieme) != 0) return 100;
             CPU_ZERO(&uno);
             for (int c = 0; c < CPU_SETSIZE; ++c)
                 if (CPU_ISSET(c, &insieme)) {
                     CPU_SET(c, &uno);
                     break;
                 }
             if (sched_setaffinity(0, sizeof uno, &uno) != 0) return 101;
             if (NucleiDisponibili() != 1) return 102;
             std::mutex m;
             std::set<std::thread::id> chi;
             InParallelo(64, 4, [&](int) {
                 {
                     std::lock_guard<std::mutex> l(m);
                     chi.insert(std::this_thread::get_id());
                 }
                 std::this_thread::sleep_for(1ms);
             });
             return static_cast<int>(chi.size());
         },
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::atomic<int> fatte{0};
        InParallelo(100, std::min(NucleiDisponibili(), 4), [&](int) { fatte.fetch_add(1); });
        ASSERT_EQ(fatte.load(), 100);
        EXPECT_EQ(NelFiglio(c.corpo), c.stato);
    }
}
