#include "ui/language/LNG_Choix.h"

#include "ui/language/TraductionFeuilles.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Design size in twips (15 per pixel at 96 dpi), scaled to the screen's dpi.
int Pixels(int twips, const QWidget& fenetre) { return twips * fenetre.logicalDpiX() / (15 * 96); }

} // namespace

LNG_Choix::LNG_Choix(const Langue& langue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("LNG_Choix");
    setWindowTitle("Choix de la langue :");
    setModal(true);

    Liste_LNG = new QListWidget(this);
    Liste_LNG->setObjectName("Liste_LNG");
    Cmd_OK = new QPushButton("OK", this);
    Cmd_OK->setObjectName("Cmd_OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = new QPushButton("Annuler", this);
    Cmd_Annuler->setObjectName("Cmd_Annuler");

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Cmd_OK);
    boutons->addWidget(Cmd_Annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Liste_LNG);
    colonne->addLayout(boutons);
    setFixedSize(Pixels(3015, *this), Pixels(2895, *this));

    connect(Cmd_OK, &QPushButton::clicked, this, &LNG_Choix::Cmd_OK_Click);
    connect(Cmd_Annuler, &QPushButton::clicked, this, &LNG_Choix::Cmd_Annuler_Click);
    connect(Liste_LNG, &QListWidget::itemDoubleClicked, this, &LNG_Choix::Cmd_OK_Click);

    AppliquerLangueFeuille(langue, *this);
}

void LNG_Choix::Cmd_OK_Click()
{
    Tag = "OK";
    hide();
}

void LNG_Choix::Cmd_Annuler_Click()
{
    Tag.clear();
    hide();
}

void LNG_Choix::reject() { Cmd_Annuler_Click(); }
