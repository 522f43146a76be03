// Feeds arbitrary bytes to the component-type library reader, then appends
// what it accepts to a list twice, so that the clash report is built too.
// Whatever the reader accepts must hold leads on existing pads only, and,
// written again by the library writer and read back, must give the same types
// and elements in the same order.
#include "core/common/BoiteMuette.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/LectureKRT.h"
#include "core/documents/LireFichierKRT.h"
#include "core/documents/MemesTypes.h"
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

    if (lus.Etat == EtatLectureKRT::Lue) {
        const auto octets = TexteFichierKRT("KRT", lus.Types);
        if (!octets)
            std::abort();
        const TypesLusKRT relus = LireTypesKRT(*octets, "KRT", false, langue, boite);
        if (relus.Etat != EtatLectureKRT::Lue || !MemesTypesRelus(lus.Types, relus.Types))
            std::abort();
    }
    return 0;
}
