#pragma once

#include "core/model/Composant.h"
#include "core/model/Liste.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"
#include "core/model/TypeCompo.h"

#include <cstdint>

// The board in memory: the loaded types, the board's three lists, the sets the
// editor moves objects through, and the work area. The defaults are those of
// a new document after start-up.
//
// A component, track or copper text lies in one of the board lists, the move
// sets, the clipboard sets or the "Ancien" undo sets. The "Nouveau" undo sets
// refer to the objects the last action put on the board (the same objects as
// the board lists, by identity); the "Ancien" sets own the copies of the
// objects as they were before it.
struct EtatCircuit {
    Liste<TypeCompo> Liste_TypeCompo;  // every loaded type; components share them

    Liste<Composant> Liste_Composant;
    Liste<Piste> Liste_Piste;
    Liste<TexteCuivre> Liste_TexteCuivre;

    // Objects lifted off the board while the editor moves them.
    Liste<Composant> Liste_CompoDeplace;
    Liste<Piste> Liste_PisteDeplace;
    Liste<TexteCuivre> Liste_TxtCUDeplace;

    // Objects copied, cut or made by the track macros, waiting to be pasted.
    Liste<Composant> Liste_CompoPP;
    Liste<Piste> Liste_PistePP;
    Liste<TexteCuivre> Liste_TxtCUPP;

    // One-level undo.
    Liste<Composant> Liste_CompoAncien;
    Liste<Piste> Liste_PisteAncien;
    Liste<TexteCuivre> Liste_TxtCUAncien;
    Liste<Composant> Liste_CompoNouveau;
    Liste<Piste> Liste_PisteNouveau;
    Liste<TexteCuivre> Liste_TxtCUNouveau;

    // Work area, mil: TailleX = MargeX1 + board length + MargeX2, and likewise
    // TailleY; the board is the rectangle (MargeX1, MargeY1) to
    // (TailleX - MargeX2, TailleY - MargeY2).
    int16_t TailleX = 6700;
    int16_t TailleY = 4750;
    int16_t MargeX1 = 400;  // left
    int16_t MargeY1 = 400;  // top
    int16_t MargeX2 = 400;  // right
    int16_t MargeY2 = 400;  // bottom
};
