#include "core/render/RedessinerCircuit.h"

#include "core/common/Arrondi.h"
#include "core/render/PixelRendu.h"
#include "core/render/TextesCuivreEcran.h"
#include "core/render/ValeursVue.h"

#include <cmath>

namespace {

// The board's background: work area, board, outline and dot grid, drawn
// upside down (y to H - 1 - y) when the copper texts' turn of the picture
// will set it right.
class FondCircuit {
public:
    FondCircuit(const FenetreEditeur& fenetre, const ValeursVue& valeurs, ImageDessin& ctrl, bool retourne)
        : F(fenetre), V(valeurs), Ctrl(ctrl), Retourne(retourne),
          HautMoinsUn(PixelVerifie<int16_t>(ctrl.ScaleHeight()) - 1)
    {
    }

    void Dessiner()
    {
        const EtatCircuit& c = F.Circuit;
        const CouleursCircuit& couleurs = F.Couleurs;
        Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
        Ctrl.DrawStyle(SurfaceDessin::StylePlein);
        Ctrl.FillColor(static_cast<uint32_t>(couleurs.CouleurMarges));
        Ctrl.ForeColor(static_cast<uint32_t>(couleurs.CouleurMarges));
        Boite(0, 0, c.TailleX, c.TailleY, true);

        const int32_t bordDroit = c.TailleX - c.MargeX2, bordBas = c.TailleY - c.MargeY2;
        Ctrl.FillColor(static_cast<uint32_t>(couleurs.CouleurFond));
        Ctrl.ForeColor(static_cast<uint32_t>(couleurs.CouleurFond));
        Boite(c.MargeX1, c.MargeY1, bordDroit, bordBas, true);
        Ctrl.ForeColor(static_cast<uint32_t>(couleurs.CouleurBord));
        Boite(c.MargeX1, c.MargeY1, bordDroit, bordBas, false);

        Ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
        Ctrl.FillColor(static_cast<uint32_t>(couleurs.CouleurGrille));
        Ctrl.ForeColor(static_cast<uint32_t>(couleurs.CouleurGrille));
        if (V.GrilleVisible)
            Grille();
    }

private:
    float Y(double y) const { return static_cast<float>(Retourne ? HautMoinsUn - y : y); }

    void Boite(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool pleine)
    {
        const float px1 = PixelVue(x1, V.BarreX, V.Echelle), py1 = Y(PixelVue(y1, V.BarreY, V.Echelle));
        const float px2 = PixelVue(x2, V.BarreX, V.Echelle), py2 = Y(PixelVue(y2, V.BarreY, V.Echelle));
        if (pleine)
            Ctrl.BoitePleine(px1, py1, px2, py2);
        else
            Ctrl.Boite(px1, py1, px2, py2);
    }

    // The dots on the board points (OrigineX + i G, OrigineY + j G) of the
    // visible window, the bounds rounded halves to even. A step that is not
    // above 0 shows no grid rather than dividing by zero.
    void Grille()
    {
        const double G = F.Vue.PasGrilleAff;
        if (!(G > 0) || !std::isfinite(G))
            return;
        const int16_t origineX = F.Vue.OrigineX, origineY = F.Vue.OrigineY;
        auto borne = [G](int16_t bord, int16_t origine) {
            return ArrondiPair(PixelVerifie<int16_t>(int32_t{bord} - origine) / G);
        };
        const int64_t iMin = borne(V.XAmin, origineX), iMax = borne(V.XAmax, origineX);
        const int64_t jMin = borne(V.YAmin, origineY), jMax = borne(V.YAmax, origineY);
        const uint32_t couleur = static_cast<uint32_t>(F.Couleurs.CouleurGrille);
        const double E = V.Echelle;
        for (int64_t i = iMin; i <= iMax; ++i) {
            const float x = static_cast<float>((G * static_cast<double>(i) - V.BarreX + origineX) * E);
            for (int64_t j = jMin; j <= jMax; ++j)
                Ctrl.PSet(x, Y((G * static_cast<double>(j) - V.BarreY + origineY) * E), couleur);
        }
    }

    const FenetreEditeur& F;
    const ValeursVue& V;
    ImageDessin& Ctrl;
    const bool Retourne;
    const int32_t HautMoinsUn;
};

} // namespace

void RedessinerCircuit(const FenetreEditeur& fenetre, ImageDessin& Ctrl)
{
    const ValeursVue v = LireValeursVue(fenetre);
    fenetre.Vue.ImageFraiche = true;
    Ctrl.Cls();
    Ctrl.DrawMode(SurfaceDessin::ModeCopie);

    const bool retourne = !v.TextesNonRetournes;
    FondCircuit(fenetre, v, Ctrl, retourne).Dessiner();

    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    DessinerTextesCuivreEcran(fenetre, v, Ctrl, fenetre.Circuit.Liste_TexteCuivre, retourne);

    // Beyond the drawn work area.
    const uint32_t horsZone = static_cast<uint32_t>(fenetre.Couleurs.CouleurHorsZone);
    const float largeur = static_cast<float>(Ctrl.ScaleWidth()), hauteur = static_cast<float>(Ctrl.ScaleHeight());
    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    Ctrl.BoitePleine(fenetre.Vue.LargeurImage, 0, largeur, hauteur, horsZone);
    Ctrl.BoitePleine(0, fenetre.Vue.HauteurImage, largeur, hauteur, horsZone);

    Ctrl.DrawMode(SurfaceDessin::ModeNonXor);
    Ctrl.Refresh();
}
