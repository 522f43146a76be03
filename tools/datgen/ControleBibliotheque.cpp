/*
 * Checks a list of component types and gathers every fault as one line of text, headed by the
 * type's "category | name", so one run reports all the faults instead of stopping at the first.
 * Each type is checked in turn: its four names, then against every earlier type for a shared name
 * pair, then its pads, its leads, and finally its solids.
 */
#include "ControleBibliotheque.h"

#include "core/common/CodePage1252.h"
#include "core/common/Texte.h"
#include "core/documents/IdentiteTypeCompo.h"

namespace {

std::string Nom(const TypeCompo& type) { return type.Categ + " | " + type.ID; }

// Written in quotes in Windows-1252: it must be there and come back unchanged.
bool NomConserve(const std::string& nom)
{
    // A name passes only if it is not empty, NettoyerTexte leaves it unchanged, and a round trip
    // through Windows-1252 gives it back byte for byte.
    return !nom.empty() && NettoyerTexte(nom) == nom && DepuisCp1252(VersCp1252(nom)) == nom;
}

void ControlerSolide(const Solide& s, const std::string& type, std::vector<std::string>& fautes)
{
    const auto faute = [&](const std::string& raison) {
        fautes.push_back(type + ": solid of kind " + std::to_string(s.Typ) + ": " + raison);
    };
    if (s.Typ < 0 || s.Typ > 7)
        faute("no such kind");
    // Kind 2 is not checked on TY, and kind 7 is checked on TX only. Kinds 5 and 6 have no size
    // check.
    if (s.Typ <= 4 || s.Typ == 7) {
        if (s.TX <= 0 || (s.Typ != 2 && s.Typ != 7 && s.TY <= 0) || (s.Typ != 7 && s.TZ <= 0))
            faute("a size is not above 0");
    }
    if (s.Typ == 1 && s.TY != s.TZ)
        faute("a lying cylinder needs TY = TZ");
    // Example: a standing torus with TX 10 and TY = TZ = 20 fails, since 2 × 10 is not below 20.
    if (s.Typ == 3 && (s.TY != s.TZ || 2 * s.TX >= s.TY))
        faute("a standing torus needs TY = TZ and 2 TX < TY");
    if (s.Typ == 4 && (s.TX != s.TY || 2 * s.TZ >= s.TX))
        faute("a lying torus needs TX = TY and 2 TZ < TX");
}

} // namespace

std::vector<std::string> ControlerBibliotheque(const Liste<TypeCompo>& types)
{
    std::vector<std::string> fautes;
    for (size_t i = 0; i < types.size(); ++i) {
        const TypeCompo& t = *types[i];
        const std::string nom = Nom(t);
        for (const std::string* texte : {&t.ID, &t.Categ, &t.ID_Alias, &t.Categ_Alias})
            if (!NomConserve(*texte))
                fautes.push_back(nom + ": a name or category is empty or cannot be stored: \"" + *texte + "\"");
        // Only earlier types are compared (j < i), so each clash is reported once, on the later of
        // the two types.
        for (size_t j = 0; j < i; ++j)
            if (MemePaireFrancaise(t, *types[j]) || MemePaireAnglaise(t, *types[j]))
                fautes.push_back(nom + ": same name as " + Nom(*types[j]));
        if (t.Liste_Pastille.empty())
            fautes.push_back(nom + ": no pad");
        // An odd Typ means a drilled pad; its hole CalibreT must lie strictly between 0 and
        // Calibre.
        for (const Pastille& p : t.Liste_Pastille)
            if (p.Typ < 0 || p.Typ > 7 || p.Calibre <= 0 || (p.Typ % 2 == 1 && (p.CalibreT <= 0 || p.CalibreT >= p.Calibre)))
                fautes.push_back(nom + ": pad at " + std::to_string(p.X) + "," + std::to_string(p.Y) +
                                 ": bad shape, size or hole");
        for (const Patte& p : t.Liste_Patte)
            if (t.PastilleNumero(p.NumPastille) == nullptr)
                fautes.push_back(nom + ": lead on pad " + std::to_string(p.NumPastille) + ", which the type lacks");
        for (const Solide& s : t.Liste_Solide)
            ControlerSolide(s, nom, fautes);
    }
    return fautes;
}
