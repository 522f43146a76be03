#pragma once

#include <cstdint>

class BoiteMessage;
class DessinEdition;
class PlacementComposant;
class TracePiste;
struct EtatApplication;
struct EtatSouris;

// A mode button pressed (ImModeSouris_MouseDown), apart from what the window
// shows. Refused, with its message, under the rule of AccepterChangementMode:
// gives false and changes nothing. Otherwise the mode left lets go of its
// floating object (the component being placed is erased, a track in progress
// is dropped and erased; leaving the pointer the picture counts as clean, and
// the caller gives the pointer new empty floating objects), the new mode is
// set with its idle action, and the function gives true. The caller then
// brings the buttons, panels and menus up to date and, entering mode 2, runs
// the type list's choice (PlacementComposant::ChoisirType), which sets the
// placing action.
bool ChangerModeSouris(int16_t mode, bool styleRectangle, EtatSouris& souris, PlacementComposant& placement,
                       TracePiste& trace, EtatApplication& app, DessinEdition& dessin, BoiteMessage& boite);
