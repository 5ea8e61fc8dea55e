/*
 * Turns drawn pictures and mono 16-bit samples into an AVI or MPEG file through FFmpeg's
 * libraries, and opens finished films to check them. CodificaFilme builds one Escritor per film
 * and calls Abre, which sets up container, encoders and file, before Escreve, which needs all of
 * them. Escreve goes picture by picture: Quadro and SomAte each fill a reusable frame, and Envia
 * passes it through its encoder to the shared muxer. The frame number drawn by DesenhaNumeroQuadro
 * and read by LeNumeroQuadro relies on both using the same cell layout.
 */
#include "tools/disco/CodificadorVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "base/Erros.h"

namespace tz::disco {

namespace {

// Twelve bits hold 0 to 4095; higher bits of a number are not drawn, so 4096 would read back as 0.
constexpr int BitsNumero = 12;
constexpr int Celula = 8;

// Owns only the codec context. The stream belongs to the format context and goes when that one is
// freed, so it must not be freed here.
struct Codificador {
    AVCodecContext* ctx = nullptr;
    AVStream* fluxo = nullptr;
    ~Codificador() { avcodec_free_context(&ctx); }
};

class Escritor {
  public:
    Escritor(const std::string& arquivo, const ParametrosFilme& p) : arquivo_(arquivo), p_(p) {}
    // Runs also when Abre or Escreve throws, so each handle may still be null. The file is closed
    // before its format context is freed, because the pointer to the open file lives inside that
    // context.
    ~Escritor() {
        if (fc_ && !(fc_->oformat->flags & AVFMT_NOFILE)) avio_closep(&fc_->pb);
        avformat_free_context(fc_);
        sws_freeContext(sws_);
        av_frame_free(&quadro_);
        av_frame_free(&som_);
        av_packet_free(&pacote_);
    }

    void Falha() const { throw ErroLeitura("Não foi possível gravar o filme " + arquivo_ + "."); }
    // FFmpeg calls report failure as a negative number; zero and positive results pass. Every
    // failure ends in the same message, without the library's code.
    void Confere(int r) const {
        if (r < 0) Falha();
    }

    // The order matters: the encoders look at the container's flags, so the container comes first,
    // and the header describes the streams, so both must exist before it is written.
    void Abre() {
        const bool avi = p_.Formato == FormatoFilme::Avi;
        Confere(
            avformat_alloc_output_context2(&fc_, nullptr, avi ? "avi" : "mpeg", arquivo_.c_str()));
        // No encoder names or dates in the file: the same film gives the same bytes.
        fc_->flags |= AVFMT_FLAG_BITEXACT;
        // A mux rate well above the video's peaks, so that no picture waits on the stream.
        if (!avi) av_opt_set_int(fc_->priv_data, "muxrate", 4000000, 0);
        // One packet serves both encoders in turn, since Envia empties it before it returns.
        pacote_ = av_packet_alloc();
        if (p_.ComVideo) AbreVideo(avi);
        if (p_.ComSom) AbreSom(avi);
        if (!(fc_->oformat->flags & AVFMT_NOFILE))
            Confere(avio_open(&fc_->pb, arquivo_.c_str(), AVIO_FLAG_WRITE));
        // The muxer may replace the time bases asked for the streams while writing the header,
        // which is why Envia converts the times of each packet.
        Confere(avformat_write_header(fc_, nullptr));
    }

    void AbreVideo(bool avi) {
        const int fps = QuadrosPorSegundo(p_.Formato);
        const AVCodec* c = avcodec_find_encoder(avi ? AV_CODEC_ID_MPEG4 : AV_CODEC_ID_MPEG1VIDEO);
        if (!c) Falha();
        video_.ctx = avcodec_alloc_context3(c);
        AVCodecContext* v = video_.ctx;
        v->width = p_.Largura;
        v->height = p_.Altura;
        // One tick is one picture, so the picture's number serves directly as its timestamp.
        v->time_base = {1, fps};
        v->framerate = {fps, 1};
        v->pix_fmt = AV_PIX_FMT_YUV420P;
        // Key frames at most a second apart, so that a seek never decodes for long; no
        // B-frames, whose reordering loses the last frame of an AVI.
        v->gop_size = avi ? 15 : 12;
        v->max_b_frames = 0;
        // A single thread keeps the encoded bytes from depending on how many cores the machine
        // has.
        v->thread_count = 1;
        v->flags |= AV_CODEC_FLAG_BITEXACT;
        if (avi) {
            // AVI is encoded at a constant quantiser of 4, given in the library's lambda units, so
            // its size follows the content instead of a target rate.
            v->flags |= AV_CODEC_FLAG_QSCALE;
            v->global_quality = FF_QP2LAMBDA * 4;
        } else {
            // Average and peak rates in bits per second; the buffer holds one second at the peak.
            // Peak video and the 64000 of the sound together stay below the 4000000 mux rate set
            // in Abre, and raising them means checking that margin again.
            v->bit_rate = 900000;
            v->rc_max_rate = 1800000;
            v->rc_buffer_size = 1800000;
        }
        // Must be set before avcodec_open2: some containers want the codec headers once in the
        // file header instead of in the packets, and the encoder prepares them while opening.
        if (fc_->oformat->flags & AVFMT_GLOBALHEADER) v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Confere(avcodec_open2(v, c, nullptr));
        video_.fluxo = avformat_new_stream(fc_, nullptr);
        if (!video_.fluxo) Falha();
        video_.fluxo->time_base = v->time_base;
        // Copied only after the encoder is open, so that the stream also receives the headers it
        // has just produced.
        Confere(avcodec_parameters_from_context(video_.fluxo->codecpar, v));

        quadro_ = av_frame_alloc();
        quadro_->format = v->pix_fmt;
        quadro_->width = v->width;
        quadro_->height = v->height;
        // Allocates from the format and size set just above, so those must come first. The same
        // frame is refilled for every picture.
        Confere(av_frame_get_buffer(quadro_, 0));
        // Source and target sizes are equal: this only converts RGB to YUV 4:2:0. Any change of
        // size has to happen in Quadro before.
        sws_ =
            sws_getContext(v->width, v->height, AV_PIX_FMT_RGB32, v->width, v->height, v->pix_fmt,
                           SWS_POINT | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        if (!sws_) Falha();
    }

    void AbreSom(bool avi) {
        const AVCodec* c = avcodec_find_encoder(avi ? AV_CODEC_ID_PCM_S16LE : AV_CODEC_ID_MP2);
        if (!c) Falha();
        audio_.ctx = avcodec_alloc_context3(c);
        AVCodecContext* a = audio_.ctx;
        a->sample_fmt = AV_SAMPLE_FMT_S16;
        a->sample_rate = p_.TaxaSom;
        av_channel_layout_default(&a->ch_layout, 1);
        // One tick is one sample, so a chunk's timestamp is simply the position of its first
        // sample.
        a->time_base = {1, p_.TaxaSom};
        a->thread_count = 1;
        a->flags |= AV_CODEC_FLAG_BITEXACT;
        if (!avi) a->bit_rate = 64000;
        if (fc_->oformat->flags & AVFMT_GLOBALHEADER) a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Confere(avcodec_open2(a, c, nullptr));
        audio_.fluxo = avformat_new_stream(fc_, nullptr);
        if (!audio_.fluxo) Falha();
        audio_.fluxo->time_base = a->time_base;
        Confere(avcodec_parameters_from_context(audio_.fluxo->codecpar, a));
        // PCM takes any size: one chunk per frame of a 15-frame second interleaves finely.
        tamanhoSom_ = a->frame_size > 0 ? a->frame_size : p_.TaxaSom / 15;
        // Reused for every chunk, like the picture frame. With PCM at the default 22050 Hz it
        // holds 22050 / 15 = 1470 samples.
        som_ = av_frame_alloc();
        som_->format = a->sample_fmt;
        som_->sample_rate = a->sample_rate;
        som_->nb_samples = tamanhoSom_;
        Confere(av_channel_layout_copy(&som_->ch_layout, &a->ch_layout));
        Confere(av_frame_get_buffer(som_, 0));
    }

    // Gives one frame to an encoder and writes out whatever packets are ready, possibly none. A
    // null frame tells the encoder that the input is over, so it hands out what it still holds;
    // after that it accepts no more frames.
    void Envia(Codificador& c, AVFrame* f) {
        Confere(avcodec_send_frame(c.ctx, f));
        for (;;) {
            const int r = avcodec_receive_packet(c.ctx, pacote_);
            // EAGAIN means that the encoder wants another frame first, EOF that it has been
            // flushed and emptied. Both are normal ends of the loop, so they must be tested before
            // Confere takes them for failures.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            Confere(r);
            av_packet_rescale_ts(pacote_, c.ctx->time_base, c.fluxo->time_base);
            pacote_->stream_index = c.fluxo->index;
            // The muxer takes over the packet's data and leaves the packet blank, so no unref is
            // needed before the next round. It also orders the packets of the two streams by time.
            Confere(av_interleaved_write_frame(fc_, pacote_));
        }
    }

    void Quadro(const QImage& imagem, int numero) {
        QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
        // The converter was set up for exactly this size and reads that many rows and columns, so
        // a picture of another size is stretched to fit, without keeping its proportions.
        if (rgb.width() != p_.Largura || rgb.height() != p_.Altura)
            rgb = rgb.scaled(p_.Largura, p_.Altura);
        // The encoder may still hold a reference to the buffer of the previous picture; this gives
        // the frame a buffer of its own before it is overwritten.
        Confere(av_frame_make_writable(quadro_));
        const uint8_t* origem[1] = {rgb.constBits()};
        const int linha[1] = {static_cast<int>(rgb.bytesPerLine())};
        sws_scale(sws_, origem, linha, 0, p_.Altura, quadro_->data, quadro_->linesize);
        quadro_->pts = numero;
        Envia(video_, quadro_);
    }

    // The sound up to `ate` samples, in whole encoder frames (the last one padded).
    void SomAte(const std::vector<int16_t>& som, int64_t ate, int64_t total) {
        // Whole chunks may run past `ate`, and a later call then writes less or nothing. With
        // chunks of 1152 at 22050 Hz and 25 pictures a second, the first call asks for 882 samples
        // and writes 1152; the fourth brings the count to 4608, so the fifth, asking for 4410,
        // writes none.
        while (escritoSom_ < std::min(ate, total)) {
            Confere(av_frame_make_writable(som_));
            auto* d = reinterpret_cast<int16_t*>(som_->data[0]);
            for (int i = 0; i < tamanhoSom_; ++i) {
                const int64_t k = escritoSom_ + i;
                // Silence fills both a sound shorter than the film and the rest of the last chunk.
                d[i] = k < total && k < static_cast<int64_t>(som.size()) ? som[size_t(k)] : 0;
            }
            som_->pts = escritoSom_;
            Envia(audio_, som_);
            escritoSom_ += tamanhoSom_;
        }
    }

    void Escreve(int numQuadros, const std::function<QImage(int)>& quadro,
                 const std::vector<int16_t>& som) {
        const int fps = QuadrosPorSegundo(p_.Formato);
        // Widened to 64 bits before multiplying, so long films do not overflow. Example: 10
        // pictures at 25 a second and 22050 Hz give 8820 samples.
        const int64_t total = int64_t(numQuadros) * p_.TaxaSom / fps;
        for (int n = 0; n < numQuadros; ++n) {
            if (p_.ComVideo) Quadro(quadro(n), n);
            // Asks for the sound up to the end of picture n, so both streams advance together and
            // the muxer need not hold much of one while waiting for the other. The last call asks
            // for exactly `total`.
            if (p_.ComSom) SomAte(som, int64_t(n + 1) * p_.TaxaSom / fps, total);
        }
        // Both encoders must be flushed before the trailer, or the packets they still hold would
        // be missing from the film.
        if (p_.ComVideo) Envia(video_, nullptr);
        if (p_.ComSom) Envia(audio_, nullptr);
        Confere(av_write_trailer(fc_));
    }

  private:
    std::string arquivo_;
    ParametrosFilme p_;
    AVFormatContext* fc_ = nullptr;
    Codificador video_, audio_;
    SwsContext* sws_ = nullptr;
    AVFrame* quadro_ = nullptr;
    AVFrame* som_ = nullptr;
    AVPacket* pacote_ = nullptr;
    int tamanhoSom_ = 0;
    // Samples sent so far, silence included. It grows by whole chunks, so it may end above the
    // film's total.
    int64_t escritoSom_ = 0;
};

}  // namespace

int QuadrosPorSegundo(FormatoFilme formato) {
    return formato == FormatoFilme::Avi ? 15 : 25;
}

void CodificaFilme(const std::string& arquivo, const ParametrosFilme& p, int numQuadros,
                   const std::function<QImage(int)>& quadro, const std::vector<int16_t>& som) {
    // The muxers' notices (a buffer size left to its default) are no news to the builder.
    av_log_set_level(AV_LOG_ERROR);
    Escritor e(arquivo, p);
    e.Abre();
    e.Escreve(numQuadros, quadro, som);
}

// Tests run in sequence and only the first failure is reported, as a phrase without a subject that
// a caller can put after the film's name.
std::string ExaminaFilmeVideo(const std::string& arquivo, int largura, int altura, double minimo,
                              double maximo) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* fc = nullptr;
    if (avformat_open_input(&fc, arquivo.c_str(), nullptr, nullptr) < 0)
        return "não abre como filme";
    // Created only once the open has succeeded, since a failed open frees the context itself. From
    // here on every return closes the file.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guarda(
        fc, [](AVFormatContext* f) { avformat_close_input(&f); });
    if (avformat_find_stream_info(fc, nullptr) < 0) return "não abre como filme";
    const AVCodec* codec = nullptr;
    const int vi = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (vi < 0 || !codec) return "não tem imagens que se possam decodificar";
    const AVCodecParameters* par = fc->streams[vi]->codecpar;
    if (par->width != largura || par->height != altura)
        return "tem imagens de " + std::to_string(par->width) + " x " +
               std::to_string(par->height) + " pixels (precisa de " + std::to_string(largura) +
               " x " + std::to_string(altura) + ")";
    // The duration comes in millionths of a second. An unknown one is negative and counts as 0
    // seconds, so it fails whenever `minimo` is above zero.
    const double segundos = fc->duration > 0 ? double(fc->duration) / AV_TIME_BASE : 0.0;
    if (segundos < minimo || segundos > maximo)
        return "dura " + std::to_string(int(segundos)) + " s (precisa de " +
               std::to_string(int(minimo)) + " a " + std::to_string(int(maximo)) + " s)";
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> guardaCtx(
        ctx, [](AVCodecContext* c) { avcodec_free_context(&c); });
    if (!ctx || avcodec_parameters_to_context(ctx, par) < 0 ||
        avcodec_open2(ctx, codec, nullptr) < 0)
        return "não tem imagens que se possam decodificar";
    AVPacket* pacote = av_packet_alloc();
    AVFrame* quadro = av_frame_alloc();
    bool decodificou = false;
    // A decoder may need several packets before it gives a picture. The limit of 256 counts sound
    // packets too, and keeps a long undecodable film from being read to its end.
    for (int lidos = 0; !decodificou && lidos < 256 && av_read_frame(fc, pacote) >= 0; ++lidos) {
        if (pacote->stream_index == vi && avcodec_send_packet(ctx, pacote) >= 0)
            decodificou = avcodec_receive_frame(ctx, quadro) == 0;
        av_packet_unref(pacote);
    }
    av_frame_free(&quadro);
    av_packet_free(&pacote);
    return decodificou ? std::string() : "a primeira imagem não se decodifica";
}

// Works upward from the bottom edge. At a height of 240 the cells fill rows 228 to 235 and columns
// 4 to 99, the dark box behind them starts at row 224 and is 138 wide, and the digits start at
// column 104. Moving the cells means changing LeNumeroQuadro as well.
void DesenhaNumeroQuadro(QImage& imagem, int numero) {
    QPainter p(&imagem);
    const int y = imagem.height() - Celula - 4;
    p.fillRect(0, y - 4, BitsNumero * Celula + 8 + 34, Celula + 8, QColor(24, 24, 24));
    // Bit 0 is the leftmost cell: 5 gives white, black, white and then nine black cells.
    for (int i = 0; i < BitsNumero; ++i)
        p.fillRect(4 + i * Celula, y, Celula, Celula,
                   (numero >> i) & 1 ? QColor(255, 255, 255) : QColor(0, 0, 0));
    QFont f("DejaVu Sans");
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRect(8 + BitsNumero * Celula, y - 3, 32, Celula + 6),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(numero));
}

// `larguraLinha` is the distance between rows in pixels, not bytes, and may exceed `largura`. The
// row read is the middle of the cells: 232 for a height of 240.
int LeNumeroQuadro(const uint32_t* pixels, int larguraLinha, int largura, int altura) {
    const int y = altura - Celula - 4 + Celula / 2;
    // Refuses a null picture and one without room for the cells, that is, lower than 8 pixels or
    // narrower than 100.
    if (pixels == nullptr || y < 0 || 4 + BitsNumero * Celula > largura) return -1;
    int numero = 0;
    for (int i = 0; i < BitsNumero; ++i) {
        // Samples the centre of each cell, at columns 8, 16, 24 and so on, farthest from the edges
        // that lossy encoding blurs.
        const uint32_t c = pixels[size_t(y) * size_t(larguraLinha) + size_t(4 + i * Celula + 4)];
        // Adds the three channels, 0 to 765, and splits near the middle at 384, so a white dimmed
        // to 230 (690) still reads as 1 and a black lifted to 20 (60) as 0.
        const int luz = int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
        if (luz > 3 * 128) numero |= 1 << i;
    }
    return numero;
}

}  // namespace tz::disco
