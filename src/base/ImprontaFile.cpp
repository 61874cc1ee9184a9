/*
 * Fingerprints bytes held in memory, or a file read from disk in 64 KiB blocks, as presence, size
 * and a 64-bit FNV-1a hash. Both paths start from the same base and run the same fold, so bytes
 * written and the same bytes read back give equal fingerprints.
 */
#include "base/ImprontaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vilmor {

namespace {

constexpr uint64_t BaseFnv = 14695981039346656037ULL, PrimoFnv = 1099511628211ULL;

// Each byte is XORed in, then multiplied by the prime; passing the previous hash continues it
// across blocks.
uint64_t Fnv(uint64_t h, const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= PrimoFnv;
    }
    return h;
}

}  // namespace

ImprontaFile ImprontaDi(std::string_view byte) { return {true, byte.size(), Fnv(BaseFnv, byte.data(), byte.size())}; }

std::optional<ImprontaFile> ImprontaSuDisco(const std::string& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) {
        // A missing name gives an absent fingerprint, not an error.
        if (errno == ENOENT || errno == ENOTDIR) return ImprontaFile{};
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ImprontaFile r{true, 0, BaseFnv};
    // Something else may stand at the name by now: only a regular file is read.
    bool letto = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char blocco[1 << 16];
    while (letto) {
        const ssize_t n = ::read(fd, blocco, sizeof blocco);
        // An interrupted read is retried; zero bytes ends the file, a negative count fails it.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            letto = n == 0;
            break;
        }
        r.Hash = Fnv(r.Hash, blocco, static_cast<size_t>(n));
        r.Dimensione += static_cast<uint64_t>(n);
    }
    ::close(fd);
    if (!letto) return std::nullopt;
    return r;
}

}  // namespace vilmor
