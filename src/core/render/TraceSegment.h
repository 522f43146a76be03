#pragma once

#include <algorithm>
#include <cstdint>

// The pixels of a one-pixel segment between two pixels, as the drawing
// surface sets them. Along the major axis (the longer of the two extents,
// x when they are equal) every step from the start to the end sets one pixel,
// both ends included; across, it is the pixel nearest to the line through the
// end pixels' centres, an exact half going to the larger coordinate. The rule
// depends only on the line, never on the picture or on the direction of
// travel, so a segment drawn into a band offset by whole pixels sets the same
// pixels as in the whole picture, and drawn backwards the same pixels too.
//
// A dotted segment keeps one step in three, counted from the start: the
// dots stay in their places wherever a picture's edge cuts the segment.
class TraceSegment {
public:
    // End points within 2^29 of the origin, so that the arithmetic stays exact.
    TraceSegment(int64_t x1, int64_t y1, int64_t x2, int64_t y2);

    // Calls `plage(y, x1, x2)` (x1 <= x2) for the runs of pixels that lie in
    // [0, largeur) x [0, hauteur), each pixel of the segment at most once.
    template <class Visiteur>
    void Plages(int64_t largeur, int64_t hauteur, bool pointille, Visiteur&& plage) const;

private:
    // The pixel of step k, as major and minor coordinates.
    int64_t Majeur(int64_t k) const { return MajeurDepart + PasMajeur * k; }
    int64_t Mineur(int64_t k) const { return CurseurA(k).Valeur(); }
    // Mineur(k), Mineur(k + 1)... with one division for the first: a long
    // segment otherwise spends more on dividing than on setting its pixels.
    class Curseur {
    public:
        Curseur(int64_t quotient, int64_t reste, int64_t pas, int64_t diviseur)
            : Quotient(quotient), Reste(reste), Pas(pas), Diviseur(diviseur)
        {
        }
        int64_t Valeur() const { return Quotient; }
        // |Pas| <= Diviseur, so one correction keeps 0 <= Reste < Diviseur.
        void Avancer()
        {
            Reste += Pas;
            if (Reste >= Diviseur) {
                Reste -= Diviseur;
                ++Quotient;
            } else if (Reste < 0) {
                Reste += Diviseur;
                --Quotient;
            }
        }

    private:
        int64_t Quotient, Reste;
        const int64_t Pas, Diviseur;
    };
    // floor(start + k x slope + 1/2), in integers.
    Curseur CurseurA(int64_t k) const
    {
        const int64_t denominateur = 2 * std::max<int64_t>(Longueur, 1);
        const int64_t numerateur = 2 * k * EcartMineur + Longueur;
        int64_t q = numerateur / denominateur, r = numerateur % denominateur;
        if (r < 0) {
            r += denominateur;
            --q;
        }
        return Curseur(MineurDepart + q, r, 2 * EcartMineur, denominateur);
    }
    // The steps whose pixel lies in the rows (or columns) 0 to limiteMajeur - 1
    // across the major axis and 0 to limiteMineur - 1 along it.
    bool Etapes(int64_t limiteMajeur, int64_t limiteMineur, int64_t& premiere, int64_t& derniere) const;

    bool MajeurX;           // x is the major axis
    int64_t MajeurDepart;   // start, along the major axis
    int64_t MineurDepart;   // start, across it
    int64_t PasMajeur;      // +1 or -1 per step
    int64_t Longueur;       // steps from start to end (the major extent)
    int64_t EcartMineur;    // end minus start, across
};

template <class Visiteur>
void TraceSegment::Plages(int64_t largeur, int64_t hauteur, bool pointille, Visiteur&& plage) const
{
    int64_t premiere = 0, derniere = 0;
    if (!Etapes(MajeurX ? largeur : hauteur, MajeurX ? hauteur : largeur, premiere, derniere))
        return;
    auto pixel = [&](int64_t majeur, int64_t mineur) {
        if (MajeurX)
            plage(mineur, majeur, majeur);
        else
            plage(majeur, mineur, mineur);
    };
    if (pointille) {
        for (int64_t k = premiere + (3 - premiere % 3) % 3; k <= derniere; k += 3)
            pixel(Majeur(k), Mineur(k));
        return;
    }
    Curseur mineur = CurseurA(premiere);
    if (!MajeurX) {
        for (int64_t k = premiere; k <= derniere; ++k, mineur.Avancer())
            pixel(Majeur(k), mineur.Valeur());
        return;
    }
    // Along x, the steps of one row make one run.
    for (int64_t debut = premiere; debut <= derniere;) {
        const int64_t y = mineur.Valeur();
        int64_t fin = debut;
        for (mineur.Avancer(); fin < derniere && mineur.Valeur() == y; mineur.Avancer())
            ++fin;
        plage(y, std::min(Majeur(debut), Majeur(fin)), std::max(Majeur(debut), Majeur(fin)));
        debut = fin + 1;
    }
}
