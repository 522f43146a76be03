/*
 * Computes the next reference by incrementing its trailing digits as a decimal string, so no
 * integer type limits their length.
 */
#include "core/editor/NumerotationAuto.h"

namespace {

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string RefSuivante(std::string_view ref)
{
    if (ref.empty())
        return {};
    std::size_t debutNombre = ref.size();
    while (debutNombre > 0 && Chiffre(ref[debutNombre - 1]))
        --debutNombre;
    if (debutNombre == ref.size())
        return std::string(ref) + "2";

    std::string_view chiffres = ref.substr(debutNombre);
    // At least one digit is kept, so "R000" becomes "0" and then gives "R1".
    while (chiffres.size() > 1 && chiffres.front() == '0')
        chiffres.remove_prefix(1);
    // Add one in decimal, from the last digit, carrying.
    std::string nombre(chiffres);
    std::size_t i = nombre.size();
    while (i > 0 && nombre[i - 1] == '9')
        nombre[--i] = '0';
    // A run of nines carries out of the run, so "99" becomes "100".
    if (i == 0)
        nombre.insert(nombre.begin(), '1');
    else
        ++nombre[i - 1];
    return std::string(ref.substr(0, debutNombre)) + nombre;
}
