/*
 * Writes the verification file "setNNNN.SET", one line per analysis node with the steel
 * differences per direction. It also tells whether a verification file and its reinforcement file
 * were left apart, by comparing their modification times.
 */
#include "model/FileVerifica.h"

#include <sys/stat.h>

#include "base/FileTesto.h"
#include "base/Piattaforma.h"

namespace vilmor {

std::string NomeFileVerifica(int numero, const Modello& m) {
    if (numero < 0 || numero > 9999) return {};
    std::string n = std::to_string(numero);
    // Pads to four digits: 42 becomes "0042". The range check above keeps the size at 4 or less.
    n.insert(0, 4 - n.size(), '0');
    return m.Progetto.CartellaLavoro + "/set" + n + ".SET";
}

std::string TestoVerifica(const Modello& m) {
    ScrittoreTesto w;
    w.Testo("VERSIONE 1");
    w.Testo("MERANTO");
    w.Testo("0             1            /<file solette ca>");
    w.Testo("VERIFICA");
    const auto& a = m.Analisi;
    w.Intero(a.NumNodi), w.FineRiga();
    const bool unica = m.Progetto.MagliaUnica != 0;
    for (int i = 0; i < a.NumNodi; ++i) {
        const Nodo& n = a.Nodi[i];
        w.Intero(n.Numero - 1);
        w.Numero(n.X, 6), w.Numero(n.Y, 6);
        // Each bottom value is the node's requirement less its residual in that direction.
        w.Numero(n.RichInf1 - n.ResInf1, 6), w.Numero(n.RichInf2 - n.ResInf2, 6);
        // With a single mesh the two top columns are written as zeros.
        if (unica) {
            w.Voce("0.000"), w.Voce("0.000");
        } else {
            w.Numero(n.RichSup1 - n.ResSup1, 6), w.Numero(n.RichSup2 - n.ResSup2, 6);
        }
        w.Voce("/<ret_armature>");
        w.FineRiga();
    }
    return w.ByteFinali();
}

bool SalvaSet(int numero, const Modello& m) {
    std::string nome = NomeFileVerifica(numero, m);
    if (nome.empty()) {
        Avviso("Numero di soletta non valido: il file di verifica non \xC3\xA8 stato scritto.");
        return false;
    }
    return ScriviFileCostruito(nome, [&m] { return TestoVerifica(m); });
}

bool CoppiaSeparata(const std::string& set, const std::string& armature) {
    struct stat v {}, a {};
    // A missing path, an empty name or anything but a regular file gives false.
    if (set.empty() || armature.empty() || ::stat(set.c_str(), &v) != 0 || ::stat(armature.c_str(), &a) != 0 ||
        !S_ISREG(v.st_mode) || !S_ISREG(a.st_mode))
        return false;
    auto ns = [](const struct timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    // Worked example: reinforcement file changed at 100.0 s, verification file at 94.0 s, so 6e9
    // ns > 5e9 ns gives true. A newer verification file gives a negative difference and false.
    return ns(a.st_mtim) - ns(v.st_mtim) > ScartoCoppiaSecondi * 1000000000LL;
}

}  // namespace vilmor
