/*
 * Builds a found file's row cells: its path text, its modification date as day/month/year and its
 * size text with the local decimal separator.
 */
#include "ui/common/LigneFichierTrouve.h"

#include "core/editor/TexteTaille.h"
#include "ui/common/CheminQt.h"
#include "ui/common/SeparateurDecimal.h"

#include <system_error>

QStringList LigneFichierTrouve(const std::filesystem::path& chemin)
{
    std::error_code erreur;
    const uintmax_t taille = std::filesystem::file_size(chemin, erreur);
    // A size that cannot be read shows as zero rather than failing the row.
    return {TexteChemin(chemin), DateFichier(chemin).toString("dd/MM/yyyy"),
            QString::fromStdString(TexteTaille(erreur ? 0 : taille, SeparateurDecimal()))};
}
