#include "core/editor/InsertionDocument.h"

#include "core/common/BoiteMessage.h"
#include "core/common/FichierDisque.h"
#include "core/documents/LecteurDocument.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/souris/AiguillageSouris.h"
#include "core/model/EtatApplication.h"

#include <utility>

namespace {

template <class T>
void MettreEnPressePapiers(Liste<T>& lus, Liste<T>& pp, EtatCircuit& c, void (*enregistrer)(EtatCircuit&, const T&))
{
    pp.clear();
    for (auto& objet : lus) {
        enregistrer(c, *objet);
        pp.push_back(std::move(objet));
    }
}

} // namespace

ResultatInsertion InsererDocument(const std::filesystem::path& Fichier, AiguillageSouris& souris,
                                  EtatApplication& app, BoiteMessage& boite)
{
    if (!souris.AccepterCommande())
        return {};
    EtatCircuit& c = app.Circuit;
    LectureDocument lecture = LireObjetsDocument(LireFichierEntier(Fichier).value_or(std::string()),
                                                 c.Liste_TypeCompo, app.Langue, boite);
    if (lecture.Issue == IssueLecture::Refuse)
        return {};

    ResetUndo(c);
    DocumentCircuit& lu = lecture.Document;
    MettreEnPressePapiers(lu.Liste_Composant, c.Liste_CompoPP, c, SauverAncienCompoUndo);
    MettreEnPressePapiers(lu.Liste_Piste, c.Liste_PistePP, c, SauverAncienPisteUndo);
    MettreEnPressePapiers(lu.Liste_TexteCuivre, c.Liste_TxtCUPP, c, SauverAncienTxtCUUndo);
    if (lecture.Issue == IssueLecture::Endommage)
        boite.Afficher(app.Langue.MessageLangue("Tobrik", "InsererFichierEndommageMsg"),
                       app.Langue.MessageLangue("Tobrik", "InsererFichierEndommageTitre"), BoutonsMessage::OK);
    return {true, std::move(lecture.ComposantsInconnus)};
}
