/*
 * Writes and reads the workspace file: the "WSP" header, the mode, then the custom area's left,
 * top, width and height as doubles. Reading resets the mode and area first and overwrites them
 * only when the header is version 1 and all five values read. Start-up uses that, or falls back to
 * the screen's usable area in mode 2, and in every case then computes the effective workspace from
 * mode, area and screen.
 */
#include "core/documents/FichierEspaceTravail.h"

#include "core/common/BoiteMuette.h"
#include "core/common/EspaceTravail.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/documents/SauverFichierItems.h"
#include "core/language/Langue.h"

#include <utility>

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
    // Reset first, so every early return leaves mode 0 and a zero area.
    reglages.ModeEspace = 0;
    reglages.EspacePerso = {};
    LecteurItems lecteur(std::move(octets));
    BoiteMuette boite;
    // A silent box and an unloaded language, since nothing can be shown this early; only version 1
    // is accepted, any other result returns false.
    if (LireEnteteFichier(lecteur, "WSP", ControleEntete{}, Langue{}, boite) != 1)
        return false;
    int16_t mode = 0;
    RectangleTwips perso;
    // Read into locals so a file cut short mid-rectangle changes nothing beyond the reset.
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
    ContenuFichier contenu = LireFichierDeSorteSansMessage(dossierProgramme / NomFichierEspaceTravail, "WSP");
    if (contenu.Issue == IssueFichier::Lu) {
        // The result is ignored: a damaged file leaves the reset values (mode 0, zero area), and
        // the effective area below is computed from those.
        LireOctetsEspaceTravail(std::move(contenu.Octets), reglages);
    } else {
        reglages.ModeEspace = 2;
        reglages.EspacePerso = ecran.SurfaceUtile;
        // Nothing can be reported yet; the next start simply tries again. What
        // stands there but cannot be read (a folder, a pipe) is not ours to
        // replace.
        if (contenu.Issue == IssueFichier::Absent)
            SauverEspaceTravail(dossierProgramme, reglages);
    }
    reglages.EspaceTravail = CalculerEspaceTravail(reglages.ModeEspace, reglages.EspacePerso, ecran);
}
