#pragma once

#include <chrono>

namespace bench {

// The seconds one run of the action takes.
template <class Action>
double Secondes(Action action)
{
    const auto debut = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

} // namespace bench
