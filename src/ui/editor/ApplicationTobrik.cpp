#include "ui/editor/ApplicationTobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/NomsAlias.h"
#include "ui/editor/Tobrik.h"

ApplicationTobrik::ApplicationTobrik(std::filesystem::path dossierProgramme, BoiteMessage& boite,
                                     AfficheurModal& afficheur)
    : dossierProgramme_(std::move(dossierProgramme)), boite_(boite), afficheur_(afficheur)
{
}

ApplicationTobrik::~ApplicationTobrik() = default;

void ApplicationTobrik::Demarrer()
{
    const std::filesystem::path cheminLangue = dossierProgramme_ / "TobrikEN.LNG";
    if (!ChargerFichierLangue(langue, cheminLangue)) {
        // No language is loaded, so this one text cannot come from a language file.
        boite_.Afficher("Le fichier de langue ne peut pas être lu :\n" + cheminLangue.string(), "Tobrik",
                        BoutonsMessage::OK);
    }
    NomsAlias = NomsAliasSelonLangue(langue.NomLangue());
    tobrik_ = std::make_unique<Tobrik>(langue, NomsAlias, dossierProgramme_, boite_, afficheur_);
    tobrik_->show();
}
