#pragma once

#include <chrono>
#include <thread>

namespace tz::teste {

// Waits, with a generous bound, for something another thread does.
template <typename F>
bool Aguarda(F&& condicao, std::chrono::milliseconds limite = std::chrono::seconds(10)) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > fim) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace tz::teste
