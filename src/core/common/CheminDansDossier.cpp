/*
 * Adds "/" unless the folder already ends with one; an empty folder gives "/name".
 */
#include "core/common/CheminDansDossier.h"

std::string CheminDansDossier(const std::string& dossier, const std::string& nom)
{
    return !dossier.empty() && dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}
