/*
 * Picks the wizard's starting root name: the kept one first, else the document's bare file name.
 */
#include "core/dossier/RacineProposee.h"

#include "core/common/Texte.h"

std::string RacineProposee(const std::string& racineGardee, const std::string& NomFichierKRB)
{
    if (!racineGardee.empty())
        return racineGardee;
    if (NomFichierKRB.size() > 4)
        return NomFichierSansChemin(NomFichierKRB, false);
    return {};
}
