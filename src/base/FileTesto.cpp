#include "base/FileTesto.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <vector>

#include "base/Formati.h"
#include "base/PagineGrandi.h"
#include "base/Piattaforma.h"
#include "base/Testo1252.h"

namespace vilmor {

const char* TestoCausa(CausaLettura c) {
    switch (c) {
        case CausaLettura::FineFile: return "Fine del file inattesa";
        case CausaLettura::NumeroNonValido: return "Valore numerico non valido";
        case CausaLettura::ConteggioNonValido: return "Conteggio non valido";
        case CausaLettura::IndiceFuoriIntervallo: return "Indice fuori intervallo";
        case CausaLettura::ValoreFuoriIntervallo: return "Valore fuori intervallo";
        case CausaLettura::MemoriaInsufficiente: return "Memoria insufficiente";
        case CausaLettura::TroppiValoriRiga: return "Troppi valori su una sola riga";
        case CausaLettura::ValoriInEccesso: return "Valori in eccesso sulla riga";
        case CausaLettura::ValoriMancanti: return "Valori mancanti sulla riga";
        case CausaLettura::DatiOltreLaFine: return "Dati in eccesso alla fine del file";
    }
    return "";
}

std::string MessaggioLettura(const std::string& percorso, const ErroreLettura& e) {
    return "File non leggibile:\n" + percorso + "\n" + TestoCausa(e.Causa) + " (riga " +
           std::to_string(e.Riga) + ").";
}

void SegnalaErroreLettura(const std::string& percorso, const ErroreLettura& e) {
    Avviso(MessaggioLettura(percorso, e));
}

void TestoNonLetto::Conta(int riga) {
    if (Conteggio++ == 0) Riga = riga;
    if (Righe.size() < RigheNominate) Righe.push_back(riga);
}

namespace {
// ": 8 record (righe 19, 21, 23, 25, 27 e altre 3)".
std::string RigheContate(const TestoNonLetto& n) {
    std::string t = ": " + std::to_string(n.Conteggio) + " record (" + (n.Conteggio == 1 ? "riga " : "righe ");
    for (size_t i = 0; i < n.Righe.size(); ++i) t += (i ? ", " : "") + std::to_string(n.Righe[i]);
    const int altre = n.Conteggio - static_cast<int>(n.Righe.size());
    if (altre > 0) t += (altre == 1 ? " e un'altra" : " e altre " + std::to_string(altre));
    return t + ")";
}
}  // namespace

std::string MessaggioTestoNonLetto(const std::vector<TestoNonLetto>& nonLetti) {
    std::string t;
    auto gruppo = [&](TipoNonLetto tipo, const char* intestazione) {
        std::string g;
        for (const TestoNonLetto& n : nonLetti) {
            if (n.Tipo != tipo) continue;
            g += "\n" + n.Percorso +
                 (tipo == TipoNonLetto::VerticiSaltati ? RigheContate(n) : " (riga " + std::to_string(n.Riga) + ")");
        }
        if (g.empty()) return;
        t += (t.empty() ? "" : "\n\n") + std::string(intestazione) + g;
    };
    gruppo(TipoNonLetto::DopoLaFine, "Il testo che segue la fine dei dati non \xC3\xA8 stato letto:");
    gruppo(TipoNonLetto::OltreTestata, "Valori oltre il record dell'intestazione non letti:");
    gruppo(TipoNonLetto::OltreVertice, "Valori oltre il record del vertice non letti:");
    gruppo(TipoNonLetto::VerticiSaltati, "Record di vertice saltati (righe scartate dopo un vertice):");
    return t;
}

std::string_view SenzaFineDos(std::string_view byte) {
    if (!byte.empty() && byte.back() == '\x1A') byte.remove_suffix(1);
    return byte;
}

std::optional<ByteFile> LeggiFileIntero(const std::string& percorso, int* errore) {
    auto fallito = [errore](int err) -> std::optional<ByteFile> {
        if (errore) *errore = err != 0 ? err : EIO;
        return std::nullopt;
    };
    if (errore) *errore = 0;
    // Only a regular file is read: a fifo would hold the open until a writer came, a device may
    // never end or act on being opened. Looked at first, then opened without waiting, in case it
    // changed in between.
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) return fallito(errno);
    if (!S_ISREG(st.st_mode)) return fallito(ErroreNonOrdinario);
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fallito(errno);
    struct Chiudi {
        int fd;
        ~Chiudi() { ::close(fd); }
    } chiudi{fd};
    if (::fstat(fd, &st) != 0) return fallito(errno);
    if (!S_ISREG(st.st_mode)) return fallito(ErroreNonOrdinario);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // A file too large for memory cannot be read: never an abort, never a part of it.
    // The bytes go straight into one buffer of the file's size, written once by the reads; a
    // file that grows meanwhile goes on in blocks.
    size_t attesi = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    ByteFile f;
    size_t capacita = std::max<size_t>(attesi, 1);
    constexpr size_t Grande = size_t{2} << 20;
    if (capacita >= Grande && capacita <= std::numeric_limits<size_t>::max() - Grande) {
        capacita = (capacita + Grande - 1) / Grande * Grande;
        void* p = nullptr;
        if (::posix_memalign(&p, Grande, capacita) != 0) return fallito(ENOMEM);
        f.dati_.reset(static_cast<char*>(p));
    } else {
        f.dati_.reset(static_cast<char*>(std::malloc(capacita)));
    }
    if (!f.dati_) return fallito(ENOMEM);
    PagineGrandi(f.dati_.get(), capacita);
    auto leggi = [fd](char* dove, size_t quanti) {
        ssize_t r;
        do r = ::read(fd, dove, quanti);
        while (r < 0 && errno == EINTR);
        return r;
    };
    size_t letti = 0;
    while (letti < capacita) {
        const ssize_t r = leggi(f.dati_.get() + letti, capacita - letti);
        if (r < 0) return fallito(errno);
        if (r == 0) break;
        letti += static_cast<size_t>(r);
    }
    // Full: whatever follows comes in blocks.
    if (letti == capacita) {
        char blocco[1 << 16];
        for (;;) {
            const ssize_t r = leggi(blocco, sizeof blocco);
            if (r < 0) return fallito(errno);
            if (r == 0) break;
            const size_t n = static_cast<size_t>(r);
            if (letti + n > capacita) {
                if (capacita > std::numeric_limits<size_t>::max() / 2) return fallito(ENOMEM);
                const size_t nuova = std::max(capacita * 2, letti + n);
                char* p = static_cast<char*>(std::realloc(f.dati_.get(), nuova));
                if (!p) return fallito(ENOMEM);
                f.dati_.release();
                f.dati_.reset(p);
                capacita = nuova;
            }
            std::memcpy(f.dati_.get() + letti, blocco, n);
            letti += n;
        }
    }
    f.dimensione_ = letti;
    return f;
}

std::string MessaggioNonLetto(const std::string& percorso) {
    return "Il file " + percorso + " non \xC3\xA8 un file ordinario: non \xC3\xA8 stato letto.";
}

std::optional<ByteFile> ApriFileIntero(const std::string& percorso, const std::string& nome) {
    int errore = 0;
    auto byte = LeggiFileIntero(percorso, &errore);
    const std::string& detto = nome.empty() ? percorso : nome;
    if (!byte) Avviso(errore == ErroreNonOrdinario ? MessaggioNonLetto(detto) : "Impossibile aprire il file:\n" + detto);
    return byte;
}

namespace {
inline bool Spazio(char c) { return c == ' ' || c == '\t'; }
inline bool FineRigaCar(char c) { return c == '\r' || c == '\n'; }

// The characters that end a number token: blanks, commas and line ends.
constexpr auto FineGettone = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {' ', '\t', ',', '\r', '\n'}) t[c] = true;
    return t;
}();

// A token longer than this is no number of the program's files.
constexpr size_t MaxCifre = 63;

constexpr std::array<double, 16> PotenzeDieci = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// from_chars over the whole of [inizio, fine), less a leading plus sign, which it does not take.
// A value has one sign at most: "+-5" is no number, as "-+5" is none to from_chars.
std::optional<double> NumeroIntero(const char* inizio, const char* fine) {
    if (inizio != fine && *inizio == '+') {
        ++inizio;
        if (inizio != fine && *inizio == '-') return std::nullopt;
    }
    double v = 0;
    auto [p, ec] = std::from_chars(inizio, fine, v, std::chars_format::general);
    if (ec != std::errc() || p != fine || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The careful reading of a token that the quick one refused: the exponent may be written with
// a D, as in Fortran output; anything but digits, signs, points and exponent letters is refused.
std::optional<double> NumeroLento(std::string_view g) {
    char buf[MaxCifre + 1];
    size_t n = 0;
    for (char c : g) {
        if (c == 'D' || c == 'd') c = 'E';
        bool ok = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
        if (!ok) return std::nullopt;
        buf[n++] = c;
    }
    return NumeroIntero(buf, buf + n);
}

// What separates the values of a line: blanks and commas.
inline bool Separatore(char c) { return Spazio(c) || c == ','; }
}  // namespace

std::optional<double> ValoreNumerico(std::string_view g) {
    // Only plain decimal numbers: no "nan", "inf", hexadecimal or empty values.
    if (g.empty() || g.size() > MaxCifre) return std::nullopt;
    if (const auto v = NumeroIntero(g.data(), g.data() + g.size())) return v;
    return NumeroLento(g);
}

int NumeriIniziali(std::string_view testo, int massimo) {
    int n = 0;
    size_t i = 0;
    while (n < massimo) {
        while (i < testo.size() && Separatore(testo[i])) ++i;
        size_t j = i;
        while (j < testo.size() && !Separatore(testo[j]) && !FineRigaCar(testo[j]) && testo[j] != ';') ++j;
        if (!ValoreNumerico(testo.substr(i, j - i))) break;
        ++n;
        i = j;
        if (i < testo.size() && testo[i] == ';') ++i;
    }
    return n;
}

bool LettoreTesto::ConsumaFineRiga() {
    if (pos_ >= dati_.size() || !FineRigaCar(dati_[pos_])) return false;
    if (dati_[pos_++] == '\r' && pos_ < dati_.size() && dati_[pos_] == '\n') ++pos_;
    ++riga_;
    valoriRiga_ = 0;
    return true;
}

void LettoreTesto::ContaValore() {
    if (!righeLibere_ && ++valoriRiga_ > MaxValoriRiga) throw ErroreLettura(CausaLettura::TroppiValoriRiga, riga_);
    if (rigaInizioRecord_ == 0) rigaInizioRecord_ = riga_;
    rigaFineRecord_ = riga_;
}

void LettoreTesto::SaltaSpaziERighe() {
    while (pos_ < dati_.size()) {
        if (Spazio(dati_[pos_])) ++pos_;
        else if (!ConsumaFineRiga()) break;
    }
}

void LettoreTesto::DopoValore() {
    while (pos_ < dati_.size() && Spazio(dati_[pos_])) ++pos_;
    if (pos_ < dati_.size() && dati_[pos_] == ',') {
        ++pos_;
        rigaChiusa_ = false;  // a comma announces another value
    } else {
        rigaChiusa_ = ConsumaFineRiga() || pos_ >= dati_.size();
    }
}

double LettoreTesto::Numero() {
    SaltaSpaziERighe();
    const char* d = dati_.data();
    const size_t n = dati_.size();
    if (pos_ >= n) Errore(CausaLettura::FineFile);
    rigaValore_ = riga_;
    ContaValore();
    const size_t inizio = pos_;
    // Most values are plain decimals (a sign, up to 15 digits, a point): their digits make a
    // whole number below 2^53 and the point a power of ten up to 10^15, both exact doubles, so
    // one division gives the nearest double, as ValoreNumerico does, in the same pass that
    // finds the token's end.
    size_t i = inizio;
    const bool negativo = d[i] == '-';
    if (negativo || d[i] == '+') ++i;
    uint64_t intero = 0;
    int cifre = 0, decimali = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const unsigned c = static_cast<unsigned char>(d[i]) - '0';
        if (c < 10) {
            intero = intero * 10 + c;
            ++cifre;
            decimali += punto;
        } else if (d[i] == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if ((i == n || FineGettone[static_cast<unsigned char>(d[i])]) && cifre > 0 && cifre <= 15) {
        pos_ = i;
        double v = static_cast<double>(intero);
        if (decimali > 0) v /= PotenzeDieci[static_cast<size_t>(decimali)];
        DopoValore();
        return negativo ? -v : v;
    }
    // Any other token: the rule every check of a file's text shares.
    while (i < n && !FineGettone[static_cast<unsigned char>(d[i])]) ++i;
    pos_ = i;
    const std::optional<double> v = ValoreNumerico(dati_.substr(inizio, i - inizio));
    if (!v) throw ErroreLettura(CausaLettura::NumeroNonValido, rigaValore_);
    DopoValore();
    return *v;
}

int LettoreTesto::LeggiI() {
    double v = Numero();
    if (v != std::floor(v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        throw ErroreLettura(CausaLettura::NumeroNonValido, rigaValore_);
    return static_cast<int>(v);
}

float LettoreTesto::LeggiS() {
    double v = Numero();
    float f = static_cast<float>(v);
    if (!std::isfinite(f)) throw ErroreLettura(CausaLettura::NumeroNonValido, rigaValore_);
    return f;
}

double LettoreTesto::LeggiD() { return Numero(); }

std::string LettoreTesto::LeggiT() {
    SaltaSpaziERighe();
    if (pos_ >= dati_.size()) Errore(CausaLettura::FineFile);
    rigaValore_ = riga_;
    ContaValore();
    size_t inizio, fine;
    if (dati_[pos_] == '"') {
        ++pos_;
        inizio = pos_;
        while (pos_ < dati_.size() && dati_[pos_] != '"' && !FineRigaCar(dati_[pos_])) ++pos_;
        fine = pos_;
        if (pos_ < dati_.size() && dati_[pos_] == '"') ++pos_;
    } else {
        inizio = pos_;
        while (pos_ < dati_.size() && dati_[pos_] != ',' && !FineRigaCar(dati_[pos_])) ++pos_;
        fine = pos_;
        while (fine > inizio && Spazio(dati_[fine - 1])) --fine;
    }
    std::string t = DaWindows1252(dati_.substr(inizio, fine - inizio));
    DopoValore();
    return t;
}

std::string LettoreTesto::LeggiRiga() {
    if (pos_ >= dati_.size()) Errore(CausaLettura::FineFile);
    // Whatever it takes is the caller's: no value of a record.
    rigaChiusa_ = true;
    size_t inizio = pos_;
    while (pos_ < dati_.size() && !FineRigaCar(dati_[pos_])) ++pos_;
    std::string t = DaWindows1252(dati_.substr(inizio, pos_ - inizio));
    ConsumaFineRiga();
    return t;
}

void LettoreTesto::ControllaConteggio(int conteggio, int byteMinimi) const {
    size_t resto = dati_.size() - std::min(pos_, dati_.size());
    if (conteggio < 0 || static_cast<size_t>(conteggio) > resto / static_cast<size_t>(std::max(1, byteMinimi)))
        throw ErroreLettura(CausaLettura::ConteggioNonValido, rigaValore_);
}

int LettoreTesto::LeggiConteggio(int byteMinimi) {
    int c = LeggiI();
    ControllaConteggio(c, byteMinimi);
    return c;
}

int LettoreTesto::LeggiIntervallo(int minimo, int massimo) {
    int v = LeggiI();
    ControllaValore(v >= minimo && v <= massimo);
    return v;
}

void LettoreTesto::ControllaValore(bool valido) const {
    if (!valido) throw ErroreLettura(CausaLettura::ValoreFuoriIntervallo, rigaValore_);
}

void LettoreTesto::ControllaIndice(int indice, int n, bool consentiMenoUno) const {
    if (consentiMenoUno && indice == -1) return;
    if (indice < 0 || indice >= n) throw ErroreLettura(CausaLettura::IndiceFuoriIntervallo, rigaValore_);
}

void LettoreTesto::FineRecord() {
    const int inizio = rigaInizioRecord_, fine = rigaFineRecord_;
    rigaInizioRecord_ = rigaFineRecord_ = 0;
    if (inizio == 0) return;
    if (!rigaChiusa_) throw ErroreLettura(CausaLettura::ValoriInEccesso, riga_);
    if (fine != inizio) throw ErroreLettura(CausaLettura::ValoriMancanti, inizio);
}

void LettoreTesto::ControllaFine() const {
    if (const int riga = RigaTestoRestante(); riga != 0) throw ErroreLettura(CausaLettura::DatiOltreLaFine, riga);
}

int LettoreTesto::RigaTestoRestante() const {
    int riga = riga_;
    for (size_t i = pos_; i < dati_.size(); ++i) {
        const char c = dati_[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < dati_.size() && dati_[i + 1] == '\n') ++i;
            ++riga;
        } else if (!Spazio(c)) {
            return riga;
        }
    }
    return 0;
}

bool LettoreTesto::SoloSpaziFinali() const {
    for (size_t i = pos_; i < dati_.size(); ++i)
        if (!Spazio(dati_[i]) && !FineRigaCar(dati_[i])) return false;
    return true;
}

// ---- Writer ----

void ScrittoreTesto::Zona() {
    if (!inRiga_) {
        inRiga_ = true;
        return;
    }
    size_t prossima = (riga_.size() / 14 + 1) * 14;
    riga_.append(prossima - riga_.size(), ' ');
}

void ScrittoreTesto::Intero(int v) {
    Zona();
    if (v >= 0) riga_ += ' ';
    riga_ += std::to_string(v);
    riga_ += ' ';
}

void ScrittoreTesto::Numero(float v, int decimali) {
    Zona();
    riga_ += FormatNum(v, decimali);
}

void ScrittoreTesto::Voce(const std::string& utf8) {
    Zona();
    riga_ += utf8;
}

void ScrittoreTesto::Testo(const std::string& utf8) {
    if (inRiga_) FineRiga();
    AppendiWindows1252(dati_, utf8);
    dati_ += "\r\n";
}

void ScrittoreTesto::FineRiga() {
    AppendiWindows1252(dati_, riga_);
    dati_ += "\r\n";
    riga_.clear();
    inRiga_ = false;
}

std::string ScrittoreTesto::ByteFinali() const {
    std::string tutto = dati_;
    if (inRiga_) tutto += AWindows1252(riga_) + "\r\n";
    return tutto;
}

bool ScrittoreTesto::Salva(const std::string& percorso, bool avvisa) const {
    return ScriviFileCostruito(percorso, [this] { return ByteFinali(); }, avvisa);
}

// ---- Replacing a file ----

namespace {

std::string Cartella(const std::string& percorso) {
    const auto sep = percorso.find_last_of('/');
    if (sep == std::string::npos) return ".";
    return sep == 0 ? "/" : percorso.substr(0, sep);
}

}  // namespace

int DestinazioneScrittura(const std::string& percorso, std::string& finale, std::string* rifiutato) {
    finale = percorso;
    struct Collegamento {
        std::string Nome;
        uid_t Proprietario;
    };
    std::vector<Collegamento> seguiti;
    for (int salti = 0;; ++salti) {
        struct stat st {};
        if (::lstat(finale.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (salti == 40) return ELOOP;
        std::string dest(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(finale.c_str(), dest.data(), dest.size());
        if (n < 0) return errno;
        if (n == 0 || static_cast<size_t>(n) >= dest.size()) return EIO;  // changed while being read
        dest.resize(static_cast<size_t>(n));
        seguiti.push_back({finale, st.st_uid});
        finale = dest[0] == '/' ? dest : Cartella(finale) + "/" + dest;
    }
    if (seguiti.empty()) return 0;
    struct stat st {};
    const bool esiste = ::lstat(finale.c_str(), &st) == 0;
    for (const Collegamento& c : seguiti)
        if (c.Proprietario != ::geteuid() && !(esiste && c.Proprietario == st.st_uid)) {
            if (rifiutato) *rifiutato = c.Nome;
            return ErroreCollegamentoAltrui;
        }
    return 0;
}

namespace {

std::atomic<unsigned> ContatoreTemporanei{0};

// The temporary name of a replacement of `finale` by this process: "NAME.~PID-N.tmp".
std::string NomeTemporaneo(const std::string& finale, unsigned n) {
    return finale + ".~" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
}

// The process whose temporary file of `nome` (a file name, no folder) `voce` is; 0 when it is
// none.
pid_t ProcessoDelResiduo(std::string_view voce, std::string_view nome) {
    const std::string_view inizio = ".~", coda = ".tmp";
    if (!voce.starts_with(nome) || !voce.substr(nome.size()).starts_with(inizio) || !voce.ends_with(coda) ||
        voce.size() <= nome.size() + inizio.size() + coda.size())
        return 0;
    // "PID-N": two runs of digits.
    const std::string_view resto = voce.substr(nome.size() + inizio.size(),
                                               voce.size() - nome.size() - inizio.size() - coda.size());
    const size_t trattino = resto.find('-');
    auto cifre = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (trattino == std::string_view::npos || !cifre(resto.substr(0, trattino)) || !cifre(resto.substr(trattino + 1)))
        return 0;
    pid_t p = 0;
    const auto [ultimo, ec] = std::from_chars(resto.data(), resto.data() + trattino, p);
    return ec == std::errc() && ultimo == resto.data() + trattino ? p : 0;
}

// The writer's lock on its temporary file is a flock: it belongs to the open file description,
// so it holds against every other opening, in another process or in this one, and a writer on
// another machine or in another process namespace holds it where its process number means
// nothing here. (A POSIX record lock belongs to the process: a second opening in the same
// process would take it, and closing any descriptor of the file would drop it.)
bool StessoInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `fd`, just created as `nome`, is locked by this writer and still bears that name.
// False when a clean-up got to it first: it takes the file away, and another name is needed.
// Where the file system keeps no locks the file is written unlocked (and no clean-up removes it).
bool BloccaTemporaneo(int fd, const std::string& nome) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(nome.c_str(), &b) == 0 && StessoInode(a, b);
}

// Removes what a killed writer of `finale` left beside it: temporary files whose lock is free
// and whose process no longer runs here. A live writer holds its lock until its file is renamed
// or removed, wherever it runs; the process number alone still spares a writer of this machine
// that has yet to take its lock, and those of this process.
void RimuoviResidui(const std::string& finale) {
    const std::string cartella = Cartella(finale);
    const size_t sep = finale.find_last_of('/');
    const std::string nome = sep == std::string::npos ? finale : finale.substr(sep + 1);
    DIR* d = ::opendir(cartella.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const pid_t p = ProcessoDelResiduo(e->d_name, nome);
        if (p <= 0 || p == ::getpid() || ::kill(p, 0) == 0 || errno != ESRCH) continue;
        const std::string residuo = cartella + "/" + e->d_name;
        const int fd = ::open(residuo.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat aperto {}, ora {};
        // Held until the file is gone, so no writer takes it meanwhile; removed only while the
        // name is still the file locked.
        if (::fstat(fd, &aperto) == 0 && S_ISREG(aperto.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(residuo.c_str(), &ora) == 0 && StessoInode(aperto, ora))
            ::unlink(residuo.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

void SincronizzaCartella(const std::string& cartella) {
    // Best effort: some file systems refuse to sync a folder, and the new file is in place.
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileInSostituzione::Guasto(int err) {
    if (errore_ == 0) errore_ = err != 0 ? err : EIO;
    Scarta();
    return false;
}

int DestinazioneConsentita(const std::string& percorso, std::string& finale, std::string* rifiutato,
                           struct stat* esistente) {
    struct stat st {};
    if (esistente) *esistente = st;
    if (const int err = DestinazioneScrittura(percorso, finale, rifiutato); err != 0) return err;
    if (::lstat(finale.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    // A fifo, a device, a socket or a folder: the rename would put a plain file in its place (a
    // system's device among them, for root), and opening it to look could block.
    if (!S_ISREG(st.st_mode)) return ErroreNonOrdinario;
    if (esistente) *esistente = st;
    // The rename would go over a file the user may not write: what the user set on it stands.
    // A file nobody may write is read-only for root too, who passes every access check.
    if ((st.st_mode & 0222) == 0) return ErroreSolaLettura;
    if (::faccessat(AT_FDCWD, finale.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
        return ErroreSolaLettura;
    return 0;
}

bool FileInSostituzione::Apri(const std::string& percorso, unsigned modoNuovo) {
    Scarta();
    percorso_ = percorso;
    errore_ = 0;
    tempi_ = false;
    collegamento_.clear();
    struct stat st {};
    if (const int err = DestinazioneConsentita(percorso, finale_, &collegamento_, &st); err != 0) return Guasto(err);
    if (Piatt.ErroreCreazioneProva)
        if (const int err = Piatt.ErroreCreazioneProva(percorso); err != 0) return Guasto(err);
    const bool esiste = st.st_nlink > 0;
    cartella_ = Cartella(finale_);
    RimuoviResidui(finale_);
    // The name holds the process and a count of this process's calls; O_EXCL never takes
    // over a file that happens to bear it.
    int err = EIO;
    for (int tentativo = 0; tentativo < 100 && fd_ < 0; ++tentativo) {
        tmp_ = NomeTemporaneo(finale_, ++ContatoreTemporanei);
        const int fd = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, esiste ? 0600 : (modoNuovo & 07777));
        if (fd < 0) {
            err = errno;
            if (err != EEXIST) break;
            continue;
        }
        if (BloccaTemporaneo(fd, tmp_)) fd_ = fd;
        else ::close(fd);
    }
    if (fd_ < 0) {
        tmp_.clear();
        return Guasto(err);
    }
    // The lock stays with a second descriptor until the file is renamed or removed, after the
    // one written is closed.
    blocco_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (blocco_ < 0) return Guasto(errno);
    if (esiste) {
        // Owner and group first: changing them may clear the set-id bits the mode then restores.
        // Only root may give the file to its owner; anyone may keep a group of theirs.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd_, st.st_uid, st.st_gid) != 0 &&
            st.st_gid != ::getegid() && ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Not a member of that group: the file keeps the process's group.
        }
        if (::fchmod(fd_, st.st_mode & 07777) != 0) return Guasto(errno);
    }
    return true;
}

bool FileInSostituzione::Scrivi(std::string_view byte) {
    if (fd_ < 0) return Guasto(errore_);
    size_t scritti = 0;
    while (scritti < byte.size()) {
        const ssize_t n = ::write(fd_, byte.data() + scritti, byte.size() - scritti);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Guasto(n < 0 ? errno : EIO);
        scritti += static_cast<size_t>(n);
    }
    return true;
}

namespace {

// `n` bytes of `da` from `inizio` written at the position of `a`: copy_file_range, sendfile
// where the two files lie on different file systems, reads and writes where neither copies.
// 0, or the errno of the failure; EIO when `da` ends first.
int CopiaTraFile(int da, uint64_t inizio, int a, uint64_t n) {
    off_t pos = static_cast<off_t>(inizio);
    enum { Intervallo, Invio, Blocchi } via = Intervallo;
    std::vector<char> buf;
    while (n > 0) {
        const size_t k = static_cast<size_t>(std::min<uint64_t>(n, uint64_t{1} << 30));
        ssize_t r;
        if (via == Intervallo) {
            r = ::copy_file_range(da, &pos, a, nullptr, k, 0);
            if (r < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                via = Invio;
                continue;
            }
        } else if (via == Invio) {
            r = ::sendfile(a, da, &pos, k);
            if (r < 0 && (errno == EINVAL || errno == ENOSYS)) {
                via = Blocchi;
                continue;
            }
        } else {
            if (buf.empty()) buf.resize(size_t{1} << 16);
            r = ::pread(da, buf.data(), std::min(k, buf.size()), pos);
            for (ssize_t scritti = 0; r > 0 && scritti < r;) {
                const ssize_t w = ::write(a, buf.data() + scritti, static_cast<size_t>(r - scritti));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) return w < 0 ? errno : EIO;
                scritti += w;
            }
            if (r > 0) pos += r;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return errno;
        if (r == 0) return EIO;
        n -= static_cast<uint64_t>(r);
    }
    return 0;
}

}  // namespace

bool FileInSostituzione::Accoda(int fd, uint64_t inizio, uint64_t n) {
    if (fd_ < 0) return Guasto(errore_);
    if (const int err = CopiaTraFile(fd, inizio, fd_, n); err != 0) return Guasto(err);
    return true;
}

void FileInSostituzione::MantieniTempi(const struct timespec& accesso, const struct timespec& modifica) {
    accesso_ = accesso;
    modifica_ = modifica;
    tempi_ = true;
}

bool FileInSostituzione::Chiudi() {
    if (fd_ < 0) return tmp_.empty() ? Guasto(errore_) : true;
    if (tempi_) {
        const struct timespec t[2] = {accesso_, modifica_};
        ::futimens(fd_, t);
    }
    int err = ::fsync(fd_) != 0 ? errno : 0;
    if (::close(fd_) != 0 && err == 0) err = errno;
    fd_ = -1;
    if (err == 0 && Piatt.GuastoScritturaProva && Piatt.GuastoScritturaProva(percorso_)) err = EIO;
    if (err != 0) return Guasto(err);
    return true;
}

bool FileInSostituzione::Conferma() {
    if (!Chiudi()) return false;
    if (std::rename(tmp_.c_str(), finale_.c_str()) != 0) return Guasto(errno);
    tmp_.clear();
    Sblocca();
    SincronizzaCartella(cartella_);
    return true;
}

void FileInSostituzione::Scarta() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
    tmp_.clear();
    Sblocca();
}

void FileInSostituzione::Sblocca() {
    if (blocco_ >= 0) ::close(blocco_);
    blocco_ = -1;
}

std::string MessaggioSolaLettura(const std::string& percorso) {
    return "Il file " + percorso + " \xC3\xA8 di sola lettura: non \xC3\xA8 stato sostituito.";
}

std::string MessaggioCollegamentoAltrui(const std::string& collegamento) {
    return "Il file " + collegamento +
           " \xC3\xA8 un collegamento simbolico di un altro utente: non \xC3\xA8 stato seguito e non \xC3\xA8 "
           "stato scritto nulla.";
}

std::string MessaggioNonOrdinario(const std::string& percorso) {
    return "Il file " + percorso + " non \xC3\xA8 un file ordinario: non \xC3\xA8 stato scritto nulla.";
}

std::string MessaggioMemoria(const std::string& percorso) {
    return "Memoria insufficiente per scrivere il file:\n" + percorso +
           "\nIl file esistente non \xC3\xA8 stato modificato.";
}

std::string MessaggioScrittura(const std::string& percorso, int errore) {
    if (errore == ENOMEM) return MessaggioMemoria(percorso);
    if (errore == ErroreSolaLettura) return MessaggioSolaLettura(percorso);
    if (errore == ErroreCollegamentoAltrui) return MessaggioCollegamentoAltrui(percorso);
    if (errore == ErroreNonOrdinario) return MessaggioNonOrdinario(percorso);
    return "Impossibile scrivere il file:\n" + percorso + "\nIl file esistente non \xC3\xA8 stato modificato.";
}

std::string MessaggioScrittura(const FileInSostituzione& f) {
    if (f.Errore() == ErroreCollegamentoAltrui && !f.Collegamento().empty())
        return MessaggioCollegamentoAltrui(f.Collegamento());
    return MessaggioScrittura(f.Percorso(), f.Errore());
}

namespace {
bool AvvisoScrittura(const FileInSostituzione& f, bool avvisa) {
    if (avvisa) Avviso(MessaggioScrittura(f));
    return false;
}
}  // namespace

bool PreparaFileAtomico(FileInSostituzione& f, const std::string& percorso, std::string_view byte, bool avvisa) {
    if (!f.Apri(percorso) || !f.Scrivi(byte) || !f.Chiudi()) return AvvisoScrittura(f, avvisa);
    return true;
}

bool ConfermaFileAtomico(FileInSostituzione& f, bool avvisa) {
    if (!f.Conferma()) return AvvisoScrittura(f, avvisa);
    return true;
}

bool ScriviFileAtomico(const std::string& percorso, std::string_view byte, bool avvisa) {
    try {
        FileInSostituzione f;
        return PreparaFileAtomico(f, percorso, byte, avvisa) && ConfermaFileAtomico(f, avvisa);
    } catch (const std::bad_alloc&) {
        // The temporary file has gone with `f`.
        if (avvisa) Avviso(MessaggioMemoria(percorso));
        return false;
    }
}

bool ScriviFileCostruito(const std::string& percorso, const std::function<std::string()>& costruisci, bool avvisa) {
    std::string byte;
    try {
        byte = costruisci();
    } catch (const std::bad_alloc&) {
        if (avvisa) Avviso(MessaggioMemoria(percorso));
        return false;
    }
    return ScriviFileAtomico(percorso, byte, avvisa);
}

namespace {
// A write-only stream buffer over the temporary file of a replacement.
class BufferSostituzione : public BufferFile {
public:
    explicit BufferSostituzione(FileInSostituzione& f) : f_(f), buf_(1 << 18) { Riparti(); }

protected:
    int_type overflow(int_type ch) override {
        if (!Svuota()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // Large blocks go straight to the file, after what is buffered.
        if (n >= static_cast<std::streamsize>(buf_.size() / 4))
            return Svuota() && f_.Scrivi({s, static_cast<size_t>(n)}) ? n : 0;
        if (n > epptr() - pptr() && !Svuota()) return 0;
        std::copy(s, s + n, pptr());
        pbump(static_cast<int>(n));
        return n;
    }
    int sync() override { return Svuota() ? 0 : -1; }

public:
    bool AccodaFile(int fd, uint64_t inizio, uint64_t n) override { return Svuota() && f_.Accoda(fd, inizio, n); }

private:
    void Riparti() { setp(buf_.data(), buf_.data() + buf_.size()); }
    bool Svuota() {
        const bool ok = f_.Scrivi({pbase(), static_cast<size_t>(pptr() - pbase())});
        Riparti();
        return ok;
    }
    FileInSostituzione& f_;
    std::vector<char> buf_;
};
}  // namespace

bool AccodaFile(std::ostream& os, int fd, uint64_t inizio, uint64_t n) {
    bool ok = static_cast<bool>(os);
    if (ok && n > 0) {
        if (auto* file = dynamic_cast<BufferFile*>(os.rdbuf())) {
            ok = file->AccodaFile(fd, inizio, n);
        } else {
            std::vector<char> buf(static_cast<size_t>(std::min<uint64_t>(n, uint64_t{1} << 16)));
            for (off_t pos = static_cast<off_t>(inizio); ok && n > 0;) {
                const ssize_t r = ::pread(fd, buf.data(), static_cast<size_t>(std::min<uint64_t>(n, buf.size())), pos);
                if (r < 0 && errno == EINTR) continue;
                ok = r > 0 && os.write(buf.data(), r);
                if (ok) pos += r, n -= static_cast<uint64_t>(r);
            }
        }
    }
    if (!ok) os.setstate(std::ios::badbit);
    return ok;
}

bool ScriviFileAtomicoFlusso(const std::string& percorso,
                             const std::function<bool(std::ostream&)>& scrivi, bool avvisa,
                             int* errore) {
    FileInSostituzione f;
    auto esito = [&](bool ok) {
        if (errore) *errore = ok ? 0 : f.Errore();
        return ok;
    };
    try {
        if (!f.Apri(percorso)) return esito(AvvisoScrittura(f, avvisa));
        BufferSostituzione buf(f);
        std::ostream os(&buf);
        const bool scritto = scrivi(os);
        os.flush();
        if (!scritto || !os || !f.Chiudi()) {
            f.Scarta();
            return esito(AvvisoScrittura(f, avvisa));
        }
        return esito(ConfermaFileAtomico(f, avvisa));
    } catch (const std::bad_alloc&) {
        f.Scarta();
        if (errore) *errore = ENOMEM;
        if (avvisa) Avviso(MessaggioMemoria(percorso));
        return false;
    }
}

}  // namespace vilmor
