#pragma once

#include <filesystem>
#include <memory>

#include "tools/disco/ConstrutorDisco.h"
#include "util/Temporario.h"

namespace tz::teste {

// The demo disc, written once per test program and shared by the tests that only read it.
inline const std::filesystem::path& DiscoDeDemonstracao() {
    static const std::unique_ptr<PastaTemporaria> pasta = [] {
        auto p = std::make_unique<PastaTemporaria>();
        disco::ConstrutorDisco(p->Caminho()).Constroi();
        return p;
    }();
    return pasta->Caminho();
}

}  // namespace tz::teste
