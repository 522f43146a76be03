#pragma once

#include <cstdint>
#include <string_view>

// A day as the search windows compare it: plain numbers, no calendar check.
// Typed numbers keep whatever size the user gave them, so a year beyond the
// 16-bit range compares as typed.
struct DateSimple {
    double Jour = 0;
    double Mois = 0;
    double Annee = 0;
};

// The typed day, month and year: the leading number of each text, 0 without
// one, rounded half to even.
DateSimple LireDateSaisie(std::string_view jour, std::string_view mois, std::string_view annee);

// 1 when `d1` is earlier than `d2`, 0 on the same day, -1 when later:
// years, then months, then days.
int16_t ComparerDates(const DateSimple& d1, const DateSimple& d2);

// The three comparison words of the date criterion, in the list's order.
enum class ComparaisonDate : int16_t { Apres = 0, Meme = 1, Avant = 2 };

struct CritereDate {
    bool Actif = false;
    DateSimple Date;
    ComparaisonDate Comparaison = ComparaisonDate::Apres;
};

// Whether a file modified on `dateFichier` passes: after, on or before the
// typed day. An inactive criterion lets every file pass.
bool DateSatisfaite(const CritereDate& critere, const DateSimple& dateFichier);
