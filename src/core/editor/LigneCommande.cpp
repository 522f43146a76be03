/*
 * Turns the start-up words into a verb and its arguments, and classifies single arguments by
 * extension or folder. AnalyserLigneCommande takes a probe that says whether a file or folder
 * exists; the other functions only look at the text.
 */
#include "core/editor/LigneCommande.h"

#include "core/common/CasseCp1252.h"

#include <algorithm>

LigneCommande AnalyserLigneCommande(const std::vector<std::string>& mots,
                                    const std::function<bool(const std::string&)>& existe)
{
    LigneCommande ligne;
    auto premier = mots.begin();
    if (premier != mots.end()) {
        const std::string& mot = *premier;
        // "/print" is a verb. "/home/x" holds a second slash and stays an argument, as does "/tmp"
        // when it exists. `existe` is only asked once the text tests pass.
        const bool verbe = !mot.empty() && mot.front() == '/' && mot.find('/', 1) == std::string::npos &&
                           !existe(mot);
        if (verbe) {
            ligne.Verbe = Minuscules(mot.substr(1));
            // A lone "/" leaves an empty verb, which is taken as "open".
            if (ligne.Verbe.empty())
                ligne.Verbe = "open";
            ++premier;
        }
    }
    if (premier != mots.end()) {
        // Words beyond ArgumentsMax are dropped. When no word is left, the default single empty
        // argument stays.
        const auto nombre = std::min<std::size_t>(static_cast<std::size_t>(mots.end() - premier),
                                                  LigneCommande::ArgumentsMax);
        ligne.Arguments.assign(premier, premier + static_cast<std::ptrdiff_t>(nombre));
    }
    return ligne;
}

namespace {

bool FinitPar(std::string_view argument, std::string_view extension)
{
    return argument.size() >= extension.size() &&
           EgalSansCasse(argument.substr(argument.size() - extension.size()), extension);
}

} // namespace

bool EstCheminBibliotheque(std::string_view argument) { return FinitPar(argument, ".KRT"); }

bool EstCheminDocument(std::string_view argument) { return FinitPar(argument, ".KRB"); }

std::string DossierDuChemin(std::string_view chemin)
{
    // Either separator counts, so "C:\a/b.krb" gives "C:/a"'s text before the last one, "C:\a".
    const auto separateur = chemin.find_last_of("/\\");
    return separateur == std::string_view::npos ? std::string() : std::string(chemin.substr(0, separateur));
}
