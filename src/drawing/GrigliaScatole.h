// Items found again by the square cells of a grid that their boxes reach, so that a search of
// thousands of places tests only what lies near each of them, in plan centimetres. An item whose
// box is no finite box or reaches more than MaxCelle cells is tested by every search, and a
// search whose box is such tests every item.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vilmor {

class GrigliaScatole {
public:
    static constexpr int64_t MaxCelle = 4096;

    // `cella`: the side of the cells, cm (about the size of the boxes searched).
    explicit GrigliaScatole(float cella);

    // The next item, numbered from 0 in the order added, with its box.
    void Aggiungi(float XMin, float YMin, float XMax, float YMax);
    int Numero() const { return numero_; }

    // Calls f with the number of each item whose cells the box reaches, once each, until f
    // returns true; then true. `lavoro`, when given, grows by the cells and the items looked at.
    template <class F>
    bool Ognuna(float XMin, float YMin, float XMax, float YMax, F&& f, long long* lavoro = nullptr) const;

private:
    bool Celle(float XMin, float YMin, float XMax, float YMax, int64_t& x0, int64_t& y0, int64_t& x1,
               int64_t& y1) const;
    static uint64_t Chiave(int64_t x, int64_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }

    float cella_;
    int numero_ = 0;
    std::unordered_map<uint64_t, std::vector<int>> griglia_;
    std::vector<int> grandi_;  // items too large for the grid
    mutable std::vector<uint32_t> visto_;
    mutable uint32_t giro_ = 0;
};

template <class F>
bool GrigliaScatole::Ognuna(float XMin, float YMin, float XMax, float YMax, F&& f, long long* lavoro) const {
    long long fatto = 0;
    struct Conta {
        long long& fatto;
        long long* lavoro;
        ~Conta() {
            if (lavoro) *lavoro += fatto;
        }
    } conta{fatto, lavoro};
    if (numero_ == 0) return false;
    int64_t x0, y0, x1, y1;
    if (!Celle(XMin, YMin, XMax, YMax, x0, y0, x1, y1)) {
        for (int i = 0; i < numero_; ++i) {
            ++fatto;
            if (f(i)) return true;
        }
        return false;
    }
    if (visto_.size() < static_cast<size_t>(numero_)) visto_.resize(static_cast<size_t>(numero_), 0);
    if (++giro_ == 0) std::fill(visto_.begin(), visto_.end(), 0), giro_ = 1;
    auto prova = [&](int i) {
        if (visto_[static_cast<size_t>(i)] == giro_) return false;
        visto_[static_cast<size_t>(i)] = giro_;
        ++fatto;
        return static_cast<bool>(f(i));
    };
    for (const int i : grandi_)
        if (prova(i)) return true;
    for (int64_t x = x0; x <= x1; ++x)
        for (int64_t y = y0; y <= y1; ++y) {
            ++fatto;
            const auto c = griglia_.find(Chiave(x, y));
            if (c == griglia_.end()) continue;
            for (const int i : c->second)
                if (prova(i)) return true;
        }
    return false;
}

}  // namespace vilmor
