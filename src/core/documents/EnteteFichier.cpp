/*
 * Writes and checks the header line shared by all data files. The writer puts the signature, the
 * kind in capitals and a version. The reader checks those three items in order, then compares the
 * version with the kind's current one under the caller's ControleEntete flags. The silent variants
 * pass default flags, which refuse nothing and report nothing, along with a default Langue and a
 * BoiteMuette.
 */
#include "core/documents/EnteteFichier.h"

#include "core/common/BoiteMessage.h"
#include "core/common/BoiteMuette.h"
#include "core/common/CasseCp1252.h"
#include "core/documents/VersionFichier.h"
#include "core/language/Langue.h"

namespace {

void Signaler(const Langue& langue, BoiteMessage& boite, const CleMessage& debut, std::string_view sorte,
              const CleMessage& fin)
{
    const std::string texte = langue.MessageLangue(debut) + std::string(sorte) + langue.MessageLangue(fin);
    boite.Afficher(texte, langue.MessageLangue("ModuleTobrik", "VF_T"), BoutonsMessage::OK);
}

} // namespace

void EnteteFichier(EcrivainItems& ecrivain, std::string_view sorte)
{
    EnteteFichier(ecrivain, sorte, VersionFichier(sorte));
}

void EnteteFichier(EcrivainItems& ecrivain, std::string_view sorte, int16_t version)
{
    // Writing the kind in capitals matches the reader's case-blind comparison.
    ecrivain.Ecrire("TOBRIK", Majuscules(sorte), version);
}

int16_t LireEnteteFichier(LecteurItems& lecteur, std::string_view sorte, ControleEntete controle,
                          const Langue& langue, BoiteMessage& boite)
{
    const std::string signature = lecteur.LireChaine();
    const std::string sorteLue = lecteur.LireChaine();
    const int16_t version = lecteur.LireEntier();
    // Versions start at 1: anything below is no version the program wrote.
    if (lecteur.Echec() || signature != "TOBRIK" || !EgalSansCasse(sorteLue, sorte) || version < 1) {
        if (controle.signalerCorruption)
            Signaler(langue, boite, CleMessage{"ModuleTobrik", "VF_Corrompu1"}, sorte,
                     CleMessage{"ModuleTobrik", "VF_Corrompu2"});
        return -1;
    }
    const int16_t courante = VersionFichier(sorte);
    // Old and recent versions are accepted unless the caller refuses them; a damaged header is
    // refused whatever the flags.
    if (version < courante && controle.refuserAncien) {
        Signaler(langue, boite, CleMessage{"ModuleTobrik", "VF_TropVielle1"}, sorte,
                 CleMessage{"ModuleTobrik", "VF_TropVielle2"});
        return -1;
    }
    if (version > courante && controle.refuserRecent) {
        Signaler(langue, boite, CleMessage{"ModuleTobrik", "VF_TropRecent1"}, sorte,
                 CleMessage{"ModuleTobrik", "VF_TropRecent2"});
        return -1;
    }
    return version;
}

int16_t LireEnteteSansMessage(LecteurItems& lecteur, std::string_view sorte)
{
    const Langue langue;
    BoiteMuette boite;
    return LireEnteteFichier(lecteur, sorte, ControleEntete{}, langue, boite);
}

int16_t VersionEnteteDebut(std::string_view debut, std::string_view sorte)
{
    LecteurItems lecteur{std::string(debut)};
    return LireEnteteSansMessage(lecteur, sorte);
}
