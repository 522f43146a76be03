/*
 * Checks the naming rules of the type editor. It covers choosing the naming mode, which names must
 * be filled in, clashes with the names already in a library, copying the names into a type, and
 * collecting categories. The NomsSaisis braces hold ID, Categ, ID_Alias and Categ_Alias, with the
 * French pair first and the English pair second.
 */
#include "core/typeeditor/NomsTypeCompo.h"
#include "core/documents/FixtureBibliotheque.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(NomsTypeCompo, TheModeComesFromBilingualEditingThenTheInterfaceLanguage)
{
    // Bilingual editing wins whatever the second flag says. Only without it does the second flag
    // choose English over French.
    EXPECT_EQ(ModeNomsEdition(true, false), ModeNoms::Bilingue);
    EXPECT_EQ(ModeNomsEdition(true, true), ModeNoms::Bilingue);
    EXPECT_EQ(ModeNomsEdition(false, true), ModeNoms::Anglais);
    EXPECT_EQ(ModeNomsEdition(false, false), ModeNoms::Francais);
}

TEST(NomsTypeCompo, OnlyTheNamesOfTheModeMustBeGiven)
{
    // A mode needs both names of its pair. Bilingual mode needs all four, so a missing French
    // category is enough to fail.
    const NomsSaisis francais{"R", "Résistance", "", ""};
    const NomsSaisis anglais{"", "", "R", "Resistor"};
    EXPECT_FALSE(NomsManquants(francais, ModeNoms::Francais));
    EXPECT_TRUE(NomsManquants(francais, ModeNoms::Anglais));
    EXPECT_TRUE(NomsManquants(francais, ModeNoms::Bilingue));
    EXPECT_FALSE(NomsManquants(anglais, ModeNoms::Anglais));
    EXPECT_TRUE(NomsManquants(NomsSaisis{"R", "", "R", "Res"}, ModeNoms::Bilingue));
}

TEST(NomsTypeCompo, ClashesCompareThePairsOfTheModeWithoutCase)
{
    // TypeNomme takes the French pair and then the English pair, in the same order as NomsSaisis.
    const Liste<TypeCompo> liste = {TypeNomme("R", "Résistance", "Res", "Resistor"), TypeNomme("C", "Condo", "Cap", "Capacitor")};
    struct Cas {
        NomsSaisis noms;
        ModeNoms mode;
        bool conflit;
    };
    // A clash needs both names of a pair to match, ignoring case: "R" with another category is no
    // clash. In bilingual mode either pair matching is enough.
    const Cas cas[] = {
        {{"r", "résistance", "", ""}, ModeNoms::Francais, true},
        {{"R", "Divers", "", ""}, ModeNoms::Francais, false},
        // A French-mode name is not tested against the English pairs.
        {{"Res", "Resistor", "", ""}, ModeNoms::Francais, false},
        {{"", "", "RES", "RESISTOR"}, ModeNoms::Anglais, true},
        {{"New", "Nouveau", "cap", "CAPACITOR"}, ModeNoms::Bilingue, true},
        {{"C", "condo", "New", "Other"}, ModeNoms::Bilingue, true},
        {{"C", "Autre", "Cap", "Other"}, ModeNoms::Bilingue, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomsEnConflit(liste, c.noms, c.mode), c.conflit) << c.noms.ID << c.noms.ID_Alias;
    // The type being renamed does not clash with itself.
    EXPECT_FALSE(NomsEnConflit(liste, {"R", "Résistance", "", ""}, ModeNoms::Francais, liste[0].get()));
    EXPECT_TRUE(NomsEnConflit(liste, {"R", "Résistance", "", ""}, ModeNoms::Francais, liste[1].get()));
}

TEST(NomsTypeCompo, OutsideBilingualEditingBothLanguagesTakeTheEditedNames)
{
    const NomsSaisis noms{"R", "Résistance", "Res", "Resistor"};
    struct Cas {
        ModeNoms mode;
        NomsSaisis attendu;
    };
    const Cas cas[] = {
        {ModeNoms::Bilingue, {"R", "Résistance", "Res", "Resistor"}},
        {ModeNoms::Francais, {"R", "Résistance", "R", "Résistance"}},
        {ModeNoms::Anglais, {"Res", "Resistor", "Res", "Resistor"}},
    };
    // The starting names a, b, c and d are all replaced. French mode copies the French pair into
    // both languages, and English mode copies the English pair.
    for (const Cas& c : cas) {
        auto type = TypeNomme("a", "b", "c", "d");
        DonnerNoms(*type, noms, c.mode);
        EXPECT_EQ(type->ID, c.attendu.ID);
        EXPECT_EQ(type->Categ, c.attendu.Categ);
        EXPECT_EQ(type->ID_Alias, c.attendu.ID_Alias);
        EXPECT_EQ(type->Categ_Alias, c.attendu.Categ_Alias);
    }
}

TEST(NomsTypeCompo, CategoriesOnlyGrowAndKeepTheSpellingMetFirst)
{
    // "Divers" and "DIVERS" match the existing "divers" ignoring case and are not added. The
    // existing spelling is kept and "Résistance" is appended.
    const Liste<TypeCompo> liste = {TypeNomme("1", "Divers", "1", "Misc"), TypeNomme("2", "DIVERS", "2", ""),
                                    TypeNomme("3", "Résistance", "3", "misc")};
    std::vector<std::string> categories = {"divers"};
    AjouterCategories(categories, liste, false);
    EXPECT_EQ(categories, (std::vector<std::string>{"divers", "Résistance"}));
    std::vector<std::string> anglaises;
    AjouterCategories(anglaises, liste, true);
    // English categories are read from the English names. The second type's empty category is
    // added as a value of its own, and "misc" matches the "Misc" met first.
    EXPECT_EQ(anglaises, (std::vector<std::string>{"Misc", ""}));
}

} // namespace
