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

// The lock file opened as it is, or made when there is none (`creato`) with the permission
// bits `modo` (-1: those the umask leaves): -1 with errno when neither. Never through a link,
// never a fifo or a device; one of another user in a shared sticky folder is opened without
// O_CREAT, which the kernel refuses there.
int ApriBlocco(const std::string& nome, int modo, bool& creato) {
    const int comuni = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        // Written to, where the file system grants a lock only to a writer (NFS); read otherwise.
        int fd = ::open(nome.c_str(), O_RDWR | comuni);
        if (fd < 0 && errno == EACCES) fd = ::open(nome.c_str(), O_RDONLY | comuni);
        creato = false;
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(nome.c_str(), O_RDWR | O_CREAT | O_EXCL | comuni, 0666);
            if (fd < 0 && errno == EEXIST) continue;  // another writer made it meanwhile
            creato = fd >= 0;
            if (creato && modo >= 0) ::fchmod(fd, static_cast<mode_t>(modo));  // best effort
        }
        if (fd < 0) return -1;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (creato) ::unlink(nome.c_str());
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
        return fd;
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

std::string NomeBlocco(const std::string& percorso) { return FileGuardato(percorso) + ".~lock"; }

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
        // What keeps the lock file from being made (a folder the user may not write) stops the
        // writer too, which then says so in its own words.
        bool creato = false;
        const int fd = ApriBlocco(nome, modo, creato);
        if (fd < 0) return EsitoBlocco::SenzaBlocco;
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
        // ENOLCK, EOPNOTSUPP, ENOSYS, EBADF (a read-only opening on NFS), EINVAL: no lock here,
        // and no lock file of this save left behind.
        const bool senza = esito != 0 && err != EWOULDBLOCK && err != EINTR;
        if (senza && creato) ::unlink(nome.c_str());
        ::close(fd);
        if (senza) return EsitoBlocco::SenzaBlocco;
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
