#pragma once

#include <filesystem>
#include <system_error>

// In a folder with the sticky bit (a shared folder such as the system's
// temporary folder) the system lets a file be replaced or removed only by
// the file's owner, the folder's owner or a user with the override to act
// as any owner, whatever the permissions say. A save would write its whole
// content, then fail at the rename: the refusal is told before.

// Why `fichier`, a file that exists, may not be replaced in its folder by
// this rule, or nothing. A file or folder that cannot be examined gives
// nothing: the other checks say why.
std::error_code RefusDossierPartage(const std::filesystem::path& fichier);

// The code of that refusal. It compares equal to
// std::errc::operation_not_permitted, as the system's own refusal would be,
// and is told apart from it by the words it is shown with.
std::error_code ErreurDossierPartage();
