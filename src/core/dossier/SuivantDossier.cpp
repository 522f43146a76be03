/*
 * Checks the files named on the dossier wizard's pages before Next lets the user leave them, and
 * builds the message that lists those refused. A fixed table ties each file row to its page, the
 * page's master box, its own box or option, its path field and its message key. FichiersRefuses
 * walks that table for one page, and MessageFichiersRefuses groups the result by reason.
 */
#include "core/dossier/SuivantDossier.h"

#include "core/dossier/FExist.h"
#include "core/language/Langue.h"

#include <string>
#include <utility>

namespace {

// One row of the test table, reaching into Html_Data through member pointers so that one loop
// serves every row.
struct LigneTest {
    int16_t Etape;
    int16_t Html_Data::*Maitre;
    // The row's box; for the comment file, its option instead.
    int16_t Html_Data::*Case;
    // Set only on the comment-file row, where Case is null instead.
    bool Html_Data::*Option;
    std::string Html_Data::*Chemin;
    CleMessage Texte;
};

// The table's order is the order in which rows appear under each heading of the message.
const LigneTest Lignes[] = {
    {2, &Html_Data::Chk2_Schema, &Html_Data::Chk2_ImApercu, nullptr, &Html_Data::Txt2_FApercu,
     CleMessage{"DossierHTML", "ErrSuiv2"}},
    {2, &Html_Data::Chk2_Schema, &Html_Data::Chk2_ImSchema, nullptr, &Html_Data::Txt2_FSchema,
     CleMessage{"DossierHTML", "ErrSuiv3"}},
    {2, &Html_Data::Chk2_Schema, nullptr, &Html_Data::Opt2_CF, &Html_Data::Txt2_FComm,
     CleMessage{"DossierHTML", "ErrSuiv4"}},
    {5, &Html_Data::Chk3_Implantation, &Html_Data::Chk3_Apercu1, nullptr, &Html_Data::Txt3_Apercu1,
     CleMessage{"DossierHTML", "ErrSuiv6"}},
    {5, &Html_Data::Chk3_Implantation, &Html_Data::Chk3_Im1, nullptr, &Html_Data::Txt3_Im1,
     CleMessage{"DossierHTML", "ErrSuiv7"}},
    {5, &Html_Data::Chk3_Implantation, &Html_Data::Chk3_Apercu2, nullptr, &Html_Data::Txt3_Apercu2,
     CleMessage{"DossierHTML", "ErrSuiv8"}},
    {5, &Html_Data::Chk3_Implantation, &Html_Data::Chk3_Im2, nullptr, &Html_Data::Txt3_Im2,
     CleMessage{"DossierHTML", "ErrSuiv9"}},
    {6, &Html_Data::Chk5_Telechargement, &Html_Data::Chk5_Plus, nullptr, &Html_Data::Txt5_FPlus,
     CleMessage{"DossierHTML", "ErrSuiv5"}},
    {6, &Html_Data::Chk5_Telechargement, &Html_Data::Chk5_Plus2, nullptr, &Html_Data::Txt5_FPlus2,
     CleMessage{"DossierHTML", "ErrSuiv5-2"}},
};

bool LigneCochee(const Html_Data& reglages, const LigneTest& ligne)
{
    // A row with an option counts when that option is true; otherwise its box must be exactly 1,
    // so partly checked (2) does not count.
    return ligne.Option ? reglages.*ligne.Option : reglages.*ligne.Case == 1;
}

// Lu for a file that can serve: one that a listing shows and whose first byte
// can be read. Anything else is judged by its name alone, never opened: a
// pipe or a device is told apart from a missing file without being acted on.
IssueFichier RaisonRefus(const std::string& nom)
{
    // A listed file is read up to one byte, and the read's outcome becomes the reason; Lu means it
    // can serve.
    if (FExist(nom, false))
        return LireDebutFichier(nom, 1).Issue;
    // An unlisted name is PasUnFichier only when RefusNom says so; every other outcome is reported
    // as missing.
    return RefusNom(nom) == IssueFichier::PasUnFichier ? IssueFichier::PasUnFichier : IssueFichier::Absent;
}

} // namespace

std::vector<FichierRefuse> FichiersRefuses(const Html_Data& reglages, int16_t Etape)
{
    std::vector<FichierRefuse> refuses;
    for (const LigneTest& ligne : Lignes) {
        // The master box passes on any non-zero value, 2 included, while the row's box needs
        // exactly 1.
        if (ligne.Etape != Etape || reglages.*ligne.Maitre == 0 || !LigneCochee(reglages, ligne))
            continue;
        const IssueFichier raison = RaisonRefus(reglages.*ligne.Chemin);
        if (raison != IssueFichier::Lu)
            refuses.push_back({ligne.Texte, raison});
    }
    return refuses;
}

MessageSuivant MessageFichiersRefuses(const std::vector<FichierRefuse>& refuses, const Langue& langue)
{
    const std::pair<IssueFichier, CleMessage> entetes[] = {
        {IssueFichier::Absent, CleMessage{"DossierHTML", "ErrSuiv1"}},
        {IssueFichier::PasUnFichier, CleMessage{"DossierHTML", "ErrSuivPasFichier"}},
        {IssueFichier::Illisible, CleMessage{"DossierHTML", "ErrSuivIllisible"}},
    };
    MessageSuivant message;
    bool tousAbsents = true;
    for (const auto& [raison, entete] : entetes) {
        std::string lignes;
        for (const FichierRefuse& refuse : refuses)
            if (refuse.Raison == raison)
                lignes += "\r\n\r\n" + langue.MessageLangue(refuse.Texte);
        if (lignes.empty())
            continue;
        // Stays true only while every heading that has rows is the missing one. For example, one
        // missing row and one unreadable row give the refusal title.
        tousAbsents = tousAbsents && raison == IssueFichier::Absent;
        // Headings after the first are set off by a blank line, and each row already starts with
        // one.
        message.Texte += (message.Texte.empty() ? "" : "\r\n\r\n") + langue.MessageLangue(entete) + lignes;
    }
    message.Titre = tousAbsents ? langue.MessageLangue("DossierHTML", "ErrSuivT")
                                : langue.MessageLangue("DossierHTML", "ErrSuivTRefus");
    return message;
}
