#include "ui/editor/ApplicationTobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/documents/FichierReglages.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/NomsAlias.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/editor/Tobrik.h"

ApplicationTobrik::ApplicationTobrik(std::filesystem::path dossierProgramme, BoiteMessage& boite,
                                     AfficheurModal& afficheur)
    : dossierProgramme_(std::move(dossierProgramme)), boite_(boite), afficheur_(afficheur)
{
}

ApplicationTobrik::~ApplicationTobrik() = default;

void ApplicationTobrik::Demarrer()
{
    LireEspaceTravail(dossierProgramme_, LireMesuresEcran(), etat.Espace);
    // The language the settings file names, else English.
    const std::optional<std::filesystem::path> langueReglages = LireReglages(dossierProgramme_, etat);
    const std::filesystem::path cheminLangue = dossierProgramme_ / "TobrikEN.LNG";
    if (!(langueReglages && ChargerFichierLangue(langue, *langueReglages)) &&
        !ChargerFichierLangue(langue, cheminLangue)) {
        // No language is loaded, so this one text cannot come from a language file.
        boite_.Afficher("Le fichier de langue ne peut pas être lu :\n" + cheminLangue.string(), "Tobrik",
                        BoutonsMessage::OK);
    }
    NomsAlias = NomsAliasSelonLangue(langue.NomLangue());
    LireDefautsInfos(dossierProgramme_, etat.InfosCircuit, langue, boite_);
    tobrik_ = std::make_unique<Tobrik>(etat, dossierProgramme_, boite_, afficheur_);
    tobrik_->show();
}
