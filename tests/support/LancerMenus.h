#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

#include <functional>
#include <set>

// Runs every named command of a window's menus once, a disabled one too, so
// that each window it opens stands loaded; the commands named in `exclues`
// (quitting, a chooser that would wait) are left alone. `apres`, when given,
// runs after each command.
inline void LancerMenus(QWidget& fenetre, const std::set<QString>& exclues, const std::function<void()>& apres = {})
{
    for (QAction* action : fenetre.findChildren<QAction*>()) {
        if (action->objectName().isEmpty() || exclues.count(action->objectName()) || action->menu())
            continue;
        const bool etait = action->isEnabled();
        action->setEnabled(true);
        action->trigger();
        action->setEnabled(etait);
        if (apres)
            apres();
    }
}
