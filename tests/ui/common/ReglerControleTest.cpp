/*
 * Tests ReglerControle, RelierControle and RemplirControle. A handler linked with RelierControle
 * runs when a value set from code really changes, just as it does for a change made by the user,
 * and not when the same value is set again. Refilling a list runs no handler and leaves nothing
 * selected until an entry is set.
 */
#include "ui/common/ReglerControle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

TEST(ReglerControle, ATextSetFromCodeRunsTheChangeHandlerOnlyWhenItChanges)
{
    QLineEdit boite;
    int changes = 0;
    RelierControle(boite, [&] { ++changes; });
    ReglerControle(boite, "12");
    // The same text a second time is no change, so the count stays at 1.
    ReglerControle(boite, "12");
    EXPECT_EQ(changes, 1);
    // Typing runs the same handler as a value set from code.
    QTest::keyClicks(&boite, "5");
    EXPECT_EQ(changes, 2) << "typed like set";
    EXPECT_EQ(boite.text(), "125");
}

TEST(ReglerControle, ACheckBoxRunsItsHandlerAtEachChangeOfTheTick)
{
    QCheckBox caseACocher;
    std::vector<bool> vus;
    RelierControle(caseACocher, [&] { vus.push_back(caseACocher.isChecked()); });
    // True, true again, then false, then a click give true, false, true: the repeated true adds
    // nothing.
    ReglerControle(caseACocher, true);
    ReglerControle(caseACocher, true);
    ReglerControle(caseACocher, false);
    caseACocher.click();
    EXPECT_EQ(vus, (std::vector<bool>{true, false, true}));
}

TEST(ReglerControle, OnlyTheChosenOptionOfAGroupRunsItsHandler)
{
    QWidget parent;
    QRadioButton premiere(&parent);
    QRadioButton seconde(&parent);
    std::vector<int> clics;
    RelierControle(premiere, [&] { clics.push_back(0); });
    RelierControle(seconde, [&] { clics.push_back(1); });
    // Setting the second option unchecks the first without running the first's handler; the click
    // then runs it, giving 0, 1, 0.
    ReglerControle(premiere, true);
    ReglerControle(seconde, true);
    premiere.click();
    EXPECT_EQ(clics, (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(seconde.isChecked());
}

TEST(ReglerControle, AFilledListSelectsNothingAndRunsNoHandlerUntilAnEntryIsSet)
{
    QComboBox deroulante;
    QListWidget liste;
    std::vector<int> vus;
    RelierControle(deroulante, [&] { vus.push_back(deroulante.currentIndex()); });
    RelierControle(liste, [&] { vus.push_back(100 + liste.currentRow()); });

    // The second round refills lists that already have a selection, which also runs nothing and
    // clears that selection.
    for (int tour = 0; tour < 2; ++tour) {
        RemplirControle(deroulante, {"CU1", "CU2", "CU1 & CU2"});
        RemplirControle(liste, {"Arial", "Courier"});
        EXPECT_EQ(deroulante.currentIndex(), -1);
        EXPECT_EQ(liste.currentRow(), -1);
        EXPECT_EQ(deroulante.count(), 3);
        EXPECT_EQ(liste.count(), 2);
        EXPECT_TRUE(vus.empty()) << "a refill, even of a list with a selection, is silent";
        ReglerControle(deroulante, 2);
        ReglerControle(liste, 1);
        ASSERT_EQ(vus, (std::vector<int>{2, 101}));
        vus.clear();
    }

    ReglerControle(deroulante, 2);
    ReglerControle(liste, 1);
    EXPECT_TRUE(vus.empty()) << "the same entry again is no change";
    // 7 is past the three entries and -1 is before the first, so nothing is selected; the list
    // handler records 100 + -1 = 99.
    ReglerControle(deroulante, 7);
    ReglerControle(liste, -1);
    EXPECT_EQ(vus, (std::vector<int>{-1, 99})) << "an index outside the list selects nothing";
    EXPECT_TRUE(liste.selectedItems().isEmpty());
}
