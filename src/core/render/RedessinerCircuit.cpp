#include "core/render/RedessinerCircuit.h"

#include "core/common/Arrondi.h"
#include "core/render/ObjetsEcran.h"
#include "core/render/PixelRendu.h"
#include "core/render/TextesCuivreEcran.h"
#include "core/render/ValeursVue.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The board's background: work area, board, outline and dot grid, drawn
// upside down (y to H - 1 - y) when the copper texts' turn of the picture
// will set it right. Its corners and grid bounds are worked out first, so a
// view beyond 16 bits is refused before the picture is touched.
class FondCircuit {
public:
    FondCircuit(const FenetreEditeur& fenetre, const ValeursVue& valeurs, const ImageDessin& ctrl, bool retourne)
        : F(fenetre), V(valeurs), Retourne(retourne), HautMoinsUn(PixelVerifie<int16_t>(ctrl.ScaleHeight()) - 1)
    {
        const EtatCircuit& c = F.Circuit;
        ZoneTravail = Rectangle(0, 0, c.TailleX, c.TailleY);
        Carte = Rectangle(c.MargeX1, c.MargeY1, c.TailleX - c.MargeX2, c.TailleY - c.MargeY2);
        const double G = F.Vue.PasGrilleAff;
        // A step that is not above 0 shows no grid rather than dividing by it.
        GrilleVisible = V.GrilleVisible && G > 0 && std::isfinite(G);
        if (GrilleVisible) {
            auto borne = [G](int16_t bord, int16_t origine) {
                return ArrondiPair(PixelVerifie<int16_t>(int32_t{bord} - origine) / G);
            };
            IMin = borne(V.XAmin, F.Vue.OrigineX);
            IMax = borne(V.XAmax, F.Vue.OrigineX);
            JMin = borne(V.YAmin, F.Vue.OrigineY);
            JMax = borne(V.YAmax, F.Vue.OrigineY);
        }
    }

    void Dessiner(ImageDessin& Ctrl) const
    {
        const CouleursCircuit& couleurs = F.Couleurs;
        Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
        Ctrl.DrawStyle(SurfaceDessin::StylePlein);
        // The board's box below covers its own pixels, outline and inside:
        // the margins are set only around it, each pixel once.
        if (!Couvre(Carte, Ctrl))
            Ctrl.BoitePleineAutour(ZoneTravail.x1, ZoneTravail.y1, ZoneTravail.x2, ZoneTravail.y2, Carte.x1, Carte.y1,
                                   Carte.x2, Carte.y2, static_cast<uint32_t>(couleurs.CouleurMarges));

        Ctrl.FillColor(static_cast<uint32_t>(couleurs.CouleurFond));
        Ctrl.ForeColor(static_cast<uint32_t>(couleurs.CouleurBord));
        Ctrl.Boite(Carte.x1, Carte.y1, Carte.x2, Carte.y2);

        Ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
        Ctrl.FillColor(static_cast<uint32_t>(couleurs.CouleurGrille));
        Ctrl.ForeColor(static_cast<uint32_t>(couleurs.CouleurGrille));
        if (GrilleVisible)
            Grille(Ctrl);
    }

    // Whether the work area hides every pixel the clearing would set.
    bool CouvreTout(const ImageDessin& Ctrl) const { return Couvre(ZoneTravail, Ctrl); }

private:
    struct Coins {
        float x1, y1, x2, y2;
    };

    // Whether the filled box through the corners covers the whole picture,
    // whatever the pen's width (which only widens it): each background pixel
    // is then filled once, by the topmost of the boxes.
    static bool Couvre(const Coins& c, const ImageDessin& Ctrl)
    {
        auto pixel = [](float v) { return ArrondiPair(static_cast<double>(v)); };
        return std::min(pixel(c.x1), pixel(c.x2)) <= 0 && std::min(pixel(c.y1), pixel(c.y2)) <= 0 &&
               std::max(pixel(c.x1), pixel(c.x2)) >= Ctrl.ScaleWidth() - 1 &&
               std::max(pixel(c.y1), pixel(c.y2)) >= Ctrl.ScaleHeight() - 1;
    }

    float Y(double y) const { return static_cast<float>(Retourne ? HautMoinsUn - y : y); }

    Coins Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        return {PixelVue(x1, V.BarreX, V.Echelle), Y(PixelVue(y1, V.BarreY, V.Echelle)),
                PixelVue(x2, V.BarreX, V.Echelle), Y(PixelVue(y2, V.BarreY, V.Echelle))};
    }

    // The dots on the board points (OrigineX + i G, OrigineY + j G) of the
    // visible window, row by row: walking the picture's memory down a column
    // costs several times as much, and dots of one colour land the same in
    // any order.
    void Grille(ImageDessin& Ctrl) const
    {
        const double G = F.Vue.PasGrilleAff, E = V.Echelle;
        const uint32_t couleur = static_cast<uint32_t>(F.Couleurs.CouleurGrille);
        std::vector<float> colonnes, rangees;
        for (int64_t i = IMin; i <= IMax; ++i)
            colonnes.push_back(static_cast<float>((G * static_cast<double>(i) - V.BarreX + F.Vue.OrigineX) * E));
        for (int64_t j = JMin; j <= JMax; ++j)
            rangees.push_back(Y((G * static_cast<double>(j) - V.BarreY + F.Vue.OrigineY) * E));
        Ctrl.PSetGrille(colonnes, rangees, couleur);
    }

    const FenetreEditeur& F;
    const ValeursVue& V;
    const bool Retourne;
    const int32_t HautMoinsUn;
    Coins ZoneTravail{}, Carte{};
    bool GrilleVisible = false;
    int64_t IMin = 0, IMax = -1, JMin = 0, JMax = -1;
};

} // namespace

void RedessinerCircuit(const FenetreEditeur& fenetre, ImageDessin& Ctrl)
{
    const ValeursVue v = LireValeursVue(fenetre);
    const bool retourne = !v.TextesNonRetournes;
    const FondCircuit fond(fenetre, v, Ctrl, retourne);
    fenetre.Vue.ImageFraiche = true;
    if (fond.CouvreTout(Ctrl)) {
        Ctrl.CurrentX(0);
        Ctrl.CurrentY(0);
    } else {
        Ctrl.Cls();
    }
    // The picture is now of one colour or about to be covered, upside down
    // until the copper texts' turn sets it right. It is turned after the
    // clearing: rows written bottom to top cost a third more than top to bottom.
    if (retourne)
        Ctrl.CommencerRetournee();
    Ctrl.DrawMode(SurfaceDessin::ModeCopie);
    fond.Dessiner(Ctrl);

    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    DessinerTextesCuivreEcran(fenetre, v, Ctrl, fenetre.Circuit.Liste_TexteCuivre, retourne);
    DessinerPistesEtComposants(fenetre, v, Ctrl, fenetre.Circuit.Liste_Piste, fenetre.Circuit.Liste_Composant);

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
