#pragma once

#include "core/model/InfosCircuit.h"
#include "core/model/TexteCuivre.h"

#include <array>
#include <cstdint>
#include <string>

// The twelve circuit-information texts, in the order of the circuit document:
// Auteur, Mail, Organisation, Siteweb, Adresse, Projet, Carte, Datee, Version,
// C_Nom, C_Imp, C_Typ. The drawing code reads them only through TexteAffiche.
using TextesInfosCircuit = std::array<std::string, 12>;

inline TextesInfosCircuit TextesDe(const InfosCircuit& infos)
{
    TextesInfosCircuit textes;
    for (std::size_t i = 0; i < textes.size(); ++i)
        textes[i] = infos.*ChampsInfosCircuit[i].texte;
    return textes;
}

// The text that a linked copper text shows: Lien 0 to 7 name Auteur, Mail,
// Organisation, Siteweb, Projet, Carte, Datee and Version (Adresse has no
// code); nullptr for any other Lien, a free text.
inline const std::string* TexteLie(int16_t lien, const TextesInfosCircuit& infos)
{
    static constexpr std::array<int, 8> Rang{0, 1, 2, 3, 5, 6, 7, 8};
    if (lien < 0 || lien >= static_cast<int16_t>(Rang.size()))
        return nullptr;
    return &infos[Rang[lien]];
}

// What a copper text shows: its circuit-information field when it is linked,
// its own Valeur otherwise. Drawing reads this and never stores it, so the
// board keeps the Valeur that the editor last refreshed.
inline const std::string& TexteAffiche(const TexteCuivre& texte, const TextesInfosCircuit& infos)
{
    const std::string* lie = TexteLie(texte.Lien, infos);
    return lie ? *lie : texte.Valeur;
}
