/*
 * Owns the 3D viewer's options dialog, control window and picture window, and creates each on
 * first need. AfficherScene is the path every scene command shares. It asks the options, builds
 * the current scene through the caller's function, then creates or reuses the control window. Next
 * it loads the start values with automatic drawing off, attaches both windows to the window that
 * was active, and shows them. The two windows are held through QPointer, so one deleted by its own
 * close reads as null here and is built again on next use.
 */
#include "ui/view3d/Fenetres3D.h"

#include "core/common/ParametresOperateur.h"
#include "core/model/EtatApplication.h"
#include "core/view3d/SceneCourante3D.h"
#include "core/view3d/Scenes3D.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/PlacerCoinFenetre.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/RattacherFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"
#include "ui/view3d/Params3D.h"
#include "ui/view3d/Visu3D.h"
#include "ui/view3d/Visu3D2.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollBar>

namespace {

// Where the picture window's frame corner goes: its design place, unless the
// control window, laid out wider than designed for its captions, reaches
// over it; then just right of the control window, rather than over its
// controls.
QPoint PlaceImage(const QWidget& image, const QWidget* controle)
{
    // The design corner is converted from twips, and the frame size is the window's real frame, so
    // the overlap test uses the size the window actually has.
    const QRect conception(QPoint(PixelsX(7725, image), PixelsY(1155, image)), AttenteCadre::Cadre(image).size());
    if (!controle)
        return conception.topLeft();
    const QRect cadreControle = AttenteCadre::Cadre(*controle);
    if (!conception.intersects(cadreControle))
        return conception.topLeft();
    // Example: if the control frame's right edge is at pixel 640, the picture's corner goes to x
    // 641 and keeps the design top.
    return {cadreControle.right() + 1, conception.top()};
}

} // namespace

Fenetres3D::Fenetres3D(const ServicesFenetres& services, QWidget* parent) : services_(services), parent_(parent) {}

Fenetres3D::~Fenetres3D()
{
    // A window already closed and deleted leaves a null QPointer, and deleting null does nothing.
    delete visu_.data();
    delete visu2_.data();
}

void Fenetres3D::Menu_AffichageVue3D_Click()
{
    AfficherScene(
        [this](ListeObjets3D& scene, bool plaquetteSolide, bool courbesPrecises) {
            ConstruireScene3DCircuit(scene, services_.Etat.Circuit, plaquetteSolide, courbesPrecises);
        },
        DepartCircuit3D);
}

void Fenetres3D::AfficherScene(const std::function<void(ListeObjets3D&, bool, bool)>& construire,
                               const VueDepart3D& depart)
{
    // While a scene is on show the command does nothing, rather than rebuilding the scene under
    // the open viewer.
    if (visu_ && visu_->isVisible())
        return;
    // The 3D windows belong to the window whose command opened them.
    const QPointer<QWidget> proprietaire = QApplication::activeWindow();
    Params3D& params = Params();
    services_.Afficheur.Afficher(params);
    const bool ok = params.Tag == "OK";
    // Both boxes are read before the dialog may be destroyed just below, which would take its
    // check boxes with it.
    const bool plaquetteSolide = params.CheckP->isChecked(), courbesPrecises = params.CheckS->isChecked();
    // Decharge is set only by the close box. Params() clears it again on each fetch, so only the
    // closing from this run counts.
    if (params.Decharge)
        params_.reset();
    if (!ok)
        return;
    construire(SceneCourante3D(services_.Etat), plaquetteSolide, courbesPrecises);
    Visu3D& visu = visu_ ? *visu_ : CreerVisu();
    // Automatic drawing is off while the start values are loaded. Otherwise each change would
    // reach Redessiner and redraw a half-set view.
    ReglerControle(*visu.AffAuto, false);
    ReglerControle(*visu.VueX, depart.VueX);
    ReglerControle(*visu.VueY, depart.VueY);
    ReglerControle(*visu.VueZ, depart.VueZ);
    visu.RAR->setValue(depart.RAR);
    ReglerControle(*visu.K, depart.K);
    ReglerControle(*visu.AffAuto, true);
    RattacherFenetre(visu, proprietaire);
    if (visu2_)
        RattacherFenetre(*visu2_, proprietaire);
    visu.show();
}

Visu3D* Fenetres3D::Visu() const { return visu_.data(); }

Params3D& Fenetres3D::Params()
{
    if (!params_)
        params_ = std::make_unique<Params3D>(services_.Etat.Langue, services_.Etat.Espace, parent_);
    params_->Decharge = false;
    return *params_;
}

Visu3D& Fenetres3D::CreerVisu()
{
    const std::string credit = LireParametresOperateur(services_.DossierProgramme).Valeur(CleCredit3D);
    visu_ = new Visu3D(services_.Etat, *this, credit, parent_);
    AppliquerLangueFeuille(services_.Etat.Langue, *visu_);
    visu_->Traduire();
    // The picture window exists and is shown before the control window is laid out and placed.
    Image().show();
    // A new control window starts its coordinate step at 1, which matches the Inc box's initial
    // text.
    services_.Etat.Increment3D = 1;
    visu_->adjustSize();
    // This runs after adjustSize, so the placement uses the laid-out size.
    PlacerFenetre(*visu_, 1, 0, 0, services_.Etat.Espace.EspaceTravail);
    // The picture window's place depends on this window's frame, known only
    // once this window is shown.
    AttenteCadre::ApresCadreConnu(*visu_, "PlaceImage", [this] { PlacerImage(); });
    return *visu_;
}

Visu3D2& Fenetres3D::Image()
{
    if (!visu2_) {
        visu2_ = new Visu3D2(services_.Etat.Langue, *this, parent_);
        PlacerImage();
    }
    return *visu2_;
}

void Fenetres3D::PlacerImage()
{
    if (visu2_)
        PlacerCoinFenetre(*visu2_, [this] { return PlaceImage(*visu2_, visu_.data()); });
}

void Fenetres3D::MasquerImage()
{
    if (visu2_)
        visu2_->hide();
}

void Fenetres3D::MontrerImage(bool visible)
{
    // Hiding never creates a picture window; showing creates one if none exists.
    if (visu2_ || visible)
        Image().setVisible(visible);
}
