/*
 * Mixes the connected sources into 16-bit stereo and keeps the volumes, mutes, balance and level
 * meter. Mistura holds trava_ while it fills the output block by block, and moves each source that
 * ends from fontes_ to terminadas_. EsperaTerminadas sleeps until something lands there, and
 * ColheTerminadas then calls AoTerminar outside the lock. EsperaFonte is the opposite wait, for a
 * time when nothing is connected. Volumes, mutes and peaks are atomics, read and changed without
 * the lock.
 */
#include "platform/sound/MixerSoftware.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tz {

namespace {

size_t Indice(LinhaMixer linha) {
    return static_cast<size_t>(linha);
}

void MaximoAtomico(std::atomic<int>& a, int v) {
    int atual = a.load(std::memory_order_relaxed);
    // A failed exchange reloads atual, so the loop ends as soon as another thread has stored a
    // peak at least as high.
    while (v > atual && !a.compare_exchange_weak(atual, v, std::memory_order_relaxed)) {
    }
}

}  // namespace

MixerSoftware::MixerSoftware(int taxa) : taxa_(taxa) {
    for (auto& v : volume_) v = VolumeMaximo;
    volume_[Indice(LinhaMixer::AltoFalantes)] = VolumeInicialMestre;
    for (auto& m : mudo_) m = false;
    fontes_.reserve(64);
    // Room set aside so that MisturaBloco can list ended sources without allocating on the audio
    // thread, up to this many.
    terminadas_.reserve(64);
    for (auto* b : {&fonte_, &falantes_, &cd_, &wave_}) b->resize(2 * Bloco);
}

float MixerSoftware::Ganho(int posicao) {
    if (posicao <= 0) return 0.0f;
    if (posicao >= VolumeMaximo) return 1.0f;
    // Equal steps in decibels: a position 20 dB below the top gives 0.1. Position 0 is handled
    // above, as the formula would never reach silence.
    return static_cast<float>(std::pow(10.0, -(VolumeMaximo - posicao) * DecibeisPorPosicao / 20));
}

int MixerSoftware::Volume(LinhaMixer linha) const {
    return volume_[Indice(linha)].load();
}

void MixerSoftware::DefineVolume(LinhaMixer linha, int posicao) {
    volume_[Indice(linha)] = std::clamp(posicao, 0, VolumeMaximo);
}

bool MixerSoftware::Mudo(LinhaMixer linha) const {
    return mudo_[Indice(linha)].load();
}

void MixerSoftware::DefineMudo(LinhaMixer linha, bool mudo) {
    mudo_[Indice(linha)] = mudo;
}

void MixerSoftware::DefineBalanco(int posicao) {
    balanco_ = std::clamp(posicao, 0, BalancoMaximo);
}

NivelSinal MixerSoftware::LeNivel() {
    // Reads and clears in one step, so a peak stored by the audio thread in between is not lost.
    return {picoEsquerdo_.exchange(0), picoDireito_.exchange(0)};
}

float MixerSoftware::GanhoCaptura() const {
    return Mudo(LinhaMixer::Microfone) ? 0.0f : Ganho(Volume(LinhaMixer::Microfone));
}

std::vector<std::string> MixerSoftware::Dispositivos() const {
    return saida_ ? saida_->Dispositivos() : std::vector<std::string>{};
}

int MixerSoftware::Dispositivo() const {
    return saida_ ? saida_->Dispositivo() : -1;
}

bool MixerSoftware::SelecionaDispositivo(int indice) {
    return saida_ && saida_->SelecionaDispositivo(indice);
}

void MixerSoftware::Conecta(LinhaMixer linha, std::shared_ptr<FonteSom> fonte) {
    if (!fonte || linha == LinhaMixer::Microfone) return;
    {
        std::lock_guard t(trava_);
        fontes_.push_back({linha, std::move(fonte)});
    }
    haFonte_.notify_all();
}

// True means that it had to sleep, whether a source or LiberaEspera ended the wait; false means
// that it returned at once.
bool MixerSoftware::EsperaFonte() {
    std::unique_lock t(trava_);
    if (!fontes_.empty() || esperaLiberada_) return false;
    haFonte_.wait(t, [&] { return !fontes_.empty() || esperaLiberada_; });
    return true;
}

void MixerSoftware::LiberaEspera(bool liberada) {
    {
        std::lock_guard t(trava_);
        // Stays in force until called with false: meanwhile EsperaFonte does not block.
        esperaLiberada_ = liberada;
    }
    haFonte_.notify_all();
}

void MixerSoftware::Desconecta(const FonteSom* fonte) {
    std::shared_ptr<FonteSom> solta;  // freed after the lock is given back
    // Mistura holds the same lock, so once this returns Preenche is not running on the source.
    std::lock_guard t(trava_);
    auto it = std::find_if(fontes_.begin(), fontes_.end(),
                           [&](const Ligacao& l) { return l.Fonte.get() == fonte; });
    if (it == fontes_.end()) return;
    solta = std::move(it->Fonte);
    fontes_.erase(it);
}

size_t MixerSoftware::NumFontes() const {
    std::lock_guard t(trava_);
    return fontes_.size();
}

void MixerSoftware::Mistura(int16_t* saida, size_t quadros) {
    bool algumaTerminou = false;
    {
        std::lock_guard t(trava_);
        // Nothing plays most of the time (a room waiting for the child): silence is all
        // zeros whatever the volumes, and the level meter has nothing to show.
        if (fontes_.empty()) {
            std::memset(saida, 0, 2 * quadros * sizeof(int16_t));
            return;
        }
        // Earlier ended sources may still wait to be collected, so only growth of the list counts
        // as news.
        const size_t antes = terminadas_.size();
        for (size_t feito = 0; feito < quadros; feito += Bloco)
            MisturaBloco(saida + 2 * feito, std::min(Bloco, quadros - feito));
        algumaTerminou = terminadas_.size() != antes;
    }
    if (algumaTerminou) terminou_.notify_one();
}

void MixerSoftware::MisturaBloco(int16_t* saida, size_t quadros) {
    const size_t n = 2 * quadros;
    std::fill_n(falantes_.begin(), n, 0.0f);
    std::fill_n(cd_.begin(), n, 0.0f);
    std::fill_n(wave_.begin(), n, 0.0f);
    for (size_t i = 0; i < fontes_.size();) {
        auto& l = fontes_[i];
        std::vector<float>& destino = l.Linha == LinhaMixer::CD     ? cd_
                                      : l.Linha == LinhaMixer::Wave ? wave_
                                                                    : falantes_;
        // Capped, so that a source reporting more than it was asked for cannot push the sum past
        // the block.
        const size_t feitos = std::min(l.Fonte->Preenche(fonte_.data(), quadros), quadros);
        for (size_t k = 0; k < 2 * feitos; ++k) destino[k] += fonte_[k];
        if (feitos < quadros) {
            // Moved, not released: the list keeps the source alive, so its destructor does not run
            // here. The erase brings the next source to position i, which is why i stays.
            terminadas_.push_back(std::move(l.Fonte));
            fontes_.erase(fontes_.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }

    auto ganhoLinha = [&](LinhaMixer linha) { return Mudo(linha) ? 0.0f : Ganho(Volume(linha)); };
    const float gCd = ganhoLinha(LinhaMixer::CD);
    const float gWave = ganhoLinha(LinhaMixer::Wave);
    const float mestre = ganhoLinha(LinhaMixer::AltoFalantes);
    // Full level on both sides in the middle; towards one end the other side fades to exact
    // silence.
    const int b = Balanco();
    const float esquerdo = mestre * std::min(1.0f, float(BalancoMaximo - b) / BalancoCentro);
    // With b at half of BalancoCentro the right side gets half the master gain; at 0 it gets none.
    const float direito = mestre * std::min(1.0f, float(b) / BalancoCentro);

    float picoE = 0, picoD = 0;
    for (size_t q = 0; q < quadros; ++q) {
        // The meter sees the wave line after its own volume but before the master volume and
        // balance.
        const float we = wave_[2 * q] * gWave, wd = wave_[2 * q + 1] * gWave;
        picoE = std::max(picoE, std::fabs(we));
        picoD = std::max(picoD, std::fabs(wd));
        const float e = (falantes_[2 * q] + cd_[2 * q] * gCd + we) * esquerdo;
        const float d = (falantes_[2 * q + 1] + cd_[2 * q + 1] * gCd + wd) * direito;
        // Loud sums are clipped instead of wrapping: 1.5 would be 49150.5 and becomes 32767.
        saida[2 * q] = int16_t(std::lrint(std::clamp(e * 32767.0f, -32768.0f, 32767.0f)));
        saida[2 * q + 1] = int16_t(std::lrint(std::clamp(d * 32767.0f, -32768.0f, 32767.0f)));
    }
    MaximoAtomico(picoEsquerdo_, int(std::min(picoE, 1.0f) * 32767.0f));
    MaximoAtomico(picoDireito_, int(std::min(picoD, 1.0f) * 32767.0f));
}

void MixerSoftware::ColheTerminadas() {
    std::vector<std::shared_ptr<FonteSom>> colhidas;
    {
        std::lock_guard t(trava_);
        colhidas.swap(terminadas_);
        // The swap took the reserved room away with the old list, so it is set aside again.
        terminadas_.reserve(64);
    }
    // Without the lock, so that a handler may call Conecta or Desconecta without deadlock.
    for (auto& f : colhidas) f->AoTerminar();
}

void MixerSoftware::EsperaTerminadas() {
    std::unique_lock t(trava_);
    terminou_.wait(t, [&] { return !terminadas_.empty() || acordar_; });
    // The request is used up by one wait, and it also counts when Acorda came before the wait
    // began.
    acordar_ = false;
}

void MixerSoftware::EsperaTerminadas(std::chrono::milliseconds limite) {
    std::unique_lock t(trava_);
    // Also returns when the limit passes with nothing ended; the caller is not told which it was.
    terminou_.wait_for(t, limite, [&] { return !terminadas_.empty() || acordar_; });
    acordar_ = false;
}

void MixerSoftware::Acorda() {
    {
        std::lock_guard t(trava_);
        acordar_ = true;
    }
    terminou_.notify_all();
}

}  // namespace tz
