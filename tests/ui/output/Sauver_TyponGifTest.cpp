/*
 * Tests the GIF/BMP board-export dialog through its own widgets: the face and insolation choice
 * giving the mirror, the widget values turned into renderer options, the engraving modes showing
 * their plane controls and sample, the files written and read back, and cancel or an empty name.
 * Each dialog run goes through Ouvrir, which installs a response on the programmed modal displayer
 * and then calls SFichier. The tests expect that response to act on the open dialog inside the
 * call. Exporter builds on it to type a name and press OK. Relire reads the written picture back
 * from the temporary directory.
 */
#include "core/common/FichierDisque.h"
#include "core/model/EtatApplication.h"
#include "core/output/PaletteGIF.h"
#include "core/render/OptionsTypon.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/CoteFichiers.h"
#include "ui/output/Sauver_TyponGif.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

class Sauver_TyponGifTest : public ::testing::Test {
protected:
    void Ouvrir(const std::function<void(Sauver_TyponGif&)>& reponse)
    {
        // The stored lambda holds `reponse` by reference, so it may only run during the SFichier
        // call below, while the caller's function still exists.
        afficheur.reponse = [&](QDialog&) {
            // The file side is pointed at the temporary directory first, so a name typed
            // afterwards is written there and nowhere else.
            fenetre.Cote->OuvrirDossier(QString::fromStdString(dossier.Chemin().string()));
            reponse(fenetre);
        };
        fenetre.SFichier();
    }

    void Exporter(const QString& nom, const std::function<void(Sauver_TyponGif&)>& choix = {})
    {
        // The optional choices are applied before the name and OK, so the export uses them.
        Ouvrir([&](Sauver_TyponGif& f) {
            if (choix)
                choix(f);
            f.Cote->Nom->setText(nom);
            f.OK->click();
        });
    }

    QImage Relire(const std::string& nom) const
    {
        // Converting to RGB32 lets an indexed GIF and a BMP be compared pixel by pixel as plain
        // colours.
        return QImageReader(QString::fromStdString((dossier.Chemin() / nom).string()))
            .read()
            .convertToFormat(QImage::Format_RGB32);
    }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    // Declared last because members are built in declaration order: the state, directory, message
    // box and displayer it refers to must already exist.
    Sauver_TyponGif fenetre{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur}};
};

} // namespace

TEST_F(Sauver_TyponGifTest, MirrorFollowsTheFaceAndTheInsolationSide)
{
    struct Cas {
        QRadioButton* Sauver_TyponGif::*face;
        QRadioButton* Sauver_TyponGif::*insolation;
        int16_t cu;
        bool miroir;
    };
    using S = Sauver_TyponGif;
    // Mirroring is on when exactly one of "face 2" and "inverted" holds: face 1 inverted and face
    // 2 not inverted are mirrored.
    for (const Cas& c : {Cas{&S::TypFace1, &S::TypNonInverse, 1, false}, Cas{&S::TypFace1, &S::TypInverse, 1, true},
                         Cas{&S::TypFace2, &S::TypNonInverse, 2, true}, Cas{&S::TypFace2, &S::TypInverse, 2, false}}) {
        Ouvrir([&](S& f) {
            (f.*c.face)->click();
            (f.*c.insolation)->click();
            // Hiding closes the dialog without OK; the chosen options can still be read
            // afterwards.
            f.hide();
        });
        EXPECT_EQ(fenetre.Options().Cu, c.cu);
        EXPECT_EQ(fenetre.Options().Inverse, c.miroir) << "face " << c.cu;
    }
    // The last case chose TypInverse, so the label holds that message's key.
    EXPECT_EQ(fenetre.LblInsolation->text(), "TypInverseMsg");
    fenetre.TypNonInverse->click();
    EXPECT_EQ(fenetre.LblInsolation->text(), "TypNonInverseMsg");
}

TEST_F(Sauver_TyponGifTest, OptionsBecomeTheRendererCodes)
{
    // An empty response leaves the dialog open on its defaults.
    afficheur.reponse = [](QDialog&) {};
    fenetre.SFichier();
    const OptionsTypon defaut = fenetre.Options();
    EXPECT_EQ(defaut.CoefPastille, 1.0);
    EXPECT_EQ(defaut.EpaisseurPM, 40) << "the gap of 20 mil, doubled";
    EXPECT_EQ(defaut.ModeGravure, OptionsTypon::GravureNormale);
    EXPECT_FALSE(defaut.TexteNegatif);
    EXPECT_FALSE(defaut.CmsMode);
    EXPECT_EQ(defaut.Echelle, static_cast<double>(etat.Vue.EchelleBase));

    // Percent sliders divide by 100 (150 gives 1.5, 50 gives 0.5), and the 50-mil gap doubles to
    // 100.
    fenetre.TypCoeff->setValue(150);
    fenetre.TypCoeffPiste->setValue(50);
    fenetre.TypEcartPlanMasse->setValue(50);
    fenetre.CmsJamaisTroue->click();
    // Angle index 3 gives 270 degrees. Zoom index 2 multiplies the base scale by 0.75.
    fenetre.ChkAngle->setCurrentIndex(3);
    fenetre.ChkZoom->setCurrentIndex(2);
    const OptionsTypon o = fenetre.Options();
    EXPECT_EQ(o.CoefPastille, 1.5);
    EXPECT_EQ(o.CoefPiste, 0.5);
    EXPECT_EQ(o.EpaisseurPM, 100);
    EXPECT_TRUE(o.CmsMode);
    EXPECT_EQ(o.Rotation, 270);
    EXPECT_EQ(o.Echelle, static_cast<double>(etat.Vue.EchelleBase) * 0.75) << "in double precision";
    // The label follows the slider at once and shows the new 120.
    fenetre.TypCoeff->setValue(120);
    EXPECT_EQ(fenetre.LabelCoeff->text(), "LabelCoeffPast 120 %");
    EXPECT_EQ(fenetre.LabelCoeffPiste->text(), "LabelCoeffPiste 50 %");
    EXPECT_EQ(fenetre.LblEcartPlanMasse->text(), "LblEcartPlanMasse 50 mil");
}

TEST_F(Sauver_TyponGifTest, EngravingShowsThePlaneChoicesAndNegativeTextStays)
{
    afficheur.reponse = [](QDialog&) {};
    fenetre.SFichier();
    const std::vector<uint32_t> normale = fenetre.TexCU2->Image().LireLignesPixels();
    // Compared with an all-white sample of the same size, so the sample must already hold drawing
    // when the dialog opens.
    EXPECT_NE(normale, std::vector<uint32_t>(normale.size(), 0xFFFFFF)) << "drawn at load";
    EXPECT_FALSE(fenetre.FrameTexteCU->isVisible());
    EXPECT_FALSE(fenetre.TypEcartPlanMasse->isVisible());

    struct Cas {
        QRadioButton* Sauver_TyponGif::*option;
        int16_t mode;
        bool plan;
    };
    using S = Sauver_TyponGif;
    // Plane modes come first and Normale last, so the final check sees the negative-text choice
    // after leaving the plane modes.
    for (const Cas& c : {Cas{&S::GravureMasse, OptionsTypon::GravurePlanMasse, true},
                         Cas{&S::GravureAnglaise, OptionsTypon::GravureAnglaise, true},
                         Cas{&S::GravureNormale, OptionsTypon::GravureNormale, false}}) {
        (fenetre.*c.option)->click();
        EXPECT_EQ(fenetre.Options().ModeGravure, c.mode);
        EXPECT_EQ(fenetre.FrameTexteCU->isVisible(), c.plan);
        EXPECT_EQ(fenetre.LblEcartPlanMasse->isVisible(), c.plan);
        // The sample's pixels differ from the load-time ones only in the two plane modes, and
        // match again under Normale.
        EXPECT_EQ(fenetre.TexCU2->Image().LireLignesPixels() != normale, c.plan) << "the sample follows";
        if (c.plan)
            fenetre.TxtCUNegatif->click();
    }
    // TexteNegatif is still set after returning to Normale; the option is passed whatever the
    // mode.
    EXPECT_TRUE(fenetre.Options().TexteNegatif) << "passed under Normale too";
}

TEST_F(Sauver_TyponGifTest, ExportsOneFaceAtItsZoomAndRotationAsGifOrBmp)
{
    EXPECT_EQ(fenetre.Cote->Filtre->count(), 2);
    EXPECT_EQ(fenetre.Cote->Filtre->itemText(0), "*.GIF");
    EXPECT_EQ(fenetre.Cote->Filtre->itemText(1), "*.BMP");
    const auto anglaiseX2 = [](int angle) {
        return [angle](Sauver_TyponGif& f) {
            f.TypFace2->click();
            f.GravureAnglaise->click();
            f.ChkZoom->setCurrentIndex(4);
            f.ChkAngle->setCurrentIndex(angle);
        };
    };
    // No extension: "face2.gif" is read back below, so the first filter entry, GIF, applies.
    Exporter("face2", anglaiseX2(0));
    Exporter("face2.bmp", anglaiseX2(0));
    // Angle index 3 (270 degrees) swaps the sides: 1608 x 1140 becomes 1140 x 1608.
    Exporter("tourne.bmp", anglaiseX2(3));
    // None of the three exports raised a message.
    EXPECT_TRUE(boite.appels.empty());
    const QImage gif = Relire("face2.gif");
    const QImage bmp = Relire("face2.bmp");
    EXPECT_EQ(gif.size(), QSize(1608, 1140));
    EXPECT_EQ(Relire("tourne.bmp").size(), QSize(1140, 1608));
    ASSERT_EQ(bmp.size(), gif.size());
    int differents = 0;
    // Each BMP colour, mapped through the fixed palette, must equal the GIF pixel with its alpha
    // byte masked off.
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            differents += TablePaletteFixe()[IndexPaletteFixe(bmp.pixel(x, y))] != (gif.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differents, 0) << "two colours, both in the palette";
    EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(Sauver_TyponGifTest, CancelWritesNothingAndKeepsTheOptions)
{
    // Cancel is pressed after changing options and typing a name.
    Ouvrir([](Sauver_TyponGif& f) {
        f.GravureMasse->click();
        f.TypCoeff->setValue(80);
        f.Cote->Nom->setText("plan");
        f.Annuler->click();
    });
    // Nothing was written, yet the dialog keeps the mode and the 80 % coefficient for its next
    // use.
    EXPECT_TRUE(fs::is_empty(dossier.Chemin()));
    EXPECT_TRUE(fenetre.GravureMasse->isChecked());
    EXPECT_EQ(fenetre.TypCoeff->value(), 80);

    // An empty name raises a single message and writes no file. The dialog stays open, hence the
    // hide at the end.
    Exporter("");
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "SauverGifMsg1") << "the board export's section";
    fenetre.hide();
}
