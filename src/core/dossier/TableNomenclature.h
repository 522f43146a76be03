#pragma once

#include "core/dossier/LigneNomenclature.h"
#include "core/model/Liste.h"

#include <array>
#include <string>
#include <vector>

class Langue;
struct Composant;

// The bill of materials as a table: the header row and one row per component
// of the board, in board order, none marked.
struct TableNomenclature {
    std::array<std::string, 6> EnTete;
    std::vector<LigneNomenclature> Lignes;
};

// The column that holds the reference, where duplicates are marked.
constexpr int ColonneReference = 3;

TableNomenclature RemplirNomenclature(const Liste<Composant>& composants, bool NomsAlias, const Langue& langue);

// The reference and value cells of a row rewritten from its component.
void ActualiserLigne(LigneNomenclature& ligne, const Composant& composant);

// Marks every reference that occurs on two or more rows (compared byte for
// byte: case and spaces count, empty references are equal) and unmarks all
// others.
void VerifierDoublons(std::vector<LigneNomenclature>& lignes);

// The grid's generic order of two cells: by value when both read as numbers
// in full, else as texts. Negative, zero or positive.
int ComparerCellules(const std::string& a, const std::string& b);

// Sorts the rows by one column, ascending, stable. The comparison is not a
// strict weak order on a column that mixes numbers and texts, so the rows go
// through a merge sort of our own, which stays in bounds whatever it answers.
void TrierNomenclature(std::vector<LigneNomenclature>& lignes, int colonne);

// The export: a line per row, header first, every cell followed by a TAB,
// CR LF line ends, in Windows-1252.
std::string TexteNomenclature(const TableNomenclature& table);
