/*
 * Handles the ruler commands of the type editor's menu: one shows an advice message, the other
 * prints measuring rulers. The print dialog RegleImpr is created on first use and kept between
 * uses, unless Decharge reports that it was unloaded. Its printer list is refilled each time. Its
 * choices are read before any reset. The chosen printer is then selected and measured, a job is
 * started, the rulers are drawn, and failures are reported.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/BoiteMessage.h"
#include "core/model/EtatApplication.h"
#include "core/output/DessinRegles.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/Imprimantes.h"
#include "ui/common/TravailImpression.h"
#include "ui/output/SignalerEchecImpression.h"
#include "ui/output/SurfaceReglesQt.h"
#include "ui/typeeditor/RegleImpr.h"

#include <QComboBox>
#include <QRadioButton>

void TypeCompoEdit::M_MesureConseil_Click()
{
    services_.Boite.Afficher(Mot("MesureConseilMsg"), Mot("MesureConseilTitre"), BoutonsMessage::OK);
}

void TypeCompoEdit::M_MesureImprimer_Click()
{
    if (!regleImpr_)
        regleImpr_ = std::make_unique<RegleImpr>(services_, this);
    RegleImpr& dialogue = *regleImpr_;
    Imprimantes& imprimantes = *services_.Impression;
    dialogue.Charger();
    dialogue.ChoixImpr->clear();
    for (const std::string& nom : imprimantes.Noms())
        dialogue.ChoixImpr->addItem(QString::fromStdString(nom));
    // The last printer is preselected; with no printers the index is -1.
    dialogue.ChoixImpr->setCurrentIndex(dialogue.ChoixImpr->count() - 1);
    dialogue.Tag.clear();
    services_.Afficheur.Afficher(dialogue);
    const bool ok = dialogue.Tag == "OK";
    // Read before the reset below, which destroys the dialog once it has been unloaded.
    const int choix = dialogue.ChoixImpr->currentIndex();
    const bool couleur = dialogue.ImpCoul->isChecked();
    if (dialogue.Decharge())
        regleImpr_.reset();
    // Without any printer there is nothing to print on.
    if (!ok || choix < 0)
        return;

    imprimantes.Choisir(choix);
    const MesurePapier mesure = imprimantes.Mesurer();
    Imprimantes::Debut debut = imprimantes.Commencer();
    if (!debut.Travail) {
        if (debut.Echec)
            SignalerEchecImpression(debut.Fichier, services_.Etat.Langue, services_.Boite);
        return;
    }
    SurfaceReglesQt surface(debut.Travail->Peintre(), mesure);
    // The drawing rectangle is in twips, 1440 per unit of the printable zone's width and height.
    DessinerRegles(surface, {0, 0, mesure.ZoneLargeur * 1440, mesure.ZoneHauteur * 1440}, couleur);
    // A job that fails to finish is reported with the job's own failure.
    if (!debut.Travail->Terminer())
        SignalerEchecImpression(debut.Travail->Echec(), services_.Etat.Langue, services_.Boite);
}
