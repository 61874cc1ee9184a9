// The entities of a written DXF file (2000 or R12) read back from its bytes: lines, circles and
// texts of the model space, each with its layer, in DXF units. Texts are read as UTF-8.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Testo1252.h"
#include "support/Registrazioni.h"

namespace vilmor::prova {

struct EntitaLetta {
    std::string Tipo;  // "LINE", "CIRCLE", "TEXT"
    std::string Layer, Testo;
    double X = 0, Y = 0, X2 = 0, Y2 = 0;  // a text's point: its alignment point (11, 21) when aligned
    double Raggio = 0, Altezza = 0, Angolo = 0;
    int Oriz = 0, Vert = 0;
};

// The LINE, CIRCLE and TEXT records of the ENTITIES section of the file at `percorso`.
inline std::vector<EntitaLetta> LeggiEntitaDxf(const std::string& percorso) {
    const std::string byte = LeggiTutto(percorso);
    std::vector<std::pair<int, std::string>> voci;
    size_t i = 0;
    auto riga = [&]() {
        size_t f = byte.find('\n', i);
        if (f == std::string::npos) f = byte.size();
        std::string r = byte.substr(i, f - i);
        if (!r.empty() && r.back() == '\r') r.pop_back();
        i = f + 1;
        return r;
    };
    while (i < byte.size()) {
        const std::string codice = riga();
        if (i > byte.size()) break;
        voci.push_back({std::atoi(codice.c_str()), riga()});
    }
    std::vector<EntitaLetta> r;
    bool entita = false;
    EntitaLetta* e = nullptr;
    bool allineato = false;
    double ax = 0, ay = 0;
    auto chiudi = [&]() {
        if (e && e->Tipo == "TEXT" && allineato) e->X = ax, e->Y = ay;
        e = nullptr;
    };
    for (size_t k = 0; k < voci.size(); ++k) {
        const auto& [c, v] = voci[k];
        if (c == 2 && k > 0 && voci[k - 1].second == "SECTION") entita = v == "ENTITIES";
        if (!entita) continue;
        if (c == 0) {
            chiudi();
            if (v == "LINE" || v == "CIRCLE" || v == "TEXT") {
                r.push_back({});
                e = &r.back();
                e->Tipo = v;
                allineato = false;
            }
            continue;
        }
        if (!e) continue;
        const double n = std::atof(v.c_str());
        switch (c) {
            case 8: e->Layer = v; break;
            case 1: e->Testo = DaWindows1252(v); break;
            case 10: e->X = n; break;
            case 20: e->Y = n; break;
            case 11: e->X2 = n, ax = n; break;
            case 21: e->Y2 = n, ay = n; break;
            case 40: (e->Tipo == "CIRCLE" ? e->Raggio : e->Altezza) = n; break;
            case 50: e->Angolo = n; break;
            case 72: e->Oriz = std::atoi(v.c_str()), allineato = allineato || e->Oriz != 0; break;
            case 73: e->Vert = std::atoi(v.c_str()), allineato = allineato || e->Vert != 0; break;
            default: break;
        }
    }
    chiudi();
    return r;
}

}  // namespace vilmor::prova
