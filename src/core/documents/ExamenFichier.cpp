/*
 * Decides whether a document or library file is kept by a file search, while reading as little of
 * it as it can. ExaminerFichierParDebut hands the file's first bytes to an examiner and reads on
 * only when that examiner reports them truncated. The examiners read a header, then either the
 * circuit information or enough type names to test the criteria.
 */
#include "core/documents/ExamenFichier.h"

#include "core/common/FichierDisque.h"
#include "core/common/LecteurItems.h"
#include "core/common/TexteBrut.h"
#include "core/documents/LectureKRT.h"
#include "core/model/TypeCompo.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

IssueExamen IssueEchec(const LecteurItems& lecteur)
{
    // Only an end of file counts as truncated; any other failure means the bytes are not of the
    // kind.
    return lecteur.Raison() == EchecLecture::FinFichier ? IssueExamen::Tronque : IssueExamen::Ecarte;
}

bool TypeRetenu(const TypeCompo& type, const CritereTexte& id, const CritereTexte& categ)
{
    // An inactive criterion accepts every type; an active one matches the main name or its alias.
    const bool idRetenu = !id.Actif || TexteCorrespond(type.ID, id.Texte, id.MotEntier) ||
                          TexteCorrespond(type.ID_Alias, id.Texte, id.MotEntier);
    const bool categRetenue = !categ.Actif || TexteCorrespond(type.Categ, categ.Texte, categ.MotEntier) ||
                              TexteCorrespond(type.Categ_Alias, categ.Texte, categ.MotEntier);
    return idRetenu && categRetenue;
}

} // namespace

ExamenDocument ExaminerDebutDocument(std::string octets)
{
    LecteurItems lecteur(std::move(octets));
    ExamenDocument examen;
    examen.Version = LireEnteteSansMessage(lecteur, "KRB");
    if (examen.Version < 0) {
        examen.Issue = IssueEchec(lecteur);
        return examen;
    }
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        examen.Infos.*champ.texte = LireTexteBrut(lecteur);
    examen.Issue = lecteur.Echec() ? IssueEchec(lecteur) : IssueExamen::Retenu;
    return examen;
}

IssueExamen ExaminerDebutBibliotheque(std::string octets, const CritereTexte& id, const CritereTexte& categ)
{
    LecteurItems lecteur(std::move(octets));
    if (LireEnteteSansMessage(lecteur, "KRT") < 0)
        return IssueEchec(lecteur);
    if (!id.Actif && !categ.Actif)
        return IssueExamen::Retenu;
    const int32_t nombre = lecteur.LireCompte();
    for (int32_t i = 0; i < nombre && !lecteur.Echec(); ++i) {
        TypeCompo type;
        // Only the four names and the flag are read first, so a match returns before the type's
        // solids, pads and leads are read.
        if (!lecteur.Lire(type.ID, type.Categ, type.ID_Alias, type.Categ_Alias, type.Etirable))
            break;
        if (TypeRetenu(type, id, categ))
            return IssueExamen::Retenu;
        // A type that does not match still has its elements read, to reach the next type.
        LireElementsKRT(lecteur, type);
    }
    return lecteur.Echec() ? IssueEchec(lecteur) : IssueExamen::Ecarte;
}

size_t LimiteDebutBibliotheque(const CritereTexte& id, const CritereTexte& categ)
{
    // Without criteria the header alone decides, so only its bytes are needed; with a criterion,
    // the whole file may be.
    return id.Actif || categ.Actif ? std::string::npos : LimiteEnteteFichier;
}

IssueExamen ExaminerFichierParDebut(const std::filesystem::path& chemin, std::string_view sorte, size_t limite,
                                    const std::function<IssueExamen(std::string)>& examiner)
{
    // What the first bytes decided, when they were enough.
    std::optional<IssueExamen> surLeDebut;
    const JugeDebut lireLaSuite = [&](std::string_view debut, uint64_t) {
        // Bytes that end inside the header hold no header of the kind:
        // reading on for one would read a file of anything else whole, and
        // hold its first item twice, once more as a text.
        const IssueExamen issue =
            VersionEnteteDebut(debut, sorte) < 0 ? IssueExamen::Ecarte : examiner(std::string(debut));
        if (issue != IssueExamen::Tronque)
            surLeDebut = issue;
        // Only truncated first bytes ask for the rest of the file; any other verdict is kept and
        // ends the read.
        return issue == IssueExamen::Tronque;
    };
    ContenuFichier contenu = LireFichierSelonDebut(chemin, std::min(LimiteEnteteFichier, limite), lireLaSuite, limite);
    if (contenu.Issue != IssueFichier::Lu)
        return IssueExamen::Ecarte;
    if (surLeDebut)
        return *surLeDebut;
    const IssueExamen issue = examiner(std::move(contenu.Octets));
    // Still truncated on the whole file means the file ends inside an item, so it is set aside.
    return issue == IssueExamen::Tronque ? IssueExamen::Ecarte : issue;
}
