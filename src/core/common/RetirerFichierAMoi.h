#pragma once

#include <filesystem>

// Removes `chemin` when it is a plain file of this user. A link, a folder or
// a file of another user (who may have put it there in a folder others may
// write) is left as it is, as is anything that cannot be removed.
void RetirerFichierAMoi(const std::filesystem::path& chemin);
