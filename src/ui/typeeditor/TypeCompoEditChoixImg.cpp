/*
 * Builds the icon picker and runs one choice. The constructor lays eight picture boxes on a
 * 720-twip grid and routes their mouse presses through the window's own event filter. Choisir
 * draws each box with the pad-shape or solid-primitive drawing of codes 0 to 7 and sets their
 * translated tooltips. It then places the window and shows it modally, and reads the answer back
 * from Tag. A press on an icon hides the window with that icon's index; the close box hides it
 * with "-1"; a Tag that is not a number also gives -1.
 */
#include "ui/typeeditor/TypeCompoEditChoixImg.h"

#include "core/common/RectangleTwips.h"
#include "core/language/Langue.h"
#include "core/model/Couches.h"
#include "core/typeeditor/IconesTypeCompo.h"
#include "core/typeeditor/MotsTypeCompoEdit.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCloseEvent>
#include <QEvent>

namespace {

constexpr double CoteIcone = 735;
// Two rows of four, neighbours overlapping by 15 twips.
constexpr double PasIcones = 720;

} // namespace

TypeCompoEditChoixImg::TypeCompoEditChoixImg(const Langue& langue, AfficheurModal& afficheur, QWidget* parent)
    : DialogueModal(parent), langue_(langue), afficheur_(afficheur)
{
    setObjectName("TypeCompoEditChoixImg");
    setWindowTitle("Choisissez :");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 4 × 720 + 15 = 2895 twips wide, so the last icon of a row (left 2160, 735 wide) ends exactly
    // at the edge. Likewise the height is 2 × 720 + 15 = 1455.
    setFixedSize(PixelsX(4 * PasIcones + 15, *this), PixelsY(2 * PasIcones + 15, *this));
    for (size_t i = 0; i < Choix.size(); ++i) {
        const QString nom = QString("Choix(%1)").arg(i);
        BoiteImage* image = CreerControle<BoiteImage>(this, nom.toUtf8().constData());
        image->Image().BackColor(CouleurRGB(255, 255, 192));
        // Example: for i = 5, left = 720 × (5 % 4) = 720 and top = 720, which is the second icon
        // of the second row.
        const double gauche = PasIcones * static_cast<double>(i % 4);
        const double haut = i < 4 ? 0 : PasIcones;
        image->Placer(RectanglePixels(RectangleTwips{gauche, haut, CoteIcone, CoteIcone}, *this));
        image->setToolTip("Cliquer ici pour choisir le type de pastille");
        // Presses on each image reach eventFilter below, which turns them into Choix_Click.
        image->installEventFilter(this);
        Choix[i] = image;
    }
    // "-1" is the answer that means no choice.
    Tag = "-1";
}

void TypeCompoEditChoixImg::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    Tag = "-1";
}

int TypeCompoEditChoixImg::Choisir(bool pastilles, const QPoint& coin)
{
    Charger();
    for (size_t i = 0; i < Choix.size(); ++i) {
        // The icon's index is also the shape or primitive code it draws.
        const auto code = static_cast<int16_t>(i);
        if (pastilles)
            Dess_Pastille(code, Choix[i]->Image());
        else
            Dess_Solide(code, Choix[i]->Image());
        Choix[i]->Image().Refresh();
        const CleMessage& cle = (pastilles ? ClesFormesPastille : ClesPrimitivesSolide)[i];
        Choix[i]->setToolTip(QString::fromStdString(langue_.MessageLangue(cle)));
    }
    // The corner is the frame's, known only once the window is framed.
    AttenteCadre::PlacerCoin(*this, coin);
    AttenteCadre::ApresCadreConnu(*this, "Choisir", [this, coin] { AttenteCadre::PlacerCoin(*this, coin); });
    // Tag is reset just before showing, so an answer left from an earlier use is never returned.
    Tag = "-1";
    afficheur_.Afficher(*this);
    bool nombre = false;
    // The read happens after Afficher returns, which is once the window has been hidden. A Tag
    // that does not parse as a number gives -1.
    const int reponse = Tag.toInt(&nombre);
    return nombre ? reponse : -1;
}

void TypeCompoEditChoixImg::Choix_Click(int index) { Masquer(QString::number(index)); }

bool TypeCompoEditChoixImg::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonPress)
        for (size_t i = 0; i < Choix.size(); ++i)
            if (objet == Choix[i]) {
                Choix_Click(static_cast<int>(i));
                // Returning true consumes the press, so the picture box itself does not handle it.
                return true;
            }
    return DialogueModal::eventFilter(objet, evenement);
}

void TypeCompoEditChoixImg::closeEvent(QCloseEvent* evenement)
{
    // The close box unloads the picker: it answers "none".
    evenement->accept();
    Masquer("-1");
}
