// Feeds arbitrary bytes to the data-file item reader: the header check, then a
// script of reads of every kind. Input layout: one byte n, then n script
// bytes, then the file's bytes.
#include "SoutienFuzz.h"

#include "core/common/CodePage1252.h"
#include "core/common/EcrivainItems.h"
#include "core/common/NombresSaisis.h"
#include "core/documents/EnteteFichier.h"
#include "core/common/LecteurItems.h"
#include "core/common/TexteBrut.h"
#include "core/language/Langue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Executer(LecteurItems& lecteur, uint8_t code)
{
    const bool echecAvant = lecteur.Echec();
    const size_t n = code >> 4;
    switch (code % 11) {
    case 0: Exiger(!echecAvant || lecteur.LireChaine().empty()); break;
    case 1: Exiger(!echecAvant || lecteur.LireEntier() == 0); break;
    case 2: Exiger(!echecAvant || lecteur.LireLong() == 0); break;
    case 3: Exiger(!echecAvant || lecteur.LireSimple() == 0.0f); break;
    case 4: Exiger(!echecAvant || lecteur.LireDouble() == 0.0); break;
    case 5: Exiger(!echecAvant || !lecteur.LireBooleen()); break;
    case 6: {
        const int32_t compte = lecteur.LireCompte();
        Exiger(compte >= 0 && compte <= 32767);
        break;
    }
    case 7: Exiger(!echecAvant || lecteur.LireCaracteres(n).empty()); break;
    case 8: lecteur.Sauter(n); break;
    // Counted in file characters: one byte of 0x80..0x9F is three in UTF-8.
    case 9: Exiger(LongueurCp1252(LireTexteBrut(lecteur)) <= CompteMaximal); break;
    default: (void)lecteur.FinFichier(); break;
    }
    // A failure never clears itself.
    Exiger(!echecAvant || lecteur.Echec());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t longueurScript = std::min<size_t>(data[0], size - 1);
    const uint8_t* script = data + 1;
    const std::string octets(reinterpret_cast<const char*>(data + 1 + longueurScript), size - 1 - longueurScript);

    const Langue langue;
    BoiteMuette boite;
    LecteurItems lecteur(octets);
    const int16_t version = LireEnteteFichier(lecteur, "KRB", ControleEntete{true, false, true}, langue, boite);
    Exiger(version == -1 || version >= 1);

    LecteurItems libre(octets);
    for (size_t i = 0; i < longueurScript; ++i)
        Executer(libre, script[i]);
    // Whatever is left, read to the end as strings: each read moves on or fails.
    while (!libre.Echec() && !libre.FinFichier())
        libre.LireChaine();

    const int16_t largeur = LireLargeurPiste(octets);
    Exiger(largeur >= 9 && largeur <= 1000);
    const int16_t angle = LireAngle(octets);
    Exiger(angle > -360 && angle < 360);
    (void)LireEntierBorne(octets);
    (void)LireEntierPositifBorne(octets);
    (void)LireReel(octets, ",");
    return 0;
}
