#pragma once

#include "core/language/CleMessage.h"
#include "core/render/OptionsImplantation.h"
#include "core/render/OptionsTypon.h"

#include <string>
#include <variant>

// One picture that a dossier run draws and saves: its file in the dossier
// folder and the renderer's choices. The artwork pictures carry the artwork
// renderer's options, the placement pictures the placement renderer's.
struct ImageDossier {
    std::string Nom;  // file name as written: ".gif", or ".bmp" in BMP mode
    bool Bmp = false;
    bool Apercu = false;  // shown on the page; otherwise offered as a link
    // The overall step that this picture opens, with the task label's key; an
    // empty key for the real view of face 2, which shares the step of face 1.
    CleMessage Tache{};
    // The text before the picture: the face heading of an artwork preview, the
    // label of a link; empty for a placement preview.
    CleMessage Texte{};
    float Echelle = 0;  // pixels per mil
    std::variant<OptionsTypon, OptionsImplantation> Options;
};
