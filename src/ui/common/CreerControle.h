#pragma once

#include <QWidget>

#include <utility>

// A control of a window, created with its constructor's arguments before the
// parent, and named so that translation finds it.
template <class Controle, class... Arguments>
Controle* CreerControle(QWidget* parent, const char* nom, Arguments&&... arguments)
{
    auto* controle = new Controle(std::forward<Arguments>(arguments)..., parent);
    controle->setObjectName(nom);
    return controle;
}
