/*
 * Gives each holder widget one QButtonGroup for the radio buttons it holds directly, found by
 * object name or made with the first button.
 */
#include "ui/common/GroupeOptions.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr char kNomGroupe[] = "GroupeOptions";

} // namespace

void JoindreGroupeOptions(QRadioButton& option)
{
    QWidget* cadre = option.parentWidget();
    if (!cadre)
        return;
    // Only direct children are searched, so the group of a nested frame is never reused for the
    // outer frame.
    auto* groupe = cadre->findChild<QButtonGroup*>(kNomGroupe, Qt::FindDirectChildrenOnly);
    if (!groupe) {
        // The holder is the group's parent, so the group lives and dies with it.
        groupe = new QButtonGroup(cadre);
        groupe->setObjectName(kNomGroupe);
    }
    groupe->addButton(&option);
}
