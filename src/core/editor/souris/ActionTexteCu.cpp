/*
 * Places a floating copper text with the mouse as a one-shot action. Each move redraws its ghost
 * with the panel's angle and face. A non-left click rotates the text and writes the angle back to
 * the panel. The left click draws it, appends it to the board, resets undo to it and starts a
 * fresh floating text.
 */
#include "core/editor/souris/ActionTexteCu.h"

#include "core/common/NombresSaisis.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/FantomeSouris.h"
#include "core/editor/RotationSouris.h"
#include "core/editor/souris/ActionPonctuelle.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/model/EtatApplication.h"

ActionTexteCu::ActionTexteCu(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre)
    : ModeFenetre(souris, app, fenetre)
{
}

void ActionTexteCu::Entrer() { fenetre_.RedessinerCircuit(); }

void ActionTexteCu::Bouger(int16_t px, int16_t py, int16_t, int16_t)
{
    const PanneauTexteCu panneau = fenetre_.LirePanneauTexteCu();
    // The ghost is erased at its old place before Placer moves it, then shown at the new one.
    EffacerFantome(*TexteCuFlottant, app_.Vue, fenetre_);
    Placer(px, py, LireAngle(panneau.MT_Angle), panneau.MT_Face);
    MontrerFantome(*TexteCuFlottant, app_.Vue, fenetre_);
}

bool ActionTexteCu::Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches)
{
    const PanneauTexteCu panneau = fenetre_.LirePanneauTexteCu();
    const int16_t angle = LireAngle(panneau.MT_Angle);
    if (bouton != BoutonsSouris::Gauche) {
        EffacerFantome(*TexteCuFlottant, app_.Vue, fenetre_);
        // The C++ % keeps the sign, so a negative sum stays negative: angle 0 with Shift gives
        // -90.
        Placer(px, py, static_cast<int16_t>((angle + PasRotation(touches)) % 360), panneau.MT_Face);
        fenetre_.EcrireAngleTexteCu(TexteCuFlottant->angle);
        MontrerFantome(*TexteCuFlottant, app_.Vue, fenetre_);
        return false;
    }
    EffacerFantome(*TexteCuFlottant, app_.Vue, fenetre_);
    Placer(px, py, angle, panneau.MT_Face);
    fenetre_.EcrireAngleTexteCu(angle);
    fenetre_.Dessiner(*TexteCuFlottant, SurfaceDessin::ModeCopie);
    app_.Vue.ImageFraiche = true;
    app_.Circuit.Liste_TexteCuivre.push_back(TexteCuFlottant);
    ResetUndo(app_.Circuit);
    SauverNouveauTxtCUUndo(app_.Circuit, TexteCuFlottant);
    app_.DocumentModifie = true;
    fenetre_.ActualiserEnregistrer();
    // A new object replaces the placed one, which now belongs to the board list and the undo sets.
    TexteCuFlottant = std::make_shared<TexteCuivre>();
    TerminerActionPonctuelle(souris_);
    fenetre_.MasquerPanneauTexteCu();
    return false;
}

void ActionTexteCu::Placer(int16_t px, int16_t py, int16_t angle, int16_t face)
{
    TexteCuivre& texte = *TexteCuFlottant;
    texte.X = px;
    texte.Y = py;
    texte.angle = angle;
    // The panel counts faces from 0 and the text's Face from 1, so panel face 0 is stored as 1.
    texte.Face = static_cast<int16_t>(face + 1);
}
