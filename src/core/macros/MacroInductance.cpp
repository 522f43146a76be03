#include "core/macros/MacroInductance.h"

#include "core/common/Arrondi.h"
#include "core/macros/CalculInductance.h"

#include <cmath>
#include <optional>

namespace {

constexpr int16_t ToursMax = 20;
constexpr int EtapesCroissance = 100;
constexpr int16_t PassesMax = 100;

// The largest number of turns whose inductance does not exceed the target,
// or the error that keeps it from being found. When several rules hold at
// the same n the later one wins.
enum class Tours { Trouve, TropGrand, TropPetit };

Tours ChercherTours(double cible, double E, double D, int16_t& n)
{
    for (n = 1;; ++n) {
        const double ici = CalculInductance(n, E, D);
        const double suivant = CalculInductance(static_cast<int16_t>(n + 1), E, D);
        std::optional<Tours> regle;
        if (ici <= cible && cible < suivant)
            regle = Tours::Trouve;
        if (n > ToursMax)
            regle = Tours::TropGrand;
        if (cible < ici)
            regle = Tours::TropPetit;
        if (regle)
            return *regle;
    }
}

// Widens the gap and the track by 1 mil in turn, gap first, while the
// inductance stays within the target; false when the last of the steps
// allowed still did.
bool Croitre(double cible, int16_t n, double& E, double& D)
{
    for (int etape = 1; etape <= EtapesCroissance; ++etape) {
        const double E2 = etape % 2 == 0 ? E + 1.0 : E;
        const double D2 = etape % 2 == 1 ? D + 1.0 : D;
        if (CalculInductance(n, E2, D2) > cible)
            return true;
        E = E2;
        D = D2;
    }
    return false;
}

double Resistance(int16_t n, double E, double D, double CU)
{
    const double longueur = 4.0 * n * n * (E + D) + n * (4.0 * (E + D) + 3.0 * E - D);
    return 0.0172 * longueur / (E * CU);
}

} // namespace

ResultatMacro MacroInductance(const EntreesInductance& entrees, const MessagesMacro& messages)
{
    ResultatMacro resultat;
    std::string& erreurs = resultat.Erreurs;
    const struct {
        const char* libelle;
        double valeur;
    } positifs[] = {{"E", entrees.E}, {"D", entrees.D}, {"L", entrees.L}, {"CU", entrees.CU}, {"Rmax", entrees.Rmax}};
    for (const auto& champ : positifs)
        if (!(champ.valeur > 0.0))
            LigneErreur(erreurs, champ.libelle, messages.Negatif);
    if (!erreurs.empty())
        return resultat;

    double E = entrees.E;
    double D = entrees.D;
    if (entrees.Mm) {
        D = std::floor(D / 0.0254 + 0.5);
        E = std::floor(E / 0.0254 + 0.5);
    }
    const double Dmin = D;
    const double cible = entrees.L;
    int16_t n = 1;
    double R = 0.0;
    for (int16_t k = 1;; ++k) {
        const Tours tours = ChercherTours(cible, E, D, n);
        if (tours != Tours::Trouve) {
            LigneErreur(erreurs, "L", tours == Tours::TropGrand ? messages.TropGrand : messages.TropPetit);
            break;
        }
        if (!Croitre(cible, n, E, D)) {
            LigneErreur(erreurs, "L ",
                  k == 1 ? messages.TropPetit : messages.TropPetit + " / Rmax " + messages.TropPetit);
            break;
        }
        // A width under half the conversion step of mm is 0 mil: no track
        // and no resistance can be made of it.
        if (E == 0.0) {
            LigneErreur(erreurs, "E", messages.TropPetit);
            break;
        }
        R = Resistance(n, E, D, entrees.CU);
        if (!(R > entrees.Rmax))
            break;
        D = Dmin;
        E = k == 1 ? std::floor(E * R / entrees.Rmax) : E + 1.0;
        if (k > PassesMax) {
            LigneErreur(erreurs, "Rmax ", messages.TropPetit);
            break;
        }
    }
    if ((E + D) * 2.0 * n > 10000.0)
        LigneErreur(erreurs, "L ", messages.TropGrand);
    const int64_t largeur = ArrondiPair(E);
    if (erreurs.empty() && largeur == 0)
        LigneErreur(erreurs, "E", messages.TropPetit);
    if (!erreurs.empty())
        return resultat;

    resultat.Inductance = CalculInductance(n, E, D);
    resultat.Resistance = R;
    Piste piste;
    piste.Largeur = static_cast<int16_t>(largeur);
    piste.Face = entrees.Face;
    auto h = static_cast<int16_t>(ArrondiPair(E / 2.0));
    piste.AddNoeud(static_cast<int16_t>(-h), 0);
    for (int16_t tour = 1; tour <= n; ++tour) {
        const int16_t precedent = h;
        h = static_cast<int16_t>(ArrondiPair(precedent + E + D));
        piste.AddNoeud(static_cast<int16_t>(-precedent), h);
        piste.AddNoeud(h, h);
        piste.AddNoeud(h, static_cast<int16_t>(-h));
        piste.AddNoeud(static_cast<int16_t>(-h), static_cast<int16_t>(-h));
    }
    piste.AddNoeud(static_cast<int16_t>(-h), 0);
    resultat.Pistes.push_back(piste);
    return resultat;
}
