#include "ui/common/BoiteMessageQt.h"

#include <QMessageBox>
#include <gtest/gtest.h>

// Only the boxes that ask for an icon show one (the empty clipboard's
// information box); the others are plain, whatever their buttons.
TEST(BoiteMessageQt, TheBoxShowsItsButtonsAndAnIconOnlyWhereOneIsAsked)
{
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
        {BoutonsMessage::OKAnnuler, IconeMessage::Aucune, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon},
    };
    const BoiteMessageQt boites;
    for (const Cas& c : cas) {
        const std::unique_ptr<QMessageBox> boite = boites.Construire("Le presse-papiers est vide", "Coller",
                                                                     c.boutons, c.icone);
        EXPECT_EQ(boite->text(), "Le presse-papiers est vide");
        EXPECT_EQ(boite->windowTitle(), "Coller");
        EXPECT_EQ(boite->standardButtons(), c.boutonsQt);
        EXPECT_EQ(boite->icon(), c.iconeQt);
    }
}
