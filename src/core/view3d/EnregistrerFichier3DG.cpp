/*
 * Saves the board as a .3DG file. It picks the path, builds the export scene into the current 3D
 * scene, formats that scene's text and writes it, and reports any write error in the user's
 * language.
 */
#include "core/view3d/EnregistrerFichier3DG.h"

#include "core/common/ChoixFichier.h"
#include "core/common/FichierDisque.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/model/EtatApplication.h"
#include "core/view3d/Fichier3DG.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/SceneCourante3D.h"
#include "core/view3d/Scenes3D.h"

void EnregistrerFichier3DG(EtatApplication& etat, ChoixFichier& choix, BoiteMessage& boite)
{
    const std::string chemin = choix.SFichier(2, "*.3DG");
    if (chemin.empty())
        return;
    ListeObjets3D& scene = SceneCourante3D(etat);
    ConstruireScene3DExport(scene, etat.Circuit);
    if (const std::error_code erreur = EcrireFichierAtomique(chemin, TexteFichier3DG(scene)))
        SignalerEchecEcriture(chemin, erreur, etat.Langue, boite);
}
