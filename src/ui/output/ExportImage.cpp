/*
 * Base window for saving a rendered picture as a BMP or GIF file. The constructor builds the file
 * side, the buttons and the progress bar, and SFichier loads, titles and shows the window modally.
 * OK_Click checks the name, asks before replacing a file and disables both buttons. It then has
 * the subclass draw the picture with ProduireImage and writes it through Enregistrer. A GIF save
 * reports to cGif_Progress and cGif_Finish through callbacks set on the GIF object. The disabled
 * OK button is the busy flag that Occupe and reject read. Subclasses get the scratch picture from
 * PreparerImagePCB2, the renderer inputs from Rendu and the shared layout from
 * DispositionFichiers.
 */
#include "ui/output/ExportImage.h"

#include "core/common/BoiteMessage.h"
#include "core/language/DemanderRemplacement.h"
#include "core/language/Langue.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/model/EtatApplication.h"
#include "core/output/GIF.h"
#include "core/output/NomImage.h"
#include "core/render/ErreurRendu.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CheminQt.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/CoteFichiers.h"
#include "core/render/CadreRendu.h"
#include "ui/render/EnregistrerBMP.h"
#include "ui/render/ImageGIFQt.h"
#include "ui/render/ImageQt.h"
#include "ui/render/ImpressionQt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

ExportImage::ExportImage(const ServicesFenetres& services, const QStringList& motifs, QWidget* parent)
    : DialogueDechargeable(parent), Etat(services.Etat), Boite(services.Boite), afficheur_(services.Afficheur),
      espaceTravail_(services.Etat.Espace.EspaceTravail)
{
    Cote = new CoteFichiers(*this, "Label3", motifs, "*.GIF", *services.Dossiers);
    // A double click in the file list takes the same path as the OK button, including its busy
    // check.
    Cote->SurDoubleClic = [this] { OK_Click(); };
    OK = CreerControle<QPushButton>(this, "OK", "OK");
    OK->setDefault(true);
    Annuler = CreerControle<QPushButton>(this, "Annuler", "Annuler");
    Progression = CreerControle<QProgressBar>(this, "Progression");
    // The 0–100 range matches the percentages that the GIF writer passes to cGif_Progress.
    Progression->setRange(0, 100);
    Progression->setValue(0);
    Progression->setTextVisible(false);
    Pct = CreerControle<QLabel>(this, "Pct");
    connect(OK, &QPushButton::clicked, this, &ExportImage::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &ExportImage::Annuler_Click);
}

ExportImage::~ExportImage() = default;

void ExportImage::Form_Load()
{
    AppliquerLangueFeuille(Etat.Langue, *this);
    // Its layout fixes its size: applied now, the window is placed as the
    // fixed one it is.
    adjustSize();
    PlacerFenetre(*this, 0, 0, 0, espaceTravail_);
}

void ExportImage::SFichier()
{
    Charger();
    setWindowTitle(QString::fromStdString(Etat.Langue.MessageLangue("ModuleTobrik", "SFichierCas2")));
    // The name box is prepared before PreparerOuverture, so a subclass's opening settings come
    // after it.
    Cote->PreparerNom();
    PreparerOuverture();
    afficheur_.Afficher(*this);
}

void ExportImage::showEvent(QShowEvent* evenement)
{
    Cote->Actualiser();
    DialogueModal::showEvent(evenement);
}

void ExportImage::reject()
{
    // While a save runs, Esc and the close box are ignored, because the event loop is given turns
    // during the save.
    if (!Occupe())
        DialogueModal::reject();
}

// OK and Annuler are always switched together by Occuper, so OK alone tells whether a save is
// running.
bool ExportImage::Occupe() const { return !OK->isEnabled(); }

void ExportImage::Annuler_Click() { Masquer(QString()); }

void ExportImage::Occuper(bool occupe)
{
    OK->setEnabled(!occupe);
    Annuler->setEnabled(!occupe);
}

void ExportImage::cGif_Progress(int16_t Percents)
{
    Progression->setValue(Percents);
    // The value is shown as is, for example 42 becomes "42 %".
    Pct->setText(QString::number(Percents) + " %");
}

// This is the only place where a successful GIF save resets the bar, frees the buttons and hides
// the window, because OK_Click leaves that case alone.
void ExportImage::cGif_Finish()
{
    Progression->setValue(0);
    Pct->clear();
    Occuper(false);
    Masquer(QString());
}

void ExportImage::OK_Click()
{
    // A double click in the file list while a save runs.
    if (!OK->isEnabled())
        return;
    const Langue& langue = Etat.Langue;
    if (Cote->Nom->text().isEmpty()) {
        Boite.Afficher(langue.MessageLangue("Sauver_Gif", "SauverGifMsg1"),
                       langue.MessageLangue("Sauver_Gif", "SauverGifTitre1"), BoutonsMessage::OK);
        return;
    }
    // The bytes of the file clicked in the list: its name need not be UTF-8.
    const std::string nom = NomImageComplet(Cote->OctetsNom());
    ReglerCheminBoite(*Cote->Nom, nom);
    // The format comes from the name alone: every name that EstNomBMP rejects goes to the GIF
    // writer.
    const bool bmp = EstNomBMP(nom);
    const std::filesystem::path chemin = Cote->CheminFichier(nom);
    // If the user declines to replace the file, nothing has been disabled yet, so returning leaves
    // the window as it was.
    if (!DemanderRemplacement(chemin, langue, Boite))
        return;

    Occuper(true);
    // The result starts as TropGrande so that an ErreurRendu thrown by ProduireImage or
    // Enregistrer is reported as a picture that is too large.
    Issue issue = Issue::TropGrande;
    std::error_code raison;
    try {
        const QImage image = ProduireImage();
        Ceder(CederBoucleQt());
        issue = Enregistrer(image, chemin, bmp, raison);
    } catch (const ErreurRendu&) {
        // Only the picture's size can be refused: the renderers' limit.
    }
    // The scratch picture is released on every path, whether the save succeeded, failed or threw,
    // before any message box opens.
    LibererImage();
    Ceder(CederBoucleQt());

    if (issue == Issue::EcritureImpossible)
        SignalerEchecEcriture(chemin, raison, langue, Boite);
    else if (issue == Issue::TropGrande)
        Boite.Afficher(langue.MessageLangue("ModuleTobrik", "RenduImageHorsLimites"),
                       langue.MessageLangue("Sauver_Gif", "SauverGifTitre1"), BoutonsMessage::OK);
    // On failure the bar is reset and the buttons come back, so the user can retry with the window
    // still open. A BMP save has no finish callback, so its success is closed here.
    if (issue != Issue::Enregistree) {
        Progression->setValue(0);
        Pct->clear();
        Occuper(false);
    } else if (bmp) {
        Occuper(false);
        Masquer(QString());
    }
}

ExportImage::Issue ExportImage::Enregistrer(const QImage& image, const std::filesystem::path& chemin, bool bmp,
                                            std::error_code& raison)
{
    if (bmp) {
        raison = EnregistrerBMP(image, chemin);
        return raison ? Issue::EcritureImpossible : Issue::Enregistree;
    }
    // The GIF object exists only for this call, and its callbacks capture this window.
    cGif = std::make_unique<GIF>();
    cGif->Progress = [this](int16_t p) { cGif_Progress(p); };
    cGif->Finish = [this] { cGif_Finish(); };
    cGif->Ceder = CederBoucleQt();
    const IssueGIF resultat = cGif->SaveGIF(ImageGIFDe(image), chemin);
    // The reason is read before the reset destroys the object that holds it.
    raison = cGif->Raison();
    cGif.reset();
    if (resultat == IssueGIF::Enregistre)
        return Issue::Enregistree;
    // Every GIF result other than Enregistre or TropGrande counts as a write failure.
    return resultat == IssueGIF::TropGrande ? Issue::TropGrande : Issue::EcritureImpossible;
}

// Any earlier scratch picture is replaced. A null QImage, from a size too large or a failed
// allocation, becomes the ErreurRendu that OK_Click reports as out of limits.
ImageQt& ExportImage::PreparerImagePCB2(double echelle)
{
    const RepereImage::Etendue etendue = EtendueImageCircuit(Etat.Circuit, echelle);
    imagePCB2_ = std::make_unique<ImageQt>(etendue.Largeur, etendue.Hauteur);
    if (imagePCB2_->Image().isNull())
        throw ErreurRendu(CleMessage{"ModuleTobrik", "RenduImageHorsLimites"});
    return *imagePCB2_;
}

void ExportImage::LibererImage() { imagePCB2_.reset(); }

CircuitRendu ExportImage::Rendu()
{
    // The info texts are rebuilt from the current circuit information on each call.
    infos_ = TextesInfos(Etat.InfosCircuit);
    return {Etat.Circuit, Etat.Vue, Etat.Couleurs, Etat.Reglages, infos_};
}

// Grid: row 0 holds the folder and file lists and takes the extra height, row 1 holds the drive
// list and the filter, row 2 holds the buttons and the name box, and row 3 holds the bar and the
// percentage across both columns.
QGridLayout* ExportImage::DispositionFichiers()
{
    auto* fichiers = new QGridLayout;
    fichiers->addWidget(Cote->Dossier, 0, 0);
    fichiers->addWidget(Cote->Fichier, 0, 1);
    fichiers->addWidget(Cote->Lecteur, 1, 0);
    auto* filtre = new QHBoxLayout;
    filtre->addWidget(Cote->EtiquetteFiltre);
    filtre->addWidget(Cote->Filtre, 1);
    fichiers->addLayout(filtre, 1, 1);
    fichiers->addWidget(Cote->Nom, 2, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(OK);
    boutons->addWidget(Annuler);
    fichiers->addLayout(boutons, 2, 0);
    auto* progression = new QHBoxLayout;
    progression->addWidget(Progression, 1);
    progression->addWidget(Pct);
    fichiers->addLayout(progression, 3, 0, 1, 2);
    fichiers->setRowStretch(0, 1);
    return fichiers;
}
