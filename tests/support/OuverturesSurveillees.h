#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

// Watches what a name stands for, so that any opening of it, even one that
// reads nothing and is closed at once, is known the moment it is made rather
// than guessed from what follows it.
class OuverturesSurveillees {
public:
    explicit OuverturesSurveillees(const std::filesystem::path& chemin)
        : surveillance_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        possible_ = surveillance_ >= 0 && ::inotify_add_watch(surveillance_, chemin.c_str(), IN_OPEN) >= 0;
    }
    ~OuverturesSurveillees()
    {
        if (surveillance_ >= 0)
            ::close(surveillance_);
    }
    OuverturesSurveillees(const OuverturesSurveillees&) = delete;
    OuverturesSurveillees& operator=(const OuverturesSurveillees&) = delete;

    // False where the system cannot watch it.
    bool Possible() const { return possible_; }

    // Whether anything opened it since the watch began.
    bool Ouvert()
    {
        char evenements[4096];
        ouvert_ = ouvert_ || ::read(surveillance_, evenements, sizeof evenements) > 0;
        return ouvert_;
    }

private:
    int surveillance_;
    bool possible_ = false;
    bool ouvert_ = false;
};

inline constexpr const char* SansSurveillance = "this system cannot watch a name for openings (inotify)";
