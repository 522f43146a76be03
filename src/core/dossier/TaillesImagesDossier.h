#pragma once

#include "core/dossier/ImageDossier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BoiteMessage;
class Langue;
struct EtatCircuit;
struct ReglagesDossier;

// A picture of the run that a side of more than 32767 pixels would put beyond
// what the pictures and the GIF format hold, with the size it would have.
struct ImageTropGrande {
    std::string Nom;
    int64_t Largeur = 0;
    int64_t Hauteur = 0;
};

// The first picture of `images` too large to be made, computed from the work
// area and each scale before anything is allocated or written; none when all
// of them can be made.
std::optional<ImageTropGrande> VerifierTaillesImages(const std::vector<ImageDossier>& images,
                                                     const EtatCircuit& circuit);

// The refusal's text, naming the picture and its size.
std::string MessageImageTropGrande(const ImageTropGrande& refus, const Langue& langue);

// The destination check of the run's pictures: true when one of them is too
// large, after telling the user which one and how large it would be.
bool RefuserImagesTropGrandes(const ReglagesDossier& reglages, const EtatCircuit& circuit, float EchelleBase,
                              const Langue& langue, BoiteMessage& boite);
