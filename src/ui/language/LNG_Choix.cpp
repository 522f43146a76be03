/*
 * Builds the language chooser: a list above OK and Annuler, with a fixed size taken from twips,
 * translated when it loads. OK, a double-click on a row and Annuler each close it through Masquer,
 * leaving "OK" or an empty Tag for the caller to read.
 */
#include "ui/language/LNG_Choix.h"

#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LNG_Choix::LNG_Choix(const Langue& langue, QWidget* parent) : DialogueModal(parent), langue_(langue)
{
    setObjectName("LNG_Choix");
    setWindowTitle("Choix de la langue :");

    Liste_LNG = new QListWidget(this);
    Liste_LNG->setObjectName("Liste_LNG");
    Cmd_OK = new QPushButton("OK", this);
    Cmd_OK->setObjectName("Cmd_OK");
    // Enter presses OK.
    Cmd_OK->setDefault(true);
    Cmd_Annuler = new QPushButton("Annuler", this);
    Cmd_Annuler->setObjectName("Cmd_Annuler");

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Cmd_OK);
    boutons->addWidget(Cmd_Annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Liste_LNG);
    colonne->addLayout(boutons);
    setFixedSize(PixelsX(3015, *this), PixelsY(2895, *this));

    connect(Cmd_OK, &QPushButton::clicked, this, &LNG_Choix::Cmd_OK_Click);
    connect(Cmd_Annuler, &QPushButton::clicked, this, &LNG_Choix::Cmd_Annuler_Click);
    // A double-click takes the clicked row and closes as OK.
    connect(Liste_LNG, &QListWidget::itemDoubleClicked, this, &LNG_Choix::Cmd_OK_Click);
}

// The chooser centres itself on the whole screen at each use.
void LNG_Choix::Form_Load() { AppliquerLangueFeuille(langue_, *this); }

void LNG_Choix::Cmd_OK_Click() { Masquer("OK"); }

// An empty Tag marks a cancel.
void LNG_Choix::Cmd_Annuler_Click() { Masquer(QString()); }
