#include "platform/ffmpeg/LeitorFilme.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "base/DiscoArquivos.h"
#include "platform/sound/DriverMidia.h"

namespace tz {

namespace {

// Past these a file is taken as damaged rather than decoded for minutes.
constexpr int LadoMaximo = 4096;
constexpr double CadenciaMaxima = 120.0;
constexpr double DuracaoMaxima = 6.0 * 3600.0;

}  // namespace

LeitorFilme::LeitorFilme() = default;

LeitorFilme::~LeitorFilme() = default;

void LeitorFilme::Libera() {
    som_.reset();
    vdec_.reset();
    fc_.reset();
    sws_.reset();
    if (quadro_) av_frame_unref(quadro_.get());
    if (ultimo_) av_frame_unref(ultimo_.get());
    ultimoValido_ = false;
    vi_ = -1;
    comprimento_ = 0;
}

int LeitorFilme::Abre(const std::string& arquivo, int taxaSom, QuadroFilme& primeiro,
                      std::vector<float>& som) {
    CalaFFmpeg();
    Libera();
    if (!EhArquivoDisco(arquivo)) return erros_midia::ArquivoNaoEncontrado;
    if (!pacote_) pacote_.reset(av_packet_alloc());
    if (!quadro_) quadro_.reset(av_frame_alloc());
    if (!ultimo_) ultimo_.reset(av_frame_alloc());
    if (!pacote_ || !quadro_ || !ultimo_) return erros_midia::ArquivoInvalido;
    fc_ = AbreEntrada(arquivo.c_str(), nullptr);
    if (!fc_) return erros_midia::ArquivoInvalido;
    avi_ = std::strcmp(fc_->iformat->name, "avi") == 0;
    const int r = AbreDecodificadores(taxaSom);
    if (r != 0) {
        Libera();
        return r;
    }
    const size_t antes = som.size();
    if (!Busca(0, primeiro, som) || primeiro.Numero < 0) {
        som.resize(antes);
        Libera();
        return erros_midia::ArquivoInvalido;
    }
    return erros_midia::Nenhum;
}

int LeitorFilme::AbreDecodificadores(int taxaSom) {
    const AVCodec* codec = nullptr;
    vi_ = av_find_best_stream(fc_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (vi_ == AVERROR_DECODER_NOT_FOUND) return erros_midia::DriverAusente;
    if (vi_ < 0 || !codec) return erros_midia::ArquivoInvalido;
    AVStream* st = fc_->streams[vi_];
    const AVCodecParameters* par = st->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > LadoMaximo || par->height > LadoMaximo)
        return erros_midia::ArquivoInvalido;
    cadencia_ = st->avg_frame_rate;
    if (cadencia_.num <= 0 || cadencia_.den <= 0) cadencia_ = st->r_frame_rate;
    const double fps = cadencia_.den > 0 ? av_q2d(cadencia_) : 0.0;
    if (!(fps >= 1.0 && fps <= CadenciaMaxima)) return erros_midia::ArquivoInvalido;
    if (st->time_base.num <= 0 || st->time_base.den <= 0) return erros_midia::ArquivoInvalido;

    vdec_.reset(avcodec_alloc_context3(codec));
    if (!vdec_ || avcodec_parameters_to_context(vdec_.get(), par) < 0)
        return erros_midia::ArquivoInvalido;
    // One thread: frame threads would hold pictures back, and the worker is a thread already.
    vdec_->thread_count = 1;
    if (avcodec_open2(vdec_.get(), codec, nullptr) < 0) return erros_midia::DriverAusente;
    inicio_ = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;

    comprimento_ = ContaQuadros();
    if (comprimento_ <= 0) return erros_midia::ArquivoInvalido;
    if (!avi_) comprimento_ = ContaPeloFim(comprimento_);

    taxaSom_ = taxaSom;
    // A sound that does not open leaves the film silent, not unplayable.
    if (taxaSom > 0) som_ = FluxoSom::Abre(fc_.get(), taxaSom, vi_);
    const int ai = som_ ? som_->Indice() : -1;
    for (unsigned i = 0; i < fc_->nb_streams; ++i)
        if (int(i) != vi_ && int(i) != ai) fc_->streams[i]->discard = AVDISCARD_ALL;
    return erros_midia::Nenhum;
}

int64_t LeitorFilme::ContaQuadros() const {
    AVStream* st = fc_->streams[vi_];
    const double fps = av_q2d(cadencia_);
    // An AVI counts its frames in the header; its index says how many really are there, which
    // wins over a header that claims more.
    if (avi_ && st->nb_frames > 0) {
        // Only an index read from the file's end counts: a file cut short has none, and the
        // demuxer then indexes only what it has read so far.
        const int indice = avformat_index_get_entries_count(st);
        const int64_t tamanho = fc_->pb ? avio_size(fc_->pb) : -1;
        int64_t fim = 0, entradas = 0;
        for (unsigned i = 0; i < fc_->nb_streams; ++i) {
            AVStream* s = fc_->streams[i];
            const int n = avformat_index_get_entries_count(s);
            entradas += n;
            if (const AVIndexEntry* u = n > 0 ? avformat_index_get_entry(s, n - 1) : nullptr)
                fim = std::max(fim, u->pos + u->size);
        }
        // The index chunk (16 bytes an entry) follows the last chunk it lists.
        if (indice > 0 && tamanho > 0 && tamanho - fim <= 16 * entradas + 8 + 4096)
            return std::min<int64_t>(st->nb_frames, indice);
        return st->nb_frames;
    }
    double duracao = -1;
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        duracao = double(st->duration) * av_q2d(st->time_base);
    else if (fc_->duration != AV_NOPTS_VALUE && fc_->duration > 0)
        duracao = double(fc_->duration) / AV_TIME_BASE;
    if (!(duracao > 0) || duracao > DuracaoMaxima) {
        if (st->nb_frames > 0 && st->nb_frames < DuracaoMaxima * fps) return st->nb_frames;
        return 0;
    }
    return std::max<int64_t>(1, std::llround(duracao * fps));
}

int64_t LeitorFilme::ContaPeloFim(int64_t estimado) {
    // The duration a program stream gives is its time stamps' span, which may leave out the
    // last picture: the time stamps of the last seconds say how many there are.
    AVStream* st = fc_->streams[vi_];
    const AVRational porQuadro = av_inv_q(cadencia_);
    if (!Posiciona(std::max<int64_t>(0, estimado - int64_t(2 * av_q2d(cadencia_)))))
        return estimado;
    int64_t ultimo = -1, depois = 0;
    for (int lidos = 0; lidos < 4096 && av_read_frame(fc_.get(), pacote_.get()) >= 0; ++lidos) {
        if (pacote_->stream_index == vi_) {
            // The last picture often carries no presentation stamp of its own: it is counted.
            const int64_t ts = pacote_->pts;
            if (ts != AV_NOPTS_VALUE) {
                const int64_t n = av_rescale_q_rnd(ts - inicio_, st->time_base, porQuadro,
                                                   AVRounding(AV_ROUND_NEAR_INF));
                if (n > ultimo) {
                    ultimo = n;
                    depois = 0;
                }
            } else if (ultimo >= 0) {
                ++depois;
            }
        }
        av_packet_unref(pacote_.get());
    }
    av_packet_unref(pacote_.get());
    if (ultimo < 0) return estimado;
    const int64_t contados = ultimo + depois + 1;
    // Trust it only near the estimate: garbage time stamps must not make a film of hours.
    return std::llabs(contados - estimado) <= int64_t(2 * av_q2d(cadencia_)) ? contados : estimado;
}

bool LeitorFilme::Posiciona(int64_t quadro) {
    AVStream* st = fc_->streams[vi_];
    const AVRational porQuadro = av_inv_q(cadencia_);
    const int64_t alvo = inicio_ + av_rescale_q(quadro, porQuadro, st->time_base);
    int r;
    if (avi_) {
        // Frame-exact: the index leads to the key frame at or before the picture.
        r = av_seek_frame(fc_.get(), vi_, alvo, AVSEEK_FLAG_BACKWARD);
        if (r < 0) r = avformat_seek_file(fc_.get(), -1, INT64_MIN, INT64_MIN, INT64_MIN, 0);
    } else {
        // Without an index a seek lands near a time stamp, possibly a whole group of pictures
        // late: go back a second (more than any group) and decode forward.
        const int64_t margem = av_rescale_q(1, AVRational{1, 1}, st->time_base);
        if (alvo - margem <= inicio_)
            r = avformat_seek_file(fc_.get(), -1, INT64_MIN, INT64_MIN, INT64_MIN, 0);
        else
            r = av_seek_frame(fc_.get(), vi_, alvo - margem, AVSEEK_FLAG_BACKWARD);
        if (r < 0) r = avformat_seek_file(fc_.get(), -1, INT64_MIN, INT64_MIN, INT64_MIN, 0);
    }
    if (r < 0) return false;
    avcodec_flush_buffers(vdec_.get());
    if (som_) som_->Esvazia();
    fim_ = drenando_ = false;
    proximo_ = 0;
    return true;
}

bool LeitorFilme::Busca(int64_t quadro, QuadroFilme& saida, std::vector<float>& som) {
    if (!fc_) return false;
    quadro = std::clamp<int64_t>(quadro, 0, std::max<int64_t>(0, comprimento_ - 1));
    inicioSom_ = double(quadro) / av_q2d(cadencia_);
    somIniciado_ = false;
    somEscrito_ = 0;
    ultimoValido_ = false;
    bool achou = false;
    if (Posiciona(quadro)) achou = LeQuadro(quadro, som);
    if (achou) {
        Converte(quadro_.get(), ultimoNumero_, saida);
        return true;
    }
    // The film ends before the picture: its last one is the current picture.
    if (ultimoValido_) {
        atual_ = ultimoNumero_;
        Converte(ultimo_.get(), ultimoNumero_, saida);
    } else {
        saida.Numero = -1;
    }
    return false;
}

bool LeitorFilme::Proximo(QuadroFilme& saida, std::vector<float>& som) {
    if (!fc_ || fim_) return false;
    if (!LeQuadro(0, som)) return false;
    Converte(quadro_.get(), ultimoNumero_, saida);
    return true;
}

void LeitorFilme::Termina() {
    fim_ = true;
    // The pictures really there: a film cut short or damaged ends at its last good one.
    if (ultimoNumero_ >= 0 && ultimoNumero_ + 1 < comprimento_) comprimento_ = ultimoNumero_ + 1;
}

bool LeitorFilme::LeQuadro(int64_t minimo, std::vector<float>& som) {
    AVStream* st = fc_->streams[vi_];
    const AVRational porQuadro = av_inv_q(cadencia_);
    for (;;) {
        int r = avcodec_receive_frame(vdec_.get(), quadro_.get());
        if (r == 0 &&
            (quadro_->decode_error_flags != 0 || (quadro_->flags & AV_FRAME_FLAG_CORRUPT))) {
            // A picture the decoder had to patch up: the film ends before it.
            av_frame_unref(quadro_.get());
            Termina();
            return false;
        }
        if (r == 0) {
            int64_t ts = quadro_->best_effort_timestamp;
            int64_t n = ts == AV_NOPTS_VALUE
                            ? proximo_
                            : av_rescale_q_rnd(ts - inicio_, st->time_base, porQuadro,
                                               AVRounding(AV_ROUND_NEAR_INF));
            // Time stamps only ever go forward here; a repeated or missing one takes the next
            // number.
            n = std::max(n, proximo_);
            proximo_ = n + 1;
            if (n >= comprimento_) {
                av_frame_unref(quadro_.get());
                Termina();
                return false;
            }
            ultimoNumero_ = n;
            av_frame_unref(ultimo_.get());
            if (av_frame_ref(ultimo_.get(), quadro_.get()) == 0) ultimoValido_ = true;
            if (n < minimo) {
                av_frame_unref(quadro_.get());
                continue;
            }
            atual_ = n;
            return true;
        }
        if (r != AVERROR(EAGAIN) || drenando_) {
            // The end of the file, or pictures that cannot be decoded: the film ends here.
            Termina();
            return false;
        }
        r = av_read_frame(fc_.get(), pacote_.get());
        if (r < 0) {
            drenando_ = true;
            avcodec_send_packet(vdec_.get(), nullptr);
            continue;
        }
        if (pacote_->stream_index == vi_ && (pacote_->flags & AV_PKT_FLAG_CORRUPT)) {
            av_packet_unref(pacote_.get());
            drenando_ = true;
            avcodec_send_packet(vdec_.get(), nullptr);
        } else if (pacote_->stream_index == vi_) {
            r = avcodec_send_packet(vdec_.get(), pacote_.get());
            av_packet_unref(pacote_.get());
            if (r < 0 && r != AVERROR(EAGAIN)) {
                drenando_ = true;
                avcodec_send_packet(vdec_.get(), nullptr);
            }
        } else {
            if (som_ && pacote_->stream_index == som_->Indice()) DecodificaSom(pacote_.get(), som);
            av_packet_unref(pacote_.get());
        }
    }
}

void LeitorFilme::DecodificaSom(const AVPacket* pacote, std::vector<float>& som) {
    const AVStream& st = som_->Fluxo();
    const double origem = double(inicio_) * av_q2d(fc_->streams[vi_]->time_base);
    // A frame that does not decode is left out; the film goes on.
    som_->Decodifica(pacote, [&](const std::vector<float>& convertido, int64_t ts) {
        const size_t quadros = convertido.size() / 2;
        size_t pula = 0;
        if (!somIniciado_) {
            // The first samples after a seek start at the sought picture's time: earlier ones
            // go, a late start is made up with silence (a second at most).
            if (ts == AV_NOPTS_VALUE) return;
            const double t = double(ts) * av_q2d(st.time_base) - origem;
            const int64_t desvio = std::llround((t - inicioSom_) * taxaSom_);
            if (desvio + int64_t(quadros) <= 0) return;
            if (desvio < 0) pula = size_t(-desvio);
            if (desvio > 0)
                som.insert(som.end(), size_t(2 * std::min<int64_t>(desvio, taxaSom_)), 0.0f);
            somIniciado_ = true;
        }
        som.insert(som.end(), convertido.begin() + std::ptrdiff_t(2 * pula), convertido.end());
        somEscrito_ += int64_t(quadros - pula);
    });
}

void LeitorFilme::Converte(const AVFrame* f, int64_t numero, QuadroFilme& saida) {
    saida.Numero = numero;
    if (f->width <= 0 || f->height <= 0 || f->width > LadoMaximo || f->height > LadoMaximo) {
        saida.Largura = saida.Altura = 0;
        saida.Pixels.clear();
        return;
    }
    if (!sws_ || swsLargura_ != f->width || swsAltura_ != f->height || swsFormato_ != f->format) {
        sws_.reset(sws_getContext(f->width, f->height, AVPixelFormat(f->format), f->width,
                                  f->height, AV_PIX_FMT_0RGB32, SWS_POINT, nullptr, nullptr,
                                  nullptr));
        swsLargura_ = f->width;
        swsAltura_ = f->height;
        swsFormato_ = f->format;
    }
    saida.Largura = f->width;
    saida.Altura = f->height;
    saida.Pixels.resize(size_t(f->width) * size_t(f->height));
    if (!sws_) {
        std::fill(saida.Pixels.begin(), saida.Pixels.end(), 0u);
        return;
    }
    uint8_t* destino[4] = {reinterpret_cast<uint8_t*>(saida.Pixels.data()), nullptr, nullptr,
                           nullptr};
    const int linhas[4] = {f->width * 4, 0, 0, 0};
    sws_scale(sws_.get(), f->data, f->linesize, 0, f->height, destino, linhas);
}

}  // namespace tz
