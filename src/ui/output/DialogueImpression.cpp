/*
 * Implements the part shared by the print dialogs: a printer list, two rotation lists, a sheet
 * preview, and OK and Cancel buttons, with the remaining choices left to the subclass through
 * FaceUtilisee, FaceMiroir, FacteurApercu and ButAnnuler_Click. ChargerPapier fills the lists and
 * runs ImprChange, which measures the sheet into Papier and resizes the preview, before it places
 * the faces. Pressing or dragging on the preview moves one face's top-left position, and
 * AffExemple2 then redraws the preview from Papier and those positions. Imprimer starts a job,
 * draws through ImpressionBandes into the scratch picture, and then either ends or abandons the
 * job. The busy flag set by DesactiverBoutons stops reject from acting.
 */
#include "ui/output/DialogueImpression.h"

#include "core/common/BoiteMessage.h"
#include "core/model/EtatApplication.h"
#include "core/model/InfosCircuit.h"
#include "core/output/EchellesImpression.h"
#include "core/render/CircuitRendu.h"
#include "core/render/ErreurRendu.h"
#include "core/render/ImpressionBandes.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Imprimantes.h"
#include "ui/common/TravailImpression.h"
#include "ui/common/BoiteImage.h"
#include "ui/output/SignalerEchecImpression.h"
#include "ui/render/ImpressionQt.h"
#include "ui/render/PageQt.h"

#include <QComboBox>
#include <QPushButton>

#include <cmath>

namespace {

// The background around the sheet, and the fill and outline of its printable area.
constexpr uint32_t FondFeuille = CouleurRGB(128, 128, 128);
constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);
constexpr uint32_t Noir = CouleurRGB(0, 0, 0);

struct CouleursFace {
    uint32_t ZoneTravail, Carte, Contour;
};
// For each face: a pale fill for the work zone, a medium one for the board, and a full shade for
// both outlines.
constexpr CouleursFace CouleursFace1{CouleurRGB(255, 192, 192), CouleurRGB(255, 128, 128), CouleurRGB(255, 0, 0)};
constexpr CouleursFace CouleursFace2{CouleurRGB(192, 192, 255), CouleurRGB(128, 128, 255), CouleurRGB(0, 0, 255)};

// The fill is drawn first, then the outline on top with a transparent fill so the interior is not
// painted over; the image is left in transparent fill style afterwards.
void Rectangle(ImageDessin& image, const CadreApercu& c, uint32_t fond, uint32_t contour)
{
    const auto f = [](double v) { return static_cast<float>(v); };
    image.BoitePleine(f(c.X1), f(c.Y1), f(c.X2), f(c.Y2), fond);
    image.FillStyle(SurfaceDessin::RemplissageTransparent);
    image.Boite(f(c.X1), f(c.Y1), f(c.X2), f(c.Y2), contour);
}

// Builds the yield callable that CederBoucleQt gives and calls it once.
void Ceder() { CederBoucleQt()(); }

} // namespace

void GarderPlace(QWidget& controle)
{
    // sizePolicy returns a copy, so the changed policy has to be set back.
    QSizePolicy politique = controle.sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    controle.setSizePolicy(politique);
}

DialogueImpression::DialogueImpression(const ServicesFenetres& services, QWidget* parent)
    : DialogueDechargeable(parent), services_(services), imprimantes_(*services.Impression)
{
    // The custom hint limits the frame to a title bar and a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ChoixImpr = CreerControle<QComboBox>(this, "ChoixImpr");
    LdAngle = CreerControle<QComboBox>(this, "LdAngle");
    LdAngle2 = CreerControle<QComboBox>(this, "LdAngle2");
    ImagePapier = CreerControle<BoiteImage>(this, "ImagePapier");
    ImagePapier->setToolTip("Bouton gauche pour déplacer Face 1, bouton droit pour face 2");
    ButOK = CreerControle<QPushButton>(this, "ButOK", "OK");
    ButOK->setDefault(true);
    ButAnnuler = CreerControle<QPushButton>(this, "ButAnnuler", "Annuler");
    // A rotation list's index times 90 is the angle in degrees that Rotation returns.
    for (QComboBox* liste : {LdAngle, LdAngle2}) {
        GarderPlace(*liste);
        for (std::string_view texte : TextesRotations)
            liste->addItem(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
    }

    connect(ButAnnuler, &QPushButton::clicked, this, [this] { ButAnnuler_Click(); });
    // activated fires only on a user choice, not on setCurrentIndex, so ChargerPapier calls
    // ImprChange itself.
    connect(ChoixImpr, &QComboBox::activated, this, [this] { ImprChange(); });
    connect(ImagePapier, &BoiteImage::MouseDown, this,
            [this](int16_t boutons, QPointF p) { ImagePapier_MouseDown(boutons, p.x(), p.y()); });
    connect(ImagePapier, &BoiteImage::MouseMove, this, [this](int16_t boutons, QPointF p) {
        // A move with no button held does nothing; with a button held it acts as a press, so the
        // face follows the drag, and Ceder lets the redraw through.
        if (boutons == 0)
            return;
        ImagePapier_MouseDown(boutons, p.x(), p.y());
        Ceder();
    });
}

int16_t DialogueImpression::Rotation(int face) const
{
    const int index = (face == 1 ? LdAngle : LdAngle2)->currentIndex();
    // Index 2 gives 180; no selection (-1) gives 0.
    return static_cast<int16_t>(index < 0 ? 0 : index * 90);
}

void DialogueImpression::ChargerPapier()
{
    ChoixImpr->clear();
    for (const std::string& nom : imprimantes_.Noms())
        ChoixImpr->addItem(QString::fromStdString(nom));
    // Setting the index fires no handler, so ImprChange below must run before Papier.Mesure is
    // read.
    ChoixImpr->setCurrentIndex(ChoixImpr->count() - 1);
    LdAngle->setCurrentIndex(0);
    LdAngle2->setCurrentIndex(0);
    ImprChange();
    const MesurePapier& m = Papier.Mesure();
    const EtatCircuit& c = services_.Etat.Circuit;
    PosFace1X = m.ZoneGauche;
    PosFace1Y = m.ZoneHaut;
    // Face 2's far corner meets the bottom-right of the printable area, with the circuit size
    // taken in thousandths of an inch; for example 0.25 + 8 − 3000/1000 = 5.25.
    PosFace2X = m.ZoneLargeur + m.ZoneGauche - c.TailleX / 1000.0;
    PosFace2Y = m.ZoneHauteur + m.ZoneHaut - c.TailleY / 1000.0;
}

void DialogueImpression::NommerImprimantes()
{
    const std::vector<std::string> noms = imprimantes_.Noms();
    // Only the entries present in both lists are renamed; setItemText leaves the current choice as
    // it is.
    for (int i = 0; i < ChoixImpr->count() && i < static_cast<int>(noms.size()); ++i)
        ChoixImpr->setItemText(i, QString::fromStdString(noms[static_cast<std::size_t>(i)]));
}

void DialogueImpression::ImprChange()
{
    // The printer is chosen before it is measured.
    imprimantes_.Choisir(ChoixImpr->currentIndex());
    Ceder();
    Papier.Mesurer(imprimantes_.Mesurer());
    // The top-left corner stays; the buffer takes the new size at once, so
    // that the preview can be drawn while its step is hidden.
    const QSize taille(static_cast<int>(std::lround(Papier.LargeurApercu())),
                       static_cast<int>(std::lround(Papier.HauteurApercu())));
    ImagePapier->setFixedSize(taille);
    ImagePapier->Placer(QRect(ImagePapier->pos(), taille));
}

void DialogueImpression::AffExemple2()
{
    ImageDessin& image = ImagePapier->Image();
    image.DrawMode(SurfaceDessin::ModeCopie);
    image.DrawWidth(1);
    image.DrawStyle(SurfaceDessin::StylePlein);
    image.BackColor(FondFeuille);
    image.Cls();
    Rectangle(image, Papier.ZoneImprimable(), Blanc, Noir);
    // Face f reads entries 2(f−1) and 2(f−1)+1; for example, face 2 reads PosFace2X and PosFace2Y.
    const double* positions[] = {&PosFace1X, &PosFace1Y, &PosFace2X, &PosFace2Y};
    for (int face : {1, 2}) {
        if (!FaceUtilisee(face))
            continue;
        const CouleursFace& couleurs = face == 1 ? CouleursFace1 : CouleursFace2;
        const BoiteFace boite = Papier.Boite(services_.Etat.Circuit, *positions[2 * (face - 1)],
                                             *positions[2 * (face - 1) + 1], FacteurApercu(), Rotation(face),
                                             FaceMiroir(face));
        // The work zone is drawn before the board, so the board lies on top of it.
        Rectangle(image, boite.ZoneTravail, couleurs.ZoneTravail, couleurs.Contour);
        Rectangle(image, boite.Carte, couleurs.Carte, couleurs.Contour);
    }
    image.Refresh();
}

void DialogueImpression::ImagePapier_MouseDown(int16_t boutons, double x, double y)
{
    const int16_t face = FaceDeplacee(boutons, FaceUtilisee(1), FaceUtilisee(2));
    // 0 means no used face matches the buttons held, so nothing moves.
    if (face == 0)
        return;
    // The position that Centree computes from the pointer becomes the face's top-left corner.
    const ApercuPapier::Position p = Papier.Centree(services_.Etat.Circuit, x, y, FacteurApercu(), Rotation(face));
    (face == 1 ? PosFace1X : PosFace2X) = p.X;
    (face == 1 ? PosFace1Y : PosFace2Y) = p.Y;
    AffExemple2();
}

void DialogueImpression::DesactiverBoutons()
{
    // The flag is set before the buttons are disabled and cleared after they are enabled again, so
    // reject stays inert across each yield in between.
    occupe_ = true;
    ButAnnuler->setEnabled(false);
    ButOK->setEnabled(false);
    repaint();
    Ceder();
}

void DialogueImpression::ActiverBoutons()
{
    ButAnnuler->setEnabled(true);
    ButOK->setEnabled(true);
    occupe_ = false;
    repaint();
    Ceder();
}

void DialogueImpression::ViderBrouillon()
{
    // Emptied before drawing, after an error and after sending.
    brouillon_.Redimensionner(0, 0);
    brouillon_.Cls();
    Ceder();
}

bool DialogueImpression::Imprimer(const std::function<void(ImpressionBandes&, CircuitRendu&)>& dessiner)
{
    Imprimantes::Debut debut = imprimantes_.Commencer();
    // A job without a Travail is reported only when Echec is set; otherwise it counts as
    // cancelled.
    if (!debut.Travail) {
        if (debut.Echec)
            SignalerEchecImpression(debut.Fichier, services_.Etat.Langue, services_.Boite);
        return false;
    }
    EtatApplication& etat = services_.Etat;
    // Each info text is copied through its member pointer into infos_, which the renderer
    // receives.
    for (size_t i = 0; i < infos_.size(); ++i)
        infos_[i] = etat.InfosCircuit.*ChampsInfosCircuit[i].texte;
    CircuitRendu rendu{etat.Circuit, etat.Vue, etat.Couleurs, etat.Reglages, infos_};
    PageQt page(debut.Travail->Peintre());
    ImpressionBandes sortie(page, brouillon_, TailleEcranPrincipal(), CederBoucleQt());
    ViderBrouillon();
    try {
        dessiner(sortie, rendu);
    } catch (const ErreurRendu& erreur) {
        debut.Travail->Abandonner();
        ViderBrouillon();
        AfficherErreur(etat.Langue.MessageLangue(erreur.Cle));
        return false;
    }
    const bool envoye = debut.Travail->Terminer();
    ViderBrouillon();
    // A job that was not sent is reported with the job's own failure.
    if (!envoye)
        SignalerEchecImpression(debut.Travail->Echec(), etat.Langue, services_.Boite);
    return envoye;
}

void DialogueImpression::AfficherErreur(const std::string& texte)
{
    services_.Boite.Afficher(texte, services_.Etat.Langue.MessageLangue("ModuleTobrik", "ImpressionEchecTitre"),
                             BoutonsMessage::OK);
}

// Escape is the Cancel button; while printing neither may act, since the
// renderers let events through between bands.
void DialogueImpression::reject()
{
    // While a print is running, Escape is ignored.
    if (!occupe_)
        ButAnnuler_Click();
}

