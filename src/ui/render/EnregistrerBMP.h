#pragma once

#include <filesystem>
#include <system_error>

class QImage;

// Saves the picture as a BMP file through the program's one writer of whole
// files (FichierAtomique), encoded straight into its temporary file, so that
// a failed save leaves any previous file intact. Returns an empty code once
// the file is in place, else why it could not be written.
std::error_code EnregistrerBMP(const QImage& image, const std::filesystem::path& chemin);
