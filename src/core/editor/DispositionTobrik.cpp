/*
 * Computes where the main window's controls go: a fixed design layout, then, for a larger client
 * area, the growth handed to the side panel, the status bar, the board picture and its scroll
 * bars, and last any extra panel width taken from the left of the board picture.
 */
#include "core/editor/DispositionTobrik.h"

#include <algorithm>

DispositionTobrik DispositionConception()
{
    DispositionTobrik d;
    // Mode buttons every 540 twips from 80: lefts 80, 620, 1160, 1700.
    for (int i = 0; i < 4; ++i)
        d.ImModeSouris[static_cast<std::size_t>(i)] = {80.0 + 540.0 * i, 80, 465, 465};
    d.Params = {2340, 60, 6975, 495};
    d.LabelZoom = {120, 120, 855, 255};
    d.LabelGrille = {1080, 120, 1755, 255};
    for (int i = 0; i < 4; ++i)
        d.LabelLayer[static_cast<std::size_t>(i)] = {2940.0 + 480.0 * i, 120, 495, 255};
    d.LabelPosition = {4980, 120, 2505, 255};
    d.OptionsMode = {60, 660, 2115, 5352};
    d.ImagePCB = {2340, 660, 6612, 4995};
    d.BarreY = {9000, 660, 315, 4995};
    d.BarreX = {2340, 5700, 6612, 315};
    return d;
}

std::optional<DispositionTobrik> DisposerTobrik(double largeur, double hauteur, double largeurPanneaux)
{
    if (largeur < DispositionTobrik::LargeurConception || hauteur < DispositionTobrik::HauteurConception)
        return std::nullopt;
    const double dx = largeur - DispositionTobrik::LargeurConception;
    const double dy = hauteur - DispositionTobrik::HauteurConception;
    DispositionTobrik d = DispositionConception();
    d.OptionsMode.Height += dy;
    d.Params.Width += dx;
    d.ImagePCB.Width += dx;
    d.ImagePCB.Height += dy;
    // The vertical bar slides right and the horizontal bar down by the growth, so both stay
    // against the picture's grown edges.
    d.BarreY.Left += dx;
    d.BarreY.Height += dy;
    d.BarreX.Top += dy;
    d.BarreX.Width += dx;
    // The design suits its own small font; a larger one needs wider panels,
    // which the board picture makes room for.
    const double surplus = std::clamp(largeurPanneaux - d.OptionsMode.Width, 0.0, d.ImagePCB.Width);
    // Example: panels needing 2615 against a width of 2115 give a surplus of 500; the clamp keeps
    // it at zero when less is needed and never above the picture width, so that width stays at
    // least zero.
    d.OptionsMode.Width += surplus;
    d.ImagePCB.Left += surplus;
    d.ImagePCB.Width -= surplus;
    d.BarreX.Left += surplus;
    d.BarreX.Width -= surplus;
    return d;
}
