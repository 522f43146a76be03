#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <system_error>

// Puts a file written apart in place of its target in one step, so that a
// save either replaces the whole file or leaves it as it was.
//
// A target that is a symbolic link is saved through the link: the file it
// leads to is replaced and the link stays. The new file keeps the target's
// permission bits. A target the user may not write is refused: for the
// system, or marked read-only by its owner's write bit, which the program
// honours even for the superuser (whom the system lets write anything), as
// the read-only mark of the file managers. So is a target whose folder (the
// folder of the file the links lead to) is missing or may not take a new
// file, and a file of another user in a shared folder that the system would
// not let this user replace (RefusDossierPartage), so that a run of saves can
// be judged before its first write.
//
// The temporary file lies beside the target under a hidden name that the
// program owns and that holds its process number, so that it never collides
// with a user's file nor with the temporary of another running copy of the
// program. It is made anew, never taken over: whatever stands at that name
// (in a shared folder, another user may have put a link, a file or a pipe
// there) is left as it is and a name with a part nobody can guess is taken
// instead. A new file is made with what the system gives any new file in
// that folder; one that replaces a file may be read by this user alone
// until it takes that file's permissions. A temporary for the same target left by a process that no
// longer runs (a save cut off by a crash) is removed when the next save
// begins, if this user made it.
class RemplacementFichier {
public:
    explicit RemplacementFichier(const std::filesystem::path& cible);
    // Removes the temporary file unless it replaced the target.
    ~RemplacementFichier();
    RemplacementFichier(const RemplacementFichier&) = delete;
    RemplacementFichier& operator=(const RemplacementFichier&) = delete;

    // False when the target may not be replaced: anything but a plain file,
    // a file the user may not write or, in a shared folder, may not replace,
    // a loop of links, a folder that is missing or that the user may not
    // write. Nothing is written then.
    bool Possible() const { return !Refus_; }
    // Why it may not be, as the system would say it: permission denied (for
    // a file marked read-only too), is a directory, too many levels of links,
    // no such file or directory; ErreurDossierPartage for the shared folder.
    // Empty when it may.
    std::error_code Refus() const { return Refus_; }
    // Creates the temporary file, new and empty, for writing: its
    // descriptor, which stays this object's to close, or -1 with errno
    // telling why. Once only.
    int OuvrirTemporaire();
    // That descriptor while the temporary is open, else -1.
    int Descripteur() const { return Descripteur_; }

    // Flushes the temporary file to the disk, gives it the permissions of
    // the file it replaces (a new file keeps those it was made with), closes
    // it, renames it over the target and flushes the folder
    // that holds them. On failure removes it and gives the error, the target
    // keeping its previous content.
    std::error_code Remplacer();
    // Closes and removes the temporary file; the target keeps its previous
    // content.
    void Abandonner();

private:
    // The target, or the file its links lead to.
    std::filesystem::path Cible_;
    // Empty until the temporary is made, so that nothing else is removed.
    std::filesystem::path Temporaire_;
    // The temporary's identity, so that only that file is ever removed.
    // The permissions of the file replaced, as they were when the temporary
    // was made; nothing for a new file.
    std::optional<mode_t> DroitsRemplaces_;
    dev_t Peripherique_ = 0;
    ino_t Noeud_ = 0;
    int Descripteur_ = -1;
    std::error_code Refus_;
    bool EnCours = false;
};

// Why a save may not replace `cible`, or nothing when it may, by the rules
// of RemplacementFichier: EISDIR for a folder, ELOOP for a loop of links,
// EACCES for a file marked read-only, ErreurDossierPartage for a file of
// another user in a shared folder, ENOTDIR when a file stands where the
// folder of the file the links lead to should be, the system's own reason
// for a file or a folder that this user may not write or that may not be
// reached (ENOENT for a missing folder), EINVAL for anything else that is
// not a plain file (a device, a pipe, a socket). Nothing is written.
std::error_code RefusRemplacement(const std::filesystem::path& cible);
