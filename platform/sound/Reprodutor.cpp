#include "platform/sound/Reprodutor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/sound/AnelQuadros.h"
#include "platform/sound/ErroArquivo.h"
#include "platform/sound/LeitorRiff.h"

namespace tz {

// One play: its decoder fills the ring a piece at a time, the audio thread empties it and
// counts what it hands out; the end is reported on a thread of ours and posted to the program.
class Reprodutor::Fonte : public FonteSom {
  public:
    // Without a decoder the wave holds no samples: the play ends at once.
    Fonte(std::unique_ptr<DecodificadorFaixa> decodificador, std::function<void()> aoTerminar)
        : decodificador_(std::move(decodificador)),
          declarados_(decodificador_ ? decodificador_->Quadros() : 0),
          aoTerminar_(std::move(aoTerminar)) {
        fimDecodificado_ = !decodificador_;
    }
    ~Fonte() override { ParaDecodificacao(); }

    // Fills the ring on the calling thread, so that the first periods find their samples,
    // then goes on with the rest of the file on a thread of its own.
    void Comeca() {
        if (!decodificador_) return;
        while (anel_.Livres() >= QuadrosPedaco && DecodificaPedaco()) {
        }
        if (decodificador_) fio_ = std::thread([this] { Laco(); });
    }
    // Once it returns the file is no longer read; what the ring holds still plays.
    void ParaDecodificacao() {
        if (!fio_.joinable()) return;
        {
            std::lock_guard t(trava_);
            parar_ = true;
        }
        acorda_.notify_all();
        fio_.join();
    }

    size_t Preenche(float* saida, size_t quadros) override {
        const bool fim = fimDecodificado_.load(std::memory_order_acquire);
        const size_t n = anel_.Le(saida, quadros);
        if (n == quadros) return n;
        if (fim) {
            terminou_.store(true, std::memory_order_release);
            return n;
        }
        // The decoder is behind: silence, which the position does not count.
        std::fill(saida + 2 * n, saida + 2 * quadros, 0.0f);
        return quadros;
    }
    void AoTerminar() override { aoTerminar_(); }

    int64_t Entregues() const { return int64_t(anel_.TotalLidos()); }
    bool Terminou() const { return terminou_.load(std::memory_order_acquire); }
    // The file's own figure until its end is decoded; never less than what was decoded.
    int64_t Quadros() const {
        const bool fim = fimDecodificado_.load(std::memory_order_acquire);
        const auto decodificados = int64_t(anel_.TotalEscritos());
        return fim ? decodificados : std::max(declarados_, decodificados);
    }

  private:
    // Decodes up to one piece into the ring's free room; false once the file has ended (or
    // failed: a file cut while it plays ends there).
    bool DecodificaPedaco() {
        const auto livre = anel_.ParaEscrever(QuadrosPedaco);
        size_t feitos = 0;
        bool fim = false;
        for (const auto& parte : livre.Partes) {
            const size_t pedidos = parte.size() / 2;
            if (pedidos == 0) continue;
            const size_t n = decodificador_->Le(parte.data(), pedidos);
            feitos += n;
            if (n < pedidos) {
                fim = true;
                break;
            }
        }
        anel_.Escritos(feitos);
        if (!fim) return true;
        decodificador_.reset();
        fimDecodificado_.store(true, std::memory_order_release);
        return false;
    }

    void Laco() {
        for (;;) {
            std::unique_lock t(trava_);
            if (parar_) return;
            if (anel_.Livres() < QuadrosPedaco) {
                // The ring holds more than a second and a half: a look now and then is enough.
                acorda_.wait_for(t, std::chrono::milliseconds(50), [this] { return parar_; });
                continue;
            }
            t.unlock();
            if (!DecodificaPedaco()) return;
        }
    }

    AnelQuadros<float> anel_{Pedacos * QuadrosPedaco, 2};
    std::unique_ptr<DecodificadorFaixa> decodificador_;  // the decoding side's only
    const int64_t declarados_;
    const std::function<void()> aoTerminar_;
    std::atomic<bool> fimDecodificado_{false};
    std::atomic<bool> terminou_{false};
    std::mutex trava_;
    std::condition_variable acorda_;
    bool parar_ = false;
    std::thread fio_;
};

namespace {

// Where the file's samples lie, or why it does not play. Only a regular file is opened: a
// folder, a pipe or a device would give an error, never end, or never stop giving. Only the
// RIFF structure is read here: every chunk must lie within the file.
std::optional<LugarWave> ExaminaArquivo(const std::string& caminho, std::string& erro) {
    std::error_code e;
    const auto tipo = std::filesystem::status(caminho, e).type();
    if (tipo == std::filesystem::file_type::not_found) {
        erro = "O arquivo \"" + caminho + "\" não foi encontrado.";
        return std::nullopt;
    }
    if (tipo != std::filesystem::file_type::regular) {
        erro = "\"" + caminho + "\" não é um arquivo de som.";
        return std::nullopt;
    }
    int codigo = 0;
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(caminho.c_str(), "rb"),
                                                      &std::fclose);
    const uintmax_t tamanho = f ? std::filesystem::file_size(caminho, e) : 0;
    if (!f || e) codigo = errno ? errno : EIO;
    const auto le = [&](uint64_t pos, uint8_t* destino, size_t n) {
        errno = 0;
        if (std::fseek(f.get(), long(pos), SEEK_SET) == 0 &&
            std::fread(destino, 1, n, f.get()) == n)
            return true;
        if (std::ferror(f.get())) codigo = errno ? errno : EIO;
        return false;
    };
    // The first byte whatever size the system gives: files under /proc say 0.
    uint8_t primeiro = 0;
    if (codigo == 0) le(0, &primeiro, 1);
    const auto lugar = codigo == 0 ? LeRiffWave(tamanho, le) : std::nullopt;
    if (codigo != 0) {
        erro =
            "O arquivo \"" + caminho + "\" não pôde ser lido: " + MotivoErroArquivo(codigo) + ".";
        return std::nullopt;
    }
    if (!lugar)
        erro = "O arquivo \"" + caminho +
               "\" não pode ser tocado: está danificado ou "
               "não é um arquivo de som.";
    return lugar;
}

}  // namespace

Reprodutor::Reprodutor(Mixer& mixer, FilaAvisos& avisos, AbreFaixa abre)
    : mixer_(mixer), avisos_(avisos), abre_(std::move(abre)) {}

Reprodutor::~Reprodutor() {
    if (!fonte_) return;
    mixer_.Desconecta(fonte_.get());
    fonte_->ParaDecodificacao();
}

void Reprodutor::Posta(std::function<void()> Reprodutor::*evento) {
    avisos_.Posta(guarda_.SeVivo([this, evento] {
        if (this->*evento) (this->*evento)();
    }));
}

bool Reprodutor::Inicia() {
    if (aberto_) return true;
    erro_.clear();
    const auto lugar = ExaminaArquivo(Arquivo, erro_);
    if (!lugar) return false;
    std::unique_ptr<DecodificadorFaixa> decodificador;
    if (lugar->Quadros() > 0) {
        decodificador = abre_ ? abre_(Arquivo, mixer_.TaxaAmostragem()) : nullptr;
        if (!decodificador) {
            erro_ = "O arquivo \"" + Arquivo +
                    "\" não pode ser tocado: está danificado ou não é um arquivo de som.";
            return false;
        }
    }
    // Runs on a thread of ours; the end itself is handled on the program's thread.
    auto aoTerminar = [this, marca = guarda_.NovaSessao(), &avisos = avisos_] {
        avisos.Posta([this, marca] {
            if (marca.Vale()) Termina();
        });
    };
    parado_ = 0;
    fonte_ = std::make_shared<Fonte>(std::move(decodificador), std::move(aoTerminar));
    fonte_->Comeca();
    aberto_ = true;
    pausado_ = false;
    mixer_.Conecta(LinhaMixer::Wave, fonte_);
    Posta(&Reprodutor::AoIniciar);
    return true;
}

// The play's source goes: its decoding stops, and what it gave stays as the position.
void Reprodutor::Solta() {
    fonte_->ParaDecodificacao();
    parado_ = fonte_->Entregues();
    quadros_ = fonte_->Quadros();
    fonte_.reset();
    aberto_ = pausado_ = false;
}

void Reprodutor::Termina() {
    if (!aberto_) return;
    Solta();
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
    guarda_.EncerraSessao();
    Solta();
    Posta(&Reprodutor::AoParar);
}

bool Reprodutor::Tocando() const {
    return aberto_ && !pausado_ && !fonte_->Terminou();
}

int64_t Reprodutor::Posicao() const {
    const int64_t quadros = fonte_ ? fonte_->Entregues() : parado_;
    return quadros * 1000 / mixer_.TaxaAmostragem();
}

int64_t Reprodutor::Duracao() const {
    return (fonte_ ? fonte_->Quadros() : quadros_) * 1000 / mixer_.TaxaAmostragem();
}

}  // namespace tz
