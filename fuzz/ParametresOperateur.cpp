// Feeds arbitrary bytes to the reader of the operator's settings file, from
// memory and through the file itself: both give the same values, and every
// key and value comes out trimmed, on one line, in UTF-8 from Windows-1252.
#include "SoutienFuzz.h"

#include "core/common/CodePage1252.h"
#include "core/common/ParametresOperateur.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool Rogne(const std::string& texte)
{
    return texte.empty() || (texte.front() != ' ' && texte.front() != '\t' && texte.back() != ' ' &&
                             texte.back() != '\t');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view octets = Octets(data, size);
    const ParametresOperateur lus = LireOctetsParametresOperateur(octets);
    for (const auto& [cle, valeur] : lus.Valeurs) {
        Exiger(!cle.empty() && cle.front() != '#' && cle.front() != ';');
        Exiger(cle.find_first_of("=\n") == std::string::npos && valeur.find('\n') == std::string::npos);
        Exiger(Rogne(cle) && Rogne(valeur));
        Exiger(DepuisCp1252(VersCp1252(valeur)) == valeur);
        Exiger(lus.Valeur(cle) == valeur);
    }
    DossierFuzz().Ecrire(NomFichierParametresOperateur, octets);
    Exiger(LireParametresOperateur(DossierFuzz().Chemin()).Valeurs == lus.Valeurs);
    return 0;
}
