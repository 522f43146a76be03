/*
 * Builds the dense board shared by the drawing, rendering and output benchmarks, identical on
 * every run. Three helpers make the package types, and CircuitDense's constructor fills its
 * inherited Circuit from a fixed-seed pseudo-random sequence. It sends the first few components,
 * tracks and texts to the move lists rather than the board lists.
 */
#pragma once

#include "core/model/EtatApplication.h"
#include "core/render/TextesInfosCircuit.h"

#include <cstdint>
#include <memory>
#include <string>

// The dense board of the drawing and rendering benchmarks.
namespace bench {

// Linear congruential step: updates the seed in place and returns it without its low 8 bits, a
// 24-bit value; seed 7 in the constructor gives the same board each time.
inline uint32_t Alea(uint32_t& graine)
{
    graine = graine * 1103515245u + 12345u;
    return graine >> 8;
}

// A dual-in-line package of 2 x n pins, 300 mil between the rows.
inline std::shared_ptr<TypeCompo> TypeDIL(int n)
{
    auto type = std::make_shared<TypeCompo>();
    type->ID = "DIL" + std::to_string(2 * n);
    type->Categ = "Circuits";
    // The first row runs left to right at y = 150 and the second runs back right to left at y =
    // -150, so the pads are listed round the package; for n = 7, x goes from -300 to 300 in steps
    // of 100.
    for (int i = 0; i < n; ++i)
        type->AddPastille(static_cast<int16_t>(100 * i - 50 * (n - 1)), 150, i == 0 ? 3 : 1, 60, 28);
    for (int i = 0; i < n; ++i)
        type->AddPastille(static_cast<int16_t>(50 * (n - 1) - 100 * i), -150, 1, 60, 28);
    type->AddSolide(0, 0, 80, static_cast<int16_t>(100 * n), 240, 120, 0, 0, 0x202020);
    type->AddSolide(static_cast<int16_t>(-50 * n), 0, 140, 40, 40, 10, 0, 7, 0x808080);
    return type;
}

inline std::shared_ptr<TypeCompo> TypeResistance()
{
    auto type = std::make_shared<TypeCompo>();
    type->ID = "R400";
    type->Categ = "Resistances";
    type->AddPastille(-200, 0, 1, 70, 32);
    type->AddPastille(200, 0, 1, 70, 32);
    type->AddSolide(0, 0, 60, 240, 90, 90, 0, 1, 0xC0A060);
    type->AddPatte(-120, 0, 60, 1);
    type->AddPatte(120, 0, 60, 2);
    return type;
}

inline std::shared_ptr<TypeCompo> TypeStrap()
{
    auto type = std::make_shared<TypeCompo>();
    type->ID = "Strap";
    type->Categ = "Divers";
    type->Etirable = true;
    type->AddPastille(0, 0, 1, 70, 32);
    type->AddPastille(0, 0, 1, 70, 32);
    return type;
}

// 20000 x 15000 mil: 1000 components of four types, 2500 tracks of three
// nodes (5000 segments), 100 copper texts on the board, and beside them a
// floating group of 50 objects in the move sets.
struct CircuitDense : EtatApplication {
    // The move-list items are added on top of the board's own, so the board lists keep exactly
    // 1000 components, 2500 tracks and 100 texts.
    static constexpr int GroupeCompos = 20, GroupePistes = 25, GroupeTextes = 5;
    TextesInfosCircuit Infos{};

    CircuitDense()
    {
        Circuit.TailleX = 20000;
        Circuit.TailleY = 15000;
        const std::shared_ptr<TypeCompo> types[] = {TypeDIL(7), TypeDIL(10), TypeResistance(), TypeStrap()};
        for (const auto& type : types)
            Circuit.Liste_TypeCompo.push_back(type);
        // Alea is drawn in a fixed order: angle then face per component, then x, y and width per
        // track. Inserting or reordering a call shifts every later item.
        uint32_t graine = 7;
        for (int i = 0; i < 1000 + GroupeCompos; ++i) {
            auto compo = std::make_shared<Composant>();
            compo->typec = types[i % 4];
            // 31 per row: the last of 1020 (i = 1019) falls in row 32 at Y = 800 + 420 × 32 =
            // 14240, inside the 15000-mil height.
            compo->X = static_cast<int16_t>(800 + 600 * (i % 31));
            compo->Y = static_cast<int16_t>(800 + 420 * (i / 31));
            compo->X2 = static_cast<int16_t>(compo->X + 300);
            compo->Y2 = static_cast<int16_t>(compo->Y + 100);
            compo->angle = static_cast<int16_t>(90 * (Alea(graine) % 4));
            compo->Face = static_cast<int16_t>(1 + Alea(graine) % 4);
            compo->Ref = (i % 4 == 2 ? "R" : "IC") + std::to_string(i + 1);
            compo->Valeur = i % 4 == 2 ? "10k" : "74HC00";
            (i < GroupeCompos ? Circuit.Liste_CompoDeplace : Circuit.Liste_Composant).push_back(compo);
        }
        for (int i = 0; i < 2500 + GroupePistes; ++i) {
            auto piste = std::make_shared<Piste>();
            // x stays within 500..18999 and y within 500..13999, so the third node, 700 right and
            // 300 up, still ends inside the board.
            const int16_t x = static_cast<int16_t>(500 + Alea(graine) % 18500);
            const int16_t y = static_cast<int16_t>(500 + Alea(graine) % 13500);
            piste->AddNoeud(x, y);
            piste->AddNoeud(static_cast<int16_t>(x + 400), y);
            piste->AddNoeud(static_cast<int16_t>(x + 700), static_cast<int16_t>(y + 300));
            piste->Largeur = static_cast<int16_t>(16 + 8 * (Alea(graine) % 6));
            piste->Face = static_cast<int16_t>(1 + i % 2);
            (i < GroupePistes ? Circuit.Liste_PisteDeplace : Circuit.Liste_Piste).push_back(piste);
        }
        for (int i = 0; i < 100 + GroupeTextes; ++i) {
            auto texte = std::make_shared<TexteCuivre>();
            texte->Valeur = "Texte cuivre " + std::to_string(i);
            texte->X = static_cast<int16_t>(1000 + 1800 * (i % 10));
            texte->Y = static_cast<int16_t>(1000 + 1300 * (i / 10));
            texte->Face = static_cast<int16_t>(1 + i % 3);
            texte->angle = static_cast<int16_t>(30 * (i % 12));
            texte->FSize = static_cast<float>(8 + i % 8);
            (i < GroupeTextes ? Circuit.Liste_TxtCUDeplace : Circuit.Liste_TexteCuivre).push_back(texte);
        }
    }
};

} // namespace bench
