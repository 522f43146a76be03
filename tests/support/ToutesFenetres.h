#pragma once

#include "core/model/EtatApplication.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/LancerMenus.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/Tobrik.h"
#include "ui/common/ImagePCB.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/typeeditor/TypeCompoEditTrad.h"
#include "ui/view3d/Params3D.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>

#include <functional>
#include <set>
#include <utility>
#include <vector>

// Opens every window of the started program and hands each to a visitor
// while it shows, laid out as the user sees it: the main window with the
// pointer's panel on a component, the property dialog, the copper-text
// editor and the pad coefficient's chooser, each window that a command of
// the menus of the main window, the type editor, the 3D viewer and the
// searches opens, the type editor's new type (a modal dialog while
// the shower holds it, then hidden as its cancel would; the 3D options are
// answered OK so that the viewer opens), and every window made on the way
// that no command showed. A window of pages is visited once on each page.
class ToutesFenetres {
public:
    using Visiteur = std::function<void(QWidget& fenetre)>;

    ToutesFenetres(ApplicationTobrik& application, AfficheurModalProgramme& afficheur)
        : application_(application), afficheur_(afficheur)
    {
    }

    void Ouvrir(Visiteur visiter)
    {
        visiter_ = std::move(visiter);
        const auto reponse = std::exchange(afficheur_.reponse, [this](QDialog& dialogue) {
            Visiter(dialogue);
            // The 3D options open the viewer on OK only.
            if (auto* options = qobject_cast<Params3D*>(&dialogue))
                QTest::mouseClick(options->BoutonOK, Qt::LeftButton);
            dialogue.hide();
        });
        Tobrik& tobrik = *application_.FenetrePrincipale();
        PlacerComposant(tobrik);
        PointerComposant(tobrik);
        LancerMenus(tobrik, {"Menu_FichierQuitter"});
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (auto* editeur = qobject_cast<TypeCompoEdit*>(fenetre)) {
                LancerMenus(*editeur, {"M_FichierFermer"});
                editeur->findChild<QPushButton*>("CD_TypeCompo_Nouveau")->click();
                // The quick translation opens only on a library; its
                // windows are made here and shown below.
                editeur->Traduction().ChoixLangue();
                editeur->Traduction().ChoixCategorie();
            }
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (fenetre != &tobrik && fenetre->isVisible() && !qobject_cast<TypeCompoEdit*>(fenetre) &&
                !qobject_cast<QMenu*>(fenetre))
                LancerMenus(*fenetre, {"Menu_Quitter"});
        VisiterLesAutres();
        afficheur_.reponse = reponse;
    }

    // The windows visited, each once, in their order.
    const std::vector<QPointer<QWidget>>& Visitees() const { return visitees_; }

private:
    void Visiter(QWidget& fenetre)
    {
        if (vues_.insert(&fenetre).second)
            visitees_.emplace_back(&fenetre);
        visiter_(fenetre);
        for (QStackedLayout* pages : fenetre.findChildren<QStackedLayout*>()) {
            if (!pages->parentWidget() || pages->parentWidget()->window() != &fenetre)
                continue;
            const int courante = pages->currentIndex();
            for (int i = 0; i < pages->count(); ++i)
                if (i != courante) {
                    pages->setCurrentIndex(i);
                    visiter_(fenetre);
                }
            pages->setCurrentIndex(courante);
        }
    }

    // Runs every named command of the window once. The main window is
    // visited after each of its commands; then an action that waits for a
    // click on the board gets it and a board emptied gets its component
    // again, so that each command finds what it needs.
    void LancerMenus(QWidget& fenetre, const std::set<QString>& exclues)
    {
        if (fenetre.isVisible())
            Visiter(fenetre);
        Tobrik& tobrik = *application_.FenetrePrincipale();
        if (&fenetre != &tobrik) {
            ::LancerMenus(fenetre, exclues);
            return;
        }
        ::LancerMenus(tobrik, exclues, [this, &tobrik] {
            Visiter(tobrik);
            if (AccesTobrik::Souris(tobrik).ActionPonctuelle)
                Cliquer(tobrik, QPoint(300, 200));
            if (application_.etat.Circuit.Liste_Composant.empty())
                PlacerComposant(tobrik);
        });
    }

    // A click where the mouse comes from elsewhere, as a hand's would.
    static void Cliquer(Tobrik& tobrik, QPoint point)
    {
        QTest::mouseMove(Controles(tobrik).ImagePCB, point + QPoint(8, 8));
        QTest::mouseMove(Controles(tobrik).ImagePCB, point);
        QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, point);
    }

    static void Mode(Tobrik& tobrik, int mode)
    {
        QTest::mouseClick((*Controles(tobrik).ImModeSouris)[static_cast<std::size_t>(mode)], Qt::LeftButton);
    }

    // A component of the library, one that one click places, on the board.
    void PlacerComposant(Tobrik& tobrik)
    {
        const EtatApplication& etat = application_.etat;
        for (const auto& type : etat.Circuit.Liste_TypeCompo)
            if (!type->Etirable) {
                Mode(tobrik, 2);
                Choisir(*Controles(tobrik).MC_ListeCateg, etat.NomsAlias ? type->Categ_Alias : type->Categ);
                Choisir(*Controles(tobrik).MC_ListeID, etat.NomsAlias ? type->ID_Alias : type->ID);
                Cliquer(tobrik, PointComposant);
                break;
            }
        Mode(tobrik, 0);
    }

    // The pad coefficient's chooser; the component taken by the pointer, so
    // that its panel shows the component's fields, then put down and opened
    // in the property dialog; a copper text opened in its editor.
    void PointerComposant(Tobrik& tobrik)
    {
        Mode(tobrik, 2);
        QTest::mouseClick(Controles(tobrik).MC_CoefPast, Qt::LeftButton);
        Mode(tobrik, 1);
        Cliquer(tobrik, PointComposant);
        Visiter(tobrik);
        Cliquer(tobrik, PointComposant);
        Mode(tobrik, 0);
        if (!application_.etat.Circuit.Liste_Composant.empty())
            AccesTobrik::ProprietesComposant(tobrik, *application_.etat.Circuit.Liste_Composant.front());
        TexteCuivre texte;
        AccesTobrik::EditerTexteCuivre(tobrik, texte);
    }

    static void Choisir(QListWidget& liste, const std::string& texte)
    {
        const QList<QListWidgetItem*> trouves = liste.findItems(QString::fromStdString(texte), Qt::MatchFixedString);
        if (!trouves.isEmpty())
            liste.setCurrentItem(trouves.front());
    }

    // The windows open on screen, then those made and never shown: each
    // shown, so that it loads and lays itself out, then hidden again.
    void VisiterLesAutres()
    {
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (fenetre->isVisible() && !vues_.count(fenetre) && !fenetre->objectName().isEmpty() &&
                !qobject_cast<QMenu*>(fenetre))
                Visiter(*fenetre);
        for (QWidget* fenetre : QApplication::topLevelWidgets()) {
            if (vues_.count(fenetre) || fenetre->objectName().isEmpty() || qobject_cast<QMenu*>(fenetre))
                continue;
            fenetre->show();
            Visiter(*fenetre);
            fenetre->hide();
        }
    }

    static constexpr QPoint PointComposant{120, 96};

    ApplicationTobrik& application_;
    AfficheurModalProgramme& afficheur_;
    Visiteur visiter_;
    std::set<const QWidget*> vues_;
    std::vector<QPointer<QWidget>> visitees_;
};
