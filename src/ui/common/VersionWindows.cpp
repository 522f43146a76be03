/*
 * Gives the running system's readable name from Qt and an empty service-pack text.
 */
#include "ui/common/VersionWindows.h"

#include <QString>
#include <QSysInfo>

std::string VersionWindows(std::string& servicePack)
{
    servicePack.clear();
    return QSysInfo::prettyProductName().toStdString();
}
