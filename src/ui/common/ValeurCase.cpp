/*
 * Maps Qt check states to the settings' values 0, 1 and 2, and back.
 */
#include "ui/common/ValeurCase.h"

#include <QCheckBox>

int16_t ValeurCase(const QCheckBox& caseACocher)
{
    switch (caseACocher.checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        // Unchecked falls through to the final return 0, which also covers any state the switch
        // does not name.
        break;
    }
    return 0;
}

void ReglerCase(QCheckBox& caseACocher, int16_t valeur)
{
    caseACocher.setCheckState(valeur == 1 ? Qt::Checked : valeur == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
