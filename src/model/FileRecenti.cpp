/*
 * Keeps the recent-files list `Recenti` in step with "Vilmor.MEM" in the settings folder. The file
 * holds a count line, then one double-quoted path per line, in Windows-1252 with CR LF line ends.
 * LeggiMEM parses the whole file, and any malformed file empties the list after a warning.
 * AggiornaRecenti moves a path to the front, and SalvaMEM writes the list back.
 */
#include "model/FileRecenti.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "base/FileTesto.h"
#include "base/Piattaforma.h"
#include "base/Testi.h"
#include "base/Testo1252.h"
#include "model/ModuloDir.h"
#include "model/Titolo.h"

namespace vilmor {
namespace {

// Trims only spaces and tabs, at both ends.
std::string_view SenzaSpazi(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// Lines of the file, CR LF or LF.
std::vector<std::string_view> Righe(std::string_view byte) {
    std::vector<std::string_view> r;
    // A last line without a line end still counts, and a final line end adds no empty line:
    // "2\r\nA\r\n" gives ["2", "A"].
    while (!byte.empty()) {
        size_t fine = byte.find('\n');
        std::string_view riga = byte.substr(0, fine);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        r.push_back(riga);
        if (fine == std::string_view::npos) break;
        byte.remove_prefix(fine + 1);
    }
    return r;
}

// The list as the file holds it, or no value when the file is malformed.
std::optional<ListaRecenti> Interpreta(std::string_view byte) {
    const std::vector<std::string_view> righe = Righe(byte);
    // An empty file has no count line and is refused.
    if (righe.empty()) return std::nullopt;
    const std::string_view conteggio = SenzaSpazi(righe[0]);
    int n = -1;
    auto [p, ec] = std::from_chars(conteggio.data(), conteggio.data() + conteggio.size(), n);
    // The count must be the whole trimmed first line: "3x" stops `p` short and is refused, and
    // "-1" parses but fails the next test.
    if (ec != std::errc() || p != conteggio.data() + conteggio.size()) return std::nullopt;
    // There must be a line for every announced path: a count of 3 with only two path lines gives
    // three lines in all, and 3 >= 3 refuses it.
    if (n < 0 || n > MaxRecenti || static_cast<size_t>(n) >= righe.size()) return std::nullopt;
    ListaRecenti l;
    for (int i = 0; i < n; ++i) {
        const std::string_view t = SenzaSpazi(righe[i + 1]);
        // The size of at least 3 requires a character between the quotes, so "\"\"" is refused.
        if (t.size() < 3 || t.front() != '"' || t.back() != '"') return std::nullopt;
        const std::string_view percorso = t.substr(1, t.size() - 2);
        if (percorso.find('"') != std::string_view::npos) return std::nullopt;
        l.ElencoRecenti[i] = DaWindows1252(percorso);
    }
    // Paths beyond the count: the count is not the file's.
    for (size_t i = static_cast<size_t>(n) + 1; i < righe.size(); ++i)
        if (!SenzaSpazi(righe[i]).empty()) return std::nullopt;
    // A count of 0 with no further text gives a valid empty list.
    l.NumRecenti = n;
    return l;
}

// A path the list file can hold: one line, no double quote, every character in Windows-1252.
bool PercorsoScrivibile(const std::string& p) {
    if (p.find_first_of("\"\r\n") != std::string::npos) return false;
    // A path passes only if converting it to Windows-1252 and back gives it unchanged.
    return DaWindows1252(AWindows1252(p)) == p;
}

}  // namespace

std::string FileRecenti() { return Dir.CartellaImpostazioni + "/Vilmor.MEM"; }

void LeggiMEM() {
    const std::string percorso = FileRecenti();
    // A missing file is not an error, and the list stays as it is.
    if (!EsisteFile(percorso)) return;
    std::optional<ListaRecenti> l;
    if (auto byte = LeggiFileIntero(percorso)) l = Interpreta(SenzaFineDos(*byte));
    if (!l) {
        Avviso("Errore di caricamento del file: " + percorso);
        Recenti = ListaRecenti{};
        return;
    }
    Recenti = std::move(*l);
}

bool SalvaMEM() {
    // With an empty list nothing is written, any existing file is left alone, and the result is
    // still true.
    const int n = std::min(Recenti.NumRecenti, MaxRecenti);
    if (n < 1) return true;
    CreaCartellaImpostazioni();
    return ScriviFileCostruito(FileRecenti(), [n] {
        std::string testo = std::to_string(n) + "\r\n";
        for (int i = 0; i < n; ++i) testo += "\"" + Recenti.ElencoRecenti[i] + "\"\r\n";
        return AWindows1252(testo);
    });
}

void AggiornaRecenti(const std::string& percorso) {
    // Empty paths, "Anonimo" and paths the file could not hold never enter the list.
    if (percorso.empty() || percorso == "Anonimo" || !PercorsoScrivibile(percorso)) return;
    ListaRecenti& l = Recenti;
    if (l.NumRecenti <= 0) {
        l = ListaRecenti{};
        l.NumRecenti = 1;
        l.ElencoRecenti[0] = percorso;
        return;
    }
    // Entries are compared by their MaiuscoloUtf8 form, so two spellings that differ only in case
    // count as one, and the newer spelling takes the front.
    const std::string chiave = MaiuscoloUtf8(percorso);
    int k = -1;
    for (int i = 0; i < l.NumRecenti && i < MaxRecenti; ++i) {
        if (MaiuscoloUtf8(l.ElencoRecenti[i]) == chiave) {
            k = i;
            break;
        }
    }
    if (k == 0) return;
    // A new path shifts from the last slot: if the list is full the last entry is overwritten and
    // drops out, otherwise the count grows by one.
    if (k < 0) {
        if (l.NumRecenti < MaxRecenti) ++l.NumRecenti;
        k = MaxRecenti - 1;  // the oldest entry drops out
    }
    // Shifting entries 0 to k-1 down by one overwrites slot k, which removes an older copy of the
    // same path.
    for (int i = k; i > 0; --i) l.ElencoRecenti[i] = l.ElencoRecenti[i - 1];
    l.ElencoRecenti[0] = percorso;
}

}  // namespace vilmor
