#pragma once

#include <array>
#include <string>

// The twelve free texts about the circuit that every document carries. The
// three comments (on the bill of materials, the placement and the artworks)
// may hold line breaks, kept as CR LF.
struct InfosCircuit {
    std::string Auteur;
    std::string Mail;
    std::string Organisation;
    std::string Siteweb;
    std::string Adresse;
    std::string Projet;
    std::string Carte;
    std::string Datee;
    std::string Version;
    std::string C_Nom;
    std::string C_Imp;
    std::string C_Typ;

    bool operator==(const InfosCircuit&) const = default;
};

// The twelve texts in the order that files and windows use, with their names.
struct ChampInfosCircuit {
    const char* nom;
    std::string InfosCircuit::*texte;
};

inline constexpr std::array<ChampInfosCircuit, 12> ChampsInfosCircuit{{
    {"Auteur", &InfosCircuit::Auteur},
    {"Mail", &InfosCircuit::Mail},
    {"Organisation", &InfosCircuit::Organisation},
    {"Siteweb", &InfosCircuit::Siteweb},
    {"Adresse", &InfosCircuit::Adresse},
    {"Projet", &InfosCircuit::Projet},
    {"Carte", &InfosCircuit::Carte},
    {"Datee", &InfosCircuit::Datee},
    {"Version", &InfosCircuit::Version},
    {"C_Nom", &InfosCircuit::C_Nom},
    {"C_Imp", &InfosCircuit::C_Imp},
    {"C_Typ", &InfosCircuit::C_Typ},
}};
