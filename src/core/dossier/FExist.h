#pragma once

#include <string>

// Whether `Nom` names an existing entry: with `Dossier` any entry, so that an
// existing folder, named with or without its final separator, passes (and a
// plain file too, which the caller refuses where it needs a folder); without,
// only an ordinary file that a listing shows (not a folder, not hidden: its
// name does not start with "."). An empty name and a name holding "?" or "*"
// never exist; a path that cannot be examined counts as missing.
bool FExist(const std::string& Nom, bool Dossier);
