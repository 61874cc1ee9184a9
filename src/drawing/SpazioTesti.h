// Room for the texts a drawer places on a view: the boxes of the texts already there and the
// dimension lines, in plan centimetres, and the search of the nearest free place for a new one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/GrigliaScatole.h"

namespace vilmor {

// An axis-parallel box, plan cm.
struct Scatola {
    float XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    Scatola Spostato(float dx, float dy) const { return {XMin + dx, YMin + dy, XMax + dx, YMax + dy}; }
    void Unisci(const Scatola& r);
};

// The box a text covers as the DXF draws it: as wide as the drawings' font writes it, its
// capitals `altezza` high, from its descenders' foot to above its capitals, turned by `gradi`
// about its point. Horizontal 0 left, 1 centre, 2 right; vertical 0 bottom, 1 middle, 2 top,
// as the drawing primitives take them.
Scatola RiquadroTestoPiano(float x, float y, const std::string& testo, float altezza, float gradi, int oriz,
                            int vert);
// The same for a DXF TEXT at (x, y): vertical 0 baseline, 1 bottom, 2 middle, 3 top.
Scatola RiquadroTestoDxf(float x, float y, const std::string& testo, float altezza, float gradi, int oriz,
                          int vert);

// Whether the segment passes through the inside of the box (Liang-Barsky on the box shrunk by a
// touching margin of 0.01 cm).
bool TrattoNellaScatola(double X1, double Y1, double X2, double Y2, const Scatola& r);
// The moves of a search for a place, nearest first: (i along, j forwards) with |i| and j up to n,
// by distance, then by j, then by |i|, i before -i; none for a negative n. The reaches the
// drawers use are walked on one table made once and never changed, a longer one on a table of
// the walk's own: nothing of a search outlives it.
class MosseVicine {
public:
    explicit MosseVicine(int n);
    // The walk may point into its own table.
    MosseVicine(const MosseVicine&) = delete;
    MosseVicine& operator=(const MosseVicine&) = delete;
    class Passo {
    public:
        const std::pair<int, int>& operator*() const { return *p_; }
        Passo& operator++() {
            ++p_;
            Salta();
            return *this;
        }
        bool operator==(const Passo& o) const { return p_ == o.p_; }

    private:
        friend class MosseVicine;
        Passo(const std::pair<int, int>* p, const std::pair<int, int>* fine, int n) : p_(p), fine_(fine), n_(n) {
            Salta();
        }
        // Past the moves beyond the reach.
        void Salta() {
            while (p_ != fine_ && (p_->first > n_ || p_->first < -n_ || p_->second > n_)) ++p_;
        }
        const std::pair<int, int>* p_;
        const std::pair<int, int>* fine_;
        int n_;
    };
    Passo begin() const { return Passo(inizio_, fine_, n_); }
    Passo end() const { return Passo(fine_, fine_, n_); }

private:
    std::vector<std::pair<int, int>> propria_;
    const std::pair<int, int>* inizio_ = nullptr;
    const std::pair<int, int>* fine_ = nullptr;
    int n_;
};

// The texts and lines are found again by grids, so that a search of thousands of places tests
// only what lies near each; a line drawn again (a dimension repeated) is tested once. The work a
// room does for its searches is bounded: past LavoroMassimo cells and items looked at it is
// spent, and the searches place their texts where they stand, so that no crowd of dimensions,
// however large, makes a drawing take long.
class SpazioTesti {
public:
    // Dimension lines: a text stands on none.
    struct Tratto {
        float X1, Y1, X2, Y2;
        int Gruppo;  // what it belongs to, -1 nothing in particular
    };

    static constexpr long long LavoroMassimo = 4'000'000;

    explicit SpazioTesti(long long lavoroMassimo = LavoroMassimo);
    void AggiungiTesto(const Scatola& r);
    void AggiungiLinea(float X1, float Y1, float X2, float Y2, int gruppo = -1);
    const std::vector<Scatola>& Testi() const { return testi_; }
    const std::vector<Tratto>& Linee() const { return linee_; }
    // The box of every text; all zero while there is none.
    const Scatola& EstensioneTesti() const { return estensione_; }

    // Whether the box covers no text and, with `linee`, no dimension line but those of group
    // `proprie` (touching is not covering).
    bool Libero(const Scatola& r, bool linee = true, int proprie = -1) const;
    // Whether the segment crosses no text.
    bool TrattoLibero(float X1, float Y1, float X2, float Y2) const;

    // The room's work spent: its searches place their texts where they stand.
    bool Esaurito() const { return lavoro_ >= lavoroMassimo_; }

private:
    // One line for every copy of it: the group of the first, and whether another group has one.
    struct Segmento {
        float X1, Y1, X2, Y2;
        int Gruppo;
        bool Altri;
    };
    struct HashCopia {
        size_t operator()(const std::array<uint32_t, 4>& k) const;
    };
    std::vector<Scatola> testi_;
    std::vector<Tratto> linee_;
    std::vector<Segmento> segmenti_;
    std::unordered_map<std::array<uint32_t, 4>, int, HashCopia> copie_;  // a line's bits -> segmenti_
    GrigliaScatole grigliaTesti_, grigliaSegmenti_;
    Scatola estensione_;
    long long lavoroMassimo_;
    mutable long long lavoro_ = 0;
};

// A place to try for a text: its box where it would stand, and the two directions (unit
// vectors) it may move along: `Lungo` either way, `Fuori` only forwards.
struct PostoTesto {
    Scatola Box;
    float LX = 1, LY = 0;
    float FX = 0, FY = 1;
};

struct SceltaPosto {
    int Posto = 0;          // index of the place taken
    float DX = 0, DY = 0;  // its move
};

// The nearest free place: each place as it stands first, in their order, then moved by whole
// steps `passo` along its two directions, the smaller moves first, as far as `passi` steps. A
// place is free when the room has it free (the lines of group `proprie` aside) and `accetta`
// (when given) takes it. Where none is free of texts and lines, the nearest free of texts
// alone; where none is within reach, the nearest straight forwards that covers no text, further
// than `passi` steps if need be. Only without steps to take, or in a room whose work is spent,
// the first place as it stands.
SceltaPosto CercaPosto(const SpazioTesti& spazio, const std::vector<PostoTesto>& posti, float passo, int passi,
                       const std::function<bool(const SceltaPosto&, const Scatola&)>& accetta = {},
                       int proprie = -1);

}  // namespace vilmor
