#include "ui/render/MasqueTexte.h"

#include "ui/render/TraceurQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

// The scratch picture's channels: the cell in red, the glyphs in green.
constexpr uint32_t Rouge = 0xFF0000u, Vert = 0x00FF00u;

// For each byte of a row's bits, the eight pixels' masks: whole words, so that
// a block is written by plain loads, ands and ors, which the compiler turns
// into vector operations.
using MasquesBloc = std::array<uint32_t, 8>;
alignas(32) constexpr std::array<MasquesBloc, 256> MasquesOctet = [] {
    std::array<MasquesBloc, 256> masques{};
    for (uint32_t octet = 0; octet < 256; ++octet)
        for (uint32_t k = 0; k < 8; ++k)
            masques[octet][k] = (octet >> k & 1u) != 0 ? 0xFFFFFFFFu : 0u;
    return masques;
}();

constexpr uint32_t Opaque = 0xFF000000u;

// A byte's eight pixels as one value, whose operators GCC and Clang compile
// to vector instructions: one register in the clone built for 256-bit
// vectors, two in the other. A loop over a block's pixels was left to scalar
// code, or to a round trip through the stack.
using Huit = uint32_t __attribute__((vector_size(32)));

// A pixel, or eight, as the background's run and then the glyphs' would
// leave it: with the copy pen the glyph's colour, else the background's, else
// itself; with the not-xor pen inverted by each that covers it. In place: a
// vector wider than the build's baseline may not be passed by value.
template <bool NonXor, class Pixels>
void Composer(Pixels& pixels, const Pixels& mf, const Pixels& mg, uint32_t f, uint32_t g)
{
    if constexpr (NonXor)
        pixels = (pixels ^ (mf & ~f) ^ (mg & ~g)) | ((mf | mg) & Opaque);
    else
        pixels = (pixels & ~(mf | mg)) | (f & mf & ~mg) | (g & mg);
}

} // namespace

std::optional<MasqueTexte> MasqueTexte::Dessiner(const QFont& font, const QFontMetricsF& mesure,
                                                 const DimensionsTexte& dimensions, int32_t echappement,
                                                 std::string_view texte)
{
    const QString qtexte = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    const QRectF cellule(0, 0, dimensions.Largeur, dimensions.Hauteur);
    const double ligneDeBase = TraceurQt::LigneDeBase(mesure);
    QTransform tour;
    tour.rotate(-echappement / 10.0);
    // Hinted glyphs may reach a pixel or two beyond their outlines' box.
    const int marge = 2 + static_cast<int>(cellule.height()) / 4;
    const QRect boite = tour.mapRect(cellule.united(mesure.boundingRect(qtexte).translated(0, ligneDeBase)))
                            .toAlignedRect()
                            .adjusted(-marge, -marge, marge, marge);
    if (int64_t{boite.width()} * boite.height() > PixelsMaximaux)
        return std::nullopt;

    // The cell in red, the glyphs or-ed in green over it.
    QImage image(boite.size(), QImage::Format_RGB32);
    image.fill(0u);
    {
        QPainter peintre(&image);
        TraceurQt::Preparer(peintre, false);
        peintre.translate(-boite.left(), -boite.top());
        peintre.rotate(-echappement / 10.0);
        peintre.fillRect(cellule, QColor(255, 0, 0));
        peintre.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        peintre.setFont(font);
        peintre.setPen(QColor(0, 255, 0));
        peintre.drawText(QPointF(0, ligneDeBase), qtexte);
    }

    MasqueTexte masque;
    masque.AjouterRangees(image, boite.left(), boite.top());
    return masque;
}

void MasqueTexte::AjouterRangees(const QImage& image, int32_t gauche, int32_t haut)
{
    EncreGauche = EncreHaut = std::numeric_limits<int32_t>::max();
    EncreDroite = EncreBas = BlocsDroite = std::numeric_limits<int32_t>::min();
    const int largeur = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto pose = [&](int x, uint32_t canaux) { return (ligne[x] & canaux) != 0; };
        // The row's first and last pixels, of either kind and of the glyphs,
        // each found from its own end: most of the scratch picture is margin.
        int premier = 0, dernier = largeur - 1;
        while (premier < largeur && !pose(premier, Rouge | Vert))
            ++premier;
        if (premier == largeur)
            continue;
        while (!pose(dernier, Rouge | Vert))
            --dernier;
        int premierGlyphe = premier, dernierGlyphe = dernier;
        while (premierGlyphe <= dernier && !pose(premierGlyphe, Vert))
            ++premierGlyphe;
        while (dernierGlyphe >= premierGlyphe && !pose(dernierGlyphe, Vert))
            --dernierGlyphe;
        const int32_t blocs = (dernier - premier) / PixelsParOctet + 1;
        Rangee rangee{y + haut, premier + gauche, blocs, 0, 0};
        if (premierGlyphe <= dernier) {
            rangee.PremierGlyphe = (premierGlyphe - premier) / PixelsParOctet;
            rangee.FinGlyphes = (dernierGlyphe - premier) / PixelsParOctet + 1;
        }
        const size_t place = Rangees.size();
        Rangees.resize(place + sizeof rangee + 2 * static_cast<size_t>(blocs));
        std::memcpy(Rangees.data() + place, &rangee, sizeof rangee);
        uint8_t* octets = Rangees.data() + place + sizeof rangee;
        for (int32_t bloc = 0; bloc < blocs; ++bloc, octets += 2) {
            const int debut = premier + bloc * PixelsParOctet;
            for (int k = 0; k < std::min(PixelsParOctet, dernier + 1 - debut); ++k) {
                octets[0] |= static_cast<uint8_t>((pose(debut + k, Rouge) ? 1u : 0u) << k);
                octets[1] |= static_cast<uint8_t>((pose(debut + k, Vert) ? 1u : 0u) << k);
            }
        }
        EncreGauche = std::min(EncreGauche, rangee.X);
        EncreDroite = std::max(EncreDroite, dernier + gauche + 1);
        BlocsDroite = std::max(BlocsDroite, rangee.X + blocs * PixelsParOctet);
        EncreHaut = std::min(EncreHaut, rangee.Y);
        EncreBas = rangee.Y + 1;
    }
}

bool MasqueTexte::Touche(int64_t x, int64_t y, int32_t largeur, int32_t hauteur) const
{
    return !Rangees.empty() && x + EncreGauche < largeur && x + EncreDroite > 0 && y + EncreHaut < hauteur &&
           y + EncreBas > 0;
}

// Rows are written a byte's eight pixels at a time, save for the blocks that a
// picture's edge cuts: those pixel by pixel, the pixels on the picture only.
template <bool NonXor>
void MasqueTexte::EcrireRangees(const MemoirePixels& memoire, int64_t x, int64_t y, uint32_t encre,
                                std::optional<uint32_t> fond, bool coupe) const
{
    const uint32_t g = MemoirePixels::Mot(encre);
    const uint32_t f = fond ? MemoirePixels::Mot(*fond) : 0u;
    const uint8_t avecFond = fond ? 0xFFu : 0u;
    for (const uint8_t* lu = Rangees.data(); lu != Rangees.data() + Rangees.size();) {
        Rangee rangee;
        std::memcpy(&rangee, lu, sizeof rangee);
        lu += sizeof rangee;
        const uint8_t* octets = lu;
        lu += 2 * static_cast<size_t>(rangee.Blocs);
        const int64_t ligne = y + rangee.Y;
        if (coupe && (ligne < 0 || ligne >= memoire.Hauteur))
            continue;
        uint32_t* pixels = memoire.Premiere + memoire.Pas * ligne;
        const int32_t premier = fond ? 0 : rangee.PremierGlyphe, fin = fond ? rangee.Blocs : rangee.FinGlyphes;
        for (int32_t bloc = premier; bloc < fin; ++bloc) {
            const uint32_t* masquesFond = MasquesOctet[octets[2 * bloc] & avecFond].data();
            const uint32_t* masquesGlyphes = MasquesOctet[octets[2 * bloc + 1]].data();
            const int64_t gauche = x + rangee.X + int64_t{bloc} * PixelsParOctet;
            if (coupe && (gauche < 0 || gauche + PixelsParOctet > memoire.Largeur)) {
                const int64_t borne = std::min<int64_t>(PixelsParOctet, memoire.Largeur - gauche);
                for (int64_t k = std::max<int64_t>(0, -gauche); k < borne; ++k)
                    Composer<NonXor>(pixels[gauche + k], masquesFond[k], masquesGlyphes[k], f, g);
                continue;
            }
            Huit huit, mf, mg;
            std::memcpy(&huit, pixels + gauche, sizeof huit);
            std::memcpy(&mf, masquesFond, sizeof mf);
            std::memcpy(&mg, masquesGlyphes, sizeof mg);
            Composer<NonXor>(huit, mf, mg, f, g);
            std::memcpy(pixels + gauche, &huit, sizeof huit);
        }
    }
}

// Built for processors with 256-bit vectors and for any other, the rows
// inlined into each: a byte's eight pixels are then one register.
__attribute__((target_clones("avx2", "default"))) void MasqueTexte::EcrireParHuit(const MemoirePixels& memoire,
                                                                                  int64_t x, int64_t y,
                                                                                  uint32_t couleur,
                                                                                  std::optional<uint32_t> fond,
                                                                                  bool nonXor) const
{
    if (!Touche(x, y, memoire.Largeur, memoire.Hauteur))
        return;
    const bool coupe = x + EncreGauche < 0 || x + BlocsDroite > memoire.Largeur || y + EncreHaut < 0 ||
                       y + EncreBas > memoire.Hauteur;
    if (nonXor)
        EcrireRangees<true>(memoire, x, y, couleur, fond, coupe);
    else
        EcrireRangees<false>(memoire, x, y, couleur, fond, coupe);
}

void MasqueTexte::Ecrire(const MemoirePixels& memoire, int64_t x, int64_t y, uint32_t couleur,
                         std::optional<uint32_t> fond, bool nonXor) const
{
    EcrireParHuit(memoire, x, y, couleur, fond, nonXor);
}
