/*
 * Designs a meander resistor track. MacroResistance checks the inputs, converts them to mil and
 * bounds the resistance that can be reached. It then fits a leg count and width into a given size
 * (mode 1), or a leg count and size to a given width and ratio (mode 2). Tracer turns the
 * resulting Meandre into nodes. Resistance is rho times length over width, where the length is the
 * legs' total plus one TX of joins.
 */
#include "core/macros/MacroResistance.h"

#include "core/macros/BranchesMeandre.h"
#include "core/macros/Entier16.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t OpposesAuCentre = 3;
constexpr int16_t DansUnAngle = 4;

// The legs that add a whole TY to the length: the first and last legs of
// "Opposés au centre" are half legs.
double LegsEntieres(int16_t n, int16_t Connexion) { return Connexion == OpposesAuCentre ? n - 1.0 : n; }

// The leg count, the sizes across and along the legs, and the track width, all in mil.
struct Meandre {
    int16_t n = 0;
    double TX = 0.0;
    double TY = 0.0;
    double W = 0.0;
};

// The nodes of the layout, every value already known to fit.
Piste Tracer(const Meandre& m, int16_t Connexion, int16_t face)
{
    Piste piste;
    piste.Largeur = *Entier16(m.W);
    piste.Face = face;
    // This is the pitch between leg centres; n ≥ 2 from TientSurLaCarte keeps the divisor at least
    // 1.
    const double s = m.TX / (m.n - 1);
    auto x = [&](int16_t i) { return *Entier16((i - 1) * s); };
    const int16_t ty = *Entier16(m.TY);
    const int16_t milieu = *Entier16(m.TY / 2.0);
    const int16_t pas = *Entier16(s);
    // The inner legs stop one pitch short of the top. The track returns up the right side and
    // across the top, and ends on the first column one pitch up, or at mid height when TY / 2 is
    // not over the pitch.
    if (Connexion == DansUnAngle) {
        piste.AddNoeud(0, 0);
        for (int16_t i = 2; i <= m.n - 1; ++i) {
            const auto haut = static_cast<int16_t>(ty - pas);
            if (EstPair(i)) {
                piste.AddNoeud(x(i), 0);
                piste.AddNoeud(x(i), haut);
            } else {
                piste.AddNoeud(x(i), haut);
                piste.AddNoeud(x(i), 0);
            }
        }
        const int16_t tx = *Entier16(m.TX);
        piste.AddNoeud(tx, 0);
        piste.AddNoeud(tx, ty);
        piste.AddNoeud(0, ty);
        piste.AddNoeud(0, m.TY / 2.0 > s ? pas : milieu);
        return piste;
    }
    // Legs alternate up and down; layout 3 starts the first leg and ends the last at mid height.
    // Example: n = 3, TX = 200, TY = 100 give (0,0) (0,100) (100,100) (100,0) (200,0) (200,100).
    for (int16_t i = 1; i <= m.n; ++i) {
        const bool impair = !EstPair(i);
        const int16_t debut = impair ? 0 : ty;
        const int16_t fin = impair ? ty : 0;
        const bool centre = Connexion == OpposesAuCentre;
        piste.AddNoeud(x(i), centre && i == 1 ? milieu : debut);
        piste.AddNoeud(x(i), centre && i == m.n ? milieu : fin);
    }
    return piste;
}

bool TientSurLaCarte(const Meandre& m)
{
    return Entier16(m.W) && Entier16(m.TX) && Entier16(m.TY) && m.n >= 2;
}

} // namespace

ResultatMacro MacroResistance(const EntreesResistance& entrees, const MessagesMacro& messages)
{
    ResultatMacro resultat;
    std::string& erreurs = resultat.Erreurs;
    // Any Calcul other than 2 is mode 1.
    const bool mode1 = entrees.Calcul != 2;
    auto positif = [&](const char* libelle, double valeur) {
        if (!(valeur > 0.0))
            LigneErreur(erreurs, libelle, messages.Negatif);
    };
    positif("R", entrees.R);
    positif("E", entrees.E);
    positif("D", entrees.D);
    positif("CU", entrees.CU);
    if (mode1) {
        positif("TX", entrees.TX);
        positif("TY", entrees.TY);
    } else {
        positif("TX/TY", entrees.q);
    }
    if (!erreurs.empty())
        return resultat;

    double E = entrees.E, D = entrees.D, TX = entrees.TX, TY = entrees.TY;
    const double q = entrees.q;
    if (entrees.Mm) {
        E /= 0.0254;
        D /= 0.0254;
        TX /= 0.0254;
        TY /= 0.0254;
    }
    if (E < 2.0)
        LigneErreur(erreurs, "E", messages.TropPetit);
    if (D < 2.0)
        LigneErreur(erreurs, "D", messages.TropPetit);
    if (E > 500.0)
        LigneErreur(erreurs, "E", messages.TropGrand);
    if (D > 1000.0)
        LigneErreur(erreurs, "D", messages.TropGrand);
    if (mode1) {
        if (TX > entrees.TailleX)
            LigneErreur(erreurs, "TX", messages.TropGrand);
        if (TY > entrees.TailleY)
            LigneErreur(erreurs, "TY", messages.TropGrand);
        // The width is kept to a quarter of the shorter side, the same quarter that gives Wmax.
        if (E > TX / 4.0 || E > TY / 4.0)
            LigneErreur(erreurs, "E", messages.TropGrand);
    } else {
        if (q < 0.1)
            LigneErreur(erreurs, "TX/TY", messages.TropPetit);
        if (q > 10.0)
            LigneErreur(erreurs, "TX/TY", messages.TropGrand);
    }
    if (!erreurs.empty())
        return resultat;

    const double rho = 0.0172 / entrees.CU;
    const int16_t connexion = entrees.Connexion;
    const double R = entrees.R;
    const int16_t nMin = ArrondirBranchesSup(0.9, connexion);
    double Rmax = 0.0;
    double Rmin = 0.0;
    // The range spans the most legs at pitch E + D with the narrowest width, down to the fewest
    // legs with the widest.
    if (mode1) {
        const int16_t nMax = ArrondirBranchesInf(TX / (E + D), connexion);
        const double Wmax = std::min(TX, TY) / 4.0;
        Rmax = rho * (LegsEntieres(nMax, connexion) * TY + TX) / E;
        Rmin = rho * (LegsEntieres(nMin, connexion) * TY + TX) / Wmax;
    } else {
        // The largest size fills the work area on the limiting side; the smallest is 100 mil
        // there.
        const double TXmax = q > 1.0 ? entrees.TailleX : entrees.TailleY * q;
        const double TXmin = q > 1.0 ? 100.0 : 100.0 * q;
        const int16_t nMax = ArrondirBranchesInf(TXmax / (E + D), connexion);
        Rmax = rho * (LegsEntieres(nMax, connexion) * TXmax / q + TXmax) / E;
        Rmin = rho * (LegsEntieres(nMin, connexion) * TXmin / q + TXmin) / E;
    }
    if (R < Rmin) {
        erreurs = "R" + messages.TropPetit;
        return resultat;
    }
    if (R > Rmax) {
        erreurs = "R" + messages.TropGrand;
        return resultat;
    }

    Meandre m;
    if (mode1) {
        // Solves R = rho (legs TY + TX) / E for the legs. Rounding up lengthens the track, so W is
        // worked back to at least E. Example, layout 1: R = 1, CU = 35, E = 10, TX = TY = 1000
        // give x ≈ 19.35, and 20 legs give W ≈ 10.32.
        const double x = (E * R / rho - TX) / TY + (connexion == OpposesAuCentre ? 1.0 : 0.0);
        m.n = ArrondirBranchesSup(x, connexion);
        m.TX = TX;
        m.TY = TY;
        m.W = rho * (LegsEntieres(m.n, connexion) * TY + TX) / R;
    } else {
        // Putting TX = legs (E + D) into R = rho (legs TX / q + TX) / E gives a quadratic in the
        // leg count; x is its positive root, with legs - 1 in layout 3.
        const double K = 4.0 * q * R * E / ((E + D) * rho);
        const double x = connexion == OpposesAuCentre ? (std::sqrt(K + (q - 1.0) * (q - 1.0)) - q + 1.0) / 2.0
                                                      : (std::sqrt(K + q * q) - q) / 2.0;
        m.n = ArrondirBranchesInf(x, connexion);
        // TX is worked back so that the rounded-down leg count gives R exactly at width E.
        m.TX = E * R / ((LegsEntieres(m.n, connexion) / q + 1.0) * rho);
        m.TY = m.TX / q;
        m.W = E;
    }
    // Lowering the leg count to one the layout allows lengthens the legs,
    // and nothing else bounds the size chosen in mode 2.
    if (!TientSurLaCarte(m)) {
        LigneErreur(erreurs, "TX", messages.TropGrand);
        return resultat;
    }
    resultat.Pistes.push_back(Tracer(m, connexion, entrees.Face));
    return resultat;
}
