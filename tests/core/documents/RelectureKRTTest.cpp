/*
 * Generates 300 seeded random component-type libraries, writes each as KRT text, reads it back and
 * checks two things: the types match, and writing them again gives the very same bytes. The
 * libraries come from the Hasard helper, whose seed makes every library reproducible. Each
 * assertion prints the seed so a failing library can be rebuilt. A second test checks that
 * MemesTypesRelus accepts a read-back copy whose first ID has its quote turned into an apostrophe.
 * It also checks that the comparison rejects each of eight single changes made to that copy.
 */
#include "core/common/BoiteMuette.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/LectureKRT.h"
#include "core/documents/MemesTypes.h"
#include "core/language/Langue.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Random libraries: names drawn from characters that the file must clean
// (quote, CR, LF, NUL), keep (comma, accented letters) or take as they are;
// elements with values over the whole 16-bit range.
class Hasard {
public:
    // One engine per seed, so seed N always yields the same sequence of draws and therefore the
    // same library.
    explicit Hasard(uint32_t graine) : moteur_(graine) {}

    // Both bounds are inclusive, so Entre(0, 1) yields 0 or 1 and Entre(0, 5) yields six possible
    // counts.
    int Entre(int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(moteur_); }
    // Spans every int16_t value, so -32768 and 32767 can both reach the writer and reader.
    int16_t Valeur() { return static_cast<int16_t>(Entre(-32768, 32767)); }

    // Joins 0 to 6 random pieces, so an empty name occurs whenever the count drawn is 0.
    std::string Nom()
    {
        // The NUL piece is built with std::string(1, '\0') because a "\0" literal would convert to
        // an empty string. "#TRUE#" lets a name look like a flag token.
        static const std::string morceaux[] = {"a", "Z", "7", " ", ",", "\"", "\r", "\n", std::string(1, '\0'),
                                               "\xc3\xa9", "\xc3\x89", "'", "_", "#TRUE#", "\xe2\x82\xac"};
        std::string nom;
        for (int n = Entre(0, 6); n > 0; --n)
            nom += morceaux[static_cast<size_t>(Entre(0, std::size(morceaux) - 1))];
        return nom;
    }

    // Builds 0 to 5 types, each with four random names, a random stretch flag, up to 4 solids and
    // up to 4 pads. Pins are added only when at least one pad exists.
    Liste<TypeCompo> Bibliotheque()
    {
        Liste<TypeCompo> types;
        for (int t = Entre(0, 5); t > 0; --t) {
            auto type = std::make_shared<TypeCompo>();
            type->ID = Nom();
            type->Categ = Nom();
            type->ID_Alias = Nom();
            type->Categ_Alias = Nom();
            type->Etirable = Entre(0, 1) == 1;
            // The last argument is drawn from 0 to 16777215, the full 24-bit range.
            for (int s = Entre(0, 4); s > 0; --s)
                type->AddSolide(Valeur(), Valeur(), Valeur(), Valeur(), Valeur(), Valeur(), Valeur(), Valeur(),
                                Entre(0, 16777215));
            // The pad count is kept because each pin's last argument is drawn from 1 to that
            // count.
            const int pastilles = Entre(0, 4);
            for (int p = 0; p < pastilles; ++p)
                type->AddPastille(Valeur(), Valeur(), static_cast<int16_t>(Entre(0, 7)), Valeur(), Valeur());
            // Gives no pins when there are no pads, since Entre(1, 0) would be an empty range.
            for (int l = pastilles > 0 ? Entre(0, 3) : 0; l > 0; --l)
                type->AddPatte(Valeur(), Valeur(), Valeur(), static_cast<int16_t>(Entre(1, pastilles)));
            types.push_back(type);
        }
        return types;
    }

private:
    std::mt19937 moteur_;
};

// Stops at the first seed whose write or read fails, because the later checks need the bytes and
// the read state.
TEST(RelectureKRT, AnyLibraryWrittenReadsBackWithTheSameTypesAndElements)
{
    const Langue langue;
    BoiteMuette boite;
    for (uint32_t graine = 1; graine <= 300; ++graine) {
        Hasard hasard(graine);
        const Liste<TypeCompo> types = hasard.Bibliotheque();
        // The result is tested with ASSERT_TRUE and then dereferenced, so an empty result ends
        // this test.
        const auto octets = TexteFichierKRT("KRT", types);
        ASSERT_TRUE(octets) << graine;
        const TypesLusKRT relus = LireTypesKRT(*octets, "KRT", false, langue, boite);
        ASSERT_EQ(relus.Etat, EtatLectureKRT::Lue) << graine;
        // Uses MemesTypesRelus rather than plain equality, because read-back text may differ in
        // the ways that comparison allows, as the next test shows.
        EXPECT_TRUE(MemesTypesRelus(types, relus.Types)) << graine;
        // What was read writes the very same bytes again.
        EXPECT_EQ(TexteFichierKRT("KRT", relus.Types), octets) << graine;
    }
}

TEST(RelectureKRT, TheComparisonSeesADifferenceInAnyPart)
{
    auto type = std::make_shared<TypeCompo>();
    type->ID = "R\"1";
    type->Categ = "Divers";
    type->AddSolide(1, 2, 3, 4, 5, 6, 7, 0, 255);
    type->AddPastille(1, 2, 1, 80, 26);
    type->AddPatte(1, 2, 3, 1);
    // Copies every field of type, so both written types carry one solid, one pad and one pin.
    auto autre = std::make_shared<TypeCompo>(*type);
    autre->ID = "Autre";
    const Liste<TypeCompo> ecrits = {type, autre};

    // Makes new deep copies on every call, so a change tried on one copy never reaches ecrits or
    // the next case.
    auto relus = [&] {
        Liste<TypeCompo> copies;
        for (const auto& t : ecrits)
            copies.push_back(std::make_shared<TypeCompo>(*t));
        // A quote in the written ID is expected to read back as an apostrophe, and the comparison
        // must accept that.
        copies[0]->ID = "R'1";
        return copies;
    };
    EXPECT_TRUE(MemesTypesRelus(ecrits, relus()));
    // Each change alters exactly one aspect: type order, type count, an alias, the flag, a solid
    // field, a pad field, a pin field or the pin list.
    const std::function<void(Liste<TypeCompo>&)> changements[] = {
        [](Liste<TypeCompo>& l) { std::swap(l[0], l[1]); },
        [](Liste<TypeCompo>& l) { l.pop_back(); },
        [](Liste<TypeCompo>& l) { l[1]->Categ_Alias = "x"; },
        [](Liste<TypeCompo>& l) { l[0]->Etirable = true; },
        [](Liste<TypeCompo>& l) { l[0]->Liste_Solide[0].Couleur3D = 0; },
        [](Liste<TypeCompo>& l) { l[0]->Liste_Pastille[0].CalibreT = 0; },
        [](Liste<TypeCompo>& l) { l[1]->Liste_Patte[0].Z = 0; },
        [](Liste<TypeCompo>& l) { l[1]->Liste_Patte.clear(); },
    };
    for (const auto& changer : changements) {
        Liste<TypeCompo> modifies = relus();
        changer(modifies);
        EXPECT_FALSE(MemesTypesRelus(ecrits, modifies));
    }
}

} // namespace
