// Without libFuzzer, each fuzz target still builds and can replay saved inputs:
// every file named on the command line, and every file of every folder named
// there (in name order), is fed to the target once. CTest runs it over each
// target's seeds and kept crashers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool Rejouer(const std::filesystem::path& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        std::fprintf(stderr, "cannot open %s\n", chemin.c_str());
        return false;
    }
    std::vector<uint8_t> octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(octets.data(), octets.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path argument = argv[i];
        std::vector<std::filesystem::path> fichiers;
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entree : std::filesystem::directory_iterator(argument))
                if (entree.is_regular_file())
                    fichiers.push_back(entree.path());
            std::sort(fichiers.begin(), fichiers.end());
        } else {
            fichiers.push_back(argument);
        }
        for (const auto& fichier : fichiers)
            if (!Rejouer(fichier))
                return 1;
    }
    return 0;
}
