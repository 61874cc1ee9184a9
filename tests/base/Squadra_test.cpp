// Work parted among kept threads: every part done once, whatever the threads asked for, call
// after call, and from callers on several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <set>
#include <thread>
#include <vector>

#include "base/Squadra.h"

using namespace vilmor;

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
