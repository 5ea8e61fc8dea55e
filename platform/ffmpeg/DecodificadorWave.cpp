/*
 * Turns a wave file held in memory into interleaved stereo float samples at the requested rate.
 * DecodificaWave has the RIFF reader parse the file, then sends plain PCM straight to the
 * resampler and the rest through FFmpeg, which reads the same bytes by way of two callbacks. On
 * both paths the resampler is configured before its first block and drained after its last, and
 * EmEstereo then settles the channel count. A failed conversion gives nullopt and drops what was
 * already converted.
 */
#include "platform/ffmpeg/DecodificadorWave.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/ffmpeg/LeitorFilme.h"
#include "platform/ffmpeg/Reamostrador.h"
#include "platform/sound/LeitorRiff.h"

namespace tz {

namespace {

// Mono sounds are heard from both speakers at full level.
SomDecodificado EmEstereo(std::vector<float> amostras, int canais) {
    SomDecodificado som;
    if (canais == 2) {
        som.Amostras = std::move(amostras);
        return som;
    }
    som.Amostras.resize(amostras.size() * 2);
    // Each mono sample becomes a left and right pair: 0.1, 0.2 turns into 0.1, 0.1, 0.2, 0.2.
    for (size_t i = 0; i < amostras.size(); ++i)
        som.Amostras[2 * i] = som.Amostras[2 * i + 1] = amostras[i];
    return som;
}

std::optional<SomDecodificado> DecodificaPcm(const FormatoWave& f, int taxa) {
    AVChannelLayout canais;
    av_channel_layout_default(&canais, f.Canais);
    Reamostrador r;
    const bool ok =
        r.Configura(f.Bits == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16, canais, int(f.Taxa), taxa);
    av_channel_layout_uninit(&canais);
    if (!ok) return std::nullopt;
    std::vector<float> saida;
    constexpr size_t Bloco = 65536;
    const size_t total = f.Quadros();
    // q counts frames, and Alinhamento turns it into a byte offset. A sound of 100000 frames goes
    // in as 65536 and then 34464.
    for (size_t q = 0; q < total; q += Bloco) {
        const uint8_t* p = f.Dados.data() + q * f.Alinhamento;
        if (!r.Converte(&p, int(std::min(Bloco, total - q)), saida)) return std::nullopt;
    }
    // The null input drains what the resampler still holds; without it the end of the sound would
    // be lost.
    if (!r.Converte(nullptr, 0, saida)) return std::nullopt;
    return EmEstereo(std::move(saida), r.CanaisSaida());
}

// FFmpeg reads the file from memory through this.
struct Memoria {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

int LeMemoria(void* opaco, uint8_t* destino, int tamanho) {
    auto* m = static_cast<Memoria*>(opaco);
    // pos stays within the size, because reads stop at the end and BuscaMemoria refuses targets
    // beyond it, so the subtraction cannot wrap. With 100 bytes and pos at 90, a request for 64
    // copies 10 and the next one returns AVERROR_EOF.
    const size_t n = std::min(size_t(tamanho), m->bytes.size() - m->pos);
    if (n == 0) return AVERROR_EOF;
    std::memcpy(destino, m->bytes.data() + m->pos, n);
    m->pos += n;
    return int(n);
}

int64_t BuscaMemoria(void* opaco, int64_t deslocamento, int origem) {
    auto* m = static_cast<Memoria*>(opaco);
    const int64_t tamanho = int64_t(m->bytes.size());
    // This is a question about the length, not a move, so pos stays where it is.
    if (origem & AVSEEK_SIZE) return tamanho;
    int64_t base = 0;
    switch (origem & ~AVSEEK_FORCE) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = int64_t(m->pos);
            break;
        case SEEK_END:
            base = tamanho;
            break;
        default:
            return -1;
    }
    const int64_t alvo = base + deslocamento;
    // The end itself is a valid target. With 100 bytes, SEEK_END and -10 lands on 90, while +1 is
    // refused and leaves pos unchanged.
    if (alvo < 0 || alvo > tamanho) return -1;
    m->pos = size_t(alvo);
    return alvo;
}

struct LiberaFormato {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct LiberaIo {
    void operator()(AVIOContext* c) const {
        // FFmpeg may have replaced the buffer it was first given, so the context's current one is
        // freed, and before the context that points to it.
        if (c) av_freep(&c->buffer);
        avio_context_free(&c);
    }
};
struct LiberaCodec {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct LiberaPacote {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct LiberaQuadro {
    void operator()(AVFrame* q) const { av_frame_free(&q); }
};

std::optional<SomDecodificado> DecodificaComprimido(std::span<const uint8_t> arquivo, int taxa) {
    // A sound that does not decode simply plays nothing.
    CalaFFmpeg();
    Memoria memoria{arquivo};
    constexpr int TamanhoBuffer = 16384;
    auto* buffer = static_cast<uint8_t*>(av_malloc(TamanhoBuffer));
    if (!buffer) return std::nullopt;
    std::unique_ptr<AVIOContext, LiberaIo> io(
        avio_alloc_context(buffer, TamanhoBuffer, 0, &memoria, LeMemoria, nullptr, BuscaMemoria));
    // The buffer has no owner until the context exists, so it is freed by hand here.
    if (!io) {
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* bruto = avformat_alloc_context();
    if (!bruto) return std::nullopt;
    bruto->pb = io.get();
    bruto->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Only the wave demuxer: what reaches here already passed our RIFF reader.
    if (avformat_open_input(&bruto, nullptr, av_find_input_format("wav"), nullptr) < 0)
        return std::nullopt;  // avformat_open_input frees the context on failure
    // Declared after io, so it is destroyed first and the demuxer closes while its I/O context
    // still exists.
    std::unique_ptr<AVFormatContext, LiberaFormato> fc(bruto);
    if (avformat_find_stream_info(fc.get(), nullptr) < 0) return std::nullopt;
    const AVCodec* codec = nullptr;
    const int fluxo = av_find_best_stream(fc.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (fluxo < 0 || !codec) return std::nullopt;
    std::unique_ptr<AVCodecContext, LiberaCodec> cc(avcodec_alloc_context3(codec));
    if (!cc || avcodec_parameters_to_context(cc.get(), fc->streams[fluxo]->codecpar) < 0 ||
        avcodec_open2(cc.get(), codec, nullptr) < 0) {
        return std::nullopt;
    }
    std::unique_ptr<AVPacket, LiberaPacote> pacote(av_packet_alloc());
    std::unique_ptr<AVFrame, LiberaQuadro> quadro(av_frame_alloc());
    if (!pacote || !quadro) return std::nullopt;

    Reamostrador r;
    bool configurado = false;
    std::vector<float> saida;
    // Takes out every frame the decoder has ready. True means that it wants more input or has
    // finished; false means that decoding or conversion failed.
    auto recebe = [&]() -> bool {
        for (;;) {
            const int e = avcodec_receive_frame(cc.get(), quadro.get());
            if (e == AVERROR(EAGAIN) || e == AVERROR_EOF) return true;
            if (e < 0) return false;
            // The first decoded frame gives the format, layout and rate that the resampler is set
            // up with.
            if (!configurado) {
                if (!r.Configura(AVSampleFormat(quadro->format), quadro->ch_layout,
                                 quadro->sample_rate, taxa)) {
                    return false;
                }
                configurado = true;
            }
            const bool ok = r.Converte(quadro->extended_data, quadro->nb_samples, saida);
            av_frame_unref(quadro.get());
            if (!ok) return false;
        }
    };
    while (av_read_frame(fc.get(), pacote.get()) >= 0) {
        if (pacote->stream_index == fluxo) {
            // A damaged packet is skipped, as a player would; what decodes is kept.
            if (avcodec_send_packet(cc.get(), pacote.get()) >= 0 && !recebe()) {
                av_packet_unref(pacote.get());
                return std::nullopt;
            }
        }
        av_packet_unref(pacote.get());
    }
    // A null packet starts the decoder's draining, so the frames it held back reach the resampler
    // before that is drained in turn.
    avcodec_send_packet(cc.get(), nullptr);
    if (!recebe()) return std::nullopt;
    if (!configurado) return std::nullopt;
    if (!r.Converte(nullptr, 0, saida)) return std::nullopt;
    return EmEstereo(std::move(saida), r.CanaisSaida());
}

}  // namespace

std::optional<SomDecodificado> DecodificaWave(std::span<const uint8_t> arquivo, int taxa) {
    if (taxa <= 0) return std::nullopt;
    const auto formato = LeRiffWave(arquivo);
    if (!formato) return std::nullopt;
    if (formato->EhPcmSimples()) return DecodificaPcm(*formato, taxa);
    return DecodificaComprimido(arquivo, taxa);
}

}  // namespace tz
