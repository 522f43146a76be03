/*
 * Runs the program's exit in a fixed order. The page is removed and the settings are written
 * before any question, so both happen even when the exit is refused. Then the board editor's
 * guard, the component-type editor and the user's answer may each stop it. Only past them does fin
 * hide the window, empty the shared lists, release the 3D scene and end the program.
 */
#include "ui/editor/SortieTobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/documents/CircuitVide.h"
#include "core/documents/FichierReglages.h"
#include "core/editor/PageDon.h"
#include "core/model/EtatApplication.h"

#include <QCoreApplication>
#include <QWidget>

SortieTobrik::SortieTobrik(EtatApplication& etat, std::filesystem::path dossierProgramme, BoiteMessage& boite,
                           QWidget& fenetrePrincipale)
    : Terminer([] { QCoreApplication::exit(0); }), etat_(etat), dossierProgramme_(std::move(dossierProgramme)),
      boite_(boite), fenetrePrincipale_(fenetrePrincipale)
{
}

bool SortieTobrik::QuitterTobrik()
{
    // Pending events are handled before anything is written or asked.
    QCoreApplication::processEvents();

    // A page that cannot be removed (read-only folder) must not keep the
    // program from ending.
    RetirerPageDon(dossierProgramme_);

    if (const std::error_code erreur = SauverReglages(dossierProgramme_, etat_))
        SignalerEchecEcriture(dossierProgramme_ / NomFichierReglages, erreur, etat_.Langue, boite_);

    // Refused before the component-type editor is asked, so that it is not
    // closed for an exit that does not happen.
    if (AccepterCommande && !AccepterCommande())
        return false;

    if (FermerTypeCompoEdit && FermerTypeCompoEdit())
        return false;

    // A half-built object is asked about even on an empty or unmodified board; otherwise the
    // question comes only when the board has content and is modified.
    const bool enConstruction = ObjetEnConstruction && ObjetEnConstruction();
    if (enConstruction || (!CircuitVide(etat_.Circuit) && etat_.DocumentModifie)) {
        const ReponseMessage reponse = boite_.Afficher(etat_.Langue.MessageLangue("Tobrik", "QuitterMsg"),
                                                       etat_.Langue.MessageLangue("Tobrik", "QuitterTitre"),
                                                       BoutonsMessage::OuiNonDefautNon);
        // Non is the default button, and any answer but Oui keeps the program running.
        if (reponse != ReponseMessage::Oui)
            return false;
    }
    fin();
    return true;
}

void SortieTobrik::fin()
{
    fenetrePrincipale_.hide();
    EtatCircuit& circuit = etat_.Circuit;
    circuit.Liste_TexteCuivre.clear();
    circuit.Liste_TypeCompo.clear();
    circuit.Liste_Composant.clear();
    circuit.Liste_Piste.clear();
    circuit.Liste_TxtCUDeplace.clear();
    circuit.Liste_CompoDeplace.clear();
    circuit.Liste_PisteDeplace.clear();
    circuit.Liste_TxtCUPP.clear();
    circuit.Liste_CompoPP.clear();
    circuit.Liste_PistePP.clear();
    if (LibererScene3D)
        LibererScene3D();
    Terminer();
}
