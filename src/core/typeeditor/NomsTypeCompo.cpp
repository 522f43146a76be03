/*
 * Turns the naming dialog's four texts into a type's names under one of three modes.
 * ModeNomsEdition picks the mode; NomsManquants and NomsEnConflit check the texts against it;
 * DonnerNoms then writes them. AjouterCategories gathers a library's distinct categories in one
 * language, without regard to case.
 */
#include "core/typeeditor/NomsTypeCompo.h"

#include "core/common/CasseCp1252.h"
#include "core/documents/IdentiteTypeCompo.h"

#include <algorithm>
#include <unordered_set>

// Bilingual editing wins over the alias flag; otherwise the flag alone picks English names.
ModeNoms ModeNomsEdition(bool bilingue, bool nomsAlias)
{
    if (bilingue)
        return ModeNoms::Bilingue;
    return nomsAlias ? ModeNoms::Anglais : ModeNoms::Francais;
}

bool EditeFrancais(ModeNoms mode) { return mode != ModeNoms::Anglais; }

bool EditeAnglais(ModeNoms mode) { return mode != ModeNoms::Francais; }

bool NomsManquants(const NomsSaisis& noms, ModeNoms mode)
{
    // A language is missing when either its ID or its category is empty, and only the languages
    // the mode edits are checked.
    const bool francais = noms.ID.empty() || noms.Categ.empty();
    const bool anglais = noms.ID_Alias.empty() || noms.Categ_Alias.empty();
    return (EditeFrancais(mode) && francais) || (EditeAnglais(mode) && anglais);
}

bool NomsEnConflit(const Liste<TypeCompo>& liste, const NomsSaisis& noms, ModeNoms mode, const TypeCompo* exclu)
{
    // The texts go into a blank type so that the library's pair comparisons can be used on them.
    TypeCompo candidat;
    candidat.ID = noms.ID;
    candidat.Categ = noms.Categ;
    candidat.ID_Alias = noms.ID_Alias;
    candidat.Categ_Alias = noms.Categ_Alias;
    return std::any_of(liste.begin(), liste.end(), [&](const auto& type) {
        // Skipping `exclu` keeps a type being renamed from clashing with its own stored names.
        if (type.get() == exclu)
            return false;
        return (EditeFrancais(mode) && MemePaireFrancaise(*type, candidat)) ||
               (EditeAnglais(mode) && MemePaireAnglaise(*type, candidat));
    });
}

void DonnerNoms(TypeCompo& type, const NomsSaisis& noms, ModeNoms mode)
{
    switch (mode) {
    case ModeNoms::Bilingue:
        type.ID = noms.ID;
        type.Categ = noms.Categ;
        type.ID_Alias = noms.ID_Alias;
        type.Categ_Alias = noms.Categ_Alias;
        break;
    // In a single-language mode both pairs take the edited texts, so the type's ID and ID_Alias
    // come out equal.
    case ModeNoms::Anglais:
        type.ID = type.ID_Alias = noms.ID_Alias;
        type.Categ = type.Categ_Alias = noms.Categ_Alias;
        break;
    case ModeNoms::Francais:
        type.ID = type.ID_Alias = noms.ID;
        type.Categ = type.Categ_Alias = noms.Categ;
        break;
    }
}

void AjouterCategories(std::vector<std::string>& categories, const Liste<TypeCompo>& types, bool anglais)
{
    // Looked up by key: a library of tens of thousands of categories fills at once.
    std::unordered_set<std::u32string> connues;
    for (const std::string& categorie : categories)
        connues.insert(CleSansCasse(categorie));
    for (const auto& type : types) {
        const std::string& categorie = anglais ? type->Categ_Alias : type->Categ;
        if (connues.insert(CleSansCasse(categorie)).second)
            categories.push_back(categorie);
    }
}
