#pragma once

struct ReglagesDossier;

// The steps of a run, the maximum of its overall bar: the start, the page
// head, and each section and sub-step that the settings ask for. The font
// sentence and the second extra file take none.
int NombreEtapesDossier(const ReglagesDossier& reglages);
