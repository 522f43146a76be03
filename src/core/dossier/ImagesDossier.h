#pragma once

#include "core/dossier/ImageDossier.h"
#include "core/model/Html_Data.h"

#include <cstdint>
#include <string>
#include <vector>

// The pictures of the artwork and placement sections of the dossier, made
// from the dossier settings: their scales, the renderers' options and their
// file names, in the order the page shows them.

// Pixels per mil of a preview: list index 0 to 2 gives a quarter, a half and
// three quarters of `EchelleBase`, 3 to 12 gives 1 to 10 times it. Single
// precision, as the sizes of the pictures follow from it.
float EchelleApercuDossier(int16_t index, float EchelleBase);
// Pixels per mil of a large picture: list index 0 to 9 gives 1 to 10 times
// `EchelleBase`.
float EchelleGrandeDossier(int16_t index, float EchelleBase);

// The artwork of copper face `Cu` (1 or 2) at `Echelle`.
OptionsTypon OptionsTyponDossier(const Html_Data& d, int16_t Cu, float Echelle);

// The placement drawing at `Echelle` in view `Vue`: 0 normal, 1 and 2 the real
// views of faces 1 and 2, which set their own layers and bodies whatever the
// layer boxes say.
OptionsImplantation OptionsImplantationDossier(const Html_Data& d, int16_t Vue, float Echelle);

// R + `suffixe` + ".gif", or ".bmp" in BMP mode.
std::string NomImageDossier(const std::string& racine, const char* suffixe, bool Bmp);

// The artwork pictures, face 1 preview, face 1 large, face 2 preview, face 2
// large, each when its boxes are checked; none when the section is off.
std::vector<ImageDossier> ImagesTypon(const Html_Data& d, bool Bmp, const std::string& racine, float EchelleBase);

// The placement pictures, previews before large ones and face 1 before face 2
// in the real-view mode; none when the section is off.
std::vector<ImageDossier> ImagesImplantation(const Html_Data& d, bool Bmp, const std::string& racine,
                                             float EchelleBase);

// Every picture a run writes, in page order: the artworks, then the placement.
std::vector<ImageDossier> ImagesDossier(const Html_Data& d, bool Bmp, const std::string& racine, float EchelleBase);

// The overall steps that the two sections take: each section's start, each
// kind of placement picture (both real views in one step) and each artwork.
int NombreEtapesImages(const Html_Data& d);
