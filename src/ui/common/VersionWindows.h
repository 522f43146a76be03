#pragma once

#include <string>

// The name of the running system version, for the About box; `servicePack`
// receives the system's service-pack text, which this platform has not, so
// it is always emptied.
std::string VersionWindows(std::string& servicePack);
