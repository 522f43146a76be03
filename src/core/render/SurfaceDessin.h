#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/PoliceLogique.h"
#include "core/render/TraceEllipse.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class ImageDessin;
class PinceauPlages;

// The canvas every board drawing goes to: a picture with its persistent back
// buffer, or a printed page. It keeps the pen state between calls, as the
// drawing code expects, and decides which pixels each shape sets:
//
// - Coordinates are pixels, x to the right, y downward, origin at the top-left
//   pixel. Real coordinates (and the centre of a circle) are rounded to whole
//   pixels, halves to even, before anything is drawn.
// - Line: both end pixels belong to the segment, so a segment whose ends are
//   the same pixel sets that pixel (at width w, the dot of the pixels within
//   (w - 1) / 2 of it). At width 1 the pixels are those of the line's path
//   (see TraceSegment), the same wherever the picture's edge cuts the line.
//   A wider segment is a stroke w pixels thick centred on the line through
//   its end pixels' centres, with round ends reaching about w / 2 beyond them,
//   so the segments of a track join without gaps (exact pixels: the
//   toolkit's aliased stroke, symmetric for odd widths). The dotted pen (DrawStyle 2)
//   sets one pixel in three along the path, starting with the first, counted
//   from the segment's start even where the picture cuts it; it applies at
//   width 1 only, wider pens are always solid.
// - Boite, BoitePleine (the Line method's box forms): the rectangle through the
//   two corner pixels, both included, whichever order they come in. At width w
//   the outline is w pixels thick, (w - 1) / 2 of them outside the rectangle
//   (rounded down), the rest inside; a box's inside (FillStyle 0) is what lies
//   within the outline. A filled box covers the rectangle and its outline.
// - Circle: see TraceEllipse. A circle of radius r centred on pixel (x, y) sets
//   the pixels whose centres lie within r of that pixel's centre, its outline
//   being the edge pixels of that disc (at width 1) or a band w pixels thick
//   around that edge; a radius of 0 sets the centre pixel, a negative one
//   nothing. Radii are not rounded.
// - Outline and inside never share a pixel and every primitive sets each pixel
//   once, so with the not-xor pen (DrawMode 10) drawing anything twice restores
//   every pixel, whatever overlaps. (Separate calls may overlap: the shared
//   corner of two lines of one ghost is inverted twice, as on any canvas.)
// - Drawing modes: 13 copy pen, pixel = colour; 10 not-xor pen, pixel = not
//   (colour xor pixel). Any other value is kept and read back, and draws as 13.
// - Texts: see TextOut. Text is UTF-8.
class SurfaceDessin {
public:
    static constexpr int16_t ModeCopie = 13;
    static constexpr int16_t ModeNonXor = 10;
    static constexpr int16_t StylePlein = 0;     // DrawStyle
    static constexpr int16_t StylePointille = 2; // DrawStyle (the model's StyleFaceCachee)
    static constexpr int16_t RemplissagePlein = 0;       // FillStyle
    static constexpr int16_t RemplissageTransparent = 1; // FillStyle
    static constexpr int16_t FondTransparent = 1; // SetBkMode
    static constexpr int16_t FondOpaque = 2;      // SetBkMode

    virtual ~SurfaceDessin() = default;

    // ---- State, kept between calls (read back by the drawing code).
    uint32_t ForeColor() const { return CouleurTrait; }
    void ForeColor(uint32_t couleur) { CouleurTrait = couleur & 0xFFFFFFu; }
    uint32_t FillColor() const { return CouleurRemplissage; }
    void FillColor(uint32_t couleur) { CouleurRemplissage = couleur & 0xFFFFFFu; }
    // The picture's background: Cls and the opaque text cells.
    uint32_t BackColor() const { return CouleurFond; }
    void BackColor(uint32_t couleur) { CouleurFond = couleur & 0xFFFFFFu; }
    int16_t FillStyle() const { return StyleRemplissage; }
    void FillStyle(int16_t style) { StyleRemplissage = style; }
    int16_t DrawStyle() const { return StyleTrait; }
    void DrawStyle(int16_t style) { StyleTrait = style; }
    int16_t DrawMode() const { return ModeTrace; }
    void DrawMode(int16_t mode) { ModeTrace = mode; }
    // Pen width in pixels. A real width is truncated toward zero, with 1 as
    // the least (so 22.5 gives 22, 0.7 and any value below 1 give 1).
    int32_t DrawWidth() const { return LargeurTrait; }
    void DrawWidth(double largeur);
    // Texts of Print drawn without background; read back by the drawing code.
    bool FontTransparent() const { return TexteTransparent; }
    void FontTransparent(bool transparent) { TexteTransparent = transparent; }
    float CurrentX() const { return PositionX; }
    void CurrentX(float x) { PositionX = x; }
    float CurrentY() const { return PositionY; }
    void CurrentY(float y) { PositionY = y; }
    // Takes another surface's state above and its font: a drawing then sets
    // here the pixels it would set there.
    void PrendreEtat(const SurfaceDessin& autre);
    // Inner size in pixels.
    int32_t ScaleWidth() const;
    int32_t ScaleHeight() const;

    // ---- Drawing. A missing colour means ForeColor.
    // A segment.
    void Line(float x1, float y1, float x2, float y2, std::optional<uint32_t> couleur = std::nullopt);
    // The same in a given colour: a board's thousands of segments and circles
    // pass it in a register rather than built in memory at every call.
    void Line(float x1, float y1, float x2, float y2, uint32_t couleur);
    // Whether every segment of the current pen whose ends lie in the box
    // (gauche <= droite, haut <= bas) misses the surface, so that a drawing
    // may pass over a whole track outside the picture without a call per segment.
    bool SegmentsHors(float gauche, float haut, float droite, float bas) const;
    // A box: outline in the colour, inside filled with FillColor when FillStyle is 0.
    void Boite(float x1, float y1, float x2, float y2, std::optional<uint32_t> couleur = std::nullopt);
    // A box filled with its outline's colour (FillStyle and FillColor unused).
    void BoitePleine(float x1, float y1, float x2, float y2, std::optional<uint32_t> couleur = std::nullopt);
    // The filled box less the pixels that a box through the inner corners,
    // drawn with the same pen, covers: a background under a board is set once.
    void BoitePleineAutour(float x1, float y1, float x2, float y2, float interieurX1, float interieurY1,
                           float interieurX2, float interieurY2, uint32_t couleur);
    // A circle, or with `aspect` (vertical over horizontal semi-axis) an
    // ellipse whose longer semi-axis is `rayon`: horizontal rayon and vertical
    // rayon x aspect below 1, vertical rayon and horizontal rayon / aspect
    // otherwise. Inside filled with FillColor when FillStyle is 0.
    void Circle(float x, float y, float rayon, std::optional<uint32_t> couleur = std::nullopt,
                std::optional<float> aspect = std::nullopt);
    void Circle(float x, float y, float rayon, uint32_t couleur);
    // A drilled round pad: the pixels of Circle(x, y, rayon, couleur), then
    // FillColor(trou) and the pixels of Circle(xTrou, yTrou, rayonTrou, trou),
    // the device asked for its memory once for both.
    void CercleEtTrou(float x, float y, float rayon, uint32_t couleur, float xTrou, float yTrou, float rayonTrou,
                      uint32_t trou);
    // One pixel, by the drawing mode.
    void PSet(float x, float y, std::optional<uint32_t> couleur = std::nullopt);
    // The pixels at (x, y) for every y of the rows, in order, and along each
    // row every x of the columns, in order, each as PSet sets it: a grid of
    // thousands of dots rounds each column once and asks the device for its
    // memory once.
    void PSetGrille(const std::vector<float>& colonnes, const std::vector<float>& rangees, uint32_t couleur);
    // The whole surface in BackColor (copy), CurrentX and CurrentY back to 0.
    void Cls();

    // ---- Text in the surface's font: Print at (CurrentX, CurrentY) in ForeColor,
    // on BackColor unless FontTransparent; then CurrentX = 0 and CurrentY moves
    // down by the text's height. TextWidth and TextHeight measure in that font.
    void Print(std::string_view texte);
    float TextWidth(std::string_view texte);
    float TextHeight(std::string_view texte);

    // ---- The device-context text functions.
    // The surface's font, used by Print, TextOut and the measures. Selecting a
    // font returns the one it replaces, which the caller selects back when
    // done (create, select, delete of the platform in one step). The default
    // font is Arial with characters 11 pixels high (8 points at 96 dpi).
    const PoliceLogique& Police() const { return PoliceCourante; }
    PoliceLogique SelectionnerPolice(const PoliceLogique& police);
    // The text's extent in the current font, unrotated: its advance width and
    // the height of its character cell, which is the font's, the same for
    // every text (the empty one, of width 0, included).
    DimensionsTexte MesurerTexte(std::string_view texte);
    // The same in another font, without selecting it.
    DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte);
    // Background mode of TextOut: FondTransparent (1) or FondOpaque (2), whose
    // cell is filled with BackColor. Separate from FontTransparent, as the
    // platform keeps them; starts transparent.
    void SetBkMode(int16_t mode) { ModeFond = mode; }
    int16_t BkMode() const { return ModeFond; }
    // The text in ForeColor with the top-left corner of its character cell at
    // pixel (x, y), the whole line turned about that corner by the font's
    // escapement (tenths of a degree counter-clockwise). By the drawing mode.
    void TextOut(int32_t x, int32_t y, std::string_view texte);

    // ---- Runs noted and written again. While a journal is given (null stops),
    // every run drawing writes is also noted in it; Rejouer writes the noted
    // runs again in not-xor, which takes a complete journal's drawing off,
    // moved by whole pixels when asked and cut to this surface.
    void Noter(JournalPlages* journal) { Peintre().Journal = journal; }
    void Rejouer(const JournalPlages& journal, int32_t decalageX = 0, int32_t decalageY = 0);

    // ---- A finished picture placed on this surface (copy), its top-left corner
    // at (x, y), at its own size or stretched to largeur x hauteur (a size
    // below 1 places nothing).
    void PaintPicture(const ImageDessin& image, float x, float y, std::optional<float> largeur = std::nullopt,
                      std::optional<float> hauteur = std::nullopt);

protected:
    // The device drawn on; the implementation owns it.
    virtual PeintreSurface& Peintre() const = 0;

private:
    bool NonXor() const { return ModeTrace == ModeNonXor; }
    static bool BoiteHors(double gauche, double haut, double droite, double bas, double portee, int32_t L,
                          int32_t H);
    double PorteeSegment() const;
    static void PeindreRectangle(const PinceauPlages& pinceau, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                                 uint32_t couleur);
    static void PeindreContourPointille(const PinceauPlages& pinceau, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                                        uint32_t couleur);
    // The pixels a box through these corners covers, its outline included.
    struct Rectangle {
        int64_t X1, Y1, X2, Y2;
    };
    Rectangle EmpriseBoite(float x1, float y1, float x2, float y2) const;
    void PeindreBoite(float x1, float y1, float x2, float y2, uint32_t couleur, bool pleine);
    void PeindreTexte(int64_t x, int64_t y, std::string_view texte, std::optional<uint32_t> fond);
    bool Pointille() const { return StyleTrait == StylePointille && LargeurTrait == 1; }
    // A circle's rows by distance from its centre (see TraceEllipse::Profil)
    // and, made on the first dotted outline of its size, the outline's dots of
    // every row: row dy (-size + 1 to size - 1) holds the offsets from the
    // centre Points[Debuts[dy + size - 1]] up to Points[Debuts[dy + size]].
    struct Profil {
        std::vector<TraceEllipse::Rangee> Rangees;
        double DemiX, DemiY;
        int32_t LargeurTrait;
        std::vector<size_t> Debuts;
        std::vector<int64_t> Points;
    };
    // A circle placed on its centre pixel, with its profile (null for one
    // too large to keep).
    struct Cercle {
        int64_t Cx, Cy;
        double DemiX, DemiY;
        Profil* Forme;
        // Whether every pixel of the circle lies on an L x H surface.
        bool Dedans(int32_t L, int32_t H) const;
    };
    // The circle about pixel (cx, cy), or none when its reach misses an
    // L x H surface.
    std::optional<Cercle> Placer(int64_t cx, int64_t cy, double demiX, double demiY, int32_t L, int32_t H);
    void PeindreCercle(float x, float y, double demiX, double demiY, uint32_t couleur);
    template <class Pinceau>
    void PeindreCercle(const Pinceau& pinceau, const Cercle& cercle, uint32_t couleur);
    template <class Pinceau>
    void PeindreProfil(const Pinceau& pinceau, Profil& profil, int64_t cx, int64_t cy, uint32_t couleur);
    void PeindreContour(const PinceauPlages& pinceau, const TraceEllipse& ellipse, int64_t y, int64_t x1, int64_t x2,
                        uint32_t couleur) const;
    template <class Pinceau>
    void PeindrePointsProfil(const Pinceau& pinceau, const Profil& profil, int64_t cx, int64_t cy,
                             uint32_t couleur) const;
    static void PointsDuContour(Profil& profil);
    Profil* ProfilDe(double demiX, double demiY);
    void LimiterProfils();

    uint32_t CouleurTrait = 0;
    uint32_t CouleurRemplissage = 0;
    uint32_t CouleurFond = 0xFFFFFF;
    int16_t StyleRemplissage = RemplissageTransparent;
    int16_t StyleTrait = StylePlein;
    int16_t ModeTrace = ModeCopie;
    int32_t LargeurTrait = 1;
    bool TexteTransparent = true;
    int16_t ModeFond = FondTransparent;
    float PositionX = 0;
    float PositionY = 0;
    PoliceLogique PoliceCourante = PoliceParDefaut();
    // The row profiles of the circles drawn so far, by semi-axes and pen
    // width: a board draws thousands of pads of a few sizes.
    using CleProfil = std::tuple<double, double, int32_t>;
    std::map<CleProfil, Profil> Profils;
    // The last few profiles asked for, at hand without a search: a pad and
    // its hole, a body's circles, alternate at every component.
    struct ProfilRecent {
        CleProfil Cle{};
        Profil* Valeur = nullptr;
    };
    static constexpr size_t ProfilsRecents = 4;
    std::array<ProfilRecent, ProfilsRecents> Recents{};
    size_t ProchainRecent = 0;

    static PoliceLogique PoliceParDefaut();
};
