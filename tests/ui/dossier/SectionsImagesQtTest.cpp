/*
 * Runs the typon and implantation sections of the page build through a real EtapeImageDossier on
 * an EssaiDossier board that has the same track on each face. The Html_Data settings choose the
 * zooms, the "Reel" option and the file root. A ContexteDossier and a TravailDossier share the
 * step, the names from NommerFichiersDossier and the progress bar. Each written GIF is then read
 * back with QImageReader to check its size and the mirroring between the two faces.
 */
#include "core/dossier/EssaiDossier.h"

#include "core/dossier/BarreTacheDossier.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/NomsDossier.h"
#include "core/dossier/SectionsImagesPage.h"
#include "core/dossier/TravailDossier.h"
#include "core/model/Piste.h"
#include "core/render/CircuitRendu.h"
#include "ui/dossier/EtapeImageDossier.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

class BarreMuette : public BarreTacheDossier {
public:
    void cGif_Progress(int16_t) override {}
    void cGif_Finish() override {}
};

void AjouterPiste(EtatCircuit& circuit, int16_t face)
{
    // An L-shaped track, 80 mil wide, through (1000,1000), (3000,1000) and (3000,2500). It is not
    // symmetric top to bottom, which the mirror check relies on.
    auto piste = std::make_shared<Piste>();
    piste->Face = face;
    piste->Largeur = 80;
    piste->AddNoeud(1000, 1000);
    piste->AddNoeud(3000, 1000);
    piste->AddNoeud(3000, 2500);
    circuit.Liste_Piste.push_back(piste);
}

} // namespace

// Both sections through the real image step on a board holding the same
// track on each face: every picture reads back at its computed size, and with
// the film laid printed side down ("Non inversé") face 2 is face 1 turned top
// to bottom.
TEST(SectionsImagesQt, LesImagesSeRelisentEtLaFace2EstLeMiroirDeLaFace1)
{
    EssaiDossier essai;
    AjouterPiste(essai.document.circuit, 1);
    AjouterPiste(essai.document.circuit, 2);
    Html_Data& d = essai.reglages.Html;
    d = Html_Data{};
    d.Txt6_Racine = "carte";
    d.Ld4_ZTypon = 0;         // "Zoom X1"
    d.Ld3_ZImplantation = 0;  // "Zoom X1"
    d.Ld3_ZApercu = 1;        // "Zoom X1/2"
    d.Op3_Normal = false;
    d.Op3_Reel = true;

    CouleursCircuit couleurs;
    ReglagesAffichage reglages;
    const TextesInfosCircuit infos{};
    BarreMuette barre;
    EtapeImageDossier etape({essai.document.circuit, essai.document.vue, couleurs, reglages, infos}, barre, {});
    const PlaceDocument place = essai.document.Place();
    const ContexteDossier contexte{place, false, essai.programme.Chemin(), essai.langue, essai.boite, essai.hote, etape};
    // One progress step more than the image steps.
    AvancementDossier avancement(essai.hote, essai.langue, 1 + NombreEtapesImages(d));
    const TravailDossier travail{essai.reglages, contexte, NommerFichiersDossier(d), essai.destination.Chemin(),
                                 {}, {}, avancement};
    SectionTyponPage(travail, etape);
    SectionImplantationPage(travail, etape);
    // The sections must bring the overall progress bar exactly to its maximum.
    EXPECT_EQ(essai.hote.general, essai.hote.maximumGeneral);

    const auto lire = [&](const char* nom) {
        return QImageReader(QString::fromStdString((essai.destination.Chemin() / nom).string()))
            .read()
            .convertToFormat(QImage::Format_RGB32);
    };
    // 804 x 570 is the 6700 x 4750 mil work area at 0.12 pixel per mil. The two preview pictures,
    // at half zoom, come out at 402 x 285.
    const struct {
        const char* nom;
        QSize taille;
    } images[] = {{"carteapcb1.gif", {804, 570}}, {"cartepcb1.gif", {804, 570}}, {"carteapcb2.gif", {804, 570}},
                  {"cartepcb2.gif", {804, 570}},  {"carteaimp.gif", {402, 285}}, {"carteaimp2.gif", {402, 285}},
                  {"carteimp.gif", {804, 570}},   {"carteimp2.gif", {804, 570}}};
    for (const auto& image : images)
        EXPECT_EQ(lire(image.nom).size(), image.taille) << image.nom;
    const QImage face1 = lire("cartepcb1.gif");
    const QImage face2 = lire("cartepcb2.gif");
    // Without this check, the mirror comparison below would also pass for an empty or symmetric
    // picture.
    EXPECT_NE(face1, face1.mirrored(false, true)) << "the track makes the artwork lopsided";
    EXPECT_EQ(face2, face1.mirrored(false, true));
}
