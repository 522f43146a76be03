/*
 * Checks the category lists, the type lists and the choice of a type, by shown name or by alias,
 * with names matched whatever their case, accented letters included.
 */
#include "core/editor/ListesTypes.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<TypeCompo> Type(const char* categ, const char* id, const char* categAlias, const char* idAlias)
{
    auto type = std::make_shared<TypeCompo>();
    type->Categ = categ;
    type->ID = id;
    type->Categ_Alias = categAlias;
    type->ID_Alias = idAlias;
    return type;
}

} // namespace

TEST(ListesTypes, ListsAndChoiceFollowTheShownNames)
{
    // The third category differs from the first only in case, so it adds no category; the fourth
    // type repeats the third's names but has an alias of its own.
    const Liste<TypeCompo> types = {
        Type("Résistances", "R 1/4 W", "Resistors", "R 1/4 W"),
        Type("Condensateurs", "C chimique", "Capacitors", "Electrolytic C"),
        Type("RÉSISTANCES", "Strap", "Resistors", "Wire link"),
        Type("Résistances", "Strap", "Resistors", "Wire link 2"),
    };
    EXPECT_EQ(CategoriesTypes(types, false), (std::vector<std::string>{"Résistances", "Condensateurs"}));
    EXPECT_EQ(CategoriesTypes(types, true), (std::vector<std::string>{"Resistors", "Capacitors"}));
    EXPECT_EQ(TypesDeCategorie(types, "résistances", false),
              (std::vector<std::string>{"R 1/4 W", "Strap", "Strap"}));
    EXPECT_EQ(TypesDeCategorie(types, "resistors", true),
              (std::vector<std::string>{"R 1/4 W", "Wire link", "Wire link 2"}));

    // Two entries of one name choose the first of them.
    EXPECT_EQ(TrouverTypeChoisi(types, "Résistances", "strap", false), types[2]);
    EXPECT_EQ(TrouverTypeChoisi(types, "Resistors", "WIRE LINK 2", true), types[3]);
    // "Strap" is a shown name only without aliases, so with aliases it finds nothing.
    EXPECT_EQ(TrouverTypeChoisi(types, "Resistors", "Strap", true), nullptr);
}
