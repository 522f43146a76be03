#include "core/documents/FichierEspaceTravail.h"

#include "core/common/BoiteMuette.h"
#include "core/common/EspaceTravail.h"
#include "core/common/FichierDisque.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/SauverFichierItems.h"
#include "core/language/Langue.h"

namespace {

EcrivainItems EcrireEspaceTravail(const ReglagesEspace& reglages)
{
    EcrivainItems ecrivain;
    EnteteFichier(ecrivain, "WSP");
    const RectangleTwips& perso = reglages.EspacePerso;
    ecrivain.Ecrire(reglages.ModeEspace);
    for (double valeur : {perso.Left, perso.Top, perso.Width, perso.Height})
        ecrivain.Ecrire(valeur);
    return ecrivain;
}

} // namespace

std::string OctetsEspaceTravail(const ReglagesEspace& reglages) { return EcrireEspaceTravail(reglages).Octets(); }

bool LireOctetsEspaceTravail(std::string octets, ReglagesEspace& reglages)
{
    reglages.ModeEspace = 0;
    reglages.EspacePerso = {};
    LecteurItems lecteur(std::move(octets));
    BoiteMuette boite;
    if (LireEnteteFichier(lecteur, "WSP", ControleEntete{}, Langue{}, boite) != 1)
        return false;
    int16_t mode = 0;
    RectangleTwips perso;
    if (!lecteur.Lire(mode, perso.Left, perso.Top, perso.Width, perso.Height))
        return false;
    reglages.ModeEspace = mode;
    reglages.EspacePerso = perso;
    return true;
}

std::error_code SauverEspaceTravail(const std::filesystem::path& dossierProgramme, const ReglagesEspace& reglages)
{
    return SauverFichierItems(dossierProgramme / NomFichierEspaceTravail, EcrireEspaceTravail(reglages));
}

void LireEspaceTravail(const std::filesystem::path& dossierProgramme, const MesuresEcran& ecran,
                       ReglagesEspace& reglages)
{
    const std::filesystem::path chemin = dossierProgramme / NomFichierEspaceTravail;
    std::error_code erreur;
    if (std::filesystem::exists(chemin, erreur)) {
        // An unreadable file reads as an empty, damaged one.
        LireOctetsEspaceTravail(LireFichierEntier(chemin).value_or(std::string()), reglages);
    } else {
        reglages.ModeEspace = 2;
        reglages.EspacePerso = ecran.SurfaceUtile;
        // Nothing can be reported yet; the next start simply tries again.
        SauverEspaceTravail(dossierProgramme, reglages);
    }
    reglages.EspaceTravail = CalculerEspaceTravail(reglages.ModeEspace, reglages.EspacePerso, ecran);
}
