/*
 * Checks that a library read back matches the one written: the same number of types in the same
 * order, each equal in names, flag and element lists.
 */
#include "core/documents/MemesTypes.h"

#include "core/common/Texte.h"

#include <algorithm>

namespace {

bool MemesPastilles(const Pastille& a, const Pastille& b)
{
    return a.Typ == b.Typ && a.Calibre == b.Calibre && a.CalibreT == b.CalibreT && a.X == b.X && a.Y == b.Y;
}

bool MemesPattes(const Patte& a, const Patte& b)
{
    return a.NumPastille == b.NumPastille && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

bool MemesSolides(const Solide& a, const Solide& b)
{
    return a.Typ == b.Typ && a.TX == b.TX && a.TY == b.TY && a.TZ == b.TZ && a.X == b.X && a.Y == b.Y &&
           a.Z == b.Z && a.angle == b.angle && a.Couleur3D == b.Couleur3D;
}

bool MemeType(const TypeCompo& ecrit, const TypeCompo& relu)
{
    // Only the written side goes through NettoyerTexte; the read side is compared as it came from
    // the file. Pads, leads and solids must match one for one, in the same order.
    return NettoyerTexte(ecrit.ID) == relu.ID && NettoyerTexte(ecrit.Categ) == relu.Categ &&
           NettoyerTexte(ecrit.ID_Alias) == relu.ID_Alias && NettoyerTexte(ecrit.Categ_Alias) == relu.Categ_Alias &&
           ecrit.Etirable == relu.Etirable &&
           std::ranges::equal(ecrit.Liste_Pastille, relu.Liste_Pastille, MemesPastilles) &&
           std::ranges::equal(ecrit.Liste_Patte, relu.Liste_Patte, MemesPattes) &&
           std::ranges::equal(ecrit.Liste_Solide, relu.Liste_Solide, MemesSolides);
}

} // namespace

bool MemesTypesRelus(const Liste<TypeCompo>& ecrits, const Liste<TypeCompo>& relus)
{
    // std::ranges::equal also compares lengths, so one type more or fewer makes the two lists
    // differ.
    return std::ranges::equal(ecrits, relus, [](const auto& a, const auto& b) { return MemeType(*a, *b); });
}
