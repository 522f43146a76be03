/*
 * Owns four image boxes placed on the parent window: a grey message panel and the top, left and
 * face views of a component type. DemarrerPrev shows them and draws the type once, and further
 * starts do nothing until ArreterPrev. Any mouse move over a panel hides them. Disposer tiles them
 * over the quarters of the board picture, redraws the message, and redraws the type if it is
 * shown.
 */
#include "ui/editor/PanneauxPrev.h"

#include "core/editor/DessinCachePrev.h"
#include "core/model/Couches.h"
#include "core/model/EtatApplication.h"
#include "core/model/TypeCompo.h"
#include "core/render/DessinTypeCompo.h"
#include "ui/common/CreerControle.h"
#include "ui/common/BoiteImage.h"

namespace {

constexpr int32_t FondExplication = CouleurRGB(192, 192, 192);

} // namespace

PanneauxPrev::PanneauxPrev(const EtatApplication& etat, QWidget* parent) : QObject(parent), etat_(etat)
{
    // The boxes are children of the parent widget, not of this object, so they lie on the window
    // over the board picture.
    PrevCache = CreerControle<BoiteImage>(parent, "PrevCache");
    PrevCache->Image().BackColor(static_cast<uint32_t>(FondExplication));
    PrevDessus = CreerControle<BoiteImage>(parent, "PrevDessus");
    PrevGauche = CreerControle<BoiteImage>(parent, "PrevGauche");
    PrevFace = CreerControle<BoiteImage>(parent, "PrevFace");
    for (BoiteImage* panneau : {PrevCache, PrevDessus, PrevGauche, PrevFace})
        connect(panneau, &BoiteImage::MouseMove, this, [this] { Prev_MouseMove(); });
    // The panels start hidden.
    Afficher(false);
}

// Only PrevFace is tested, since Afficher always sets all four together.
bool PanneauxPrev::Visibles() const { return !PrevFace->isHidden(); }

void PanneauxPrev::Afficher(bool visibles)
{
    for (BoiteImage* panneau : {PrevCache, PrevDessus, PrevGauche, PrevFace}) {
        panneau->setVisible(visibles);
        // Raised so the panels cover the board picture they overlap.
        if (visibles)
            panneau->raise();
    }
}

void PanneauxPrev::DemarrerPrev(TypeCompo* type)
{
    // A mouse move hides the panels without clearing PrevDemarree, so they stay hidden until
    // ArreterPrev is called and a new start follows.
    if (PrevDemarree)
        return;
    PrevDemarree = true;
    Afficher(true);
    Dess_TypeCompo(type);
}

void PanneauxPrev::ArreterPrev()
{
    PrevDemarree = false;
    if (Visibles())
        Afficher(false);
}

void PanneauxPrev::Prev_MouseMove()
{
    if (Visibles())
        Afficher(false);
}

void PanneauxPrev::Dess_TypeCompo(TypeCompo* type)
{
    // A null type draws nothing and leaves the views as they were.
    if (!type)
        return;
    // The previews use the screen scale when Menu_AffichageZoomPrev is on, and the base scale
    // otherwise.
    const float echelle = etat_.Reglages.Menu_AffichageZoomPrev ? etat_.Vue.EchelleEcran : etat_.Vue.EchelleBase;
    Dess(*type, PrevFace->Image(), PrevDessus->Image(), PrevGauche->Image(), true, true, true,
         etat_.Couleurs.CouleursNormal, echelle, etat_.Vue.PasGrilleAff);
    // The message panel is not refreshed here; Disposer redraws and refreshes it.
    for (BoiteImage* vue : {PrevDessus, PrevGauche, PrevFace})
        vue->Image().Refresh();
}

void PanneauxPrev::Disposer(const QRect& imagePCB, TypeCompo* type)
{
    // Example, a picture of 800 × 600 at (10, 20): w 400, h 300. The message goes at (10, 20), the
    // top view at (410, 20), the left view at (10, 320) and the face at (410, 320). An odd width
    // such as 801 loses its last pixel.
    const int w = imagePCB.width() / 2;
    const int h = imagePCB.height() / 2;
    const int x = imagePCB.x();
    const int y = imagePCB.y();
    PrevCache->Placer(QRect(x, y, w, h));
    PrevDessus->Placer(QRect(x + w, y, w, h));
    PrevGauche->Placer(QRect(x, y + h, w, h));
    PrevFace->Placer(QRect(x + w, y + h, w, h));
    const Langue& langue = etat_.Langue;
    DessinerCachePrev(PrevCache->Image(), langue.MessageLangue("Tobrik", "TextePrevLigne1"),
                      langue.MessageLangue("Tobrik", "TextePrevLigne2"),
                      langue.MessageLangue("Tobrik", "TextePrevLigne3"));
    PrevCache->Image().Refresh();
    // Hidden views are not redrawn now; DemarrerPrev draws them when they are shown.
    if (Visibles())
        Dess_TypeCompo(type);
}
