/*
 * Drives title screens without a window: Posta queues a message, Processa drains the queue, and
 * Trata records each message and frees or builds the screen it calls for. Inicia has to run before
 * any screen message or mouse call, because both reach through Info. The fake video drivers keep
 * their film state in the fixture's VideoFalso, so a test can read or change it from outside.
 */
#include "AmbienteTelas.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "title/context/MensagensTela.h"
#include "title/shell/FabricaTelas.h"
#include "util/DiscoCompartilhado.h"

namespace tz::teste {

namespace {

class DriverVideoFalso : public DriverMidia {
  public:
    explicit DriverVideoFalso(VideoFalso& v) : v_(v) {}
    ~DriverVideoFalso() override { Fecha(); }
    // A refused open returns before any change, so Arquivos and Abertos count successful opens
    // only.
    int Abre(const std::string& arquivo) override {
        if (v_.ErroAbertura != 0) return v_.ErroAbertura;
        v_.Arquivos.push_back(arquivo);
        v_.Posicao = 0;
        ++v_.Abertos;
        aberto_ = true;
        return 0;
    }
    // The flag makes a repeated close harmless: an explicit Fecha followed by the destructor
    // lowers Abertos once.
    void Fecha() override {
        if (!aberto_) return;
        aberto_ = false;
        v_.Tocando = false;
        --v_.Abertos;
    }
    // The callback is dropped, so reaching the film's end is never announced from here.
    int Toca(std::function<void()>) override {
        v_.Tocando = true;
        return 0;
    }
    int Pausa() override {
        v_.Tocando = false;
        return 0;
    }
    int Para() override { return Pausa(); }
    int Posiciona(int64_t p) override {
        v_.Posicao = p;
        return 0;
    }
    // Both ends are valid positions. With Comprimento 30 and Posicao 28, a step of 2 lands on 30,
    // while a step of 3 returns 282 and leaves 28.
    int Passo(int64_t q) override {
        if (v_.Posicao + q < 0 || v_.Posicao + q > v_.Comprimento) return 282;
        v_.Posicao += q;
        return 0;
    }
    int64_t Posicao() const override { return v_.Posicao; }
    int64_t Comprimento() const override { return v_.Comprimento; }
    bool Tocando() const override { return v_.Tocando; }

  private:
    VideoFalso& v_;
    bool aberto_ = false;
};

}  // namespace

// The CD device depends on CriaCD alone; Disponivel governs just the two video types.
std::unique_ptr<DriverMidia> ProvedorFalso::CriaDriver(TMPDeviceTypes tipo) {
    if (tipo == TMPDeviceTypes::dtCDAudio) return CriaCD ? CriaCD() : nullptr;
    const bool video = tipo == TMPDeviceTypes::dtAVIVideo || tipo == TMPDeviceTypes::dtDigitalVideo;
    if (!video || !v_.Disponivel) return nullptr;
    return std::make_unique<DriverVideoFalso>(v_);
}

AmbienteTelas::AmbienteTelas() : Karaoke{Mixer, Microfone, AbreFaixaCD, Gravacao} {
    static std::atomic<int> serie{0};
    Disco = DiscoDeDemonstracao();
    // Capitals in the name of the copy's folder show that the missing-file message lowers the
    // path.
    proprios_ = std::filesystem::temp_directory_path() /
                ("TzDisco_" + std::to_string(getpid()) + "_" + std::to_string(serie++));
    // Process ids get reused, so a folder left by an interrupted run could bear this name.
    std::filesystem::remove_all(proprios_);
    std::filesystem::create_directories(proprios_ / "Gravacoes");

    Armazem.Chave(ChaveRaiz::HKEY_LOCAL_MACHINE,
                  "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion")["ProgramFilesDir"] =
        (proprios_ / "Programas").string();
    auto& chave = Armazem.Chave(ChaveRaiz::HKEY_CURRENT_USER, "\\SOFTWARE\\Quorvane\\Tiraluz 1");
    chave["Formato de vídeo"] = int32_t{0};
    chave["Inverter canais de áudio"] = int32_t{0};
    chave["Diretório"] = (proprios_ / "Gravacoes").string();

    Servicos.reset(new ServicosTitulo{
        Fila, RelogioTeste, Host, Dialogos, Som, Cursor, Drivers, Avisos, Sistema,
        [this] { return std::unique_ptr<Registro>(new RegistroNulo(Armazem)); }, Prefs, Impressao});
    Servicos->Karaoke = &Karaoke;
    Principal = Fila.Registra([this](Mensagem& m) { Trata(m); });
}

AmbienteTelas::~AmbienteTelas() {
    // The screen goes before the context it was built on, and the receiver is cancelled because
    // its lambda holds this fixture.
    Tela.reset();
    Info.reset();
    Fila.Cancela(Principal);
    // With an error code the removal doesn't throw, which would end the process from a destructor.
    std::error_code erro;
    std::filesystem::remove_all(proprios_, erro);
}

std::filesystem::path AmbienteTelas::ParaAlterar(const std::string& relativo) {
    if (!copia_) {
        // The context keeps the disc's folder: a copy made later would not be the one read.
        if (Info) throw std::logic_error("AmbienteTelas::ParaAlterar depois de Inicia");
        // Disco is still the source here, so it is redirected after the copy; later calls skip
        // this block, even after Inicia.
        CopiaDoDisco(Disco, proprios_ / "Disco", false);
        Disco = proprios_ / "Disco";
        copia_ = true;
    }
    return Arquivo(relativo);
}

void AmbienteTelas::Inicia() {
    Info = std::make_unique<TInfo>((Disco / "Tiraluz1").string(), *Servicos, Principal, 640, 480);
    Info->AoEncerrar = [this] { Encerrado = true; };
}

void AmbienteTelas::Posta(uint32_t msg, int64_t wParam) {
    Fila.Posta(Principal, Mensagem{msg, wParam, 0, 0});
    Processa();
}

void AmbienteTelas::Trata(Mensagem& m) {
    using namespace mensagens;
    // Recorded before the test below, so messages arriving after the end still show in Recebidas.
    Recebidas.push_back(m);
    if (Encerrado || Fechado) return;
    if (const TelaDaMensagem* t = AchaTelaDaMensagem(m.Msg)) {
        Tela.reset();
        Cursor.DefineCursorAplicacao(cursores::crHourGlass);
        // On refusal no screen is left, since the old one is already freed.
        if (!t->DefineContexto(*Info, m)) return;
        try {
            Tela = CriaTela(*Info, m.Msg, m.WParam);
            if (Tela) Tela->Inicia();
        } catch (const FimPrograma&) {
            // When Inicia throws, Tela already holds the new screen, so it must be dropped here.
            Tela.reset();
        }
        return;
    }
    switch (m.Msg) {
        case WM_SORTEIA_QUARTO: {
            Tela.reset();
            static constexpr int64_t vistas[] = {-1, 0, 1};
            // The clock makes the draw repeatable: tick 1000 gives 1000 % 3 = 1, hence view 0.
            // Posting it puts WM_QUARTO through Trata and into Recebidas too.
            Fila.Posta(Principal, Mensagem{WM_QUARTO, vistas[RelogioTeste.Tique() % 3], 0, 0});
            break;
        }
        case WM_CLOSE:
            Tela.reset();
            Fechado = true;
            break;
        case WM_CANAL_KARAOKE:
            // As the main window moves the loudspeakers' balance.
            Info->CanalKaraoke = !Info->CanalKaraoke;
            // Reads the flag just flipped: off centres the balance, on sends it to one end, chosen
            // by InverteCanais.
            Mixer.DefineBalanco(!Info->CanalKaraoke   ? MixerNulo::BalancoMaximo / 2
                                : Info->InverteCanais ? 0
                                                      : MixerNulo::BalancoMaximo);
            break;
        default:
            break;
    }
}

void AmbienteTelas::Move(int32_t x, int32_t y) {
    // Host.Mouse takes window coordinates, hence the stage's offset, and is set before the
    // dispatch so handlers find the pointer already there.
    Host.Mouse = {x + Palco().Left, y + Palco().Top};
    Palco().DespachaMouseMove(x, y);
}

// The screen hears of the press before the stage's objects do. Messages posted by the click stay
// queued until Processa runs.
void AmbienteTelas::Clica(int32_t x, int32_t y, int botao) {
    Move(x, y);
    if (Tela) Tela->MousePressionado(botao);
    Palco().DespachaMouseDown(botao, x, y);
    Palco().DespachaMouseUp(botao, x, y);
}

std::vector<uint32_t> AmbienteTelas::Ids(size_t desde) const {
    std::vector<uint32_t> r;
    for (size_t i = desde; i < Recebidas.size(); ++i) r.push_back(Recebidas[i].Msg);
    return r;
}

// `desde` indexes all sound requests, not the names returned: for file, other, file, Sons(1) gives
// one name.
std::vector<std::string> AmbienteTelas::Sons(size_t desde) const {
    std::vector<std::string> r;
    for (size_t i = desde; i < Som.Pedidos.size(); ++i)
        if (Som.Pedidos[i].Tipo == SomNulo::Pedido::TipoPedido::Arquivo)
            r.push_back(std::filesystem::path(Som.Pedidos[i].Nome).filename().string());
    return r;
}

}  // namespace tz::teste
