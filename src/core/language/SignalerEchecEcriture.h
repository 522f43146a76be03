#pragma once

#include <filesystem>
#include <system_error>

class BoiteMessage;
class Langue;

// Tells the user that a file could not be written and why; that its previous
// content is unchanged only when it had one.
void SignalerEchecEcriture(const std::filesystem::path& chemin, const std::error_code& raison, const Langue& langue,
                           BoiteMessage& boite);
