/*
 * Compares component types by their French and English category and ID pairs without regard to
 * case, and formats a clash-report line that marks each pair the earlier type shares.
 */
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

namespace {

std::string Paire(const std::string& categorie, const std::string& id, bool commune)
{
    // Category "R" and ID "10k" give "R  |  10k", or "<R  |  10k>" when the earlier type shares
    // that pair.
    std::string paire = categorie + "  |  " + id;
    return commune ? "<" + paire + ">" : paire;
}

} // namespace

std::string LigneConflit(const TypeCompo& type, const TypeCompo& anterieur)
{
    return "\r\n" + Paire(type.Categ, type.ID, MemePaireFrancaise(type, anterieur)) + "    |    " +
           Paire(type.Categ_Alias, type.ID_Alias, MemePaireAnglaise(type, anterieur));
}
