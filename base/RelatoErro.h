#pragma once

#include <cstdio>
#include <exception>
#include <functional>

namespace tz {

// How an error raised by one of the program's handlers is reported.
using TratadorErro = std::function<void(const std::exception&)>;

// Runs a handler called from the platform's loop (a timer tick, a window event). An error it
// raises cannot cross that loop: it is handed to `aoErro`, or written to standard error, and
// the caller goes on.
template <class F>
void ExecutaRelatando(F&& handler, const TratadorErro& aoErro) {
    try {
        handler();
    } catch (const std::exception& e) {
        if (aoErro) {
            aoErro(e);
        } else {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

}  // namespace tz
