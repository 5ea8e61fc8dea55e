/*
 * Decodes a whole sound file into memory, connects it to the mixer as a source, and reports start,
 * pause, resume and end through the notification queue. Inicia builds a Fonte, from which the
 * mixer draws frames on the audio thread; the atomics in it carry the progress back to the
 * program's thread. The end arrives from another thread as a posted call to Termina. Inicia and
 * Para both advance sessao_, by which Termina tells the end of the current play from an outdated
 * one.
 */
#include "platform/sound/Reprodutor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/ArquivoInteiro.h"
#include "platform/sound/ErroArquivo.h"

namespace tz {

// The samples of one play. The audio thread counts what it hands out; the end is reported on
// a thread of ours and posted to the program.
class Reprodutor::Fonte : public FonteSom {
  public:
    Fonte(std::vector<float> amostras, std::function<void()> aoTerminar)
        : amostras_(std::move(amostras)), aoTerminar_(std::move(aoTerminar)) {}

    // Copies the next frames, two floats each. With 1000 frames in all, 900 handed out and 512
    // asked for, n is 100: 200 floats are copied from index 1800, the count becomes 1000 and the
    // short block marks the end. A block that fits the remainder exactly does not mark it; the
    // next call, which gives 0, does.
    size_t Preenche(float* saida, size_t quadros) override {
        const size_t pos = entregues_.load(std::memory_order_relaxed);
        const size_t n = std::min(quadros, amostras_.size() / 2 - pos);
        std::memcpy(saida, amostras_.data() + 2 * pos, 2 * n * sizeof(float));
        entregues_.store(pos + n, std::memory_order_release);
        if (n < quadros) terminou_.store(true, std::memory_order_release);
        return n;
    }
    void AoTerminar() override { aoTerminar_(); }

    size_t Entregues() const { return entregues_.load(std::memory_order_acquire); }
    bool Terminou() const { return terminou_.load(std::memory_order_acquire); }

  private:
    const std::vector<float> amostras_;
    const std::function<void()> aoTerminar_;
    std::atomic<size_t> entregues_{0};
    std::atomic<bool> terminou_{false};
};

namespace {

// The whole file, or why not. Only a regular file is read: a folder, a pipe or a device
// would give an error, never end, or never stop giving.
bool LeArquivo(const std::string& caminho, std::vector<uint8_t>& bytes, std::string& erro) {
    std::error_code e;
    const auto tipo = std::filesystem::status(caminho, e).type();
    if (tipo == std::filesystem::file_type::not_found) {
        erro = "O arquivo \"" + caminho + "\" não foi encontrado.";
        return false;
    }
    if (tipo != std::filesystem::file_type::regular) {
        erro = "\"" + caminho + "\" não é um arquivo de som.";
        return false;
    }
    // Cleared first so that a value left by an earlier call is not reported as the reason; when
    // the read fails without setting errno, EIO stands in.
    errno = 0;
    std::optional<std::vector<uint8_t>> lidos = LeArquivoInteiro(caminho);
    if (!lidos) {
        erro = "O arquivo \"" + caminho +
               "\" não pôde ser lido: " + MotivoErroArquivo(errno ? errno : EIO) + ".";
        return false;
    }
    bytes = std::move(*lidos);
    return true;
}

}  // namespace

Reprodutor::Reprodutor(Mixer& mixer, FilaAvisos& avisos, DecodificadorSom decodifica)
    : mixer_(mixer),
      avisos_(avisos),
      decodifica_(std::move(decodifica)),
      vivo_(std::make_shared<char>(0)) {}

Reprodutor::~Reprodutor() {
    if (fonte_) mixer_.Desconecta(fonte_.get());
}

// Takes a pointer to the member, not a copy of the handler, so the handler that runs is the one
// assigned at delivery, and an empty one is skipped.
void Reprodutor::Posta(std::function<void()> Reprodutor::*evento) {
    std::weak_ptr<char> vivo = vivo_;
    avisos_.Posta([this, vivo, evento] {
        if (!vivo.expired() && this->*evento) (this->*evento)();
    });
}

bool Reprodutor::Inicia() {
    if (aberto_) return true;
    erro_.clear();
    std::vector<uint8_t> bytes;
    if (!LeArquivo(Arquivo, bytes, erro_)) return false;
    auto som = decodifica_(bytes, mixer_.TaxaAmostragem());
    if (!som) {
        erro_ = "O arquivo \"" + Arquivo +
                "\" não pode ser tocado: está danificado ou não é um arquivo de som.";
        return false;
    }
    const uint64_t sessao = ++sessao_;
    std::weak_ptr<char> vivo = vivo_;
    // Runs on a thread of ours; the end itself is handled on the program's thread.
    auto aoTerminar = [this, vivo, sessao, &avisos = avisos_] {
        // The queue is captured on its own instead of being reached through the player, which may
        // already be gone when the source ends. Only the posted part uses the player, after
        // checking vivo on the program's thread.
        avisos.Posta([this, vivo, sessao] {
            if (!vivo.expired()) Termina(sessao);
        });
    };
    quadros_ = int64_t(som->Quadros());
    parado_ = 0;
    fonte_ = std::make_shared<Fonte>(std::move(som->Amostras), std::move(aoTerminar));
    aberto_ = true;
    pausado_ = false;
    mixer_.Conecta(LinhaMixer::Wave, fonte_);
    Posta(&Reprodutor::AoIniciar);
    return true;
}

void Reprodutor::Termina(uint64_t sessao) {
    if (sessao != sessao_ || !aberto_) return;
    // The count is saved before the source goes, since Posicao falls back on it. AoParar comes
    // last, with the player already stopped, so the handler may call Inicia again.
    parado_ = int64_t(fonte_->Entregues());
    fonte_.reset();
    aberto_ = pausado_ = false;
    if (AoParar) AoParar();
}

void Reprodutor::Pausa() {
    // At the very end the stop is already on its way.
    if (!aberto_ || pausado_ || fonte_->Terminou()) return;
    // Only the mixer lets go here: fonte_ keeps the source and its count, so Retoma connects the
    // same object and it continues at the next frame.
    mixer_.Desconecta(fonte_.get());
    pausado_ = true;
    Posta(&Reprodutor::AoPausar);
}

void Reprodutor::Retoma() {
    if (!aberto_ || !pausado_) return;
    pausado_ = false;
    mixer_.Conecta(LinhaMixer::Wave, fonte_);
    Posta(&Reprodutor::AoRetomar);
}

void Reprodutor::Para() {
    if (!aberto_) return;
    mixer_.Desconecta(fonte_.get());
    // An end of this play that is already queued now carries an old number, and Termina drops it;
    // otherwise AoParar could run twice.
    ++sessao_;
    parado_ = int64_t(fonte_->Entregues());
    fonte_.reset();
    aberto_ = pausado_ = false;
    Posta(&Reprodutor::AoParar);
}

bool Reprodutor::Tocando() const {
    return aberto_ && !pausado_ && !fonte_->Terminou();
}

int64_t Reprodutor::Posicao() const {
    const int64_t quadros = fonte_ ? int64_t(fonte_->Entregues()) : parado_;
    // Multiplied before dividing, to keep the milliseconds: at 44100 Hz, 22050 frames give 500.
    // The 64-bit type matters, as 100 seconds already make the product 4,410,000,000.
    return quadros * 1000 / mixer_.TaxaAmostragem();
}

int64_t Reprodutor::Duracao() const {
    return quadros_ * 1000 / mixer_.TaxaAmostragem();
}

}  // namespace tz
