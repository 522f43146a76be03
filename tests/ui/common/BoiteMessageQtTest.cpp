/*
 * Checks that Preparer builds a QMessageBox with the asked text, title, buttons and icon, and that
 * the static Reponse turns the button a key press chose back into a ReponseMessage. Each test
 * walks a table of cases and builds one box per case from a single shared builder. The first test
 * shows each box and drives it by keyboard. The second only inspects the box it was given.
 */
#include "ui/common/BoiteMessageQt.h"

#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

// Enter answers a box with its default button: Yes for an ordinary
// question, No for one whose Yes throws work away; Escape is No for both.
TEST(BoiteMessageQt, EnterAndEscapeGiveTheAnswersOfTheBoxsButtons)
{
    // One row per case: the button set asked for, the key pressed on the shown box, and the answer
    // Reponse must then give.
    struct Cas {
        BoutonsMessage boutons;
        Qt::Key touche;
        ReponseMessage attendue;
    };
    const Cas cas[] = {
        {BoutonsMessage::OuiNon, Qt::Key_Return, ReponseMessage::Oui},
        {BoutonsMessage::OuiNonDefautNon, Qt::Key_Return, ReponseMessage::Non},
        {BoutonsMessage::OuiNon, Qt::Key_Escape, ReponseMessage::Non},
        {BoutonsMessage::OuiNonDefautNon, Qt::Key_Escape, ReponseMessage::Non},
        {BoutonsMessage::OKAnnulerDefautAnnuler, Qt::Key_Return, ReponseMessage::Annuler},
        {BoutonsMessage::OKAnnulerDefautAnnuler, Qt::Key_Escape, ReponseMessage::Annuler},
        {BoutonsMessage::OK, Qt::Key_Return, ReponseMessage::OK},
    };
    // One const builder serves every case, so building a box must not depend on any state left by
    // an earlier case.
    const BoiteMessageQt boites;
    for (const Cas& c : cas) {
        // The trace number's last two digits tell the keys apart: Key_Return (16777220) gives 20
        // and Key_Escape (16777216) gives 16, while the hundreds come from the button set's enum
        // value.
        SCOPED_TRACE(static_cast<int>(c.boutons) * 100 + c.touche % 100);
        // The test owns the box through the unique_ptr, so each case's box is destroyed before the
        // next one is built.
        const std::unique_ptr<QMessageBox> boite = boites.Preparer("Perdre les modifications ?", "Quitter", c.boutons);
        EXPECT_EQ(boite->text(), "Perdre les modifications ?");
        EXPECT_EQ(boite->windowTitle(), "Quitter");
        // The box must be shown first, or the isVisible check below could not tell whether the key
        // closed it.
        boite->show();
        QTest::keyClick(boite.get(), c.touche);
        EXPECT_FALSE(boite->isVisible());
        // Reponse reads the clicked button from the box and maps it back through the same button
        // set that built it.
        EXPECT_EQ(BoiteMessageQt::Reponse(c.boutons, *boite), c.attendue);
    }
}

// Only the boxes that ask for an icon show one (the empty clipboard's
// information box); the others are plain, whatever their buttons.
TEST(BoiteMessageQt, TheBoxShowsItsButtonsAndAnIconOnlyWhereOneIsAsked)
{
    // The expected Qt button flags and icon that each pair of our button set and icon must
    // produce.
    struct Cas {
        BoutonsMessage boutons;
        IconeMessage icone;
        QMessageBox::StandardButtons boutonsQt;
        QMessageBox::Icon iconeQt;
    };
    const Cas cas[] = {
        {BoutonsMessage::OK, IconeMessage::Information, QMessageBox::Ok, QMessageBox::Information},
        {BoutonsMessage::OK, IconeMessage::Aucune, QMessageBox::Ok, QMessageBox::NoIcon},
        {BoutonsMessage::OuiNon, IconeMessage::Aucune, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon},
        {BoutonsMessage::OKAnnulerDefautAnnuler, IconeMessage::Aucune, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon},
    };
    const BoiteMessageQt boites;
    for (const Cas& c : cas) {
        const std::unique_ptr<QMessageBox> boite = boites.Preparer("Le presse-papiers est vide", "Coller",
                                                                     c.boutons, c.icone);
        EXPECT_EQ(boite->text(), "Le presse-papiers est vide");
        EXPECT_EQ(boite->windowTitle(), "Coller");
        // The whole flag set is compared, so a button added beyond those asked for fails the case
        // too.
        EXPECT_EQ(boite->standardButtons(), c.boutonsQt);
        EXPECT_EQ(boite->icon(), c.iconeQt);
    }
}
