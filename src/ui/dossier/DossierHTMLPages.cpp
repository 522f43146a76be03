/*
 * Builds the wizard's controls: seven page widgets stacked in one area, each filled by its own
 * CreerPage method, and a row of buttons beneath them. The helpers in the unnamed namespace make
 * each control through CreerControle, with an object name equal to the member it is stored in, and
 * read the captions as UTF-8. CreerControles makes the seven Cadre widgets before it calls the
 * CreerPage methods, each of which fills the widget it reads from Cadre. The digit in a control's
 * name does not give its page: page 3 holds the Chk5_ nomenclature boxes, page 5 the Chk3_
 * implantation controls, page 6 the Chk5_ downloads and page 7 the Txt6_ destination fields.
 */
#include "ui/dossier/DossierHTML.h"

#include "core/dossier/ChampsDossierHTML.h"
#include "ui/common/BoiteExemple.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// font() gives a copy; the bold copy is set back on the widget, as for the page titles and the
// check boxes that head pages 2 to 6.
void Gras(QWidget& controle)
{
    QFont police = controle.font();
    police.setBold(true);
    controle.setFont(police);
}

// The caption is read as UTF-8, which the accented captions below need.
QCheckBox* Case(QWidget* parent, const char* nom, const char* texte)
{
    return CreerControle<QCheckBox>(parent, nom, QString::fromUtf8(texte));
}

// The bold check box that heads pages 2 to 6: Chk2_Schema, Chk5_Nomenclature, Chk4_Typon,
// Chk3_Implantation and Chk5_Telechargement.
QCheckBox* CaseMaitre(QWidget* parent, const char* nom, const char* texte)
{
    QCheckBox* maitre = Case(parent, nom, texte);
    Gras(*maitre);
    return maitre;
}

QRadioButton* Option(QWidget* parent, const char* nom, const char* texte)
{
    return CreerControle<QRadioButton>(parent, nom, QString::fromUtf8(texte));
}

QLabel* Label(QWidget* parent, const char* nom, const char* texte)
{
    return CreerControle<QLabel>(parent, nom, QString::fromUtf8(texte));
}

QLineEdit* Chemin(QWidget* parent, const char* nom) { return CreerControle<QLineEdit>(parent, nom); }

QPushButton* BoutonParcourir(QWidget* parent, const char* nom)
{
    return CreerControle<QPushButton>(parent, nom, QStringLiteral("Parcourir..."));
}

// Lines are not wrapped, so a long line scrolls sideways, and both scroll bars stay shown even
// when the text fits.
QPlainTextEdit* Commentaire(QWidget* parent, const char* nom)
{
    auto* boite = CreerControle<QPlainTextEdit>(parent, nom);
    boite->setLineWrapMode(QPlainTextEdit::NoWrap);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return boite;
}

QComboBox* Liste(QWidget* parent, const char* nom, const QStringList& entrees)
{
    auto* liste = CreerControle<QComboBox>(parent, nom);
    liste->addItems(entrees);
    return liste;
}

// With fractions the list has 13 entries (X1/4, X1/2, X3/4, then X1 to X10), so Zoom X1 is at
// index 3; without them it has 10 entries and Zoom X1 is at index 0. The preview lists use the
// first form and the download lists the second, so one index means a different zoom in each.
QStringList Zooms(bool fractions)
{
    QStringList zooms;
    if (fractions)
        zooms << "Zoom X1/4" << "Zoom X1/2" << "Zoom X3/4";
    for (int i = 1; i <= 10; ++i)
        zooms << QString("Zoom X%1").arg(i);
    return zooms;
}

// Four entries, index 0 to 3 for 0°, 90°, 180° and 270°; both rotation lists use them.
QStringList Angles() { return {QString::fromUtf8("0°"), QString::fromUtf8("90°"), QString::fromUtf8("180°"), QString::fromUtf8("270°")}; }

// A horizontal bar over min to max inclusive; a click in its track moves it by 10, an arrow by 1.
QScrollBar* Barre(QWidget* parent, const char* nom, int min, int max)
{
    auto* barre = CreerControle<QScrollBar>(parent, nom, Qt::Horizontal);
    barre->setRange(min, max);
    barre->setPageStep(10);
    barre->setSingleStep(1);
    return barre;
}

// A path box with its browse button on one line.
QHBoxLayout* LigneChemin(QLineEdit* boite, QPushButton* bouton)
{
    auto* ligne = new QHBoxLayout;
    // Stretch 1 gives the box all the spare width; the button keeps its own size.
    ligne->addWidget(boite, 1);
    ligne->addWidget(bouton);
    return ligne;
}

// Named Cadre(1) to Cadre(7), after the slot of Cadre it fills.
QWidget* Page(QWidget* parent, int index)
{
    return CreerControle<QWidget>(parent, QString("Cadre(%1)").arg(index).toUtf8().constData());
}

} // namespace

void DossierHTML::CreerPage1()
{
    QWidget* page = Cadre[1];
    auto* l = new QVBoxLayout(page);
    QLabel* titre = Label(page, "Lbl1_InfoGen", "Informations Générales :");
    Gras(*titre);
    l->addWidget(titre);
    l->addWidget(Label(page, "Lbl1_Desc", "Sélectionnez les informations à publier :"));
    Chk1_Projet = Case(page, "Chk1_Projet", "Nom du projet");
    Chk1_Carte = Case(page, "Chk1_Carte", "Nom de la carte");
    Chk1_Date = Case(page, "Chk1_Date", "Date");
    Chk1_Version = Case(page, "Chk1_Version", "Version");
    Chk1_Auteur = Case(page, "Chk1_Auteur", "Nom de l'auteur");
    Chk1_Organisation = Case(page, "Chk1_Organisation", "Nom de l'organisation");
    Chk1_Coordonnees = Case(page, "Chk1_Coordonnees", "Coordonnées");
    Chk1_Mail = Case(page, "Chk1_Mail", "E-mail");
    Chk1_www = Case(page, "Chk1_www", "Page internet");
    for (QCheckBox* c : {Chk1_Projet, Chk1_Carte, Chk1_Date, Chk1_Version, Chk1_Auteur, Chk1_Organisation,
                         Chk1_Coordonnees, Chk1_Mail, Chk1_www})
        l->addWidget(c);
    // The stretch keeps the nine boxes together at the top, since the stack is as tall as its
    // tallest page.
    l->addStretch();
}

void DossierHTML::CreerPage2()
{
    QWidget* page = Cadre[2];
    auto* l = new QVBoxLayout(page);
    Chk2_Schema = CaseMaitre(page, "Chk2_Schema", "Importer un schéma :");
    Chk2_ImApercu = Case(page, "Chk2_ImApercu", "Schéma petite taille ou aperçu (image sur la page) :");
    Txt2_FApercu = Chemin(page, "Txt2_FApercu");
    Bt2_PApercu = BoutonParcourir(page, "Bt2_PApercu");
    Chk2_ImSchema = Case(page, "Chk2_ImSchema", "Schéma grande taille (image à télécharger) :");
    Txt2_FSchema = Chemin(page, "Txt2_FSchema");
    Bt2_PSchema = BoutonParcourir(page, "Bt2_PSchema");
    // The three options share the page as parent, so they form one exclusive group: checking one
    // clears the other two.
    Opt2_CNon = Option(page, "Opt2_CNon", "Pas de commentaire");
    Opt2_CF = Option(page, "Opt2_CF", "Commentaire dans le fichier suivant :");
    Txt2_FComm = Chemin(page, "Txt2_FComm");
    Bt2_PComm = BoutonParcourir(page, "Bt2_PComm");
    Opt2_CT = Option(page, "Opt2_CT", "Commentaire suivant :");
    Txt2_Comm = Commentaire(page, "Txt2_Comm");
    l->addWidget(Chk2_Schema);
    l->addWidget(Chk2_ImApercu);
    l->addLayout(LigneChemin(Txt2_FApercu, Bt2_PApercu));
    l->addWidget(Chk2_ImSchema);
    l->addLayout(LigneChemin(Txt2_FSchema, Bt2_PSchema));
    l->addWidget(Opt2_CNon);
    l->addWidget(Opt2_CF);
    l->addLayout(LigneChemin(Txt2_FComm, Bt2_PComm));
    l->addWidget(Opt2_CT);
    // Stretch 1: the comment box takes whatever height the page has left.
    l->addWidget(Txt2_Comm, 1);
}

void DossierHTML::CreerPage3()
{
    QWidget* page = Cadre[3];
    auto* l = new QVBoxLayout(page);
    // This page holds the nomenclature controls, whose names carry 5.
    Chk5_Nomenclature = CaseMaitre(page, "Chk5_Nomenclature", "Nomenclature :");
    Chk5_Liste = Case(page, "Chk5_Liste", "Inclure la liste des composants");
    Chk5_Comm = Case(page, "Chk5_Comm", "Inclure les commentaires relatifs à la nomenclature");
    l->addWidget(Chk5_Nomenclature);
    l->addWidget(Chk5_Liste);
    l->addWidget(Chk5_Comm);
    l->addStretch();
}

void DossierHTML::CreerPage4()
{
    QWidget* page = Cadre[4];
    auto* l = new QGridLayout(page);
    Chk4_Typon = CaseMaitre(page, "Chk4_Typon", "Typons :");
    Chk4_Comm = Case(page, "Chk4_Comm", "Inclure les commentaires relatifs au(x) typon(s)");
    Chk4_Face1 = Case(page, "Chk4_Face1", "Face 1");
    Chk4_Face2 = Case(page, "Chk4_Face2", "Face 2");
    Chk4_ImApercu = Case(page, "Chk4_ImApercu", "Aperçu (image sur la page) - Zoom :");
    Ld4_ZApercu = Liste(page, "Ld4_ZApercu", Zooms(true));
    Chk4_ImTypon = Case(page, "Chk4_ImTypon", "Typon(s) (image à télécharger) - Zoom :");
    Ld4_ZTypon = Liste(page, "Ld4_ZTypon", Zooms(false));
    Lb4_Rotation = Label(page, "Lb4_Rotation", "Rotation :");
    Ld4_Angle = Liste(page, "Ld4_Angle", Angles());
    Chk4_CMSnonP = Case(page, "Chk4_CMSnonP", "Pastilles CMS jamais percées");
    Chk4_CMSnonP->setToolTip(QString::fromUtf8(
        "Les pastilles des composants en face CMS seront imprimées sans trou même si le type de composant "
        "comportait des pastilles percées."));

    // A group box of its own keeps Opt4_In and Opt4_Ii exclusive between themselves, apart from
    // the engraving options.
    Cadre4_Insolation = CreerControle<QGroupBox>(page, "Cadre4_Insolation", "INSOLATION :");
    auto* li = new QVBoxLayout(Cadre4_Insolation);
    Opt4_In = Option(Cadre4_Insolation, "Opt4_In", "Non inversé");
    Opt4_Ii = Option(Cadre4_Insolation, "Opt4_Ii", "Inversé (Rizav)");
    Lbl4_Insolation = Label(Cadre4_Insolation, "Lbl4_Insolation",
                            "La face imprimé du typon sera placée contre le circuit imprimé.");
    // Wrapped, so its long sentence does not widen the left column.
    Lbl4_Insolation->setWordWrap(true);
    li->addWidget(Opt4_In);
    li->addWidget(Opt4_Ii);
    li->addWidget(Lbl4_Insolation);

    Cadre4_Gravure = CreerControle<QGroupBox>(page, "Cadre4_Gravure", QString::fromUtf8("GRAVURE :"));
    auto* lg = new QVBoxLayout(Cadre4_Gravure);
    Lbl4_Pastille = Label(Cadre4_Gravure, "Lbl4_Pastille", "");
    Sc4_Pastille = Barre(Cadre4_Gravure, "Sc4_Pastille", CoeffMin, CoeffMax);
    Lbl4_Piste = Label(Cadre4_Gravure, "Lbl4_Piste", "");
    Sc4_Piste = Barre(Cadre4_Gravure, "Sc4_Piste", CoeffMin, CoeffMax);
    Lbl4_EC = Label(Cadre4_Gravure, "Lbl4_EC", "");
    Sc4_EC = Barre(Cadre4_Gravure, "Sc4_EC", EcartMin, EcartMax);
    Opt4_Gn = Option(Cadre4_Gravure, "Opt4_Gn", "Normale");
    Opt4_Gpm = Option(Cadre4_Gravure, "Opt4_Gpm", "Avec plan de masse");
    Opt4_Gan = Option(Cadre4_Gravure, "Opt4_Gan", "A l'anglaise");
    // A flat group box gives the two text options their own parent, so choosing one does not clear
    // Opt4_Gn, Opt4_Gpm or Opt4_Gan, which share Cadre4_Gravure.
    Opt4_TxtCU = CreerControle<QGroupBox>(Cadre4_Gravure, "Opt4_TxtCU", "Textes cuivres :");
    Opt4_TxtCU->setFlat(true);
    auto* lt = new QVBoxLayout(Opt4_TxtCU);
    Opt4_TxtCUNormal = Option(Opt4_TxtCU, "Opt4_TxtCUNormal", "Texte normal");
    Opt4_TxtCUNegatif = Option(Opt4_TxtCU, "Opt4_TxtCUNegatif", "Texte en négatif");
    lt->addWidget(Opt4_TxtCUNormal);
    lt->addWidget(Opt4_TxtCUNegatif);
    // The order of this list is the frame's order from top to bottom, not the order of creation:
    // the gap bar Sc4_EC comes after the three engraving options.
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl4_Pastille, Sc4_Pastille, Lbl4_Piste, Sc4_Piste, Opt4_Gn,
                                                      Opt4_Gpm, Opt4_Gan, Lbl4_EC, Sc4_EC, Opt4_TxtCU}) {
        // Hidden with a plane's options, they keep their place: the frame does not jump.
        QSizePolicy garde = w->sizePolicy();
        garde.setRetainSizeWhenHidden(true);
        w->setSizePolicy(garde);
        lg->addWidget(w);
    }
    lg->addStretch();

    Cadre4_Exemple = CreerControle<QGroupBox>(page, "Cadre4_Exemple", "EXEMPLE :");
    auto* le = new QVBoxLayout(Cadre4_Exemple);
    Lbl4_Imp = Label(Cadre4_Exemple, "Lbl4_Imp", "Implantation (écran) :");
    Im4_Imp = CreerBoiteExemple(Cadre4_Exemple, "Im4_Imp");
    Lbl4_CU1 = Label(Cadre4_Exemple, "Lbl4_CU1", "Typon CU1 :");
    Im4_CU1 = CreerBoiteExemple(Cadre4_Exemple, "Im4_CU1");
    Lbl4_CU2 = Label(Cadre4_Exemple, "Lbl4_CU2", "Typon CU2 :");
    Im4_CU2 = CreerBoiteExemple(Cadre4_Exemple, "Im4_CU2");
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl4_Imp, Im4_Imp, Lbl4_CU1, Im4_CU1, Lbl4_CU2, Im4_CU2})
        le->addWidget(w);
    le->addStretch();

    // Rows 0 to 9 take the left-hand controls in columns 0 and 1, so ligne ends at 10; the
    // engraving and example frames then span rows 0 to 9 in columns 2 and 3, and row 10, left
    // empty, takes the spare height.
    int ligne = 0;
    l->addWidget(Chk4_Typon, ligne++, 0, 1, 2);
    l->addWidget(Chk4_Comm, ligne++, 0, 1, 2);
    l->addWidget(Chk4_Face1, ligne, 0);
    l->addWidget(Chk4_Face2, ligne++, 1);
    l->addWidget(Chk4_ImApercu, ligne++, 0, 1, 2);
    l->addWidget(Ld4_ZApercu, ligne++, 1);
    l->addWidget(Chk4_ImTypon, ligne++, 0, 1, 2);
    l->addWidget(Ld4_ZTypon, ligne++, 1);
    l->addWidget(Lb4_Rotation, ligne, 0);
    l->addWidget(Ld4_Angle, ligne++, 1);
    l->addWidget(Chk4_CMSnonP, ligne++, 0, 1, 2);
    l->addWidget(Cadre4_Insolation, ligne++, 0, 1, 2);
    l->addWidget(Cadre4_Gravure, 0, 2, ligne, 1);
    l->addWidget(Cadre4_Exemple, 0, 3, ligne, 1);
    l->setRowStretch(ligne, 1);
}

void DossierHTML::CreerPage5()
{
    QWidget* page = Cadre[5];
    auto* l = new QGridLayout(page);
    // This page holds the implantation controls, whose names carry 3; Op3_Normal and Op3_Reel
    // share the page as parent and so form one exclusive pair.
    Chk3_Implantation = CaseMaitre(page, "Chk3_Implantation", "Implantation des composants - Réalisation :");
    Chk3_Grille = Case(page, "Chk3_Grille", "Affichage de la grille");
    Chk3_Comm = Case(page, "Chk3_Comm", "Inclure les commentaires relatifs à l'implantation");
    Lb3_Rotation = Label(page, "Lb3_Rotation", "Rotation :");
    Ld3_Angle = Liste(page, "Ld3_Angle", Angles());
    Chk3_ImApercu = Case(page, "Chk3_ImApercu", "Aperçu (image sur la page) - Zoom :");
    Ld3_ZApercu = Liste(page, "Ld3_ZApercu", Zooms(true));
    Chk3_ImImplantation = Case(page, "Chk3_ImImplantation", "Implantation (image à télécharger) - Zoom :");
    Ld3_ZImplantation = Liste(page, "Ld3_ZImplantation", Zooms(false));
    Op3_Normal = Option(page, "Op3_Normal", "Normal");
    Op3_Normal->setToolTip(QString::fromUtf8("L'image contenue dans la fenêtre est enregistrée telle quelle"));
    Op3_Reel = Option(page, "Op3_Reel", "Vue réelle face 1 + vue réelle face 2");
    Op3_Reel->setToolTip(QString::fromUtf8("L'image est agrandie / rétrécie pour qu'elle corresponde à la taille du "
                                           "circuit. Les paramètres d'affichage en cours sont utilisés."));
    Chk3_CU1 = Case(page, "Chk3_CU1", "Layer CU1");
    Chk3_CU2 = Case(page, "Chk3_CU2", "Layer CU2");
    Chk3_SOL = Case(page, "Chk3_SOL", "Layer SOL");
    Chk3_TXT = Case(page, "Chk3_TXT", "Layer TXT");
    Chk3_TxtRef = Case(page, "Chk3_TxtRef", "Références");
    Chk3_TxtValeur = Case(page, "Chk3_TxtValeur", "Valeurs");
    Lbl3_TxtTaille = Label(page, "Lbl3_TxtTaille", "Taille :");
    // NombreTaillesTexte sizes from 4 upward: entry i reads 4 + i, so index 0 is 4 and index 3 is
    // 7.
    QStringList tailles;
    for (int i = 0; i < NombreTaillesTexte; ++i)
        tailles << QString::number(4 + i);
    Ld3_TxtTaille = Liste(page, "Ld3_TxtTaille", tailles);
    Chk3_TxtF = Case(page, "Chk3_TxtF", "Texte sur fond blanc");
    Chk3_Apercu1 =
        Case(page, "Chk3_Apercu1", "Image supplémentaire 1 petite taille ou aperçu (image sur la page) :");
    Txt3_Apercu1 = Chemin(page, "Txt3_Apercu1");
    Bt3_Apercu1 = BoutonParcourir(page, "Bt3_Apercu1");
    Chk3_Im1 = Case(page, "Chk3_Im1", "Image supplémentaire 1 grande taille (image à télécharger) :");
    Txt3_Im1 = Chemin(page, "Txt3_Im1");
    Bt3_Im1 = BoutonParcourir(page, "Bt3_Im1");
    Chk3_Apercu2 =
        Case(page, "Chk3_Apercu2", "Image supplémentaire 2 petite taille ou aperçu (image sur la page) :");
    Txt3_Apercu2 = Chemin(page, "Txt3_Apercu2");
    Bt3_Apercu2 = BoutonParcourir(page, "Bt3_Apercu2");
    Chk3_Im2 = Case(page, "Chk3_Im2", "Image supplémentaire 2 grande taille (image à télécharger) :");
    Txt3_Im2 = Chemin(page, "Txt3_Im2");
    Bt3_Im2 = BoutonParcourir(page, "Bt3_Im2");

    // Four columns: rows 0 to 7 hold the view options, the four extra pictures take rows 8 to 15,
    // and row 16 takes the spare height.
    int ligne = 0;
    l->addWidget(Chk3_Implantation, ligne++, 0, 1, 4);
    l->addWidget(Chk3_Grille, ligne, 0, 1, 2);
    l->addWidget(Chk3_Comm, ligne++, 2, 1, 2);
    l->addWidget(Chk3_ImApercu, ligne, 0, 1, 2);
    l->addWidget(Ld3_ZApercu, ligne, 2);
    l->addWidget(Op3_Normal, ligne++, 3);
    l->addWidget(Chk3_ImImplantation, ligne, 0, 1, 2);
    l->addWidget(Ld3_ZImplantation, ligne, 2);
    l->addWidget(Op3_Reel, ligne++, 3);
    l->addWidget(Lb3_Rotation, ligne, 0);
    l->addWidget(Ld3_Angle, ligne++, 1);
    l->addWidget(Chk3_CU1, ligne, 0);
    l->addWidget(Chk3_CU2, ligne, 1);
    l->addWidget(Chk3_SOL, ligne, 2);
    l->addWidget(Chk3_TXT, ligne++, 3);
    l->addWidget(Chk3_TxtRef, ligne, 0);
    l->addWidget(Chk3_TxtValeur, ligne, 1);
    l->addWidget(Lbl3_TxtTaille, ligne, 2, Qt::AlignRight);
    l->addWidget(Ld3_TxtTaille, ligne++, 3);
    l->addWidget(Chk3_TxtF, ligne++, 0, 1, 4);
    const std::pair<QCheckBox*, QHBoxLayout*> images[] = {{Chk3_Apercu1, LigneChemin(Txt3_Apercu1, Bt3_Apercu1)},
                                                          {Chk3_Im1, LigneChemin(Txt3_Im1, Bt3_Im1)},
                                                          {Chk3_Apercu2, LigneChemin(Txt3_Apercu2, Bt3_Apercu2)},
                                                          {Chk3_Im2, LigneChemin(Txt3_Im2, Bt3_Im2)}};
    // Each extra picture takes two rows: its check box, then its path box with its browse button.
    for (const auto& [caseImage, chemin] : images) {
        l->addWidget(caseImage, ligne++, 0, 1, 4);
        l->addLayout(chemin, ligne++, 0, 1, 4);
    }
    l->setRowStretch(ligne, 1);
}

void DossierHTML::CreerPage6()
{
    QWidget* page = Cadre[6];
    auto* l = new QVBoxLayout(page);
    // This page holds the download controls, named with 5 like the nomenclature boxes on page 3.
    Chk5_Telechargement = CaseMaitre(page, "Chk5_Telechargement", "Telechargement(s) :");
    Chk5_KRB = Case(page, "Chk5_KRB", "Proposer le fichier KRB en téléchargement");
    Chk5_KRT = Case(page, "Chk5_KRT", "Rechercher les fichiers KRT utilisés et les proposer en téléchargement");
    Chk5_Plus = Case(page, "Chk5_Plus", "Proposer ce fichier supplémentaire en téléchargement :");
    Txt5_FPlus = Chemin(page, "Txt5_FPlus");
    Bt5_PPlus = BoutonParcourir(page, "Bt5_PPlus");
    Chk5_Plus2 = Case(page, "Chk5_Plus2", "Proposer ce 2ième fichier supplémentaire en téléchargement :");
    Txt5_FPlus2 = Chemin(page, "Txt5_FPlus2");
    Bt5_PPlus2 = BoutonParcourir(page, "Bt5_PPlus2");
    Chk5_CPlus = Case(page, "Chk5_CPlus", "Inclure le commentaire suivant sur les téléchargements :");
    Txt5_CommPlus = Commentaire(page, "Txt5_CommPlus");
    l->addWidget(Chk5_Telechargement);
    l->addWidget(Chk5_KRB);
    l->addWidget(Chk5_KRT);
    l->addWidget(Chk5_Plus);
    l->addLayout(LigneChemin(Txt5_FPlus, Bt5_PPlus));
    l->addWidget(Chk5_Plus2);
    l->addLayout(LigneChemin(Txt5_FPlus2, Bt5_PPlus2));
    l->addWidget(Chk5_CPlus);
    // As on page 2, the comment box takes the spare height.
    l->addWidget(Txt5_CommPlus, 1);
}

void DossierHTML::CreerPage7()
{
    // The last page: the root name, the destination, and the two progress bars that a run drives.
    QWidget* page = Cadre[7];
    auto* l = new QVBoxLayout(page);
    QLabel* titre = Label(page, "Lbl6_Fin", "Génération du dossier HTML");
    Gras(*titre);
    QLabel* racine = Label(page, "Lbl6_Racine",
                           "Racine des noms de fichiers (les noms des fichiers générés commenceront par ce nom) :");
    racine->setWordWrap(true);
    Txt6_Racine = Chemin(page, "Txt6_Racine");
    Txt6_Emplacement = Chemin(page, "Txt6_Emplacement");
    Bt6_P = BoutonParcourir(page, "Bt6_P");
    Chk6_SsDossier =
        Case(page, "Chk6_SsDossier", "Créer un nouveau sous-dossier et y placer les fichiers de la page web");
    Lbl6_ATache = Label(page, "Lbl6_ATache", "Tâche en cours...");
    Pb6_Tache = CreerControle<QProgressBar>(page, "Pb6_Tache");
    Pb6_General = CreerControle<QProgressBar>(page, "Pb6_General");
    // The 0 to 1 range is only a starting one; the bars never show a percentage text.
    for (QProgressBar* barre : {Pb6_Tache, Pb6_General}) {
        barre->setRange(0, 1);
        barre->setTextVisible(false);
    }
    l->addWidget(titre);
    l->addWidget(racine);
    l->addWidget(Txt6_Racine);
    l->addWidget(Label(page, "Lbl6_Emplacement", "Emplacement où enregistrer la page web :"));
    l->addLayout(LigneChemin(Txt6_Emplacement, Bt6_P));
    l->addWidget(Chk6_SsDossier);
    // A fixed gap, converted by PixelsY for this page, between the destination fields and the
    // progress area.
    l->addSpacing(PixelsY(240, *page));
    l->addWidget(Lbl6_ATache);
    l->addWidget(Pb6_Tache);
    l->addWidget(Label(page, "Lbl6_AGeneral", "Avancement global..."));
    l->addWidget(Pb6_General);
    l->addStretch();
}

void DossierHTML::CreerControles()
{
    // The pages are made with the dialog as parent; adding them to the stacked layout moves them
    // into zonePages, and page i sits at stack index i − 1 (page 7 at index 6). Cadre[0] stays
    // null.
    auto* fenetre = new QVBoxLayout(this);
    auto* zonePages = new QWidget(this);
    pages_ = new QStackedLayout(zonePages);
    pages_->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 7; ++i) {
        Cadre[i] = Page(this, i);
        pages_->addWidget(Cadre[i]);
    }
    // Each CreerPage method reads its page from Cadre, so the loop above must come first.
    CreerPage1();
    CreerPage2();
    CreerPage3();
    CreerPage4();
    CreerPage5();
    CreerPage6();
    CreerPage7();

    BtAnnuler = CreerControle<QPushButton>(this, "BtAnnuler", "Annuler");
    // Its caption comes from the language file only.
    Chk_Bmp = CreerControle<QCheckBox>(this, "Chk_Bmp", "Chk_Bmp");
    BtPrec = CreerControle<QPushButton>(this, "BtPrec", QString::fromUtf8("< Précedent"));
    BtSuiv = CreerControle<QPushButton>(this, "BtSuiv", "Suivant >");
    BtTerm = CreerControle<QPushButton>(this, "BtTerm", "Terminer");
    // With auto-default off, Enter in a path box or the root box presses none of the four buttons.
    for (QPushButton* bouton : {BtAnnuler, BtPrec, BtSuiv, BtTerm})
        bouton->setAutoDefault(false);
    // Cancel and Chk_Bmp sit on the left; the stretch pushes the three navigation buttons to the
    // right.
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BtAnnuler);
    boutons->addWidget(Chk_Bmp);
    boutons->addStretch();
    boutons->addWidget(BtPrec);
    boutons->addWidget(BtSuiv);
    boutons->addWidget(BtTerm);
    fenetre->addWidget(zonePages, 1);
    fenetre->addLayout(boutons);
    // The window takes its layout's size and cannot be resized; the stack is as large as its
    // biggest page, so changing page never changes the window's size.
    fenetre->setSizeConstraint(QLayout::SetFixedSize);
}
