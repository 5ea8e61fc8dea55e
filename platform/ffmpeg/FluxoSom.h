#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ffmpeg/ObjetosFFmpeg.h"
#include "platform/ffmpeg/Reamostrador.h"

namespace tz {

// One audio stream of an opened file, decoded and converted to interleaved stereo floats at
// the mixer's rate: what the wave sounds, the CD tracks and the films' sound all play through.
// A frame whose format, rate or channels differ from the ones before rebuilds the converter
// (Reamostrador::ConverteQuadro), so such a file plays on. Single-threaded.
class FluxoSom {
  public:
    enum class Passo {
        Segue,  // more to come
        Fim,    // the file and the decoder are through, the converter drained
        Erro,   // a frame would not decode or convert
    };

    // The best audio stream of `fc` (for a film, the one that goes with the video stream
    // `relacionado`) with its decoder open. Null when there is none or it does not open.
    static std::unique_ptr<FluxoSom> Abre(AVFormatContext* fc, int taxaSaida, int relacionado = -1);

    int Indice() const { return indice_; }
    const AVStream& Fluxo() const { return *fluxo_; }
    // Whether any frame reached the converter.
    bool Convertido() const { return convertido_; }
    // False once a read of the file failed (not at its end).
    bool LeituraFalhou() const { return leituraFalhou_; }

    // Reads the next packet of the file: one of this stream's is decoded and its sound
    // appended to `saida`; at the end of the file (or a read error) the decoder and the
    // converter give back what they hold.
    Passo Avanca(AVFormatContext* fc, AVPacket* pacote, std::vector<float>& saida);

    // Decodes one packet of this stream (null: the end, the decoder gives back what it holds)
    // and hands each frame's converted sound to `recebe` with the frame's time stamp (in the
    // stream's unit). A packet the decoder refuses is skipped, as a player would: what decodes
    // is kept. Erro when a frame failed; the frames after it are still taken.
    using Recebe = std::function<void(const std::vector<float>& estereo, int64_t quando)>;
    Passo Decodifica(const AVPacket* pacote, const Recebe& recebe);
    Passo Decodifica(const AVPacket* pacote, std::vector<float>& saida);
    // Appends what the converter still holds.
    void Drena(std::vector<float>& saida);
    // After a seek: nothing decoded before it is heard.
    void Esvazia();

  private:
    FluxoSom() = default;

    ContextoCodec codec_;
    QuadroAv quadro_;
    Reamostrador conversor_;
    std::vector<float> bloco_;
    const AVStream* fluxo_ = nullptr;
    int indice_ = -1;
    int taxa_ = 0;
    bool convertido_ = false;
    bool leituraFalhou_ = false;
};

}  // namespace tz
