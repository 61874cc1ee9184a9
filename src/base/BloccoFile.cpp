#include "base/BloccoFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "base/FileTesto.h"
#include "base/Piattaforma.h"

namespace vilmor {

namespace {

bool StessoFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The file a write of `percorso` replaces, whose lock is taken.
std::string FileGuardato(const std::string& percorso) {
    std::string finale;
    // A link the writer will not follow: the write stops there, and any name will do.
    if (DestinazioneScrittura(percorso, finale) != 0) finale = percorso;
    return finale;
}

// What opening the lock file gave.
enum class Apertura { Aperto, Assente, Inutilizzabile };

// The lock file opened as it is, or made when there is none (`creato`) with the permission
// bits `modo` (-1: those the umask leaves). Assente when none stands and none can be made
// there; Inutilizzabile when what stands at the name is no lock file to take: a link (never
// followed), a folder, a fifo or a device (never waited on), a file this user may not open.
// One of another user in a shared sticky folder is opened without O_CREAT, which the kernel
// refuses there.
Apertura ApriBlocco(const std::string& nome, int modo, bool& creato, int& fd) {
    const int comuni = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd = -1;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        creato = false;
        struct stat visto {};
        if (::lstat(nome.c_str(), &visto) == 0 && !S_ISREG(visto.st_mode)) return Apertura::Inutilizzabile;
        // Written to, where the file system grants a lock only to a writer (NFS); read otherwise.
        fd = ::open(nome.c_str(), O_RDWR | comuni);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::open(nome.c_str(), O_RDONLY | comuni);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(nome.c_str(), O_RDWR | O_CREAT | O_EXCL | comuni, 0666);
            if (fd < 0 && errno == EEXIST) continue;  // another writer made it meanwhile
            // A folder where no file can be made: the writer's files cannot be made either, and
            // it says so in its own words.
            if (fd < 0) return Apertura::Assente;
            creato = true;
            if (modo >= 0) ::fchmod(fd, static_cast<mode_t>(modo));  // best effort
        }
        if (fd < 0) {
            // Gone meanwhile: look again.
            if (errno == ENOENT) continue;
            return Apertura::Inutilizzabile;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (creato) ::unlink(nome.c_str());
            ::close(fd);
            fd = -1;
            return Apertura::Inutilizzabile;
        }
        return Apertura::Aperto;
    }
    return Apertura::Inutilizzabile;
}

}  // namespace

std::string NomeBlocco(const std::string& percorso) { return FileGuardato(percorso) + ".~lock"; }

bool SenzaBlocchi(int errore) { return errore == ENOLCK || errore == EOPNOTSUPP || errore == ENOTSUP || errore == ENOSYS; }

std::string MessaggioBloccoInutilizzabile(const std::string& nome) {
    return "Il file di blocco del salvataggio\n" + nome +
           "\nnon pu\xC3\xB2 essere usato: non \xC3\xA8 un file ordinario di questo programma o non \xC3\xA8 "
           "accessibile.\nIl salvataggio non \xC3\xA8 stato eseguito: non \xC3\xA8 stato scritto nulla.";
}

EsitoBlocco BloccoFile::Prendi(const std::string& percorso, int attesaMs) {
    Rilascia();
    const std::string guardato = FileGuardato(percorso);
    const std::string nome = guardato + ".~lock";
    // A lock file made here takes the read and write bits of the file it guards, not the umask's:
    // every user who may replace that file may open its lock and wait on it.
    struct stat st {};
    const int modo =
        ::stat(guardato.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<int>(st.st_mode & 0666) : -1;
    const auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(attesaMs > 0 ? attesaMs : 0);
    for (;;) {
        bool creato = false;
        int fd = -1;
        switch (ApriBlocco(nome, modo, creato, fd)) {
            case Apertura::Aperto: break;
            case Apertura::Assente: return EsitoBlocco::SenzaBlocco;
            case Apertura::Inutilizzabile: return EsitoBlocco::Inutilizzabile;
        }
        int esito = 0;
        if (Piatt.ErroreBloccoProva)
            if (const int err = Piatt.ErroreBloccoProva(nome); err != 0) esito = -1, errno = err;
        if (esito == 0) esito = ::flock(fd, LOCK_EX | LOCK_NB);
        const int err = esito == 0 ? 0 : errno;
        if (esito == 0) {
            // The holder before removes the name while it still holds the lock: a lock on a
            // file no longer bearing the name locks nothing.
            struct stat aperto {}, ora {};
            if (::fstat(fd, &aperto) == 0 && ::lstat(nome.c_str(), &ora) == 0 && StessoFile(aperto, ora)) {
                fd_ = fd;
                nome_ = nome;
                return EsitoBlocco::Preso;
            }
        }
        // ENOLCK, EOPNOTSUPP, ENOSYS: a file system with no locks, and no lock file of this save
        // left behind. Any other failure (EBADF of a read-only opening on NFS, say) is a lock
        // this save cannot take: it stops there.
        const bool fallito = esito != 0 && err != EWOULDBLOCK && err != EINTR;
        if (fallito && creato) ::unlink(nome.c_str());
        ::close(fd);
        if (fallito) return SenzaBlocchi(err) ? EsitoBlocco::SenzaBlocco : EsitoBlocco::Inutilizzabile;
        if (std::chrono::steady_clock::now() >= scadenza) return EsitoBlocco::Occupato;
        if (esito != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void BloccoFile::Rilascia() {
    if (fd_ < 0) return;
    // Removed while still held, and only while the name is still this file: a writer that
    // gets the lock afterwards on the file removed sees it and starts again.
    struct stat aperto {}, ora {};
    if (::fstat(fd_, &aperto) == 0 && ::lstat(nome_.c_str(), &ora) == 0 && StessoFile(aperto, ora))
        ::unlink(nome_.c_str());
    ::close(fd_);
    fd_ = -1;
    nome_.clear();
}

}  // namespace vilmor
