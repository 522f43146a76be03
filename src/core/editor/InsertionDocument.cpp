/*
 * Inserts a document file into the clipboard sets. Once the mouse guard agrees, the file is read
 * and parsed against the known component types. A refused file stops everything, and a damaged one
 * is reported. Whatever was read then replaces the clipboard, while copies go to freshly reset
 * Ancien undo sets.
 */
#include "core/editor/InsertionDocument.h"

#include "core/common/BoiteMessage.h"
#include "core/documents/LecteurDocument.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/souris/AiguillageSouris.h"
#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"

#include <optional>
#include <string>
#include <utility>

namespace {

template <class T>
void MettreEnPressePapiers(Liste<T>& lus, Liste<T>& pp, EtatCircuit& c, void (*enregistrer)(EtatCircuit&, const T&))
{
    // The clipboard is emptied first, so it holds only the file's objects.
    pp.clear();
    for (auto& objet : lus) {
        // The copy is recorded before the move: once moved, objet is an empty pointer.
        enregistrer(c, *objet);
        pp.push_back(std::move(objet));
    }
}

bool RienLu(const DocumentCircuit& lu)
{
    return lu.Liste_Composant.empty() && lu.Liste_Piste.empty() && lu.Liste_TexteCuivre.empty();
}

// What a damaged document still gave, by kind of object, or that it gave
// nothing at all.
void SignalerDocumentEndommage(const DocumentCircuit& lu, const Langue& langue, BoiteMessage& boite)
{
    std::string texte;
    if (RienLu(lu)) {
        texte = langue.MessageLangue("Tobrik", "InsererFichierRienMsg");
    } else {
        // Example: a damaged file giving 3 components, no tracks and 1 text shows the damage line,
        // a blank line, then the three counts 3, 0 and 1, each on its own line.
        texte = langue.MessageLangue("Tobrik", "InsererFichierEndommageMsg") + "\n\n" +
                langue.MessageLangue("Tobrik", "InsererFichierGardeComposants") +
                std::to_string(lu.Liste_Composant.size()) + "\n" +
                langue.MessageLangue("Tobrik", "InsererFichierGardePistes") + std::to_string(lu.Liste_Piste.size()) +
                "\n" + langue.MessageLangue("Tobrik", "InsererFichierGardeTextes") +
                std::to_string(lu.Liste_TexteCuivre.size());
    }
    boite.Afficher(texte, langue.MessageLangue("Tobrik", "InsererFichierEndommageTitre"), BoutonsMessage::OK);
}

} // namespace

ResultatInsertion InsererDocument(const std::filesystem::path& Fichier, AiguillageSouris& souris,
                                  EtatApplication& app, BoiteMessage& boite)
{
    if (!souris.AccepterCommande())
        return {};
    EtatCircuit& c = app.Circuit;
    // The file must be of the KRB kind; on failure nothing has been changed yet.
    std::optional<std::string> octets = LireFichierDeSorte(Fichier, "KRB", app.Langue, boite);
    if (!octets)
        return {};
    LectureDocument lecture = LireObjetsDocument(std::move(*octets), c.Liste_TypeCompo, app.Langue, boite);
    if (lecture.Issue == IssueLecture::Refuse)
        return {};
    DocumentCircuit& lu = lecture.Document;
    if (lecture.Issue == IssueLecture::Endommage) {
        SignalerDocumentEndommage(lu, app.Langue, boite);
        // The clipboard and undo sets hold the user's own work: a damaged file
        // that gives nothing takes nothing from them.
        if (RienLu(lu))
            return {false, std::move(lecture.ComposantsInconnus)};
    }

    // The undo sets are emptied only here, after every early return that brings no objects, so a
    // refused file leaves the earlier undo record intact.
    ResetUndo(c);
    MettreEnPressePapiers(lu.Liste_Composant, c.Liste_CompoPP, c, SauverAncienCompoUndo);
    MettreEnPressePapiers(lu.Liste_Piste, c.Liste_PistePP, c, SauverAncienPisteUndo);
    MettreEnPressePapiers(lu.Liste_TexteCuivre, c.Liste_TxtCUPP, c, SauverAncienTxtCUUndo);
    return {true, std::move(lecture.ComposantsInconnus)};
}
