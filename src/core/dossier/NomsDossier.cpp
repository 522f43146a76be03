/*
 * Derives every dossier file name from the settings. The page and the document copy take the root
 * name: root "carte" gives "carte.html" and "carte.krb". The user's files keep their bare names.
 */
#include "core/dossier/NomsDossier.h"

#include "core/common/Texte.h"
#include "core/model/Html_Data.h"

NomsDossier NommerFichiersDossier(const Html_Data& html)
{
    const std::string& racine = html.Txt6_Racine;
    return {racine + ".html",
            racine + ".krb",
            NomFichierSansChemin(html.Txt2_FApercu, true),
            NomFichierSansChemin(html.Txt2_FSchema, true),
            NomFichierSansChemin(html.Txt5_FPlus, true),
            NomFichierSansChemin(html.Txt5_FPlus2, true)};
}
