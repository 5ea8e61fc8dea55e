#pragma once

// Sounds encoded by FFmpeg's own encoders for the decoders' tests: whole files by a muxer, or
// the bare packets back to back (what a raw MP3 or MP2 stream is), of any channel count.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tz::teste {

inline void PoeAmostraAv(AVFrame* q, int canal, int canais, int i, float v) {
    const auto f = AVSampleFormat(q->format);
    const bool planar = av_sample_fmt_is_planar(f);
    uint8_t* base = q->extended_data[planar ? canal : 0];
    const int k = planar ? i : canais * i + canal;
    switch (av_get_packed_sample_fmt(f)) {
        case AV_SAMPLE_FMT_S16:
            reinterpret_cast<int16_t*>(base)[k] = int16_t(std::lrint(v * 32767));
            break;
        case AV_SAMPLE_FMT_S32:
            reinterpret_cast<int32_t*>(base)[k] = int32_t(std::lrint(double(v) * 2147483647.0));
            break;
        default:
            reinterpret_cast<float*>(base)[k] = v;
    }
}

// Encodes `amostras` (interleaved, `canais` channels) with `codificador`. With a path, into
// that file through the muxer its extension names; with none, the packets are returned back
// to back. Nothing when this FFmpeg lacks the encoder or it refuses the sound.
inline std::optional<std::vector<uint8_t>> CodificaSom(const std::string& caminho,
                                                       const char* codificador,
                                                       const std::vector<float>& amostras, int taxa,
                                                       int canais = 2, int64_t taxaBits = 128000) {
    const AVCodec* c = avcodec_find_encoder_by_name(codificador);
    if (!c) return std::nullopt;
    AVFormatContext* fc = nullptr;
    if (!caminho.empty() &&
        avformat_alloc_output_context2(&fc, nullptr, nullptr, caminho.c_str()) < 0)
        return std::nullopt;
    AVStream* s = fc ? avformat_new_stream(fc, nullptr) : nullptr;
    AVCodecContext* cc = avcodec_alloc_context3(c);
    cc->sample_rate = taxa;
    av_channel_layout_default(&cc->ch_layout, canais);
    cc->sample_fmt = c->sample_fmts ? c->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    cc->bit_rate = taxaBits;
    cc->time_base = {1, taxa};
    cc->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    if (fc && (fc->oformat->flags & AVFMT_GLOBALHEADER)) cc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok = avcodec_open2(cc, c, nullptr) >= 0;
    if (fc) {
        ok = ok && avcodec_parameters_from_context(s->codecpar, cc) >= 0 &&
             avio_open(&fc->pb, caminho.c_str(), AVIO_FLAG_WRITE) >= 0;
        s->time_base = cc->time_base;
        ok = ok && avformat_write_header(fc, nullptr) >= 0;
    }
    std::vector<uint8_t> bytes;
    AVPacket* p = av_packet_alloc();
    auto escoa = [&] {
        while (avcodec_receive_packet(cc, p) >= 0) {
            if (fc) {
                av_packet_rescale_ts(p, cc->time_base, s->time_base);
                p->stream_index = s->index;
                av_interleaved_write_frame(fc, p);
            } else {
                bytes.insert(bytes.end(), p->data, p->data + p->size);
                av_packet_unref(p);
            }
        }
    };
    const int64_t total = int64_t(amostras.size()) / canais;
    const int porQuadro = cc->frame_size > 0 ? cc->frame_size : 1152;
    for (int64_t feito = 0; ok && feito < total; feito += porQuadro) {
        AVFrame* q = av_frame_alloc();
        q->nb_samples = int(std::min<int64_t>(porQuadro, total - feito));
        q->format = cc->sample_fmt;
        av_channel_layout_copy(&q->ch_layout, &cc->ch_layout);
        q->sample_rate = taxa;
        ok = av_frame_get_buffer(q, 0) >= 0;
        for (int i = 0; ok && i < q->nb_samples; ++i)
            for (int canal = 0; canal < canais; ++canal)
                PoeAmostraAv(q, canal, canais, i, amostras[size_t(canais * (feito + i) + canal)]);
        q->pts = feito;
        ok = ok && avcodec_send_frame(cc, q) >= 0;
        av_frame_free(&q);
        escoa();
    }
    avcodec_send_frame(cc, nullptr);
    escoa();
    if (ok && fc) av_write_trailer(fc);
    av_packet_free(&p);
    avcodec_free_context(&cc);
    if (fc) {
        avio_closep(&fc->pb);
        avformat_free_context(fc);
    }
    if (!ok) return std::nullopt;
    return bytes;
}

// A 440 Hz tone at `nivel` on every one of `canais` channels, for `quadros` frames.
inline std::vector<float> TomCanais(int64_t quadros, int taxa, int canais, float nivel = 0.3f) {
    std::vector<float> v(size_t(canais * quadros));
    for (int64_t i = 0; i < quadros; ++i)
        for (int c = 0; c < canais; ++c)
            v[size_t(canais * i + c)] = float(nivel * std::sin(2 * M_PI * 440 * double(i) / taxa));
    return v;
}

// A stretch of sound of its own channel count and rate.
struct Trecho {
    int Canais;
    int Taxa;
    double Segundos;
};

// A raw MP3 stream of the stretches one after the other, each a tone at 0.3 on every channel,
// as a damaged file or an odd encoder may change its kind mid-way; nothing without an MP3
// encoder.
inline std::optional<std::vector<uint8_t>> Mp3DeTrechos(const std::vector<Trecho>& trechos) {
    std::vector<uint8_t> tudo;
    for (const Trecho& t : trechos) {
        const auto b =
            CodificaSom("", "libmp3lame", TomCanais(int64_t(t.Segundos * t.Taxa), t.Taxa, t.Canais),
                        t.Taxa, t.Canais, 32000 * t.Canais);
        if (!b) return std::nullopt;
        tudo.insert(tudo.end(), b->begin(), b->end());
    }
    return tudo;
}

// The cases of a sound that changes its kind mid-way, with the name of each.
struct MudancaNoMeio {
    const char* Nome;
    std::vector<Trecho> Trechos;
};
inline const std::vector<MudancaNoMeio>& MudancasNoMeio() {
    static const std::vector<MudancaNoMeio> casos{
        {"estéreo, depois mono", {{2, 44100, 0.5}, {1, 44100, 0.5}}},
        {"mono, depois estéreo", {{1, 44100, 0.5}, {2, 44100, 0.5}}},
        {"44100 Hz, depois 22050 Hz", {{2, 44100, 0.5}, {2, 22050, 0.5}}},
        {"mono 22050 Hz, estéreo 48000 Hz, mono 32000 Hz",
         {{1, 22050, 0.4}, {2, 48000, 0.4}, {1, 32000, 0.4}}},
    };
    return casos;
}

// Checks decoded stereo at `taxa` against the stretches: about their whole length, and the
// tone at its level on both sides in the middle of every stretch (a mono one at full level).
inline void ConfereTrechos(const std::vector<float>& estereo, int taxa,
                           const std::vector<Trecho>& trechos) {
    double total = 0;
    for (const Trecho& t : trechos) total += t.Segundos;
    const double quadros = double(estereo.size() / 2);
    // Each stretch brings the encoder's delay and its last frame's padding.
    EXPECT_NEAR(quadros, total * taxa, double(trechos.size()) * 0.15 * taxa);
    double inicio = 0;
    for (size_t k = 0; k < trechos.size(); ++k) {
        const double meio = inicio + trechos[k].Segundos / 2;
        inicio += trechos[k].Segundos;
        const size_t de = size_t((meio - 0.1) * taxa), ate = size_t((meio + 0.1) * taxa);
        ASSERT_LE(2 * ate, estereo.size()) << "trecho " << k;
        for (int canal = 0; canal < 2; ++canal) {
            double soma = 0;
            for (size_t i = de; i < ate; ++i)
                soma += double(estereo[2 * i + size_t(canal)]) * estereo[2 * i + size_t(canal)];
            EXPECT_NEAR(std::sqrt(soma / double(ate - de)), 0.3 / std::sqrt(2), 0.03)
                << "trecho " << k << ", canal " << canal;
        }
    }
}

}  // namespace tz::teste
