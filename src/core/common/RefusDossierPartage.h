#pragma once

#include <filesystem>
#include <system_error>

// In a folder with the sticky bit (a shared folder such as the system's
// temporary folder) the system lets a file be replaced or removed only by
// the file's owner, the folder's owner or a user with the override to act
// as any owner, whatever the permissions say. A save would write its whole
// content, then fail at the rename: the refusal is told before.
//
// When others may write that folder too, a symbolic link that stands in it
// is followed only when it belongs to the user who follows it or to the
// folder's owner: another user could have put it there to lead a save to
// any file of this user's. The system keeps to that rule for the links it
// follows itself; the program keeps to it for the links it follows on its
// own, and for the folders it writes a run of files into.

// Why `fichier`, a file that exists, may not be replaced in its folder by
// this rule, or nothing. A file or folder that cannot be examined gives
// nothing: the other checks say why.
std::error_code RefusDossierPartage(const std::filesystem::path& fichier);

// Why the symbolic link `lien` may not be followed, or nothing (for anything
// that is no link, or cannot be examined, too).
std::error_code RefusLienPartage(const std::filesystem::path& lien);

// Why the folder `dossier` may not take a run of files that this user
// writes, or nothing: another user's link at its name, or another user's
// folder, in a shared folder that others may write. That user could read
// what is written there and put links inside it. Nothing stands at the name
// yet, the user's own folder or link and those of the shared folder's owner
// are used.
std::error_code RefusSousDossierPartage(const std::filesystem::path& dossier);

// The codes of those refusals. Each compares equal to
// std::errc::operation_not_permitted, as the system's own refusal would be,
// and is told apart from it by the words it is shown with.
std::error_code ErreurDossierPartage();
std::error_code ErreurLienPartage();
std::error_code ErreurSousDossierPartage();
