/*
 * Checks IndexHomonymes, and the clash reports written by AjouterTypesLus and RapportDoublons,
 * against a plain scan. PremierLitteral compares a type with every listed type by both name pairs.
 * Random types drawn from a small set of clashing names make clashes frequent. The index is kept
 * in step with the list: Ajouter after each push, and Retirer before plus Ajouter after each
 * in-place rename.
 */
#include "core/documents/IdentiteTypeCompo.h"
#include "core/documents/IndexHomonymes.h"
#include "core/documents/LireFichierKRT.h"
#include "core/language/Langue.h"
#include "core/typeeditor/DoublonsTypes.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

// The first type sharing either pair, found by comparing with every type.
std::optional<size_t> PremierLitteral(const Liste<TypeCompo>& liste, const TypeCompo& type)
{
    for (size_t i = 0; i < liste.size(); ++i)
        if (MemePaireAnglaise(*liste[i], type) || MemePaireFrancaise(*liste[i], type))
            return i;
    return std::nullopt;
}

// Names that clash by case (Cp1252 letters included), that join into the
// same text ("ab" + "" and "a" + "b"), and a byte that is not UTF-8.
class TypesAuHasard {
public:
    std::shared_ptr<TypeCompo> Tirer()
    {
        auto type = std::make_shared<TypeCompo>();
        type->Categ = Nom();
        type->ID = Nom();
        type->Categ_Alias = Nom();
        type->ID_Alias = Nom();
        return type;
    }
    std::string Nom() { return noms_[tirage_(hasard_)]; }

private:
    const std::vector<std::string> noms_{"", "a", "A", "ab", "b", "\xC3\xA9", "\xC3\x89", "\xC5\x93", "\xC5\x92", "\xFF"};
    // A fixed seed makes every run draw the same types, so a failure repeats.
    std::mt19937 hasard_{39};
    std::uniform_int_distribution<size_t> tirage_{0, noms_.size() - 1};
};

} // namespace

TEST(IndexHomonymesTest, FindsTheFirstTypeSharingEitherPairAsAComparisonWithEveryTypeDoes)
{
    TypesAuHasard hasard;
    Liste<TypeCompo> liste;
    IndexHomonymes index(liste);
    // Each round first asks the index for the new type's first clash and compares it with the full
    // scan. Then every third round renames an existing type, and the other rounds append the new
    // type.
    for (int tour = 0; tour < 3000; ++tour) {
        const auto type = hasard.Tirer();
        ASSERT_EQ(index.Premier(*type), PremierLitteral(liste, *type)) << tour;
        if (tour % 3 == 0 && !liste.empty()) {
            // Renamed in place, as re-reading a library does.
            const size_t position = static_cast<size_t>(tour) % liste.size();
            // The entry leaves the index before its names change and comes back afterwards, so it
            // is filed under its new names.
            index.Retirer(position);
            liste[position]->Categ = hasard.Nom();
            liste[position]->ID = hasard.Nom();
            index.Ajouter(position);
        } else {
            liste.push_back(type);
            index.Ajouter(liste.size() - 1);
        }
    }
}

TEST(IndexHomonymesTest, ClashReportsNameEachTypesFirstEarlierClash)
{
    TypesAuHasard hasard;
    Liste<TypeCompo> charges, nouveaux;
    for (int i = 0; i < 60; ++i)
        charges.push_back(hasard.Tirer());
    for (int i = 0; i < 300; ++i)
        nouveaux.push_back(hasard.Tirer());
    // The expected report checks each new type against the loaded types and the new types before
    // it, in order, with one LigneConflit line per clash.
    std::string attendues;
    Liste<TypeCompo> tous = charges;
    for (const auto& nouveau : nouveaux) {
        if (const std::optional<size_t> premier = PremierLitteral(tous, *nouveau))
            attendues += LigneConflit(*nouveau, *tous[*premier]);
        tous.push_back(nouveau);
    }
    ASSERT_FALSE(attendues.empty());
    Langue langue;
    langue.TextesMessages["ModuleTobrik"]["LireKrtPb"] = "Clash in";
    // The report wraps those lines in the LireKrtPb text, the quoted file name and a closing blank
    // line. Every new type is added, whether it clashes or not.
    EXPECT_EQ(AjouterTypesLus(charges, nouveaux, "lib.krt", langue),
              "Clash in \"lib.krt\" :" + attendues + "\r\n\r\n");
    EXPECT_EQ(charges.size(), tous.size());

    // The type editor's report of one library: the same lines after its first type.
    Liste<TypeCompo> seuls;
    std::string lignes;
    for (const auto& nouveau : nouveaux) {
        if (const std::optional<size_t> premier = PremierLitteral(seuls, *nouveau))
            lignes += LigneConflit(*nouveau, *seuls[*premier]);
        seuls.push_back(nouveau);
    }
    // RapportDoublons puts its title before the lines found within the one library alone.
    EXPECT_EQ(RapportDoublons(nouveaux, "Doublons"), "Doublons" + lignes);
}
