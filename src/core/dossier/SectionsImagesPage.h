#pragma once

#include <string>

class ProducteurImages;
struct TravailDossier;

// The parts of the page that show the board's pictures, each a buffer of whole
// lines. Each takes its steps, has its pictures made one after another and
// links them under the names they were written with (".bmp" in BMP mode),
// with their measured sizes. A picture or a copy that fails throws
// EchecDossier.

// The artworks: heading, insolation sentence, each face's preview and large
// picture, the comment.
std::string SectionTyponPage(const TravailDossier& travail, ProducteurImages& producteur);

// The placement: heading, previews, large pictures, the comment and the
// user's four extra pictures, copied into the dossier folder.
std::string SectionImplantationPage(const TravailDossier& travail, ProducteurImages& producteur);
