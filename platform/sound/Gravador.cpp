#include "platform/sound/Gravador.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Erros.h"

namespace tz {

namespace {

// The microphone's level on samples as they come: unsigned bytes around 128, or signed
// little-endian 16-bit ones.
void AplicaGanho(uint8_t* p, size_t bytes, int bits, float ganho) {
    if (ganho == 1.0f) return;
    if (bits == 8) {
        // Scales the distance from 128, the silent value: at a gain of 0.5 a byte of 200 becomes
        // 128 + 36 = 164.
        for (size_t i = 0; i < bytes; ++i)
            p[i] = uint8_t(std::clamp<long>(128 + std::lrint((int(p[i]) - 128) * ganho), 0, 255));
        return;
    }
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        const int16_t x = int16_t(p[i] | p[i + 1] << 8);
        const auto y = uint16_t(std::clamp<long>(std::lrint(x * ganho), -32768, 32767));
        p[i] = uint8_t(y);
        p[i + 1] = uint8_t(y >> 8);
    }
}

}  // namespace

Gravador::Gravador(CapturaAudio& captura, const Mixer& mixer, FilaAvisos& avisos)
    : captura_(captura), mixer_(mixer), avisos_(avisos) {}

Gravador::~Gravador() {
    Encerra(false);
}

bool Gravador::Inicia() {
    if (gravando_) return true;
    if ((Bits != 8 && Bits != 16) || (Canais != 1 && Canais != 2) || Taxa <= 0 || NumBuffers < 1)
        throw ErroUso("Formato de gravação inválido.");
    bloco_ = size_t(Canais * Bits / 8);
    if (TamanhoBuffer < bloco_) throw ErroUso("Buffer de gravação menor que uma amostra.");
    bits_ = Bits;
    quadrosBuffer_ = TamanhoBuffer / bloco_;
    bytesPorSegundo_ = Taxa * int(bloco_);
    erro_.clear();
    if (Arquivo.empty()) {
        erro_ = "Nenhum arquivo foi indicado para a gravação.";
        return false;
    }
    // Whole frames only, so that the channels keep their places if the writer falls behind
    // and the buffers overflow.
    anel_ = std::make_unique<AnelQuadros<uint8_t>>(quadrosBuffer_ * size_t(NumBuffers), bloco_);
    descartar_ = false;
    {
        std::lock_guard t(trava_);
        parar_ = false;
        falha_.clear();
    }
    // The microphone first: without one, an existing file of that name is not emptied.
    if (!captura_.Abre({Taxa, Canais, Bits}, *this)) {
        erro_ = "Nenhum microfone foi encontrado neste computador; nada foi gravado.";
        const std::string detalhe = captura_.Erro();
        if (!detalhe.empty()) erro_ += " (" + detalhe + ")";
        return false;
    }
    // What the microphone hands over meanwhile waits in the buffers.
    if (!escritor_.Abre(Arquivo, uint16_t(Canais), uint32_t(Taxa), uint16_t(Bits))) {
        captura_.Fecha();
        erro_ = escritor_.Erro();
        return false;
    }
    gravando_ = true;
    escritora_ = std::thread([this, marca = guarda_.NovaSessao()] {
        Escreve();
        bool falhou = false;
        {
            std::lock_guard t(trava_);
            falhou = !falha_.empty() && !parar_;
        }
        // The file took no more: the recording ends on the program's thread (unless a stop
        // there came first and reports it).
        if (falhou) {
            avisos_.Posta([this, marca] {
                if (marca.Vale()) Encerra(true);
            });
        }
    });
    avisos_.Posta(guarda_.SeVivo([this] {
        if (AoIniciar) AoIniciar();
    }));
    return true;
}

void Gravador::Recebe(const uint8_t* amostras, size_t bytes) {
    if (descartar_.load(std::memory_order_acquire)) return;
    const float ganho = mixer_.GanhoCaptura();
    // What finds no room is lost: the device waits for nobody.
    const auto livre = anel_->ParaEscrever(bytes / bloco_);
    for (const auto& parte : livre.Partes) {
        if (parte.empty()) continue;
        std::memcpy(parte.data(), amostras, parte.size());
        AplicaGanho(parte.data(), parte.size(), bits_, ganho);
        amostras += parte.size();
    }
    anel_->Escritos(livre.Quadros);
    if (anel_->Usados() < quadrosBuffer_) return;
    // Through the writer's lock, so that the call cannot fall between its look and its wait.
    { std::lock_guard t(trava_); }
    temBuffer_.notify_one();
}

void Gravador::Escreve() {
    std::vector<uint8_t> buffer(quadrosBuffer_ * bloco_);
    for (;;) {
        {
            std::unique_lock t(trava_);
            temBuffer_.wait(t, [&] { return anel_->Usados() >= quadrosBuffer_ || parar_; });
        }
        const size_t n = anel_->Le(buffer.data(), quadrosBuffer_);
        if (n == 0) return;  // stopped and all written
        if (!escritor_.Acrescenta(std::span(buffer).first(n * bloco_))) {
            descartar_ = true;
            std::lock_guard t(trava_);
            falha_ = escritor_.Erro();
            return;
        }
    }
}

void Gravador::Encerra(bool avisar) {
    if (!gravando_) return;
    // No more samples arrive; the writer empties the buffers and ends.
    captura_.Fecha();
    {
        std::lock_guard t(trava_);
        parar_ = true;
    }
    temBuffer_.notify_one();
    escritora_.join();
    std::string falha;
    {
        std::lock_guard t(trava_);
        falha = falha_;
    }
    if (!escritor_.Fecha() && falha.empty()) falha = escritor_.Erro();
    gravando_ = false;
    guarda_.EncerraSessao();
    if (!falha.empty()) erro_ = falha;
    if (!avisar) return;
    avisos_.Posta(guarda_.SeVivo([this, falha] {
        if (!falha.empty() && AoFalhar) AoFalhar(falha);
        if (AoParar) AoParar();
    }));
}

void Gravador::Para() {
    Encerra(true);
}

int64_t Gravador::Posicao() const {
    // Counts only what the file holds, not what waits in the ring: 22050 bytes at 44100 bytes a
    // second give 500 ms.
    return int64_t(escritor_.BytesDados() * 1000 / uint64_t(bytesPorSegundo_));
}

}  // namespace tz
