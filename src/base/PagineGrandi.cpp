#include "base/PagineGrandi.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vilmor {

void PagineGrandi(const void* inizio, size_t byte) {
#if defined(MADV_HUGEPAGE)
    constexpr uintptr_t Grande = uintptr_t{2} << 20;
    const uintptr_t a = reinterpret_cast<uintptr_t>(inizio);
    const uintptr_t da = (a + Grande - 1) & ~(Grande - 1), a_fine = (a + byte) & ~(Grande - 1);
    if (byte < Grande || a_fine <= da) return;
    madvise(reinterpret_cast<void*>(da), a_fine - da, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    // A system too old for it refuses the advice, and the pages come at first touch as before.
    static const uintptr_t Pagina = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t p0 = a & ~(Pagina - 1), p1 = (a + byte + Pagina - 1) & ~(Pagina - 1);
    madvise(reinterpret_cast<void*>(p0), p1 - p0, MADV_POPULATE_WRITE);
#endif
#else
    (void)inizio, (void)byte;
#endif
}

}  // namespace vilmor
