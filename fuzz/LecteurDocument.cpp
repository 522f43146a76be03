// Feeds arbitrary bytes to the circuit document reader. A document read whole
// must write back, in both formats, to bytes that read again whole and write
// again to the very same bytes. A refused or damaged document must give an
// empty document. Reading the objects alone, as the insertion of a
// document does, refuses the same headers and, where the whole document
// reads, gives the same objects.
#include "SoutienFuzz.h"

#include "core/documents/EcrivainDocument.h"
#include "core/documents/LecteurDocument.h"
#include "core/language/Langue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

Liste<TypeCompo> Types()
{
    Liste<TypeCompo> types;
    for (const auto& [categ, id] : {std::pair{"A", "B"}, std::pair{"a", "b"}, std::pair{"Divers", "_Strap"}}) {
        auto type = std::make_shared<TypeCompo>();
        type->Categ = categ;
        type->ID = id;
        types.push_back(type);
    }
    return types;
}

std::string Ecrire(const DocumentCircuit& document, bool ancienFormat)
{
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, ancienFormat);
    // Everything read fits a file: counts and lengths came from one.
    Exiger(!ecrivain.EnErreur());
    return ecrivain.Octets();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Liste<TypeCompo> types = Types();
    const Langue langue;
    BoiteMuette boite;
    const LectureDocument lecture =
        LireDocument(std::string(reinterpret_cast<const char*>(data), size), types, langue, boite);
    const LectureDocument objets =
        LireObjetsDocument(std::string(reinterpret_cast<const char*>(data), size), types, langue, boite);
    Exiger((objets.Issue == IssueLecture::Refuse) == (lecture.Issue == IssueLecture::Refuse));
    if (lecture.Issue == IssueLecture::Lu)
        Exiger(objets.Issue == IssueLecture::Lu &&
               objets.Document.Liste_Composant.size() == lecture.Document.Liste_Composant.size() &&
               objets.Document.Liste_Piste.size() == lecture.Document.Liste_Piste.size() &&
               objets.Document.Liste_TexteCuivre.size() == lecture.Document.Liste_TexteCuivre.size());
    if (lecture.Issue != IssueLecture::Lu) {
        Exiger(lecture.Document.Liste_Composant.empty() && lecture.Document.Liste_Piste.empty() &&
               lecture.Document.Liste_TexteCuivre.empty() && lecture.ComposantsInconnus.empty());
        return 0;
    }
    Exiger(lecture.Version == 1 || lecture.Version == 2);
    for (const bool ancienFormat : {false, true}) {
        const std::string octets = Ecrire(lecture.Document, ancienFormat);
        const LectureDocument relue = LireDocument(octets, types, langue, boite);
        Exiger(relue.Issue == IssueLecture::Lu);
        Exiger(relue.Version == (ancienFormat ? 1 : 2));
        Exiger(relue.ComposantsInconnus.empty());
        Exiger(Ecrire(relue.Document, ancienFormat) == octets);
    }
    return 0;
}
