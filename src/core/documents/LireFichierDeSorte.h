#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class BoiteMessage;
class Langue;

// The bytes of a file that the user asked to open as a file of `sorte` (a
// document, a library): the whole file when its header is of that kind; its
// first bytes alone when they show already that it is not, which the kind's
// reader then refuses as it would the whole file. A huge file of anything
// else is thus refused at once, never read whole. When the file cannot be
// read that is said, and nothing is returned.
std::optional<std::string> LireFichierDeSorte(const std::filesystem::path& chemin, std::string_view sorte,
                                              const Langue& langue, BoiteMessage& boite);
