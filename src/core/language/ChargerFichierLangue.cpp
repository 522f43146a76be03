#include "core/language/ChargerFichierLangue.h"

#include "core/common/FichierDisque.h"
#include "core/common/LecteurItems.h"
#include "core/language/EnteteLangue.h"

#include <utility>

namespace {

// One record after its kind and section; the section is taken before the rest
// is read, so that a record of a kind makes its section exist.
void LireEnregistrement(LecteurItems& lecteur, int16_t sorte, Langue::SectionLangue section)
{
    if (section.controles) {
        TexteControle texte;
        texte.controle = lecteur.LireChaine();
        if (sorte == 2)
            texte.index = lecteur.LireEntier();
        texte.propriete = lecteur.LireChaine();
        texte.texte = lecteur.LireCaracteres(static_cast<size_t>(lecteur.LireCompte()));
        if (!lecteur.Echec())
            section.controles->push_back(std::move(texte));
    } else if (section.messages) {
        std::string cle = lecteur.LireChaine();
        std::string texte = lecteur.LireCaracteres(static_cast<size_t>(lecteur.LireCompte()));
        // A key given twice: the later record wins, as a later line of the file would.
        if (!lecteur.Echec())
            (*section.messages)[std::move(cle)] = std::move(texte);
    }
}

} // namespace

bool ChargerLangueDepuisOctets(Langue& langue, std::string octets, const std::string& chemin)
{
    Langue chargee;
    chargee.CheminLangue = chemin;
    LecteurItems lecteur(std::move(octets));
    // The signature is only the chooser's.
    const std::optional<EnteteLangue> entete = LireEnteteLangue(lecteur);
    if (!entete)
        return false;
    chargee.LangueChargee = entete->NomLangue;
    while (!lecteur.Echec() && !lecteur.FinFichier()) {
        const int16_t sorte = lecteur.LireEntier();
        const std::string section = lecteur.LireChaine();
        if (lecteur.Echec())
            break;
        LireEnregistrement(lecteur, sorte, chargee.ObtenirSectionLangue(section, sorte));
        // The line end that closes the record.
        lecteur.Sauter(2);
    }
    if (lecteur.Echec())
        return false;
    langue = std::move(chargee);
    return true;
}

bool ChargerFichierLangue(Langue& langue, const std::filesystem::path& chemin)
{
    ContenuFichier contenu = LireFichierSelonDebut(chemin, LimiteEnteteFichier, [](std::string_view debut, uint64_t) {
        LecteurItems lecteur{std::string(debut)};
        return LireEnteteLangue(lecteur).has_value();
    });
    return contenu.Issue == IssueFichier::Lu &&
           ChargerLangueDepuisOctets(langue, std::move(contenu.Octets), chemin.string());
}
