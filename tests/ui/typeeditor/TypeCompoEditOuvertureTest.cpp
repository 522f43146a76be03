/*
 * Checks that the type editor starts with its design texts, and that after a busy session followed
 * by closing and loading again it looks exactly like a freshly built window. EtatVisible turns
 * everything a user can see into text: each client-area control with its place, states, colours,
 * texts, list entries and a hash of each picture, then each menu action. Comparing these texts
 * before and after the session finds any control or menu entry that kept state across the close.
 */
#include "EditeurEssai.h"

#include "support/TypeCompoEssai.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/ReglerControle.h"
#include "ui/typeeditor/ListeRapide.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TypeCompoEditOuvertureTest : public ::testing::Test, public EditeurEssai {
protected:
    // The test words are added to the language before each test, so controls and menu entries have
    // texts to show.
    TypeCompoEditOuvertureTest() { AjouterMotsEssai(etat.Langue); }
};

// Gives the window, base and text colours, plus a marker when the control fills its own
// background; a colour change therefore shows up even when the style sheet is unchanged.
QString Couleurs(const QWidget& controle)
{
    const QPalette& palette = controle.palette();
    return palette.color(QPalette::Window).name() + "/" + palette.color(QPalette::Base).name() + "/" +
           palette.color(QPalette::Text).name() + (controle.autoFillBackground() ? " rempli" : "");
}

// One line per control of the client area and per menu entry, with what a
// user can see of it: place, visibility, enabled state, colours, tooltip,
// texts, check marks, list entries and pictures.
std::string EtatVisible(TypeCompoEdit& editeur)
{
    QStringList lignes{editeur.windowTitle()};
    // The comparison is line by line, so both windows must list their children in the same order.
    for (const QWidget* controle : editeur.centralWidget()->findChildren<QWidget*>()) {
        QString ligne;
        // QDebug writes into the QString, which puts class, name, geometry, hidden and enabled
        // states, tooltip and style sheet on one line.
        QDebug(&ligne) << controle->metaObject()->className() << controle->objectName() << controle->geometry()
                       << controle->isHidden() << controle->isEnabled() << controle->toolTip()
                       << controle->styleSheet() << Couleurs(*controle);
        if (const auto* label = qobject_cast<const QLabel*>(controle))
            ligne += " texte=" + label->text();
        if (const auto* champ = qobject_cast<const QLineEdit*>(controle))
            ligne += " texte=" + champ->text();
        if (const auto* bouton = qobject_cast<const QAbstractButton*>(controle))
            ligne += " texte=" + bouton->text() + (bouton->isChecked() ? " coché" : "");
        if (const auto* liste = qobject_cast<const QComboBox*>(controle))
            ligne += " entrées=" + Entrees(*liste).join("|") + " choix=" + QString::number(liste->currentIndex());
        if (const auto* liste = qobject_cast<const QListWidget*>(controle)) {
            ligne += " choix=" + QString::number(liste->currentRow()) + " entrées=";
            for (int i = 0; i < liste->count(); ++i)
                ligne += liste->item(i)->text() + "|";
        }
        if (const auto* image = qobject_cast<const BoiteImage*>(controle)) {
            const QImage& pixels = image->Image().Image();
            // The picture is reduced to a hash of its pixel bytes, so any drawn difference changes
            // the line without printing the pixels.
            ligne += " image=" + QString::number(qHashBits(pixels.constBits(), static_cast<size_t>(pixels.sizeInBytes())));
        }
        lignes << ligne;
    }
    // Menu entries are listed by name and text, with their checked, greyed and hidden states.
    for (const QAction* entree : editeur.menuBar()->findChildren<QAction*>())
        lignes << entree->objectName() + " " + entree->text() + (entree->isChecked() ? " coché" : "") +
                      (entree->isEnabled() ? "" : " grisé") + (entree->isVisible() ? "" : " caché");
    return lignes.join("\n").toStdString();
}

} // namespace

TEST_F(TypeCompoEditOuvertureTest, TheFieldsStartWithTheirDesignTexts)
{
    const std::vector<std::pair<QLineEdit*, QString>> champs = {
        {editeur.Choix_PX, "0"},     {editeur.Choix_PY, "0"},     {editeur.Choix_PCal, "80"},
        {editeur.Choix_PCalT, "26"}, {editeur.Choix_PP[0], "0"},  {editeur.Choix_PP[1], "0"},
        {editeur.Choix_PP[2], "0"},  {editeur.Choix_S[0], "0"},   {editeur.Choix_S[1], "0"},
        {editeur.Choix_S[2], "0"},   {editeur.Choix_S[3], "10"},  {editeur.Choix_S[4], "10"},
        {editeur.Choix_S[5], "10"},  {editeur.Choix_SAngle, "0"},
    };
    for (const auto& [champ, texte] : champs)
        EXPECT_EQ(champ->text(), texte) << champ->objectName().toStdString();
}

TEST_F(TypeCompoEditOuvertureTest, ClosedAfterEditingItOpensAgainExactlyAsAFreshWindow)
{
    // A second editor with the same services provides the reference state, and is closed once that
    // state has been captured.
    TypeCompoEdit frais(services, vues3D);
    frais.Form_Load();
    const std::string attendu = EtatVisible(frais);
    frais.FermerTypeCompoEdit();

    // A session that leaves a mark on every kind of control: the first type
    // with its lead shown, typing not applied (pink), an applied pad size, a
    // segment shown with its own labels, the bilingual layout, a quick
    // selection open, views and zoom unticked.
    Ouvrir(BibliothequeEssai);
    ReglerControle(*editeur.Choix_ID, 0);
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    ASSERT_TRUE(editeur.PatteCourant());
    editeur.Choix_PCal->selectAll();
    // Enter stores the pad size of 100; the "5" typed next in the lead's Z field has no Enter and
    // stays pending, shown pink.
    QTest::keyClicks(editeur.Choix_PCal, "100");
    QTest::keyClick(editeur.Choix_PCal, Qt::Key_Return);
    QTest::keyClicks(editeur.Choix_PP[2], "5");
    ReglerControle(*editeur.Choix_ID, 2);
    editeur.Choix_Solide->setCurrentRow(1);
    editeur.Choix_Solide_Click();
    QTest::keyClicks(editeur.Choix_SAngle, "7");
    editeur.M_Bilingue->trigger();
    editeur.M_AffichageAuto->trigger();
    editeur.M_VueGauche->trigger();
    editeur.M_Zoom[2]->trigger();
    editeur.Choix_Categ_Click();
    ASSERT_FALSE(editeur.SelRapide_Liste->isHidden());
    ASSERT_NE(EtatVisible(editeur), attendu);

    // Oui is queued for the message box that the close of a modified library may raise.
    boite.reponses.push_back(ReponseMessage::Oui);
    ASSERT_FALSE(editeur.FermerTypeCompoEdit());
    editeur.Form_Load();
    // Every line must match the fresh window, and the library's types and file name must be gone.
    EXPECT_EQ(EtatVisible(editeur), attendu);
    EXPECT_TRUE(editeur.Liste_TypeCompoEdit.empty());
    EXPECT_TRUE(editeur.NomFichierKRT.empty());
}
