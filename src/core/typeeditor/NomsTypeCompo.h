#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <string>
#include <vector>

// Which names of a type the editor's user edits: both languages in bilingual
// editing, otherwise those of the interface language, the other language's
// names being set from them.
enum class ModeNoms { Bilingue, Anglais, Francais };

ModeNoms ModeNomsEdition(bool bilingue, bool nomsAlias);
bool EditeFrancais(ModeNoms mode);
bool EditeAnglais(ModeNoms mode);

// The four texts of the naming dialog.
struct NomsSaisis {
    std::string ID;
    std::string Categ;
    std::string ID_Alias;
    std::string Categ_Alias;
};

// A name of the mode is empty.
bool NomsManquants(const NomsSaisis& noms, ModeNoms mode);

// A type of the library other than `exclu` has the same pair of the mode
// (ID and category, without regard to case); in bilingual editing either pair.
bool NomsEnConflit(const Liste<TypeCompo>& liste, const NomsSaisis& noms, ModeNoms mode,
                   const TypeCompo* exclu = nullptr);

// Gives the type the names of the mode; outside bilingual editing both
// languages take the edited names.
void DonnerNoms(TypeCompo& type, const NomsSaisis& noms, ModeNoms mode);

// Appends to `categories` each French (or English) category of the types not
// already there without regard to case, in list order, keeping the spelling
// met first.
void AjouterCategories(std::vector<std::string>& categories, const Liste<TypeCompo>& types, bool anglais);
