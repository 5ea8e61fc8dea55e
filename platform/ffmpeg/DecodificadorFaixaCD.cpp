#include "platform/ffmpeg/DecodificadorFaixaCD.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/ffmpeg/LeitorFilme.h"
#include "platform/ffmpeg/Reamostrador.h"
#include "platform/sound/LeitorRiff.h"

namespace tz {

namespace {

// Converted samples waiting to be taken, one or two channels as the converter gives them.
class Pendentes {
  public:
    void Configura(int canais) { canais_ = canais; }
    std::vector<float>& Buffer() { return dados_; }
    size_t Quadros() const { return (dados_.size() - lido_) / size_t(canais_); }
    // Takes up to `quadros` frames as stereo.
    size_t Tira(float* saida, size_t quadros) {
        const size_t n = std::min(quadros, Quadros());
        if (n == 0) return 0;
        const float* p = dados_.data() + lido_;
        if (canais_ == 2) {
            std::memcpy(saida, p, 2 * n * sizeof(float));
        } else {
            for (size_t i = 0; i < n; ++i) saida[2 * i] = saida[2 * i + 1] = p[i];
        }
        lido_ += n * size_t(canais_);
        if (lido_ == dados_.size()) {
            dados_.clear();
            lido_ = 0;
        }
        return n;
    }

  private:
    std::vector<float> dados_;
    size_t lido_ = 0;
    int canais_ = 2;
};

// A plain PCM wave file: our RIFF reader checks every chunk against the file's size on a
// mapping of the file, then the samples are read from the disk a piece at a time. The mapping
// goes away before playing: a file cut while it plays must end the track, not the program.
class FaixaPcm : public DecodificadorFaixa {
  public:
    static std::unique_ptr<FaixaPcm> Abre(const std::string& caminho, int taxa) {
        const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        std::unique_ptr<FaixaPcm> f(new FaixaPcm(fd));
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 12) return nullptr;
        void* mapa = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapa == MAP_FAILED) return nullptr;
        const auto* base = static_cast<const uint8_t*>(mapa);
        const auto formato = LeRiffWave({base, size_t(st.st_size)});
        if (formato) {
            f->formato_ = *formato;
            f->total_ = formato->Quadros();
            f->inicioDados_ = static_cast<off_t>(formato->Dados.data() - base);
            f->formato_.Dados = {};
        }
        ::munmap(mapa, size_t(st.st_size));
        if (!formato || !formato->EhPcmSimples() || f->total_ == 0) return nullptr;
        f->taxa_ = taxa;
        if (!f->ConfiguraConversor()) return nullptr;
        return f;
    }
    ~FaixaPcm() override { ::close(fd_); }

    int64_t Quadros() const override { return av_rescale(int64_t(total_), taxa_, formato_.Taxa); }

    size_t Le(float* saida, size_t quadros) override {
        size_t feitos = 0;
        while (!falhou_) {
            feitos += pendentes_.Tira(saida + 2 * feitos, quadros - feitos);
            if (feitos == quadros || drenado_) break;
            constexpr size_t Bloco = 4096;
            bool ok = true;
            if (fonte_ < total_) {
                const size_t n = std::min(Bloco, total_ - fonte_);
                const size_t bytes = n * formato_.Alinhamento;
                bloco_.resize(bytes);
                const ssize_t lidos =
                    ::pread(fd_, bloco_.data(), bytes,
                            inicioDados_ + static_cast<off_t>(fonte_ * formato_.Alinhamento));
                if (lidos != static_cast<ssize_t>(bytes)) {
                    // Cut or unreadable since it was opened: the track goes on in silence.
                    falhou_ = true;
                    break;
                }
                const uint8_t* p = bloco_.data();
                ok = conversor_.Converte(&p, int(n), pendentes_.Buffer());
                fonte_ += n;
            } else {
                ok = conversor_.Converte(nullptr, 0, pendentes_.Buffer());
                drenado_ = true;
            }
            if (!ok) falhou_ = true;
        }
        saida_ += int64_t(feitos);
        return feitos;
    }

    bool Falhou() const override { return falhou_; }

    bool Salta(int64_t quadros) override {
        // Straight to the frame of the file's own rate; the converter starts afresh there.
        const int64_t alvo = saida_ + quadros;
        saida_ = alvo;
        pendentes_ = Pendentes();
        drenado_ = false;
        if (!ConfiguraConversor()) return false;
        fonte_ = size_t(std::min<int64_t>(av_rescale(alvo, formato_.Taxa, taxa_), int64_t(total_)));
        return alvo <= Quadros();
    }

  private:
    explicit FaixaPcm(int fd) : fd_(fd) {}

    bool ConfiguraConversor() {
        AVChannelLayout canais;
        av_channel_layout_default(&canais, formato_.Canais);
        const bool ok =
            conversor_.Configura(formato_.Bits == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16, canais,
                                 int(formato_.Taxa), taxa_);
        av_channel_layout_uninit(&canais);
        pendentes_.Configura(conversor_.CanaisSaida());
        return ok;
    }

    const int fd_;
    FormatoWave formato_;  // its Dados are gone with the mapping: total_ and inicioDados_ stay
    size_t total_ = 0;     // frames of the file
    off_t inicioDados_ = 0;
    std::vector<uint8_t> bloco_;
    int taxa_ = 44100;
    Reamostrador conversor_;
    Pendentes pendentes_;
    size_t fonte_ = 0;   // next frame of the file to convert
    int64_t saida_ = 0;  // frames given or skipped, at the output rate
    bool drenado_ = false;
    bool falhou_ = false;
};

struct LiberaFormato {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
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

const char* DemuxerDaExtensao(const std::string& caminho) {
    std::string ext = std::filesystem::path(caminho).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav") return "wav";
    if (ext == ".flac") return "flac";
    if (ext == ".ogg") return "ogg";
    if (ext == ".mp3") return "mp3";
    return nullptr;
}

// A compressed track through FFmpeg, a packet at a time.
class FaixaFFmpeg : public DecodificadorFaixa {
  public:
    static std::unique_ptr<FaixaFFmpeg> Abre(const std::string& caminho, int taxa) {
        // A damaged track is reported by the device.
        CalaFFmpeg();
        const char* demuxer = DemuxerDaExtensao(caminho);
        if (!demuxer) return nullptr;
        std::unique_ptr<FaixaFFmpeg> f(new FaixaFFmpeg);
        AVFormatContext* bruto = nullptr;
        if (avformat_open_input(&bruto, caminho.c_str(), av_find_input_format(demuxer), nullptr) <
            0)
            return nullptr;
        f->fc_.reset(bruto);
        if (avformat_find_stream_info(bruto, nullptr) < 0) return nullptr;
        const AVCodec* codec = nullptr;
        f->fluxo_ = av_find_best_stream(bruto, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (f->fluxo_ < 0 || !codec) return nullptr;
        const AVStream* s = bruto->streams[f->fluxo_];
        f->cc_.reset(avcodec_alloc_context3(codec));
        if (!f->cc_ || avcodec_parameters_to_context(f->cc_.get(), s->codecpar) < 0 ||
            avcodec_open2(f->cc_.get(), codec, nullptr) < 0)
            return nullptr;
        f->pacote_.reset(av_packet_alloc());
        f->quadro_.reset(av_frame_alloc());
        if (!f->pacote_ || !f->quadro_) return nullptr;
        f->taxa_ = taxa;
        // The length by the stream's own count, else the container's.
        if (s->duration > 0 && s->duration != AV_NOPTS_VALUE)
            f->quadros_ = av_rescale_q(s->duration, s->time_base, AVRational{1, taxa});
        else if (bruto->duration > 0)
            f->quadros_ = av_rescale(bruto->duration, taxa, AV_TIME_BASE);
        if (f->quadros_ <= 0) return nullptr;
        return f;
    }

    int64_t Quadros() const override { return quadros_; }
    bool Falhou() const override { return falhou_; }

    size_t Le(float* saida, size_t quadros) override {
        size_t feitos = 0;
        while (feitos < quadros) {
            feitos += pendentes_.Tira(saida + 2 * feitos, quadros - feitos);
            if (feitos == quadros || fim_ || falhou_) break;
            Avanca();
        }
        return feitos;
    }

  private:
    FaixaFFmpeg() = default;

    bool Recebe() {
        for (;;) {
            const int e = avcodec_receive_frame(cc_.get(), quadro_.get());
            if (e == AVERROR(EAGAIN)) return true;
            if (e == AVERROR_EOF) {
                fim_ = true;
                return true;
            }
            if (e < 0) return false;
            if (!configurado_) {
                if (!conversor_.Configura(AVSampleFormat(quadro_->format), quadro_->ch_layout,
                                          quadro_->sample_rate, taxa_))
                    return false;
                pendentes_.Configura(conversor_.CanaisSaida());
                configurado_ = true;
                taxaEntrada_ = quadro_->sample_rate;
            }
            // The stream may change its rate or layout mid-way only in a damaged file.
            const bool ok = quadro_->sample_rate == taxaEntrada_ &&
                            conversor_.Converte(quadro_->extended_data, quadro_->nb_samples,
                                                pendentes_.Buffer());
            av_frame_unref(quadro_.get());
            if (!ok) return false;
        }
    }

    // Decodes one more packet, or drains the decoder and the converter at the file's end.
    void Avanca() {
        const int lido = av_read_frame(fc_.get(), pacote_.get());
        if (lido < 0) {
            // The end, or a read error (EIO): what was decoded is kept either way.
            avcodec_send_packet(cc_.get(), nullptr);
            if (!Recebe()) falhou_ = true;
            if (configurado_) conversor_.Converte(nullptr, 0, pendentes_.Buffer());
            fim_ = true;
            if (lido != AVERROR_EOF) falhou_ = true;
            return;
        }
        if (pacote_->stream_index == fluxo_) {
            // A damaged packet is skipped, as a player would; what decodes is kept.
            if (avcodec_send_packet(cc_.get(), pacote_.get()) >= 0 && !Recebe()) falhou_ = true;
        }
        av_packet_unref(pacote_.get());
    }

    std::unique_ptr<AVFormatContext, LiberaFormato> fc_;
    std::unique_ptr<AVCodecContext, LiberaCodec> cc_;
    std::unique_ptr<AVPacket, LiberaPacote> pacote_;
    std::unique_ptr<AVFrame, LiberaQuadro> quadro_;
    int fluxo_ = -1;
    int taxa_ = 44100;
    int taxaEntrada_ = 0;
    int64_t quadros_ = 0;
    Reamostrador conversor_;
    bool configurado_ = false;
    Pendentes pendentes_;
    bool fim_ = false;
    bool falhou_ = false;
};

}  // namespace

std::unique_ptr<DecodificadorFaixa> AbreFaixaCD(const std::string& caminho, int taxa) {
    if (taxa <= 0) return nullptr;
    if (auto pcm = FaixaPcm::Abre(caminho, taxa)) return pcm;
    return FaixaFFmpeg::Abre(caminho, taxa);
}

}  // namespace tz
