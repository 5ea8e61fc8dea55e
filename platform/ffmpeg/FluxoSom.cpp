/*
 * Turns one audio stream's packets into stereo floats: the decoder's frames pass through the
 * converter and on to the caller's receiver. Avanca reads the packets from the file itself, while
 * a caller doing its own reading passes them to Decodifica. After a seek in the file, Esvazia has
 * to come before the next packet.
 */
#include "platform/ffmpeg/FluxoSom.h"

namespace tz {

std::unique_ptr<FluxoSom> FluxoSom::Abre(AVFormatContext* fc, int taxaSaida, int relacionado) {
    if (!fc || taxaSaida <= 0) return nullptr;
    const AVCodec* codec = nullptr;
    const int indice = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, relacionado, &codec, 0);
    if (indice < 0 || !codec) return nullptr;
    std::unique_ptr<FluxoSom> f(new FluxoSom);
    f->codec_.reset(avcodec_alloc_context3(codec));
    f->quadro_.reset(av_frame_alloc());
    if (!f->codec_ || !f->quadro_ ||
        avcodec_parameters_to_context(f->codec_.get(), fc->streams[indice]->codecpar) < 0 ||
        avcodec_open2(f->codec_.get(), codec, nullptr) < 0)
        return nullptr;
    f->fluxo_ = fc->streams[indice];
    f->indice_ = indice;
    f->taxa_ = taxaSaida;
    return f;
}

FluxoSom::Passo FluxoSom::Decodifica(const AVPacket* pacote, const Recebe& recebe) {
    // A failed null send still enters the loop, where a decoder already drained answers with its
    // end.
    if (avcodec_send_packet(codec_.get(), pacote) < 0 && pacote) return Passo::Segue;
    Passo passo = Passo::Segue;
    for (;;) {
        const int e = avcodec_receive_frame(codec_.get(), quadro_.get());
        if (e == AVERROR(EAGAIN)) return passo;
        if (e == AVERROR_EOF) return passo == Passo::Erro ? passo : Passo::Fim;
        if (e < 0) return Passo::Erro;
        bloco_.clear();
        const bool ok = conversor_.ConverteQuadro(*quadro_, taxa_, bloco_);
        // Taken before the unref, which resets the frame's fields.
        const int64_t quando = quadro_->best_effort_timestamp;
        av_frame_unref(quadro_.get());
        if (!ok) {
            passo = Passo::Erro;
            continue;
        }
        convertido_ = true;
        // The next frame clears this block, so the receiver must copy what it keeps.
        recebe(bloco_, quando);
    }
}

FluxoSom::Passo FluxoSom::Decodifica(const AVPacket* pacote, std::vector<float>& saida) {
    return Decodifica(pacote, [&](const std::vector<float>& s, int64_t) {
        saida.insert(saida.end(), s.begin(), s.end());
    });
}

void FluxoSom::Drena(std::vector<float>& saida) {
    if (conversor_.Configurado()) conversor_.Converte(nullptr, 0, saida);
}

void FluxoSom::Esvazia() {
    avcodec_flush_buffers(codec_.get());
    conversor_.Desliga();
}

FluxoSom::Passo FluxoSom::Avanca(AVFormatContext* fc, AVPacket* pacote, std::vector<float>& saida) {
    const int lido = av_read_frame(fc, pacote);
    if (lido < 0) {
        // The end, or a read error (EIO): what was decoded is kept either way.
        if (lido != AVERROR_EOF) leituraFalhou_ = true;
        // The decoder is emptied before the converter, because its last frames still have to pass
        // through the converter.
        const Passo p = Decodifica(nullptr, saida);
        Drena(saida);
        return p == Passo::Erro ? p : Passo::Fim;
    }
    Passo p = Passo::Segue;
    if (pacote->stream_index == indice_) p = Decodifica(pacote, saida);
    av_packet_unref(pacote);
    // Only a failed read ends the stream here, so Fim after a packet counts as Segue.
    return p == Passo::Fim ? Passo::Segue : p;
}

}  // namespace tz
