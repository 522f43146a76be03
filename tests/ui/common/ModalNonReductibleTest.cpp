#include "ui/common/BoiteMessageQt.h"
#include "ui/common/DialogueModal.h"
#include "ui/common/RattacherFenetre.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A window opened from a maximised main window, then minimised with it, as
// openbox minimises a dialog's owner with the dialog: a modal dialog or
// message box comes back at once, active, its owner still maximised; a window
// that is not modal (the 3D viewer) stays minimised.
TEST(ModalNonReductible, AModalWindowMinimisedWithItsOwnerComesBackWhileOtherWindowsStayMinimised)
{
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<QWidget>(QWidget& proprietaire)> ouvrir;
        bool revient;
    };
    const Cas cas[] = {
        {"modal dialog",
         [](QWidget& proprietaire) {
             auto dialogue = std::make_unique<DialogueModal>(&proprietaire);
             dialogue->show();
             return dialogue;
         },
         true},
        {"message box",
         [](QWidget& proprietaire) {
             // As the box's own shower does, before its modal loop.
             std::unique_ptr<QWidget> boite =
                 BoiteMessageQt(&proprietaire).Preparer("Texte", "Titre", BoutonsMessage::OK);
             RattacherModal(*boite);
             boite->setWindowModality(Qt::ApplicationModal);
             boite->show();
             return boite;
         },
         true},
        {"window that is not modal",
         [](QWidget& proprietaire) {
             auto fenetre = std::make_unique<QWidget>(&proprietaire, Qt::Window);
             RattacherFenetre(*fenetre, &proprietaire);
             fenetre->show();
             return fenetre;
         },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QMainWindow proprietaire;
        proprietaire.showMaximized();
        proprietaire.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&proprietaire));
        const std::unique_ptr<QWidget> fenetre = c.ouvrir(proprietaire);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));

        proprietaire.showMinimized();
        fenetre->showMinimized();
        if (c.revient) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !fenetre->isMinimized() && !proprietaire.isMinimized() &&
                           QApplication::activeWindow() == fenetre.get();
                },
                2000));
            EXPECT_TRUE(fenetre->isVisible());
            EXPECT_EQ(proprietaire.windowState() & ~Qt::WindowActive, Qt::WindowMaximized);
            EXPECT_EQ(QApplication::activeModalWidget(), fenetre.get());
        } else {
            QTest::qWait(200);
            EXPECT_TRUE(fenetre->isMinimized());
            EXPECT_TRUE(proprietaire.isMinimized());
        }
    }
}
