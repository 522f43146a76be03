#pragma once

#include "support/ProcessusLie.h"

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <optional>

// While it lives, two names stand by turns for each other's file, exchanged
// without pause: a reader that opens a name twice, once for its first bytes
// and once for the rest, sooner or later reads the start of one and the rest
// of the other. The exchange is one step of the system (RENAME_EXCHANGE), so
// neither name ever stands for nothing. It is made by a process of its own,
// which a test that forks meanwhile (to give up on a read that waits for
// good) cannot copy midway.
class NomsEnAlternance {
public:
    NomsEnAlternance(const std::filesystem::path& un, const std::filesystem::path& autre) : un_(un), autre_(autre)
    {
        possible_ = Echanger();
        if (possible_)
            echangeur_.emplace([this] {
                for (;;)
                    Echanger();
            });
    }
    NomsEnAlternance(const NomsEnAlternance&) = delete;
    NomsEnAlternance& operator=(const NomsEnAlternance&) = delete;

    // False on a file system that cannot exchange two names.
    bool Possible() const { return possible_; }

    // How many times a test reads a name while it alternates: enough for a
    // reader that looks the name up twice to fall between, all but surely.
    static constexpr int Lectures = 2000;

private:
    bool Echanger() const
    {
        return ::renameat2(AT_FDCWD, un_.c_str(), AT_FDCWD, autre_.c_str(), RENAME_EXCHANGE) == 0;
    }

    std::filesystem::path un_;
    std::filesystem::path autre_;
    bool possible_ = false;
    std::optional<ProcessusLie> echangeur_;
};

inline constexpr const char* SansEchangeDeNoms = "this file system cannot exchange two names (RENAME_EXCHANGE)";
