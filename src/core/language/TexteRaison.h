#pragma once

#include <string>
#include <system_error>

class Langue;

// Why a file operation failed, in the loaded language for the reasons a user
// can act on (a full disk, a refused permission, a folder in the file's
// place, a loop of links); any other in the system's own words.
std::string TexteRaison(const std::error_code& raison, const Langue& langue);
