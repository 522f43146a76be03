/*
 * Starts from the system's families and inserts Arial before the first family that sorts at or
 * after it, ignoring case.
 */
#include "ui/common/ListePolices.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

QString FamilleDonnee(const QString& nom) { return QFontInfo(QFont(nom)).family(); }

} // namespace

QStringList ListePolices()
{
    QStringList familles = QFontDatabase::families();
    const QString arial = "Arial";
    // Nothing is added when Arial is listed, or when it resolves to the same family as the name
    // "Tobrik sans police".
    if (familles.contains(arial) || FamilleDonnee(arial) == FamilleDonnee("Tobrik sans police"))
        return familles;
    auto place = familles.begin();
    while (place != familles.end() && QString::compare(*place, arial, Qt::CaseInsensitive) < 0)
        ++place;
    familles.insert(place, arial);
    return familles;
}
