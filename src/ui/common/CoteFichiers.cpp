#include "ui/common/CoteFichiers.h"

#include "core/common/CheminDansDossier.h"
#include "core/common/MotifFichier.h"
#include "core/common/TrouverDriveValide.h"
#include "ui/common/CheminQt.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ListeLecteurs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

bool Lisible(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

CoteFichiers::CoteFichiers(QWidget& fenetre, const char* nomEtiquette, const QStringList& motifs,
                           const QString& motif)
    : QObject(&fenetre), cheminDossier_(QDir::currentPath())
{
    // In the tab order of the file chooser.
    Dossier = CreerControle<QListWidget>(&fenetre, "Dossier");
    Lecteur = CreerControle<QComboBox>(&fenetre, "Lecteur");
    Fichier = CreerControle<QListWidget>(&fenetre, "Fichier");
    Nom = CreerControle<QLineEdit>(&fenetre, "Nom");
    Filtre = CreerControle<QComboBox>(&fenetre, "Filtre");
    Filtre->setEditable(true);
    Filtre->addItems(motifs);
    Filtre->setEditText(motif);
    EtiquetteFiltre = CreerControle<QLabel>(&fenetre, nomEtiquette, "Filtre :");

    connect(Lecteur, &QComboBox::currentIndexChanged, this, &CoteFichiers::Lecteur_Change);
    connect(Dossier, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OuvrirDossier(item->data(Qt::UserRole).toString()); });
    // A click or a key moves the current file.
    connect(Fichier, &QListWidget::currentItemChanged, this, &CoteFichiers::Fichier_Click);
    connect(Fichier, &QListWidget::itemDoubleClicked, this, &CoteFichiers::Fichier_DblClick);
    connect(Filtre, &QComboBox::editTextChanged, this, &CoteFichiers::Filtre_Change);
}

void CoteFichiers::Actualiser()
{
    if (!Lisible(cheminDossier_))
        cheminDossier_ = QDir::currentPath();
    RemplirLecteurs();
    RemplirDossiers();
    RemplirFichiers();
}

QString CoteFichiers::CheminFichier(const QString& nom) const
{
    return QString::fromStdString(CheminDansDossier(cheminDossier_.toStdString(), nom.toStdString()));
}

void CoteFichiers::PreparerNom()
{
    Nom->clear();
    if (Fichier->count() > 0 && Fichier->currentItem() && Fichier->currentItem()->isSelected())
        Nom->setText(Fichier->currentItem()->text());
}

void CoteFichiers::RemplirLecteurs()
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

void CoteFichiers::RemplirDossiers()
{
    Dossier->clear();
    // The folders from the root down to the one shown, then its sub-folders.
    QStringList ancetres;
    for (QDir dossier(cheminDossier_);;) {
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

void CoteFichiers::RemplirFichiers()
{
    const QSignalBlocker bloque(Fichier);
    Fichier->clear();
    const std::string motif = Filtre->currentText().toStdString();
    // Listed by the system's bytes, which each item keeps: a name that is not
    // valid UTF-8 is shown, and chosen, as the file it is.
    std::vector<std::filesystem::path> noms;
    std::error_code erreur;
    for (std::filesystem::directory_iterator it(QFile::encodeName(cheminDossier_).toStdString(), erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
        const std::filesystem::path nom = it->path().filename();
        std::error_code ignoree;
        if (it->is_regular_file(ignoree) && !nom.native().starts_with('.') && CorrespondMotif(nom.native(), motif))
            noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) {
        const int ordre = TexteChemin(a).compare(TexteChemin(b), Qt::CaseInsensitive);
        return ordre != 0 ? ordre < 0 : a < b;
    });
    for (const std::filesystem::path& nom : noms) {
        auto* item = new QListWidgetItem(TexteChemin(nom), Fichier);
        item->setData(Qt::UserRole, OctetsChemin(nom));
    }
}

std::string CoteFichiers::OctetsNom() const
{
    const QListWidgetItem* item = Fichier->currentItem();
    if (item && item->text() == Nom->text())
        return CheminOctets(item->data(Qt::UserRole)).native();
    return Nom->text().toStdString();
}

std::string CoteFichiers::OctetsDossier() const { return QFile::encodeName(cheminDossier_).toStdString(); }

void CoteFichiers::OuvrirDossier(const QString& chemin)
{
    if (!Lisible(chemin))
        return;
    cheminDossier_ = QDir(chemin).absolutePath();
    Dossier_Change();
}

void CoteFichiers::Lecteur_Change(int index)
{
    const QString racine = Lecteur->itemData(index).toString();
    if (!Lisible(racine)) {
        TrouverDriveValide(0);
        return;
    }
    cheminDossier_ = racine;
    Dossier_Change();
}

void CoteFichiers::TrouverDriveValide(int16_t mode)
{
    const int depart = mode == 0 ? Lecteur->currentIndex() : dernierLecteur_;
    const std::optional<size_t> trouve =
        ::TrouverDriveValide(static_cast<size_t>(Lecteur->count()), static_cast<size_t>(std::max(depart, 0)),
                             [this](size_t i) { return Lisible(Lecteur->itemData(static_cast<int>(i)).toString()); });
    if (!trouve) {
        if (SurAucunLecteur)
            SurAucunLecteur();
        return;
    }
    dernierLecteur_ = static_cast<int>(*trouve);
    const QSignalBlocker bloque(Lecteur);
    Lecteur->setCurrentIndex(dernierLecteur_);
    cheminDossier_ = Lecteur->itemData(dernierLecteur_).toString();
    Dossier_Change();
}

void CoteFichiers::Dossier_Change()
{
    RemplirDossiers();
    RemplirFichiers();
    Nom->clear();
}

void CoteFichiers::Fichier_Click()
{
    if (QListWidgetItem* item = Fichier->currentItem())
        Nom->setText(item->text());
}

void CoteFichiers::Fichier_DblClick()
{
    Fichier_Click();
    if (SurDoubleClic)
        SurDoubleClic();
}

void CoteFichiers::Filtre_Change() { RemplirFichiers(); }
