/*
 * Checks the work-area settings. BornerEspacePerso fits a custom rectangle onto the screen.
 * LireEspaceTravail reads the settings file in a folder, writing defaults only when the file is
 * absent. SauverEspaceTravail writes the settings and LireOctetsEspaceTravail reads them back. All
 * sizes are twips, at 15 per pixel here.
 */
#include "core/common/EspaceTravail.h"
#include "core/common/FichierDisque.h"
#include "core/documents/FichierEspaceTravail.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 pixel screen at 15 twips per pixel, with a 40-pixel panel at
// the bottom.
MesuresEcran Ecran()
{
    MesuresEcran ecran;
    ecran.LargeurEcran = 1920 * 15;
    ecran.HauteurEcran = 1080 * 15;
    ecran.SurfaceUtile = {0, 0, 1920 * 15, 1040 * 15};
    return ecran;
}

// Converts a rectangle given in pixels to twips at 15 twips per pixel.
RectangleTwips Pixels(double x, double y, double l, double h) { return {x * 15, y * 15, l * 15, h * 15}; }

} // namespace

TEST(BornerEspacePerso, BringsTheCustomAreaInsideTheScreen)
{
    const struct {
        const char* nom;
        RectangleTwips perso;
        RectangleTwips attendu;
    } cas[] = {
        {"too small and off the top-left corner", Pixels(-50, -20, 500, 400), Pixels(0, 0, 800, 600)},
        {"inside, unchanged", Pixels(100, 50, 1000, 700), Pixels(100, 50, 1000, 700)},
        {"larger than the screen", Pixels(10, 10, 3000, 2000), Pixels(0, 0, 1920, 1080)},
        {"past the bottom-right corner", Pixels(1500, 900, 1000, 700), Pixels(920, 380, 1000, 700)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(BornerEspacePerso(c.perso, Ecran()), c.attendu);
    }

    MesuresEcran etroit = Ecran();
    etroit.LargeurEcran = 640 * 15;
    EXPECT_EQ(BornerEspacePerso(Pixels(0, 0, 500, 700), etroit).Width, 640 * 15)
        << "a screen narrower than 800 pixels gives its own width";
}

TEST(LireEspaceTravail, FirstStartWritesTheWorkAreaInMode2)
{
    DossierTemporaire dossier;
    ReglagesEspace reglages;
    LireEspaceTravail(dossier.Chemin(), Ecran(), reglages);

    EXPECT_EQ(reglages.ModeEspace, 2);
    EXPECT_EQ(reglages.EspacePerso, Ecran().SurfaceUtile);
    EXPECT_EQ(reglages.EspaceTravail, Ecran().SurfaceUtile);
    // Expected file: a header line, mode 2, then the usable area's four values, 1920 x 15 = 28800
    // and 1040 x 15 = 15600, with CR LF line ends.
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.WSP"),
              "\"TOBRIK\",\"WSP\",1\r\n2\r\n0\r\n0\r\n28800\r\n15600\r\n");
}

TEST(LireEspaceTravail, ModesOfAnExistingFile)
{
    const struct {
        const char* nom;
        std::string contenu;
        int16_t mode;
        RectangleTwips espace;
    } cas[] = {
        {"custom area clamped, file kept", "\"TOBRIK\",\"WSP\",1\r\n3\r\n-750\r\n-300\r\n7500\r\n6000\r\n", 3,
         Pixels(0, 0, 800, 600)},
        {"physical screen", "\"TOBRIK\",\"WSP\",1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n", 1, Pixels(0, 0, 1920, 1080)},
        {"unknown mode 7 acts as the work area", "\"TOBRIK\",\"WSP\",1\r\n7\r\n0\r\n0\r\n0\r\n0\r\n", 7,
         Ecran().SurfaceUtile},
        {"another version is not read", "\"TOBRIK\",\"WSP\",2\r\n3\r\n0\r\n0\r\n7500\r\n6000\r\n", 0,
         Ecran().SurfaceUtile},
        {"damaged header", "\"TOBRIK\",\"LND\",1\r\n3\r\n", 0, Ecran().SurfaceUtile},
        {"damaged body", "\"TOBRIK\",\"WSP\",1\r\n3\r\n0\r\nabc\r\n", 0, Ecran().SurfaceUtile},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire dossier;
        // An empty error code means the file was written.
        ASSERT_FALSE(EcrireFichierAtomique(dossier.Chemin() / "Tobrik.WSP", c.contenu));
        ReglagesEspace reglages;
        LireEspaceTravail(dossier.Chemin(), Ecran(), reglages);
        // Mode 1 uses the whole screen; an unknown mode is kept but acts as mode 2; another
        // version or a damaged file gives mode 0 with the usable area.
        EXPECT_EQ(reglages.ModeEspace, c.mode);
        EXPECT_EQ(reglages.EspaceTravail, c.espace);
        EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.WSP"), c.contenu) << "the file is never rewritten";
    }
}

TEST(LireEspaceTravail, WhatCannotBeReadCountsAsMissingAndIsLeftAsItIs)
{
    for (const FichierIllisible& f : FichiersIllisibles()) {
        SCOPED_TRACE(f.cas);
        DossierTemporaire dossier;
        const std::filesystem::path chemin = dossier.Chemin() / "Tobrik.WSP";
        f.Creer(chemin);
        // The entry's own type, without following a link, is recorded so that the read can be
        // shown to leave it unchanged.
        const std::filesystem::file_type sorte = std::filesystem::symlink_status(chemin).type();
        ReglagesEspace reglages;
        LireEspaceTravail(dossier.Chemin(), Ecran(), reglages);
        // An unreadable file acts as a first start but, unlike one, nothing is written over it.
        EXPECT_EQ(reglages.ModeEspace, 2);
        EXPECT_EQ(reglages.EspaceTravail, Ecran().SurfaceUtile);
        EXPECT_EQ(std::filesystem::symlink_status(chemin).type(), sorte);
    }
}

TEST(SauverEspaceTravail, RoundTrip)
{
    DossierTemporaire dossier;
    ReglagesEspace ecrits;
    ecrits.ModeEspace = 3;
    // Fractional twips such as 1234.5 and 9000.25 must come back exactly.
    ecrits.EspacePerso = {1234.5, 60, 15000, 9000.25};
    ASSERT_FALSE(SauverEspaceTravail(dossier.Chemin(), ecrits));
    ReglagesEspace lus;
    EXPECT_TRUE(LireOctetsEspaceTravail(*LireFichierEntier(dossier.Chemin() / "Tobrik.WSP"), lus));
    EXPECT_EQ(lus.ModeEspace, 3);
    EXPECT_EQ(lus.EspacePerso, ecrits.EspacePerso);
}
