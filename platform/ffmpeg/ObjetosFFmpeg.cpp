/*
 * Opens media inputs for FFmpeg, by name or through callbacks that read a file of the disc. The
 * file and its I/O context hang on the format context's opaque pointer, and the deleter of
 * ContextoFormato frees them once the context is closed.
 */
#include "platform/ffmpeg/ObjetosFFmpeg.h"

#include <mutex>

#include "base/DiscoArquivos.h"

namespace tz {

namespace {

// The disc's file and the FFmpeg reading on it, freed with the format context.
struct LeituraDisco {
    // Declared before io so that it is destroyed after it: io's callbacks hold a bare pointer to
    // this file.
    std::unique_ptr<ArquivoDisco> arquivo;
    ContextoIo io;
};

int LeDisco(void* opaco, uint8_t* destino, int n) {
    ArquivoDisco& a = *static_cast<ArquivoDisco*>(opaco);
    const size_t lidos = n > 0 ? a.Le(destino, size_t(n)) : 0;
    if (lidos > 0) return int(lidos);
    // FFmpeg expects an error code rather than 0 when nothing was read.
    return a.Falhou() ? AVERROR(EIO) : AVERROR_EOF;
}

int64_t BuscaDisco(void* opaco, int64_t deslocamento, int deOnde) {
    ArquivoDisco& a = *static_cast<ArquivoDisco*>(opaco);
    int64_t base = 0;
    // AVSEEK_FORCE is only a hint added to the origin. AVSEEK_SIZE asks for the size and leaves
    // the position alone; SEEK_END with -100 in a 1000-byte file goes to 900.
    switch (deOnde & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return a.Tamanho();
        case SEEK_SET:
            break;
        case SEEK_CUR:
            base = a.Posicao();
            break;
        case SEEK_END:
            base = a.Tamanho();
            break;
        default:
            return -1;
    }
    const int64_t alvo = base + deslocamento;
    return a.Posiciona(alvo) ? alvo : -1;
}

}  // namespace

void LiberaLeituraDisco(void* leitura) {
    delete static_cast<LeituraDisco*>(leitura);
}

AVFormatContext* AbreLeituraDisco(const std::string& caminho) {
    auto leitura = std::make_unique<LeituraDisco>();
    leitura->arquivo = AbreArquivoDisco(caminho);
    if (!leitura->arquivo) return nullptr;
    constexpr int TamanhoBuffer = 65536;
    auto* buffer = static_cast<uint8_t*>(av_malloc(TamanhoBuffer));
    if (!buffer) return nullptr;
    leitura->io.reset(avio_alloc_context(buffer, TamanhoBuffer, 0, leitura->arquivo.get(), LeDisco,
                                         nullptr, BuscaDisco));
    if (!leitura->io) {
        // No context took the buffer over, so it is freed by hand.
        av_free(buffer);
        return nullptr;
    }
    AVFormatContext* fc = avformat_alloc_context();
    if (!fc) return nullptr;
    fc->pb = leitura->io.get();
    fc->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Ownership passes to the format context; the earlier returns leave it to the unique_ptr.
    fc->opaque = leitura.release();
    return fc;
}

void CalaFFmpeg() {
    static std::once_flag uma;
    std::call_once(uma, [] { av_log_set_level(AV_LOG_QUIET); });
}

ContextoFormato AbreEntrada(const char* caminho, const AVInputFormat* demuxer,
                            AVFormatContext* preparado) {
    AVFormatContext* bruto = preparado;
    if (!bruto && caminho && MontagensDisco::Acha(caminho)) {
        bruto = AbreLeituraDisco(caminho);
        if (!bruto) return nullptr;
        caminho = nullptr;
    }
    // avformat_open_input frees the context on failure, and with it what feeds it.
    void* leitura = bruto ? bruto->opaque : nullptr;
    if (avformat_open_input(&bruto, caminho, demuxer, nullptr) < 0) {
        LiberaLeituraDisco(leitura);
        return nullptr;
    }
    ContextoFormato fc(bruto);
    if (avformat_find_stream_info(fc.get(), nullptr) < 0) return nullptr;
    return fc;
}

}  // namespace tz
