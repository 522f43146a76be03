/*
 * Builds the long-message dialog at its design size in twips, then translates and places it when
 * it loads. Each resize turns the frame size into twips and asks DisposerMess for the rectangles
 * of the three controls, so the text box follows the window. OK hides the window with the answer
 * "OK", the close box hides it with an empty answer, and Escape only copies the text.
 */
#include "ui/common/Mess.h"

#include "core/common/DispositionMess.h"
#include "core/language/Langue.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TexteMultiligne.h"
#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

Mess::Mess(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent)
    : DialogueModal(parent), langue_(langue), espaceTravail_(espaceTravail)
{
    setObjectName("Mess");
    setWindowTitle("Message");
    // The maximise button lets the text take the whole screen; Form_Resize then lays the controls
    // out again.
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    Message = CreerControle<QPlainTextEdit>(this, "Message");
    Message->setToolTip("Copiez ce texte et envoyez-le par e-mail à l'auteur du fichier");
    Message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OK = CreerControle<QPushButton>(this, "OK", "OK");
    OK->setDefault(true);
    Copier = CreerControle<QPushButton>(this, "Copier", "Copier");
    Copier->setToolTip("Cliquez ici pour copier tout le texte dans le presse-papier");
    // The design layout is in twips and converted to this window's pixels; each resizeEvent
    // replaces it.
    Message->setGeometry(RectanglePixels({0, 0, 5472, 3312}, *this));
    OK->setGeometry(RectanglePixels({960, 3420, 1740, 432}, *this));
    Copier->setGeometry(RectanglePixels({2760, 3420, 1740, 432}, *this));
    resize(PixelsX(5475, *this), PixelsY(3930, *this));

    connect(OK, &QPushButton::clicked, this, &Mess::OK_Click);
    connect(Copier, &QPushButton::clicked, this, &Mess::Copier_Click);
}

void Mess::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    // Centred at its own size.
    PlacerFenetre(*this, 3, 0, 0, espaceTravail_);
}

void Mess::DefinirTexte(const std::string& texte) { Message->setPlainText(TexteVersQt(texte)); }

void Mess::OK_Click() { Masquer("OK"); }

void Mess::Copier_Click() { QGuiApplication::clipboard()->setText(Message->toPlainText()); }

void Mess::reject() { Copier_Click(); }

void Mess::closeEvent(QCloseEvent* evenement)
{
    // An empty answer tells the caller the window was closed rather than confirmed with OK.
    Masquer(QString());
    evenement->accept();
}

void Mess::resizeEvent(QResizeEvent* evenement)
{
    // The base handler runs first, then the controls are laid out for the new size.
    DialogueModal::resizeEvent(evenement);
    Form_Resize();
}

void Mess::Form_Resize()
{
    // The frame is measured with its borders included, so the layout is computed for the whole
    // window.
    const QRect cadre = frameGeometry();
    const std::optional<DispositionMess> disposition =
        DisposerMess(TwipsX(cadre.width(), *this), TwipsY(cadre.height(), *this));
    // When no layout is given, the controls keep their last places.
    if (!disposition)
        return;
    Message->setGeometry(RectanglePixels(disposition->Message, *this));
    OK->setGeometry(RectanglePixels(disposition->OK, *this));
    Copier->setGeometry(RectanglePixels(disposition->Copier, *this));
}
