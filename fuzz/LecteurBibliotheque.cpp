// Feeds arbitrary bytes to the component-type library reader, then appends
// what it accepts to a list twice, so that the clash report is built too.
// Whatever the reader accepts must hold leads on existing pads only.
#include "core/common/BoiteMuette.h"
#include "core/documents/LectureKRT.h"
#include "core/documents/LireFichierKRT.h"
#include "core/language/Langue.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Langue langue;
    BoiteMuette boite;
    const TypesLusKRT lus =
        LireTypesKRT(std::string(reinterpret_cast<const char*>(data), size), "KRT", true, langue, boite);
    if (lus.Etat != EtatLectureKRT::Lue && !lus.Types.empty())
        std::abort();
    for (const auto& type : lus.Types)
        for (const Patte& patte : type->Liste_Patte)
            if (type->PastilleNumero(patte.NumPastille) == nullptr)
                std::abort();

    Liste<TypeCompo> liste;
    AjouterTypesLus(liste, lus.Types, "fuzz.krt", langue);
    const std::string rapport = AjouterTypesLus(liste, lus.Types, "fuzz.krt", langue);
    if (!lus.Types.empty() && rapport.empty())
        std::abort();
    return 0;
}
