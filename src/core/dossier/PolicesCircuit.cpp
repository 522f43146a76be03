/*
 * Collects the copper texts' font names, each once and in first-use order, by searching the names
 * gathered so far.
 */
#include "core/dossier/PolicesCircuit.h"

#include "core/model/TexteCuivre.h"

#include <algorithm>

std::vector<std::string> PolicesCircuit(const Liste<TexteCuivre>& textes)
{
    std::vector<std::string> polices;
    for (const auto& texte : textes)
        if (std::find(polices.begin(), polices.end(), texte->FName) == polices.end())
            polices.push_back(texte->FName);
    return polices;
}
