#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Values found by a string, each kept where it was put until the table is
// emptied, one after the other in the order they came. A redraw asks for its
// texts in the order the first redraw made them, so that it reads their
// values as one run of memory, and finds each through one slot of a table
// holding the keys' hashes, where a table of chained nodes follows two
// pointers far apart.
template <class Valeur>
class TableChaines {
public:
    using Element = std::pair<const std::string, Valeur>;

    Element* Trouver(std::string_view cle)
    {
        if (Cases.empty())
            return nullptr;
        const size_t hachage = Hacher(cle);
        for (size_t i = hachage & Masque();; i = (i + 1) & Masque()) {
            const Case& c = Cases[i];
            if (c.Cible == nullptr)
                return nullptr;
            if (c.Hachage == hachage && c.Cible->first == cle)
                return c.Cible;
        }
    }

    // A key not in the table yet.
    Element& Ajouter(std::string_view cle, Valeur valeur)
    {
        // At most half the slots taken: a search ends at an empty one soon.
        if (2 * (Elements.size() + 1) > Cases.size())
            Agrandir();
        Element& element = Elements.emplace_back(std::string(cle), std::move(valeur));
        Placer(Case{Hacher(cle), &element});
        return element;
    }

    size_t Taille() const { return Elements.size(); }

    void Vider()
    {
        Cases.clear();
        Elements.clear();
    }

private:
    struct Case {
        size_t Hachage = 0;
        Element* Cible = nullptr; // null: an empty slot
    };

    static size_t Hacher(std::string_view cle) { return std::hash<std::string_view>{}(cle); }
    size_t Masque() const { return Cases.size() - 1; }

    void Placer(const Case& nouvelle)
    {
        size_t i = nouvelle.Hachage & Masque();
        while (Cases[i].Cible != nullptr)
            i = (i + 1) & Masque();
        Cases[i] = nouvelle;
    }

    void Agrandir()
    {
        const std::vector<Case> anciennes =
            std::exchange(Cases, std::vector<Case>(std::max<size_t>(16, 2 * Cases.size())));
        for (const Case& c : anciennes)
            if (c.Cible != nullptr)
                Placer(c);
    }

    std::vector<Case> Cases; // a power of two of them
    std::deque<Element> Elements;
};
