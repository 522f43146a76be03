/*
 * Lays out the information sheet's text on SortieFeuille pages, keeping the current line's y
 * position in ligne_ between haut_ and bas_ and starting a new page once a line would begin at or
 * below bas_. PrintString routes to ImprimerLignes (honouring explicit breaks) or
 * ImprimerEnveloppe (word wrap), both of which end in ImprimerLigne, which writes and then
 * advances by one line height of the current font. PrintListe and PrintTableau write bold titles
 * and columns at offsets from gauche_. IsCutChar drives the wrap and TrierTableau orders the
 * table.
 */
#include "core/output/FeuilleInfos.h"

#include "core/common/Arrondi.h"
#include "core/common/CodePage1252.h"
#include "core/common/OrdreTriSelection.h"
#include "core/output/SortieFeuille.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The Windows-1252 code of a character, or -1 when the code page lacks it.
int CodeCp1252(char32_t caractere)
{
    // A real '?' is ASCII and returns here, so a '?' result below is read as a character the code
    // page lacks.
    if (caractere < 0x80)
        return static_cast<int>(caractere);
    // Characters beyond the Basic Multilingual Plane are treated as absent without conversion.
    if (caractere >= 0x10000)
        return -1;
    std::string utf8;
    AjouterUtf8(utf8, caractere);
    const std::string octets = VersCp1252(utf8);
    if (octets.size() != 1 || octets[0] == '?')
        return -1;
    return static_cast<unsigned char>(octets[0]);
}

} // namespace

bool IsCutChar(char32_t caractere)
{
    const int code = CodeCp1252(caractere);
    if (code < 0)
        return false;
    // Codes below 48 (controls, space and punctuation up to '/') and the listed symbol ranges
    // allow a break; digits and letters, accented ones included, do not. So '-' (45) breaks and
    // 'é' (233) does not.
    return code < 48 || (code >= 58 && code <= 63) || (code >= 91 && code <= 96) || (code >= 123 && code <= 137) ||
           (code >= 145 && code <= 153) || (code >= 163 && code <= 191);
}

void TrierTableau(std::vector<LigneTableau>& lignes)
{
    // Each pass rebuilds the rows in the order of the positions OrdreTriSelection returns for its
    // keys.
    const auto passe = [&lignes](const auto& cles, auto avant) {
        std::vector<LigneTableau> triees;
        triees.reserve(lignes.size());
        for (const int64_t position : OrdreTriSelection(cles, avant))
            triees.push_back(std::move(lignes[static_cast<size_t>(position)]));
        lignes = std::move(triees);
    };
    // References compare by their codes in the file code page, byte by byte:
    // a string's own order compares its bytes as unsigned.
    std::vector<std::string> references;
    for (const LigneTableau& ligne : lignes)
        references.push_back(VersCp1252(ligne.Ref));
    passe(references, std::less<std::string>());
    // The face keys are read after the first pass, so the second pass sorts the reference-ordered
    // rows.
    std::vector<int> faces;
    for (const LigneTableau& ligne : lignes)
        faces.push_back(ligne.Face);
    passe(faces, std::less<int>());
}

std::string_view TexteFace(int face)
{
    // Faces 3 and 4 are the CMS variants of faces 1 and 2.
    switch (face) {
    case 1:
        return "1";
    case 2:
        return "2";
    case 3:
        return "1 CMS";
    case 4:
        return "2 CMS";
    default:
        return "";
    }
}

FeuilleInfos::FeuilleInfos(SortieFeuille& sortie, Zone imprimable) : sortie_(sortie)
{
    // Example: a zone 4800 wide gives a 480 margin and a 3840 text width. bas_ comes to Haut +
    // Hauteur - 480, because haut_ already includes one margin.
    const auto marge = static_cast<int32_t>(ArrondiPair(imprimable.Largeur * 0.1));
    largeurTexte_ = imprimable.Largeur - 2 * marge;
    gauche_ = imprimable.Gauche + marge;
    haut_ = imprimable.Haut + marge;
    bas_ = haut_ + imprimable.Hauteur - 2 * marge;
    ligne_ = haut_;
}

// Measured on every advance, so the step follows the current font. A height of 100 for "A" gives a
// 105 step.
int32_t FeuilleInfos::HauteurLigne() { return static_cast<int32_t>(ArrondiPair(sortie_.Hauteur("A") * 1.05)); }

int32_t FeuilleInfos::LargeurArrondie(std::string_view texte)
{
    return static_cast<int32_t>(ArrondiPair(sortie_.Largeur(texte)));
}

void FeuilleInfos::PageSuivanteSiBas()
{
    // The check comes before writing, so a line that starts just above bas_ still prints on this
    // page.
    if (ligne_ >= bas_) {
        sortie_.NouvellePage();
        ligne_ = haut_;
    }
}

void FeuilleInfos::ImprimerLigne(std::string_view texte, int32_t xTab)
{
    PageSuivanteSiBas();
    // An empty line writes nothing but still advances.
    if (!texte.empty())
        sortie_.Ecrire(gauche_ + xTab, ligne_, texte);
    Avancer();
}

void FeuilleInfos::PrintString(std::string_view chaine, int32_t xTab, bool avecCrLf)
{
    if (avecCrLf)
        ImprimerLignes(chaine, xTab);
    else
        ImprimerEnveloppe(chaine, xTab);
}

void FeuilleInfos::ImprimerLignes(std::string_view chaine, int32_t xTab)
{
    std::string enCours;
    bool apresCr = false;
    bool apresLf = false;
    // CR, LF, CRLF and LFCR each end one line; a CR right after a CR, or an LF right after an LF,
    // adds a blank line. Trace of "a\r\nb": '\r' prints "a", '\n' follows the other kind and is
    // skipped, and "b" prints at the end.
    for (const char c : chaine) {
        if (c == '\n' || c == '\r') {
            const bool memeSorte = c == '\n' ? apresLf : apresCr;
            const bool autreSorte = c == '\n' ? apresCr : apresLf;
            if (autreSorte) {
                apresCr = apresLf = false;
                continue;
            }
            if (memeSorte) {
                Avancer();
            } else {
                ImprimerEnveloppe(enCours, xTab);
                enCours.clear();
            }
            apresLf = c == '\n';
            apresCr = c == '\r';
            continue;
        }
        enCours += c;
        apresCr = apresLf = false;
    }
    // Text ending in a break leaves enCours empty, so one more advance adds a blank line. An empty
    // string yields just that one line.
    if (!enCours.empty())
        ImprimerEnveloppe(enCours, xTab);
    else
        Avancer();
}

void FeuilleInfos::ImprimerEnveloppe(std::string_view chaine, int32_t xTab)
{
    // `ligne` holds the words already committed and `mot` the characters since the last cut
    // character.
    const double disponible = largeurTexte_ - xTab;
    std::string ligne;
    std::string mot;
    size_t position = 0;
    while (position < chaine.size()) {
        const size_t debut = position;
        char32_t c = LirePointUtf8(chaine, position);
        std::string_view caractere = chaine.substr(debut, position - debut);
        if (c == '\t') {
            c = ' ';
            caractere = " ";
        }
        const std::string motAvant = mot;
        mot += caractere;
        // On overflow, a cut character closes the word onto this line. Otherwise, while the
        // committed line fills under 85% of the text width, the word is split: "~" ends this line
        // and also starts the next. Past 85%, the whole word moves down.
        if (sortie_.Largeur(ligne + mot) > disponible) {
            if (IsCutChar(c)) {
                ligne += mot;
                mot.clear();
            } else if (sortie_.Largeur(ligne) + xTab < 0.85 * largeurTexte_) {
                ligne += motAvant + "~";
                mot = "~" + std::string(caractere);
            }
            ImprimerLigne(ligne, xTab);
            ligne.clear();
        } else if (IsCutChar(c)) {
            ligne += mot;
            mot.clear();
        }
    }
    // The remainder prints even when empty, so an empty string still takes one line.
    ImprimerLigne(ligne + mot, xTab);
}

void FeuilleInfos::PrintListe(const std::vector<std::string>& titres, const std::vector<std::string>& valeurs)
{
    // Bold is set before measuring, so the indent fits the titles as they are drawn. Pairs beyond
    // the shorter vector are ignored.
    sortie_.Gras(true);
    int32_t retrait = 0;
    for (const std::string& titre : titres)
        retrait = std::max(retrait, LargeurArrondie(titre + "##"));
    for (size_t i = 0; i < titres.size() && i < valeurs.size(); ++i) {
        sortie_.Gras(true);
        // Empty titles, as on the follow-on library rows, leave the value lined up under the one
        // above.
        if (!titres[i].empty())
            sortie_.Ecrire(gauche_, ligne_, titres[i]);
        sortie_.Gras(false);
        PrintString(valeurs[i], retrait, true);
    }
}

void FeuilleInfos::PrintTableau(std::vector<LigneTableau> lignes, const TitresTableau& titres)
{
    TrierTableau(lignes);
    sortie_.Gras(true);
    // Widths start from the bold headers plus "###" of padding and grow to the widest cell in
    // regular type. The face column must also fit "2 CMS", its longest text; the type column is
    // last and needs no width.
    int32_t ref = LargeurArrondie(titres.Reference + "###");
    int32_t valeur = LargeurArrondie(titres.Valeur + "###");
    int32_t face = LargeurArrondie(titres.Face + "###");
    int32_t categorie = LargeurArrondie(titres.Categorie + "###");
    sortie_.Gras(false);
    if (sortie_.Largeur("2 CMS") > face)
        face = LargeurArrondie("2 CMS###");
    for (const LigneTableau& ligne : lignes) {
        ref = std::max(ref, LargeurArrondie(ligne.Ref + "###"));
        valeur = std::max(valeur, LargeurArrondie(ligne.Valeur + "###"));
        categorie = std::max(categorie, LargeurArrondie(ligne.Categorie + "###"));
    }
    const int32_t colonnes[5] = {0, ref, ref + valeur, ref + valeur + face, ref + valeur + face + categorie};
    const auto rangee = [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                            std::string_view e) {
        const std::string_view textes[5] = {a, b, c, d, e};
        for (int i = 0; i < 5; ++i)
            if (!textes[i].empty())
                sortie_.Ecrire(gauche_ + colonnes[i], ligne_, textes[i]);
    };
    const auto entete = [&] {
        sortie_.Gras(true);
        rangee(titres.Reference, titres.Valeur, titres.Face, titres.Categorie, titres.Type);
        sortie_.Gras(false);
        Avancer();
    };
    PageSuivanteSiBas();
    entete();
    for (const LigneTableau& ligne : lignes) {
        // Each new page repeats the header before the next row.
        if (ligne_ >= bas_) {
            sortie_.NouvellePage();
            ligne_ = haut_;
            entete();
        }
        rangee(ligne.Ref, ligne.Valeur, TexteFace(ligne.Face), ligne.Categorie, ligne.Type);
        Avancer();
    }
}
