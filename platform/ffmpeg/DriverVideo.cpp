#include "platform/ffmpeg/DriverVideo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/ffmpeg/LeitorFilme.h"
#include "platform/sound/AnelQuadros.h"

namespace tz {

namespace {

using Instante = std::chrono::steady_clock::time_point;

int64_t AgoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How far the worker reads ahead: pictures decoded and waiting (a few while playing, one or
// two while stopped so that a play starts at once), and the sound in the ring.
constexpr size_t QuadrosAdiante = 6;
constexpr size_t QuadrosParado = 2;
constexpr size_t QuadrosMaximo = 24;
constexpr double SomAdiante = 0.5;   // seconds
constexpr double SomAnel = 4.0;      // seconds the ring holds
constexpr double SomPendente = 8.0;  // seconds read past a full ring before reading stops
// A sound that takes no sample for this long is gone; the pictures go on by the monotonic clock.
constexpr int64_t SomParadoNs = 300'000'000;
// Calls of the mixer closer than this belong to one period of the output.
constexpr int64_t MesmaRajadaNs = 2'000'000;

}  // namespace

// The film's sound between the worker and the audio thread. The audio thread only tries the
// lock: when the worker holds it (a seek, a few samples written) the mixer gets silence for one
// block instead of waiting.
struct SomFilme {
    std::mutex trava;
    std::unique_ptr<AnelQuadros<float>> anel;  // interleaved stereo; made when the film opens
    uint64_t geracao = 0;    // a seek starts a new one; writes of an older one are dropped
    double tempoInicio = 0;  // film time of the first sample of this generation
    int64_t consumidos = 0;  // frames the mixer took in this generation
    int64_t rajadaInicio = 0, rajadaNs = 0, ultimaNs = 0;
    bool final = false;  // nothing more will be written: the source ends when it is empty
    const FonteSom* fonte = nullptr;

    void Esvazia() {
        if (anel) anel->Esvazia();
        consumidos = rajadaInicio = rajadaNs = ultimaNs = 0;
        final = false;
    }
    // Frames waiting in the ring.
    size_t Cheio() const { return anel ? anel->Usados() : 0; }
    size_t Escreve(const float* s, size_t quadros) { return anel->Escreve(s, quadros); }
    size_t Le(float* d, size_t quadros) { return anel->Le(d, quadros); }
};

struct DriverVideo::Estado {
    explicit Estado(FilaAvisos& a) : avisos(a) {}
    FilaAvisos& avisos;

    // Commands of the program's thread to the worker.
    std::mutex trava;
    std::condition_variable acorda;
    bool fechar = false;
    bool tocar = false;
    int64_t alvo = -1;  // a seek waiting for the worker
    std::function<void()> aoTerminar;

    std::atomic<int64_t> posicao{0};
    std::atomic<int64_t> comprimento{0};
    std::atomic<bool> tocando{false};
    std::atomic<bool> peloSom{false};

    LeitorFilme leitor;  // the worker's once it runs
    // The sound read with the first picture at the open: a play from the start begins with it.
    std::vector<float> somAberto;
    double fps = 15;
    int taxa = 44100;
    bool temSom = false;
    SomFilme som;

    // The picture on its way to the program's thread; `mostrado` is the program thread's.
    std::mutex travaQuadro;
    QuadroFilme pronto;
    bool temPronto = false;
    bool entregaPendente = false;
    bool aberto = false;  // program's thread
    QuadroFilme mostrado;
    HostPalco* display = nullptr;

    // The time of the sample the mixer takes now; `esgotado` when the sound has ended.
    double ValorSom(int64_t agora, bool& esgotado) {
        std::lock_guard t(som.trava);
        esgotado = som.final && som.Cheio() == 0;
        double q = double(som.consumidos);
        if (som.rajadaNs != 0) {
            // Between two periods of the output the sound moves on at its rate.
            const double interpolado =
                double(som.rajadaInicio) + double(agora - som.rajadaNs) * 1e-9 * taxa;
            q = std::clamp(interpolado, double(som.rajadaInicio), double(som.consumidos));
        }
        return som.tempoInicio + q / taxa;
    }

    void Entrega(QuadroFilme& q, std::shared_ptr<Estado> eu);
    void MostraPronto();
    void Mostra(const QuadroFilme& q) {
        if (display == nullptr || q.Pixels.empty()) return;
        display->MostraQuadro(QuadroVideo{q.Pixels.data(), q.Largura, q.Largura, q.Altura});
    }
};

namespace {

// The film's sound as the mixer sees it: one object per play.
class FonteFilme : public FonteSom {
  public:
    explicit FonteFilme(std::shared_ptr<DriverVideo::Estado> e) : e_(std::move(e)) {}

    size_t Preenche(float* saida, size_t quadros) override {
        SomFilme& s = e_->som;
        std::unique_lock t(s.trava, std::try_to_lock);
        if (!t.owns_lock()) {
            std::fill(saida, saida + 2 * quadros, 0.0f);
            return quadros;
        }
        if (s.fonte != this) return 0;
        const int64_t agora = AgoraNs();
        if (agora - s.ultimaNs > MesmaRajadaNs) {
            s.rajadaInicio = s.consumidos;
            s.rajadaNs = agora;
        }
        s.ultimaNs = agora;
        const size_t n = s.Le(saida, quadros);
        s.consumidos += int64_t(n);
        if (n < quadros) {
            if (s.final) return n;
            // Not decoded yet: silence, and the clock waits for the sound.
            std::fill(saida + 2 * n, saida + 2 * quadros, 0.0f);
        }
        return quadros;
    }

  private:
    std::shared_ptr<DriverVideo::Estado> e_;
};

// The film's clock on the worker: by the sound while it flows, else by the monotonic clock.
// Never goes back.
class RelogioFilme {
  public:
    void Inicia(bool peloSom, double valor, int64_t agora) {
        peloSom_ = peloSom;
        base_ = std::max(valor, ultimo_);
        baseNs_ = agora;
        avancoNs_ = agora;
    }
    void Zera(double valor) { ultimo_ = valor; }
    double Agora(DriverVideo::Estado& e, int64_t agora) {
        double v;
        if (peloSom_) {
            bool esgotado = false;
            v = e.ValorSom(agora, esgotado);
            if (v > ultimo_ + 1e-9) {
                avancoNs_ = agora;
            } else if (esgotado || agora - avancoNs_ > SomParadoNs) {
                peloSom_ = false;
                base_ = ultimo_;
                baseNs_ = agora;
            }
        }
        if (!peloSom_) v = base_ + double(agora - baseNs_) * 1e-9;
        ultimo_ = std::max(ultimo_, v);
        return ultimo_;
    }
    double Ultimo() const { return ultimo_; }
    bool PeloSom() const { return peloSom_; }

  private:
    bool peloSom_ = false;
    double base_ = 0, ultimo_ = 0;
    int64_t baseNs_ = 0, avancoNs_ = 0;
};

class Trabalhador {
  public:
    explicit Trabalhador(std::shared_ptr<DriverVideo::Estado> e)
        : eu_(std::move(e)), e_(*eu_), pendente_(std::move(e_.somAberto)) {}

    void Laco() {
        std::unique_lock t(e_.trava);
        for (;;) {
            if (e_.fechar) return;
            if (e_.alvo >= 0) {
                const int64_t alvo = e_.alvo;
                e_.alvo = -1;
                reproduzindo_ = false;
                t.unlock();
                Busca(alvo);
                t.lock();
                continue;
            }
            if (e_.tocar) {
                if (!reproduzindo_) Inicia();
                t.unlock();
                const std::optional<Instante> ate = PassoTocando();
                t.lock();
                if (!ate) {
                    Terminou();
                    continue;
                }
                e_.acorda.wait_until(t, *ate,
                                     [&] { return e_.fechar || e_.alvo >= 0 || !e_.tocar; });
                continue;
            }
            reproduzindo_ = false;
            if (PrecisaLer(false)) {
                t.unlock();
                LeUm();
                t.lock();
                continue;
            }
            e_.acorda.wait(t, [&] { return e_.fechar || e_.alvo >= 0 || e_.tocar; });
        }
    }

  private:
    QuadroFilme Livre() {
        if (livres_.empty()) return {};
        QuadroFilme q = std::move(livres_.back());
        livres_.pop_back();
        return q;
    }
    void Devolve(QuadroFilme&& q) { livres_.push_back(std::move(q)); }

    size_t SomNoAnel() {
        std::lock_guard t(e_.som.trava);
        return e_.som.Cheio();
    }

    bool PrecisaLer(bool tocando) {
        if (fimLeitura_) return false;
        if (fila_.size() >= QuadrosMaximo) return false;
        if ((pendente_.size() - lidoPendente_) / 2 > size_t(SomPendente * e_.taxa)) return false;
        const bool poucoSom =
            e_.temSom && pendente_.empty() && SomNoAnel() < size_t(SomAdiante * e_.taxa);
        return fila_.size() < (tocando ? QuadrosAdiante : QuadrosParado) || poucoSom;
    }

    // Writes what waits into the ring, as far as it goes.
    void EmpurraSom() {
        if (pendente_.empty()) return;
        std::lock_guard t(e_.som.trava);
        if (e_.som.geracao != geracao_) {
            LimpaPendente();
            return;
        }
        const size_t n = e_.som.Escreve(pendente_.data() + lidoPendente_,
                                        (pendente_.size() - lidoPendente_) / 2);
        lidoPendente_ += 2 * n;
        // What the ring took is dropped from the front only once it is most of the buffer, so
        // the samples still waiting are not moved again at every push.
        if (lidoPendente_ == pendente_.size()) {
            LimpaPendente();
        } else if (lidoPendente_ > pendente_.size() / 2) {
            pendente_.erase(pendente_.begin(), pendente_.begin() + std::ptrdiff_t(lidoPendente_));
            lidoPendente_ = 0;
        }
    }
    void LimpaPendente() {
        pendente_.clear();
        lidoPendente_ = 0;
    }

    void LeUm() {
        QuadroFilme q = Livre();
        const bool ok = e_.leitor.Proximo(q, pendente_);
        EmpurraSom();
        if (ok) {
            fila_.push_back(std::move(q));
            return;
        }
        Devolve(std::move(q));
        fimLeitura_ = true;
        e_.comprimento = e_.leitor.Comprimento();
        MarcaFinalSom();
    }

    void MarcaFinalSom() {
        if (!fimLeitura_ || !pendente_.empty()) return;
        std::lock_guard t(e_.som.trava);
        if (e_.som.geracao == geracao_) e_.som.final = true;
    }

    void Busca(int64_t alvo) {
        while (!fila_.empty()) {
            Devolve(std::move(fila_.front()));
            fila_.pop_front();
        }
        LimpaPendente();
        fimLeitura_ = false;
        const int64_t quadro = std::min(alvo, std::max<int64_t>(0, e_.comprimento - 1));
        {
            std::lock_guard t(e_.som.trava);
            geracao_ = e_.som.geracao;
            e_.som.Esvazia();
            e_.som.tempoInicio = double(quadro) / e_.fps;
        }
        QuadroFilme q = Livre();
        const bool ok = e_.leitor.Busca(quadro, q, pendente_);
        EmpurraSom();
        relogio_.Zera(double(quadro) / e_.fps);
        if (!ok) {
            // The film ends before: it stands at its (corrected) end.
            fimLeitura_ = true;
            e_.comprimento = e_.leitor.Comprimento();
            MarcaFinalSom();
        }
        {
            std::lock_guard t(e_.trava);
            if (e_.alvo < 0 && !ok) e_.posicao = std::min<int64_t>(alvo, e_.comprimento);
        }
        if (q.Numero >= 0) e_.Entrega(q, eu_);
        Devolve(std::move(q));
    }

    void Inicia() {
        reproduzindo_ = true;
        bool somFlui = e_.temSom;
        if (somFlui) {
            std::lock_guard t(e_.som.trava);
            somFlui = !(e_.som.final && e_.som.Cheio() == 0);
        }
        relogio_.Inicia(somFlui, relogio_.Ultimo(), AgoraNs());
        e_.peloSom = somFlui;
    }

    std::optional<Instante> PassoTocando() {
        for (int i = 0; i < 3 && PrecisaLer(true); ++i) LeUm();
        EmpurraSom();
        MarcaFinalSom();
        const auto agoraReal = std::chrono::steady_clock::now();
        const double t = relogio_.Agora(e_, AgoraNs());
        e_.peloSom = relogio_.PeloSom();
        const double fps = e_.fps;

        // The latest picture whose time has come; later ones stay, earlier ones are late.
        std::optional<QuadroFilme> devido;
        while (!fila_.empty() && double(fila_.front().Numero) / fps <= t + 0.001) {
            if (devido) Devolve(std::move(*devido));
            devido = std::move(fila_.front());
            fila_.pop_front();
        }
        if (devido) {
            bool mostra = false;
            {
                std::lock_guard g(e_.trava);
                if (e_.tocar && e_.alvo < 0) {
                    e_.posicao = devido->Numero;
                    mostra = true;
                }
            }
            if (mostra) e_.Entrega(*devido, eu_);
            Devolve(std::move(*devido));
        }

        const auto em = [&](double segundos) {
            // The clock runs at the sound's pace: the worker sleeps until the next picture is
            // due (commands wake it), and looks again now and then in case the sound stalls.
            segundos = std::clamp(segundos, 0.0, 0.040);
            return agoraReal + std::chrono::nanoseconds(int64_t(segundos * 1e9));
        };
        if (fila_.empty() && fimLeitura_) {
            const double fim = double(e_.comprimento) / fps;
            if (t >= fim - 1e-9) return std::nullopt;
            return em(fim - t);
        }
        if (PrecisaLer(true)) return em(0.0);
        if (fila_.empty()) return em(0.005);
        return em(double(fila_.front().Numero) / fps - t);
    }

    void Terminou() {
        reproduzindo_ = false;
        if (!e_.tocar) return;
        e_.tocar = false;
        e_.posicao = e_.comprimento.load();
        e_.tocando = false;
        std::function<void()> aviso = std::move(e_.aoTerminar);
        e_.aoTerminar = nullptr;
        if (aviso) e_.avisos.Posta(std::move(aviso));
    }

    std::shared_ptr<DriverVideo::Estado> eu_;
    DriverVideo::Estado& e_;
    std::deque<QuadroFilme> fila_;
    std::vector<QuadroFilme> livres_;
    // The film's sound read ahead of the ring; the ring has taken it up to lidoPendente_.
    std::vector<float> pendente_;
    size_t lidoPendente_ = 0;
    uint64_t geracao_ = 0;
    bool fimLeitura_ = false;
    bool reproduzindo_ = false;
    RelogioFilme relogio_;
};

}  // namespace

void DriverVideo::Estado::Entrega(QuadroFilme& q, std::shared_ptr<Estado> eu) {
    bool postar;
    {
        std::lock_guard t(travaQuadro);
        std::swap(pronto, q);
        temPronto = true;
        postar = !entregaPendente;
        entregaPendente = true;
    }
    // One delivery at a time: a picture that comes while one waits replaces it.
    if (postar) {
        std::weak_ptr<Estado> w = eu;
        avisos.Posta([w] {
            if (auto e = w.lock()) e->MostraPronto();
        });
    }
}

void DriverVideo::Estado::MostraPronto() {
    {
        std::lock_guard t(travaQuadro);
        entregaPendente = false;
        if (!temPronto) return;
        temPronto = false;
        std::swap(pronto, mostrado);
    }
    if (aberto) Mostra(mostrado);
}

DriverVideo::DriverVideo(Mixer& mixer, FilaAvisos& avisos)
    : mixer_(mixer), avisos_(avisos), e_(std::make_shared<Estado>(avisos)) {}

DriverVideo::~DriverVideo() {
    Fecha();
}

void DriverVideo::DefineDisplay(HostPalco* janela) {
    e_->display = janela;
}

int DriverVideo::Abre(const std::string& arquivo) {
    Fecha();
    auto e = std::make_shared<Estado>(avisos_);
    e->display = e_->display;
    e->taxa = mixer_.TaxaAmostragem();
    const int r = e->leitor.Abre(arquivo, e->taxa, e->mostrado, e->somAberto);
    if (r != erros_midia::Nenhum) return r;
    e->fps = e->leitor.QuadrosPorSegundo();
    e->temSom = e->leitor.TemSom();
    e->comprimento = e->leitor.Comprimento();
    e->som.anel = std::make_unique<AnelQuadros<float>>(size_t(SomAnel * e->taxa), 2);
    e->aberto = true;
    e_ = e;
    e_->Mostra(e_->mostrado);
    trabalhador_ = std::thread([e] { Trabalhador(e).Laco(); });
    return erros_midia::Nenhum;
}

void DriverVideo::Fecha() {
    if (!trabalhador_.joinable()) return;
    Para();
    {
        std::lock_guard t(e_->trava);
        e_->fechar = true;
    }
    e_->acorda.notify_all();
    trabalhador_.join();
    e_->aberto = false;
    std::lock_guard t(e_->travaQuadro);
    e_->temPronto = false;
}

int DriverVideo::Toca(std::function<void()> aoTerminar) {
    Estado& e = *e_;
    if (!trabalhador_.joinable()) return erros_midia::DispositivoInvalido;
    std::shared_ptr<FonteFilme> fonte;
    {
        std::lock_guard t(e.trava);
        if (e.tocar) {
            e.aoTerminar = std::move(aoTerminar);
            return erros_midia::Nenhum;
        }
        if (e.posicao >= e.comprimento) {
            // At the end: the play is over as soon as it starts.
            if (aoTerminar) avisos_.Posta(std::move(aoTerminar));
            return erros_midia::Nenhum;
        }
        e.tocar = true;
        e.tocando = true;
        e.aoTerminar = std::move(aoTerminar);
        if (e.temSom) {
            fonte = std::make_shared<FonteFilme>(e_);
            std::lock_guard s(e.som.trava);
            e.som.fonte = fonte.get();
        }
    }
    e.acorda.notify_all();
    if (fonte) mixer_.Conecta(LinhaMixer::Wave, fonte);
    // The picture the film stands on shows at once, also in a panel that was just shown.
    e.Mostra(e.mostrado);
    return erros_midia::Nenhum;
}

int DriverVideo::Para() {
    Estado& e = *e_;
    if (!trabalhador_.joinable()) return erros_midia::Nenhum;
    const FonteSom* fonte = nullptr;
    {
        std::lock_guard t(e.trava);
        e.tocar = false;
        e.tocando = false;
        e.aoTerminar = nullptr;
        std::lock_guard s(e.som.trava);
        fonte = e.som.fonte;
        e.som.fonte = nullptr;
    }
    e.acorda.notify_all();
    if (fonte) mixer_.Desconecta(fonte);
    return erros_midia::Nenhum;
}

int DriverVideo::Posiciona(int64_t posicao) {
    Estado& e = *e_;
    if (!trabalhador_.joinable()) return erros_midia::DispositivoInvalido;
    if (posicao < 0 || posicao > e.comprimento) return erros_midia::ForaDoIntervalo;
    Para();
    {
        // Sound still on its way from before the seek is not heard after it.
        std::lock_guard s(e.som.trava);
        ++e.som.geracao;
        e.som.Esvazia();
    }
    {
        std::lock_guard t(e.trava);
        e.alvo = posicao;
        e.posicao = posicao;
    }
    e.acorda.notify_all();
    return erros_midia::Nenhum;
}

int DriverVideo::Passo(int64_t quadros) {
    if (!trabalhador_.joinable()) return erros_midia::DispositivoInvalido;
    const int64_t alvo = e_->posicao + quadros;
    if (alvo < 0 || alvo > e_->comprimento) return erros_midia::ForaDoIntervalo;
    return Posiciona(alvo);
}

int64_t DriverVideo::Posicao() const {
    return trabalhador_.joinable() ? e_->posicao.load() : 0;
}

int64_t DriverVideo::Comprimento() const {
    return trabalhador_.joinable() ? e_->comprimento.load() : 0;
}

bool DriverVideo::Tocando() const {
    return e_->tocando.load();
}

double DriverVideo::RelogioSom() const {
    bool esgotado = false;
    return e_->ValorSom(AgoraNs(), esgotado);
}

bool DriverVideo::PeloSom() const {
    return e_->peloSom.load();
}

double DriverVideo::QuadrosPorSegundo() const {
    return e_->fps;
}

}  // namespace tz
