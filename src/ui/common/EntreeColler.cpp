#include "ui/common/EntreeColler.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QString>
#include <QVariant>

#include <utility>

QAction* EntreeLibellee(const QMenu& menu, const QString& libelle)
{
    for (QAction* entree : menu.actions())
        if (entree->text().section(u'\t', 0, 0) == libelle)
            return entree;
    return nullptr;
}

QAction* EntreeColler(const QMenu& menu, const char* contexte)
{
    return EntreeLibellee(menu, QCoreApplication::translate(contexte, "&Paste"));
}

void DetournerEntreeColler(QAction& entree, QObject& auteur, std::function<void()> coller)
{
    // A menu shown again, or kept by its box, is rewired at its first
    // showing only: each rewiring would add a paste.
    static const char* const detournee = "tobrikCollageDetourne";
    if (entree.property(detournee).toBool())
        return;
    entree.setProperty(detournee, true);
    QObject::disconnect(&entree, &QAction::triggered, &auteur, nullptr);
    QObject::connect(&entree, &QAction::triggered, &auteur, std::move(coller));
}
