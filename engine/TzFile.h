#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Fluxo.h"
#include "TzBMP.h"
#include "TzPAL.h"
#include "TzSection.h"
#include "base/HostPalco.h"

namespace tz {

// A rectangle decoded since the last Mostra; right and bottom inclusive.
struct TDirtyRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TDirtyRect&, const TDirtyRect&) = default;
};

// Plays a .zmv movie onto a stage surface: each due frame record is decoded into the frame
// buffer and its areas are copied to the surface and handed to the host window.
class TzFile {
  public:
    TzFile();
    ~TzFile();
    TzFile(const TzFile&) = delete;
    TzFile& operator=(const TzFile&) = delete;

    TzPAL Paleta;
    TzBMP Quadro;
    int32_t QuadroAtual = -1;
    uint32_t NumQuadros() const { return numQuadros_; }
    const std::vector<TDirtyRect>& Areas() const { return areas_; }
    bool Aberto() const { return fluxo_ != nullptr; }
    // Whether a frame record is still to come before the movie wraps; without one, every
    // frame up to the wrap holds the picture.
    bool TemRegistroPendente() const { return temPendente_; }

    // Opens a movie file (a missing file raises ErroAberturaArquivo) and rewinds it.
    bool Abre(const std::string& nome);
    // Takes a stream instead of a file (tests, fuzzing).
    bool Abre(std::unique_ptr<Fluxo> fluxo);
    void Fecha();
    bool Reinicia();
    bool ProximoQuadro();
    // Copies the decoded areas onto the surface and, with a host, to the window at the
    // stage's position, presented together; then empties Areas.
    void Mostra(TzSection& superficie, HostPalco* host, int32_t left, int32_t top);

  private:
    // The 12-byte header of the record read ahead.
    struct Registro {
        uint32_t Quadro = 0;
        uint8_t Chave = 0;
        uint8_t MarcaRepeticao = 0;
        uint16_t NumAreas = 0;
    };
    bool Falha();
    bool LeRegistro();
    void Decodifica();
    bool DecodificaArea(const uint8_t*& p, const uint8_t* fim, int32_t left, int32_t top,
                        int32_t right, int32_t bottom);

    std::unique_ptr<Fluxo> fluxo_;
    uint32_t numQuadros_ = 0;
    std::vector<TDirtyRect> areas_;
    // The pending record's data: in the stream's own memory when it has some, else read into
    // dados_.
    std::vector<uint8_t> dados_;
    const uint8_t* registro_ = nullptr;
    size_t tamanhoRegistro_ = 0;
    Registro pendente_;
    // False when the last record read failed: no record is due before the next Reinicia.
    bool temPendente_ = false;
};

// The movie decoder uses the processor's 32-byte vectors where it has them; false makes it take
// its plain path on any processor (the tests compare the two).
void UsaVetoresLargosNosFilmes(bool sim);

// Encodes a sequence of 8-bit frames (all of one size) into a .zmv movie.
struct OpcoesZmv {
    // Frames are shown one per call of ProximoQuadro; a frame equal to the one before gets
    // no record.
    bool OmiteQuadrosIguais = true;
};
std::vector<uint8_t> CodificaZmv(const std::vector<TzBMP>& quadros, const EntradaPaleta* cores,
                                 int numCores, const OpcoesZmv& opcoes = {});
void GravaZmv(const std::string& arquivo, const std::vector<TzBMP>& quadros,
              const EntradaPaleta* cores, int numCores, const OpcoesZmv& opcoes = {});

}  // namespace tz
