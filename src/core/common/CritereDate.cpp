/*
 * Turns the typed day, month and year into numbers and decides whether a file's date passes the
 * date criterion. ComparerDates checks years, then months, then days, and stops at the first pair
 * that differs. DateSatisfaite compares the criterion's day with the file's and maps the sign onto
 * the chosen comparison word.
 */
#include "core/common/CritereDate.h"

#include "core/common/Arrondi.h"
#include "core/common/NombreEnTete.h"

namespace {

double LireNombreArrondi(std::string_view texte) { return ArrondiPairReel(LireNombreEnTete(texte).valeur); }

// Gives 1 when a is the smaller. A NaN on either side compares as equal, since both tests fail.
int16_t Comparer(double a, double b) { return a < b ? 1 : (a > b ? -1 : 0); }

} // namespace

DateSimple LireDateSaisie(std::string_view jour, std::string_view mois, std::string_view annee)
{
    return {LireNombreArrondi(jour), LireNombreArrondi(mois), LireNombreArrondi(annee)};
}

int16_t ComparerDates(const DateSimple& d1, const DateSimple& d2)
{
    if (const int16_t annees = Comparer(d1.Annee, d2.Annee))
        return annees;
    if (const int16_t mois = Comparer(d1.Mois, d2.Mois))
        return mois;
    return Comparer(d1.Jour, d2.Jour);
}

bool DateSatisfaite(const CritereDate& critere, const DateSimple& dateFichier)
{
    if (!critere.Actif)
        return true;
    const int16_t resultat = ComparerDates(critere.Date, dateFichier);
    // Example: criterion 1/3/2020, file 5/3/2020. Years and months give 0 and days give
    // Comparer(1, 5) = 1, so Apres passes while Meme and Avant fail.
    switch (critere.Comparaison) {
    case ComparaisonDate::Apres:
        return resultat == 1;
    case ComparaisonDate::Meme:
        return resultat == 0;
    case ComparaisonDate::Avant:
        return resultat == -1;
    }
    // Reached only for a Comparaison outside the three named values.
    return false;
}
