#pragma once

#include "core/common/ChoixFichier.h"
#include "ui/common/DialogueModal.h"

#include <QString>

class AfficheurModal;
class BoiteMessage;
class CoteFichiers;
class Langue;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct RectangleTwips;
struct ServicesFenetres;

// The program's own chooser of a file to open, a file to save to, or a folder:
// the folder list and the drive list on the left, the file list with its
// pattern and the name box on the right. It keeps its drive, folder, pattern
// list and name between uses. The drives are the root and the mounted
// volumes.
class Select_File : public DialogueModal, public ChoixFichier {
    Q_OBJECT
public:
    explicit Select_File(const ServicesFenetres& services, QWidget* parent = nullptr);

    std::string SFichier(int16_t Sorte, const std::string& Filtre) override;

    // Selects the next drive that can be read, from the drive list's current
    // entry (mode 0) or from the drive last tried (mode 1), wrapping around;
    // when none can be read after one full turn, the folder list shows the
    // process's current folder.
    void TrouverDriveValide(int16_t mode);

    // The folder list's path: the chosen folder.
    QString CheminDossier() const;

    CoteFichiers* Cote;
    QListWidget* Dossier;
    QComboBox* Lecteur;
    QListWidget* Fichier;
    QLineEdit* Nom;
    QComboBox* Filtre;
    QLabel* Label1;
    QPushButton* OK;
    QPushButton* Annuler;

    void OK_Click();
    void Annuler_Click();
    void Dossier_Change();
    void Lecteur_Change(int index);
    void Filtre_Change();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* evenement) override;

private:
    void ChoisirLargeur(double largeurTwips);

    const Langue& langue_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
    const RectangleTwips& espaceTravail_;
    // Outer width in twips: a file is asked for when it is at least 3000.
    double largeur_ = 0;
};
