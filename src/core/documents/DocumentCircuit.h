#pragma once

#include "core/model/Html_Data.h"
#include "core/model/InfosCircuit.h"
#include "core/model/Composant.h"
#include "core/model/Liste.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"

#include <cstdint>
#include <string>

// Everything a circuit document holds, apart from the program state: what the
// reader fills before the open document is replaced, and what the writer
// writes. The defaults are those of an empty board.
struct DocumentCircuit {
    ::InfosCircuit InfosCircuit;
    int16_t TailleX = 6700;
    int16_t TailleY = 4750;
    int16_t MargeX1 = 400;
    int16_t MargeY1 = 400;
    int16_t MargeX2 = 400;
    int16_t MargeY2 = 400;
    Liste<Composant> Liste_Composant;
    Liste<Piste> Liste_Piste;
    Liste<TexteCuivre> Liste_TexteCuivre;
    Html_Data HtmlData;
    // Whatever a later version puts at the end of a document, kept unchanged.
    std::string TexteFinKRB;
};
