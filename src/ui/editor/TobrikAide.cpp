/*
 * Handles the help menu and the donation page for the Tobrik window. Each handler reads what it
 * needs when it is clicked: ParametresOperateur from dossierProgramme_ for the author address and
 * the page, and the platform version for the about box. It then hands the result to ouvreurPages_
 * or boite_. The donation page is written into the program folder before it is opened. If the
 * write fails, the error goes to the message box instead.
 */
#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/common/ParametresOperateur.h"
#include "core/editor/PageDon.h"
#include "core/editor/TexteAPropos.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CheminQt.h"
#include "ui/common/OuvreurPages.h"
#include "ui/common/OuvrirManuel.h"
#include "ui/common/VersionWindows.h"
#include "ui/editor/TexteInterne.h"

#include <QString>
#include <QUrl>

void Tobrik::Menu_AideAide_Click() { OuvrirManuel(Services(), false); }

void Tobrik::Menu_AideInternet_Click()
{
    // The settings are read again on each click rather than kept in the window.
    const ParametresOperateur parametres = LireParametresOperateur(dossierProgramme_);
    ouvreurPages_.Ouvrir(QUrl(QString::fromStdString(parametres.Valeur(CleAdresseAuteur))));
}

void Tobrik::Menu_AideAPropos_Click()
{
    std::string servicePack;
    // VersionWindows fills servicePack through its reference argument and returns the version
    // text, and both go into the about text.
    const std::string version = VersionWindows(servicePack);
    boite_.Afficher(TexteAPropos(etat_.Langue, TexteInterne(1), TexteInterne(2), version, servicePack),
                    etat_.Langue.MessageLangue("Tobrik", "AProposTitre"), BoutonsMessage::OK);
}

void Tobrik::Menu_FichierDon_Click()
{
    // A page that could not be written is not opened: the browser would show
    // an older page, or another's, as if it were this one.
    const std::filesystem::path page = dossierProgramme_ / NomPageDon;
    // The page's language follows the loaded language: only a language named exactly "English"
    // gives true, and any other name gives false.
    if (const std::error_code erreur = EcrirePageDon(dossierProgramme_, etat_.Langue.NomLangue() == "English",
                                                     LireParametresOperateur(dossierProgramme_))) {
        SignalerEchecEcriture(page, erreur, etat_.Langue, boite_);
        return;
    }
    ouvreurPages_.Ouvrir(UrlChemin(page));
}
