#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SortieFeuille;

// True for the characters after which a line of the information sheet may
// break; a character that Windows-1252 lacks counts as a letter.
bool IsCutChar(char32_t caractere);

// One row of the component table of the information sheet.
struct LigneTableau {
    std::string Ref;
    std::string Valeur;
    int Face = 1;
    std::string Categorie;
    std::string Type;
};

// The headers of the component table, in column order.
struct TitresTableau {
    std::string Reference;
    std::string Valeur;
    std::string Face;
    std::string Categorie;
    std::string Type;
};

// The table's order: two passes of selection sort by exchange, by reference
// then by face; exchanges do not keep the reference order within a face.
void TrierTableau(std::vector<LigneTableau>& lignes);

// The text of a face code in the table; nothing for a code it does not know.
std::string_view TexteFace(int face);

// The information sheet's text layout on a page, in printer pixels: word wrap
// with "~" for split words, page breaks at the bottom limit, the information
// list and the component table.
class FeuilleInfos {
public:
    struct Zone {
        int32_t Gauche = 0;
        int32_t Haut = 0;
        int32_t Largeur = 0;
        int32_t Hauteur = 0;
    };

    // The zone is the printable area; the sheet keeps a tenth of its width as
    // margin on all four sides.
    FeuilleInfos(SortieFeuille& sortie, Zone imprimable);

    void PrintString(std::string_view chaine, int32_t xTab, bool avecCrLf);
    void PrintListe(const std::vector<std::string>& titres, const std::vector<std::string>& valeurs);
    void PrintTableau(std::vector<LigneTableau> lignes, const TitresTableau& titres);
    // One empty line.
    void Sauter() { PrintString({}, 0, true); }

    int32_t PositionLigne() const { return ligne_; }
    int32_t Gauche() const { return gauche_; }
    int32_t Haut() const { return haut_; }
    int32_t Bas() const { return bas_; }
    int32_t LargeurTexte() const { return largeurTexte_; }

private:
    int32_t HauteurLigne();
    int32_t LargeurArrondie(std::string_view texte);
    void ImprimerLigne(std::string_view texte, int32_t xTab);
    void ImprimerEnveloppe(std::string_view chaine, int32_t xTab);
    void ImprimerLignes(std::string_view chaine, int32_t xTab);
    void Avancer() { ligne_ += HauteurLigne(); }
    void PageSuivanteSiBas();

    SortieFeuille& sortie_;
    int32_t gauche_;
    int32_t haut_;
    int32_t bas_;
    int32_t largeurTexte_;
    int32_t ligne_;
};
