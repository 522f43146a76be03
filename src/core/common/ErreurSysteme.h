#pragma once

#include <cerrno>
#include <system_error>

// The reason that the system call just failed gave in errno.
inline std::error_code ErreurSysteme() { return {errno, std::generic_category()}; }
