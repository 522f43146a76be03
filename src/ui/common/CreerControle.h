#pragma once

#include "ui/common/GroupeOptions.h"

#include <QRadioButton>
#include <QWidget>

#include <type_traits>
#include <utility>

// A control of a window, created with its constructor's arguments before the
// parent, and named so that translation finds it. An option button joins the
// group of the options its parent holds.
template <class Controle, class... Arguments>
Controle* CreerControle(QWidget* parent, const char* nom, Arguments&&... arguments)
{
    auto* controle = new Controle(std::forward<Arguments>(arguments)..., parent);
    controle->setObjectName(nom);
    if constexpr (std::is_base_of_v<QRadioButton, Controle>)
        JoindreGroupeOptions(*controle);
    return controle;
}
