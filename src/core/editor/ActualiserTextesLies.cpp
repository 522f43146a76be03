/*
 * Overwrites the Valeur of each copper text, in the board, move and clipboard sets, whose link
 * TexteLie resolves; any other text keeps its Valeur.
 */
#include "core/editor/ActualiserTextesLies.h"

void ActualiserTextesLies(EtatCircuit& circuit, const TextesInfosCircuit& infos)
{
    for (const Liste<TexteCuivre>* textes :
         {&circuit.Liste_TexteCuivre, &circuit.Liste_TxtCUDeplace, &circuit.Liste_TxtCUPP})
        for (const auto& texte : *textes)
            if (const std::string* lie = TexteLie(texte->Lien, infos))
                texte->Valeur = *lie;
}
