/*
 * Checks that ActualiserTextesLies rewrites the values of linked copper texts from the circuit
 * info fields. It does this in the board list and in the two floating lists, and leaves the undo
 * list's copies alone.
 */
#include "core/editor/ActualiserTextesLies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<TexteCuivre> Texte(int16_t lien, const std::string& valeur)
{
    auto texte = std::make_shared<TexteCuivre>();
    texte->Lien = lien;
    texte->Valeur = valeur;
    return texte;
}

} // namespace

// The board and the floating sets take the field of each linked text; free
// texts and the undo copies keep theirs.
TEST(ActualiserTextesLies, LinkedTextsOfTheShownListsTakeTheirField)
{
    const TextesInfosCircuit infos{"auteur", "mail", "organisation", "site", "adresse", "projet",
                                   "carte",  "date", "version",      "nom",  "imp",     "typ"};
    EtatCircuit circuit;
    // Lien 0 takes auteur, 4 takes projet and 7 takes version, so a link number is not the field's
    // position in infos. Texts with 8, -1 or 9 keep their value, and an empty linked value is
    // still replaced.
    circuit.Liste_TexteCuivre = {Texte(0, "ancien"), Texte(4, ""), Texte(7, "x"), Texte(8, "libre"),
                                 Texte(-1, "hors"), Texte(9, "hors")};
    circuit.Liste_TxtCUDeplace = {Texte(1, "ancien")};
    circuit.Liste_TxtCUPP = {Texte(5, "ancien")};
    circuit.Liste_TxtCUAncien = {Texte(2, "ancien")};

    ActualiserTextesLies(circuit, infos);

    std::vector<std::string> plateau;
    for (const auto& texte : circuit.Liste_TexteCuivre)
        plateau.push_back(texte->Valeur);
    EXPECT_EQ(plateau, (std::vector<std::string>{"auteur", "projet", "version", "libre", "hors", "hors"}));
    EXPECT_EQ(circuit.Liste_TxtCUDeplace[0]->Valeur, "mail");
    EXPECT_EQ(circuit.Liste_TxtCUPP[0]->Valeur, "carte");
    EXPECT_EQ(circuit.Liste_TxtCUAncien[0]->Valeur, "ancien");
}
