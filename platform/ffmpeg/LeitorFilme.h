#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ffmpeg/FluxoSom.h"
#include "platform/ffmpeg/ObjetosFFmpeg.h"

namespace tz {

// One picture of a film in 0x00RRGGBB, as the window's panel takes it.
struct QuadroFilme {
    int64_t Numero = -1;
    int32_t Largura = 0;
    int32_t Altura = 0;
    std::vector<uint32_t> Pixels;
};

// Reads a film (AVI, MPEG-1 program stream, whatever FFmpeg opens) picture by picture, with its
// sound resampled to interleaved stereo floats at the mixer's rate. Pictures are numbered from 0
// by their time stamps at the film's frame rate; the sound handed out after a seek starts exactly
// at the time of the picture sought. Single-threaded: the video device runs it on its worker.
//
// The length comes from the file (the AVI frame count, or duration x frame rate where the file
// keeps no count) and is corrected to the pictures really there when the reading reaches the end
// of the file early or meets data it cannot decode: such a film ends at its last good picture.
class LeitorFilme {
  public:
    LeitorFilme();
    ~LeitorFilme();
    LeitorFilme(const LeitorFilme&) = delete;
    LeitorFilme& operator=(const LeitorFilme&) = delete;

    // Opens the file and decodes its first picture (into `primeiro`), with the sound from
    // picture 0's time on read on the way (into `som`: in a program stream the sound runs ahead
    // of the pictures, and a play from the start begins with it). Returns 0, or the player's
    // error code: 275 missing file, 296 not a film or damaged, 266 no decoder for its pictures.
    // `taxaSom` 0 leaves the sound out.
    int Abre(const std::string& arquivo, int taxaSom, QuadroFilme& primeiro,
             std::vector<float>& som);

    int64_t Comprimento() const { return comprimento_; }
    double QuadrosPorSegundo() const { return av_q2d(cadencia_); }
    bool TemSom() const { return som_ != nullptr; }
    int TaxaSom() const { return taxaSom_; }

    // Makes picture `quadro` (0 <= quadro < Comprimento) the current one, in `saida`; the
    // next call of Proximo gives the one after it. `som` receives the sound from the picture's
    // time on, as far as it was read. False when the film turned out to end before it: the
    // length is corrected and `saida` holds the last picture there is (Numero -1 if none).
    bool Busca(int64_t quadro, QuadroFilme& saida, std::vector<float>& som);
    // The next picture (true), with the sound read on the way appended to `som`; false at the
    // end of the film.
    bool Proximo(QuadroFilme& saida, std::vector<float>& som);
    // Picture number of the current one (the last given out), -1 before the first.
    int64_t Atual() const { return atual_; }

  private:
    void Libera();
    int AbreDecodificadores(int taxaSom);
    int64_t ContaQuadros() const;
    int64_t ContaPeloFim(int64_t estimado);
    bool Posiciona(int64_t quadro);
    // Decodes on until a picture numbered `minimo` or more; false at the end.
    bool LeQuadro(int64_t minimo, std::vector<float>& som);
    void DecodificaSom(const AVPacket* pacote, std::vector<float>& som);
    void Converte(const AVFrame* f, int64_t numero, QuadroFilme& saida);
    void Termina();

    ContextoFormato fc_;
    ContextoCodec vdec_;
    std::unique_ptr<FluxoSom> som_;
    ContextoSws sws_;
    // What sws_ was made for. The library's own cache compares against the output format it
    // turned ours into (an alpha one) and would build the context again for every picture.
    int swsLargura_ = 0, swsAltura_ = 0, swsFormato_ = -1;
    PacoteAv pacote_;
    QuadroAv quadro_;
    QuadroAv ultimo_;  // the last picture decoded
    int vi_ = -1;
    AVRational cadencia_{0, 1};
    int64_t inicio_ = 0;  // time stamp of picture 0, in the video stream's unit
    int64_t comprimento_ = 0;
    int64_t proximo_ = 0;  // the lowest number the next picture may have
    int64_t atual_ = -1;
    bool ultimoValido_ = false;
    int64_t ultimoNumero_ = -1;
    bool fim_ = false;       // no more pictures
    bool drenando_ = false;  // the file is read to its end; the decoder gives back what it holds
    bool avi_ = false;
    int taxaSom_ = 0;
    // The sound after a seek: where it must start (seconds from picture 0) and whether its
    // first samples were placed yet.
    double inicioSom_ = 0;
    bool somIniciado_ = false;
    int64_t somEscrito_ = 0;
};

}  // namespace tz
