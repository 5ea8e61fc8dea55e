#include "platform/ffmpeg/DecodificadorFaixaCD.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/ffmpeg/FluxoSom.h"
#include "platform/ffmpeg/Reamostrador.h"
#include "platform/sound/LeitorRiff.h"

namespace tz {

namespace {

// Converted stereo samples waiting to be taken.
class Pendentes {
  public:
    std::vector<float>& Buffer() { return dados_; }
    size_t Quadros() const { return (dados_.size() - lido_) / 2; }
    size_t Tira(float* saida, size_t quadros) {
        const size_t n = std::min(quadros, Quadros());
        if (n == 0) return 0;
        std::memcpy(saida, dados_.data() + lido_, 2 * n * sizeof(float));
        lido_ += 2 * n;
        if (lido_ == dados_.size()) {
            dados_.clear();
            lido_ = 0;
        }
        return n;
    }

  private:
    std::vector<float> dados_;
    size_t lido_ = 0;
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
        // Fewer frames than make one at the output rate: nothing to play.
        if (!f->ConfiguraConversor() || f->Quadros() <= 0) return nullptr;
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
        f->fc_ = AbreEntrada(caminho.c_str(), av_find_input_format(demuxer));
        if (!f->fc_) return nullptr;
        f->som_ = FluxoSom::Abre(f->fc_.get(), taxa);
        f->pacote_.reset(av_packet_alloc());
        if (!f->som_ || !f->pacote_) return nullptr;
        // The length by the stream's own count, else the container's.
        const AVStream& s = f->som_->Fluxo();
        if (s.duration > 0 && s.duration != AV_NOPTS_VALUE)
            f->quadros_ = av_rescale_q(s.duration, s.time_base, AVRational{1, taxa});
        else if (f->fc_->duration > 0)
            f->quadros_ = av_rescale(f->fc_->duration, taxa, AV_TIME_BASE);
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
            // One more packet, or the decoder and the converter drained at the file's end.
            switch (som_->Avanca(fc_.get(), pacote_.get(), pendentes_.Buffer())) {
                case FluxoSom::Passo::Segue:
                    break;
                case FluxoSom::Passo::Fim:
                    fim_ = true;
                    break;
                case FluxoSom::Passo::Erro:
                    falhou_ = true;
                    break;
            }
            if (som_->LeituraFalhou()) falhou_ = true;
        }
        return feitos;
    }

  private:
    FaixaFFmpeg() = default;

    ContextoFormato fc_;
    std::unique_ptr<FluxoSom> som_;
    PacoteAv pacote_;
    int64_t quadros_ = 0;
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
