#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The positions of a type list's types by their French pair (Categ, ID) and
// by their English pair (Categ_Alias, ID_Alias), both without regard to case,
// so that the first type sharing either pair with another is found without
// comparing it with every type: a library of tens of thousands of types loads
// at once. The list may only grow at its end while the index serves it; a
// type whose names change is withdrawn before and indexed again after.
class IndexHomonymes {
public:
    // Indexes every type of the list.
    explicit IndexHomonymes(const Liste<TypeCompo>& liste);

    // The position of the first type of the list, in list order, that shares
    // either pair with `type`; nothing when none does.
    std::optional<size_t> Premier(const TypeCompo& type) const;

    // Indexes the type at that position (one just appended, or one withdrawn
    // and renamed).
    void Ajouter(size_t position);
    void Retirer(size_t position);

private:
    using Positions = std::unordered_map<std::u32string, std::vector<size_t>>;

    static std::optional<size_t> Premiere(const Positions& positions, const std::u32string& cle);

    const Liste<TypeCompo>& liste_;
    Positions francaises_;
    Positions anglaises_;
};
