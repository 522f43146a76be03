/*
 * Builds a component type's pads, leads and bodies from loose values, and maps a lead's 1-based
 * pad number onto the pad list with a range check.
 */
#include "core/model/TypeCompo.h"

#include <utility>

void TypeCompo::AddPastille(int16_t PX, int16_t PY, int16_t PTyp, int16_t PCalibre, int16_t PCalibreT)
{
    Liste_Pastille.push_back(Pastille{.Typ = PTyp, .Calibre = PCalibre, .CalibreT = PCalibreT, .X = PX, .Y = PY});
}

void TypeCompo::AddPatte(int16_t PX, int16_t PY, int16_t PZ, int16_t PNumPastille)
{
    Liste_Patte.push_back(Patte{.NumPastille = PNumPastille, .X = PX, .Y = PY, .Z = PZ});
}

void TypeCompo::AddSolide(int16_t SX, int16_t SY, int16_t SZ, int16_t STX, int16_t STY, int16_t STZ,
                          int16_t SAngle, int16_t STyp, int32_t SCouleur3D)
{
    Liste_Solide.push_back(Solide{.Typ = STyp, .TX = STX, .TY = STY, .TZ = STZ,
                                  .X = SX, .Y = SY, .Z = SZ, .angle = SAngle, .Couleur3D = SCouleur3D});
}

const Pastille* PastilleNumero(const std::vector<Pastille>& Liste_Pastille, int NumPastille)
{
    // The lower bound is tested first, so the cast to size_t sees only positive numbers; with
    // three pads, 3 gives index 2, while 0, -1 or 4 give nullptr.
    if (NumPastille < 1 || static_cast<size_t>(NumPastille) > Liste_Pastille.size())
        return nullptr;
    return &Liste_Pastille[static_cast<size_t>(NumPastille) - 1];
}

const Pastille* TypeCompo::PastilleNumero(int NumPastille) const
{
    return ::PastilleNumero(Liste_Pastille, NumPastille);
}

Pastille* TypeCompo::PastilleNumero(int NumPastille)
{
    // *this is non-const here, so removing const from the pad found lets both overloads share one
    // lookup.
    return const_cast<Pastille*>(std::as_const(*this).PastilleNumero(NumPastille));
}
