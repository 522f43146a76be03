// Without libFuzzer, each fuzz target still builds and can replay saved inputs:
// every file named on the command line is fed to the target once.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::ifstream fichier(argv[i], std::ios::binary);
        if (!fichier) {
            std::fprintf(stderr, "cannot open %s\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> octets((std::istreambuf_iterator<char>(fichier)),
                                    std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(octets.data(), octets.size());
    }
    return 0;
}
