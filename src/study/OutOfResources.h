#pragma once

#include <system_error>

namespace dvor {

// A thread that could not be started for want of memory for its stack or of a place among the
// processes the system allows: to whoever runs the program, the memory of the system ran out.
// Any other failure of the system is not this one.
inline bool OutOfResources(const std::system_error& e) {
    return e.code() == std::errc::resource_unavailable_try_again ||
           e.code() == std::errc::not_enough_memory;
}

} // namespace dvor
