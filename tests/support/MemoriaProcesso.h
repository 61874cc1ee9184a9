// The memory of this process, for the tests that run something with little of it left.
#pragma once

#include <malloc.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <new>
#include <string>

namespace vilmor::prova {

// A field of /proc/self/status in bytes ("VmSize", "VmRSS", "VmHWM"); -1 when unknown.
inline long long StatoMemoria(const std::string& campo) {
    std::ifstream f("/proc/self/status");
    for (std::string riga; std::getline(f, riga);)
        if (riga.rfind(campo + ":", 0) == 0) return std::stoll(riga.substr(campo.size() + 1)) * 1024;
    return -1;
}

// The address sanitizer reserves far more address space up front than any limit would leave.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SpazioLimitabile = false;
#else
inline constexpr bool SpazioLimitabile = true;
#endif

// From here on every block of 128 KB or more is address space of its own, given back when it is
// freed: what ran before leaves no large free block for what runs after under a limit. For a
// child process of a test (Processi.h), before the work that allocates.
inline void BlocchiGrandiAParte() { ::mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

// While the object lives the address space of this process may grow by `margine` bytes at most
// (its soft limit: lifted again at the end).
class LimiteMemoria {
public:
    explicit LimiteMemoria(long long margine) {
        ::malloc_trim(0);
        const long long spazio = StatoMemoria("VmSize");
        attivo_ = SpazioLimitabile && spazio > 0 && ::getrlimit(RLIMIT_AS, &prima_) == 0;
        if (!attivo_) return;
        rlimit r = prima_;
        r.rlim_cur = static_cast<rlim_t>(spazio + margine);
        attivo_ = ::setrlimit(RLIMIT_AS, &r) == 0;
    }
    ~LimiteMemoria() {
        if (attivo_) ::setrlimit(RLIMIT_AS, &prima_);
    }
    LimiteMemoria(const LimiteMemoria&) = delete;
    LimiteMemoria& operator=(const LimiteMemoria&) = delete;
    bool Attivo() const { return attivo_; }

private:
    rlimit prima_{};
    bool attivo_ = false;
};

// For the seam that makes the files of a writer (Piatt.ErroreCreazioneProva): memory runs out
// as the file `bersaglio` is made.
inline std::function<int(const std::string&)> MemoriaEsauritaPer(std::string bersaglio) {
    return [bersaglio = std::move(bersaglio)](const std::string& percorso) -> int {
        if (percorso == bersaglio) throw std::bad_alloc();
        return 0;
    };
}

}  // namespace vilmor::prova
