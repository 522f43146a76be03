/*
 * Parses key=value lines into a map. Each line loses its CR and the spaces or tabs around it;
 * comment lines and lines without "=" are dropped, and keys and values pass through DepuisCp1252.
 */
#include "core/common/ParametresOperateur.h"

#include "core/common/CodePage1252.h"
#include "core/common/FichierDisque.h"

namespace {

std::string_view SansEspaces(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    const auto fin = texte.find_last_not_of(" \t");
    return texte.substr(debut, fin - debut + 1);
}

} // namespace

std::string ParametresOperateur::Valeur(std::string_view cle) const
{
    const auto trouve = Valeurs.find(cle);
    // A missing key gives an empty text, the same as a key set to nothing.
    return trouve == Valeurs.end() ? std::string() : trouve->second;
}

ParametresOperateur LireOctetsParametresOperateur(std::string_view octets)
{
    ParametresOperateur parametres;
    while (!octets.empty()) {
        const auto finLigne = octets.find('\n');
        std::string_view ligne = octets.substr(0, finLigne);
        // The last line is taken even without a final line feed.
        octets.remove_prefix(finLigne == std::string_view::npos ? octets.size() : finLigne + 1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        ligne = SansEspaces(ligne);
        const auto egal = ligne.find('=');
        if (ligne.empty() || ligne.front() == '#' || ligne.front() == ';' || egal == std::string_view::npos)
            continue;
        const std::string_view cle = SansEspaces(ligne.substr(0, egal));
        // Only the first "=" splits the line, so "a = b = c" gives the value "b = c". A repeated
        // key keeps its last value.
        if (!cle.empty())
            parametres.Valeurs[DepuisCp1252(cle)] = DepuisCp1252(SansEspaces(ligne.substr(egal + 1)));
    }
    return parametres;
}

ParametresOperateur LireParametresOperateur(const std::filesystem::path& dossierProgramme)
{
    const ContenuFichier contenu = LireFichier(dossierProgramme / NomFichierParametresOperateur);
    return LireOctetsParametresOperateur(contenu.Octets);
}
