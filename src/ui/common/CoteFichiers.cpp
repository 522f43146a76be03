/*
 * Runs the file side of a chooser on a window: the drive, folder and file lists, the pattern box
 * and the name box, with the current folder kept as raw path bytes in dossier_. Each change of
 * folder, whether from a drive, a folder activation or a typed path, ends in Dossier_Change, which
 * refills the folder and file lists and clears the name. List items keep their path bytes as
 * Qt::UserRole data, so a name that is not valid UTF-8 shows as decoded text but is opened by its
 * bytes. Actualiser rebuilds all three lists, and it falls back to the working directory when the
 * folder can no longer be read.
 */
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool Lisible(const fs::path& chemin)
{
    std::error_code erreur;
    // A folder counts as readable only if it is a directory that the process may both list (R) and
    // enter (X); the error_code keeps a missing path from throwing.
    return fs::is_directory(chemin, erreur) && ::access(chemin.c_str(), R_OK | X_OK) == 0;
}

fs::path DossierCourant()
{
    std::error_code erreur;
    const fs::path courant = fs::current_path(erreur);
    // If the working directory cannot be read, the root is used instead.
    return erreur ? fs::path("/") : courant;
}

// An absolute path without "." or ".." and without a final "/" but the root's.
fs::path Absolu(const fs::path& chemin)
{
    std::error_code erreur;
    fs::path absolu = fs::absolute(chemin, erreur).lexically_normal();
    // lexically_normal leaves a trailing separator as an empty filename, so /a/b/ becomes /a/b,
    // while / has no relative path and stays as it is.
    if (absolu.has_relative_path() && !absolu.has_filename())
        absolu = absolu.parent_path();
    return absolu;
}

// Typed text becomes the file system's bytes through QFile's file-name encoding.
fs::path CheminTexte(const QString& texte) { return QFile::encodeName(texte).toStdString(); }

// The entries of a folder that pass `garder` (hidden ones never), by their
// shown names without regard to case, each item keeping its path's bytes.
template <class Filtre>
std::vector<fs::path> Entrees(const fs::path& dossier, Filtre garder)
{
    std::vector<fs::path> entrees;
    std::error_code erreur;
    // A listing error ends the loop and keeps what was collected so far; names that start with a
    // dot are hidden.
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur))
        if (!it->path().filename().native().starts_with('.') && garder(*it))
            entrees.push_back(it->path());
    std::sort(entrees.begin(), entrees.end(), [](const fs::path& a, const fs::path& b) {
        const int ordre = TexteChemin(a.filename()).compare(TexteChemin(b.filename()), Qt::CaseInsensitive);
        // Names that are equal except for case fall back to path order, so that README and Readme
        // never compare equal and the sort keeps a strict order.
        return ordre != 0 ? ordre < 0 : a < b;
    });
    return entrees;
}

} // namespace

CoteFichiers::CoteFichiers(QWidget& fenetre, const char* nomEtiquette, const QStringList& motifs,
                           const QString& motif, SystemeDossiers& systeme)
    : QObject(&fenetre), dossier_(DossierCourant()), systeme_(systeme)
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
            [this](QListWidgetItem* item) { EntrerDossier(CheminOctets(item->data(Qt::UserRole))); });
    // A click or a key moves the current file.
    connect(Fichier, &QListWidget::currentItemChanged, this, &CoteFichiers::Fichier_Click);
    connect(Fichier, &QListWidget::itemDoubleClicked, this, &CoteFichiers::Fichier_DblClick);
    connect(Filtre, &QComboBox::editTextChanged, this, &CoteFichiers::Filtre_Change);
}

void CoteFichiers::Actualiser()
{
    if (!Lisible(dossier_))
        dossier_ = DossierCourant();
    RemplirLecteurs();
    RemplirDossiers();
    RemplirFichiers();
}

std::filesystem::path CoteFichiers::CheminFichier(const std::string& nom) const
{
    return CheminDansDossier(dossier_.native(), nom);
}

void CoteFichiers::PreparerNom()
{
    Nom->clear();
    // The name is filled only when a file is selected, not merely current, so a freshly filled
    // list leaves the box empty.
    if (Fichier->count() > 0 && Fichier->currentItem() && Fichier->currentItem()->isSelected())
        Fichier_Click();
}

void CoteFichiers::RemplirLecteurs()
{
    // Blocked so that rebuilding the entries and choosing one does not fire Lecteur_Change and
    // move the folder.
    const QSignalBlocker bloque(Lecteur);
    Lecteur->clear();
    for (const QString& lecteur : LecteursDe(systeme_))
        Lecteur->addItem(QDir::toNativeSeparators(lecteur), lecteur);
    // The drive of the folder shown: the longest root that holds it.
    const QString cheminDossier = CheminDossier();
    int choisi = 0;
    for (int i = 0; i < Lecteur->count(); ++i) {
        const QString racine = Lecteur->itemData(i).toString();
        // A slash is added for the prefix test, so /mnt/a does not claim /mnt/ab; the root /
        // already ends with one.
        const QString prefixe = racine.endsWith('/') ? racine : racine + '/';
        // The longest matching root wins: with / and /media/usb listed, /media/usb/photos picks
        // /media/usb, and entry 0 is kept when nothing matches.
        if ((cheminDossier == racine || cheminDossier.startsWith(prefixe)) &&
            racine.size() > Lecteur->itemData(choisi).toString().size())
            choisi = i;
    }
    Lecteur->setCurrentIndex(choisi);
}

void CoteFichiers::RemplirDossiers()
{
    Dossier->clear();
    // The folders from the root down to the one shown, then its sub-folders.
    std::vector<fs::path> ancetres{dossier_};
    // Walks up by parent_path until only the root is left and puts each parent in front, so
    // /home/u gives /, /home, /home/u.
    while (ancetres.front().has_relative_path())
        ancetres.insert(ancetres.begin(), ancetres.front().parent_path());
    int profondeur = 0;
    const auto ajouter = [&](const fs::path& chemin) {
        // The root has no filename, so it is shown whole.
        const QString nom = TexteChemin(chemin.has_relative_path() ? chemin.filename() : chemin);
        // Each level indents two spaces; the sub-folders added after the loop sit one level below
        // the shown folder.
        auto* item = new QListWidgetItem(QString(profondeur * 2, ' ') + nom, Dossier);
        item->setData(Qt::UserRole, OctetsChemin(chemin));
    };
    for (const fs::path& chemin : ancetres) {
        ajouter(chemin);
        ++profondeur;
    }
    // The shown folder is the last ancestor, so it is selected before its sub-folders are added
    // below it.
    Dossier->setCurrentRow(Dossier->count() - 1);
    for (const fs::path& chemin : Entrees(dossier_, [](const fs::directory_entry& entree) {
             std::error_code ignoree;
             return entree.is_directory(ignoree);
         }))
        ajouter(chemin);
}

void CoteFichiers::RemplirFichiers()
{
    // Blocked so that clearing and refilling the list does not reach Fichier_Click and touch the
    // name box.
    const QSignalBlocker bloque(Fichier);
    Fichier->clear();
    const std::string motif = Filtre->currentText().toStdString();
    for (const fs::path& chemin : Entrees(dossier_, [&motif](const fs::directory_entry& entree) {
             std::error_code ignoree;
             // The pattern box's text, as UTF-8, is matched against each filename's raw bytes.
             return entree.is_regular_file(ignoree) && CorrespondMotif(entree.path().filename().native(), motif);
         })) {
        auto* item = new QListWidgetItem(TexteChemin(chemin.filename()), Fichier);
        item->setData(Qt::UserRole, OctetsChemin(chemin.filename()));
    }
}

std::string CoteFichiers::OctetsNom() const { return LireCheminBoite(*Nom); }

std::string CoteFichiers::OctetsDossier() const { return dossier_.native(); }

QString CoteFichiers::CheminDossier() const { return TexteChemin(dossier_); }

void CoteFichiers::OuvrirDossier(const QString& chemin) { EntrerDossier(CheminTexte(chemin)); }

void CoteFichiers::EntrerDossier(const std::filesystem::path& chemin)
{
    // An unreadable target is ignored and the current folder stays.
    if (!Lisible(chemin))
        return;
    dossier_ = Absolu(chemin);
    Dossier_Change();
}

void CoteFichiers::Lecteur_Change(int index)
{
    const fs::path racine = CheminTexte(Lecteur->itemData(index).toString());
    if (!Lisible(racine)) {
        // An unreadable drive starts a search for a readable one from the current entry.
        TrouverDriveValide(0);
        return;
    }
    dossier_ = racine;
    Dossier_Change();
}

void CoteFichiers::TrouverDriveValide(int16_t mode)
{
    // Mode 0 starts at the entry shown, any other mode at dernierLecteur_; the -1 index of an
    // empty list is raised to 0.
    const int depart = mode == 0 ? Lecteur->currentIndex() : dernierLecteur_;
    const std::optional<size_t> trouve =
        ::TrouverDriveValide(static_cast<size_t>(Lecteur->count()), static_cast<size_t>(std::max(depart, 0)),
                             [this](size_t i) { return Lisible(CheminTexte(Lecteur->itemData(static_cast<int>(i)).toString())); });
    if (!trouve) {
        if (SurAucunLecteur)
            SurAucunLecteur();
        return;
    }
    dernierLecteur_ = static_cast<int>(*trouve);
    // Blocked so that setting the entry does not re-enter Lecteur_Change.
    const QSignalBlocker bloque(Lecteur);
    Lecteur->setCurrentIndex(dernierLecteur_);
    dossier_ = CheminTexte(Lecteur->itemData(dernierLecteur_).toString());
    Dossier_Change();
}

void CoteFichiers::Dossier_Change()
{
    RemplirDossiers();
    RemplirFichiers();
    // The name box is cleared because its file belonged to the previous folder.
    Nom->clear();
}

void CoteFichiers::Fichier_Click()
{
    if (QListWidgetItem* item = Fichier->currentItem())
        ReglerCheminBoite(*Nom, CheminOctets(item->data(Qt::UserRole)).native());
}

void CoteFichiers::Fichier_DblClick()
{
    // The name box is filled before SurDoubleClic runs, so the handler sees the clicked file.
    Fichier_Click();
    if (SurDoubleClic)
        SurDoubleClic();
}

// A new pattern filters the files again and leaves the folder list and the name as they are.
void CoteFichiers::Filtre_Change() { RemplirFichiers(); }
