#include "core/documents/IdentiteTypeCompo.h"

#include "core/common/CasseCp1252.h"

bool MemePaireFrancaise(const TypeCompo& a, const TypeCompo& b)
{
    return EgalSansCasse(a.ID, b.ID) && EgalSansCasse(a.Categ, b.Categ);
}

bool MemePaireAnglaise(const TypeCompo& a, const TypeCompo& b)
{
    return EgalSansCasse(a.ID_Alias, b.ID_Alias) && EgalSansCasse(a.Categ_Alias, b.Categ_Alias);
}

TypeCompo* TrouverHomonyme(const Liste<TypeCompo>& liste, const TypeCompo& type)
{
    for (const auto& charge : liste)
        if (MemePaireAnglaise(*charge, type) || MemePaireFrancaise(*charge, type))
            return charge.get();
    return nullptr;
}
