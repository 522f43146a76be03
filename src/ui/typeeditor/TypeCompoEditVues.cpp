#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/RectangleTwips.h"
#include "core/model/EtatApplication.h"
#include "core/render/DessinTypeCompo.h"
#include "core/view3d/ReglagesVisu3D.h"
#include "core/view3d/Scenes3D.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/typeeditor/TypeCompoEditVue.h"
#include "ui/view3d/Fenetres3D.h"

#include <QAction>
#include <QComboBox>

namespace {

struct DescriptionVue {
    const char* nom;
    const char* legende;
    RectangleTwips place;
    int16_t mode;
};

// By TypeCompoEdit::Vue: front, from below, from the right.
const DescriptionVue Vues[] = {
    {"TypeCompoEditVFace", "Vue de Face (X,Y)", {11760, 3825, 3450, 3255}, 6},
    {"TypeCompoEditVDessus", "Vue de dessous (X,Z)", {11760, 330, 3450, 2820}, 5},
    {"TypeCompoEditVGauche", "Vue de droite (Z,Y)", {8565, 3825, 2850, 2955}, 7},
};

void Redimensionner(QWidget& fenetre, int largeur, int hauteur)
{
    if (fenetre.width() != largeur || fenetre.height() != hauteur)
        fenetre.resize(largeur, hauteur);
}

} // namespace

bool TypeCompoEdit::VueExiste(Vue vue) const { return !vues_[vue].isNull(); }

TypeCompoEditVue& TypeCompoEdit::FenetreVue(Vue vue)
{
    // A view closed by its close box is gone; its next use creates it anew,
    // at its initial place and with an empty picture.
    if (!vues_[vue]) {
        const DescriptionVue& description = Vues[vue];
        auto* fenetre = new TypeCompoEditVue(description.nom, description.legende, description.place, this);
        fenetre->Form_Resize = [this, vue] { Vues_Resize(vue); };
        fenetre->Form_Unload = [this, vue] {
            EntreeVue(vue)->setChecked(false);
            vues_[vue]->deleteLater();
            vues_[vue] = nullptr;
        };
        vues_[vue] = fenetre;
        AppliquerLangueFeuille(services_.Etat.Langue, *fenetre);
    }
    return *vues_[vue];
}

QAction*& TypeCompoEdit::EntreeVue(Vue vue)
{
    switch (vue) {
    case VueFace:
        return M_VueFace;
    case VueDessus:
        return M_VueDessus;
    default:
        return M_VueGauche;
    }
}

void TypeCompoEdit::AfficherVues()
{
    // Minimised, the editor hides its views; otherwise each shows as ticked.
    for (Vue vue : {VueDessus, VueGauche, VueFace})
        MontrerVue(vue, !isMinimized() && EntreeVue(vue)->isChecked());
}

void TypeCompoEdit::MontrerVue(Vue vue, bool visible)
{
    if (visible) {
        // The window manager minimises the views with the editor before the
        // editor hides them, and Qt keeps that state while they are hidden:
        // shown so, a view would be mapped as an icon, and the window manager
        // would minimise the editor again with it.
        TypeCompoEditVue& fenetre = FenetreVue(vue);
        fenetre.setWindowState(fenetre.windowState() & ~Qt::WindowMinimized);
        fenetre.show();
    } else if (VueExiste(vue)) {
        FenetreVue(vue).hide();
    }
}

void TypeCompoEdit::PlacerVues()
{
    for (Vue vue : {VueDessus, VueFace, VueGauche}) {
        const QRect cadre = AttenteCadre::Cadre(*this);
        PlacerFenetre(FenetreVue(vue), Vues[vue].mode, TwipsX(cadre.width(), *this), TwipsY(cadre.height(), *this),
                      services_.Etat.Espace.EspaceTravail);
        Vues_Resize(vue);
    }
}

void TypeCompoEdit::Vues_Resize(Vue origine)
{
    // The pictures fill their windows: the front and bottom views share the
    // X axis, the front and right views the Y axis, the bottom and right views
    // the Z axis. Each size changes only when it differs, so the chain of
    // resize handlers ends.
    if (!VueExiste(origine) || FenetreVue(origine).isMinimized())
        return;
    const QSize taille = FenetreVue(origine).size();
    switch (origine) {
    case VueFace:
        if (VueExiste(VueDessus))
            Redimensionner(FenetreVue(VueDessus), taille.width(), FenetreVue(VueDessus).height());
        if (VueExiste(VueGauche))
            Redimensionner(FenetreVue(VueGauche), FenetreVue(VueGauche).width(), taille.height());
        break;
    case VueDessus:
        if (VueExiste(VueFace))
            Redimensionner(FenetreVue(VueFace), taille.width(), FenetreVue(VueFace).height());
        if (VueExiste(VueGauche))
            Redimensionner(FenetreVue(VueGauche), taille.height(), FenetreVue(VueGauche).height());
        break;
    case VueGauche:
        if (VueExiste(VueFace))
            Redimensionner(FenetreVue(VueFace), FenetreVue(VueFace).width(), taille.height());
        if (VueExiste(VueDessus))
            Redimensionner(FenetreVue(VueDessus), FenetreVue(VueDessus).width(), taille.width());
        break;
    }
}

void TypeCompoEdit::BasculerVue(Vue vue)
{
    // Qt has already moved the check mark. Neither showing nor hiding draws.
    MontrerVue(vue, EntreeVue(vue)->isChecked());
}

void TypeCompoEdit::M_VueFace_Click() { BasculerVue(VueFace); }

void TypeCompoEdit::M_VueDessus_Click() { BasculerVue(VueDessus); }

void TypeCompoEdit::M_VueGauche_Click() { BasculerVue(VueGauche); }

void TypeCompoEdit::M_Zoom_Click(int index)
{
    const int facteurs[] = {1, 2, 5, 10};
    for (size_t i = 0; i < M_Zoom.size(); ++i)
        M_Zoom[i]->setChecked(facteurs[i] == index);
    M_AffichageTracer_Click();
}

void TypeCompoEdit::Dess_TypeCompo(bool VFace, bool VDessus, bool VGauche)
{
    if (!VFace && !VDessus && !VGauche)
        return;
    const TypeCompo* type = TypeCompoCourant();
    if (!type)
        return;
    const VueCircuit& vue = services_.Etat.Vue;
    float Echelle = vue.EchelleBase;
    if (M_Zoom[1]->isChecked())
        Echelle *= 2;
    if (M_Zoom[2]->isChecked())
        Echelle *= 5;
    if (M_Zoom[3]->isChecked())
        Echelle *= 10;
    BoiteImage& face = *FenetreVue(VueFace).ImageVue;
    BoiteImage& dessus = *FenetreVue(VueDessus).ImageVue;
    BoiteImage& gauche = *FenetreVue(VueGauche).ImageVue;
    Dess(*type, face.Image(), dessus.Image(), gauche.Image(), VFace, VDessus, VGauche,
         services_.Etat.Couleurs.CouleursNormal, Echelle, vue.PasGrilleAff);
    for (BoiteImage* image : {&face, &dessus, &gauche})
        image->Image().Refresh();
}

void TypeCompoEdit::M_AffichageTracer3D_Click()
{
    SelRapide_Liste_LostFocus();
    if (!TypeCompoCourant())
        return;
    // The scene holds the type by pointer, as a board component would.
    const std::shared_ptr<TypeCompo> type = Liste_TypeCompoEdit[static_cast<size_t>(Choix_ID->currentIndex())];
    vues3D_.AfficherScene(
        [&type](ListeObjets3D& scene, bool plaquetteSolide, bool courbesPrecises) {
            ConstruireScene3DTypeCompo(scene, type, plaquetteSolide, courbesPrecises);
        },
        DepartTypeCompo3D);
}
