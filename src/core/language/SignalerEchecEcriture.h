#pragma once

#include <filesystem>

class BoiteMessage;
class Langue;

// Tells the user that a file could not be written (its previous content, if
// any, is intact).
void SignalerEchecEcriture(const std::filesystem::path& chemin, const Langue& langue, BoiteMessage& boite);
