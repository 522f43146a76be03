/*
 * Starts the program with a language file, opens every window and clicks each enabled radio button
 * in it twice. After each click it counts the checked options among the button's siblings in its
 * direct parent, and records any count other than one under the window's and the control's names.
 * The faults go into a set, so repeats collapse and all of them are reported together.
 */
#include "support/DemarrageTobrik.h"
#include "support/ProgrammeEnLangue.h"
#include "support/ToutesFenetres.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Names a control by its window's objectName followed by its own, so a fault can be located.
std::string Nom(const QWidget& controle)
{
    return (controle.window()->objectName() + " " + controle.objectName()).toStdString();
}

// The options that share the option's frame: the group a user sees.
QList<QRadioButton*> Groupe(const QRadioButton& option)
{
    return option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(GroupesOptions, AnOptionClickedOnceOrTwiceIsTheOneChosenOfItsGroupInEveryWindow)
{
    ProgrammeEnLangue programme("TobrikFR.LNG");
    DemarrerTobrik(programme.application, {});

    std::set<std::string> fautes;
    int options = 0;
    ToutesFenetres(programme.application, programme.afficheur).Ouvrir([&](QWidget& fenetre) {
        for (QRadioButton* option : fenetre.findChildren<QRadioButton*>()) {
            // Skips options that belong to another window opened from this one, so each option is
            // tested only in its own window, and skips disabled options, which a click cannot
            // change.
            if (option->window() != &fenetre || !option->isEnabled())
                continue;
            ++options;
            // The second click checks that clicking an already chosen option does not uncheck it.
            for (int clic = 1; clic <= 2; ++clic) {
                option->click();
                int choisies = 0;
                // The group includes the option itself, so exactly one checked button is required.
                for (const QRadioButton* autre : Groupe(*option))
                    choisies += autre->isChecked() ? 1 : 0;
                if (choisies != 1)
                    fautes.insert(Nom(*option) + " clicked " + std::to_string(clic) + " time(s): " +
                                  std::to_string(choisies) + " chosen in its group");
            }
        }
    });
    // Guards against a walk that opens too few windows: more than 50 options must have been tried.
    EXPECT_GT(options, 50);
    std::string liste;
    for (const std::string& faute : fautes)
        liste += faute + "\n";
    EXPECT_TRUE(fautes.empty()) << liste;
}
