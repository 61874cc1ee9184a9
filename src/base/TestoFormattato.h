// A formatted text as the program's builders make it, without its RTF: runs of text, each in a
// colour of the documents' colour table, a size and a weight. What the information panel shows,
// built straight from the model; report/Mod_RTF.h writes its RTF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vilmor {

struct FormatoCorsa {
    int Colore = 0;       // 0 black, 1 red, 2 blue, 3 grey
    int Dimensione = 24;  // half-points
    bool Grassetto = false;
    bool operator==(const FormatoCorsa&) const = default;
};

// One run: its format holds until the next run. '\t' is a tab, '\n' a paragraph mark.
struct CorsaTesto {
    FormatoCorsa Formato;
    std::string Testo;  // UTF-8
    bool operator==(const CorsaTesto&) const = default;
};

// The document's last paragraph mark is its own, not the runs': a text with no run is no
// document at all (an empty panel).
struct TestoFormattato {
    std::vector<CorsaTesto> Corse;

    // A new run in format `f`, starting with `testo`.
    TestoFormattato& Corsa(FormatoCorsa f, std::string_view testo = {}) {
        Corse.push_back({f, std::string(testo)});
        return *this;
    }
    // Text in the format of the last run (of the default format when there is none).
    TestoFormattato& Testo(std::string_view testo) {
        if (Corse.empty()) Corse.emplace_back();
        Corse.back().Testo += testo;
        return *this;
    }
    bool Vuoto() const { return Corse.empty(); }
    bool operator==(const TestoFormattato&) const = default;
};

}  // namespace vilmor
