/*
 * Copies the artwork options from a window's controls into an ExempleTypon: the three slider
 * values, the engraving mode and the two check states.
 */
#include "ui/common/OptionsExemple.h"

#include <QRadioButton>
#include <QScrollBar>

ExempleTypon LireOptionsExemple(const OptionsExemple& options)
{
    ExempleTypon exemple;
    exemple.CoeffPastille = options.CoeffPastille.value();
    exemple.CoeffPiste = options.CoeffPiste.value();
    exemple.EcartPlanMasse = options.EcartPlanMasse.value();
    // The ground-plane button wins over Anglaise; with neither checked, the mode is normal.
    exemple.ModeGravure = options.PlanMasse.isChecked()  ? OptionsTypon::GravurePlanMasse
                          : options.Anglaise.isChecked() ? OptionsTypon::GravureAnglaise
                                                         : OptionsTypon::GravureNormale;
    exemple.Inverse = options.Inverse.isChecked();
    exemple.TexteNegatif = options.TexteNegatif.isChecked();
    return exemple;
}
