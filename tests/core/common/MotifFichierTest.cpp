/*
 * Checks CorrespondMotif, which matches a name against patterns split by semicolons, with case
 * ignored, accented capitals included. The cases show that *.* needs a dot and that an empty
 * pattern takes any name. They also show that ? takes é whole, never one byte of it.
 */
#include "core/common/MotifFichier.h"

#include <gtest/gtest.h>

TEST(CorrespondMotif, WildcardsWithoutRegardToCase)
{
    const struct {
        const char* nom;
        const char* motif;
        bool attendu;
    } cas[] = {
        {"carte.krb", "*.krb", true},     {"CARTE.KRB", "*.krb", true},   {"carte.krb", "*.KRB", true},
        {"carte.krt", "*.krb", false},    {"carte.krb.bak", "*.krb", false},
        {"carte", "*.*", false},          {"carte.v2", "*.*", true},      {"a.gif", "*.bmp;*.gif", true},
        {"a.jpg", "*.bmp; *.gif", false}, {"r12.txt", "r??.txt", true},   {"r1.txt", "r??.txt", false},
        {"abcabd", "*abd", true},         {"anything", "", true},         {"x", "*", true},
        {"RÉSISTANCES.KRT", "résistances.*", true}, {"café.krb", "CAF?.KRB", true},
        {"café.krb", "caf??.krb", false}, {"œuvre.txt", "Œ*", true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CorrespondMotif(c.nom, c.motif), c.attendu) << c.nom << " / " << c.motif;
}
