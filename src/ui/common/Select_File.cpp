/*
 * Builds the file chooser around a CoteFichiers panel that owns the folder, drive, file, name and
 * pattern controls and their logic. The dialog lays those controls out, forwards their events to
 * the panel, and sets its own width and caption for each use. SFichier sets up one use by its kind
 * and shows the dialog modally. It then passes whether OK closed it, along with the panel's folder
 * and name bytes, to ResultatSFichier, which builds the returned string.
 */
#include "ui/common/Select_File.h"

#include "core/language/ResultatSFichier.h"
#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CoteFichiers.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/TraductionFeuilles.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Outer widths in twips. The file width is at least 3000, which OK_Click reads as a file being
// asked for, and the folder width is below that.
constexpr double LargeurFichier = 5835;
constexpr double LargeurDossier = 2900;
constexpr double HauteurInterieure = 4395;
// The frame's share of the outer width.
constexpr double BordsFenetre = 90;

} // namespace

Select_File::Select_File(const ServicesFenetres& services, QWidget* parent)
    : DialogueModal(parent), langue_(services.Etat.Langue), boite_(services.Boite), afficheur_(services.Afficheur),
      espaceTravail_(services.Etat.Espace.EspaceTravail)
{
    setObjectName("Select_File");
    setWindowTitle("Choisir un fichier :");

    Cote = new CoteFichiers(*this, "Label1", {}, "*.*", *services.Dossiers);
    Dossier = Cote->Dossier;
    Lecteur = Cote->Lecteur;
    Fichier = Cote->Fichier;
    Nom = Cote->Nom;
    Filtre = Cote->Filtre;
    Label1 = Cote->EtiquetteFiltre;
    // A double click on a file acts as OK.
    Cote->SurDoubleClic = [this] { OK_Click(); };
    // When no drive can be read, the folder list falls back to the process's current folder.
    Cote->SurAucunLecteur = [this] { Cote->OuvrirDossier(QDir::currentPath()); };
    OK = CreerControle<QPushButton>(this, "OK", "OK");
    OK->setDefault(true);
    Annuler = CreerControle<QPushButton>(this, "Annuler", "Annuler");

    // Converts a rectangle in twips to this window's pixels.
    const auto placer = [this](QWidget* controle, double x, double y, double l, double h) {
        controle->setGeometry(RectanglePixels({x, y, l, h}, *this));
    };
    placer(Dossier, 60, 60, 2655, 3240);
    placer(Lecteur, 60, 3480, 2655, 315);
    placer(Fichier, 2880, 60, 2775, 3405);
    placer(Nom, 2880, 4020, 2775, 288);
    placer(Filtre, 3480, 3660, 2175, 315);
    placer(Label1, 2880, 3660, 600, 315);
    placer(OK, 60, 3900, 1215, 375);
    placer(Annuler, 1440, 3900, 1215, 375);
    // The file width for now; SFichier sets the width again on each use.
    ChoisirLargeur(LargeurFichier);

    connect(OK, &QPushButton::clicked, this, &Select_File::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &Select_File::Annuler_Click);
}

void Select_File::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    PlacerFenetre(*this, 0, 0, 0, espaceTravail_);
}

void Select_File::ChoisirLargeur(double largeurTwips)
{
    largeur_ = largeurTwips;
    // The frame's share comes off the width. For example, 5835 - 90 gives 5745 twips inside for a
    // file, and 2900 - 90 gives 2810 for a folder.
    setFixedSize(PixelsX(largeurTwips - BordsFenetre, *this), PixelsY(HauteurInterieure, *this));
}

std::string Select_File::SFichier(int16_t Sorte, const std::string& Filtre_)
{
    // Kinds 1 to 3 pick caption legendes[Sorte - 1]. Any other kind returns an empty string
    // without showing the window.
    if (Sorte < 1 || Sorte > 3)
        return {};
    // Translated before the caption of this use is set.
    Charger();
    Cote->Actualiser();
    static constexpr CleMessage legendes[] = {CleMessage{"ModuleTobrik", "SFichierCas1"},
                                              CleMessage{"ModuleTobrik", "SFichierCas2"},
                                              CleMessage{"ModuleTobrik", "SFichierCas3"}};
    setWindowTitle(QString::fromStdString(langue_.MessageLangue(legendes[Sorte - 1])));
    if (Sorte == 3) {
        // At 2810 twips inside, the right-hand side, whose controls begin at 2880, lies outside
        // the window.
        ChoisirLargeur(LargeurDossier);
    } else {
        ChoisirLargeur(LargeurFichier);
        const QString motif = QString::fromStdString(Filtre_);
        Filtre->clear();
        // The pattern list holds *.* and the caller's pattern, with the caller's pattern shown as
        // current.
        Filtre->addItems({"*.*", motif});
        Filtre->setEditText(motif);
        // Kind 2 starts with an empty name, while kind 1 keeps the name from the previous use.
        if (Sorte == 2)
            Nom->clear();
        Cote->Fichier_Click();
    }
    // Returns once the dialog is hidden; the answer counts as confirmed only when Tag reads "OK".
    afficheur_.Afficher(*this);
    const ReponseSelectFile reponse{Tag == "OK", Cote->OctetsDossier(), Cote->OctetsNom()};
    return ResultatSFichier(Sorte, Filtre_, reponse, langue_, boite_);
}

QString Select_File::CheminDossier() const { return Cote->CheminDossier(); }

void Select_File::showEvent(QShowEvent* evenement)
{
    Cote->Actualiser();
    DialogueModal::showEvent(evenement);
}

void Select_File::Dossier_Change() { Cote->Dossier_Change(); }

void Select_File::Lecteur_Change(int index) { Cote->Lecteur_Change(index); }

void Select_File::TrouverDriveValide(int16_t mode) { Cote->TrouverDriveValide(mode); }

void Select_File::Filtre_Change() { Cote->Filtre_Change(); }

void Select_File::OK_Click()
{
    // At a file width, an empty name box keeps the dialog open; at the folder width, OK always
    // closes it.
    if (largeur_ >= 3000 && Nom->text().isEmpty())
        return;
    Masquer("OK");
}

void Select_File::Annuler_Click() { Masquer(QString()); }
