/*
 * Connects the board picture and the mouse-mode buttons to Aiguillage. Presses, moves and releases
 * on the picture go straight to it. A mode button asks Aiguillage to change mode; ModeSourisADJ
 * then aligns the mode buttons, the option panels, the explanation and the Edit menu with the mode
 * it now holds. Drawing a component or a track on screen swallows ErreurRendu.
 */
#include "ui/editor/Tobrik.h"

#include "core/editor/CadreSouris.h"
#include "core/model/EtatApplication.h"
#include "core/render/DessinEcran.h"
#include "core/render/ErreurRendu.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/LabelCliquable.h"
#include "ui/editor/PanneauxPrev.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

void Tobrik::AfficherPosition(const PointSouris& point, bool clic)
{
    // The position label and the guide lines both come from the same PointSouris, so they move
    // together.
    LabelPosition->setText(QString::fromStdString(TexteLabelPosition(point, clic, SeparateurDecimal())));
    ImagePCB->PlacerGuides(point.GuideX, point.GuideY);
}

void Tobrik::ArreterPrev() { Prev->ArreterPrev(); }

void Tobrik::ImagePCB_MouseDown(int16_t bouton, int16_t touches, double x, double y)
{
    Aiguillage.Cliquer(bouton, touches, x, y);
}

void Tobrik::ImagePCB_MouseMove(int16_t bouton, int16_t touches, double x, double y)
{
    Aiguillage.Bouger(bouton, touches, x, y);
}

void Tobrik::ImagePCB_MouseUp(int16_t bouton, int16_t touches, double x, double y)
{
    Aiguillage.Relacher(bouton, touches, x, y);
}

void Tobrik::ImModeSouris_MouseDown(int index)
{
    const auto mode = static_cast<int16_t>(index);
    // A refused change leaves everything as it was, preview included.
    if (!Aiguillage.ChangerMode(mode))
        return;
    // Leaving component placement ends its preview.
    if (mode != ModesSouris::PlacerComposant)
        Prev->ArreterPrev();
    ModeSourisADJ();
}

void Tobrik::ModeSourisADJ()
{
    ImModeSouris->Afficher(Aiguillage.Souris.ModeSouris);
    // Option panels are indexed by mode number: only the current mode's panel is enabled and
    // visible.
    for (std::size_t i = 0; i < OptionsMode.size(); ++i) {
        const bool actif = static_cast<int16_t>(i) == Aiguillage.Souris.ModeSouris;
        OptionsMode[i]->setEnabled(actif);
        OptionsMode[i]->setVisible(actif);
    }
    // The copper-text panel is hidden at every mode adjustment.
    OptionsModeTxtCu->hide();
    const int16_t mode = Aiguillage.Souris.ModeSouris;
    if (mode == ModesSouris::SelectionMultiple)
        MM_Explications->setText(QString::fromStdString(
            Aiguillage.Selection.StyleRectangle ? etat_.Langue.MessageLangue("Tobrik", "ModeSourisAdj1")
                                                : etat_.Langue.MessageLangue("Tobrik", "ModeSourisAdj2")));
    // Entering component placement acts as a click on the component list.
    if (mode == ModesSouris::PlacerComposant)
        MC_ListeID_Click();
    const bool selection = mode == ModesSouris::SelectionMultiple;
    // Cut, Copy and Paste in the Edit menu are enabled only in multiple selection.
    for (QAction* entree : {M_EditionCouper, M_EditionCopier, M_EditionColler})
        entree->setEnabled(selection);
}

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
