#pragma once

#include <array>
#include <cstdint>
#include <string>

// The twelve circuit-information texts, in the order of the circuit document:
// Auteur, Mail, Organisation, Siteweb, Adresse, Projet, Carte, Datee, Version,
// C_Nom, C_Imp, C_Typ. The drawing code reads them only through TexteLie.
using TextesInfosCircuit = std::array<std::string, 12>;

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
