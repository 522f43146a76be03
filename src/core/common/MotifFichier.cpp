/*
 * Matches a file name against a list of wildcard patterns separated by ";". The name and each
 * pattern are turned into uppercased characters, then compared by a single-pass matcher that
 * backtracks only to the last star.
 */
#include "core/common/MotifFichier.h"

#include "core/common/CasseCp1252.h"
#include "core/common/CodePage1252.h"

#include <string>

namespace {

// Character by character, so that "?" takes an accented letter whole.
std::u32string CaracteresMajuscules(std::string_view texte)
{
    std::u32string caracteres;
    size_t position = 0;
    while (position < texte.size())
        caracteres += MajusculeCp1252(LirePointUtf8(texte, position));
    return caracteres;
}

// Iterative wildcard match with one back-tracking point: the last "*" seen.
bool CorrespondUnMotif(std::u32string_view nom, std::u32string_view motif)
{
    size_t n = 0, m = 0;
    size_t etoile = std::u32string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == U'?' || (motif[m] != U'*' && motif[m] == nom[n]))) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == U'*') {
            // The star first matches nothing, and the name position is recorded for retries.
            etoile = m++;
            reprise = n;
        } else if (etoile != std::u32string_view::npos) {
            // On a mismatch, the last star takes one more name character. For example, "A*C"
            // against "ABC": C fails against B, so the star takes B and then C matches.
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "AB*" accepts "AB".
    while (m < motif.size() && motif[m] == U'*')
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
    // A list holding only spaces matches every name, as the empty list does.
    if (SansBlancs(motifs).empty())
        return true;
    const std::u32string caracteres = CaracteresMajuscules(nom);
    while (true) {
        const size_t separateur = motifs.find(';');
        const std::string_view motif = SansBlancs(motifs.substr(0, separateur));
        // Empty entries, as in "A;;B", are skipped rather than matching everything.
        if (!motif.empty() && CorrespondUnMotif(caracteres, CaracteresMajuscules(motif)))
            return true;
        if (separateur == std::string_view::npos)
            return false;
        motifs.remove_prefix(separateur + 1);
    }
}
