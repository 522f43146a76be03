/*
 * Renders the scene in software. Tourner fills each point's working position, and Projection turns
 * working positions into picture coordinates and a status. TraceLignes and TraceSurfaces then draw
 * from XE, YE and Status. Faces are painted in OrdrePeintre order, shaded by CouleurEclairee and
 * filled by TraceTriangle. Projection overwrites the working positions, so each drawing needs a
 * fresh Tourner before it.
 */
#include "core/view3d/ListeObjets3D.h"

#include "core/common/Arrondi.h"
#include "core/render/SurfaceDessin.h"
#include "core/view3d/OrdrePeintre.h"
#include "core/view3d/RotationAxe.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

float Scalaire(const Vecteur3D& a, const Vecteur3D& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// A picture coordinate, or nothing when it is not a number or does not fit 16 bits.
std::optional<int16_t> CoordonneeImage(float valeur)
{
    // Infinite and NaN values are dropped first, so the narrowing below only ever sees a finite,
    // in-range number.
    if (!std::isfinite(valeur))
        return std::nullopt;
    const double arrondi = ArrondiPairReel(valeur);
    if (arrondi < -32768.0 || arrondi > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(arrondi);
}

struct FaceTriee {
    int64_t Volume;
    int64_t Numero;
};

}

int64_t ListeObjets3D::NombrePoints() const
{
    int64_t nombre = 0;
    for (const Volume& v : Objets)
        nombre += static_cast<int64_t>(v.Les_points.size());
    return nombre;
}

void ListeObjets3D::Tourner(float AngleX, float AngleY, float AngleR)
{
    // An angle of exactly 0 copies the reference positions of the volumes and of their points
    // unchanged.
    if (AngleR == 0) {
        for (Volume& v : Objets) {
            v.X = v.vrai_X;
            v.Y = v.vrai_Y;
            v.Z = v.vrai_Z;
            for (Point& p : v.Les_points) {
                p.X = p.vrai_X;
                p.Y = p.vrai_Y;
                p.Z = p.vrai_Z;
            }
        }
        return;
    }
    const int64_t nombre = NombrePoints();
    if (nombre == 0)
        return;
    const Vecteur3D n = Direction3D(AngleX, AngleY);
    // The axis passes through the mean of all absolute point positions (volume plus point). For
    // example, points at x = 0 and x = 10 give a centre at 5.
    Vecteur3D c;
    for (const Volume& v : Objets)
        for (const Point& p : v.Les_points) {
            c.X += v.vrai_X + p.vrai_X;
            c.Y += v.vrai_Y + p.vrai_Y;
            c.Z += v.vrai_Z + p.vrai_Z;
        }
    c.X /= static_cast<float>(nombre);
    c.Y /= static_cast<float>(nombre);
    c.Z /= static_cast<float>(nombre);
    for (Volume& v : Objets)
        for (Point& p : v.Les_points) {
            const Vecteur3D relatif{v.vrai_X + p.vrai_X - c.X, v.vrai_Y + p.vrai_Y - c.Y, v.vrai_Z + p.vrai_Z - c.Z};
            const Vecteur3D tourne = TournerAutourAxe(relatif, n, AngleR);
            // Turned points are stored relative to their volume's reference position, while the
            // volume's working position is left alone. Projection's v.X + p.X therefore gives the
            // turned absolute position only while v.X still holds that reference.
            p.X = c.X + tourne.X - v.vrai_X;
            p.Y = c.Y + tourne.Y - v.vrai_Y;
            p.Z = c.Z + tourne.Z - v.vrai_Z;
        }
}

void ListeObjets3D::Projection(float VueX, float VueY, float VueZ, float AngleX, float AngleY, float D, float K,
                               SurfaceDessin& Image1)
{
    const int32_t W = Image1.ScaleWidth();
    const int32_t H = Image1.ScaleHeight();
    // The picture centre is where the viewing axis lands.
    const float cx = static_cast<float>(ArrondiPairReel(W / 2.0));
    const float cy = static_cast<float>(ArrondiPairReel(H / 2.0));
    const Vecteur3D n = Direction3D(AngleX, AngleY);
    const float sx = std::sin(AngleX), cxa = std::cos(AngleX);
    const float sy = std::sin(AngleY), cya = std::cos(AngleY);
    // R and U are the picture's right and up directions, built from the same two angles as the
    // viewing direction n.
    const Vecteur3D R{cya, 0, sy};
    const Vecteur3D U{sx * sy, cxa, -sx * cya};
    for (Volume& v : Objets)
        for (Point& p : v.Les_points) {
            // The working position becomes relative to the viewpoint, so running Projection twice
            // without Tourner in between would subtract the viewpoint again.
            p.X = v.X + p.X - VueX;
            p.Y = v.Y + p.Y - VueY;
            p.Z = v.Z + p.Z - VueZ;
            const Vecteur3D P{p.X, p.Y, p.Z};
            // w is the depth along the viewing direction. A depth of zero or one that is not
            // finite cannot be divided by, so the point is marked as failed.
            const float w = Scalaire(n, P);
            if (w == 0 || !std::isfinite(w)) {
                p.Status = Point::Echec;
                continue;
            }
            // P is scaled onto the screen plane at distance D, and the screen centre D n is taken
            // off, leaving E in that plane. For example, D = 100 and w = 200 halve P.
            const float s = D / w;
            const Vecteur3D E{s * P.X - D * n.X, s * P.Y - D * n.Y, s * P.Z - D * n.Z};
            const std::optional<int16_t> xe = CoordonneeImage(cx + K * Scalaire(R, E));
            if (!xe) {
                p.Status = Point::Echec;
                continue;
            }
            p.XE = *xe;
            // The picture's y grows downward, hence the minus sign on the up component.
            const std::optional<int16_t> ye = CoordonneeImage(cy - K * Scalaire(U, E));
            if (!ye) {
                p.Status = Point::Echec;
                continue;
            }
            p.YE = *ye;
            // Only a point beyond the screen plane (w > D) is Visible. A point at or before the
            // plane keeps its XE and YE but is marked DevantEcran.
            p.Status = w > D ? Point::Visible : Point::DevantEcran;
        }
    // Visible points lying on or beyond a picture edge become HorsImage, so 0, W and H all count
    // as outside.
    for (Volume& v : Objets)
        for (Point& p : v.Les_points)
            if (p.Status == Point::Visible && (p.XE <= 0 || p.XE >= W || p.YE <= 0 || p.YE >= H))
                p.Status = Point::HorsImage;
}

void ListeObjets3D::TraceLignes(SurfaceDessin& Image1)
{
    for (const Volume& v : Objets) {
        Image1.ForeColor(static_cast<uint32_t>(v.Coul));
        for (const ligne& l : v.Les_lignes) {
            Image1.DrawStyle(l.style);
            const Point* a = v.PointNumero(l.pt1);
            const Point* b = v.PointNumero(l.pt2);
            if (!a || !b)
                continue;
            // An edge is drawn whole as soon as one of its ends is Visible, using the other end's
            // XE and YE whatever that end's status.
            if (a->Status == Point::Visible || b->Status == Point::Visible)
                Image1.Line(a->XE, a->YE, b->XE, b->YE);
        }
    }
}

bool ListeObjets3D::CouleurEclairee(int32_t coul, float cosinus, int16_t LumI, uint32_t& couleur)
{
    // The shade runs from -LumI/2 when the face is edge-on to the light (cosine 0) to +LumI/2 when
    // it faces the light (cosine 1). For example, LumI = 200 and a cosine of 1 add 100 to each
    // channel.
    const float nuance = static_cast<float>(LumI) * (cosinus - 0.5f);
    if (std::isnan(nuance))
        return false;
    const int64_t c = coul;
    // The low byte is the first channel. For example, coul = 3·65536 + 2·256 + 1 gives r0 = 1, g0
    // = 2 and b0 = 3.
    const int64_t r0 = c % 256;
    const int64_t g0 = ((c - r0) / 256) % 256;
    const int64_t b0 = (c - r0 - 256 * g0) / 65536;
    const auto canal = [nuance](int64_t base) {
        // Each channel is rounded by ArrondiPair and held to 0-255 after the shade is added.
        return static_cast<uint32_t>(std::clamp<int64_t>(ArrondiPair(static_cast<double>(base) + nuance), 0, 255));
    };
    couleur = canal(r0) + 256 * canal(g0) + 65536 * canal(b0);
    return true;
}

void ListeObjets3D::TraceSurfaces(SurfaceDessin& Image1, float LumAngleX, float LumAngleY, int16_t LumI)
{
    const Vecteur3D lumiere = Direction3D(LumAngleX, LumAngleY);
    const float normeLumiere = std::sqrt(Scalaire(lumiere, lumiere));
    std::vector<FaceTriee> faces;
    std::vector<float> cles;
    for (size_t iv = 0; iv < Objets.size(); ++iv) {
        const Volume& v = Objets[iv];
        for (size_t it = 0; it < v.Les_triangles.size(); ++it) {
            const Triangle& t = v.Les_triangles[it];
            const Point* a = v.PointNumero(t.pt1);
            const Point* b = v.PointNumero(t.pt2);
            const Point* c = v.PointNumero(t.pt3);
            // Faces naming a missing point are never queued, so later PointNumero lookups for
            // queued faces return the points found here.
            if (!a || !b || !c)
                continue;
            // Working positions are relative to the viewpoint after Projection. The key is
            // therefore nine times the squared distance of the face's centroid, and sorting it
            // largest first paints the farthest faces first.
            const float sx = a->X + b->X + c->X, sy = a->Y + b->Y + c->Y, sz = a->Z + b->Z + c->Z;
            faces.push_back({static_cast<int64_t>(iv), static_cast<int64_t>(it)});
            cles.push_back(sx * sx + sy * sy + sz * sz);
        }
    }
    for (const int64_t rang : OrdrePeintre(cles)) {
        const FaceTriee& f = faces[static_cast<size_t>(rang)];
        const Volume& v = Objets[static_cast<size_t>(f.Volume)];
        const Triangle& t = v.Les_triangles[static_cast<size_t>(f.Numero)];
        Image1.DrawStyle(t.style);
        const Point& p1 = *v.PointNumero(t.pt1);
        const Point& p2 = *v.PointNumero(t.pt2);
        const Point& p3 = *v.PointNumero(t.pt3);
        const Vecteur3D u{p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z};
        const Vecteur3D w{p3.X - p1.X, p3.Y - p1.Y, p3.Z - p1.Z};
        const Vecteur3D normale{u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X};
        const float norme = std::sqrt(Scalaire(normale, normale));
        // A face of zero area has no direction to be lit from.
        if (!(norme > 0))
            continue;
        // Taking the absolute value lights both sides of a face alike, so the winding order of its
        // points does not matter, and the cosine stays within 0 to 1.
        const float cosinus = std::fabs(Scalaire(normale, lumiere)) / (norme * normeLumiere);
        uint32_t couleur = 0;
        if (!CouleurEclairee(v.Coul, cosinus, LumI, couleur))
            continue;
        // A face is painted as soon as one of its corners is Visible.
        if (p1.Status != Point::Visible && p2.Status != Point::Visible && p3.Status != Point::Visible)
            continue;
        TraceTriangle(p1.XE, p1.YE, p2.XE, p2.YE, p3.XE, p3.YE, couleur, Image1);
    }
}

void ListeObjets3D::TraceTriangle(int16_t TX1, int16_t TY1, int16_t TX2, int16_t TY2, int16_t TX3, int16_t TY3,
                                  uint32_t Coul, SurfaceDessin& Image1)
{
    struct Sommet {
        double X, Y;
    };
    const Sommet s1{static_cast<double>(TX1), static_cast<double>(TY1)};
    const Sommet s2{static_cast<double>(TX2), static_cast<double>(TY2)};
    const Sommet s3{static_cast<double>(TX3), static_cast<double>(TY3)};
    Sommet A, B, C;
    // The corners are sorted so that A has the smallest Y and C the largest. Equal Ys go to the
    // else branch, and their order does not matter, since rows of zero height are never filled.
    if (TY1 < TY2) {
        if (TY2 < TY3)
            A = s1, B = s2, C = s3;
        else if (TY1 < TY3)
            A = s1, B = s3, C = s2;
        else
            A = s3, B = s1, C = s2;
    } else {
        if (TY1 < TY3)
            A = s2, B = s1, C = s3;
        else if (TY2 < TY3)
            A = s2, B = s3, C = s1;
        else
            A = s3, B = s2, C = s1;
    }
    Image1.ForeColor(Coul);
    // Rows outside the picture set no pixel; skipping them keeps a triangle
    // reaching far beyond the picture as cheap as the part that shows.
    const double premiereLigne = 0;
    const double derniereLigne = static_cast<double>(Image1.ScaleHeight()) - 1;
    // Rows y0 to y1, from the long side A-C to the side P-Q.
    const auto remplir = [&](double y0, double y1, const Sommet& P, const Sommet& Q) {
        for (double y = std::max(y0, premiereLigne); y <= std::min(y1, derniereLigne); ++y) {
            // remplir is called only when C.Y > A.Y and Q.Y > P.Y, so neither division is by zero.
            const double x1 = A.X + (y - A.Y) * (C.X - A.X) / (C.Y - A.Y);
            const double x2 = P.X + (y - P.Y) * (Q.X - P.X) / (Q.Y - P.Y);
            Image1.Line(static_cast<float>(x1), static_cast<float>(y), static_cast<float>(x2), static_cast<float>(y));
        }
    };
    // The upper part covers rows A.Y to B.Y, and the lower part starts at B.Y + 1 so that row B.Y
    // is not drawn twice. For example, A.Y = 0, B.Y = 5 and C.Y = 10 give rows 0-5, then rows
    // 6-10.
    if (B.Y > A.Y)
        remplir(A.Y, B.Y, A, B);
    if (C.Y > B.Y)
        remplir(B.Y + 1, C.Y, B, C);
    // The outline is drawn after the fill in the same pen colour, which covers the edge pixels the
    // row fill can leave out.
    Image1.Line(static_cast<float>(A.X), static_cast<float>(A.Y), static_cast<float>(B.X), static_cast<float>(B.Y));
    Image1.Line(static_cast<float>(A.X), static_cast<float>(A.Y), static_cast<float>(C.X), static_cast<float>(C.Y));
    Image1.Line(static_cast<float>(B.X), static_cast<float>(B.Y), static_cast<float>(C.X), static_cast<float>(C.Y));
}
