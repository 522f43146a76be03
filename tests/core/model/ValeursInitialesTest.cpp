/*
 * Pins the default values of new board objects, of an application state built without a settings
 * file, and of the colour sets. Colours are packed by CouleurRGB, and each set of five is compared
 * with one built from RGB triplets.
 */
#include "core/model/EtatApplication.h"

#include <gtest/gtest.h>

TEST(ValeursInitiales, NewBoardObjects)
{
    const Composant compo;
    EXPECT_EQ(compo.Face, 1);
    EXPECT_EQ(compo.CoefPast, 1000);
    EXPECT_TRUE(compo.Ref.empty());
    EXPECT_TRUE(compo.Valeur.empty());
    EXPECT_FALSE(compo.Selected);

    const TexteCuivre texte;
    EXPECT_EQ(texte.FName, "Arial");
    EXPECT_EQ(texte.FSize, 8.0f);
    EXPECT_EQ(texte.Face, 1);
    EXPECT_EQ(texte.Lien, 8);
    EXPECT_FALSE(texte.Split || texte.FTransparent || texte.FBold);

    const Pastille pastille;
    EXPECT_EQ(pastille.Calibre, 80);
    EXPECT_EQ(pastille.CalibreT, 26);
    EXPECT_EQ(pastille.Typ, 0);

    const Piste piste;
    EXPECT_EQ(piste.Largeur, 50);
    EXPECT_EQ(piste.Face, 1);
    EXPECT_TRUE(piste.Liste_Noeud.empty());
}

TEST(ValeursInitiales, StateOfAStartWithoutSettingsFile)
{
    const EtatApplication etat;

    EXPECT_EQ(etat.Circuit.TailleX, 6700);
    EXPECT_EQ(etat.Circuit.TailleY, 4750);
    for (int16_t marge : {etat.Circuit.MargeX1, etat.Circuit.MargeY1, etat.Circuit.MargeX2, etat.Circuit.MargeY2})
        EXPECT_EQ(marge, 400);
    EXPECT_TRUE(etat.Circuit.Liste_Composant.empty());

    EXPECT_EQ(etat.Vue.EchelleBase, 0.12f);
    // The screen scale starts equal to the base scale, 0.12.
    EXPECT_EQ(etat.Vue.EchelleEcran, etat.Vue.EchelleBase);
    EXPECT_EQ(etat.Vue.PasGrille, 50.0f);
    EXPECT_EQ(etat.Vue.PasGrillePerso, 100.0f);
    EXPECT_EQ(etat.Vue.PasGrilleAff, 100.0f);
    EXPECT_EQ(etat.Vue.OrigineX, 400);
    EXPECT_EQ(etat.Vue.OrigineY, 400);
    EXPECT_EQ(etat.Vue.ToleranceSelection, 50);
    EXPECT_TRUE(etat.Vue.ImageFraiche);
    EXPECT_EQ(etat.Vue.StyleFaceCachee, 2);

    const ReglagesAffichage& r = etat.Reglages;
    // All four layer switches start on.
    EXPECT_EQ(r.Menu_LayersNum, (JeuLayers{true, true, true, true}));
    EXPECT_EQ(r.Menu_LayersCompo, ChoixSolides::Tous);
    EXPECT_EQ(r.Menu_Texte, ChoixTextes::RefValeur);
    EXPECT_EQ(r.Menu_TexteT, 8);
    EXPECT_EQ(r.Menu_GrillePas, 1);  // 50 mil
    EXPECT_EQ(r.Menu_ZoomPas, 0);    // X 1
    EXPECT_FALSE(r.Menu_LayersTexteF || r.Menu_LayersTexteNoSplit);
    EXPECT_TRUE(r.Menu_GrilleVisible && r.Menu_AffichageGuide && r.Menu_AffichageZoomPrev &&
                r.M_EditionInfosDateAuto && r.M_EditionNumAuto);

    EXPECT_FALSE(etat.DocumentModifie);
    EXPECT_TRUE(etat.NomFichierKRB.empty());
}

TEST(ValeursInitiales, Colours)
{
    // R + 256 G + 65536 B, as the settings file stores them.
    EXPECT_EQ(CouleurRGB(0, 128, 255), 16744448);
    EXPECT_EQ(CouleurRGB(200, 0, 255), 16711880);

    using Triplet = std::array<int, 3>;
    // Packs five triplets into a JeuCouleurs in order, so each set reads as a list of RGB values.
    const auto rgb = [](const std::array<Triplet, 5>& t) {
        JeuCouleurs jeu{};
        for (size_t i = 0; i < t.size(); ++i)
            jeu[i] = CouleurRGB(t[i][0], t[i][1], t[i][2]);
        return jeu;
    };
    const CouleursCircuit c;
    EXPECT_EQ(c.CouleursNormal, rgb({{{0, 0, 0}, {0, 128, 255}, {255, 0, 0}, {0, 200, 0}, {0, 0, 255}}}));
    EXPECT_EQ(c.CouleursSelection,
              rgb({{{128, 128, 128}, {128, 192, 255}, {255, 128, 128}, {128, 255, 128}, {128, 128, 255}}}));
    EXPECT_EQ(c.CouleursImprCouleur,
              rgb({{{196, 196, 196}, {128, 196, 255}, {255, 0, 0}, {0, 255, 0}, {162, 196, 225}}}));
    EXPECT_EQ(c.CouleursImprNB, rgb({{{196, 196, 196}, {128, 128, 128}, {0, 0, 0}, {0, 0, 0}, {162, 162, 162}}}));
    EXPECT_EQ(c.CouleurFond, CouleurRGB(255, 255, 255));
    EXPECT_EQ(c.CouleurBord, CouleurRGB(200, 0, 255));
    EXPECT_EQ(c.CouleurMarges, CouleurRGB(250, 245, 255));
    // Zero packs to black: 0, 0, 0.
    EXPECT_EQ(c.CouleurHorsZone, 0);
    EXPECT_EQ(c.CouleurGrille, 0);
    EXPECT_EQ(c.CouleurTexteLayers, CouleurRGB(255, 255, 255));
}
