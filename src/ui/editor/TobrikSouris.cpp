#include "ui/editor/Tobrik.h"

#include "core/editor/CadreSouris.h"
#include "core/editor/ChangementModeSouris.h"
#include "core/editor/GardeActionSouris.h"
#include "core/editor/SelectionMultiple.h"
#include "core/model/EtatApplication.h"
#include "core/render/DessinEcran.h"
#include "core/render/ErreurRendu.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/ImagePCB.h"
#include "ui/editor/LabelCliquable.h"
#include "ui/editor/PanneauxPrev.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

PointSouris Tobrik::CadrerSouris(double x, double y, bool clic)
{
    const PointSouris point = AimanterSouris(x, y, etat_.Vue, etat_.Vue.BarreX, etat_.Vue.BarreY);
    LabelPosition->setText(QString::fromStdString(TexteLabelPosition(point, clic, SeparateurDecimal())));
    ImagePCB->PlacerGuides(point.GuideX, point.GuideY);
    return point;
}

void Tobrik::ImagePCB_MouseDown(int16_t bouton, int16_t touches, double x, double y)
{
    const PointSouris point = CadrerSouris(x, y, true);
    if (Souris.ActionPonctuelle) {
        // Whatever the button; the point was snapped on the previous grid.
        if (CliquerOrigine(Souris, etat_.Vue, point))
            RedessinerCircuit();
        return;
    }
    switch (Souris.ModeSouris) {
    case ModesSouris::SelectionMultiple:
        CliquerSelectionMultiple(point.X, point.Y, bouton, touches, SelectionParRectangle, Souris, etat_, *this);
        break;
    case ModesSouris::Pointeur:
        // The pointer takes its clicks here.
        break;
    case ModesSouris::PlacerComposant: {
        PanneauComposant panneau = LirePanneauComposant();
        Placement.Cliquer(point.X, point.Y, bouton, touches, panneau, Souris, etat_, *this);
        EcrirePanneauComposant(panneau);
        break;
    }
    case ModesSouris::TracerPiste:
        Trace.Cliquer(point.X, point.Y, bouton, LirePanneauPiste(), Souris, etat_, *this);
        break;
    default: break;
    }
    ActualiserEnregistrer();
}

void Tobrik::ImagePCB_MouseMove(int16_t bouton, int16_t touches, double x, double y)
{
    Prev->ArreterPrev();
    const PointSouris point = CadrerSouris(x, y, false);
    if (Souris.ActionPonctuelle)
        return;
    switch (Souris.ModeSouris) {
    case ModesSouris::SelectionMultiple: BougerSelectionMultiple(point.X, point.Y, Souris, etat_, *this); break;
    case ModesSouris::Pointeur:
        // The pointer shows its feedback here.
        break;
    case ModesSouris::PlacerComposant:
        Placement.Deplacer(point.X, point.Y, LirePanneauComposant(), Souris, etat_, *this);
        break;
    case ModesSouris::TracerPiste: Trace.Deplacer(point.X, point.Y, LirePanneauPiste(), Souris, etat_, *this); break;
    default: break;
    }
}

void Tobrik::ImModeSouris_MouseDown(int index)
{
    const int16_t ancien = Souris.ModeSouris;
    const auto mode = static_cast<int16_t>(index);
    if (!ChangerModeSouris(mode, SelectionParRectangle, Souris, Placement, Trace, etat_, *this, boite_))
        return;
    if (ancien == ModesSouris::Pointeur) {
        // The pointer's floating objects are those of placing and tracing.
        Placement.CompoFlottant = std::make_shared<Composant>();
        Trace.PisteFlottante = std::make_shared<Piste>();
    }
    if (mode != ModesSouris::PlacerComposant)
        Prev->ArreterPrev();
    ModeSourisADJ();
}

void Tobrik::ModeSourisADJ()
{
    ImModeSouris->Afficher(Souris.ModeSouris);
    for (std::size_t i = 0; i < OptionsMode.size(); ++i) {
        const bool actif = static_cast<int16_t>(i) == Souris.ModeSouris;
        OptionsMode[i]->setEnabled(actif);
        OptionsMode[i]->setVisible(actif);
    }
    OptionsModeTxtCu->hide();
    AppliquerActionRepos(Souris, SelectionParRectangle);
    if (Souris.ModeSouris == ModesSouris::SelectionMultiple)
        MM_Explications->setText(QString::fromStdString(
            SelectionParRectangle ? etat_.Langue.MessageLangue("Tobrik", "ModeSourisAdj1")
                                  : etat_.Langue.MessageLangue("Tobrik", "ModeSourisAdj2")));
    if (Souris.ModeSouris == ModesSouris::PlacerComposant)
        MC_ListeID_Click();
    const bool selection = Souris.ModeSouris == ModesSouris::SelectionMultiple;
    for (QAction* entree : {M_EditionCouper, M_EditionCopier, M_EditionColler})
        entree->setEnabled(selection);
}

void Tobrik::FinActionSelectionMultiple() { ::FinActionSelectionMultiple(Souris, etat_.Vue, SelectionParRectangle); }

void Tobrik::Dessiner(const Composant& compo, int16_t mode)
{
    try {
        DessinerComposantEcran(Fenetre(), ImagePCB->Tampon(), mode, compo);
    } catch (const ErreurRendu&) {
        // Beyond the picture's 16-bit range: the same object stops at the same
        // place each time, so a ghost still erases what it drew.
    }
}

void Tobrik::Dessiner(const Piste& pist, int16_t mode)
{
    try {
        DessinerPisteEcran(Fenetre(), ImagePCB->Tampon(), mode, pist);
    } catch (const ErreurRendu&) {
        // As for a component.
    }
}
