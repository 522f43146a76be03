#include "ui/common/LigneFichierTrouve.h"

#include "core/editor/TexteTaille.h"
#include "ui/common/SeparateurDecimal.h"

#include <QDateTime>
#include <QFileInfo>

QStringList LigneFichierTrouve(const std::filesystem::path& chemin)
{
    const QString texte = QString::fromStdString(chemin.string());
    const QFileInfo fichier(texte);
    return {texte, fichier.lastModified().date().toString("dd/MM/yyyy"),
            QString::fromStdString(TexteTaille(static_cast<uintmax_t>(fichier.size()), SeparateurDecimal()))};
}
