#pragma once

#include "core/macros/MessagesMacro.h"
#include "core/model/Piste.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Short message texts, so that every error line can be written out whole.
inline const MessagesMacro MessagesEssai{"<trop grand>", "<trop petit>", "<négatif>"};

using Noeuds = std::vector<std::pair<int, int>>;

inline Noeuds NoeudsDe(const Piste& piste)
{
    Noeuds noeuds;
    for (const Noeud& n : piste.Liste_Noeud)
        noeuds.emplace_back(n.X, n.Y);
    return noeuds;
}
