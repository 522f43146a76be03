#include "core/model/Composant.h"
#include "core/model/EtatCircuit.h"

#include <gtest/gtest.h>

TEST(Composant, ACopyKeepsTheSharedTypeObject)
{
    EtatCircuit circuit;
    circuit.Liste_TypeCompo.push_back(std::make_shared<TypeCompo>());
    const auto& type = circuit.Liste_TypeCompo[0];
    type->ID = "R";

    auto compo = std::make_shared<Composant>();
    compo->typec = type;
    compo->Ref = "R1";
    circuit.Liste_Composant.push_back(compo);

    // A copy for undo or the clipboard is a new object on the same type.
    circuit.Liste_CompoAncien.push_back(std::make_shared<Composant>(*compo));
    const auto& copie = circuit.Liste_CompoAncien[0];
    EXPECT_NE(copie, compo);
    EXPECT_EQ(copie->typec, type);
    EXPECT_EQ(copie->Ref, "R1");

    // Re-reading a library updates the type in place: both components see it.
    type->Etirable = true;
    type->AddPastille(0, 0, 1, 80, 26);
    EXPECT_TRUE(compo->typec->Etirable);
    EXPECT_EQ(copie->typec->Liste_Pastille.size(), 1u);

    // The copy is independent in everything else.
    copie->X = 123;
    EXPECT_EQ(compo->X, 0);
}

TEST(Composant, ANewComponentOwnsItsOwnEmptyType)
{
    const Composant a;
    const Composant b;
    ASSERT_NE(a.typec, nullptr);
    EXPECT_NE(a.typec, b.typec);
    EXPECT_TRUE(a.typec->ID.empty() && a.typec->Categ.empty());
    EXPECT_TRUE(a.typec->ID_Alias.empty() && a.typec->Categ_Alias.empty());
    EXPECT_TRUE(a.typec->Liste_Pastille.empty() && a.typec->Liste_Solide.empty() &&
                a.typec->Liste_Patte.empty());
    EXPECT_FALSE(a.typec->Etirable);
}
