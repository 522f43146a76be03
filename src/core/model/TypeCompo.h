#pragma once

#include "core/model/Pastille.h"
#include "core/model/Patte.h"
#include "core/model/Solide.h"

#include <cstdint>
#include <string>
#include <vector>

// A component type, one entry of a component-type library. Its elements are
// held by value: nothing refers to a pad, lead or body by identity, and the
// type editor copies whole types.
//
// A type itself is shared by identity: every placed component of the type
// points at the one object of Liste_TypeCompo, and re-reading a library updates
// that object in place (see Composant.h).
struct TypeCompo {
    std::vector<Pastille> Liste_Pastille;
    std::vector<Solide> Liste_Solide;
    std::vector<Patte> Liste_Patte;
    std::string ID;           // French name
    std::string Categ;        // French category
    std::string ID_Alias;     // English name
    std::string Categ_Alias;  // English category
    bool Etirable = false;    // placed by two end points

    void AddPastille(int16_t PX, int16_t PY, int16_t PTyp, int16_t PCalibre, int16_t PCalibreT);
    void AddPatte(int16_t PX, int16_t PY, int16_t PZ, int16_t PNumPastille);
    // Position first, then sizes, angle, type code and colour: not the order
    // of the fields.
    void AddSolide(int16_t SX, int16_t SY, int16_t SZ, int16_t STX, int16_t STY, int16_t STZ,
                   int16_t SAngle, int16_t STyp, int32_t SCouleur3D);

    // The pad at 1-based position NumPastille, or nullptr when the type has no
    // such pad: a lead read from a damaged library may name any number.
    Pastille* PastilleNumero(int NumPastille);
    const Pastille* PastilleNumero(int NumPastille) const;
};
