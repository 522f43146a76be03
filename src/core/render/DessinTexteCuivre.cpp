#include "core/render/DessinTexteCuivre.h"

#include "core/render/PixelRendu.h"
#include "core/render/PoliceTexteCuivre.h"

#include <cmath>
#include <optional>

namespace {

constexpr double RadiansParDegre = 0.0174532925199433;

uint32_t CouleurDuTexte(int16_t face, const JeuCouleurs& couleurs, int16_t CoulCU3)
{
    if (face == 1)
        return static_cast<uint32_t>(couleurs[IndexCU1]);
    if (face == 2)
        return static_cast<uint32_t>(couleurs[IndexCU2]);
    return static_cast<uint32_t>(couleurs[CoulCU3 == 1 ? IndexCU1 : CoulCU3 == 2 ? IndexCU2 : IndexCU1CU2]);
}

bool SurCoucheVisible(int16_t face, const JeuLayers& layers)
{
    return (face == 1 && layers[IndexCU1]) || (face == 2 && layers[IndexCU2]) ||
           (face == 3 && (layers[IndexCU1] || layers[IndexCU2]));
}

// What the editor view and the placement targets do first: the colour, then
// nothing more for a text that shows nothing or whose copper layers are
// hidden.
std::optional<uint32_t> CouleurSiDessine(const TexteCuivre& texte, const TextesInfosCircuit& infos,
                                         const JeuCouleurs& couleurs, const JeuLayers& layers, int16_t CoulCU3)
{
    const uint32_t couleur = CouleurDuTexte(texte.Face, couleurs, CoulCU3);
    if (TexteAffiche(texte, infos).empty() || !SurCoucheVisible(texte.Face, layers))
        return std::nullopt;
    return couleur;
}

// The text's font selected on the surface for the lifetime of this object,
// and the text measured in it; the previous font comes back at the end.
class TexteMesure {
public:
    TexteMesure(SurfaceDessin& ctrl, const PoliceLogique& police, const std::string& valeur)
        : Ctrl(ctrl), Precedente(ctrl.SelectionnerPolice(police)), Dimensions(ctrl.MesurerTexte(valeur))
    {
    }
    TexteMesure(const TexteMesure&) = delete;
    TexteMesure& operator=(const TexteMesure&) = delete;
    ~TexteMesure() { Ctrl.SelectionnerPolice(Precedente); }

private:
    SurfaceDessin& Ctrl;
    PoliceLogique Precedente;

public:
    const DimensionsTexte Dimensions;
};

// The text's own frame: half sizes in whole mil and the turn. A point (u, v)
// of the frame lies at (X + u c - v s, Y + u s + v c).
struct Cadre {
    int32_t hw;
    int32_t hh;
    float c;
    float s;
    bool miroir;

    double TourneX(double u, double v) const { return u * c - v * s; }
    double TourneY(double u, double v) const { return u * s + v * c; }
    // The reference corner, where the top-left corner of the cell goes:
    // (-hw, -hh) plain, (+hw, -hh) mirrored, the glyphs being turned by 180.
    double DecalageX() const { return TourneX(miroir ? hw : -hw, -hh); }
    double DecalageY() const { return TourneY(miroir ? hw : -hw, -hh); }
};

template <typename Entier>
Cadre CadreDe(const DimensionsTexte& dimensions, double echelle, int16_t angle, bool miroir)
{
    return Cadre{PixelArrondi<Entier>(dimensions.Largeur / (2.0 * echelle)),
                 PixelArrondi<Entier>(dimensions.Hauteur / (2.0 * echelle)),
                 static_cast<float>(std::cos(angle * RadiansParDegre)),
                 static_cast<float>(std::sin(angle * RadiansParDegre)), miroir};
}

// The outline of the text's box, the ghost of a text: the four sides in the
// order top-right to top-left, top-left to bottom-left, bottom-right to
// top-right, bottom-left to bottom-right (corners of the plain text).
void DessinerContour(SurfaceDessin& Ctrl, const TexteCuivre& texte, const Cadre& cadre, float Echelle,
                     int16_t BarreX, int16_t BarreY, double Mirroir)
{
    struct Point {
        float x, y;
    };
    auto coin = [&](int signeU, int signeV) {
        const double u = signeU * cadre.hw, v = signeV * cadre.hh;
        const int64_t x = PixelArrondi<int16_t>(texte.X + cadre.TourneX(u, v));
        const int64_t y = PixelArrondi<int16_t>(texte.Y + cadre.TourneY(u, v));
        const double px = static_cast<double>(x - BarreX) * Echelle;
        const double py = static_cast<double>(y - BarreY) * Echelle;
        return Point{static_cast<float>(px), static_cast<float>(Mirroir >= 0 ? Mirroir - 1 - py : py)};
    };
    const Point hautDroit = coin(1, -1), hautGauche = coin(-1, -1), basDroit = coin(1, 1), basGauche = coin(-1, 1);
    Ctrl.Line(hautDroit.x, hautDroit.y, hautGauche.x, hautGauche.y);
    Ctrl.Line(hautGauche.x, hautGauche.y, basGauche.x, basGauche.y);
    Ctrl.Line(basDroit.x, basDroit.y, hautDroit.x, hautDroit.y);
    Ctrl.Line(basGauche.x, basGauche.y, basDroit.x, basDroit.y);
}

// The picture and page targets: font turned by the render transform, corner
// scaled, rounded into the target's integers and transformed, then offset by
// the band's (DX, DY). Mirrored, y becomes DY + Mirroir - retrait - py.
template <typename Entier>
void DessinerDansRepere(const TexteCuivre& texte, const std::string& affiche, SurfaceDessin& Ctrl,
                        const RepereRendu<Entier>& repere, double echelle, int32_t DX, int32_t DY, double Mirroir,
                        int retrait, int16_t modeFond)
{
    const bool miroir = Mirroir >= 0;
    int16_t angle = texte.angle;
    repere.TransformerAngle(angle);
    const TexteMesure mesure(Ctrl, PoliceTexteCuivre(texte, HauteurPoliceTexteCuivre(echelle, texte.FSize), angle, miroir),
                             affiche);
    const Cadre cadre = CadreDe<Entier>(mesure.Dimensions, echelle, texte.angle, miroir);
    Entier px = PixelArrondi<Entier>((texte.X + cadre.DecalageX()) * echelle);
    Entier py = PixelArrondi<Entier>((texte.Y + cadre.DecalageY()) * echelle);
    repere.TransformerPoint(px, py);
    const double y = miroir ? Mirroir - retrait - py : py;
    Ctrl.SetBkMode(modeFond);
    Ctrl.TextOut(PixelVerifie<int32_t>(int64_t{DX} + px), PixelArrondi<int32_t>(DY + y), affiche);
}

int16_t ModeFondDe(const TexteCuivre& texte)
{
    return texte.FTransparent ? SurfaceDessin::FondTransparent : SurfaceDessin::FondOpaque;
}

// Artworks: a face-1 text is absent from face 2 and the reverse; the pen is
// the single colour, solid.
bool PreparerTypon(const TexteCuivre& texte, SurfaceDessin& Ctrl, int32_t Couleur, int16_t Cu)
{
    if ((texte.Face == 1 && Cu == 2) || (texte.Face == 2 && Cu == 1))
        return false;
    Ctrl.FillColor(static_cast<uint32_t>(Couleur));
    Ctrl.ForeColor(static_cast<uint32_t>(Couleur));
    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    return true;
}

// The gap-cutting pass fills the text's cell with the background.
int16_t ModeFondTypon(int16_t EpaisseurPM)
{
    return EpaisseurPM != 0 ? SurfaceDessin::FondOpaque : SurfaceDessin::FondTransparent;
}

} // namespace

void Dess(const TexteCuivre& texte, const TextesInfosCircuit& Infos, SurfaceDessin& Ctrl, const JeuCouleurs& Couleurs,
          const JeuLayers& Layers, float Echelle, int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin,
          int16_t XAmax, int16_t YAmax, double Mirroir, int16_t CoulCU3)
{
    const std::optional<uint32_t> couleur = CouleurSiDessine(texte, Infos, Couleurs, Layers, CoulCU3);
    if (!couleur)
        return;
    Ctrl.FillColor(*couleur);
    Ctrl.ForeColor(*couleur);
    const bool miroir = Mirroir >= 0;
    const std::string& affiche = TexteAffiche(texte, Infos);
    const TexteMesure mesure(
        Ctrl, PoliceTexteCuivre(texte, HauteurPoliceTexteCuivre(Echelle, texte.FSize), texte.angle, miroir),
        affiche);
    const Cadre cadre = CadreDe<int16_t>(mesure.Dimensions, Echelle, texte.angle, miroir);
    const int64_t dx = PixelArrondi<int16_t>(cadre.DecalageX());
    const int64_t dy = PixelArrondi<int16_t>(cadre.DecalageY());
    const int64_t r = PixelArrondi<int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (texte.X - r >= XAmax || texte.X + r <= XAmin || texte.Y - r >= YAmax || texte.Y + r <= YAmin)
        return;
    Ctrl.SetBkMode(ModeFondDe(texte));
    if (Ctrl.DrawMode() == SurfaceDessin::ModeCopie) {
        const double x = static_cast<double>(texte.X + dx - BarreX) * Echelle;
        const double y = static_cast<double>(texte.Y + dy - BarreY) * Echelle;
        Ctrl.TextOut(PixelArrondi<int32_t>(x), PixelArrondi<int32_t>(miroir ? Mirroir - y : y), affiche);
    } else if (Ctrl.DrawMode() == SurfaceDessin::ModeNonXor) {
        DessinerContour(Ctrl, texte, cadre, Echelle, BarreX, BarreY, Mirroir);
    }
}

void Dess2(const TexteCuivre& texte, const TextesInfosCircuit& Infos, SurfaceDessin& Ctrl, const RepereImage& Repere,
           const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle, double Mirroir, int16_t CoulCU3)
{
    const std::optional<uint32_t> couleur = CouleurSiDessine(texte, Infos, Couleurs, Layers, CoulCU3);
    if (!couleur)
        return;
    Ctrl.FillColor(*couleur);
    Ctrl.ForeColor(*couleur);
    DessinerDansRepere(texte, TexteAffiche(texte, Infos), Ctrl, Repere, Echelle, 0, 0, Mirroir, 0,
                       ModeFondDe(texte));
}

void Dess3(const TexteCuivre& texte, const TextesInfosCircuit& Infos, int32_t DX, int32_t DY, SurfaceDessin& Ctrl,
           const RepereImpr& Repere, const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle,
           int32_t Mirroir, int16_t CoulCU3)
{
    const std::optional<uint32_t> couleur = CouleurSiDessine(texte, Infos, Couleurs, Layers, CoulCU3);
    if (!couleur)
        return;
    Ctrl.FillColor(*couleur);
    Ctrl.ForeColor(*couleur);
    DessinerDansRepere(texte, TexteAffiche(texte, Infos), Ctrl, Repere, Echelle, DX, DY, Mirroir, 0,
                       ModeFondDe(texte));
}

void Typon(const TexteCuivre& texte, const TextesInfosCircuit& Infos, SurfaceDessin& Ctrl, const RepereImage& Repere,
           int32_t Couleur, int16_t Cu, double Echelle, int16_t EpaisseurPM, double Mirroir)
{
    if (PreparerTypon(texte, Ctrl, Couleur, Cu))
        DessinerDansRepere(texte, TexteAffiche(texte, Infos), Ctrl, Repere, Echelle, 0, 0, Mirroir, 1,
                           ModeFondTypon(EpaisseurPM));
}

void ImprTypon(const TexteCuivre& texte, const TextesInfosCircuit& Infos, int32_t DX, int32_t DY, SurfaceDessin& Ctrl,
               const RepereImpr& Repere, int32_t Couleur, int16_t Cu, double Echelle, int16_t EpaisseurPM,
               int32_t Mirroir)
{
    if (PreparerTypon(texte, Ctrl, Couleur, Cu))
        DessinerDansRepere(texte, TexteAffiche(texte, Infos), Ctrl, Repere, Echelle, DX, DY, Mirroir, 1,
                           ModeFondTypon(EpaisseurPM));
}
