#pragma once

#include "core/render/CircuitRendu.h"
#include "ui/common/DialogueDechargeable.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

class AfficheurModal;
class BoiteMessage;
class CoteFichiers;
class GIF;
class ImageQt;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
struct EtatApplication;
struct RectangleTwips;
struct ServicesFenetres;

// What the two image export windows share: the file side, the name, format
// and overwrite rules, the export with its progress bar, and the busy rule
// (both buttons disabled while a save runs, during which the window refuses
// its close box and Esc). OK and Annuler hide the window, which keeps its
// options and folder; the close box, when idle, unloads it (Decharge), and
// its owner makes a fresh one for the next use.
class ExportImage : public DialogueDechargeable {
    Q_OBJECT
public:
    ExportImage(const ServicesFenetres& services, const QStringList& motifs, QWidget* parent);
    ~ExportImage() override;

    // Prepares the window for a new export and shows it modally.
    void SFichier();

    CoteFichiers* Cote;
    QPushButton* OK;
    QPushButton* Annuler;
    QProgressBar* Progression;
    QLabel* Pct;

    void OK_Click();
    void Annuler_Click();
    void cGif_Progress(int16_t Percents);
    void cGif_Finish();

    void reject() override;

protected:
    // A save runs while OK is disabled.
    bool Occupe() const override;
    // The picture to save, drawn at its final size; raises ErreurRendu when it
    // cannot be made. Values are read from the controls when it is called.
    virtual QImage ProduireImage() = 0;
    // Releases the scratch picture (and redraws what a screen copy touched).
    virtual void LibererImage();
    // What an opening sets beyond the name box.
    virtual void PreparerOuverture() {}

    // The scratch picture standing for the main window's hidden one, white,
    // sized to the work area at `echelle` pixels per mil; ErreurRendu when a
    // side would pass the pictures' limit or it cannot be allocated.
    ImageQt& PreparerImagePCB2(double echelle);
    // What the renderers read of the board, the circuit texts as they stand.
    CircuitRendu Rendu();
    // The file side, the buttons and the progress bar, laid out.
    QGridLayout* DispositionFichiers();

    void Form_Load() override;
    // Activation: the lists read again from the disk.
    void showEvent(QShowEvent* evenement) override;

    EtatApplication& Etat;
    BoiteMessage& Boite;

private:
    enum class Issue { Enregistree, EcritureImpossible, TropGrande };
    // On EcritureImpossible `raison` says why.
    Issue Enregistrer(const QImage& image, const std::filesystem::path& chemin, bool bmp, std::error_code& raison);
    void Occuper(bool occupe);

    AfficheurModal& afficheur_;
    const RectangleTwips& espaceTravail_;
    std::unique_ptr<GIF> cGif;
    std::unique_ptr<ImageQt> imagePCB2_;
    TextesInfosCircuit infos_{};
};
