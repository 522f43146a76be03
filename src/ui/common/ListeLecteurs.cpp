/*
 * Builds the start list: the root first, then each volume's native path decoded as a Qt file name,
 * skipping any already listed.
 */
#include "ui/common/ListeLecteurs.h"

#include "core/common/SystemeDossiers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

QStringList LecteursDe(SystemeDossiers& systeme)
{
    QStringList lecteurs{QDir::rootPath()};
    for (const std::filesystem::path& volume : systeme.Volumes()) {
        const QString racine = QFile::decodeName(QByteArray::fromStdString(volume.native()));
        if (!lecteurs.contains(racine))
            lecteurs << racine;
    }
    return lecteurs;
}
