#include "ui/render/TableChaines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keys that differ by one character, by their length or only past a common
// start, added while the table grows many times: each is found again with its
// own value and in the place it was first put, and a key never added is not
// found.
TEST(TableChaines, EveryKeyIsFoundWithItsValueWhereItWasPutWhileTheTableGrows)
{
    TableChaines<int> table;
    EXPECT_EQ(table.Trouver("R1"), nullptr);
    std::vector<std::string> cles = {"", "R", "R1", "R1 ", "R10", std::string("R1\0x", 4)};
    for (int i = 0; i < 5000; ++i)
        cles.push_back("C" + std::to_string(i));
    std::vector<const TableChaines<int>::Element*> places;
    for (size_t i = 0; i < cles.size(); ++i) {
        places.push_back(&table.Ajouter(cles[i], static_cast<int>(i)));
        ASSERT_EQ(table.Trouver(cles[i]), places.back()) << cles[i];
    }
    EXPECT_EQ(table.Taille(), cles.size());
    for (size_t i = 0; i < cles.size(); ++i) {
        const auto* element = table.Trouver(cles[i]);
        ASSERT_EQ(element, places[i]) << cles[i];
        EXPECT_EQ(element->first, cles[i]);
        EXPECT_EQ(element->second, static_cast<int>(i));
    }
    for (const char* absente : {"C5000", "C-1", "r1", "R2", "C01"})
        EXPECT_EQ(table.Trouver(absente), nullptr) << absente;

    table.Vider();
    EXPECT_EQ(table.Taille(), 0u);
    EXPECT_EQ(table.Trouver("R1"), nullptr);
    table.Ajouter("R1", 7);
    EXPECT_EQ(table.Trouver("R1")->second, 7);
}
