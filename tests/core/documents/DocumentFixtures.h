#pragma once

#include "core/common/FichierDisque.h"
#include "core/documents/PlaceDocument.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// The hand-written documents of tests/data/documents and the types they name.
inline std::string LireFixtureDocument(const std::string& nom)
{
    const auto octets = LireFichierEntier(std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "documents" / nom);
    EXPECT_TRUE(octets.has_value()) << nom;
    return octets.value_or(std::string());
}

inline std::shared_ptr<TypeCompo> NouveauType(const std::string& categ, const std::string& id, bool etirable = false)
{
    auto type = std::make_shared<TypeCompo>();
    type->Categ = categ;
    type->ID = id;
    type->Etirable = etirable;
    return type;
}

// The three types of the fixtures, in the order a program would load them.
inline Liste<TypeCompo> TypesFixtures()
{
    return {NouveauType("Résistance", "R1/4W"), NouveauType("Divers", "_Strap", true),
            NouveauType("Circuits", "DIL8")};
}

// The parts of the program state that hold the open document.
struct EtatDocument {
    EtatCircuit circuit;
    VueCircuit vue;
    InfosCircuit infos;
    Html_Data htmlData;
    std::string texteFin;
    std::string nomFichier;
    bool modifie = false;

    PlaceDocument Place() { return {circuit, vue, infos, htmlData, texteFin, nomFichier, modifie}; }
};
