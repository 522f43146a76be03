#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;
class SystemeDossiers;

// The file side of the program's file chooser and of the image exports: the
// drive list (the root and the mounted volumes), the folder list, the file
// list with its pattern box and the name box, created on the window under
// their control names. It keeps its folder while the window lives.
class CoteFichiers : public QObject {
    Q_OBJECT
public:
    // `motifs`: the entries of the pattern box, `motif` its text;
    // `nomEtiquette`: the control name of the pattern box's label; `systeme`
    // the system whose volumes the drive list shows.
    CoteFichiers(QWidget& fenetre, const char* nomEtiquette, const QStringList& motifs, const QString& motif,
                 SystemeDossiers& systeme);

    QComboBox* Lecteur;
    QListWidget* Dossier;
    QListWidget* Fichier;
    QComboBox* Filtre;
    QLabel* EtiquetteFiltre;
    QLineEdit* Nom;

    // A double click in the file list, once the name box holds its name.
    std::function<void()> SurDoubleClic;
    // No drive of the list can be read; without it the folder stays.
    std::function<void()> SurAucunLecteur;

    // The lists read again from the disk.
    void Actualiser();
    // The folder shown, as the user reads it.
    QString CheminDossier() const;
    // The folder's path joined with a name, as the file system's bytes.
    std::filesystem::path CheminFichier(const std::string& nom) const;
    // The name box and the folder as the file system's bytes: the chosen
    // file's own bytes while the box shows its name, so that a name that is
    // not valid UTF-8 reaches its file.
    std::string OctetsNom() const;
    std::string OctetsDossier() const;
    // Empties the name box, then gives it the selected file's name, if any.
    void PreparerNom();

    // Selects the next readable drive, from the drive list's entry (mode 0)
    // or from the drive last tried (mode 1), wrapping round once; when none
    // can be read, SurAucunLecteur decides.
    void TrouverDriveValide(int16_t mode);

    // A folder of the folder list opened (double click or Enter).
    void OuvrirDossier(const QString& chemin);

    void Lecteur_Change(int index);
    void Dossier_Change();
    void Fichier_Click();
    void Fichier_DblClick();
    void Filtre_Change();

private:
    // Opens a folder by its bytes: one whose name is not valid UTF-8 too.
    void EntrerDossier(const std::filesystem::path& chemin);
    void RemplirLecteurs();
    void RemplirDossiers();
    void RemplirFichiers();

    // The file system's bytes: a folder whose name is not valid UTF-8 is
    // shown and entered all the same.
    std::filesystem::path dossier_;
    SystemeDossiers& systeme_;
    int dernierLecteur_ = 0;
};
