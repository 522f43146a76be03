#pragma once

#include "ui/common/SystemeDossiersLinux.h"

#include <filesystem>
#include <utility>
#include <vector>

// The running system's folders with volumes that the test chooses, so that
// what a window lists does not change when the host mounts or unmounts one.
class VolumesFixes : public SystemeDossiersLinux {
public:
    explicit VolumesFixes(std::vector<std::filesystem::path> volumes = {"/"}) : volumes_(std::move(volumes)) {}

    std::vector<std::filesystem::path> Volumes() override { return volumes_; }

private:
    std::vector<std::filesystem::path> volumes_;
};
