// Slab files generated for the tests and benchmarks: a large one with its results in the file,
// and flat slabs on a grid of columns with their design-data file and computed punching.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Punto.h"
#include "tools/StampaModello.h"

namespace vilmor::prova {

// What the slab reader holds of a plan position: the value written, as a 4-byte real, less the
// origin, to 0.1 cm.
inline float ComeLetta(double scritto, float origine) {
    const float d = static_cast<float>(scritto) - origine;
    return static_cast<float>(std::nearbyint(static_cast<double>(d) * 10.0) / 10.0);
}

// n nodes, `lato` to a row, and n elements whose corners take nodes three apart; the whole slab
// moved by (dx, dy) in its plan, bar direction 1 at `angolo1` degrees. `comeLetta`: the slab as a
// reader holds it moved there (every plan position rounded to what its 4-byte reals keep),
// written moved back, so that it reads at the origin as exactly the moved slab less (dx, dy).
inline std::string SolettaInGriglia(int n, int lato, double dx = 0, double dy = 0, double angolo1 = 0,
                                    bool comeLetta = false) {
    const float ox = 1520.5f, oy = 812.5f;
    // A node's position is read as it is written; the geometry's less the origin.
    auto nodo = [&](double v, double d) {
        return comeLetta ? dump::Num(static_cast<double>(static_cast<float>(v + d)) - d) : dump::Num(v + d);
    };
    auto geometria = [&](double v, double d, float o) {
        return comeLetta ? dump::Num(static_cast<double>(ComeLetta(v + d, o)) - d + o) : dump::Num(v + d);
    };
    std::string s;
    s.reserve(static_cast<size_t>(n) * 640);
    auto riga = [&](const std::string& r) { s += r + "\r\n"; };
    riga("4");
    riga("1");
    riga("1");
    riga("1520.5,812.5");
    for (const char* v : {"0", "0", "0", "3", "20", "10", "25", "10", "25", "12", "20", "10", "14"}) riga(v);
    riga(dump::Num(angolo1));
    riga("90");
    riga(std::to_string(n));
    for (int i = 0; i < n; ++i) {
        const double x = (i % lato) * 37.5, y = (i / lato) * 37.5;
        riga(std::to_string(i + 1) + "," + nodo(x, dx) + "," + nodo(y, dy));
        riga(dump::Num(2.6 + (i % 97) * 0.01) + "," + dump::Num(0.65 + (i % 13) * 0.01) + ",1.37,0.08");
        riga(dump::Num((i % 7) * 0.05) + ",0");
        riga("-1.33,-2.49,-4.52,-3.93");
        riga("0");
    }
    riga(std::to_string(n));
    for (int e = 0; e < n; ++e) {
        riga(std::to_string(e + 1) + ",0");
        for (int k = 0; k < 4; ++k) {
            int q = (e + k * 3) % n;
            riga(std::to_string(q + 1) + "," + std::to_string(q));
            riga(dump::Num(1.25 + (q % 31) * 0.01) + ",0.4");
            riga("2.96,1.5");
            riga(dump::Num((q % 5) * 0.1) + ",0");
        }
    }
    riga("4");
    for (const auto& [x, y] : {std::pair{1520.5, 812.5}, {2720.5, 812.5}, {2720.5, 1712.5}, {1520.5, 1712.5}})
        riga(geometria(x, dx, ox) + "," + geometria(y, dy, oy));
    for (int i = 0; i < 5; ++i) riga("-1");
    riga("25");
    riga("\"SOL.DAT\"");
    return s;
}

// A flat slab on a grid of square columns `LatoPilastro` cm wide, `CampateX` x `CampateY` bays of
// `InterasseX` x `InterasseY` cm between column centres, the slab reaching `Fascia` cm beyond the
// outer columns' centres. Its origin is written at `OrigineX`, `OrigineY`.
struct SolettaPiana {
    int CampateX = 3, CampateY = 2;
    float InterasseX = 500, InterasseY = 500;
    float Fascia = 50;
    float LatoPilastro = 30;
    float Spessore = 28, Copriferro = 3;
    float OrigineX = 1000, OrigineY = 500;
    // The bar directions: direction 1 from the x axis, direction 2 from direction 1 (degrees).
    float AngoloDir1 = 0, AngoloDir2 = 90;
    std::vector<Punto> Foro;  // an opening, from the outline's lower left corner; none if empty
    // The punching area asked for each stud, cm2 (the studs laid are of 12 mm, 1.131 cm2).
    double AreaPerPiolo = 0.75;
};

// The slab file (version 3, results in the design-data file it names) of a flat slab: outline,
// columns numbered row by row from the bottom left, thickness.
inline std::string FileSolettaPiana(const SolettaPiana& s, const std::string& nomeDati) {
    std::string t;
    auto riga = [&](const std::string& r) { t += r + "\r\n"; };
    auto punto = [&](double x, double y) { riga(dump::Num(x + s.OrigineX) + "," + dump::Num(y + s.OrigineY)); };
    const double L = 2.0 * s.Fascia + s.CampateX * static_cast<double>(s.InterasseX);
    const double H = 2.0 * s.Fascia + s.CampateY * static_cast<double>(s.InterasseY);
    riga("3");
    riga("1");
    riga("0");
    riga(dump::Num(s.OrigineX) + "," + dump::Num(s.OrigineY));
    riga("4");
    punto(0, 0);
    punto(0, H);
    punto(L, H);
    punto(L, 0);
    if (!s.Foro.empty()) {
        riga(std::to_string(s.Foro.size()));
        for (const Punto& q : s.Foro) punto(q.X, q.Y);
    }
    riga("-1");
    const double r = s.LatoPilastro / 2.0;
    int numero = 0;
    for (int j = 0; j <= s.CampateY; ++j)
        for (int i = 0; i <= s.CampateX; ++i) {
            const double x = s.Fascia + i * static_cast<double>(s.InterasseX);
            const double y = s.Fascia + j * static_cast<double>(s.InterasseY);
            riga("4");
            riga(std::to_string(++numero) + ",0");
            punto(x, y);
            punto(x - r, y + r);
            punto(x + r, y + r);
            punto(x + r, y - r);
            punto(x - r, y - r);
        }
    riga("-1");
    riga("-1");
    riga("-1");
    riga(dump::Num(s.Spessore));
    riga("\"" + nomeDati + "\"");
    return t;
}

// Its design-data file: the analysis mesh on the column lines and the bays' middles and edges,
// a little steel required everywhere, and at every column a computed radial punching record,
// its studs differing from column to column.
inline std::string FileDatiSolettaPiana(const SolettaPiana& s) {
    std::string t;
    auto riga = [&](const std::string& r) { t += r + "\r\n"; };
    riga("DATIPROG 3");
    for (const char* r : {"1, Combinazioni", "0, Non usato", "0, Non usato"}) riga(r);
    riga(dump::Num(s.Copriferro) + ", Copriferro");
    for (const char* r : {"20, Passo sup. 1", "10, Diametro sup. 1", "25, Passo sup. 2", "10, Diametro sup. 2",
                          "14, Integrativa 1", "0, Integrativa 2"})
        riga(r);
    riga(dump::Num(s.AngoloDir1) + ", Angolo dir. 1");
    riga(dump::Num(s.AngoloDir2) + ", Angolo dir. 2");
    for (const char* r : {"10,10,14,12,10,0", "20,25,25,20"}) riga(r);
    riga("Elem  Nodo  X  Y  Z  Ai1  Ai2  As1  As2  T1  T2  Coeff  Atot  Apiolo  Pioli  Listelli  Tipo  Stato");
    riga("-----");
    auto linee = [&](int campate, float interasse) {
        std::vector<double> v = {0};
        for (int i = 0; i <= campate; ++i) {
            v.push_back(s.Fascia + i * static_cast<double>(interasse));
            if (i < campate) v.push_back(s.Fascia + (i + 0.5) * interasse);
        }
        v.push_back(2.0 * s.Fascia + campate * static_cast<double>(interasse));
        return v;
    };
    const std::vector<double> xs = linee(s.CampateX, s.InterasseX), ys = linee(s.CampateY, s.InterasseY);
    const int nx = static_cast<int>(xs.size());
    int colonna = 0;
    std::vector<int> pilastro(xs.size() * ys.size(), -1);
    for (size_t j = 1; j + 1 < ys.size(); j += 2)
        for (size_t i = 1; i + 1 < xs.size(); i += 2) pilastro[j * xs.size() + i] = colonna++;
    int elemento = 0;
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            ++elemento;
            const size_t angoli[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            for (const auto& a : angoli) {
                const size_t n = a[1] * static_cast<size_t>(nx) + a[0];
                std::string r = std::to_string(elemento) + "," + std::to_string(n + 1) + "," +
                                dump::Num(xs[a[0]] + s.OrigineX) + "," + dump::Num(ys[a[1]] + s.OrigineY) +
                                ",0,1.2,0.8,2.7,1.1,0.3,0.2,";
                const int c = pilastro[n];
                if (c >= 0) {
                    // Studs of 5 to 7 a rail, 12 or 8 rails, a total area that grows with them.
                    const int pioli = 5 + c % 3, listelli = c % 2 ? 12 : 8;
                    r += "1.5," + dump::Num(s.AreaPerPiolo * pioli * listelli + 0.1 * (c % 5)) + ",1.13," +
                         std::to_string(pioli) + "," + std::to_string(listelli) + ",0,2 ;";
                } else {
                    r += "0,0,0,0,0,0,0 ;";
                }
                riga(r);
            }
        }
    return t;
}

}  // namespace vilmor::prova
