/*
 * Builds the one-line descriptions of a type's pads and solids, in the language given. Each line
 * starts with a word for the shape or primitive code. Then come coordinates, sizes, the hole and
 * lead where there are any, and the angle, separated by three spaces. Half sums are written with
 * the decimal separator given.
 */
#include "core/typeeditor/LignesTypeCompo.h"

#include "core/editor/TexteGeneral.h"
#include "core/language/Langue.h"
#include "core/typeeditor/MotsTypeCompoEdit.h"

namespace {

std::string Mot(const Langue& langue, const std::array<CleMessage, 8>& cles, const char* prefixe, int16_t code)
{
    // A code inside the table uses its key. Any other code asks for the prefix followed by the
    // number, for example ChoixPast9 for pad code 9.
    if (code >= 0 && code < static_cast<int16_t>(cles.size()))
        return langue.MessageLangue(cles[static_cast<size_t>(code)]);
    // A code the editor never offers (a damaged library): the language's
    // answer for a key it lacks.
    return langue.MessageLangue("TypeCompoEdit", prefixe + std::to_string(code));
}

std::string N(int valeur) { return std::to_string(valeur); }

} // namespace

float DemiSomme(int16_t centre, int16_t taille, int signe)
{
    // Done in float so that half of an odd size is kept. Example: centre 10, size 5, signe -1
    // gives 7.5.
    return static_cast<float>(centre) + static_cast<float>(signe) * (static_cast<float>(taille) / 2.0f);
}

std::string TexteDemiSomme(int16_t centre, int16_t taille, int signe, char separateur)
{
    return TexteGeneral(DemiSomme(centre, taille, signe), separateur);
}

std::string Ligne_Pastille(const Pastille& pastille, int index, bool etirable, const Patte* patte,
                           const Langue& langue)
{
    std::string ligne = Mot(langue, ClesFormesPastille, "ChoixPast", pastille.Typ);
    // A stretchable type names its pads by side: index 0 is the left one and every other index the
    // right one. Otherwise the pad's coordinates are shown.
    if (etirable)
        ligne += "   " + langue.MessageLangue("TypeCompoEdit", index == 0 ? "PastilleGauche" : "PastilleDroite");
    else
        ligne += "   (" + N(pastille.X) + "; " + N(pastille.Y) + ")";
    ligne += "   " + langue.MessageLangue("TypeCompoEdit", "Calibre") + " " + N(pastille.Calibre);
    // Odd pad codes are the shapes with a hole, so only they show the hole's calibre.
    if (pastille.Typ % 2 != 0)
        ligne += "   " + langue.MessageLangue("TypeCompoEdit", "Trou") + " " + N(pastille.CalibreT);
    if (patte)
        ligne += "   " + langue.MessageLangue("TypeCompoEdit", "Patte") + " (" + N(patte->X) + "; " + N(patte->Y) +
                 "; " + N(patte->Z) + ")";
    return ligne;
}

std::string Ligne_Solide(const Solide& solide, const Langue& langue, char separateur)
{
    std::string ligne = Mot(langue, ClesPrimitivesSolide, "ChoixSol", solide.Typ);
    auto demi = [separateur](int16_t centre, int16_t taille, int signe) {
        return TexteDemiSomme(centre, taille, signe, separateur);
    };
    // A segment is shown by its two end points, the centre plus and then minus half its vector on
    // each axis. Example: X 10 and TX 4 give 12, then 8.
    if (solide.Typ == 5) {
        for (int signe : {1, -1})
            ligne += "   (" + demi(solide.X, solide.TX, signe) + "; " + demi(solide.Y, solide.TY, signe) + "; " +
                     demi(solide.Z, solide.TZ, signe) + ")";
    } else {
        // Other solids show their centre's X and Y and the Z of their base, which is the centre
        // minus half the height. Their three sizes follow.
        ligne += "   (" + N(solide.X) + "; " + N(solide.Y) + "; " + demi(solide.Z, solide.TZ, -1) + ")";
        ligne += "   " + N(solide.TX) + " \xC3\x97 " + N(solide.TY) + " \xC3\x97 " + N(solide.TZ);
    }
    ligne += "   " + N(solide.angle) + "\xC2\xB0";
    return ligne;
}
