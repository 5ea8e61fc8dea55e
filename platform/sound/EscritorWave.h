#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace tz {

// A PCM wave file written while it grows. Each Acrescenta writes the samples and then the
// header with the new sizes, so after every call the file on disc is a whole wave holding
// everything written so far: a crash, a kill or a full disc leaves a file that plays. Samples
// that reached the disc before a write failed are counted too. A file taken from its folder
// while it grows (the folder deleted with it, or the file alone) is a failed write as well: the
// system would go on taking samples into a file nobody finds again.
class EscritorWave {
  public:
    EscritorWave() = default;
    ~EscritorWave();
    EscritorWave(const EscritorWave&) = delete;
    EscritorWave& operator=(const EscritorWave&) = delete;

    static constexpr size_t TamanhoCabecalho = 44;

    // Creates the file (an existing one is emptied) with a header of no samples. False, with
    // Erro(), when it cannot be created or the header does not reach it.
    bool Abre(const std::string& caminho, uint16_t canais, uint32_t taxa, uint16_t bits);
    // Appends samples; a trailing part frame is left out. False, with Erro(), when the disc
    // does not take them: the file then stays as it is and takes nothing more. When the file
    // is no longer in its folder, what it held is written there again if the folder is still
    // there (and no other file took the name meanwhile); the message names the folder.
    bool Acrescenta(std::span<const uint8_t> amostras);
    // Closes the file; false, with Erro(), when its last bytes did not reach the disc.
    bool Fecha();

    bool Aberto() const { return arquivo_ != nullptr; }
    // Bytes of samples in the file; read from any thread.
    uint64_t BytesDados() const { return dados_.load(std::memory_order_relaxed); }
    const std::string& Erro() const { return erro_; }

  private:
    bool GravaCabecalho();
    void Falha(bool aoCriar, int codigo);
    bool ConfereNaPasta();
    bool Repoe();
    std::string Parou(const std::string& motivo, bool guardado) const;

    std::FILE* arquivo_ = nullptr;
    std::string caminho_;
    uint16_t canais_ = 0, bits_ = 0, bloco_ = 0;
    uint32_t taxa_ = 0;
    std::atomic<uint64_t> dados_{0};
    bool falhou_ = false;
    std::string erro_;
};

}  // namespace tz
