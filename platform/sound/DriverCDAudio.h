#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/DecodificadorFaixa.h"
#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "platform/sound/Mixer.h"

namespace tz {

// The CD audio device on the disc's track files: the file name opened is the disc's folder,
// whose cdaudio folder holds the tracks (ProcuraFaixas). The tracks lie back to back as on a
// disc; a play runs from the current position to the end of the last track, through the
// mixer's CD line. Time formats milliseconds, MSF (from the disc's start) and TMSF; MSF when
// opened. A position counts the samples the mixer took, so it follows what was heard, not a
// clock.
//
// A track is decoded on a thread of the device a little ahead of the mixer; a play or a seek
// never waits for a whole track. A track file that cannot be read is on the disc with no
// length (a seek to it fails with 296, one that is missing with 275); one that fails while it
// plays goes on in silence to the length it declared (a wave's header, when it holds fewer
// samples than it says), so the tracks after it keep their places.
class DriverCDAudio : public DriverMidia {
  public:
    DriverCDAudio(Mixer& mixer, FilaAvisos& avisos, AbreFaixa abreFaixa);
    ~DriverCDAudio() override;

    int Abre(const std::string& pastaDisco) override;
    void Fecha() override;
    int Toca(std::function<void()> aoTerminar) override;
    int Pausa() override { return Para(); }
    int Para() override;
    int Posiciona(int64_t posicao) override;
    int Passo(int64_t) override { return erros_midia::FuncaoNaoSuportada; }
    int64_t Posicao() const override;
    int64_t Comprimento() const override;
    bool Tocando() const override;

    TMPTimeFormats FormatoTempo() const override { return formato_; }
    int DefineFormatoTempo(TMPTimeFormats formato) override;
    int ConferePosicao(int64_t posicao) const override;
    bool NoFim() const override;
    int Faixas() const override { return int(faixas_.size()); }
    int64_t InicioFaixa(int faixa) const override;
    int64_t ComprimentoFaixa(int faixa) const override;
    // The track file a refused seek was for: the file that cannot be played, or the name of
    // the missing one.
    std::string ArquivoErro() const override { return arquivoErro_; }

    // In sample frames at the mixer's rate, from the disc's start.
    int64_t PosicaoAmostras() const;
    int64_t TotalAmostras() const { return total_; }
    // Frames decoded ahead of the mixer, and whether the decoding reached the disc's end.
    int64_t QuadrosAdiantados() const;
    bool DecodificacaoNoFim() const;

    struct Faixa {
        std::string Caminho;
        int64_t Inicio = 0;   // first frame on the disc
        int64_t Quadros = 0;  // 0 for a track that is missing or cannot be read
        int Erro = 0;         // why it has no length
    };
    const std::vector<Faixa>& ListaFaixas() const { return faixas_; }

    struct Estado;  // shared with the source on the audio thread and the decoding thread

  private:
    // The frame a position in the current format names, or the error that refuses it.
    int Converte(int64_t posicao, int64_t& amostra) const;
    int64_t Formata(int64_t amostra) const;
    int64_t FormataDuracao(int64_t amostras) const;
    std::string ArquivoDaPosicao(int64_t posicao, int erro) const;
    void ParaDecodificacao();

    Mixer& mixer_;
    FilaAvisos& avisos_;
    const AbreFaixa abreFaixa_;
    const int taxa_;
    std::shared_ptr<Estado> estado_;
    bool aberto_ = false;
    TMPTimeFormats formato_ = TMPTimeFormats::tfMSF;
    std::vector<Faixa> faixas_;  // track n at n - 1
    int64_t total_ = 0;
    std::string pasta_;
    mutable std::string arquivoErro_;  // of the last seek refused or found refusable
    int64_t posicao_ = 0;              // while no play is under way
    bool emCurso_ = false;             // from Toca to Para, also after the play ended by itself
};

}  // namespace tz
