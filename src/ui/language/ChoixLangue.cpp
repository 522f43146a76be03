/*
 * Lists the language files in the program's folder that match a signature and shows the chooser
 * centred on the screen. It then loads the file behind the chosen row and, on success,
 * retranslates the open windows. The chooser is built at first use and kept.
 */
#include "ui/language/ChoixLangue.h"

#include "core/language/ChargerFichierLangue.h"
#include "core/language/ListerFichiersLangue.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/language/LNG_Choix.h"
#include "ui/common/TraductionFeuilles.h"

#include <QListWidget>

ChoixLangue::ChoixLangue(Langue& langue, std::filesystem::path dossierProgramme, AfficheurModal& afficheur,
                         QWidget* parent)
    : langue_(langue), dossierProgramme_(std::move(dossierProgramme)), afficheur_(afficheur), parent_(parent)
{
}

ChoixLangue::~ChoixLangue() = default;

ResultatChoixLangue ChoixLangue::ChoisirLangue(const std::string& signature)
{
    if (!choix_)
        choix_ = std::make_unique<LNG_Choix>(langue_, parent_);
    choix_->Charger();
    choix_->Liste_LNG->clear();
    // Kept for the whole call: row n of the list is fichiers[n], because both are filled in the
    // same order.
    const std::vector<FichierLangue> fichiers = ListerFichiersLangue(dossierProgramme_, signature);
    for (const FichierLangue& fichier : fichiers)
        choix_->Liste_LNG->addItem(QString::fromStdString(fichier.nomLangue));

    // Centred on the whole screen, frame included, by the placement that
    // knows the frame.
    const MesuresEcran ecran = LireMesuresEcran();
    PlacerFenetre(*choix_, 0, 0, 0, RectangleTwips{0, 0, ecran.LargeurEcran, ecran.HauteurEcran});
    afficheur_.Afficher(*choix_);

    // The row chosen names its own file, so two files giving the same language
    // name stay apart.
    const QList<QListWidgetItem*> selection = choix_->Liste_LNG->selectedItems();
    if (choix_->Tag != "OK" || selection.isEmpty())
        return ResultatChoixLangue::Inchangee;
    const int ligne = choix_->Liste_LNG->row(selection.first());
    // When the file fails to load, the windows are not retranslated and the result is Illisible.
    if (!ChargerFichierLangue(langue_, fichiers[static_cast<size_t>(ligne)].chemin))
        return ResultatChoixLangue::Illisible;
    TraduireToutesFeuilles(langue_);
    return ResultatChoixLangue::Chargee;
}
