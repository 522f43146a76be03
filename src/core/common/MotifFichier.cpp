#include "core/common/MotifFichier.h"

#include "core/common/Texte.h"

namespace {

bool MemeCaractere(char a, char b) { return EgalSansCasse(std::string_view(&a, 1), std::string_view(&b, 1)); }

// Iterative wildcard match with one back-tracking point: the last "*" seen.
bool CorrespondUnMotif(std::string_view nom, std::string_view motif)
{
    size_t n = 0, m = 0;
    size_t etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == '?' || (motif[m] != '*' && MemeCaractere(motif[m], nom[n])))) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == '*')
        ++m;
    return m == motif.size();
}

std::string_view SansBlancs(std::string_view texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

} // namespace

bool CorrespondMotif(std::string_view nom, std::string_view motifs)
{
    if (SansBlancs(motifs).empty())
        return true;
    while (true) {
        const size_t separateur = motifs.find(';');
        const std::string_view motif = SansBlancs(motifs.substr(0, separateur));
        if (!motif.empty() && CorrespondUnMotif(nom, motif))
            return true;
        if (separateur == std::string_view::npos)
            return false;
        motifs.remove_prefix(separateur + 1);
    }
}
