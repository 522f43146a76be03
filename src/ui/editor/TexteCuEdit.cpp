/*
 * Runs the copper-text dialog: font family, styles, size, face, mirroring, and a text that is
 * either typed or linked to one of the board's information fields. Every control change calls Aff,
 * which rebuilds the font in Police and draws the text, centred, in the preview label. Remplir
 * fills the controls from an existing text. Copier writes them back and takes the font from
 * Police, so Police must be current; BtOK_Click ensures this by calling Aff before accepting.
 */
#include "ui/editor/TexteCuEdit.h"

#include "core/common/NombresSaisis.h"
#include "core/editor/TexteGeneral.h"
#include "core/model/EtatApplication.h"
#include "core/render/TextesInfosCircuit.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ListePolices.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Captions of the FLien buttons, read by their index when the buttons are made.
constexpr const char* CaptionsLien[] = {"Nom de l'auteur", "Adresse email", "Organisation", "Site Internet",
                                        "Nom du projet",   "Carte",         "Date",         "Version",
                                        "Autre texte à taper ci-dessous :"};

std::string Texte(const QLineEdit& boite) { return boite.text().toStdString(); }

} // namespace

TexteCuEdit::TexteCuEdit(const EtatApplication& etat, QWidget* parent) : DialogueModal(parent), etat_(etat)
{
    setObjectName("TexteCuEdit");
    setWindowTitle("Texte en cuivre");
    CreerControles();
}

void TexteCuEdit::CreerControles()
{
    ImgPrev = CreerControle<QLabel>(this, "ImgPrev");
    // A fixed preview size: Aff draws into the label's contents area, inside the sunken frame.
    ImgPrev->setFixedSize(420, 90);
    ImgPrev->setFrameShape(QFrame::Panel);
    ImgPrev->setFrameShadow(QFrame::Sunken);
    FName = CreerControle<QListWidget>(this, "FName");
    FBold = CreerControle<QCheckBox>(this, "FBold", "Gras");
    FItalic = CreerControle<QCheckBox>(this, "FItalic", "Italique");
    FUnderline = CreerControle<QCheckBox>(this, "FUnderline", "Souligné");
    FStrikethru = CreerControle<QCheckBox>(this, "FStrikethru", "Barré");
    Split = CreerControle<QCheckBox>(this, "Split", "Inversé");
    FSMoins = CreerControle<QPushButton>(this, "FSMoins", "-");
    FSize = CreerControle<QLineEdit>(this, "FSize", "8");
    FSPlus = CreerControle<QPushButton>(this, "FSPlus", "+");
    for (QPushButton* bouton : {FSMoins, FSPlus}) {
        bouton->setAutoDefault(false);
        bouton->setFixedWidth(bouton->fontMetrics().height() * 2);
    }
    FFace = CreerControle<QComboBox>(this, "FFace");
    FFace->addItems({"CU1", "CU2", "CU1 & CU2"});
    FFace->setToolTip("Face du composant (toujours face 1 pour un CI simple face)");
    Frame1 = CreerControle<QGroupBox>(this, "Frame1", "Valeur du texte :");
    for (std::size_t i = 0; i < FLien.size(); ++i)
        FLien[i] = CreerControle<QRadioButton>(Frame1, qPrintable(QString("FLien(%1)").arg(i)), CaptionsLien[i]);
    // The free-text button starts checked, so FValeur is what the preview shows until a link is
    // chosen.
    FLien[LienLibre]->setChecked(true);
    FValeur = CreerControle<QLineEdit>(Frame1, "FValeur");
    BtOK = CreerControle<QPushButton>(this, "BtOK", "OK");
    BtOK->setDefault(true);
    BtAnnuler = CreerControle<QPushButton>(this, "BtAnnuler", "Annuler");
    BtAnnuler->setAutoDefault(false);

    auto* colonneLiens = new QGridLayout(Frame1);
    // Links before LienLibre fill columns of four rows, so link 5 goes to row 1 of column 1; the
    // free-text button and FValeur span both columns below.
    for (std::size_t i = 0; i < LienLibre; ++i)
        colonneLiens->addWidget(FLien[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
    colonneLiens->addWidget(FLien[LienLibre], 4, 0, 1, 2);
    colonneLiens->addWidget(FValeur, 5, 0, 1, 2);

    auto* styles = new QVBoxLayout;
    for (QWidget* controle : {static_cast<QWidget*>(FBold), static_cast<QWidget*>(FItalic),
                              static_cast<QWidget*>(FUnderline), static_cast<QWidget*>(FStrikethru),
                              static_cast<QWidget*>(Split)})
        styles->addWidget(controle);
    auto* taille = new QHBoxLayout;
    taille->addWidget(FSMoins);
    taille->addWidget(FSize);
    taille->addWidget(FSPlus);
    styles->addLayout(taille);
    styles->addWidget(FFace);
    styles->addStretch(1);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(FName, 1);
    milieu->addLayout(styles);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BtOK);
    boutons->addWidget(BtAnnuler);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(ImgPrev);
    fenetre->addLayout(milieu);
    fenetre->addWidget(Frame1);
    fenetre->addLayout(boutons);
    // The window takes the layout's size and cannot be resized by the user.
    fenetre->setSizeConstraint(QLayout::SetFixedSize);

    // Each style, family, size or text change redraws the preview at once.
    for (QCheckBox* caseACocher : {FBold, FItalic, FUnderline, FStrikethru, Split})
        RelierControle(*caseACocher, [this] { Aff(); });
    RelierControle(*FName, [this] { Aff(); });
    RelierControle(*FSize, [this] { Aff(); });
    RelierControle(*FValeur, [this] { Aff(); });
    for (std::size_t i = 0; i < FLien.size(); ++i)
        RelierControle(*FLien[i], [this, i] { FLien_Click(static_cast<int>(i)); });
    connect(FSMoins, &QPushButton::clicked, this, &TexteCuEdit::FSMoins_Click);
    connect(FSPlus, &QPushButton::clicked, this, &TexteCuEdit::FSPlus_Click);
    connect(BtOK, &QPushButton::clicked, this, &TexteCuEdit::BtOK_Click);
    connect(BtAnnuler, &QPushButton::clicked, this, &TexteCuEdit::BtAnnuler_Click);
}

void TexteCuEdit::Form_Load()
{
    const QStringList familles = ListePolices();
    RemplirControle(*FName, familles);
    // Without "Arial", the second family, or the first of a list of one.
    const int arial = static_cast<int>(familles.lastIndexOf("Arial"));
    ReglerControle(*FName, arial >= 0 ? arial : std::min<int>(1, static_cast<int>(familles.size()) - 1));
    ReglerControle(*FFace, 0);
    // Tag starts empty at each load; only BtOK_Click sets it to "OK".
    Tag.clear();
    AppliquerLangueFeuille(etat_.Langue, *this);
    Aff();
    PlacerFenetre(*this, 0, 0, 0, etat_.Espace.EspaceTravail);
}

void TexteCuEdit::closeEvent(QCloseEvent* evenement)
{
    Decharge = true;
    DialogueModal::closeEvent(evenement);
}

void TexteCuEdit::Aff()
{
    Police.setBold(FBold->isChecked());
    Police.setUnderline(FUnderline->isChecked());
    Police.setItalic(FItalic->isChecked());
    Police.setStrikeOut(FStrikethru->isChecked());
    // The size is read as an integer between 2 and 100, so the font takes whole points only.
    Police.setPointSize(LireEntierEntre(Texte(*FSize), 2, 100));
    // The family changes only when a row is current; otherwise Police keeps its last family.
    if (const QListWidgetItem* choisie = FName->currentItem())
        Police.setFamily(choisie->text());

    const int lien = LienChoisi();
    const TextesInfosCircuit textes = TextesInfos(etat_.InfosCircuit);
    // A linked field's text comes from the board's information; with no link (null) the typed text
    // is shown, and an empty result falls back to Exemple.
    const std::string* lie = TexteLie(static_cast<int16_t>(lien), textes);
    TexteApercu = lie ? QString::fromStdString(*lie) : FValeur->text();
    if (TexteApercu.isEmpty())
        TexteApercu = Exemple;

    // The image is rebuilt at each call, sized to the label's contents, with black text on white.
    QImage image(ImgPrev->contentsRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.setFont(Police);
        peintre.setPen(Qt::black);
        const QFontMetrics mesures(Police, &image);
        const int largeur = mesures.horizontalAdvance(TexteApercu);
        const int hauteur = mesures.height();
        // drawText takes a baseline, so the ascent is added to the centred top: in an 86-pixel
        // area with a 20-pixel line and a 16-pixel ascent, the baseline is at 33 + 16 = 49.
        peintre.drawText((image.width() - largeur) / 2, (image.height() - hauteur) / 2 + mesures.ascent(),
                         TexteApercu);
    }
    if (Split->isChecked())
        image = image.mirrored(true, false);
    ImgPrev->setPixmap(QPixmap::fromImage(image));
}

void TexteCuEdit::FSMoins_Click()
{
    // Read within 3..101 and lowered by one, so the new size stays in Aff's 2..100 range.
    FSize->setText(QString::number(LireEntierEntre(Texte(*FSize), 3, 101) - 1));
    Aff();
}

void TexteCuEdit::FSPlus_Click()
{
    // Read within 1..99 and raised by one, again staying in 2..100.
    FSize->setText(QString::number(LireEntierEntre(Texte(*FSize), 1, 99) + 1));
    Aff();
}

void TexteCuEdit::FLien_Click(int index)
{
    // FValeur is editable only with the free-text button.
    FValeur->setEnabled(index == LienLibre);
    Aff();
}

void TexteCuEdit::BtOK_Click()
{
    // OK with an empty free text ends as Annuler, leaving Tag empty.
    if (LienChoisi() == LienLibre && FValeur->text().isEmpty()) {
        BtAnnuler_Click();
        return;
    }
    // Brings Police up to date, since Copier reads the font from it and not from the controls.
    Aff();
    Masquer("OK");
}

void TexteCuEdit::BtAnnuler_Click() { Masquer(QString()); }

int TexteCuEdit::LienChoisi() const
{
    // The first checked button wins; with none checked, the free text is assumed.
    for (std::size_t i = 0; i < FLien.size(); ++i)
        if (FLien[i]->isChecked())
            return static_cast<int>(i);
    return LienLibre;
}

void TexteCuEdit::Remplir(const TexteCuivre& texte)
{
    ReglerControle(*FBold, texte.FBold);
    ReglerControle(*FItalic, texte.FItalic);
    ReglerControle(*FUnderline, texte.FUnderline);
    ReglerControle(*FStrikethru, texte.FStrikethru);
    ReglerControle(*FFace, texte.Face - 1);
    const QList<QListWidgetItem*> memes =
        FName->findItems(QString::fromStdString(texte.FName), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A family not in the list leaves the current row, so the font stays as it was selected.
    if (!memes.isEmpty())
        ReglerControle(*FName, FName->row(memes.front()));
    ReglerControle(*FValeur, QString::fromStdString(texte.Valeur));
    // A link outside the buttons' range checks none, leaving the previous choice.
    if (texte.Lien >= 0 && texte.Lien < static_cast<int16_t>(FLien.size()))
        ReglerControle(*FLien[static_cast<std::size_t>(texte.Lien)], true);
    FValeur->setEnabled(texte.Lien == LienLibre);
    // The stored size may be fractional; it is shown with the separator SeparateurDecimal gives.
    ReglerControle(*FSize, QString::fromStdString(TexteGeneral(texte.FSize, SeparateurDecimal())));
    ReglerControle(*Split, texte.Split);
}

void TexteCuEdit::Copier(TexteCuivre& texte) const
{
    // No face selected (−1) is stored as face 1.
    texte.Face = static_cast<int16_t>(std::max(0, FFace->currentIndex()) + 1);
    texte.FBold = Police.bold();
    texte.FItalic = Police.italic();
    texte.FUnderline = Police.underline();
    texte.FStrikethru = Police.strikeOut();
    texte.FName = Police.family().toStdString();
    // The size comes from Police, so it is the whole-point size Aff read, not the text in FSize.
    texte.FSize = static_cast<float>(Police.pointSizeF());
    texte.Valeur = Texte(*FValeur);
    texte.FTransparent = true;
    texte.Split = Split->isChecked();
    texte.Lien = static_cast<int16_t>(LienChoisi());
}
