#include "platform/ffmpeg/ObjetosFFmpeg.h"

#include <mutex>

namespace tz {

void CalaFFmpeg() {
    static std::once_flag uma;
    std::call_once(uma, [] { av_log_set_level(AV_LOG_QUIET); });
}

ContextoFormato AbreEntrada(const char* caminho, const AVInputFormat* demuxer,
                            AVFormatContext* preparado) {
    AVFormatContext* bruto = preparado;
    // avformat_open_input frees the context on failure.
    if (avformat_open_input(&bruto, caminho, demuxer, nullptr) < 0) return nullptr;
    ContextoFormato fc(bruto);
    if (avformat_find_stream_info(fc.get(), nullptr) < 0) return nullptr;
    return fc;
}

}  // namespace tz
