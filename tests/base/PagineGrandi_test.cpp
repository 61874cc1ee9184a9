#include "base/PagineGrandi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace vilmor;

// Asking for large pages, and for the pages at once, changes nothing of a block's contents,
// whether it was written before, in part, or not at all; and any stretch may be asked.
TEST(PagineGrandi, IlContenutoResta) {
    const size_t n = (size_t{7} << 20) + 123;
    std::unique_ptr<unsigned char, decltype(&std::free)> b(static_cast<unsigned char*>(std::malloc(n)), &std::free);
    ASSERT_TRUE(b);
    unsigned char* p = b.get();
    for (size_t i = 0; i < n / 2; ++i) p[i] = static_cast<unsigned char>(i * 7 + 1);
    PagineGrandi(p, n);
    PagineGrandi(p + 3, n - 5);
    PagineGrandi(p, 100);
    PagineGrandi(p, 0);
    for (size_t i = 0; i < n / 2; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(i * 7 + 1)) << i;
    for (size_t i = n / 2; i < n; ++i) p[i] = static_cast<unsigned char>(i);
    for (size_t i = n / 2; i < n; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(i)) << i;
}
