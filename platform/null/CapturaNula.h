#pragma once

#include <mutex>
#include <span>
#include <string>

#include "platform/sound/CapturaAudio.h"

namespace tz {

// A microphone for tests: the test hands it the samples "captured", on the test's own thread,
// or makes it refuse to open.
class CapturaNula : public CapturaAudio {
  public:
    bool Abre(const Formato& formato, ReceptorCaptura& receptor) override;
    void Fecha() override;
    std::string Erro() const override { return Recusa; }

    // Passes the samples to the receiver while open; false when closed.
    bool Capta(std::span<const uint8_t> amostras);
    bool Aberta() const;
    Formato FormatoAberto() const;

    // When not empty, Abre fails with this error.
    std::string Recusa;

  private:
    mutable std::mutex trava_;
    ReceptorCaptura* receptor_ = nullptr;
    Formato formato_;
};

}  // namespace tz
