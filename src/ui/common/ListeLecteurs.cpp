#include "ui/common/ListeLecteurs.h"

#include <QDir>
#include <QStorageInfo>
#include <QStringList>

QStringList ListerLecteurs()
{
    QStringList lecteurs{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !lecteurs.contains(volume.rootPath()))
            lecteurs << volume.rootPath();
    return lecteurs;
}
