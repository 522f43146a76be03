#include "CircuitEssai.h"
#include "core/render/RenduImplantation.h"
#include "core/render/RenduTypon.h"
#include "support/DossierTemporaire.h"
#include "ui/render/ImageQt.h"
#include "ui/render/ImpressionQt.h"
#include "ui/render/PageQt.h"

#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>

// One print job on a real printer object (a PDF printer, so that no test
// needs a device): both artwork faces and a placement on one page, placed in
// printer pixels through bands of the screen's size.
TEST(ImpressionPdf, ArtworksAndPlacementShareOnePage)
{
    DossierTemporaire dossier;
    const std::filesystem::path fichier = dossier.Chemin() / "typons.pdf";
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString(fichier.string()));
    imprimante.setResolution(600);

    const TailleEcran ecran = TailleEcranPrincipal();
    ASSERT_GT(ecran.Largeur, 0);
    ASSERT_GT(ecran.Hauteur, 0);

    CircuitEssai essai;
    QPainter peintre;
    ASSERT_TRUE(peintre.begin(&imprimante));
    PageQt page(peintre);
    ImageQt brouillon(1, 1);
    ImpressionBandes sortie(page, brouillon, ecran, CederBoucleQt());
    OptionsTypon typon;
    typon.Echelle = 0.6;  // 600 dots per inch: the artwork is 600 x 420 printer pixels
    ImprimerTypon(100, 100, sortie, essai.Rendu, typon);
    typon.Cu = 2;
    typon.Inverse = true;
    ImprimerTypon(800, 100, sortie, essai.Rendu, typon);
    OptionsImplantation implantation;
    implantation.Echelle = 0.6f;
    implantation.Rotation = 90;
    ImprimerImplantation(100, 600, sortie, essai.Rendu, implantation);
    ASSERT_TRUE(peintre.end());

    EXPECT_LE(brouillon.ScaleWidth(), ecran.Largeur) << "no band is larger than the screen";
    EXPECT_LE(brouillon.ScaleHeight(), ecran.Hauteur);
    ASSERT_TRUE(std::filesystem::exists(fichier));
    EXPECT_GT(std::filesystem::file_size(fichier), 1000u);
}
