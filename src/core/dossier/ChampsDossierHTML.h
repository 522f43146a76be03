#pragma once

#include "core/model/Html_Data.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The dossier settings as the wizard's controls hold them: each field of
// Html_Data has a control of the same name, and the values a control can
// take. The wizard copies the record into its controls and back through
// these tables, so no field is forgotten on either road.

// The drop-down lists' lengths and the scroll bars' ranges.
inline constexpr int16_t NombreZoomsApercu = 13;  // "Zoom X1/4" ... "Zoom X10"
inline constexpr int16_t NombreZoomsGrands = 10;  // "Zoom X1" ... "Zoom X10"
inline constexpr int16_t NombreAngles = 4;        // 0, 90, 180, 270 degrees
inline constexpr int16_t NombreTaillesTexte = 9;  // "4" ... "12"
inline constexpr int16_t CoeffMin = 50, CoeffMax = 200;
inline constexpr int16_t EcartMin = 10, EcartMax = 50;

// A check box (0, 1 or 2 for partly checked), a list index or a scroll-bar
// value, with the values its control can show.
struct ChampEntierDossier {
    std::string_view Nom;
    int16_t Html_Data::*Champ;
    int16_t Min;
    int16_t Max;
};

// An option button; the options of one group share its number.
struct ChampOptionDossier {
    std::string_view Nom;
    bool Html_Data::*Champ;
    int16_t Groupe;
};

struct ChampTexteDossier {
    std::string_view Nom;
    std::string Html_Data::*Champ;
};

std::span<const ChampEntierDossier> ChampsEntiersDossier();
std::span<const ChampOptionDossier> ChampsOptionsDossier();
std::span<const ChampTexteDossier> ChampsTextesDossier();

// The record as the controls can show it: a value outside its control's
// range takes its Reset value, field by field, and an option group with no
// option or several chosen takes its Reset values. A damaged document can
// hold such values; the others are kept as they are.
Html_Data ReglagesDansBornes(Html_Data reglages);
