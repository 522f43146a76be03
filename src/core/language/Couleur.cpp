/*
 * Names a colour by reducing its value, splitting it into red, green and blue, and then choosing a
 * message key. A value whose three parts each lie within 6 of their rounded mean is a grey, named
 * by that mean alone. Any other value goes to the family of its largest part, and that family
 * looks at how far the part stands above the mean and how the other two compare. The key is then
 * looked up in the loaded language, so with no language loaded the name shown is the key itself.
 */
#include "core/language/Couleur.h"

#include "core/common/Arrondi.h"
#include "core/language/Langue.h"

#include <cstdlib>

namespace {

// The remainder is taken twice so that a negative value also lands in 0..16777215. For example, -1
// gives ((-1 % 16777216) + 16777216) % 16777216 = 16777215, whose three parts are each 255.
int64_t Reduite(int64_t couleur)
{
    constexpr int64_t etendue = 16777216;
    return ((couleur % etendue) + etendue) % etendue;
}

// One key chosen among three by a lightness threshold pair: `clair` at or
// above `haut`, `moyen` at or above `bas`, `fonce` below.
CleMessage Selon(int valeur, int haut, int bas, CleMessage clair, CleMessage moyen, CleMessage fonce)
{
    if (valeur >= haut)
        return clair;
    return valeur >= bas ? moyen : fonce;
}

// Only the rounded mean matters here, tested from the top down: 240 gives CouleurBlanc, 128
// CouleurGris and 10 CouleurNoir.
CleMessage Gris(int moyenne)
{
    if (moyenne > 235)
        return CleMessage{"ModuleTobrik", "CouleurBlanc"};
    if (moyenne >= 161)
        return CleMessage{"ModuleTobrik", "CouleurGrisClair"};
    if (moyenne >= 101)
        return CleMessage{"ModuleTobrik", "CouleurGris"};
    if (moyenne >= 20)
        return CleMessage{"ModuleTobrik", "CouleurGrisFonce"};
    return CleMessage{"ModuleTobrik", "CouleurNoir"};
}

CleMessage FamilleBleue(int r, int g, int b, double m)
{
    const CleMessage bleu{"ModuleTobrik", "CouleurBleu"};
    const CleMessage bleuFonce{"ModuleTobrik", "CouleurBleuFonce"};
    // A blue part above 2.1 times the mean counts as a pure blue, and 150 splits it into light and
    // dark. For (0, 0, 200) the mean is 67 and 200 > 140.7, so the key is CouleurBleu.
    if (b > 2.1 * m)
        return b >= 150 ? bleu : bleuFonce;
    // When red and green differ by at least 5, the larger of the two decides between the
    // violet-blue names and the sky-blue names. When they are nearly equal, their average sets how
    // light the blue is.
    if (std::abs(r - g) >= 5 && r > g)
        return Selon(b, 160, 100, CleMessage{"ModuleTobrik", "CouleurVioletBleuClair"},
                     CleMessage{"ModuleTobrik", "CouleurVioletBleu"},
                     CleMessage{"ModuleTobrik", "CouleurVioletBleuFonce"});
    if (std::abs(r - g) >= 5)
        return Selon(b, 140, 90, CleMessage{"ModuleTobrik", "CouleurBleuCiel"}, bleu, bleuFonce);
    if ((r + g) / 2.0 >= 20)
        return b >= 150 ? CleMessage{"ModuleTobrik", "CouleurBleuClair"} : bleu;
    return b >= 150 ? bleu : bleuFonce;
}

CleMessage FamilleRouge(int r, int g, int b, double m)
{
    const CleMessage rouge{"ModuleTobrik", "CouleurRouge"};
    const CleMessage rougeFonce{"ModuleTobrik", "CouleurRougeFonce"};
    const CleMessage jaune{"ModuleTobrik", "CouleurJaune"};
    const CleMessage marron{"ModuleTobrik", "CouleurMarron"};
    // Red needs a steeper lead than the other families, 2.3 times the mean. For (200, 0, 0) the
    // mean is 67 and 200 > 154.1, so the key is CouleurRouge.
    if (r > 2.3 * m)
        return r >= 150 ? rouge : rougeFonce;
    if (std::abs(b - g) >= 5 && b > g)
        return Selon(r, 160, 100, CleMessage{"ModuleTobrik", "CouleurVioletClair"},
                     CleMessage{"ModuleTobrik", "CouleurViolet"}, CleMessage{"ModuleTobrik", "CouleurVioletFonce"});
    // This line is reached only with green above blue. When red is at most 1.5 times green, green
    // alone decides: (200, 180, 50) has 200 <= 270 and green 180 >= 170, so it is CouleurJaune.
    if (std::abs(b - g) >= 5 && r <= 1.5 * g)
        return Selon(g, 170, 140, jaune, marron, CleMessage{"ModuleTobrik", "CouleurVertMilitaire"});
    if (std::abs(b - g) >= 5)
        return Selon(g, 170, 120, jaune, CleMessage{"ModuleTobrik", "CouleurOrange"}, marron);
    if ((b + g) / 2.0 >= 20)
        return r >= 150 ? CleMessage{"ModuleTobrik", "CouleurRose"} : rouge;
    return r >= 150 ? rouge : rougeFonce;
}

CleMessage FamilleVerte(int r, int g, int b, double m)
{
    const CleMessage vertClair{"ModuleTobrik", "CouleurVertClair"};
    const CleMessage vert{"ModuleTobrik", "CouleurVert"};
    const CleMessage vertFonce{"ModuleTobrik", "CouleurVertFonce"};
    // Green's lightness uses higher thresholds than the other families, 190 and 120, in both the
    // pure case and the fallback case.
    if (g > 2.1 * m)
        return Selon(g, 190, 120, vertClair, vert, vertFonce);
    if (std::abs(r - b) >= 5 && r > b)
        return Selon(g, 160, 100, vertClair, CleMessage{"ModuleTobrik", "CouleurVertMilitaire"},
                     CleMessage{"ModuleTobrik", "CouleurVertMilitaireFonce"});
    if (std::abs(r - b) >= 5)
        return Selon(g, 180, 120, CleMessage{"ModuleTobrik", "CouleurBleuVertClair"},
                     CleMessage{"ModuleTobrik", "CouleurBleuVert"}, CleMessage{"ModuleTobrik", "CouleurBleuVertFonce"});
    if ((r + b) / 2.0 >= 20)
        return g >= 150 ? vertClair : vert;
    return Selon(g, 190, 120, vertClair, vert, vertFonce);
}

} // namespace

int ComposanteRouge(int64_t couleur) { return static_cast<int>(Reduite(couleur) % 256); }
int ComposanteVerte(int64_t couleur) { return static_cast<int>((Reduite(couleur) / 256) % 256); }
int ComposanteBleue(int64_t couleur) { return static_cast<int>(Reduite(couleur) / 65536); }

CleMessage CleNomCouleur(int64_t couleur)
{
    const int r = ComposanteRouge(couleur);
    const int g = ComposanteVerte(couleur);
    const int b = ComposanteBleue(couleur);
    // The mean is rounded half to even before the grey test and before it is passed on, so each
    // family compares against this whole number.
    const int moyenne = static_cast<int>(ArrondiPair((r + g + b) / 3.0));
    if (std::abs(r - moyenne) <= 6 && std::abs(g - moyenne) <= 6 && std::abs(b - moyenne) <= 6)
        return Gris(moyenne);
    // Ties are broken in a fixed order. A green that equals blue and exceeds red is green, and a
    // red that equals green or blue is red. Blue is reached only when it is strictly the largest
    // part.
    if (g > r && g >= b)
        return FamilleVerte(r, g, b, moyenne);
    if (r >= g && r >= b)
        return FamilleRouge(r, g, b, moyenne);
    return FamilleBleue(r, g, b, moyenne);
}

std::string NomCouleur(int64_t couleur, const Langue& langue) { return langue.MessageLangue(CleNomCouleur(couleur)); }
