#include "ui/common/Select_File.h"

#include "core/common/MotifFichier.h"
#include "core/language/ResultatSFichier.h"
#include "core/common/TrouverDriveValide.h"
#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ListeLecteurs.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"
#include "ui/common/AfficheurModal.h"
#include "ui/language/TraductionFeuilles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr double LargeurFichier = 5835;
constexpr double LargeurDossier = 2900;
constexpr double HauteurInterieure = 4395;
// The frame's share of the outer width.
constexpr double BordsFenetre = 90;

bool Lisible(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

Select_File::Select_File(const ServicesFenetres& services, QWidget* parent)
    : DialogueModal(parent), langue_(services.Etat.Langue), boite_(services.Boite), afficheur_(services.Afficheur),
      espaceTravail_(services.Etat.Espace.EspaceTravail),
      cheminDossier_(QDir::currentPath())
{
    setObjectName("Select_File");
    setWindowTitle("Choisir un fichier :");

    Dossier = CreerControle<QListWidget>(this, "Dossier");
    Lecteur = CreerControle<QComboBox>(this, "Lecteur");
    Fichier = CreerControle<QListWidget>(this, "Fichier");
    Nom = CreerControle<QLineEdit>(this, "Nom");
    Filtre = CreerControle<QComboBox>(this, "Filtre");
    Filtre->setEditable(true);
    Filtre->setEditText("*.*");
    Label1 = CreerControle<QLabel>(this, "Label1", "Filtre :");
    OK = CreerControle<QPushButton>(this, "OK", "OK");
    OK->setDefault(true);
    Annuler = CreerControle<QPushButton>(this, "Annuler", "Annuler");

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
    ChoisirLargeur(LargeurFichier);

    connect(OK, &QPushButton::clicked, this, &Select_File::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &Select_File::Annuler_Click);
    connect(Dossier, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OuvrirDossier(item->data(Qt::UserRole).toString()); });
    connect(Lecteur, &QComboBox::currentIndexChanged, this, &Select_File::Lecteur_Change);
    // A click, a key or a double click on the file list puts its current name
    // in the name box; a double click then acts as OK.
    connect(Fichier, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            Nom->setText(item->text());
    });
    connect(Fichier, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        Nom->setText(item->text());
        OK_Click();
    });
    connect(Filtre, &QComboBox::editTextChanged, this, &Select_File::Filtre_Change);
}

void Select_File::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    PlacerFenetre(*this, 0, 0, 0, espaceTravail_);
}

void Select_File::ChoisirLargeur(double largeurTwips)
{
    largeur_ = largeurTwips;
    setFixedSize(PixelsX(largeurTwips - BordsFenetre, *this), PixelsY(HauteurInterieure, *this));
}

std::string Select_File::SFichier(int16_t Sorte, const std::string& Filtre_)
{
    if (Sorte < 1 || Sorte > 3)
        return {};
    // Translated before the caption of this use is set.
    Charger();
    Actualiser();
    static constexpr CleMessage legendes[] = {CleMessage{"ModuleTobrik", "SFichierCas1"},
                                              CleMessage{"ModuleTobrik", "SFichierCas2"},
                                              CleMessage{"ModuleTobrik", "SFichierCas3"}};
    setWindowTitle(QString::fromStdString(langue_.MessageLangue(legendes[Sorte - 1])));
    if (Sorte == 3) {
        ChoisirLargeur(LargeurDossier);
    } else {
        ChoisirLargeur(LargeurFichier);
        const QString motif = QString::fromStdString(Filtre_);
        Filtre->clear();
        Filtre->addItems({"*.*", motif});
        Filtre->setEditText(motif);
        RemplirFichiers();
        if (Sorte == 2)
            Nom->clear();
        if (const QListWidgetItem* choisi = Fichier->currentItem())
            Nom->setText(choisi->text());
    }
    afficheur_.Afficher(*this);
    const ReponseSelectFile reponse{Tag == "OK", cheminDossier_.toStdString(), Nom->text().toStdString()};
    return ResultatSFichier(Sorte, Filtre_, reponse, langue_, boite_);
}

void Select_File::showEvent(QShowEvent* evenement)
{
    Actualiser();
    DialogueModal::showEvent(evenement);
}

void Select_File::Actualiser()
{
    if (!Lisible(cheminDossier_))
        cheminDossier_ = QDir::currentPath();
    RemplirLecteurs();
    RemplirDossiers();
    RemplirFichiers();
}

void Select_File::RemplirLecteurs()
{
    const QSignalBlocker bloque(Lecteur);
    Lecteur->clear();
    for (const QString& lecteur : ListerLecteurs())
        Lecteur->addItem(QDir::toNativeSeparators(lecteur), lecteur);
    // The drive of the folder shown: the longest root that holds it.
    int choisi = 0;
    for (int i = 0; i < Lecteur->count(); ++i) {
        const QString racine = Lecteur->itemData(i).toString();
        const QString prefixe = racine.endsWith('/') ? racine : racine + '/';
        if ((cheminDossier_ == racine || cheminDossier_.startsWith(prefixe)) &&
            racine.size() > Lecteur->itemData(choisi).toString().size())
            choisi = i;
    }
    Lecteur->setCurrentIndex(choisi);
}

void Select_File::RemplirDossiers()
{
    Dossier->clear();
    // The folders from the root down to the one shown, then its sub-folders.
    QStringList ancetres;
    for (QDir dossier(cheminDossier_);; ) {
        ancetres.prepend(dossier.absolutePath());
        if (!dossier.cdUp())
            break;
    }
    int profondeur = 0;
    for (const QString& chemin : ancetres) {
        const QString nom = QFileInfo(chemin).fileName();
        auto* item = new QListWidgetItem(QString(profondeur * 2, ' ') + (nom.isEmpty() ? chemin : nom), Dossier);
        item->setData(Qt::UserRole, chemin);
        ++profondeur;
    }
    Dossier->setCurrentRow(Dossier->count() - 1);
    const QDir courant(cheminDossier_);
    for (const QString& nom : courant.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(profondeur * 2, ' ') + nom, Dossier);
        item->setData(Qt::UserRole, courant.filePath(nom));
    }
}

void Select_File::RemplirFichiers()
{
    const QSignalBlocker bloque(Fichier);
    Fichier->clear();
    const std::string motif = Filtre->currentText().toStdString();
    for (const QString& nom : QDir(cheminDossier_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (CorrespondMotif(nom.toStdString(), motif))
            Fichier->addItem(nom);
}

void Select_File::OuvrirDossier(const QString& chemin)
{
    if (!Lisible(chemin))
        return;
    cheminDossier_ = QDir(chemin).absolutePath();
    Dossier_Change();
}

void Select_File::Dossier_Change()
{
    RemplirDossiers();
    RemplirFichiers();
    Nom->clear();
}

void Select_File::Lecteur_Change(int index)
{
    const QString racine = Lecteur->itemData(index).toString();
    if (!Lisible(racine)) {
        TrouverDriveValide(0);
        return;
    }
    cheminDossier_ = racine;
    Dossier_Change();
}

void Select_File::TrouverDriveValide(int16_t mode)
{
    const int depart = mode == 0 ? Lecteur->currentIndex() : dernierLecteur_;
    const std::optional<size_t> trouve =
        ::TrouverDriveValide(static_cast<size_t>(Lecteur->count()), static_cast<size_t>(std::max(depart, 0)),
                             [this](size_t i) { return Lisible(Lecteur->itemData(static_cast<int>(i)).toString()); });
    if (trouve) {
        dernierLecteur_ = static_cast<int>(*trouve);
        const QSignalBlocker bloque(Lecteur);
        Lecteur->setCurrentIndex(dernierLecteur_);
        cheminDossier_ = Lecteur->itemData(dernierLecteur_).toString();
    } else {
        cheminDossier_ = QDir::currentPath();
    }
    Dossier_Change();
}

void Select_File::Filtre_Change() { RemplirFichiers(); }

void Select_File::OK_Click()
{
    if (largeur_ >= 3000 && Nom->text().isEmpty())
        return;
    Masquer("OK");
}

void Select_File::Annuler_Click() { Masquer(QString()); }
