#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The editing actions of the mouse (ActionEnCours), compared exactly, case
// included.
namespace ActionsSouris {
inline constexpr std::string_view SelectionUnParUn = "SELECTION UN PAR UN";
inline constexpr std::string_view SelectionRectangle = "SELECTION RECTANGLE";
inline constexpr std::string_view SelectionRectangle2 = "SELECTION RECTANGLE2";
inline constexpr std::string_view Deplacer = "DEPLACER";
inline constexpr std::string_view Coller = "COLLER";
inline constexpr std::string_view Pointeur = "";
inline constexpr std::string_view DeplacerPiste = "DEPLACER PISTE";
inline constexpr std::string_view BougerNoeud = "BOUGER NOEUD";
inline constexpr std::string_view DeplacerComposant = "DEPLACER COMPOSANT";
inline constexpr std::string_view BougerPastille1 = "BOUGER PASTILLE1";
inline constexpr std::string_view BougerPastille2 = "BOUGER PASTILLE2";
inline constexpr std::string_view DeplacerTexteCuivre = "DEPLACER TEXTECUIVRE";
inline constexpr std::string_view CompoNonEtirable = "COMPO NON ETIRABLE";
inline constexpr std::string_view CompoEtirable = "COMPO ETIRABLE";
inline constexpr std::string_view CompoEtirable2 = "COMPO ETIRABLE2";
inline constexpr std::string_view Piste = "PISTE";
inline constexpr std::string_view Piste2 = "PISTE2";
inline constexpr std::string_view TexteCu = "TEXTECU";
inline constexpr std::string_view Origine = "ORIGINE";
} // namespace ActionsSouris

// The mouse modes (ModeSouris).
namespace ModesSouris {
inline constexpr int16_t SelectionMultiple = 0;
inline constexpr int16_t Pointeur = 1;
inline constexpr int16_t PlacerComposant = 2;
inline constexpr int16_t TracerPiste = 3;
} // namespace ModesSouris

// The mouse state of the main window, which owns it. Every click and move on
// the board picture is handed to the pending one-shot action or to the mode,
// and each mode chooses its branch by ActionEnCours.
struct EtatSouris {
    int16_t ModeSouris = ModesSouris::SelectionMultiple;
    // A one-shot action ("TEXTECU" or "ORIGINE") is pending: it holds
    // ActionEnCours, and ActionSuspendue keeps the action it interrupted.
    bool ActionPonctuelle = false;
    std::string ActionEnCours;
    std::string ActionSuspendue;
    // Corners of the selection rectangle of multiple selection, mil.
    int16_t RectSelX1 = 0;
    int16_t RectSelY1 = 0;
    int16_t RectSelX2 = 0;
    int16_t RectSelY2 = 0;
    int16_t RectSelX2Prec = 0;
    int16_t RectSelY2Prec = 0;
    // Reference point of what the mouse moves, mil: the floating group, or
    // the object dragged by the pointer; the centre of a group's rotations.
    int16_t PointRefX = 0;
    int16_t PointRefY = 0;
};
