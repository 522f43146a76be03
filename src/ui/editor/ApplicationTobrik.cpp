/*
 * The constructor keeps the injected services and falls back to the host's folder system when none
 * is given. It also creates the paste guard, which lasts as long as the application. Demarrer
 * parses the command line, builds the main window with services over `etat`, and returns whatever
 * the window's Form_Load decides.
 */
#include "ui/editor/ApplicationTobrik.h"

#include "core/editor/LigneCommande.h"
#include "ui/common/GardeCollage.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/editor/Tobrik.h"

ApplicationTobrik::ApplicationTobrik(std::filesystem::path dossierProgramme, BoiteMessage& boite,
                                     AfficheurModal& afficheur, ChoixFichier* choixFichier,
                                     OuvreurPages* pages, SystemeDossiers* dossiers)
    : dossierProgramme_(std::move(dossierProgramme)), boite_(boite), afficheur_(afficheur),
      choixFichier_(choixFichier), pages_(pages), dossiers_(dossiers ? dossiers : &SystemeDossiersDuPoste()),
      gardeCollage_(std::make_unique<GardeCollage>())
{
}

ApplicationTobrik::~ApplicationTobrik() = default;

SuiteProgramme ApplicationTobrik::Demarrer(const std::vector<std::string>& motsCommande)
{
    const LigneCommande ligne = AnalyserLigneCommande(motsCommande, [](const std::string& chemin) {
        std::error_code erreur;
        // The error_code overload makes an unreadable path count as absent instead of throwing.
        return std::filesystem::exists(chemin, erreur);
    });
    tobrik_ = std::make_unique<Tobrik>(
        ServicesFenetres{etat, dossierProgramme_, boite_, afficheur_, choixFichier_, pages_, nullptr, dossiers_});
    return tobrik_->Form_Load(ligne);
}
