/*
 * Fills, marks, sorts and exports the bill-of-materials table. RemplirNomenclature builds one row
 * per component; ActualiserLigne writes the reference and value cells and can also refresh a row
 * alone. VerifierDoublons and TrierNomenclature work on the rows in place, and TexteNomenclature
 * turns the header and rows into tab-separated Windows-1252 text.
 */
#include "core/dossier/TableNomenclature.h"

#include "core/common/CodePage1252.h"
#include "core/common/NombreEnTete.h"
#include "core/language/Langue.h"
#include "core/model/Composant.h"
#include "core/model/TypeCompo.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

TableNomenclature RemplirNomenclature(const Liste<Composant>& composants, bool NomsAlias, const Langue& langue)
{
    TableNomenclature table;
    // The number column's header is a fixed text and is not translated.
    table.EnTete = {"N°",
                    langue.MessageLangue("Tobrik", "NomenclatureCateg"),
                    langue.MessageLangue("Tobrik", "NomenclatureType"),
                    langue.MessageLangue("Tobrik", "NomenclatureRef"),
                    langue.MessageLangue("Tobrik", "NomenclatureValeur"),
                    langue.MessageLangue("Tobrik", "Face")};
    for (std::size_t i = 0; i < composants.size(); ++i) {
        const Composant& composant = *composants[i];
        const TypeCompo& type = *composant.typec;
        LigneNomenclature ligne;
        // Numbers start at 1 in board order, and they travel with their row when it is sorted.
        ligne.Cellules[0] = std::to_string(i + 1);
        // NomsAlias picks the type's alias names for both the category and type cells.
        ligne.Cellules[1] = NomsAlias ? type.Categ_Alias : type.Categ;
        ligne.Cellules[2] = NomsAlias ? type.ID_Alias : type.ID;
        ligne.Cellules[5] = std::to_string(composant.Face);
        ActualiserLigne(ligne, composant);
        table.Lignes.push_back(std::move(ligne));
    }
    return table;
}

void ActualiserLigne(LigneNomenclature& ligne, const Composant& composant)
{
    ligne.Cellules[ColonneReference] = composant.Ref;
    ligne.Cellules[4] = composant.Valeur;
}

void VerifierDoublons(std::vector<LigneNomenclature>& lignes)
{
    // A row is marked when another holds the same reference: counted once.
    std::unordered_map<std::string_view, int> nombres;
    // The map's keys view the rows' own strings, so the rows must stay unchanged while it is in
    // use.
    for (const LigneNomenclature& ligne : lignes)
        ++nombres[ligne.Cellules[ColonneReference]];
    for (LigneNomenclature& ligne : lignes)
        ligne.Marquee = nombres[ligne.Cellules[ColonneReference]] > 1;
}

namespace {

// A cell as the grid's order compares it, read once.
struct CleCellule {
    NombreEnTete nombre;
    std::string_view texte;
};

// Each cell is parsed once into its key, so sorting n rows parses n cells rather than two per
// comparison.
CleCellule CleDe(const std::string& cellule) { return {LireNombreEnTete(cellule), cellule}; }

int ComparerCles(const CleCellule& a, const CleCellule& b)
{
    // Numeric order applies only when both cells read fully as numbers. For example, "10" against
    // "9" gives 1 by value, though as text "10" would come first.
    if (a.nombre.complet && b.nombre.complet)
        return a.nombre.valeur < b.nombre.valeur ? -1 : (b.nombre.valeur < a.nombre.valeur ? 1 : 0);
    const int ordre = a.texte.compare(b.texte);
    return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
}

} // namespace

int ComparerCellules(const std::string& a, const std::string& b) { return ComparerCles(CleDe(a), CleDe(b)); }

void TrierNomenclature(std::vector<LigneNomenclature>& lignes, int colonne)
{
    // Each cell is read once; the rows' positions are sorted, then the rows
    // moved once.
    std::vector<CleCellule> cles;
    cles.reserve(lignes.size());
    for (const LigneNomenclature& ligne : lignes)
        cles.push_back(CleDe(ligne.Cellules[colonne]));
    std::vector<std::size_t> ordre(lignes.size());
    for (std::size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::vector<std::size_t> tampon(ordre.size());
    // Bottom-up: runs of width 1, 2, 4... merged from `ordre` into `tampon`
    // and back, the left run winning ties so that equal keys keep their order.
    for (std::size_t largeur = 1; largeur < ordre.size(); largeur *= 2) {
        // Each pass merges neighbouring pairs of runs; a last run without a partner is copied
        // across unchanged by the tail loops.
        for (std::size_t debut = 0; debut < ordre.size(); debut += 2 * largeur) {
            const std::size_t milieu = std::min(debut + largeur, ordre.size());
            const std::size_t fin = std::min(debut + 2 * largeur, ordre.size());
            std::size_t g = debut, d = milieu, k = debut;
            while (g < milieu && d < fin)
                tampon[k++] = ComparerCles(cles[ordre[d]], cles[ordre[g]]) < 0 ? ordre[d++] : ordre[g++];
            while (g < milieu)
                tampon[k++] = ordre[g++];
            while (d < fin)
                tampon[k++] = ordre[d++];
        }
        // After every pass the merged order is back in `ordre`, so the result is there whatever
        // the number of passes.
        ordre.swap(tampon);
    }
    std::vector<LigneNomenclature> triees;
    triees.reserve(lignes.size());
    for (const std::size_t position : ordre)
        triees.push_back(std::move(lignes[position]));
    // With 0 or 1 rows no pass runs, and the rows are moved back in their own order.
    lignes = std::move(triees);
}

std::string TexteNomenclature(const TableNomenclature& table)
{
    std::string texte;
    auto ajouterLigne = [&texte](const std::array<std::string, 6>& cellules) {
        for (const std::string& cellule : cellules)
            texte += cellule + '\t';
        texte += "\r\n";
    };
    ajouterLigne(table.EnTete);
    for (const LigneNomenclature& ligne : table.Lignes)
        ajouterLigne(ligne.Cellules);
    // The whole text, header included, is converted in a single call.
    return VersCp1252(texte);
}
