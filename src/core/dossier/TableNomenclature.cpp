#include "core/dossier/TableNomenclature.h"

#include "core/common/CodePage1252.h"
#include "core/common/NombreEnTete.h"
#include "core/language/Langue.h"
#include "core/model/Composant.h"
#include "core/model/TypeCompo.h"

#include <algorithm>
#include <cstddef>

TableNomenclature RemplirNomenclature(const Liste<Composant>& composants, bool NomsAlias, const Langue& langue)
{
    TableNomenclature table;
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
        ligne.Cellules[0] = std::to_string(i + 1);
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
    for (LigneNomenclature& ligne : lignes)
        ligne.Marquee = false;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (lignes[i].Marquee)
            continue;
        const std::string& reference = lignes[i].Cellules[ColonneReference];
        for (std::size_t j = i + 1; j < lignes.size(); ++j)
            if (!lignes[j].Marquee && lignes[j].Cellules[ColonneReference] == reference) {
                lignes[j].Marquee = true;
                lignes[i].Marquee = true;
            }
    }
}

int ComparerCellules(const std::string& a, const std::string& b)
{
    const NombreEnTete na = LireNombreEnTete(a);
    const NombreEnTete nb = LireNombreEnTete(b);
    if (na.complet && nb.complet)
        return na.valeur < nb.valeur ? -1 : (nb.valeur < na.valeur ? 1 : 0);
    const int ordre = a.compare(b);
    return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
}

void TrierNomenclature(std::vector<LigneNomenclature>& lignes, int colonne)
{
    std::vector<LigneNomenclature> tampon(lignes.size());
    // Bottom-up: runs of width 1, 2, 4... merged from `lignes` into `tampon`
    // and back, the left run winning ties so that equal keys keep their order.
    for (std::size_t largeur = 1; largeur < lignes.size(); largeur *= 2) {
        for (std::size_t debut = 0; debut < lignes.size(); debut += 2 * largeur) {
            const std::size_t milieu = std::min(debut + largeur, lignes.size());
            const std::size_t fin = std::min(debut + 2 * largeur, lignes.size());
            std::size_t g = debut, d = milieu, k = debut;
            while (g < milieu && d < fin)
                tampon[k++] = ComparerCellules(lignes[d].Cellules[colonne], lignes[g].Cellules[colonne]) < 0
                                  ? std::move(lignes[d++])
                                  : std::move(lignes[g++]);
            while (g < milieu)
                tampon[k++] = std::move(lignes[g++]);
            while (d < fin)
                tampon[k++] = std::move(lignes[d++]);
        }
        lignes.swap(tampon);
    }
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
    return VersCp1252(texte);
}
