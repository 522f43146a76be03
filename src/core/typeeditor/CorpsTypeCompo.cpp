/*
 * Takes a type's body by assigning its four body fields into a freshly made type, or onto an
 * existing one whose other fields stay as they were.
 */
#include "core/typeeditor/CorpsTypeCompo.h"

TypeCompo CopieCorps(const TypeCompo& source)
{
    TypeCompo corps;
    CollerCorps(corps, source);
    return corps;
}

void CollerCorps(TypeCompo& cible, const TypeCompo& corps)
{
    cible.Etirable = corps.Etirable;
    cible.Liste_Pastille = corps.Liste_Pastille;
    cible.Liste_Patte = corps.Liste_Patte;
    cible.Liste_Solide = corps.Liste_Solide;
}
