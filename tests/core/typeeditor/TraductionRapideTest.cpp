/*
 * Checks the type editor's quick-translation helpers against expected outputs. Rech_Replac
 * replaces text inside a string, CategoriesATraduire builds one row per category with a proposed
 * translation, TraductionsIdentiques and AppliquerTraductions act on those rows, RapportDoublons
 * lists clashing types, and IDsDeCategorie with TraduireID picks and rewrites the IDs of one
 * category. In every case the four strings given to TypeNomme read as ID, category, alias ID and
 * alias category. Most tests run a table of cases, and each failure message names the case that
 * failed.
 */
#include "core/documents/FixtureBibliotheque.h"
#include "core/typeeditor/DoublonsTypes.h"
#include "core/typeeditor/RechReplac.h"
#include "core/typeeditor/TraductionCategories.h"
#include "core/typeeditor/TraductionID.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RechReplac, ReplacesLeftToRightWithoutLookingIntoWhatItInserted)
{
    // longue holds 32760 characters, so the searched "a" sits at index 32760. A ten-character
    // insert would put the next search start at 32770, while a six-character one puts it at 32766.
    const std::string longue(32760, 'x');
    // casse true makes the match case-sensitive, as the two "RES-10k" cases show. resultat is only
    // checked when reussi is true; otherwise the text must come back unchanged.
    struct Cas {
        std::string texte, rech, replac;
        bool casse;
        bool reussi;
        std::string resultat;
    };
    const Cas cas[] = {
        {"aaa", "aa", "b", true, true, "ba"},
        {"a", "a", "aa", true, true, "aa"},
        {"RES-10k", "res", "R", false, true, "R-10k"},
        {"RES-10k", "res", "R", true, true, "RES-10k"},
        // The letters of the code page have two cases too; positions count
        // characters, not bytes.
        {"\xc3\x89t\xc3\xa9-\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "summer", false, true, "summer-summer"},
        {"abab", "b", "", true, true, "aa"},
        {"abc", "z", "y", true, true, "abc"},
        // An empty search text finds nothing.
        {"abc", "", "y", false, true, "abc"},
        {"", "", "", true, true, ""},
        // Positions are 16-bit: the start after the inserted text, or an
        // occurrence, past 32767 makes the replacing fail.
        {longue + "ab", "a", "0123456789", true, false, ""},
        {longue + "ab", "a", "012345", true, true, longue + "012345b"},
        {std::string(32767, 'x') + "a", "a", "b", true, false, ""},
        {std::string(32766, 'x') + "a", "a", "", true, true, std::string(32766, 'x')},
        // Each step starts after the previous replacement: "a" grows on.
        {"aaaa", "a", "aa", true, true, "aaaaaaaa"},
    };
    for (const Cas& c : cas) {
        std::string texte = c.texte;
        // Rech_Replac edits texte in place and returns whether the whole replacing succeeded.
        const bool reussi = Rech_Replac(texte, c.rech, c.replac, c.casse);
        EXPECT_EQ(reussi, c.reussi) << c.texte.substr(0, 20) << " / " << c.rech;
        // A failed replacing must leave the input as it was, with no part of it replaced, so the
        // expected text falls back to the original.
        EXPECT_EQ(texte, c.reussi ? c.resultat : c.texte) << c.texte.substr(0, 20) << " / " << c.rech;
    }
}

// Categories written in several cases, one translated in the library, one
// translated only among the loaded types, one translated nowhere.
Liste<TypeCompo> Bibliotheque()
{
    // Because C2's alias differs from its category only in case and C1's alias equals its
    // category, the library gives no translation for Condensateurs. The proposal for it must come
    // from the loaded types.
    return {TypeNomme("R1", "R\xc3\xa9sistances", "R1", "R\xc3\xa9sistances"),
            TypeNomme("C1", "Condensateurs", "C1", "Condensateurs"),
            TypeNomme("R2", "R\xc3\x89SISTANCES", "R2", "Resistors"),
            TypeNomme("X1", "Divers", "X1", "Divers"),
            TypeNomme("C2", "condensateurs", "C2", "CONDENSATEURS")};
}

TEST(TraductionCategories, OneRowPerCategoryWithProposalsFromTheLibraryThenTheLoadedTypes)
{
    // Both C types translate Condensateurs. The first one met, "Capacitors", must win over "Caps".
    // D leaves Divers untranslated.
    const Liste<TypeCompo> charges = {TypeNomme("D", "Divers", "D", "Divers"),
                                      TypeNomme("C", "CONDENSATEURS", "C", "Capacitors"),
                                      TypeNomme("C", "Condensateurs", "C", "Caps")};
    // Passing true starts from French, so the source column lists Categ values. The five library
    // types give three rows because case variants merge, and the rows follow the order in which
    // each category first appears. A row is ticked exactly when a translation was found.
    const auto lignes = CategoriesATraduire(Bibliotheque(), charges, true);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].source, "R\xc3\xa9sistances") << "written as first met";
    EXPECT_EQ(lignes[0].traduction, "Resistors") << "the library's own translation, from a later type";
    EXPECT_TRUE(lignes[0].cochee);
    EXPECT_EQ(lignes[1].source, "Condensateurs");
    EXPECT_EQ(lignes[1].traduction, "Capacitors") << "the first loaded type that translates it";
    EXPECT_TRUE(lignes[1].cochee);
    EXPECT_EQ(lignes[2].source, "Divers");
    EXPECT_EQ(lignes[2].traduction, "") << "translated nowhere";
    EXPECT_FALSE(lignes[2].cochee);

    // "Un" and "un" merge into one row, written as first met, even with no loaded types.
    const auto seule = CategoriesATraduire({TypeNomme("a", "Un", "a", "One"), TypeNomme("b", "un", "b", "one")}, {}, true);
    ASSERT_EQ(seule.size(), 1u);
    EXPECT_EQ(seule[0].source, "Un");
}

TEST(TraductionCategories, AnEnglishStartListsTheEnglishCategoriesAndWritesTheFrenchOnes)
{
    Liste<TypeCompo> edites = {TypeNomme("R1", "R\xc3\xa9sistances", "R1", "Resistors"),
                               TypeNomme("L1", "Selfs", "L1", "Inductors"), TypeNomme("L2", "Bobines", "L2", "INDUCTORS"),
                               TypeNomme("F1", "Fuse", "F1", "Fuse")};
    // Passing false starts from English, so sources are Categ_Alias values and proposals are
    // French. Inductors and INDUCTORS merge and take Selfs from the first type. Fuse translates to
    // itself, so it gets no proposal.
    auto lignes = CategoriesATraduire(edites, {}, false);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].source, "Resistors");
    EXPECT_EQ(lignes[0].traduction, "R\xc3\xa9sistances");
    EXPECT_EQ(lignes[1].source, "Inductors");
    EXPECT_EQ(lignes[1].traduction, "Selfs");
    EXPECT_EQ(lignes[2].traduction, "");

    // Rows are edited as a user would: a new French name for Inductors, and a Fusibles row that is
    // then unticked.
    lignes[1].traduction = "Inductances";
    lignes[2].traduction = "Fusibles";
    lignes[2].cochee = false;
    // With false, each ticked row's translation is written into Categ of every type whose
    // Categ_Alias matches the source, case ignored. Categ_Alias itself is kept.
    AppliquerTraductions(edites, lignes, false);
    EXPECT_EQ(edites[0]->Categ, "R\xc3\xa9sistances");
    EXPECT_EQ(edites[1]->Categ, "Inductances");
    EXPECT_EQ(edites[2]->Categ, "Inductances") << "every case variant of the row";
    EXPECT_EQ(edites[3]->Categ, "Fuse") << "an unticked row is left out";
    EXPECT_EQ(edites[1]->Categ_Alias, "Inductors");
}

TEST(TraductionCategories, OnlyTickedRowsWithATranslationTakePartAndAreComparedWithoutCase)
{
    using L = LigneTraduction;
    // identiques is true when two ticked rows with non-empty translations share a translation,
    // case ignored. In the second case Two and TWO clash even though One differs. An unticked row,
    // empty translations, or an empty list give false.
    struct Cas {
        std::vector<L> lignes;
        bool identiques;
    };
    const Cas cas[] = {
        {{{"A", "One", true}, {"B", "one", true}}, true},
        {{{"A", "One", true}, {"B", "Two", true}, {"C", "TWO", true}}, true},
        {{{"A", "One", false}, {"B", "One", true}}, false},
        {{{"A", "", true}, {"B", "", true}}, false},
        {{{"A", "One", true}, {"B", "Two", true}}, false},
        {{}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TraductionsIdentiques(c.lignes), c.identiques) << c.lignes.size();

    Liste<TypeCompo> edites = {TypeNomme("a", "A", "a", "A"), TypeNomme("b", "B", "b", "B"), TypeNomme("c", "C", "c", "C")};
    // With true, sources are matched against Categ ignoring case, so "a" reaches "A". The
    // translation goes into Categ_Alias exactly as written, lower case kept. Categ is not touched.
    AppliquerTraductions(edites, {{"a", "Same", true}, {"B", "same", true}, {"C", "", true}}, true);
    EXPECT_EQ(edites[0]->Categ_Alias, "Same");
    EXPECT_EQ(edites[1]->Categ_Alias, "same");
    EXPECT_EQ(edites[2]->Categ_Alias, "C") << "an empty translation is skipped";
    EXPECT_EQ(edites[0]->Categ, "A");
}

TEST(DoublonsTypes, EachClashingTypeGivesOneLineWithItsClashingPairsMarked)
{
    // Two types clash when both their French ID and category match, or both their English ones
    // match, case ignored. Only a type clashing with an earlier one gets a line, so types[0] is
    // never listed.
    const Liste<TypeCompo> types = {
        TypeNomme("R", "Cat", "R", "Cat"),
        TypeNomme("r", "CAT", "R2", "Cat2"),    // French pair of the first
        TypeNomme("X", "Autre", "r", "cat"),    // English pair of the first
        TypeNomme("R", "cat", "r", "CAT"),      // both, with the first
        TypeNomme("Y", "Autre", "Y", "Other"),  // none
    };
    // Each line joins category, ID, alias category and alias ID with bars. Each half that clashes
    // is wrapped in angle brackets. Lines follow the heading, each preceded by CRLF.
    EXPECT_EQ(RapportDoublons(types, "Head:"),
              "Head:"
              "\r\n<CAT  |  r>    |    Cat2  |  R2"
              "\r\nAutre  |  X    |    <cat  |  r>"
              "\r\n<cat  |  R>    |    <CAT  |  r>");
    // Without any clash the heading is dropped too, and the result is empty.
    EXPECT_EQ(RapportDoublons({types[0], types[4]}, "Head:"), "");
    EXPECT_EQ(RapportDoublons({}, "Head:"), "");
}

TEST(TraductionID, RowsOfTheCategoryInEitherLanguageAndTheFourDirections)
{
    const Liste<TypeCompo> types = {TypeNomme("Res 1", "R\xc3\xa9sistances", "", "Resistors"),
                                    TypeNomme("C", "Condensateurs", "C", "Capacitors"),
                                    TypeNomme("Res 2", "r\xc3\xa9sistances", "Old 2", "RESISTORS")};
    // With both flags true, the category is sought among French categories, case ignored. depart
    // then holds the French ID and autre the English one.
    const auto francaises = IDsDeCategorie(types, "R\xc3\x89SISTANCES", true, true);
    ASSERT_EQ(francaises.size(), 2u);
    // Positions count types from 1: here the first and third types.
    EXPECT_EQ(francaises[0].position, 1u);
    EXPECT_EQ(francaises[1].position, 3u);
    EXPECT_EQ(francaises[1].depart, "Res 2");
    EXPECT_EQ(francaises[1].autre, "Old 2");
    // With both flags false the roles swap: English categories are searched and depart holds the
    // English ID.
    const auto anglaises = IDsDeCategorie(types, "resistors", false, false);
    ASSERT_EQ(anglaises.size(), 2u);
    EXPECT_EQ(anglaises[1].depart, "Old 2");
    EXPECT_EQ(anglaises[1].autre, "Res 2");
    EXPECT_TRUE(IDsDeCategorie(types, "resistors", true, true).empty()) << "an English name is not a French category";

    // With departFR true, the result goes into ID_Alias. depuisDepart true takes the start ID,
    // here ID, as the text to search, and false searches the target ID itself. In the fourth and
    // fifth cases, a target that has no match is left as it was.
    struct Cas {
        bool departFR, depuisDepart;
        const char *rech, *replac;
        bool casse;
        const char *id, *idAlias;
    };
    const Cas cas[] = {
        {true, true, "Res", "Resistor", true, "Res 2", "Resistor 2"},
        {true, true, "zzz", "y", true, "Res 2", "Res 2"},  // not found: the start ID is copied
        {true, true, "", "y", true, "Res 2", "Res 2"},     // nothing to search: copied too
        {true, false, "old", "New", false, "Res 2", "New 2"},
        {true, false, "old", "New", true, "Res 2", "Old 2"},
        {false, true, "Old", "Ancien", true, "Ancien 2", "Old 2"},
        {false, false, "Res", "R", true, "R 2", "Old 2"},
    };
    for (const Cas& c : cas) {
        TypeCompo type = *types[2];
        const auto ecrit = TraduireID(type, c.departFR, c.depuisDepart, c.rech, c.replac, c.casse);
        ASSERT_TRUE(ecrit.has_value()) << c.rech;
        EXPECT_EQ(type.ID, c.id) << c.rech << " " << c.departFR << c.depuisDepart;
        EXPECT_EQ(type.ID_Alias, c.idAlias) << c.rech << " " << c.departFR << c.depuisDepart;
        // TraduireID returns the ID it wrote, so departFR picks which field to compare.
        EXPECT_EQ(*ecrit, c.departFR ? type.ID_Alias : type.ID);
    }
    // An ID of 32767 characters plus "a" puts the match at index 32767. That fails as in
    // Rech_Replac, so TraduireID returns no value.
    TypeCompo longue = *types[2];
    longue.ID = std::string(32767, 'x') + "a";
    EXPECT_FALSE(TraduireID(longue, true, true, "a", "b", true).has_value());
    EXPECT_EQ(longue.ID_Alias, "Old 2") << "a failed replacing leaves the type unchanged";
}

} // namespace
