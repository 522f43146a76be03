/*
 * Checks that byte counts are written in o below 1024, in Ko below 1048576 and in Mo from there
 * on, with two decimals and the given separator.
 */
#include "core/editor/TexteTaille.h"

#include <gtest/gtest.h>

namespace {

TEST(TexteTailleTest, BytesKilobytesAndMegabytesAtTheirBoundaries)
{
    struct Cas {
        uintmax_t octets;
        char separateur;
        const char* texte;
    };
    // 1048575 / 1024 = 1023.999 rounds to 1024.00 Ko, and Mo is the largest unit, so 2^40 bytes
    // still reads in Mo.
    for (const Cas cas : {Cas{0, '.', "0 o"}, Cas{512, '.', "512 o"}, Cas{1023, '.', "1023 o"},
                          Cas{1024, '.', "1.00 Ko"}, Cas{1536, ',', "1,50 Ko"}, Cas{1048575, '.', "1024.00 Ko"},
                          Cas{1048576, '.', "1.00 Mo"}, Cas{5u * 1048576u + 524288u, ',', "5,50 Mo"},
                          Cas{uintmax_t{1} << 40, '.', "1048576.00 Mo"}})
        EXPECT_EQ(TexteTaille(cas.octets, cas.separateur), cas.texte) << cas.octets;
}

} // namespace
