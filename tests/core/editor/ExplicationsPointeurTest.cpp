/*
 * Checks, for each pointer action, which controls of the pointer panel ExplicationsDePointeur
 * shows and which explanation key it gives, and that it gives nothing for any other action.
 */
#include "core/editor/EtatSouris.h"
#include "core/editor/ExplicationsPointeur.h"

#include <gtest/gtest.h>

#include <string>

// Which pointer-panel controls each action shows ("-" leaves the control as
// the pick set it), and its explanation; any other action changes nothing.
TEST(ExplicationsPointeur, EachActionShowsItsControlsAndExplanation)
{
    namespace A = ActionsSouris;
    // Angle and label are optional; an empty value prints "-", so the expected strings tell "left
    // as the pick set it" apart from shown or hidden.
    const auto texte = [](const std::optional<bool>& v) { return v ? (*v ? "1" : "0") : "-"; };
    const struct {
        std::string_view action;
        const char* controles;  // face, width, reference and value, angle, label, coefficient
        const char* cle;
    } cas[] = {
        {A::Pointeur, "000000", "EP_Rien"},
        {A::DeplacerPiste, "110000", "EP_DeplacerPiste"},
        {A::BougerNoeud, "110000", "EP_BougerNoeud"},
        {A::DeplacerTexteCuivre, "100100", "EP_DeplacerTexteCuivre"},
        {A::DeplacerComposant, "101--1", "EP_DeplacerComposant"},
        {A::BougerPastille1, "101011", "EP_BougerPastille"},
        {A::BougerPastille2, "101011", "EP_BougerPastille"},
    };
    for (const auto& c : cas) {
        const std::optional<ExplicationsPointeur> e = ExplicationsDePointeur(c.action);
        ASSERT_TRUE(e) << c.action;
        // Builds six characters in the order of the controles comment, so a single comparison
        // checks every flag of a case.
        const std::string controles = std::string(e->MR_Face ? "1" : "0") + (e->MR_Largeur ? "1" : "0") +
                                      (e->MR_RefValeur ? "1" : "0") + texte(e->MR_Angle) + texte(e->MR_LabelEti) +
                                      (e->MR_CoefPast ? "1" : "0");
        EXPECT_EQ(controles, c.controles) << c.action;
        EXPECT_EQ(e->Cle.cle, c.cle) << c.action;
    }
    // Besides three real actions, an arbitrary string must also give no result.
    for (std::string_view autre : {A::TexteCu, A::Origine, A::Piste2, std::string_view("deplacer piste")})
        EXPECT_FALSE(ExplicationsDePointeur(autre)) << autre;
}
