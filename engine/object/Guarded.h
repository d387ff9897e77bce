/*
 * Runs a callable and turns anything it throws into a logged error and a false result, so the
 * caller carries on.
 */
#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

template <class F> bool Guarded(const char* where, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(where) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(where) + ": unknown error");
    }
    return false;
}

} // namespace engine
