#pragma once

#include <QStringList>

#include <filesystem>

// The path, modification date ("dd/mm/yyyy") and size text of a found file,
// the last three cells of a search window's row.
QStringList LigneFichierTrouve(const std::filesystem::path& chemin);
