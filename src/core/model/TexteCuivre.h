#pragma once

#include "core/model/ReglagesAffichage.h"

#include <cstdint>
#include <string>

// A text etched in copper.
struct TexteCuivre {
    std::string FName = "Arial";
    float FSize = 8;  // points
    bool FBold = false;
    bool FItalic = false;
    bool FStrikethru = false;
    bool FUnderline = false;
    bool FTransparent = false;  // else drawn on a filled background
    int16_t X = 0;  // centre, mil
    int16_t Y = 0;
    int16_t angle = 0;  // degrees
    // Inverts the text's mirroring on the editor view: a face-1 text is drawn
    // mirrored unless Split, a face-2 text only when Split; a face-3 text is
    // drawn both ways and Split picks the copper colour of each.
    bool Split = false;
    int16_t Face = 1;  // 1 CU1, 2 CU2, 3 both copper faces
    std::string Valeur;
    // 0 to 7: the text shows a circuit-information field (Auteur, Mail,
    // Organisation, Siteweb, Projet, Carte, Datee, Version), copied into Valeur
    // before every redraw of the editor; 8: free text.
    int16_t Lien = 8;
    bool Selected = false;

    bool IsVisible(const ReglagesAffichage& reglages) const;
};
