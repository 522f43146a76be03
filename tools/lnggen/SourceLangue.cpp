/*
 * Reads a language source folder into one SourceLangue: langue.txt supplies only the name, then
 * every other .txt file adds sections and cap, tip and msg records. Each file gets its own
 * LecteurFichierSource, which trims each line, skips blanks and comments, checks names and texts
 * against Windows-1252, and appends records to the shared SourceLangue. Any fault throws
 * ErreurSource prefixed with "file:line". Duplicates are checked only after every file is read, so
 * clashes between files are caught too.
 */
#include "SourceLangue.h"

#include "core/common/CodePage1252.h"
#include "core/common/CasseCp1252.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Compared with the decoded text's length in Windows-1252 characters, not with its UTF-8 byte
// count.
constexpr size_t kLongueurMax = 32767;

// Trims spaces and tabs only, so "  a b\t" gives "a b"; an all-blank line gives an empty view.
std::string_view SansEspaces(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    const auto fin = texte.find_last_not_of(" \t");
    return texte.substr(debut, fin - debut + 1);
}

class LecteurFichierSource {
public:
    LecteurFichierSource(const fs::path& chemin, SourceLangue& langue) : chemin_(chemin), langue_(langue) {}

    void Lire(bool fichierDuNom)
    {
        // Binary mode keeps a CR, which is stripped below, so LF and CR LF files both read the
        // same.
        std::ifstream fichier(chemin_, std::ios::binary);
        if (!fichier)
            throw ErreurSource(chemin_.string() + ": cannot be read");
        std::string ligne;
        while (std::getline(fichier, ligne)) {
            // Counted before any skip, so the origin matches the line number an editor shows.
            ++numero_;
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            const std::string_view utile = SansEspaces(ligne);
            // A '#' counts only as the first non-blank character; a '#' later in a text is kept.
            if (utile.empty() || utile.front() == '#')
                continue;
            if (fichierDuNom)
                LireNom(utile);
            else
                LireLigne(utile);
        }
    }

private:
    [[noreturn]] void Erreur(const std::string& message) const { throw ErreurSource(Origine() + ": " + message); }

    std::string Origine() const { return chemin_.string() + ":" + std::to_string(numero_); }

    void LireNom(std::string_view ligne)
    {
        const auto egal = ligne.find('=');
        // The key must be exactly "name", lower case.
        if (egal == std::string_view::npos || SansEspaces(ligne.substr(0, egal)) != "name")
            Erreur("expected 'name = <language name>'");
        if (!langue_.nom.empty())
            Erreur("the language name is given twice");
        langue_.nom = Nom(SansEspaces(ligne.substr(egal + 1)), "language name");
    }

    void LireLigne(std::string_view ligne)
    {
        if (ligne.front() == '[') {
            if (ligne.back() != ']')
                Erreur("a section line ends with ']'");
            // "[ Main ]" gives section "Main". A new reader starts with no section, so each file
            // must open its own before its first record.
            section_ = Nom(SansEspaces(ligne.substr(1, ligne.size() - 2)), "section name");
            return;
        }
        // The first '=' splits the line, so a text may hold further '=' signs.
        const auto egal = ligne.find('=');
        if (egal == std::string_view::npos)
            Erreur("expected 'cap', 'tip' or 'msg', a name, '=' and a text");
        const std::string_view tete = SansEspaces(ligne.substr(0, egal));
        // "cap cmdOk = OK" gives word "cap" and target "cmdOk"; "cap = Title" leaves the target
        // empty.
        const std::string_view mot = tete.substr(0, tete.find_first_of(" \t"));
        const std::string_view cible = SansEspaces(tete.substr(mot.size()));
        if (section_.empty())
            Erreur("a record comes before the first [section]");

        EnregistrementSource enregistrement;
        enregistrement.section = section_;
        // Trimmed like the rest of the line, so an edge space must be written \s.
        enregistrement.texte = Texte(SansEspaces(ligne.substr(egal + 1)));
        enregistrement.origine = Origine();
        if (mot == "msg") {
            enregistrement.sorte = 3;
            enregistrement.cible = Nom(cible, "message key");
        } else if (mot == "cap" || mot == "tip") {
            enregistrement.propriete = mot == "cap" ? "Caption" : "ToolTipText";
            LireControle(cible, enregistrement);
        } else {
            Erreur("unknown record '" + std::string(mot) + "': use cap, tip or msg");
        }
        langue_.enregistrements.push_back(std::move(enregistrement));
    }

    // "Name" (kind 1), "Name(i)" (kind 2), or nothing for the window itself.
    void LireControle(std::string_view cible, EnregistrementSource& enregistrement)
    {
        // Set before the checks, so a plain name or an empty target for the window stays kind 1.
        enregistrement.sorte = 1;
        if (cible.empty() || cible.back() != ')') {
            if (!cible.empty())
                enregistrement.cible = Nom(cible, "control name");
            return;
        }
        const auto parenthese = cible.find('(');
        if (parenthese == std::string_view::npos)
            Erreur("a control-array element is written Name(index)");
        // For "Opt(3)" the '(' is at 3 and the size is 6, so the digits are substr(4, 1) = "3".
        const std::string_view chiffres = cible.substr(parenthese + 1, cible.size() - parenthese - 2);
        int index = -1;
        const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), index);
        // Empty digits, trailing characters or a negative value all fail here.
        if (erreur != std::errc() || fin != chiffres.data() + chiffres.size() || index < 0 || index > 32767)
            Erreur("the index of a control-array element is a number from 0 to 32767");
        enregistrement.sorte = 2;
        enregistrement.index = index;
        enregistrement.cible = Nom(cible.substr(0, parenthese), "control name");
    }

    // Names are written between double quotes in the language file.
    std::string Nom(std::string_view nom, const char* quoi) const
    {
        if (nom.empty())
            Erreur(std::string("empty ") + quoi);
        // The check is byte-wise; bytes of 0x80 and above pass on to the code page check.
        if (std::any_of(nom.begin(), nom.end(), [](char c) { return c == '"' || static_cast<unsigned char>(c) < 0x20; }))
            Erreur(std::string("a ") + quoi + " holds no double quote and no control character");
        VerifierCodePage(nom);
        return std::string(nom);
    }

    std::string Texte(std::string_view source) const
    {
        std::string texte;
        for (size_t i = 0; i < source.size(); ++i) {
            if (source[i] != '\\') {
                texte += source[i];
                continue;
            }
            // A lone backslash at the end reads as '\0' and so falls into the unknown escape
            // error.
            const char suivant = i + 1 < source.size() ? source[++i] : '\0';
            if (suivant == 'n')
                texte += "\r\n";
            else if (suivant == 's')
                texte += ' ';
            else if (suivant == '\\')
                texte += '\\';
            else
                Erreur("unknown escape in a text: use \\n, \\s or \\\\");
        }
        VerifierCodePage(texte);
        // Measured after decoding, so each \n counts as two characters, CR and LF.
        if (LongueurCp1252(texte) > kLongueurMax)
            Erreur("a text holds at most 32767 characters");
        return texte;
    }

    void VerifierCodePage(std::string_view utf8) const
    {
        // Anything that does not come back unchanged from Windows-1252 to UTF-8 is refused.
        if (DepuisCp1252(VersCp1252(utf8)) != utf8)
            Erreur("not valid UTF-8, or a character that Windows-1252 lacks");
    }

    fs::path chemin_;
    // The SourceLangue belongs to the caller and must outlive the reader.
    SourceLangue& langue_;
    std::string section_;
    int numero_ = 0;
};

// Two records that set the same thing would leave the winner to file order;
// the sources are edited by several people, so such a clash is refused.
void RefuserDoublons(const SourceLangue& langue)
{
    using Cle = std::tuple<int, std::string, std::string, int, std::string>;
    std::map<Cle, const EnregistrementSource*> vus;
    for (const EnregistrementSource& e : langue.enregistrements) {
        // Section and key are found without regard to case; controls by their exact name.
        const std::string cible = e.sorte == 3 ? Majuscules(e.cible) : e.cible;
        // Messages have index 0 and no property, so only a repeated key clashes, while cap and tip
        // of one control stay apart.
        const Cle cle{e.sorte, Majuscules(e.section), cible, e.index, e.propriete};
        // The first record stays in the map; the error names the later one and points back to the
        // first.
        const auto [place, nouveau] = vus.emplace(cle, &e);
        if (!nouveau)
            throw ErreurSource(e.origine + ": already given at " + place->second->origine);
    }
}

} // namespace

SourceLangue LireSourceLangue(const fs::path& dossier)
{
    SourceLangue langue;
    const fs::path fichierNom = dossier / "langue.txt";
    if (!fs::is_regular_file(fichierNom))
        throw ErreurSource(fichierNom.string() + ": missing (it names the language)");
    LecteurFichierSource(fichierNom, langue).Lire(true);
    // A langue.txt made only of blanks and comments gets here.
    if (langue.nom.empty())
        throw ErreurSource(fichierNom.string() + ": no 'name = ...' line");

    std::vector<fs::path> fichiers;
    // directory_iterator throws filesystem_error, which the caller handles.
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier))
        if (entree.is_regular_file() && entree.path().extension() == ".txt" && entree.path().filename() != "langue.txt")
            fichiers.push_back(entree.path());
    // Sorting fixes the record order and the origin reported for a duplicate, whatever order the
    // directory lists its files.
    std::sort(fichiers.begin(), fichiers.end());
    for (const fs::path& fichier : fichiers)
        LecteurFichierSource(fichier, langue).Lire(false);
    RefuserDoublons(langue);
    return langue;
}
