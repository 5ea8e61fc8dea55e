#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace tz {

// FFmpeg's messages off (once for the program): what it says of a damaged file goes to
// standard error in many lines, and our callers report it in one of their own.
void CalaFFmpeg();

// What feeds an input opened through the disc's files (AbreEntrada), which its format
// context holds as its user data and frees with it.
void LiberaLeituraDisco(void* leitura);

// Every FFmpeg object we hold is freed by its own call, once, by its owner.
struct LiberaFFmpeg {
    void operator()(AVFormatContext* c) const {
        void* leitura = c ? c->opaque : nullptr;
        avformat_close_input(&c);
        LiberaLeituraDisco(leitura);
    }
    void operator()(AVIOContext* c) const {
        if (c) av_freep(&c->buffer);
        avio_context_free(&c);
    }
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(AVFrame* q) const { av_frame_free(&q); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwrContext* s) const { swr_free(&s); }
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using ContextoFormato = std::unique_ptr<AVFormatContext, LiberaFFmpeg>;
using ContextoIo = std::unique_ptr<AVIOContext, LiberaFFmpeg>;
using ContextoCodec = std::unique_ptr<AVCodecContext, LiberaFFmpeg>;
using QuadroAv = std::unique_ptr<AVFrame, LiberaFFmpeg>;
using PacoteAv = std::unique_ptr<AVPacket, LiberaFFmpeg>;
using ContextoSwr = std::unique_ptr<SwrContext, LiberaFFmpeg>;
using ContextoSws = std::unique_ptr<SwsContext, LiberaFFmpeg>;

// Opens a file by name, or through the reading already set on `preparado` (which is freed
// on failure), with the given demuxer (null: any), and reads its streams' information. Null
// when either fails. A name inside a mounted disc image is read through the disc's files
// (AbreLeituraDisco).
ContextoFormato AbreEntrada(const char* caminho, const AVInputFormat* demuxer,
                            AVFormatContext* preparado = nullptr);

// A format context that reads the disc's file `caminho` (inside a mounted disc image or on
// this machine) through an AVIOContext on the disc's stream; null when the file cannot be
// opened. To be opened with AbreEntrada(nullptr, demuxer, it).
AVFormatContext* AbreLeituraDisco(const std::string& caminho);

}  // namespace tz
