/*
 * Proposes and applies category translations across a library. CategoriesATraduire lists each
 * distinct source category of the edited types, with a translation taken from the first type whose
 * two categories differ. TraductionsIdentiques reports when two applied lines share a translation.
 * AppliquerTraductions writes the checked lines. `departFR` makes French the source and English
 * the target, or the reverse.
 */
#include "core/typeeditor/TraductionCategories.h"

#include "core/common/CasseCp1252.h"
#include "core/typeeditor/NomsTypeCompo.h"

#include <algorithm>

namespace {

const std::string& Source(const TypeCompo& type, bool departFR) { return departFR ? type.Categ : type.Categ_Alias; }

std::string& Cible(TypeCompo& type, bool departFR) { return departFR ? type.Categ_Alias : type.Categ; }

// A type whose two categories are equal without regard to case gives no translation.
const TypeCompo* PremierTraduit(const Liste<TypeCompo>& types, const std::string& categorie, bool departFR)
{
    for (const auto& type : types)
        if (EgalSansCasse(Source(*type, departFR), categorie) && !EgalSansCasse(type->Categ, type->Categ_Alias))
            return type.get();
    return nullptr;
}

} // namespace

std::vector<LigneTraduction> CategoriesATraduire(const Liste<TypeCompo>& edites, const Liste<TypeCompo>& charges,
                                                 bool departFR)
{
    std::vector<std::string> categories;
    // `anglais` set to `!departFR` collects the categories of the source language.
    AjouterCategories(categories, edites, !departFR);
    std::vector<LigneTraduction> lignes;
    for (std::string& categorie : categories) {
        const TypeCompo* traduit = PremierTraduit(edites, categorie, departFR);
        // Edited types come before the loaded library.
        if (!traduit)
            traduit = PremierTraduit(charges, categorie, departFR);
        // A line starts checked exactly when a translation was found.
        LigneTraduction ligne{std::move(categorie), {}, traduit != nullptr};
        if (traduit)
            ligne.traduction = departFR ? traduit->Categ_Alias : traduit->Categ;
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

bool LigneAppliquee(const LigneTraduction& ligne) { return ligne.cochee && !ligne.traduction.empty(); }

bool TraductionsIdentiques(const std::vector<LigneTraduction>& lignes)
{
    for (auto ligne = lignes.begin(); ligne != lignes.end(); ++ligne) {
        if (!LigneAppliquee(*ligne))
            continue;
        // Each line is compared only with the earlier lines, so every pair is tested once.
        const bool repetee = std::any_of(lignes.begin(), ligne, [&](const LigneTraduction& avant) {
            return LigneAppliquee(avant) && EgalSansCasse(avant.traduction, ligne->traduction);
        });
        if (repetee)
            return true;
    }
    return false;
}

void AppliquerTraductions(Liste<TypeCompo>& edites, const std::vector<LigneTraduction>& lignes, bool departFR)
{
    for (const LigneTraduction& ligne : lignes) {
        if (!LigneAppliquee(ligne))
            continue;
        // Every edited type whose source category matches without regard to case is rewritten, not
        // just the first one.
        for (const auto& type : edites)
            if (EgalSansCasse(Source(*type, departFR), ligne.source))
                Cible(*type, departFR) = ligne.traduction;
    }
}
