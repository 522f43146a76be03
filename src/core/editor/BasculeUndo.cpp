#include "core/editor/BasculeUndo.h"

#include "core/common/BoiteMessage.h"
#include "core/model/EtatApplication.h"

#include <unordered_set>

namespace {

// The objects of `nouveau` that stand on the board leave it, in board order,
// and become the new `ancien`; the objects of `ancien` go to the end of the
// board and of `nouveau`. An entry of `nouveau` that is not on the board
// stays where it is.
template <class T>
void Echanger(Liste<T>& plateau, Liste<T>& nouveau, Liste<T>& ancien)
{
    std::unordered_set<T*> aRetirer;
    for (const auto& objet : nouveau)
        aRetirer.insert(objet.get());

    Liste<T> retires;
    Liste<T> restants;
    std::unordered_set<T*> trouves;
    for (auto& objet : plateau) {
        if (aRetirer.contains(objet.get())) {
            trouves.insert(objet.get());
            retires.push_back(std::move(objet));
        } else {
            restants.push_back(std::move(objet));
        }
    }
    plateau = std::move(restants);
    std::erase_if(nouveau, [&](const std::shared_ptr<T>& objet) { return trouves.contains(objet.get()); });

    for (const auto& objet : ancien) {
        plateau.push_back(objet);
        nouveau.push_back(objet);
    }
    ancien = std::move(retires);
}

bool SetsVides(const EtatCircuit& c)
{
    return c.Liste_CompoNouveau.empty() && c.Liste_PisteNouveau.empty() && c.Liste_TxtCUNouveau.empty() &&
           c.Liste_CompoAncien.empty() && c.Liste_PisteAncien.empty() && c.Liste_TxtCUAncien.empty();
}

} // namespace

bool BasculerUndo(EtatApplication& app, bool permis, BoiteMessage& boite)
{
    EtatCircuit& c = app.Circuit;
    if (!permis) {
        boite.Afficher(app.Langue.MessageLangue("Tobrik", "UndoCommande"), "Tobrik", BoutonsMessage::OK);
        return false;
    }
    if (SetsVides(c)) {
        boite.Afficher(app.Langue.MessageLangue("Tobrik", "Undo"), "Tobrik", BoutonsMessage::OK);
        return false;
    }
    Echanger(c.Liste_TexteCuivre, c.Liste_TxtCUNouveau, c.Liste_TxtCUAncien);
    Echanger(c.Liste_Composant, c.Liste_CompoNouveau, c.Liste_CompoAncien);
    Echanger(c.Liste_Piste, c.Liste_PisteNouveau, c.Liste_PisteAncien);
    app.DocumentModifie = true;
    return true;
}
