#pragma once

#include <string>

// The name and format rules of the image exports. The file is a BMP exactly
// when its name ends in ".bmp", in any case; any name that ends in neither
// ".gif" nor ".bmp" has ".gif" appended (plan.jpg becomes plan.jpg.gif). The
// file list's pattern plays no part.
std::string NomImageComplet(const std::string& nom);
bool EstNomBMP(const std::string& nom);
