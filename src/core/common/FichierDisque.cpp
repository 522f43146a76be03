#include "core/common/FichierDisque.h"

#include "core/common/FichierAtomique.h"
#include "core/common/LireDescripteur.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The one opening of a file that a read judges and reads from, closed however
// the read ends.
class FichierOuvert {
public:
    // Without waiting, so that a pipe put at the name since it was judged does
    // not hold the program until someone writes to it; a terminal opened is
    // not made the program's own.
    explicit FichierOuvert(const std::filesystem::path& chemin)
        : descripteur_(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
          erreur_(descripteur_ < 0 ? errno : 0)
    {
    }
    ~FichierOuvert()
    {
        if (descripteur_ >= 0)
            ::close(descripteur_);
    }
    FichierOuvert(const FichierOuvert&) = delete;
    FichierOuvert& operator=(const FichierOuvert&) = delete;

    int Descripteur() const { return descripteur_; }
    // What the opening failed with: errno's value.
    int Erreur() const { return erreur_; }

private:
    int descripteur_;
    int erreur_;
};

// Why a name could not be examined or opened, from errno's value.
IssueFichier IssueErreur(int erreur)
{
    switch (erreur) {
    case ENOENT:
    case ENOTDIR:
        return IssueFichier::Absent;
    // What opening a socket gives, one put at the name since it was judged:
    // something stands there, but no file.
    case ENXIO:
        return IssueFichier::PasUnFichier;
    // No access, a loop of links, a name too long, no descriptor left...
    default:
        return IssueFichier::Illisible;
    }
}

// Reads on after the bytes already in `octets` until the file ends or
// `octets` holds `limite` bytes. Room for the file's size as it was judged
// (`taille`) is taken at once, so that a whole read takes the file's size and
// no more. A file may still grow meanwhile: the read goes on into a buffer of
// its own, since growing the text to learn that the end was reached would
// double its room.
bool LireJusque(int descripteur, std::string& octets, size_t limite, uint64_t taille)
{
    const size_t deja = octets.size();
    if (deja >= limite)
        return true;
    const size_t prevue = static_cast<size_t>(std::min<uint64_t>(limite, std::max<uint64_t>(taille, deja)));
    octets.resize(prevue);
    const std::optional<size_t> lus = LireDescripteur(descripteur, octets.data() + deja, prevue - deja);
    if (!lus)
        return false;
    octets.resize(deja + *lus);
    if (octets.size() < prevue)
        return true;
    std::array<char, 65536> tampon;
    while (octets.size() < limite) {
        const size_t demande = std::min(tampon.size(), limite - octets.size());
        const std::optional<size_t> suite = LireDescripteur(descripteur, tampon.data(), demande);
        if (!suite)
            return false;
        octets.append(tampon.data(), *suite);
        if (*suite < demande)
            break;
    }
    return true;
}

} // namespace

std::optional<IssueFichier> RefusNom(const std::filesystem::path& chemin)
{
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0)
        return IssueErreur(errno);
    if (!S_ISREG(etat.st_mode))
        return IssueFichier::PasUnFichier;
    return std::nullopt;
}

ContenuFichier LireFichier(const std::filesystem::path& chemin)
{
    return LireFichierSelonDebut(chemin, std::string::npos, {});
}

ContenuFichier LireDebutFichier(const std::filesystem::path& chemin, size_t limite)
{
    return LireFichierSelonDebut(chemin, limite, {});
}

ContenuFichier LireFichierSelonDebut(const std::filesystem::path& chemin, size_t tailleDebut,
                                     const JugeDebut& lireLaSuite, size_t limite)
{
    if (const std::optional<IssueFichier> refus = RefusNom(chemin))
        return {*refus, {}};
    const FichierOuvert fichier(chemin);
    const int descripteur = fichier.Descripteur();
    if (descripteur < 0)
        return {IssueErreur(fichier.Erreur()), {}};
    // The name may stand for something else since it was judged: what was
    // opened is what is read.
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0)
        return {IssueFichier::Illisible, {}};
    if (!S_ISREG(etat.st_mode))
        return {IssueFichier::PasUnFichier, {}};
    // A plain file's reads wait for the disk, as they should.
    const int drapeaux = ::fcntl(descripteur, F_GETFL);
    if (drapeaux < 0 || ::fcntl(descripteur, F_SETFL, drapeaux & ~O_NONBLOCK) != 0)
        return {IssueFichier::Illisible, {}};
    const uint64_t taille = static_cast<uint64_t>(etat.st_size);
    try {
        std::string octets;
        if (!LireJusque(descripteur, octets, tailleDebut, taille))
            return {IssueFichier::Illisible, {}};
        const bool suite = lireLaSuite && octets.size() == tailleDebut && lireLaSuite(octets, taille);
        if (suite && !LireJusque(descripteur, octets, limite, taille))
            return {IssueFichier::Illisible, {}};
        return {IssueFichier::Lu, std::move(octets)};
    } catch (const std::exception&) {
        // A file larger than the memory can hold.
        return {IssueFichier::Illisible, {}};
    }
}

std::optional<std::string> LireFichierEntier(const std::filesystem::path& chemin)
{
    ContenuFichier contenu = LireFichier(chemin);
    if (contenu.Issue != IssueFichier::Lu)
        return std::nullopt;
    return std::move(contenu.Octets);
}

std::error_code EcrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets)
{
    FichierAtomique fichier(cible);
    if (fichier.Ecrire(octets.data(), octets.size()))
        fichier.Valider();
    return fichier.Erreur();
}
