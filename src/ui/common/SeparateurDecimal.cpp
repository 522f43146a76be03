/*
 * Returns the default locale's decimal separator as a single char, falling back to a full stop.
 */
#include "ui/common/SeparateurDecimal.h"

#include <QLocale>
#include <QString>

char SeparateurDecimal()
{
    const QString separateur = QLocale().decimalPoint();
    return separateur.size() == 1 && separateur[0].unicode() < 128 ? separateur[0].toLatin1() : '.';
}
