#include "app/Undo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/FileTesto.h"
#include "base/Piattaforma.h"
#include "design/BarreZone.h"
#include "design/ContorniArmatura.h"
#include "design/PerimetriPunzonamento.h"
#include "design/Residui.h"
#include "model/Estensioni.h"
#include "model/FileArmature.h"
#include "model/ModuloDir.h"
#include "model/Statistiche.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view PrefissoCartella = "vilmor-undo-";
// Held locked by the running program: a folder whose lock can be taken belongs to none.
constexpr char FileVivo[] = ".vivo";

// The folder of this process. A process made by fork makes its own; the folder goes when the
// process that made it ends normally, and a killed one's at the next start.
struct CartellaPrivata {
    std::string Percorso;
    pid_t Processo = 0;
    int Blocco = -1;
    ~CartellaPrivata() {
        if (Percorso.empty() || Processo != ::getpid()) return;
        std::error_code ec;
        fs::remove_all(Percorso, ec);
    }
};

CartellaPrivata& Privata() {
    static CartellaPrivata c;
    return c;
}

std::string Cartella() { return CartellaUndo(); }
std::string Percorso(int n) { return Cartella() + "/" + NomeFileUndo(n); }

// The program number in a folder's name "vilmor-undo-PID-XXXXXX"; 0 when it is none of them.
pid_t ProcessoDellaCartella(std::string_view nome) {
    if (!nome.starts_with(PrefissoCartella)) return 0;
    nome.remove_prefix(PrefissoCartella.size());
    const size_t trattino = nome.find('-');
    if (trattino == 0 || trattino == std::string_view::npos) return 0;
    pid_t p = 0;
    const auto [fine, ec] = std::from_chars(nome.data(), nome.data() + trattino, p);
    return ec == std::errc() && fine == nome.data() + trattino ? p : 0;
}

// True when the program that made the folder has ended: its lock is free (or, for a folder
// without one, no process bears its number).
bool Orfana(const std::string& cartella, pid_t p) {
    const int fd = ::open((cartella + "/" + FileVivo).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return ::kill(p, 0) != 0 && errno == ESRCH;
    const bool libero = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return libero;
}

// ---- The snapshots in memory ----

// The first `n` records of two tables alike bit for bit: a value that moved at all is a change.
template <class T> bool StessiRecord(const std::vector<T>& a, const std::vector<T>& b, int n) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (n <= 0) return true;
    const auto k = static_cast<size_t>(n);
    return a.size() >= k && b.size() >= k && std::memcmp(a.data(), b.data(), k * sizeof(T)) == 0;
}

// Bit for bit but for the bars' length, which is worked out from the rest and no file holds.
bool StessaZona(Zona a, Zona b) {
    a.LungTotale = b.LungTotale = 0;
    return std::memcmp(&a, &b, sizeof(Zona)) == 0;
}

// The table as the reinforcement file holds it: the rows up to the last index of each.
bool StesseZone(const ZoneArmatura& a, const ZoneArmatura& b) {
    if (a.UltimaZona != b.UltimaZona) return false;
    const auto zone = static_cast<size_t>(a.UltimaZona + 1);
    if (a.Zone.size() < zone || b.Zone.size() < zone) return false;
    for (size_t i = 0; i < zone; ++i)
        if (!StessaZona(a.Zone[i], b.Zone[i])) return false;
    for (int i = 0; i <= a.UltimaZona; ++i)
        if (!StessiRecord(a.VerticiZone[static_cast<size_t>(i)], b.VerticiZone[static_cast<size_t>(i)],
                          a.Zone[static_cast<size_t>(i)].UltVertice + 1))
            return false;
    return true;
}

bool StesseQuote(const SezioniQuote& a, const SezioniQuote& b) {
    if (a.UltimaSezione != b.UltimaSezione || !StessiRecord(a.Sezioni, b.Sezioni, a.UltimaSezione + 1) ||
        a.UltimaQuota != b.UltimaQuota)
        return false;
    for (int i = 0; i <= a.UltimaQuota; ++i) {
        const Quota &x = a.Quote[static_cast<size_t>(i)], &y = b.Quote[static_cast<size_t>(i)];
        const float px[] = {x.X1, x.Y1, x.X2, x.Y2, x.XP1, x.YP1, x.XP2, x.YP2};
        const float py[] = {y.X1, y.Y1, y.X2, y.Y2, y.XP1, y.YP1, y.XP2, y.YP2};
        if (std::memcmp(px, py, sizeof px) != 0 || x.Pianta != y.Pianta || x.Testo != y.Testo) return false;
    }
    return true;
}

// The vertices the file writes: up to the closing one, as far as the outline goes.
bool StessoContorno(const GeometriaSoletta& a, const GeometriaSoletta& b) {
    auto scritti = [](const GeometriaSoletta& g) {
        return std::min(g.NumVertContorno + 1, static_cast<int>(g.Contorno.size()));
    };
    return a.NumVertContorno == b.NumVertContorno && scritti(a) == scritti(b) &&
           StessiRecord(a.Contorno, b.Contorno, scritti(a));
}

// What the reinforcement file holds of two models is the same (the head's values too, which a
// snapshot carries and its load does not bring back).
bool StesseParti(const Modello& a, const Modello& b) {
    const DatiProgetto &p = a.Progetto, &q = b.Progetto;
    const MagliaDiffusa &d = a.Diffusa, &e = b.Diffusa;
    const int di[] = {d.DiamDiffSup1, d.DiamDiffInf1, d.DiamDiffSup2, d.DiamDiffInf2, d.DiamCavalletti};
    const int ei[] = {e.DiamDiffSup1, e.DiamDiffInf1, e.DiamDiffSup2, e.DiamDiffInf2, e.DiamCavalletti};
    const float df[] = {p.OrigineX, p.OrigineY, d.PassoDiffSup1, d.PassoDiffInf1, d.PassoDiffSup2,
                        d.PassoDiffInf2, d.PassoCavalletti1, d.PassoCavalletti2};
    const float ef[] = {q.OrigineX, q.OrigineY, e.PassoDiffSup1, e.PassoDiffInf1, e.PassoDiffSup2,
                        e.PassoDiffInf2, e.PassoCavalletti1, e.PassoCavalletti2};
    return p.DataSoletta == q.DataSoletta && p.NumeroSoletta == q.NumeroSoletta &&
           p.PiegaAncoraggio == q.PiegaAncoraggio && std::memcmp(di, ei, sizeof di) == 0 &&
           std::memcmp(df, ef, sizeof df) == 0 && StesseZone(a.Zone, b.Zone) && StesseQuote(a.SezQuote, b.SezQuote) &&
           StessoContorno(a.Soletta, b.Soletta);
}

// The parts of `m` that a snapshot holds, in a model with nothing else: never the analysis, so
// that a window of them costs little on the largest slab.
std::shared_ptr<const Modello> Parti(const Modello& m) {
    auto s = std::make_shared<Modello>();
    DatiProgetto& p = s->Progetto;
    p.DataSoletta = m.Progetto.DataSoletta;
    p.NumeroSoletta = m.Progetto.NumeroSoletta;
    p.OrigineX = m.Progetto.OrigineX, p.OrigineY = m.Progetto.OrigineY;
    p.PiegaAncoraggio = m.Progetto.PiegaAncoraggio;
    s->Diffusa = m.Diffusa;
    const int zone = m.Zone.UltimaZona + 1;
    s->Zone.UltimaZona = m.Zone.UltimaZona;
    s->Zone.Zone.assign(m.Zone.Zone.begin(), m.Zone.Zone.begin() + zone);
    std::copy(m.Zone.VerticiZone.begin(), m.Zone.VerticiZone.begin() + zone, s->Zone.VerticiZone.begin());
    const SezioniQuote& q = m.SezQuote;
    s->SezQuote.UltimaSezione = q.UltimaSezione;
    s->SezQuote.Sezioni.assign(q.Sezioni.begin(), q.Sezioni.begin() + (q.UltimaSezione + 1));
    s->SezQuote.UltimaQuota = q.UltimaQuota;
    s->SezQuote.Quote.assign(q.Quote.begin(), q.Quote.begin() + (q.UltimaQuota + 1));
    s->Soletta.Contorno = m.Soletta.Contorno;
    s->Soletta.NumVertContorno = m.Soletta.NumVertContorno;
    return s;
}

// Snapshot `s` into `m` as the read of its file brings it: the mesh, the zones, sections and
// dimensions and the outline, with new revisions, and the diffuse areas.
void Ripristina(const Modello& s, Modello& m) {
    m.Progetto.PiegaAncoraggio = s.Progetto.PiegaAncoraggio;
    // The mesh whole: its areas are worked out again below, its lengths by the next lay-out.
    m.Diffusa = s.Diffusa;
    const int zone = s.Zone.UltimaZona + 1;
    m.Zone.UltimaZona = s.Zone.UltimaZona;
    if (zone > 0) {
        if (m.Zone.VerticiZone.size() < static_cast<size_t>(MaxZone)) m.Zone.VerticiZone.resize(MaxZone);
        m.Zone.Zone = s.Zone.Zone;
        std::copy(s.Zone.VerticiZone.begin(), s.Zone.VerticiZone.begin() + zone, m.Zone.VerticiZone.begin());
    }
    SezioniQuote& q = m.SezQuote;
    q.UltimaSezione = s.SezQuote.UltimaSezione;
    if (q.UltimaSezione >= 0) q.Sezioni = s.SezQuote.Sezioni;
    q.UltimaQuota = s.SezQuote.UltimaQuota;
    if (q.UltimaQuota >= 0) q.Quote = s.SezQuote.Quote;
    ZoneCambiate(m.Zone);
    m.Soletta.Contorno = s.Soletta.Contorno;
    m.Soletta.NumVertContorno = s.Soletta.NumVertContorno;
    ContornoCambiato(m.Soletta);
    CalcAreeDiffuse(m);
}

// A file as it stands on disk: the same one as long as none of these moved.
struct FileSuDisco {
    dev_t Disco = 0;
    ino_t Nodo = 0;
    off_t Byte = 0;
    int64_t Secondi = 0, Nanosecondi = 0;
    bool operator==(const FileSuDisco&) const = default;
};

std::optional<FileSuDisco> FileDi(const std::string& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) return std::nullopt;
    return FileSuDisco{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// Snapshot n in memory, its text and its file as written.
struct Istantanea {
    std::shared_ptr<const Modello> Parti;
    std::string Byte;
    FileSuDisco File;
};
std::map<int, Istantanea> Memoria;
// The last snapshot let go: a change undone and made again, then undone again, takes its state
// back, whose text need not be written out again.
Istantanea Lasciata;

void Elimina(int n) {
    if (const auto i = Memoria.find(n); i != Memoria.end()) {
        Lasciata = std::move(i->second);
        Memoria.erase(i);
    }
    std::string p = Percorso(n);
    if (EsisteFile(p)) {
        std::error_code ec;
        std::filesystem::remove(p, ec);
    }
}

// A snapshot goes to a temporary name and is renamed to its number, so it is never half
// written; it is not waited for on the disk, since it lives no longer than the process and its
// private folder. The old one goes just before the rename: a file renamed over another is
// written to the disk first by some file systems (ext4), which would make every step wait for
// it. On failure the message names the snapshot (when `avvisa`).
bool ScriviIstantanea(const std::string& percorso, std::string_view byte, bool avvisa) {
    const std::string temporaneo = percorso + ".nuovo";
    int err = 0;
    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        err = errno;
    } else {
        for (size_t scritti = 0; err == 0 && scritti < byte.size();) {
            const ssize_t k = ::write(fd, byte.data() + scritti, byte.size() - scritti);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) err = k < 0 ? errno : EIO;
            else scritti += static_cast<size_t>(k);
        }
        if (::close(fd) != 0 && err == 0) err = errno;
    }
    if (err == 0 && Piatt.GuastoScritturaProva && Piatt.GuastoScritturaProva(percorso)) err = EIO;
    if (err == 0 && ::unlink(percorso.c_str()) != 0 && errno != ENOENT) err = errno;
    if (err == 0 && std::rename(temporaneo.c_str(), percorso.c_str()) != 0) err = errno;
    if (err == 0) return true;
    ::unlink(temporaneo.c_str());
    if (avvisa) Avviso(MessaggioScrittura(percorso, err));
    return false;
}

// Snapshot n of the model as it is, or of `parti` (a state taken earlier) when given; kept in
// memory too once its file is written.
bool Scrivi(int n, std::shared_ptr<const Modello> parti = nullptr) {
    if (Cartella().empty()) {
        if (!Undo.ScritturaSegnalata)
            Avviso("Impossibile creare la cartella temporanea delle operazioni da annullare.");
        Undo.ScritturaSegnalata = true;
        return false;
    }
    // The text of a snapshot in memory of the same state serves as it is.
    const Modello& stato = parti ? *parti : M;
    const Istantanea* uguale = nullptr;
    if (const auto i = Memoria.find(n); i != Memoria.end() && StesseParti(stato, *i->second.Parti))
        uguale = &i->second;
    else if (Lasciata.Parti && StesseParti(stato, *Lasciata.Parti))
        uguale = &Lasciata;
    Istantanea nuova;
    if (uguale) {
        nuova.Parti = uguale->Parti;
        nuova.Byte = uguale->Byte;
    } else {
        nuova.Parti = parti ? std::move(parti) : Parti(M);
        nuova.Byte = TestoArmature(*nuova.Parti);
    }
    const std::string percorso = Percorso(n);
    if (!ScriviIstantanea(percorso, nuova.Byte, !Undo.ScritturaSegnalata)) {
        // The file as it was stays, and with it what memory holds of it.
        Undo.ScritturaSegnalata = true;
        return false;
    }
    if (const std::optional<FileSuDisco> f = FileDi(percorso)) {
        nuova.File = *f;
        Memoria[n] = std::move(nuova);
    } else {
        Memoria.erase(n);
    }
    return true;
}

// Loads snapshot n; false (after the message) when it is missing.
bool Carica(int n, const char* azione) {
    std::string p = Percorso(n);
    if (!EsisteFile(p)) {
        Avviso(std::string("Impossibile ") + azione + " l'operazione:\n" + p + "\nfile non trovato.");
        return false;
    }
    // From memory while the file is the one written; else the file, and a snapshot that cannot be
    // read (it reports why) leaves the window where it is.
    const auto i = Memoria.find(n);
    if (i != Memoria.end() && FileDi(p) == i->second.File) Ripristina(*i->second.Parti, M);
    else if (LeggiArmature(p, 0, M) != EsitoArmature::Letto) return false;
    DetraiArmatureNodi(-1, M);
    CalcolaContornoArmatura(M);
    PerimetriSullaSoletta(M);
    SettaLimiti();
    CalcolaArmature();
    return true;
}

void Ridisegna() {
    if (Disegno.Ridisegna) Disegno.Ridisegna();
}

// One step forward: the state before the change becomes snapshot `UndoCorrente`.
bool Avanza(std::shared_ptr<const Modello> prima) {
    ++Undo.Versione;
    if (!Scrivi(Undo.UndoCorrente, std::move(prima))) {
        // The change goes on without a step to undo it: the project still counts as changed.
        Undo.ModificaSenzaStoria = true;
        return false;
    }
    int vecchioUltimo = Undo.UndoUltimo;
    // The redo states go: a saved one among them can no longer come back.
    if (Undo.UndoSalvato > Undo.UndoCorrente) Undo.UndoSalvato = -1;
    Undo.UndoCorrente += 1;
    for (int n = Undo.UndoCorrente; n <= vecchioUltimo; ++n) Elimina(n);
    Undo.UndoUltimo = Undo.UndoCorrente;
    if (Undo.UndoUltimo - Undo.UndoPrimo >= 21) {
        Elimina(Undo.UndoPrimo);
        Undo.UndoPrimo += 1;
    }
    return true;
}

// The picture of the change that writes the model over several events, while it goes on.
FotoModello* InCorso = nullptr;

// Before another step, an undo or a redo: what the change going on did so far becomes a step of
// its own, so that no change is left without one or merged into another. `ora` is the model
// when the other change began, when it is no longer the model as it is.
void ChiudiInCorso(const Modello* ora = nullptr) {
    FotoModello* f = std::exchange(InCorso, nullptr);
    if (!f || !f->Valida) return;
    f->Valida = false;
    if (!StesseParti(ora ? *ora : M, *f->Parti)) Avanza(f->Parti);
}

}  // namespace

std::string CartellaUndo() {
    CartellaPrivata& c = Privata();
    struct stat st {};
    if (c.Processo == ::getpid() && ::lstat(c.Percorso.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return c.Percorso;
    std::error_code ec;
    const fs::path temporanea = fs::temp_directory_path(ec);
    if (ec) return {};
    std::string modello =
        (temporanea / (std::string(PrefissoCartella) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(modello.data())) return {};
    // The lock of a folder gone, or of the parent's folder before a fork: closing it here does
    // not free it for its owner, and this process no longer keeps it held.
    if (c.Blocco >= 0) ::close(c.Blocco);
    c.Blocco = ::open((modello + "/" + FileVivo).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (c.Blocco >= 0) ::flock(c.Blocco, LOCK_EX | LOCK_NB);
    c.Percorso = modello;
    c.Processo = ::getpid();
    return c.Percorso;
}

void PulisciCartelleUndoOrfane() {
    std::error_code ec;
    const fs::path temporanea = fs::temp_directory_path(ec);
    if (ec) return;
    std::vector<std::string> orfane;
    for (fs::directory_iterator i(temporanea, ec), fine; !ec && i != fine; i.increment(ec)) {
        const std::string nome = i->path().filename().string();
        const pid_t p = ProcessoDellaCartella(nome);
        if (p <= 0 || p == ::getpid()) continue;
        // Only this user's own folders, and never through a link.
        const std::string cartella = i->path().string();
        struct stat st {};
        if (::lstat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (Orfana(cartella, p)) orfane.push_back(cartella);
    }
    for (const std::string& cartella : orfane) {
        std::error_code e;
        fs::remove_all(cartella, e);
    }
}

std::string NomeFileUndo(int numero, const std::string& prefisso) {
    return prefisso + std::to_string(numero) + ".TMP";
}

bool SalvaStatoFile(const std::string& nome) { return ScriviArmature(Cartella() + "/" + nome, M); }

bool CaricaStatoFile(const std::string& nome) {
    std::string p = Cartella() + "/" + nome;
    if (!EsisteFile(p)) return false;
    if (LeggiArmature(p, 0, M) != EsitoArmature::Letto) return false;
    DetraiArmatureNodi(-1, M);
    return true;
}


bool SalvaStatoUndo() {
    ChiudiInCorso();
    return Avanza(nullptr);
}

FotoModello FotografaModello() { return FotoModello{Parti(M), true}; }

bool RegistraModifica(FotoModello& prima) {
    if (InCorso == &prima) InCorso = nullptr;
    if (!prima.Valida) return false;
    prima.Valida = false;
    if (StesseParti(M, *prima.Parti)) return false;
    ChiudiInCorso(prima.Parti.get());
    Avanza(prima.Parti);
    return true;
}

void IniziaModifica(FotoModello& prima) {
    if (InCorso != &prima) ChiudiInCorso();
    prima = FotografaModello();
    InCorso = &prima;
}

void ProseguiModifica(FotoModello& prima) {
    if (!prima.Valida) IniziaModifica(prima);
}

void AnnullaOperazione() {
    ChiudiInCorso();
    if (Undo.UndoCorrente <= Undo.UndoPrimo) return;
    // From the newest state, keep it first so that redo can come back to it.
    if (Undo.UndoCorrente == Undo.UndoUltimo && !Scrivi(Undo.UndoCorrente)) return;
    if (!Carica(Undo.UndoCorrente - 1, "annullare")) return;
    Undo.UndoCorrente -= 1;
    ++Undo.Versione;
    Ridisegna();
}

void RipristinaOperazione() {
    ChiudiInCorso();
    if (Undo.UndoCorrente >= Undo.UndoUltimo) return;
    if (!Carica(Undo.UndoCorrente + 1, "ripristinare")) return;
    Undo.UndoCorrente += 1;
    ++Undo.Versione;
    Ridisegna();
}

void PulisciUndo() {
    // A new history: a change going on has nothing left to record in it.
    if (InCorso) InCorso->Valida = false;
    InCorso = nullptr;
    if (Undo.UndoUltimo - Undo.UndoPrimo >= 1)
        for (int n = Undo.UndoPrimo; n <= Undo.UndoUltimo; ++n) Elimina(n);
    Memoria.clear();
    Lasciata = {};
    Undo.UndoPrimo = Undo.UndoCorrente = Undo.UndoUltimo = 0;
    Undo.ScritturaSegnalata = false;
    Undo.UndoSalvato = 0;
    Undo.ModificaSenzaStoria = false;
    ++Undo.Versione;
}

bool ProgettoModificato() { return Undo.ModificaSenzaStoria || Undo.UndoCorrente != Undo.UndoSalvato; }

void SegnaProgettoSalvato() {
    Undo.UndoSalvato = Undo.UndoCorrente;
    Undo.ModificaSenzaStoria = false;
}

}  // namespace vilmor
