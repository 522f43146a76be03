/*
 * Matches a field against a text criterion without regard to case. A whole word must be equal;
 * otherwise the upper-cased field must contain the upper-cased text.
 */
#include "core/common/CritereTexte.h"

#include "core/common/CasseCp1252.h"

bool TexteCorrespond(std::string_view champ, std::string_view cherche, bool motEntier)
{
    if (motEntier)
        return EgalSansCasse(champ, cherche);
    // An empty searched text is found at position 0, so every field matches it here.
    return Majuscules(champ).find(Majuscules(cherche)) != std::string::npos;
}

bool CritereSatisfait(const CritereTexte& critere, std::string_view champ)
{
    return !critere.Actif || TexteCorrespond(champ, critere.Texte, critere.MotEntier);
}
