#include "ui/editor/PanneauxPrev.h"

#include "core/model/EtatApplication.h"
#include "core/model/TypeCompo.h"
#include "core/render/DessinTypeCompo.h"
#include "ui/common/CreerControle.h"
#include "ui/editor/BoiteImage.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr QColor FondExplication{192, 192, 192};

} // namespace

PanneauxPrev::PanneauxPrev(const EtatApplication& etat, QWidget* parent) : QObject(parent), etat_(etat)
{
    PrevCache = CreerControle<QLabel>(parent, "PrevCache",
                                      "Aperçu du type de composant choisi\n"
                                      "Vues de dessus, de gauche et de face\n"
                                      "Passez la souris sur l'aperçu pour le fermer");
    PrevCache->setAlignment(Qt::AlignCenter);
    PrevCache->setWordWrap(true);
    PrevCache->setAutoFillBackground(true);
    QPalette palette = PrevCache->palette();
    palette.setColor(QPalette::Window, FondExplication);
    PrevCache->setPalette(palette);
    QFont gras = PrevCache->font();
    gras.setBold(true);
    PrevCache->setFont(gras);
    PrevCache->setMouseTracking(true);
    PrevCache->installEventFilter(this);

    PrevDessus = CreerControle<BoiteImage>(parent, "PrevDessus");
    PrevGauche = CreerControle<BoiteImage>(parent, "PrevGauche");
    PrevFace = CreerControle<BoiteImage>(parent, "PrevFace");
    for (BoiteImage* vue : {PrevDessus, PrevGauche, PrevFace})
        connect(vue, &BoiteImage::MouseMove, this, [this] { Prev_MouseMove(); });
    Afficher(false);
}

bool PanneauxPrev::Visibles() const { return !PrevFace->isHidden(); }

void PanneauxPrev::Afficher(bool visibles)
{
    for (QWidget* panneau : {static_cast<QWidget*>(PrevCache), static_cast<QWidget*>(PrevDessus),
                             static_cast<QWidget*>(PrevGauche), static_cast<QWidget*>(PrevFace)}) {
        panneau->setVisible(visibles);
        if (visibles)
            panneau->raise();
    }
}

void PanneauxPrev::DemarrerPrev(TypeCompo* type)
{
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
    if (!type)
        return;
    const float echelle = etat_.Reglages.Menu_AffichageZoomPrev ? etat_.Vue.EchelleEcran : etat_.Vue.EchelleBase;
    Dess(*type, PrevFace->Image(), PrevDessus->Image(), PrevGauche->Image(), true, true, true,
         etat_.Couleurs.CouleursNormal, echelle, etat_.Vue.PasGrilleAff);
    for (BoiteImage* vue : {PrevDessus, PrevGauche, PrevFace})
        vue->Image().Refresh();
}

void PanneauxPrev::Disposer(const QRect& imagePCB, TypeCompo* type)
{
    const int w = imagePCB.width() / 2;
    const int h = imagePCB.height() / 2;
    const int x = imagePCB.x();
    const int y = imagePCB.y();
    PrevCache->setGeometry(x, y, w, h);
    PrevDessus->Placer(QRect(x + w, y, w, h));
    PrevGauche->Placer(QRect(x, y + h, w, h));
    PrevFace->Placer(QRect(x + w, y + h, w, h));
    if (Visibles())
        Dess_TypeCompo(type);
}

bool PanneauxPrev::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PrevCache && evenement->type() == QEvent::MouseMove)
        Prev_MouseMove();
    return QObject::eventFilter(objet, evenement);
}
