/*
 * Checks the search criteria. Text criteria ignore case, and "whole word" means the whole field.
 * Dates are compared as plain numbers, year first, then month, then day, with no calendar checks.
 * The words Meme, Apres and Avant select dates by that comparison. Dates typed by the user are
 * read from their leading number.
 */
#include "core/common/CritereDate.h"
#include "core/common/CritereTexte.h"

#include <gtest/gtest.h>

namespace {

TEST(CriteresRechercheTest, TextCriteriaIgnoreCaseAndWholeWordMeansTheWholeField)
{
    struct Cas {
        const char* champ;
        const char* cherche;
        bool motEntier;
        bool correspond;
    };
    // Whole word requires the field to equal the search ignoring case, so "Jean Dupont" fails;
    // otherwise a case-blind substring is enough, even across accented capitals ("éLEC" in
    // "Électronique"). An empty search matches.
    for (const Cas cas : {Cas{"DUPONT", "dupont", true, true}, Cas{"Jean Dupont", "dupont", true, false},
                          Cas{"Jean Dupont", "dupont", false, true}, Cas{"DUPONT", "dupont", false, true},
                          Cas{"Électronique", "éLEC", false, true}, Cas{"Dupond", "dupont", false, false},
                          Cas{"", "", true, true}, Cas{"abc", "", false, true}})
        EXPECT_EQ(TexteCorrespond(cas.champ, cas.cherche, cas.motEntier), cas.correspond)
            << cas.champ << " / " << cas.cherche << " / " << cas.motEntier;
    // With its first field false the criterion holds for any text; set to true, "x" must be found.
    EXPECT_TRUE(CritereSatisfait(CritereTexte{false, "x", true}, "anything"));
    EXPECT_FALSE(CritereSatisfait(CritereTexte{true, "x", true}, "anything"));
}

TEST(CriteresRechercheTest, DatesCompareYearsThenMonthsThenDaysAsPlainNumbers)
{
    const DateSimple fichier{14, 12, 2026};
    struct Cas {
        DateSimple saisie;
        int16_t resultat;
    };
    // The result is 1 when the typed date is earlier than the file's and -1 when it is later:
    // {31,11,2026} gives 1 because month 11 comes before month 12, whatever the day.
    for (const Cas cas : {Cas{{14, 12, 2026}, 0}, Cas{{13, 12, 2026}, 1}, Cas{{15, 12, 2026}, -1},
                          Cas{{31, 11, 2026}, 1}, Cas{{1, 1, 2027}, -1}, Cas{{40, 13, 2025}, 1},
                          // Beyond the 16-bit range, compared as typed.
                          Cas{{14, 12, 70000}, -1}, Cas{{14, 12, -70000}, 1}, Cas{{99999, 12, 2026}, -1}})
        EXPECT_EQ(ComparerDates(cas.saisie, fichier), cas.resultat)
            << cas.saisie.Jour << "/" << cas.saisie.Mois << "/" << cas.saisie.Annee;
}

TEST(CriteresRechercheTest, TheThreeDateWords)
{
    const DateSimple aujourdhui{14, 12, 2026};
    struct Cas {
        ComparaisonDate comparaison;
        DateSimple saisie;
        bool retenu;
    };
    // The second argument is the date checked: Apres keeps it when it falls after the typed date,
    // and Avant when it falls before.
    for (const Cas cas : {Cas{ComparaisonDate::Meme, aujourdhui, true}, Cas{ComparaisonDate::Apres, aujourdhui, false},
                          Cas{ComparaisonDate::Avant, aujourdhui, false},
                          Cas{ComparaisonDate::Apres, {13, 12, 2026}, true},
                          Cas{ComparaisonDate::Avant, {15, 12, 2026}, true},
                          Cas{ComparaisonDate::Meme, {15, 12, 2026}, false}})
        EXPECT_EQ(DateSatisfaite(CritereDate{true, cas.saisie, cas.comparaison}, aujourdhui), cas.retenu)
            << static_cast<int>(cas.comparaison) << " " << cas.saisie.Jour;
    // A criterion that is not enabled holds whatever date it carries.
    EXPECT_TRUE(DateSatisfaite(CritereDate{false, {1, 1, 1}, ComparaisonDate::Meme}, aujourdhui));
}

TEST(CriteresRechercheTest, TypedDatesTakeTheLeadingNumberRoundedHalfToEven)
{
    // Each field takes its leading number, rounded half to even: "2.5" gives 2, "3.5" gives 4, and
    // "2026abc" gives 2026.
    const DateSimple date = LireDateSaisie("2.5", "3.5", "2026abc");
    EXPECT_EQ(date.Jour, 2);
    EXPECT_EQ(date.Mois, 4);
    EXPECT_EQ(date.Annee, 2026);
    // An empty or non-numeric field gives 0; the year is not narrowed, so 99999999999 stays as
    // typed.
    const DateSimple vide = LireDateSaisie("", "x", "99999999999");
    EXPECT_EQ(vide.Jour, 0);
    EXPECT_EQ(vide.Mois, 0);
    EXPECT_EQ(vide.Annee, 99999999999.0);
}

} // namespace
