#pragma once

#include "core/render/ExempleTypon.h"

class QRadioButton;
class QScrollBar;

// The artwork options as every window offering them lays them out; each
// window names its own controls, the example reads them the same way.
struct OptionsExemple {
    const QScrollBar& CoeffPastille;
    const QScrollBar& CoeffPiste;
    const QScrollBar& EcartPlanMasse;
    const QRadioButton& PlanMasse;
    const QRadioButton& Anglaise;
    const QRadioButton& Inverse;
    const QRadioButton& TexteNegatif;
};

ExempleTypon LireOptionsExemple(const OptionsExemple& options);
