// Feeds arbitrary bytes to the partial readers of the disk searches: the
// start of a circuit document and the types of a library up to the first
// that passes the criteria. The first byte chooses the criteria. A library
// that passes with a criterion must pass without one; a document taken must
// carry a version of at least 1.
#include "SoutienFuzz.h"

#include "core/documents/ExamenFichier.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choix = data[0];
    const std::string octets(reinterpret_cast<const char*>(data + 1), size - 1);

    const ExamenDocument document = ExaminerDebutDocument(octets);
    if (document.Issue == IssueExamen::Retenu)
        Exiger(document.Version >= 1);

    const CritereTexte id{(choix & 1) != 0, (choix & 4) ? "strap" : "R", (choix & 16) != 0};
    const CritereTexte categ{(choix & 2) != 0, (choix & 8) ? "divers" : "", (choix & 32) != 0};
    const IssueExamen avecCriteres = ExaminerDebutBibliotheque(octets, id, categ);
    const IssueExamen sansCritere = ExaminerDebutBibliotheque(octets, {}, {});
    if (avecCriteres == IssueExamen::Retenu)
        Exiger(sansCritere == IssueExamen::Retenu);
    return 0;
}
