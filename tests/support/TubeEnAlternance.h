#pragma once

#include "support/NomsEnAlternance.h"

#include <sys/stat.h>

#include <filesystem>

// While it lives, a name stands by turns for what was there and for a named
// pipe: a reader that looks the name up twice, once to judge what it is and
// once to open it, sooner or later opens a pipe that it judged a file.
class TubeEnAlternance {
public:
    explicit TubeEnAlternance(const std::filesystem::path& chemin) : alternance_(chemin, Tube(chemin)) {}

    // False on a file system that cannot exchange two names.
    bool Possible() const { return alternance_.Possible(); }

    static constexpr int Lectures = NomsEnAlternance::Lectures;

private:
    // The pipe that takes turns with the name, made beside it.
    static std::filesystem::path Tube(const std::filesystem::path& chemin)
    {
        std::filesystem::path tube = chemin.string() + ".tube";
        ::mkfifo(tube.c_str(), 0600);
        return tube;
    }

    NomsEnAlternance alternance_;
};
