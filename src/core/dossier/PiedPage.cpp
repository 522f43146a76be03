/*
 * Builds the page footer from the operator's settings file in the program folder: the credit line,
 * then a link to the site. The site goes through ValeurAttributHTML for the HREF attribute and
 * through ConvHTML for the link text.
 */
#include "core/common/ParametresOperateur.h"
#include "core/dossier/AttributHTML.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/PageDossier.h"

std::string PiedPage(const std::filesystem::path& dossierProgramme)
{
    const ParametresOperateur parametres = LireParametresOperateur(dossierProgramme);
    const std::string site = parametres.Valeur(CleSiteDossier);
    return "<BR><CENTER>" + ConvHTML(parametres.Valeur(CleCreditDossier)) + "  -  <A HREF=\"" +
           ValeurAttributHTML(site) + "\">" + ConvHTML(site) + "</A></CENTER>\r\n";
}
