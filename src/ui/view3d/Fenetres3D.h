#pragma once

#include "core/view3d/ReglagesVisu3D.h"
#include "ui/common/ServicesFenetres.h"

#include <QPointer>

#include <functional>
#include <memory>

class ListeObjets3D;
class Params3D;
class QWidget;
class Visu3D;
class Visu3D2;

// The 3D viewer's three windows and the scene commands that open it. The
// options dialog is kept hidden between uses; the control window and the
// picture window each come and go with their close boxes and are created
// again when needed.
class Fenetres3D {
public:
    Fenetres3D(const ServicesFenetres& services, QWidget* parent);
    ~Fenetres3D();

    // The board's 3D view (View > "Vue en 3D...").
    void Menu_AffichageVue3D_Click();

    // The steps every scene command shares: nothing while the viewer is
    // visible; the options, then `construire` with "Plaquette solide" and
    // "Surfaces courbes précises", then the viewer's start values. A cancel
    // keeps the scene as it was.
    void AfficherScene(const std::function<void(ListeObjets3D&, bool, bool)>& construire, const VueDepart3D& depart);

    // The control window while it exists, else nullptr.
    Visu3D* Visu() const;
    // The picture window, created when it is not there.
    Visu3D2& Image();
    void MasquerImage();
    void MontrerImage(bool visible);
    // The options dialog, created at its first use.
    Params3D& Params();

    EtatApplication& Etat() { return services_.Etat; }

    // The picture window, when there is one, at its place beside the control
    // window, now and whenever either frame becomes known.
    void PlacerImage();

private:
    Visu3D& CreerVisu();

    ServicesFenetres services_;
    QWidget* parent_;
    std::unique_ptr<Params3D> params_;
    QPointer<Visu3D> visu_;
    QPointer<Visu3D2> visu2_;
};
