/*
 * Picks the manual page for the loaded language from the program folder and the operator settings,
 * then hands its URL to the page opener.
 */
#include "ui/common/OuvrirManuel.h"

#include "core/common/ChoixManuel.h"
#include "core/common/ParametresOperateur.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CheminQt.h"
#include "ui/common/OuvreurPages.h"
#include "ui/common/ServicesFenetres.h"

#include <QString>
#include <QUrl>

void OuvrirManuel(const ServicesFenetres& services, bool editeurTypes)
{
    const ParametresOperateur parametres = LireParametresOperateur(services.DossierProgramme);
    const PageManuel page = ChoixManuel(services.Etat.Langue.NomLangue(), editeurTypes, services.DossierProgramme,
                                        parametres.Valeur(CleAdresseManuels));
    // The anchor is set apart so that a "#" in a folder's name stays part of
    // the path.
    QUrl url = page.Locale ? UrlChemin(page.Chemin)
                           : QUrl(QString::fromStdString(page.Adresse));
    // A local page becomes a file URL of its path and a remote one is parsed from its address; an
    // empty anchor adds no fragment.
    if (!page.Ancre.empty())
        url.setFragment(QString::fromStdString(page.Ancre));
    services.Pages->Ouvrir(url);
}
