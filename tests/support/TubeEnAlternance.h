#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <stop_token>
#include <thread>

// While it lives, a name stands by turns for what was there and for a named
// pipe, the two exchanged without pause by a thread of its own: a reader that
// looks the name up twice, once to judge what it is and once to open it,
// sooner or later opens a pipe that it judged a file. The exchange is one
// step of the system (RENAME_EXCHANGE), so the name never stands for nothing.
class TubeEnAlternance {
public:
    explicit TubeEnAlternance(const std::filesystem::path& chemin)
        : chemin_(chemin), tube_(chemin.string() + ".tube")
    {
        ::mkfifo(tube_.c_str(), 0600);
        possible_ = Echanger();
        if (possible_)
            echangeur_ = std::jthread([this](std::stop_token fin) {
                while (!fin.stop_requested())
                    Echanger();
            });
    }
    TubeEnAlternance(const TubeEnAlternance&) = delete;
    TubeEnAlternance& operator=(const TubeEnAlternance&) = delete;

    // False on a file system that cannot exchange two names.
    bool Possible() const { return possible_; }

    // How many times a test reads the name while it alternates: enough for a
    // reader that looks the name up twice to fall on the pipe, all but surely.
    static constexpr int Lectures = 2000;

private:
    bool Echanger() const
    {
        return ::renameat2(AT_FDCWD, chemin_.c_str(), AT_FDCWD, tube_.c_str(), RENAME_EXCHANGE) == 0;
    }

    std::filesystem::path chemin_;
    std::filesystem::path tube_;
    bool possible_ = false;
    // Last, so that it is stopped and joined before the names go.
    std::jthread echangeur_;
};

inline constexpr const char* SansEchangeDeNoms = "this file system cannot exchange two names (RENAME_EXCHANGE)";
