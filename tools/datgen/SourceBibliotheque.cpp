/*
 * Parses the line-based text source of the component library into TypeCompo objects.
 * LireSourceBibliotheque cuts the text into trimmed lines, skips blank lines and '#' lines, and
 * keeps the type that is open between "type" and "fin". Each line inside a type becomes a Ligne,
 * which splits it into words and turns any bad word into an ErreurSource naming the file and line.
 * LireLigneType then dispatches the line on its first word. LireDossierSource runs this over the
 * .txt files of a folder and joins the results, and the first fault ends everything with the
 * exception.
 */
#include "SourceBibliotheque.h"

#include "core/common/FichierDisque.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The position in this array is the Typ handed to AddSolide (boite 0 … disque 7), so reordering it
// changes every solid's kind.
constexpr std::array<std::string_view, 8> GenresSolide = {
    "boite", "cylindre-couche", "cylindre-debout", "tore-debout", "tore-couche", "segment", "croix", "disque"};
// Shape codes without hole; a drilled pad is the code plus one.
constexpr std::array<std::pair<std::string_view, int16_t>, 4> FormesPastille = {
    {{"rond", 0}, {"carre", 2}, {"rect", 4}, {"rect90", 6}}};

std::string_view Rogner(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(" \t\r");
    // A line of blanks only gives an empty view, which the reader skips.
    if (debut == std::string_view::npos)
        return {};
    const auto fin = texte.find_last_not_of(" \t\r");
    return texte.substr(debut, fin - debut + 1);
}

std::vector<std::string_view> Mots(std::string_view ligne)
{
    std::vector<std::string_view> mots;
    size_t position = 0;
    while (true) {
        position = ligne.find_first_not_of(" \t", position);
        if (position == std::string_view::npos)
            return mots;
        // find_first_of returns npos after the last word; min turns that into the line's end.
        const size_t fin = std::min(ligne.find_first_of(" \t", position), ligne.size());
        mots.push_back(ligne.substr(position, fin - position));
        position = fin;
    }
}

// One line of the source being read, with what it needs to report a fault.
class Ligne {
public:
    // Keeps a reference to `fichier` and views of `texte`, so both must outlive the Ligne. In
    // LireSourceBibliotheque each Ligne lives for a single loop turn.
    Ligne(const std::string& fichier, int numero, std::string_view texte)
        : fichier_(fichier), numero_(numero), texte_(texte), mots_(Mots(texte))
    {
    }

    [[noreturn]] void Echouer(const std::string& raison) const
    {
        throw ErreurSource(fichier_ + ":" + std::to_string(numero_) + ": " + raison);
    }

    std::string_view Mot(size_t i) const
    {
        // The message counts words from 1, so Mot(0) reports "word 1".
        if (i >= mots_.size())
            Echouer("word " + std::to_string(i + 1) + " is missing");
        return mots_[i];
    }
    size_t NombreDeMots() const { return mots_.size(); }

    long Nombre(size_t i, long minimum, long maximum) const
    {
        const std::string_view mot = Mot(i);
        long valeur = 0;
        const auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
        // from_chars must take up the whole word, so "12mm" fails, and so does a leading '+',
        // which from_chars does not accept.
        if (erreur != std::errc() || fin != mot.data() + mot.size())
            Echouer("\"" + std::string(mot) + "\" is not a whole number");
        if (valeur < minimum || valeur > maximum)
            Echouer(std::string(mot) + " lies outside " + std::to_string(minimum) + " to " + std::to_string(maximum));
        return valeur;
    }
    int16_t Entier(size_t i) const
    {
        // The range check in Nombre makes the cast to int16_t lossless.
        return static_cast<int16_t>(Nombre(i, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
    }

    // "fr | en" after the keyword.
    std::pair<std::string, std::string> DeuxLangues() const
    {
        // Takes the raw text after the keyword rather than its words, so names may hold spaces.
        // Example: "nom Diode LED | LED diode" gives {"Diode LED", "LED diode"}.
        const std::string_view reste = Rogner(texte_.substr(Mot(0).size()));
        const auto barre = reste.find('|');
        // Exactly one bar is required; none or two is a fault.
        if (barre == std::string_view::npos || reste.find('|', barre + 1) != std::string_view::npos)
            Echouer("expected \"French | English\"");
        return {std::string(Rogner(reste.substr(0, barre))), std::string(Rogner(reste.substr(barre + 1)))};
    }

    // "trou <d>" at word i, if present: the pad's Typ (odd when drilled) and
    // hole diameter.
    std::pair<int16_t, int16_t> FormeEtTrou(size_t iForme, size_t iTrou) const
    {
        const auto forme = std::find_if(FormesPastille.begin(), FormesPastille.end(),
                                        [&](const auto& f) { return f.first == Mot(iForme); });
        if (forme == FormesPastille.end())
            Echouer("unknown pad shape \"" + std::string(Mot(iForme)) + "\"");
        // Example: "pastille rond 0 0 60" has 5 words, which equals iTrou, so it gives Typ 0 and
        // no hole. "pastille carre 0 0 60 trou 30" gives Typ 3 and a hole of 30.
        if (NombreDeMots() == iTrou)
            return {forme->second, 0};
        if (NombreDeMots() != iTrou + 2 || Mot(iTrou) != "trou")
            Echouer("expected nothing more, or \"trou <diameter>\"");
        return {static_cast<int16_t>(forme->second + 1), static_cast<int16_t>(Nombre(iTrou + 1, 1, 32767))};
    }

private:
    const std::string& fichier_;
    int numero_;
    std::string_view texte_;
    std::vector<std::string_view> mots_;
};

void LireSolide(const Ligne& l, TypeCompo& type)
{
    // Word 1 is the kind, and words 2 to 7 are the six values passed first to AddSolide. "angle
    // <a>" may follow at word 8.
    const auto genre = std::find(GenresSolide.begin(), GenresSolide.end(), l.Mot(1));
    if (genre == GenresSolide.end())
        l.Echouer("unknown solid \"" + std::string(l.Mot(1)) + "\"");
    size_t i = 8;
    int16_t angle = 0;
    if (l.Mot(i) == "angle") {
        angle = l.Entier(i + 1);
        i += 2;
    }
    // Example: "solide boite 0 0 0 10 10 10 couleur 255 0 0" has 12 words, i stays 8, and 12 = 8 +
    // 4 passes.
    if (l.Mot(i) != "couleur" || l.NombreDeMots() != i + 4)
        l.Echouer("expected \"couleur <red> <green> <blue>\" at the end");
    // Packed as red + 256 × green + 65536 × blue; "couleur 0 255 0" gives 65280.
    const long couleur = l.Nombre(i + 1, 0, 255) + 256 * l.Nombre(i + 2, 0, 255) + 65536 * l.Nombre(i + 3, 0, 255);
    type.AddSolide(l.Entier(2), l.Entier(3), l.Entier(4), l.Entier(5), l.Entier(6), l.Entier(7), angle,
                   static_cast<int16_t>(genre - GenresSolide.begin()), static_cast<int32_t>(couleur));
}

void LireRangee(const Ligne& l, TypeCompo& type)
{
    // Layout: "rangee <count> <shape> <x> <y> <dx> <dy> <size> [trou <d>]". Three pads from x 0
    // with dx 100 land at 0, 100 and 200.
    const long nombre = l.Nombre(1, 1, 100);
    const auto [typ, trou] = l.FormeEtTrou(2, 8);
    for (long i = 0; i < nombre; ++i) {
        // Computed in long, so a row that leaves the 16-bit range is caught before the cast.
        const long x = l.Entier(3) + i * l.Entier(5);
        const long y = l.Entier(4) + i * l.Entier(6);
        if (x < std::numeric_limits<int16_t>::min() || x > std::numeric_limits<int16_t>::max() ||
            y < std::numeric_limits<int16_t>::min() || y > std::numeric_limits<int16_t>::max())
            l.Echouer("the row runs beyond 16-bit coordinates");
        type.AddPastille(static_cast<int16_t>(x), static_cast<int16_t>(y), typ, l.Entier(7), trou);
    }
}

// A lead from each pad of a range to the pad's position moved by (dx, dy), at
// height z.
void LirePattes(const Ligne& l, TypeCompo& type)
{
    // Pad numbers may only reach the number of pads read so far, so a "pattes" line must come
    // after its pads, and the last number may not be below the first.
    const long premiere = l.Nombre(1, 1, static_cast<long>(type.Liste_Pastille.size()));
    const long derniere = l.Nombre(2, premiere, static_cast<long>(type.Liste_Pastille.size()));
    if (l.NombreDeMots() != 6)
        l.Echouer("expected \"pattes <first pad> <last pad> <dx> <dy> <z>\"");
    for (long n = premiere; n <= derniere; ++n) {
        const Pastille& p = *type.PastilleNumero(static_cast<int>(n));
        type.AddPatte(static_cast<int16_t>(p.X + l.Entier(3)), static_cast<int16_t>(p.Y + l.Entier(4)), l.Entier(5),
                      static_cast<int16_t>(n));
    }
}

void LireLigneType(const Ligne& l, TypeCompo& type)
{
    const std::string_view mot = l.Mot(0);
    // "etirable" and "patte" need an exact word count; any other count falls through to "unknown
    // line".
    if (mot == "nom")
        std::tie(type.ID, type.ID_Alias) = l.DeuxLangues();
    else if (mot == "categorie")
        std::tie(type.Categ, type.Categ_Alias) = l.DeuxLangues();
    else if (mot == "etirable" && l.NombreDeMots() == 1)
        type.Etirable = true;
    else if (mot == "solide")
        LireSolide(l, type);
    else if (mot == "pastille") {
        const auto [typ, trou] = l.FormeEtTrou(1, 5);
        type.AddPastille(l.Entier(2), l.Entier(3), typ, l.Entier(4), trou);
    } else if (mot == "rangee")
        LireRangee(l, type);
    else if (mot == "patte" && l.NombreDeMots() == 5)
        type.AddPatte(l.Entier(2), l.Entier(3), l.Entier(4), l.Entier(1));
    else if (mot == "pattes")
        LirePattes(l, type);
    else
        l.Echouer("unknown line \"" + std::string(mot) + "\"");
}

} // namespace

Liste<TypeCompo> LireSourceBibliotheque(std::string_view texte, const std::string& nomFichier)
{
    Liste<TypeCompo> types;
    std::shared_ptr<TypeCompo> courant;
    int numero = 0;
    while (!texte.empty()) {
        // Lines are cut on '\n' alone; Rogner then drops a trailing '\r'. The min in remove_prefix
        // covers a last line that has no newline.
        const size_t finLigne = std::min(texte.find('\n'), texte.size());
        const std::string_view brute = Rogner(texte.substr(0, finLigne));
        texte.remove_prefix(std::min(finLigne + 1, texte.size()));
        // Counts every line, skipped ones too, so the numbers in messages match the file's own
        // lines.
        ++numero;
        if (brute.empty() || brute.front() == '#')
            continue;
        const Ligne ligne(nomFichier, numero, brute);
        // Only the first word of a "type" or "fin" line is looked at.
        if (ligne.Mot(0) == "type") {
            if (courant)
                ligne.Echouer("\"type\" inside a type: \"fin\" is missing");
            courant = std::make_shared<TypeCompo>();
        } else if (!courant) {
            ligne.Echouer("outside a type: \"type\" is missing");
        } else if (ligne.Mot(0) == "fin") {
            // A moved-from shared_ptr is null, which closes the type so that the next "type" is
            // accepted.
            types.push_back(std::move(courant));
        } else {
            LireLigneType(ligne, *courant);
        }
    }
    if (courant)
        throw ErreurSource(nomFichier + ": the last type has no \"fin\"");
    return types;
}

Liste<TypeCompo> LireDossierSource(const std::filesystem::path& dossier)
{
    std::vector<std::filesystem::path> fichiers;
    // Only regular files with the .txt extension directly in the folder are read; subfolders and
    // other files are ignored.
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (entree.is_regular_file() && entree.path().extension() == ".txt")
            fichiers.push_back(entree.path());
    // Sorting makes the order of the types independent of the order in which the folder is listed.
    std::sort(fichiers.begin(), fichiers.end());

    Liste<TypeCompo> types;
    for (const auto& fichier : fichiers) {
        const auto texte = LireFichierEntier(fichier);
        if (!texte)
            throw ErreurSource(fichier.string() + ": cannot be read");
        // Messages name the file by its name alone, without the folder.
        const auto lus = LireSourceBibliotheque(*texte, fichier.filename().string());
        // Types of later files follow those of earlier ones; name clashes across files are left to
        // ControlerBibliotheque.
        types.insert(types.end(), lus.begin(), lus.end());
    }
    return types;
}
