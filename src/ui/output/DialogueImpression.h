#pragma once

#include "core/output/ApercuPapier.h"
#include "core/render/TextesInfosCircuit.h"
#include "ui/common/DialogueDechargeable.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/render/ImageQt.h"

#include <cstdint>
#include <functional>

class BoiteImage;
class Imprimantes;
class ImpressionBandes;
class QComboBox;
class QLabel;
class QPushButton;
struct CircuitRendu;

// A control that its window hides and shows keeps its place in the layout,
// so that the window does not jump under the pointer.
void GarderPlace(QWidget& controle);

// What the two print dialogs share: the printer list and its measure, the
// sheet preview with a box per face, placing the faces with the mouse, the
// rotation lists, the busy buttons, the scratch picture the renderers draw
// their bands into, and the print job with its failures. Each dialog says
// which faces it prints, at what scale and which one is mirrored.
//
// Its buttons hide it and it keeps everything; the close box unloads it
// (Decharge), and its owner makes a new one for the next opening.
class DialogueImpression : public DialogueDechargeable {
    Q_OBJECT
public:
    DialogueImpression(const ServicesFenetres& services, QWidget* parent);


    // Top-left corners of the faces on the sheet, inches.
    double PosFace1X = 0, PosFace1Y = 0, PosFace2X = 0, PosFace2Y = 0;
    ApercuPapier Papier;

    QComboBox* ChoixImpr;
    QComboBox* LdAngle;
    QComboBox* LdAngle2;
    BoiteImage* ImagePapier;
    QPushButton* ButOK;
    QPushButton* ButAnnuler;

    // The chosen printer becomes the program's and the sheet is measured.
    void ImprChange();
    // The sheet and the boxes of the faces printed.
    void AffExemple2();
    void ImagePapier_MouseDown(int16_t boutons, double x, double y);
    void DesactiverBoutons();
    void ActiverBoutons();

    // The scratch picture the renderers draw their bands into.
    ImageQt& Brouillon() { return brouillon_; }

protected:
    virtual bool FaceUtilisee(int face) const = 0;
    virtual bool FaceMiroir(int face) const = 0;
    // The scale factor of the list, in single precision as preview and mouse use it.
    virtual float FacteurApercu() const = 0;
    int16_t Rotation(int face) const;

    // Fills the printer and rotation lists, measures the printer chosen last
    // and puts the faces at the corners of the printable area.
    void ChargerPapier();
    // Names the printers of the list again, the chosen one kept: the first,
    // the PDF file, is named in the language loaded.
    void NommerImprimantes();
    // Shrinks the scratch picture to nothing and yields.
    void ViderBrouillon();
    // One job on the current printer: `dessiner` draws every face through the
    // bands, then the page is sent. False when the user cancelled or the job
    // failed (already reported); the scratch picture is emptied either way.
    bool Imprimer(const std::function<void(ImpressionBandes&, CircuitRendu&)>& dessiner);

    bool Occupe() const override { return occupe_; }
    void reject() override;
    virtual void ButAnnuler_Click() = 0;

    const ServicesFenetres services_;
    Imprimantes& imprimantes_;

private:
    void AfficherErreur(const std::string& texte);

    ImageQt brouillon_{0, 0};
    TextesInfosCircuit infos_{};
    bool occupe_ = false;
};
