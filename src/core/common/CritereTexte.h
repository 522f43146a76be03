#pragma once

#include <string>
#include <string_view>

// A text criterion of the search windows: ticked or not, the text searched
// and whether the field must be that whole word.
struct CritereTexte {
    bool Actif = false;
    std::string Texte;
    bool MotEntier = false;
};

// Whether the field matches the searched text without regard to case: equal
// to it for a whole word, else holding it.
bool TexteCorrespond(std::string_view champ, std::string_view cherche, bool motEntier);

// An inactive criterion lets every field pass.
bool CritereSatisfait(const CritereTexte& critere, std::string_view champ);
