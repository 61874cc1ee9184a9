#include "model/FileVerifica.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "base/FileTesto.h"
#include "base/Piattaforma.h"
#include "model/FileArmature.h"

namespace vilmor {

namespace {

constexpr std::string_view InizioMarca = "/<armature ";

}  // namespace

std::string NomeFileVerifica(int numero, const Modello& m) {
    if (numero < 0 || numero > 9999) return {};
    std::string n = std::to_string(numero);
    n.insert(0, 4 - n.size(), '0');
    return m.Progetto.CartellaLavoro + "/set" + n + ".SET";
}

std::string MarcaVerifica(const ImprontaFile& armature) {
    char hash[16];
    const std::string cifre(hash, std::to_chars(hash, hash + sizeof hash, armature.Hash, 16).ptr);
    return std::string(InizioMarca) + std::to_string(armature.Dimensione) + " " + std::string(16 - cifre.size(), '0') +
           cifre + ">";
}

std::string TestoVerifica(const Modello& m, const ImprontaFile& armature) {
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
        w.Numero(n.RichInf1 - n.ResInf1, 6), w.Numero(n.RichInf2 - n.ResInf2, 6);
        if (unica) {
            w.Voce("0.000"), w.Voce("0.000");
        } else {
            w.Numero(n.RichSup1 - n.ResSup1, 6), w.Numero(n.RichSup2 - n.ResSup2, 6);
        }
        w.Voce("/<ret_armature>");
        w.FineRiga();
    }
    w.Testo(MarcaVerifica(armature));
    return w.ByteFinali();
}

std::string TestoVerifica(const Modello& m) { return TestoVerifica(m, ImprontaDi(TestoArmature(m))); }

bool SalvaSet(int numero, const Modello& m) {
    std::string nome = NomeFileVerifica(numero, m);
    if (nome.empty()) {
        Avviso("Numero di soletta non valido: il file di verifica non \xC3\xA8 stato scritto.");
        return false;
    }
    return ScriviFileCostruito(nome, [&m] { return TestoVerifica(m); });
}

std::optional<ImprontaFile> LeggiMarcaVerifica(const std::string& percorso) {
    // A fifo or a device is never opened: nothing looked at can block.
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // The longest mark and its line end, and the line end before it.
    char coda[64];
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const off_t da = st.st_size > static_cast<off_t>(sizeof coda) ? st.st_size - static_cast<off_t>(sizeof coda) : 0;
        while ((n = ::pread(fd, coda, sizeof coda, da)) < 0 && errno == EINTR) {
        }
    }
    ::close(fd);
    if (n <= 0) return std::nullopt;
    std::string_view t(coda, static_cast<size_t>(n));
    if (!t.ends_with(">\r\n")) return std::nullopt;
    t.remove_suffix(3);
    const size_t inizio = t.rfind(InizioMarca);
    if (inizio == std::string_view::npos || (inizio > 0 && t[inizio - 1] != '\n')) return std::nullopt;
    t.remove_prefix(inizio + InizioMarca.size());
    ImprontaFile r{true, 0, 0};
    const char* p = t.data();
    const char* fine = t.data() + t.size();
    auto [dopoDimensione, ec1] = std::from_chars(p, fine, r.Dimensione);
    if (ec1 != std::errc() || dopoDimensione == p || dopoDimensione == fine || *dopoDimensione != ' ') return std::nullopt;
    p = dopoDimensione + 1;
    if (fine - p != 16) return std::nullopt;
    auto [dopoHash, ec2] = std::from_chars(p, fine, r.Hash, 16);
    if (ec2 != std::errc() || dopoHash != fine) return std::nullopt;
    return r;
}

}  // namespace vilmor
