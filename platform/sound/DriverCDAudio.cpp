#include "platform/sound/DriverCDAudio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/DiscoArquivos.h"
#include "platform/sound/AnelQuadros.h"
#include "platform/sound/DiscoCD.h"

namespace tz {

namespace {

// Longer than any disc holds: a file that claims more is taken as damaged.
constexpr int64_t MinutosMaximos = 99;
// About 1.5 s at 44.1 kHz decoded ahead of the mixer.
constexpr size_t Capacidade = size_t(1) << 16;
// Frames decoded, or skipped, at a time: small enough for a stop to be prompt.
constexpr size_t Pedaco = 4096;
constexpr int64_t PedacoSalto = 65536;

}  // namespace

// Skips by decoding into a scratch buffer, so 65536 frames cost 16 full reads. After a short read
// the frames already consumed are not reported: the caller no longer knows where the decoder
// stands and has to drop it.
bool DecodificadorFaixa::Salta(int64_t quadros) {
    std::vector<float> descarte(2 * Pedaco);
    while (quadros > 0) {
        const size_t n = size_t(std::min<int64_t>(quadros, Pedaco));
        if (Le(descarte.data(), n) < n) return false;
        quadros -= int64_t(n);
    }
    return true;
}

struct DriverCDAudio::Estado {
    Estado(int t, AbreFaixa a) : taxa(t), abre(std::move(a)) {}

    const int taxa;
    const AbreFaixa abre;
    // The disc as the decoding thread sees it; changed only while the thread is stopped.
    std::vector<Faixa> faixas;
    int64_t total = 0;

    // Decoded frames, written by the decoding thread and read by the audio thread. `base` is
    // the disc frame of the first frame written since the last seek.
    AnelQuadros<float> anel{Capacidade, 2};
    std::atomic<bool> fimEscrito{false};
    int64_t base = 0;

    std::thread fio;
    std::mutex travaFio;
    std::condition_variable acorda;
    bool parar = false;
    // The decoding thread's file, kept across a pause so that a play goes on where it was.
    std::unique_ptr<DecodificadorFaixa> decodificador;
    int faixaDecodificada = -1;  // index into faixas; with a null decoder: plays silence
    int64_t quadroDecodificador = 0;

    std::mutex trava;  // the play's end, between the program's thread and the mixer's
    // Serves as an identity: a source that no longer finds itself here delivers no frames and
    // posts no notification.
    std::atomic<const FonteSom*> fonteAtual{nullptr};
    std::function<void()> aoTerminar;
    std::atomic<bool> tocando{false};

    void Recomeca(int64_t inicio) {
        anel.Esvazia();
        fimEscrito = false;
        base = inicio;
        decodificador.reset();
        faixaDecodificada = -1;
        quadroDecodificador = 0;
    }

    int IndiceFaixa(int64_t quadro) const {
        for (size_t i = 0; i < faixas.size(); ++i)
            if (faixas[i].Quadros > 0 && quadro >= faixas[i].Inicio &&
                quadro < faixas[i].Inicio + faixas[i].Quadros)
                return int(i);
        return -1;
    }

    bool Parando() {
        std::lock_guard t(travaFio);
        return parar;
    }

    void Decodifica() {
        std::vector<float> pedaco(2 * Pedaco);
        while (!Parando()) {
            const int64_t quadro = base + int64_t(anel.TotalEscritos());
            const int k = quadro < total ? IndiceFaixa(quadro) : -1;
            if (k < 0) {
                fimEscrito.store(true, std::memory_order_release);
                return;
            }
            if (anel.Livres() < Pedaco) {
                std::unique_lock t(travaFio);
                acorda.wait_for(t, std::chrono::milliseconds(5), [&] { return parar; });
                continue;
            }
            const Faixa& f = faixas[size_t(k)];
            const int64_t dentro = quadro - f.Inicio;
            if (faixaDecodificada != k) {
                decodificador = abre(f.Caminho, taxa);
                faixaDecodificada = k;
                quadroDecodificador = 0;
            }
            if (decodificador && quadroDecodificador < dentro) {
                const int64_t salto = std::min(dentro - quadroDecodificador, PedacoSalto);
                if (decodificador->Salta(salto))
                    quadroDecodificador += salto;
                else
                    decodificador.reset();
                continue;
            }
            const size_t n = size_t(std::min<int64_t>(f.Quadros - dentro, Pedaco));
            size_t feitos = decodificador ? decodificador->Le(pedaco.data(), n) : 0;
            quadroDecodificador += int64_t(feitos);
            // A file that ends early or fails goes on in silence to the length it declared.
            if (feitos < n) {
                decodificador.reset();
                std::fill(pedaco.begin() + std::ptrdiff_t(2 * feitos),
                          pedaco.begin() + std::ptrdiff_t(2 * n), 0.0f);
            }
            anel.Escreve(pedaco.data(), n);
        }
    }
};

namespace {

// The disc while it plays; connected for one play and let go at its end.
class FonteCD : public FonteSom {
  public:
    FonteCD(std::shared_ptr<DriverCDAudio::Estado> estado, FilaAvisos& avisos)
        : e_(std::move(estado)), avisos_(avisos) {}

    size_t Preenche(float* saida, size_t quadros) override {
        DriverCDAudio::Estado& e = *e_;
        if (e.fonteAtual.load(std::memory_order_acquire) != this) return 0;
        const bool fim = e.fimEscrito.load(std::memory_order_acquire);
        const size_t n = e.anel.Le(saida, quadros);
        if (fim && e.anel.Usados() == 0) e.tocando.store(false);
        if (n == quadros) return n;
        if (fim) return n;
        // The decoder is behind: silence that the position does not count.
        std::fill(saida + 2 * n, saida + 2 * quadros, 0.0f);
        return quadros;
    }

    // The lock decides between this end and a simultaneous Para: whichever clears `fonteAtual`
    // first settles whether the notification is posted or dropped. It is moved out and posted
    // after unlocking, so the queue is not entered with `trava` held.
    void AoTerminar() override {
        std::function<void()> aviso;
        {
            std::lock_guard t(e_->trava);
            if (e_->fonteAtual.load() != this) return;
            e_->fonteAtual = nullptr;
            e_->tocando = false;
            aviso = std::move(e_->aoTerminar);
            e_->aoTerminar = nullptr;
        }
        if (aviso) avisos_.Posta(std::move(aviso));
    }

  private:
    std::shared_ptr<DriverCDAudio::Estado> e_;
    FilaAvisos& avisos_;
};

}  // namespace

DriverCDAudio::DriverCDAudio(Mixer& mixer, FilaAvisos& avisos, AbreFaixa abreFaixa)
    : mixer_(mixer),
      avisos_(avisos),
      abreFaixa_(std::move(abreFaixa)),
      taxa_(mixer.TaxaAmostragem()),
      estado_(std::make_shared<Estado>(taxa_, abreFaixa_)) {}

DriverCDAudio::~DriverCDAudio() {
    Fecha();
}

int DriverCDAudio::Abre(const std::string& pastaDisco) {
    Fecha();
    if (pastaDisco.empty() || !EhPastaDisco(pastaDisco)) return erros_midia::DispositivoNaoPronto;
    const auto achadas = ProcuraFaixas(pastaDisco);
    faixas_.assign(achadas.empty() ? 0 : size_t(achadas.rbegin()->first), Faixa{});
    int64_t inicio = 0;
    for (size_t i = 0; i < faixas_.size(); ++i) {
        Faixa& f = faixas_[i];
        f.Inicio = inicio;
        const auto a = achadas.find(int(i) + 1);
        if (a == achadas.end()) {
            f.Caminho = NomeFaixaAusente(pastaDisco, int(i) + 1);
            f.Erro = erros_midia::ArquivoNaoEncontrado;
            continue;
        }
        f.Caminho = a->second;
        f.Erro = erros_midia::ArquivoInvalido;
        if (!EhArquivoDisco(f.Caminho)) continue;
        const auto d = abreFaixa_ ? abreFaixa_(f.Caminho, taxa_) : nullptr;
        // A wave cut short keeps the length its header gives, the rest silence: the tracks
        // after it stay where the disc has them, and its song never runs into the next one.
        const int64_t quadros =
            d ? std::max(d->Quadros(), QuadrosDeclaradosWave(f.Caminho, taxa_)) : 0;
        if (quadros <= 0 || quadros > MinutosMaximos * 60 * taxa_) continue;
        f.Quadros = quadros;
        f.Erro = erros_midia::Nenhum;
        inicio += f.Quadros;
    }
    total_ = inicio;
    pasta_ = pastaDisco;
    arquivoErro_.clear();
    estado_->faixas = faixas_;
    estado_->total = total_;
    estado_->Recomeca(0);
    posicao_ = 0;
    formato_ = TMPTimeFormats::tfMSF;
    aberto_ = true;
    return erros_midia::Nenhum;
}

void DriverCDAudio::Fecha() {
    Para();
    aberto_ = false;
    faixas_.clear();
    total_ = 0;
    posicao_ = 0;
    estado_->faixas.clear();
    estado_->total = 0;
    estado_->Recomeca(0);
}

// The flag is set under the lock the waiting thread tests it with, so the wake-up cannot be
// missed. It is cleared again after the join, ready for the next thread.
void DriverCDAudio::ParaDecodificacao() {
    Estado& e = *estado_;
    if (!e.fio.joinable()) return;
    {
        std::lock_guard t(e.travaFio);
        e.parar = true;
    }
    e.acorda.notify_all();
    e.fio.join();
    e.parar = false;
}

int DriverCDAudio::Toca(std::function<void()> aoTerminar) {
    if (!aberto_) return erros_midia::DispositivoInvalido;
    if (total_ == 0) return erros_midia::DispositivoNaoPronto;
    Estado& e = *estado_;
    if (emCurso_) {
        if (e.tocando) {
            std::lock_guard t(e.trava);
            e.aoTerminar = std::move(aoTerminar);
            return erros_midia::Nenhum;
        }
        // A thread that ran to its end still has to be joined: assigning a new one to a joinable
        // std::thread would terminate the program. This also brings `posicao_` up to the end.
        Para();  // the last play reached the end by itself
    }
    if (posicao_ >= total_) {
        // Already at the end: the play is over as soon as it starts.
        if (aoTerminar) avisos_.Posta(std::move(aoTerminar));
        return erros_midia::Nenhum;
    }
    auto fonte = std::make_shared<FonteCD>(estado_, avisos_);
    {
        std::lock_guard t(e.trava);
        e.fonteAtual = fonte.get();
        e.aoTerminar = std::move(aoTerminar);
        e.tocando = true;
    }
    e.fio = std::thread([&e] { e.Decodifica(); });
    emCurso_ = true;
    // Never with our lock held: the mixer's lock is taken before ours on its threads.
    mixer_.Conecta(LinhaMixer::CD, fonte);
    return erros_midia::Nenhum;
}

int DriverCDAudio::Para() {
    if (!emCurso_) return erros_midia::Nenhum;
    Estado& e = *estado_;
    const FonteSom* fonte = nullptr;
    {
        std::lock_guard t(e.trava);
        fonte = e.fonteAtual.exchange(nullptr);
        e.aoTerminar = nullptr;
        e.tocando = false;
    }
    // After this the mixer no longer reads the ring: the position is what it took.
    if (fonte) mixer_.Desconecta(fonte);
    ParaDecodificacao();
    posicao_ = e.base + int64_t(e.anel.TotalLidos());
    emCurso_ = false;
    return erros_midia::Nenhum;
}

int DriverCDAudio::Posiciona(int64_t posicao) {
    int64_t amostra = 0;
    if (const int erro = Converte(posicao, amostra)) {
        arquivoErro_ = ArquivoDaPosicao(posicao, erro);
        return erro;
    }
    arquivoErro_.clear();
    Para();
    if (amostra != posicao_) estado_->Recomeca(amostra);
    posicao_ = amostra;
    return erros_midia::Nenhum;
}

int64_t DriverCDAudio::PosicaoAmostras() const {
    return emCurso_ ? estado_->base + int64_t(estado_->anel.TotalLidos()) : posicao_;
}

int64_t DriverCDAudio::Posicao() const {
    return Formata(PosicaoAmostras());
}

int64_t DriverCDAudio::Comprimento() const {
    return FormataDuracao(total_);
}

bool DriverCDAudio::Tocando() const {
    return estado_->tocando.load();
}

// Compared in frames, because packed positions do not sort by time: the minutes lie below the
// seconds.
bool DriverCDAudio::NoFim() const {
    return PosicaoAmostras() >= total_;
}

int64_t DriverCDAudio::QuadrosAdiantados() const {
    return int64_t(estado_->anel.Usados());
}

bool DriverCDAudio::DecodificacaoNoFim() const {
    return estado_->fimEscrito.load();
}

int DriverCDAudio::DefineFormatoTempo(TMPTimeFormats formato) {
    if (!aberto_) return erros_midia::DispositivoInvalido;
    if (formato != TMPTimeFormats::tfMilliseconds && formato != TMPTimeFormats::tfMSF &&
        formato != TMPTimeFormats::tfTMSF)
        return erros_midia::FormatoTempoInvalido;
    formato_ = formato;
    return erros_midia::Nenhum;
}

// Both forms round down: 66150 frames at 44.1 kHz are 1500 ms, or 112 CD frames, packed as 0 min,
// 1 s, 37 frames.
int64_t DriverCDAudio::FormataDuracao(int64_t amostras) const {
    if (formato_ == TMPTimeFormats::tfMilliseconds) return amostras * 1000 / taxa_;
    // A length in TMSF comes back as MSF: a length belongs to no track.
    return tmsf::EmpacotaMSF(tmsf::TempoDe(tmsf::QuadrosCD(amostras, taxa_)));
}

int64_t DriverCDAudio::Formata(int64_t amostra) const {
    if (formato_ != TMPTimeFormats::tfTMSF) return FormataDuracao(amostra);
    // The track the frame lies in; the disc's very end is the end of its last track.
    int faixa = 0;
    for (size_t i = 0; i < faixas_.size(); ++i) {
        const Faixa& f = faixas_[i];
        if (f.Quadros == 0) continue;
        if (amostra >= f.Inicio && amostra < f.Inicio + f.Quadros) {
            faixa = int(i) + 1;
            break;
        }
        // Only provisional: the end of one track is the start of the next with a length, which the
        // loop then finds and prefers. The mark stands only at the disc's end.
        if (amostra == f.Inicio + f.Quadros) faixa = int(i) + 1;
    }
    if (faixa == 0) return 0;
    const int64_t dentro = amostra - faixas_[size_t(faixa) - 1].Inicio;
    return tmsf::EmpacotaTMSF(faixa, tmsf::TempoDe(tmsf::QuadrosCD(dentro, taxa_)));
}

int DriverCDAudio::Converte(int64_t posicao, int64_t& amostra) const {
    if (!aberto_) return erros_midia::DispositivoInvalido;
    if (total_ == 0) return erros_midia::DispositivoNaoPronto;
    // 0 is the disc's start in every format.
    if (posicao == 0) {
        amostra = 0;
        return erros_midia::Nenhum;
    }
    if (posicao < 0 || posicao > int64_t(UINT32_MAX)) return erros_midia::ForaDoIntervalo;
    switch (formato_) {
        case TMPTimeFormats::tfMilliseconds:
            amostra = posicao * taxa_ / 1000;
            return amostra > total_ ? erros_midia::ForaDoIntervalo : erros_midia::Nenhum;
        case TMPTimeFormats::tfMSF: {
            const tmsf::Tempo t = tmsf::TempoMSF(posicao);
            if ((posicao >> 24) != 0 || !tmsf::Valido(t)) return erros_midia::ForaDoIntervalo;
            amostra = tmsf::Amostras(t, taxa_);
            return amostra > total_ ? erros_midia::ForaDoIntervalo : erros_midia::Nenhum;
        }
        default: {
            const int faixa = tmsf::Faixa(posicao);
            const tmsf::Tempo t = tmsf::TempoTMSF(posicao);
            if (faixa < 1 || !tmsf::Valido(t)) return erros_midia::ForaDoIntervalo;
            // A track past the last file is missing as one between two files is.
            if (faixa > int(faixas_.size())) return erros_midia::ArquivoNaoEncontrado;
            const Faixa& f = faixas_[size_t(faixa) - 1];
            if (f.Quadros == 0) return f.Erro;
            const int64_t dentro = tmsf::Amostras(t, taxa_);
            if (dentro > f.Quadros) return erros_midia::ForaDoIntervalo;
            amostra = f.Inicio + dentro;
            return erros_midia::Nenhum;
        }
    }
}

std::string DriverCDAudio::ArquivoDaPosicao(int64_t posicao, int erro) const {
    if (formato_ != TMPTimeFormats::tfTMSF ||
        (erro != erros_midia::ArquivoNaoEncontrado && erro != erros_midia::ArquivoInvalido))
        return {};
    const int faixa = tmsf::Faixa(posicao);
    if (faixa >= 1 && faixa <= int(faixas_.size())) return faixas_[size_t(faixa) - 1].Caminho;
    return NomeFaixaAusente(pasta_, faixa);
}

int DriverCDAudio::ConferePosicao(int64_t posicao) const {
    int64_t amostra = 0;
    const int erro = Converte(posicao, amostra);
    arquivoErro_ = erro ? ArquivoDaPosicao(posicao, erro) : std::string();
    return erro;
}

// In TMSF a start is just the track number with zero time, so track 3 gives 3. In the other units
// a track without length reports the start of whatever follows it.
int64_t DriverCDAudio::InicioFaixa(int faixa) const {
    if (faixa < 1 || faixa > int(faixas_.size())) return 0;
    if (formato_ == TMPTimeFormats::tfTMSF) return tmsf::EmpacotaTMSF(faixa, {});
    return FormataDuracao(faixas_[size_t(faixa) - 1].Inicio);
}

int64_t DriverCDAudio::ComprimentoFaixa(int faixa) const {
    if (faixa < 1 || faixa > int(faixas_.size())) return 0;
    return FormataDuracao(faixas_[size_t(faixa) - 1].Quadros);
}

}  // namespace tz
