#include "core/common/FichierAtomique.h"
#include "core/common/FichierDisque.h"
#include "core/common/NomTemporaire.h"
#include "core/common/RefusDossierPartage.h"
#include "core/common/RemplacementFichier.h"
#include "support/CommeUtilisateurOrdinaire.h"
#include "support/DossierPartage.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "support/ListeAccesDefaut.h"
#include "support/NomsFichiers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The number of a process that has ended.
long ProcessusTermine()
{
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(0);
    ::waitpid(enfant, nullptr, 0);
    return static_cast<long>(enfant);
}

fs::perms Droits(const fs::path& fichier) { return fs::status(fichier).permissions() & fs::perms::mask; }

// Why a user whom permissions stop may not replace `cible`, in the system's
// words, when the whole-file writer gives the same reason as the check made
// before writing, and says so.
std::optional<std::string> RefusEtEcritureCommeUtilisateurOrdinaire(const fs::path& cible)
{
    return CommeUtilisateurOrdinaire([&] {
        const std::error_code refus = RefusRemplacement(cible);
        if (refus != EcrireFichierAtomique(cible, "nouveau"))
            return std::string("the check and the writer disagree");
        return refus.message();
    });
}

} // namespace

TEST(RemplacementFichier, ALinkIsSavedThroughAndStays)
{
    DossierTemporaire dossier;
    fs::create_directories(dossier.Chemin() / "reel");
    fs::create_directories(dossier.Chemin() / "liens");
    const fs::path reel = dossier.Ecrire("reel/carte.krb", "ancien");
    const fs::path liens = dossier.Chemin() / "liens";
    const struct {
        const char* cas;
        fs::path lien;
        fs::path vers;
    } cas[] = {
        {"relative", liens / "relatif.krb", "../reel/carte.krb"},
        {"absolute", liens / "absolu.krb", reel},
        {"a link to a link", liens / "chaine.krb", "relatif.krb"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        fs::create_symlink(c.vers, c.lien);
        EXPECT_FALSE(EcrireFichierAtomique(c.lien, c.cas));
        EXPECT_TRUE(fs::is_symlink(c.lien));
        EXPECT_EQ(fs::read_symlink(c.lien), c.vers);
        EXPECT_EQ(LireFichierEntier(reel), c.cas);
    }
    EXPECT_EQ(NomsFichiers(dossier.Chemin() / "reel"), std::vector<std::string>{"carte.krb"}) << "no temporary left";

    // A link to a file not made yet makes it.
    fs::create_symlink("../reel/neuve.krb", liens / "neuve.krb");
    EXPECT_FALSE(EcrireFichierAtomique(liens / "neuve.krb", "neuve"));
    EXPECT_TRUE(fs::is_symlink(liens / "neuve.krb"));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "reel" / "neuve.krb"), "neuve");

    // A loop of links is no file.
    fs::create_symlink("boucle2.krb", liens / "boucle1.krb");
    fs::create_symlink("boucle1.krb", liens / "boucle2.krb");
    EXPECT_TRUE(EcrireFichierAtomique(liens / "boucle1.krb", "x"));
    EXPECT_TRUE(fs::is_symlink(liens / "boucle1.krb"));
}

TEST(RemplacementFichier, TheTargetKeepsItsPermissions)
{
    DossierTemporaire dossier;
    for (const fs::perms droits : {fs::perms::owner_read | fs::perms::owner_write,
                                   fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                   fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(droits));
        const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
        fs::permissions(cible, droits);
        EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
        EXPECT_EQ(LireFichierEntier(cible), "nouveau");
        EXPECT_EQ(Droits(cible), droits);
        fs::remove(cible);
    }
}

// A new file gets what the system gives any new file in its folder: the
// file-creation mask, or the folder's default access list in its place; its
// temporary is never more open than that. A file that replaces another keeps
// that file's permissions, its temporary readable by this user alone until
// then.
TEST(RemplacementFichier, ANewFileGetsWhatTheSystemGivesAndNoTemporaryIsMoreOpen)
{
    const struct {
        const char* cas;
        mode_t masque;
        // The default access list's owner, group and others bits; none when
        // all are 0.
        uint16_t proprietaire = 0, groupe = 0, autres = 0;
    } cas[] = {
        {"mask 022", 022},
        {"mask 027", 027},
        {"mask 077", 077},
        // The group keeps its write, others get nothing, whatever the mask.
        {"default access list g::rw,o::---", 022, 6, 6, 0},
        {"default access list readable by all", 077, 6, 4, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DossierTemporaire dossier;
        if (c.proprietaire != 0)
            if (const std::error_code erreur =
                    DonnerListeAccesDefaut(dossier.Chemin(), c.proprietaire, c.groupe, c.autres)) {
                std::cout << "Skipped '" << c.cas << "': " << erreur.message() << "\n";
                continue;
            }
        const mode_t avant = ::umask(c.masque);
        // What the system gives a new file there.
        const int temoin =
            ::open((dossier.Chemin() / "temoin").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ASSERT_GE(temoin, 0);
        ::close(temoin);
        const fs::perms systeme = Droits(dossier.Chemin() / "temoin");

        const fs::path cible = dossier.Chemin() / "neuve.krb";
        RemplacementFichier neuve(cible);
        const int descripteur = neuve.OuvrirTemporaire();
        ::umask(avant);
        ASSERT_GE(descripteur, 0);
        struct stat etat {};
        ASSERT_EQ(::fstat(descripteur, &etat), 0);
        EXPECT_EQ(static_cast<fs::perms>(etat.st_mode & 07777), systeme) << "the temporary";
        EXPECT_FALSE(neuve.Remplacer());
        EXPECT_EQ(Droits(cible), systeme);

        // Replaced: readable by all once in place, by this user alone before.
        fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::others_read);
        RemplacementFichier remplace(cible);
        ASSERT_EQ(::fstat(remplace.OuvrirTemporaire(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, 0600u) << "the temporary";
        EXPECT_FALSE(remplace.Remplacer());
        EXPECT_EQ(Droits(cible), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::others_read);
    }
}

// The owner's write bit is the program's own rule, so the case holds for the
// superuser too, whom the system lets write anything.
TEST(RemplacementFichier, AFileMarkedReadOnlyIsAFailedSaveAndStaysAsItWas)
{
    DossierTemporaire dossier;
    for (const fs::perms droits : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                   fs::perms::owner_read | fs::perms::owner_exec,
                                   fs::perms::owner_read | fs::perms::group_all | fs::perms::others_all}) {
        SCOPED_TRACE(static_cast<int>(droits));
        const fs::path cible = dossier.Ecrire("protege.krb", "ancien");
        fs::permissions(cible, droits);
        EXPECT_TRUE(EcrireFichierAtomique(cible, "nouveau"));
        EXPECT_EQ(LireFichierEntier(cible), "ancien");
        EXPECT_EQ(Droits(cible), droits);
        EXPECT_EQ(NomsFichiers(dossier.Chemin()), std::vector<std::string>{"protege.krb"});

        // Through a link as well.
        fs::create_symlink(cible, dossier.Chemin() / "lien.krb");
        EXPECT_TRUE(EcrireFichierAtomique(dossier.Chemin() / "lien.krb", "nouveau"));
        EXPECT_EQ(LireFichierEntier(cible), "ancien");
        fs::remove(dossier.Chemin() / "lien.krb");
        fs::permissions(cible, fs::perms::owner_all);
        fs::remove(cible);
    }
}

// The reason told before a save is the writer's own rule: a target is
// refused with its reason exactly when the writer would refuse it.
TEST(RemplacementFichier, TheReasonForARefusalIsTheWritersOwnRule)
{
    DossierTemporaire dossier;
    const fs::path d = dossier.Chemin();
    const fs::path protege = dossier.Ecrire("protege.krb", "ancien");
    fs::permissions(protege, fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write);
    fs::create_directory(d / "dossier");
    fs::create_symlink("boucle2", d / "boucle1");
    fs::create_symlink("boucle1", d / "boucle2");
    fs::create_symlink(protege, d / "vers-protege");
    fs::create_symlink("dossier", d / "vers-dossier");
    fs::create_symlink("dossier/x.krb", d / "vers-neuf");
    fs::create_symlink("absent/x.krb", d / "vers-absent");
    fs::create_symlink("../nulle-part/x.gif", d / "dossier" / "vers-ailleurs");
    fs::create_symlink("protege.krb/x.krb", d / "par-un-fichier");
    ASSERT_EQ(::mkfifo((d / "tube").c_str(), 0666), 0);
    const struct {
        const char* cas;
        fs::path cible;
        std::errc raison;  // errc{} for a target that may be replaced
    } cas[] = {
        {"a file not there yet", d / "neuf.krb", std::errc{}},
        {"a plain file", dossier.Ecrire("carte.krb", "ancien"), std::errc{}},
        {"a link to a file not made yet", d / "vers-neuf", std::errc{}},
        // Judged where the writer would write: a folder that is gone.
        {"a link into a folder that is gone", d / "vers-absent", std::errc::no_such_file_or_directory},
        {"a link out of its folder into one that is gone", d / "dossier" / "vers-ailleurs",
         std::errc::no_such_file_or_directory},
        {"a file in a folder that is gone", d / "absent" / "x.krb", std::errc::no_such_file_or_directory},
        {"a link through a file taken for a folder", d / "par-un-fichier", std::errc::not_a_directory},
        {"a folder", d / "dossier", std::errc::is_a_directory},
        {"a link to a folder", d / "vers-dossier", std::errc::is_a_directory},
        {"a loop of links", d / "boucle1", std::errc::too_many_symbolic_link_levels},
        {"a file marked read-only", protege, std::errc::permission_denied},
        {"a link to it", d / "vers-protege", std::errc::permission_denied},
        {"a pipe", d / "tube", std::errc::invalid_argument},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const std::error_code raison = RefusRemplacement(c.cible);
        EXPECT_EQ(raison.value(), static_cast<int>(c.raison)) << raison.message();
        EXPECT_EQ(RemplacementFichier(c.cible).Possible(), !raison);
    }
    fs::permissions(protege, fs::perms::owner_all);
}

// Whatever stands at the temporary's name (in a shared folder another user
// may put it there before the save) is neither followed, nor written, nor
// removed: the save takes another name and goes through.
TEST(RemplacementFichier, WhatStandsAtTheTemporarysNameIsLeftAsItIsAndTheSaveGoesThrough)
{
    const struct {
        const char* cas;
        // Puts something at `nom` in the folder `d`.
        std::function<void(const fs::path& d, const fs::path& nom)> planter;
        bool superutilisateur = false;
    } cas[] = {
        {"a link to a file this user may write",
         [](const fs::path& d, const fs::path& nom) { fs::create_symlink(d / "victime.txt", nom); }},
        {"a link to nothing", [](const fs::path& d, const fs::path& nom) { fs::create_symlink(d / "cree.txt", nom); }},
        {"a pipe", [](const fs::path&, const fs::path& nom) { ASSERT_EQ(::mkfifo(nom.c_str(), 0666), 0); }},
        {"a folder", [](const fs::path&, const fs::path& nom) { fs::create_directory(nom); }},
        {"a file of another user that anyone may write",
         [](const fs::path&, const fs::path& nom) {
             std::ofstream(nom) << "plante";
             fs::permissions(nom, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
             ASSERT_EQ(::chown(nom.c_str(), 4242, 4242), 0);
         },
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (c.superutilisateur && ::geteuid() != 0) {
            std::cout << "Skipped '" << c.cas << "': files of other users can be made only by the superuser\n";
            continue;
        }
        DossierTemporaire dossier;
        const fs::path d = dossier.Chemin();
        const fs::path victime = dossier.Ecrire("victime.txt", "victime");
        const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
        const fs::path plante = d / NomTemporaire("carte.krb", static_cast<long>(::getpid()));
        c.planter(d, plante);
        const fs::file_status avant = fs::symlink_status(plante);
        const std::vector<std::string> noms = NomsFichiers(d);
        // A pipe held open at both ends, so that a save that took it would
        // fail instead of waiting for good for a reader or a writer.
        const int bouts = ::open(plante.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);

        EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
        if (bouts >= 0)
            ::close(bouts);
        EXPECT_EQ(LireFichierEntier(cible), "nouveau");
        EXPECT_EQ(LireFichierEntier(victime), "victime");
        EXPECT_FALSE(fs::exists(d / "cree.txt"));
        const fs::file_status apres = fs::symlink_status(plante);
        EXPECT_EQ(apres.type(), avant.type());
        EXPECT_EQ(apres.permissions(), avant.permissions());
        if (avant.type() == fs::file_type::regular) {
            EXPECT_EQ(LireFichierEntier(plante), "plante");
        }
        EXPECT_EQ(NomsFichiers(d), noms) << "nothing left beside them";
    }
}

// Another user puts a link at the name of the temporary of a user who saves
// into a shared folder (the sticky bit keeps that user from removing it):
// the file the link leads to keeps its content, the link stays, and the
// save goes through.
TEST(RemplacementFichier, ALinkAnotherUserPlantsInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a save by one user and a link by another can be staged only by the superuser";
    constexpr uid_t tiers = 4242;
    DossierTemporaire dossier;
    const fs::path d = dossier.Chemin();
    fs::permissions(d, fs::perms::all);
    fs::create_directory(d / "partage");
    fs::permissions(d / "partage", fs::perms::all | fs::perms::sticky_bit);
    // A file the saving user may write, which the other user would spoil.
    const fs::path victime = dossier.Ecrire("victime.txt", "victime");
    fs::permissions(victime, fs::perms::all);
    const fs::path cible = d / "partage" / "carte.krb";
    fs::path plante;
    const std::optional<std::string> raison = CommeUtilisateurOrdinaire(
        [&] { return EcrireFichierAtomique(cible, "nouveau").message(); },
        [&](pid_t enfant) {
            plante = d / "partage" / NomTemporaire("carte.krb", static_cast<long>(enfant));
            fs::create_symlink(victime, plante);
            EXPECT_EQ(::lchown(plante.c_str(), tiers, tiers), 0);
        });
    EXPECT_EQ(raison, std::error_code().message());
    EXPECT_EQ(LireFichierEntier(cible), "nouveau");
    EXPECT_EQ(LireFichierEntier(victime), "victime");
    EXPECT_EQ(fs::read_symlink(plante), victime) << "the other user's link stays";
    EXPECT_EQ(NomsFichiers(d / "partage"), (std::vector<std::string>{plante.filename().string(), "carte.krb"}));
}

// Another user may put a link in a shared folder that everyone may write,
// at the name a user then picks, to lead the save to any file of that
// user's: such a link is not followed, and nothing is written anywhere. The
// user's own links and those of the folder's owner are, as are links in
// folders without that rule, as the system itself does.
TEST(RemplacementFichier, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of other users can be made only by the superuser";
    DossierTemporaire dossier;
    const fs::path d = dossier.Chemin();
    fs::permissions(d, fs::perms::all);
    const fs::path partage = DossierPartage(d / "partage");
    const fs::path maison = DossierDe(UtilisateurOrdinaire, d / "maison");
    const fs::path victime = maison / "victime.txt";
    // Sticky, but only the group may write it; and open to all, not sticky.
    fs::create_directory(d / "groupe");
    fs::permissions(d / "groupe", fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(d / "groupe", fs::perms::others_write, fs::perm_options::remove);
    fs::create_directory(d / "ouvert");
    fs::permissions(d / "ouvert", fs::perms::all);

    const std::string suivi = std::error_code().message();
    const std::string refus = ErreurLienPartage().message();
    const struct {
        const char* cas;
        uid_t proprietaire;
        fs::path lien;
        fs::path vers;
        std::string raison;
    } cas[] = {
        {"another user's, to a file of this user", AutreUtilisateur, partage / "choisi.krb", victime, refus},
        {"another user's, to nothing", AutreUtilisateur, partage / "neuf.gif", maison / "neuf.gif", refus},
        {"this user's own", UtilisateurOrdinaire, partage / "mien.krb", maison / "mien.krb", suivi},
        {"the shared folder owner's", ::geteuid(), partage / "proprio.krb", maison / "proprio.krb", suivi},
        {"another user's, in a sticky folder others may not write", AutreUtilisateur, d / "groupe" / "g.krb",
         maison / "g.krb", suivi},
        {"another user's, in a folder without the sticky bit", AutreUtilisateur, d / "ouvert" / "o.krb",
         maison / "o.krb", suivi},
        // Reached through a link of this user's own that leads to it.
        {"another user's, at the end of this user's link", UtilisateurOrdinaire, maison / "chaine.krb",
         partage / "choisi.krb", refus},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (!fs::is_symlink(c.lien))
            LienDe(c.proprietaire, c.vers, c.lien);
        EXPECT_EQ(RefusEtEcritureCommeUtilisateurOrdinaire(c.lien), c.raison);
        EXPECT_TRUE(fs::is_symlink(c.lien)) << "the link stays";
    }
    EXPECT_EQ(LireFichierEntier(victime), "victime");
    EXPECT_EQ(NomsFichiers(maison), (std::vector<std::string>{"chaine.krb", "g.krb", "mien.krb", "o.krb",
                                                               "proprio.krb", "victime.txt"}))
        << "nothing made where the refused links lead, nor left beside";
    EXPECT_EQ(NomsFichiers(partage), (std::vector<std::string>{"choisi.krb", "mien.krb", "neuf.gif", "proprio.krb"}));
    // The system's rule lifts for no one: the superuser is refused too.
    EXPECT_EQ(RefusRemplacement(partage / "choisi.krb"), ErreurLienPartage());
}

// Another user who took the first name may take ahead every name that a
// rule could foresee: a count, the time, the process number. The name taken
// then holds a part nobody can guess, and the save goes through.
TEST(RemplacementFichier, ASaveGoesThroughWhenEveryNameARuleCouldForeseeIsTaken)
{
    DossierTemporaire dossier;
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    const long soi = static_cast<long>(::getpid());
    std::vector<uint64_t> previsibles;
    for (uint64_t compte = 0; compte < 256; ++compte)
        previsibles.push_back(compte);
    const uint64_t maintenant = static_cast<uint64_t>(::time(nullptr));
    for (uint64_t seconde = maintenant - 5; seconde < maintenant + 60; ++seconde)
        previsibles.push_back(seconde);
    previsibles.push_back(static_cast<uint64_t>(soi));
    // Folders, which no clean-up of this user's may remove.
    fs::create_directory(dossier.Chemin() / NomTemporaire("carte.krb", soi));
    for (const uint64_t alea : previsibles)
        fs::create_directory(dossier.Chemin() / NomTemporaire("carte.krb", soi, alea));
    const std::vector<std::string> avant = NomsFichiers(dossier.Chemin());

    EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
    EXPECT_EQ(LireFichierEntier(cible), "nouveau");
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), avant) << "each name taken ahead left as it was, nothing more";
}

// Between the temporary's making and an abandoned save, something else may
// have come to its name (in a shared folder, another user's file): only the
// file this save made is ever removed.
TEST(RemplacementFichier, AnAbandonedSaveRemovesOnlyTheFileItMade)
{
    DossierTemporaire dossier;
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    for (const bool parDestruction : {false, true}) {
        SCOPED_TRACE(parDestruction ? "by the destructor" : "by Abandonner");
        fs::path temporaire;
        {
            RemplacementFichier remplacement(cible);
            const int descripteur = remplacement.OuvrirTemporaire();
            ASSERT_GE(descripteur, 0);
            temporaire = fs::read_symlink("/proc/self/fd/" + std::to_string(descripteur));
            fs::rename(temporaire, dossier.Chemin() / "mis-de-cote");
            dossier.Ecrire(temporaire.filename().string(), "venu ensuite");
            if (!parDestruction)
                remplacement.Abandonner();
        }
        EXPECT_EQ(LireFichierEntier(temporaire), "venu ensuite");
        EXPECT_EQ(LireFichierEntier(cible), "ancien");
        fs::remove(temporaire);
        fs::remove(dossier.Chemin() / "mis-de-cote");
    }
}

TEST(RemplacementFichier, TheTemporaryBearsANameOfTheProgramsOwn)
{
    DossierTemporaire dossier;
    // What a user may well name a file, and the temporary of other programs.
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    for (const char* nom : {"carte.krb.tmp", "carte.krb.tmp~", "carte.krb~", ".carte.krb.swp", "carte.tmp"})
        dossier.Ecrire(nom, nom);
    const std::vector<std::string> avant = NomsFichiers(dossier.Chemin());
    RemplacementFichier remplacement(cible);
    const int descripteur = remplacement.OuvrirTemporaire();
    ASSERT_GE(descripteur, 0);
    ::close(descripteur);
    std::vector<std::string> nouveaux;
    std::ranges::set_difference(NomsFichiers(dossier.Chemin()), avant, std::back_inserter(nouveaux));
    ASSERT_EQ(nouveaux.size(), 1u) << "beside the target, on its disk";
    EXPECT_EQ(ProcessusDuTemporaire(nouveaux[0], "carte.krb"), static_cast<long>(::getpid()));
    remplacement.Abandonner();
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), avant);

    EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
    for (const char* nom : {"carte.krb.tmp", "carte.krb.tmp~", "carte.krb~", ".carte.krb.swp", "carte.tmp"})
        EXPECT_EQ(LireFichierEntier(dossier.Chemin() / nom), nom);
}

TEST(RemplacementFichier, OnlyTheTemporaryPatternOfThatTargetIsRecognised)
{
    const long autre = 4242;
    EXPECT_EQ(ProcessusDuTemporaire(NomTemporaire("carte.krb", autre), "carte.krb"), autre);
    EXPECT_EQ(NomTemporaire("carte.krb", autre, 0xfedcba9876543210u), ".carte.krb.tobrik-4242-fedcba9876543210.tmp");
    EXPECT_EQ(ProcessusDuTemporaire(NomTemporaire("carte.krb", autre, 0xfedcba9876543210u), "carte.krb"), autre);
    const std::string noms[] = {"carte.krb", NomTemporaire("carte.krb2", autre), NomTemporaire("carte.kr", autre),
                                ".carte.krb.tobrik-.tmp", ".carte.krb.tobrik-12a.tmp", ".carte.krb.tobrik--12.tmp",
                                ".carte.krb.tobrik-0.tmp", ".carte.krb.tobrik-12.tmp~", "carte.krb.tobrik-12.tmp",
                                ".carte.krb.tobrik-12",
                                // The second form: 16 small hexadecimal digits after the process number.
                                NomTemporaire("carte.krb2", autre, 1), ".carte.krb.tobrik-12-0123456789abcde.tmp",
                                ".carte.krb.tobrik-12-0123456789abcdef0.tmp", ".carte.krb.tobrik-12-0123456789ABCDEF.tmp",
                                ".carte.krb.tobrik-12-0123456789abcdeg.tmp", ".carte.krb.tobrik--0123456789abcdef.tmp",
                                ".carte.krb.tobrik-0-0123456789abcdef.tmp", ".carte.krb.tobrik-12_0123456789abcdef.tmp"};
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(ProcessusDuTemporaire(nom, "carte.krb"));
    }
}

TEST(RemplacementFichier, ASaveCutOffLeavesATemporaryThatTheNextSaveRemoves)
{
    DossierTemporaire dossier;
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    // A copy of the program killed in the middle of a save.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        FichierAtomique fichier(cible);
        fichier.Ecrire("moit", 4);
        ::_exit(0);  // no destructor runs, as after a kill
    }
    ::waitpid(enfant, nullptr, 0);
    const fs::path abandonne = dossier.Chemin() / NomTemporaire("carte.krb", enfant);
    ASSERT_TRUE(fs::exists(abandonne));
    EXPECT_EQ(LireFichierEntier(cible), "ancien");

    // The second form of the name, which a save takes when the first is
    // taken, is removed as well.
    const long mort = ProcessusTermine();
    dossier.Ecrire(NomTemporaire("carte.krb", mort, 0x0123456789abcdefu), "cut off under its second name");

    // Beside them: what no save of this target may touch.
    const std::vector<std::string> gardes{
        NomTemporaire("autre.krb", mort),                // another target's
        NomTemporaire("carte.krb", 1),                   // a process that runs
        ".carte.krb.tobrik-" + std::to_string(mort) + ".tmp~",  // not the pattern
    };
    for (const std::string& nom : gardes)
        dossier.Ecrire(nom, nom);
    const fs::path d = dossier.Chemin();
    std::vector<std::string> attendus = gardes;
    // Of the pattern, but not this user's plain file: another user may have
    // put it there in a shared folder.
    fs::create_directory(d / NomTemporaire("carte.krb", mort));
    const std::string lien = NomTemporaire("carte.krb", ProcessusTermine());
    fs::create_symlink("carte.krb", d / lien);
    attendus.push_back(lien);
    fs::create_symlink("carte.krb", d / NomTemporaire("carte.krb", mort, 1));
    ASSERT_EQ(::mkfifo((d / NomTemporaire("carte.krb", mort, 2)).c_str(), 0600), 0);
    for (const uint64_t alea : {0u, 1u, 2u})
        attendus.push_back(alea == 0 ? NomTemporaire("carte.krb", mort) : NomTemporaire("carte.krb", mort, alea));
    if (::geteuid() == 0) {
        const fs::path autrui = dossier.Ecrire(NomTemporaire("carte.krb", mort, 3), "another user's");
        ASSERT_EQ(::chown(autrui.c_str(), 4242, 4242), 0);
        attendus.push_back(autrui.filename().string());
    }
    dossier.Ecrire(NomTemporaire("carte.krb", ::getpid()), "this process's own, left by an earlier save");

    EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
    EXPECT_EQ(LireFichierEntier(cible), "nouveau");
    attendus.push_back("carte.krb");
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), attendus);
}

// Each save that cannot be made says why, in the system's words, and leaves
// the target as it was with nothing beside it.
TEST(RemplacementFichier, AFailedSaveGivesItsOwnReason)
{
    const struct {
        const char* cas;
        // Makes the fault in the folder and gives the target to save.
        std::function<fs::path(const DossierTemporaire&)> preparer;
        std::errc raison;
        rlim_t disque = 0;
    } cas[] = {
        {"a folder at the name",
         [](const DossierTemporaire& d) {
             fs::create_directory(d.Chemin() / "page.html");
             return d.Chemin() / "page.html";
         },
         std::errc::is_a_directory},
        {"a loop of links",
         [](const DossierTemporaire& d) {
             fs::create_symlink("boucle2.krb", d.Chemin() / "boucle1.krb");
             fs::create_symlink("boucle1.krb", d.Chemin() / "boucle2.krb");
             return d.Chemin() / "boucle1.krb";
         },
         std::errc::too_many_symbolic_link_levels},
        {"a file marked read-only",
         [](const DossierTemporaire& d) {
             const fs::path cible = d.Ecrire("protege.krb", "ancien");
             fs::permissions(cible, fs::perms::owner_read | fs::perms::group_read);
             return cible;
         },
         std::errc::permission_denied},
        {"a link to a file marked read-only",
         [](const DossierTemporaire& d) {
             const fs::path cible = d.Ecrire("protege.krb", "ancien");
             fs::permissions(cible, fs::perms::owner_read);
             fs::create_symlink("protege.krb", d.Chemin() / "lien.krb");
             return d.Chemin() / "lien.krb";
         },
         std::errc::permission_denied},
        {"a folder that does not exist",
         [](const DossierTemporaire& d) { return d.Chemin() / "absent" / "carte.krb"; },
         std::errc::no_such_file_or_directory},
        {"a full disk",
         [](const DossierTemporaire& d) { return d.Ecrire("plein.krb", "ancien"); },
         std::errc::file_too_large, 1000},
    };
    const std::string contenu(5000, 'n');
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DossierTemporaire dossier;
        const fs::path cible = c.preparer(dossier);
        const std::vector<std::string> avant = NomsFichiers(dossier.Chemin());
        std::error_code raison;
        if (c.disque) {
            DisquePlein disque(c.disque);
            raison = EcrireFichierAtomique(cible, contenu);
        } else {
            raison = EcrireFichierAtomique(cible, contenu);
        }
        EXPECT_EQ(raison, c.raison) << raison.message();
        EXPECT_EQ(NomsFichiers(dossier.Chemin()), avant);
        EXPECT_NE(LireFichierEntier(cible), contenu);
    }
}

// A file of another user that this one may not write: the system's refusal,
// seen by a process that is not the superuser (the tests may run as root,
// whom the system lets write anything).
TEST(RemplacementFichier, AFileOfAnotherUserIsRefusedWithItsReason)
{
    DossierTemporaire dossier;
    const fs::path cible = dossier.Ecrire("autre.krb", "ancien");
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    fs::permissions(dossier.Chemin(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() != 0)
        // Without the superuser's rights no file of another user can be made:
        // a folder this user may not write refuses the temporary the same way.
        fs::permissions(dossier.Chemin(), fs::perms::owner_write, fs::perm_options::remove);
    const std::optional<std::string> raison =
        CommeUtilisateurOrdinaire([&] { return EcrireFichierAtomique(cible, "nouveau").message(); });
    fs::permissions(dossier.Chemin(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(raison, std::make_error_code(std::errc::permission_denied).message());
    EXPECT_EQ(LireFichierEntier(cible), "ancien");
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), std::vector<std::string>{"autre.krb"});
}

// A folder that this user may not write refuses a new file as well as a
// replaced one, through links too, before anything is written. Seen by a
// process that is not the superuser, whom the system lets write anything.
TEST(RemplacementFichier, AFolderThisUserMayNotWriteIsRefusedBeforeAnythingIsWritten)
{
    DossierTemporaire dossier;
    const fs::path d = dossier.Chemin();
    const fs::path ferme = d / "ferme";
    fs::create_directory(ferme);
    const fs::path existant = dossier.Ecrire("ferme/existant.gif", "ancien");
    fs::permissions(existant, fs::perms::all);
    fs::create_directory(d / "ouvert");
    fs::create_symlink("../ferme/neuf.gif", d / "ouvert" / "vers-neuf.gif");
    fs::create_symlink("../ferme/existant.gif", d / "ouvert" / "vers-existant.gif");
    const fs::path cibles[] = {ferme / "neuf.gif", existant, d / "ouvert" / "vers-neuf.gif",
                               d / "ouvert" / "vers-existant.gif"};
    const fs::perms ouvert = fs::perms::all;
    const fs::perms lisible = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(d, lisible);
    fs::permissions(d / "ouvert", ouvert);
    fs::permissions(ferme, lisible);
    if (::geteuid() != 0)
        fs::permissions(ferme, fs::perms::owner_write, fs::perm_options::remove);
    for (const fs::path& cible : cibles) {
        SCOPED_TRACE(cible.string());
        EXPECT_EQ(RefusEtEcritureCommeUtilisateurOrdinaire(cible),
                  std::make_error_code(std::errc::permission_denied).message());
    }
    fs::permissions(ferme, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(NomsFichiers(ferme), std::vector<std::string>{"existant.gif"});
    EXPECT_EQ(LireFichierEntier(existant), "ancien");
}

// In a shared folder (sticky bit) the system lets a file be replaced only by
// its owner, the folder's owner or a user who may act as any owner, whatever
// the file's permissions: any other user is refused before anything is
// written, through links too, with a reason of its own. Only the superuser
// can make the files of other users this needs.
TEST(RemplacementFichier, AFileOfAnotherUserInASharedFolderIsRefusedBeforeAnythingIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users can be made only by the superuser";
    constexpr uid_t personne = 65534;
    constexpr uid_t tiers = 4242;
    DossierTemporaire dossier;
    const fs::path d = dossier.Chemin();
    fs::permissions(d, fs::perms::all);
    const fs::perms partage = fs::perms::all | fs::perms::sticky_bit;
    // A shared folder of the superuser's, and one of the user who tries.
    for (const char* nom : {"partage", "sien"}) {
        fs::create_directory(d / nom);
        fs::permissions(d / nom, partage);
    }
    // Folders that anyone may write, without the sticky bit.
    for (const char* nom : {"ouvert", "ailleurs"}) {
        fs::create_directory(d / nom);
        fs::permissions(d / nom, fs::perms::all);
    }
    ASSERT_EQ(::chown((d / "sien").c_str(), personne, personne), 0);
    const auto fichier = [&](const char* nom, uid_t proprietaire) {
        const fs::path chemin = dossier.Ecrire(nom, "ancien");
        fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        EXPECT_EQ(::chown(chemin.c_str(), proprietaire, proprietaire), 0);
        return chemin;
    };
    const fs::path autrui = fichier("partage/autrui.gif", 0);
    const fs::path mien = fichier("partage/mien.gif", personne);
    const fs::path chezMoi = fichier("sien/autrui.gif", 0);
    const fs::path dUnTiers = fichier("sien/tiers.gif", tiers);
    const fs::path libre = fichier("ailleurs/libre.gif", 0);
    // The rule is judged where the links end: a link in a plain folder to a
    // file in the shared one, and a link in the shared folder to a file that
    // lies elsewhere, which the folder's owner put there (another user's
    // would not be followed at all).
    fs::create_symlink("../partage/autrui.gif", d / "ouvert" / "vers-autrui.gif");
    fs::create_symlink("../ailleurs/libre.gif", d / "partage" / "vers-libre.gif");

    const std::string refus = ErreurDossierPartage().message();
    const struct {
        fs::path cible;
        std::string raison;
    } cas[] = {
        {autrui, refus},
        {d / "ouvert" / "vers-autrui.gif", refus},
        {mien, std::error_code().message()},
        {chezMoi, std::error_code().message()},
        {d / "partage" / "vers-libre.gif", std::error_code().message()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cible.string());
        EXPECT_EQ(RefusEtEcritureCommeUtilisateurOrdinaire(c.cible), c.raison);
    }
    EXPECT_EQ(LireFichierEntier(autrui), "ancien");
    EXPECT_EQ(LireFichierEntier(mien), "nouveau");
    EXPECT_EQ(LireFichierEntier(chezMoi), "nouveau");
    EXPECT_EQ(LireFichierEntier(libre), "nouveau");
    EXPECT_TRUE(fs::is_symlink(d / "partage" / "vers-libre.gif"));
    EXPECT_EQ(NomsFichiers(d / "partage"), (std::vector<std::string>{"autrui.gif", "mien.gif", "vers-libre.gif"}));

    // The superuser may act as any owner.
    EXPECT_FALSE(RefusRemplacement(dUnTiers));
    EXPECT_FALSE(EcrireFichierAtomique(dUnTiers, "nouveau"));
    EXPECT_EQ(LireFichierEntier(dUnTiers), "nouveau");
}
