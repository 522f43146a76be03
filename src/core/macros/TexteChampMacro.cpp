/*
 * Converts and seeds the macro dialog's number field texts: each text is read with LireReel under
 * a one-character separator and written back with TexteGeneral.
 */
#include "core/macros/TexteChampMacro.h"

#include "core/common/NombresSaisis.h"
#include "core/editor/TexteGeneral.h"

namespace {

double Lire(std::string_view texte, char separateur) { return LireReel(texte, std::string(1, separateur)); }

} // namespace

std::string TexteConvertiUnite(std::string_view texte, bool versMm, char separateur)
{
    const double valeur = Lire(texte, separateur);
    return TexteGeneral(versMm ? valeur * 0.0254 : valeur / 0.0254, separateur);
}

std::string TexteInitialChamp(std::string_view texte, double valeur, char separateur)
{
    // The user's text is kept whenever it reads back to the same value.
    return Lire(texte, separateur) == valeur ? std::string(texte) : TexteGeneral(valeur, separateur);
}
