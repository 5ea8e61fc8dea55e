/*
 * Keeps the receiver's address from Abre until Fecha and hands it the samples given to Capta, on
 * the caller's thread.
 */
#include "platform/null/CapturaNula.h"

namespace tz {

bool CapturaNula::Abre(const Formato& formato, ReceptorCaptura& receptor) {
    if (!Recusa.empty()) return false;
    std::lock_guard t(trava_);
    receptor_ = &receptor;
    formato_ = formato;
    return true;
}

void CapturaNula::Fecha() {
    std::lock_guard t(trava_);
    receptor_ = nullptr;
}

bool CapturaNula::Capta(std::span<const uint8_t> amostras) {
    std::lock_guard t(trava_);
    if (!receptor_) return false;
    // Called under the lock, so Fecha waits for it to return; the receiver must not call back into
    // this object.
    receptor_->Recebe(amostras.data(), amostras.size());
    return true;
}

bool CapturaNula::Aberta() const {
    std::lock_guard t(trava_);
    return receptor_ != nullptr;
}

CapturaAudio::Formato CapturaNula::FormatoAberto() const {
    std::lock_guard t(trava_);
    return formato_;
}

}  // namespace tz
