#include "support/AccesTobrik.h"
#include "support/ChangerLangue.h"
#include "support/DemarrageTobrik.h"
#include "support/ProgrammeEnLangue.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/view3d/Params3D.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

namespace {

// The frames of the 3D windows, control then drawing, once the program
// started in `depart` has shown the board's 3D view and, while it shows,
// changed its language to `changement`.
std::pair<QRect, QRect> Cadres3D(const char* depart, const QString& changement)
{
    ProgrammeEnLangue programme(depart);
    Tobrik& tobrik = DemarrerTobrik(programme.application, {});
    programme.afficheur.reponse = [](QDialog& dialogue) {
        if (auto* options = qobject_cast<Params3D*>(&dialogue))
            QTest::mouseClick(options->BoutonOK, Qt::LeftButton);
        dialogue.hide();
    };
    Controles(tobrik).Menu_AffichageVue3D->trigger();
    ChangerLangue(programme.application, programme.afficheur, changement);
    QCoreApplication::processEvents();
    return {AttenteCadre::Cadre(*FenetreOuverte("Visu3D")), AttenteCadre::Cadre(*FenetreOuverte("Visu3D2"))};
}

} // namespace

// The control window is laid out anew for the captions of the language
// chosen while it shows, and reaches over the drawing window's design place
// in either language: the drawing window then stands just right of it.
TEST(Fenetres3DLangue, TheDrawingWindowStandsJustRightOfTheControlWindowAfterAChange)
{
    for (const auto& [depart, changement] : {std::pair<const char*, QString>{"TobrikFR.LNG", "English"},
                                              std::pair<const char*, QString>{"TobrikEN.LNG", "Fran\xc3\xa7" "ais"}}) {
        SCOPED_TRACE(depart);
        const auto [controle, dessin] = Cadres3D(depart, changement);
        EXPECT_FALSE(dessin.intersects(controle));
        EXPECT_EQ(dessin.left(), controle.right() + 1);
    }
}
