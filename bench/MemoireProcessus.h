#pragma once

#include <fstream>
#include <string>

namespace bench {

// The process's resident memory in bytes: now ("VmRSS") or at its peak since
// the last reset ("VmHWM").
inline double Memoire(const std::string& champ)
{
    std::ifstream etat("/proc/self/status");
    std::string ligne;
    while (std::getline(etat, ligne))
        if (ligne.starts_with(champ + ":"))
            return std::stod(ligne.substr(champ.size() + 1)) * 1024;
    return 0;
}

// The memory an action takes above what the process held before it, at its
// peak: the kernel's peak is set back to the present first.
template <class Action>
double MemoireCrete(Action action)
{
    std::ofstream("/proc/self/clear_refs") << "5";
    const double avant = Memoire("VmRSS");
    action();
    return Memoire("VmHWM") - avant;
}

} // namespace bench
