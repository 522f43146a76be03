/*
 * Sizes two facing capacitor plates from the capacitance, board thickness and permittivity, and
 * draws each as one wide track. MacroCondensateur checks the inputs, works out the plate area, and
 * gets the sides in mil from a given width or a given ratio. It swaps the sides when the plate is
 * more than five times wider than tall. Plaque then lays the nodes for each copper face, face 1
 * first.
 */
#include "core/macros/MacroCondensateur.h"

#include "core/macros/BranchesMeandre.h"
#include "core/macros/Entier16.h"

#include <cmath>
#include <utility>

namespace {

constexpr double PermittiviteVide = 8846.4;
constexpr double AireMax = 0.0625; // m², a square of 250 mm
constexpr double CoteMax = 10000.0;
constexpr int Traits = 11;

double Choix(int16_t choix, double premier, double second, double autre)
{
    return choix == 1 ? premier : choix == 2 ? second : autre;
}

// The stroke width, the plate size across the strokes truncated.
double LargeurTrait(double X) { return std::trunc(X / 10.0 + 1.0); }

// Every node lies within (±a, ±b), which bound the whole plate.
bool TientSurLaCarte(double X, double Y)
{
    // Each value is tested with Entier16 here so that Plaque can dereference it without a check.
    const double w = LargeurTrait(X);
    return Entier16(w) && Entier16((X - w) / 2.0) && Entier16(-(X - w) / 2.0) && Entier16((Y - w) / 2.0) &&
           Entier16(-(Y - w) / 2.0);
}

// Eleven strokes of width w, spaced (X - w) / 10 apart from -a to a and joined end to end, so the
// outer edges reach ±X/2 and ±Y/2. The first node (a, -b) and the last (-a, b) add the bottom and
// top edges. Example: X = 1968.5 gives w = 197 and strokes every 177.15.
Piste Plaque(double X, double Y, bool tournee, int16_t face)
{
    Piste piste;
    const double w = LargeurTrait(X);
    piste.Largeur = *Entier16(w);
    piste.Face = face;
    const double a = (X - w) / 2.0;
    const double b = (Y - w) / 2.0;
    auto noeud = [&](double x, double y) {
        int16_t nx = *Entier16(x);
        int16_t ny = *Entier16(y);
        // After a swap the strokes are spaced across the short side; swapping each node back keeps
        // the plate in its computed orientation.
        if (tournee)
            std::swap(nx, ny);
        piste.AddNoeud(nx, ny);
    };
    noeud(a, -b);
    for (int16_t i = 1; i <= Traits; ++i) {
        const double k = ((i - 1) / 10.0 - 0.5) * (X - w);
        const bool pair = EstPair(i);
        noeud(k, pair ? b : -b);
        noeud(k, pair ? -b : b);
    }
    noeud(-a, b);
    return piste;
}

} // namespace

ResultatMacro MacroCondensateur(const EntreesCondensateur& entrees, const MessagesMacro& messages)
{
    ResultatMacro resultat;
    std::string& erreurs = resultat.Erreurs;
    double e = Choix(entrees.Epaisseur, 1.6, 0.8, entrees.EpaisseurAutre);
    // The negated test refuses NaN too; the presets need no check.
    if (entrees.Epaisseur == 3 && !(e > 0.0))
        LigneErreur(erreurs, "E", messages.Negatif);
    const double er = Choix(entrees.Permittivite, 5.0, 2.1, entrees.PermittiviteAutre);
    if (entrees.Permittivite == 3 && !(er > 0.0))
        LigneErreur(erreurs, "P", messages.Negatif);
    if (!(entrees.C > 0.0))
        LigneErreur(erreurs, "C", messages.Negatif);
    double X = entrees.X;
    if (entrees.LargeurDonnee && !(X > 0.0))
        LigneErreur(erreurs, "X", messages.Negatif);
    if (!entrees.LargeurDonnee && !(entrees.Rapport > 0.0))
        LigneErreur(erreurs, "X/Y", messages.Negatif);
    // Converts mil to mm; the preset thicknesses are already in mm, so only a typed one is scaled.
    if (!entrees.Mm) {
        if (entrees.Epaisseur == 3)
            e *= 0.0254;
        X *= 0.0254;
    }
    if (!erreurs.empty())
        return resultat;

    const double A = e * entrees.C / (er * PermittiviteVide);
    if (A > AireMax) {
        LigneErreur(erreurs, "C", messages.TropGrand);
        return resultat;
    }
    double Y = 0.0;
    if (entrees.LargeurDonnee) {
        // The area in m² becomes mm², divided by X in mm gives Y in mm, then in mil; X follows
        // into mil for CoteMax. Example: 100 pF, 1.6 mm and permittivity 5 give A ≈ 0.003617, and
        // X = 50 mm gives Y ≈ 2848 mil and X ≈ 1968.5 mil.
        Y = A * 1000000.0 / X / 0.0254;
        X /= 0.0254;
        if (Y > CoteMax)
            LigneErreur(erreurs, "C", messages.TropGrand);
    } else {
        const double r = entrees.Rapport;
        // With X = r Y and X Y = A, X = sqrt(r A), taken from m to mm to mil.
        X = std::sqrt(r * A) * 1000.0 / 0.0254;
        Y = X / r;
        if (X > CoteMax)
            LigneErreur(erreurs, "C", messages.TropGrand);
        if (Y > CoteMax)
            LigneErreur(erreurs, "C", messages.TropGrand);
    }
    // The strokes run along the plate's long side.
    const bool tournee = X > 5.0 * Y;
    if (tournee)
        std::swap(X, Y);
    // Nothing else bounds a given width.
    if (entrees.LargeurDonnee && erreurs.empty() && !TientSurLaCarte(X, Y))
        LigneErreur(erreurs, "C", messages.TropGrand);
    if (!erreurs.empty())
        return resultat;

    resultat.Pistes.push_back(Plaque(X, Y, tournee, 1));
    resultat.Pistes.push_back(Plaque(X, Y, tournee, 2));
    return resultat;
}
