// The window host beside its peers, in one run. Presenting the whole 640 x 480 stage (indices
// to the window's picture and the repaint) at 1:1, x2 and x3 is set beside a plain copy of the
// bytes the window's picture holds at that size; a game-like frame (sprites moving,
// AtualizaTodos and CopiaParaTela) through the window beside the same frame with a host that
// takes nothing, the engine alone, and the least any host must add at x2: writing the frame's
// window pixels once. One game tick is 67 ms. Qt's own way to an enlarged indexed
// picture is there for information. At the end a table gives each pair's ratio of medians (or of
// single runs) and whether it keeps within its goal. Qt runs threads of its own: measure it
// unpinned as well as pinned to one core.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RelatorioRazoes.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/null/RelogioManual.h"
#include "platform/qt/JanelaPalco.h"

namespace {

struct Palco {
    std::vector<uint8_t> bits = std::vector<uint8_t>(640 * 480);
    std::array<tz::CorTabela, 256> tabela{};
    Palco() {
        for (size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<uint8_t>(i * 7 + i / 640);
        for (int k = 0; k < 256; ++k)
            tabela[k] = {static_cast<uint8_t>(k), static_cast<uint8_t>(255 - k),
                         static_cast<uint8_t>(k * 3), 0};
    }
    tz::ImagemIndexada Imagem() const { return {bits.data(), 640, 640, 480, tabela.data(), 256}; }
};

void Apresenta(benchmark::State& estado, bool ampliada, int largura, int altura) {
    tz::JanelaPalco janela(ampliada, {640, 480});
    janela.resize(largura, altura);
    janela.show();
    (void)QTest::qWaitForWindowExposed(&janela);
    const Palco palco;
    const tz::ImagemIndexada img = palco.Imagem();
    for (auto _ : estado) {
        janela.Transfere(img, 0, 0, 640, 480, 0, 0);
        janela.Apresenta();
        benchmark::ClobberMemory();
    }
    estado.counters["fator"] = static_cast<double>(janela.AreaApresentada().width()) / 640.0;
}

void BM_Apresenta_1x1_640x480(benchmark::State& s) {
    Apresenta(s, false, 640, 480);
}
void BM_Apresenta_Ampliada_1280x960(benchmark::State& s) {
    Apresenta(s, true, 1280, 960);
}
void BM_Apresenta_Ampliada_1920x1080(benchmark::State& s) {
    Apresenta(s, true, 1920, 1080);
}
void BM_Apresenta_Ampliada_1920x1440(benchmark::State& s) {
    Apresenta(s, true, 1920, 1440);
}
void BM_Apresenta_Ampliada_2560x1440(benchmark::State& s) {
    Apresenta(s, true, 2560, 1440);
}
void BM_Apresenta_Reduzida_480x360(benchmark::State& s) {
    Apresenta(s, true, 480, 360);
}
BENCHMARK(BM_Apresenta_1x1_640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apresenta_Ampliada_1280x960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apresenta_Ampliada_1920x1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apresenta_Ampliada_1920x1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apresenta_Ampliada_2560x1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Apresenta_Reduzida_480x360)->Unit(benchmark::kMicrosecond);

// The peer: the window's picture at that size copied once, as a plain loop the compiler
// vectorises (glibc's memcpy takes its `rep movsb` path at these sizes, slow here for some
// pairs of addresses).
void CopiaSaida(benchmark::State& estado, int largura, int altura) {
    std::vector<uint64_t> origem(static_cast<size_t>(largura) * altura / 2, 7),
        destino(origem.size());
    for (auto _ : estado) {
        const uint64_t* __restrict s = origem.data();
        uint64_t* __restrict d = destino.data();
        for (size_t i = 0; i < origem.size(); ++i) d[i] = s[i];
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * largura * altura * 4);
}
void BM_CopiaSaida_640x480(benchmark::State& s) {
    CopiaSaida(s, 640, 480);
}
void BM_CopiaSaida_1280x960(benchmark::State& s) {
    CopiaSaida(s, 1280, 960);
}
void BM_CopiaSaida_1920x1440(benchmark::State& s) {
    CopiaSaida(s, 1920, 1440);
}
BENCHMARK(BM_CopiaSaida_640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopiaSaida_1280x960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopiaSaida_1920x1440)->Unit(benchmark::kMicrosecond);

// --- a game-like frame ----------------------------------------------------------------------

constexpr uint8_t Chave = 253;
constexpr int32_t Lado = 48;

// A 48 x 48 figure in one of four poses on the key colour.
std::unique_ptr<tz::TzBMP> Pose(int pose) {
    auto b = std::make_unique<tz::TzBMP>(Lado, Lado);
    b->Preenche(Chave);
    const double ox = 3.0 * std::cos(pose * 1.5708), oy = 3.0 * std::sin(pose * 1.5708);
    for (int32_t y = 0; y < Lado; ++y)
        for (int32_t x = 0; x < Lado; ++x) {
            const double dx = x - 23.5, dy = y - 23.5, ex = dx - ox, ey = dy - oy;
            if (dx * dx + dy * dy <= 400.0 || ex * ex + ey * ey <= 441.0)
                b->Pixel(x, y) = static_cast<uint8_t>(40 + pose * 8 + y / 6);
        }
    return b;
}

// A host that takes nothing: the engine's own part of a frame.
class HostVazio : public tz::HostPalco {
  public:
    void Transfere(const tz::ImagemIndexada&, int32_t, int32_t, int32_t, int32_t, int32_t,
                   int32_t) override {}
    void Apresenta() override {}
    void DefineCursor(int16_t) override {}
    tz::PontoHost PosicaoCursor() const override { return {-1000, -1000}; }
    uint32_t EstadoTeclas() const override { return 0; }
    void MostraDica(const std::string&, int32_t, int32_t, int32_t, int32_t) override {}
    void EscondeDica() override {}
    tz::TamanhoHost MedeDica(const std::string&) const override { return {}; }
    void ProcessaMensagens() override {}
    void DefinePainel(const tz::PainelHost&) override {}
    void MostraQuadro(const tz::QuadroVideo&) override {}
};

// The stage over a background with n sprites borrowing a template's poses, each moving a few
// pixels a frame, facing the way it goes, bouncing off the edges and changing pose now and then.
struct Cena {
    tz::RelogioManual relogio;
    tz::TzSprite modelo;  // outlives the borrowers, which the stage owns
    tz::TzBox box{relogio};
    struct Figura {
        tz::TzSprite* s;
        int32_t vx, vy;
    };
    std::vector<Figura> figuras;
    int quadro = 0;

    Cena(tz::HostPalco& host, int n) {
        box.DefineDC(&host);
        box.SetBounds(0, 0, 640, 480);
        tz::EntradaPaleta cores[256];
        for (int i = 0; i < 256; ++i)
            cores[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                        static_cast<uint8_t>(i * 7), 0};
        box.Paleta.DefineCores(cores, 256);
        box.AplicaPaleta();
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                box.Fundo.Pixel(x, y) = static_cast<uint8_t>(16 + ((x + 2 * y) / 24) % 200);
        for (int i = 0; i < 4; ++i) modelo.AdicionaFrame(Pose(i));
        for (int i = 0; i < n; ++i) {
            tz::TzSprite* s = box.Adiciona(std::make_unique<tz::TzSprite>());
            s->UsaFramesDe(modelo);
            s->DefineTransparente(true);
            s->DefineFrame(i % 4);
            s->Left = (i * 97) % 600;
            s->Top = (i * 53) % 440;
            Figura f{s, 1 + i % 3, 1 + (i * 5) % 4};
            if (i % 2) f.vx = -f.vx;
            s->DefineEspelhado(f.vx < 0);
            figuras.push_back(f);
        }
        box.Redesenha();
        box.CopiaParaTela();
    }

    void Quadro() {
        ++quadro;
        for (Figura& f : figuras) {
            tz::TzSprite& s = *f.s;
            if (s.Left + f.vx < -Lado / 2 || s.Left + f.vx > 640 - Lado / 2) {
                f.vx = -f.vx;
                s.DefineEspelhado(f.vx < 0);
            }
            if (s.Top + f.vy < -Lado / 2 || s.Top + f.vy > 480 - Lado / 2) f.vy = -f.vy;
            s.Left += f.vx;
            s.Top += f.vy;
            if (quadro % 6 == 0) s.DefineFrame((s.Frame + 1) % s.NumFrames());
        }
        box.AtualizaTodos();
        box.CopiaParaTela();
    }
};

void QuadroMotor(benchmark::State& estado) {
    HostVazio host;
    Cena cena(host, static_cast<int>(estado.range(0)));
    for (auto _ : estado) cena.Quadro();
}

// Through the real window, enlarged x2 as on a 1280 x 960 screen.
void QuadroJanela(benchmark::State& estado) {
    tz::JanelaPalco janela(true, {640, 480});
    janela.resize(1280, 960);
    janela.show();
    (void)QTest::qWaitForWindowExposed(&janela);
    Cena cena(janela, static_cast<int>(estado.range(0)));
    for (auto _ : estado) cena.Quadro();
}
// The least any host at x2 must do after the engine: write each window pixel of the frame's
// region once. The regions of 64 frames of the same scene are gathered first (untimed), then
// filled in turn, four bytes a pixel, in a 1280 x 960 picture.
class HostGravador : public HostVazio {
  public:
    QRegion regiao;
    void Transfere(const tz::ImagemIndexada&, int32_t, int32_t, int32_t w, int32_t h, int32_t destX,
                   int32_t destY) override {
        regiao += QRect(2 * destX, 2 * destY, 2 * w, 2 * h) & QRect(0, 0, 1280, 960);
    }
};
void EscritaQuadro(benchmark::State& estado) {
    HostGravador host;
    Cena cena(host, static_cast<int>(estado.range(0)));
    std::vector<QRegion> regioes;
    double pixels = 0;
    for (int i = 0; i < 64; ++i) {
        host.regiao = QRegion();
        cena.Quadro();
        regioes.push_back(host.regiao);
        for (const QRect& r : host.regiao) pixels += double(r.width()) * r.height();
    }
    std::vector<uint32_t> destino(1280 * 960);
    size_t k = 0;
    for (auto _ : estado) {
        for (const QRect& r : regioes[k++ % regioes.size()])
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(destino.data() + static_cast<size_t>(y) * 1280 + r.x(), r.width(),
                            static_cast<uint32_t>(y));
        benchmark::ClobberMemory();
    }
    estado.counters["pixels"] = pixels / 64;
}

BENCHMARK(QuadroMotor)->Name("BM_QuadroMotor")->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(EscritaQuadro)
    ->Name("BM_EscritaQuadro")
    ->Arg(64)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(QuadroJanela)->Name("BM_QuadroJanela")->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// For information: Qt's own way to the same pixels, an indexed QImage with the colour table
// drawn scaled (nearest neighbour) into a window-sized picture, without reaching a window.
void BM_Qt_DrawImageIndexada_1280x960(benchmark::State& estado) {
    const Palco palco;
    QVector<QRgb> tabela(256);
    for (int k = 0; k < 256; ++k)
        tabela[k] = qRgb(palco.tabela[k].Vermelho, palco.tabela[k].Verde, palco.tabela[k].Azul);
    QImage destino(1280, 960, QImage::Format_RGB32);
    for (auto _ : estado) {
        QImage origem(palco.bits.data(), 640, 480, 640, QImage::Format_Indexed8);
        origem.setColorTable(tabela);
        QPainter p(&destino);
        p.drawImage(QRect(0, 0, 1280, 960), origem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Qt_DrawImageIndexada_1280x960)->Unit(benchmark::kMicrosecond);

// --- the ratio table ------------------------------------------------------------------------

constexpr tz::bench::Par Pares[] = {
    {"BM_Apresenta_1x1_640x480", "BM_CopiaSaida_640x480", 3.0},
    {"BM_Apresenta_Ampliada_1280x960", "BM_CopiaSaida_1280x960", 3.0},
    {"BM_Apresenta_Ampliada_1920x1440", "BM_CopiaSaida_1920x1440", 3.0},
    {"BM_QuadroJanela/64", "BM_QuadroMotor/64", 3.0},
    {"BM_QuadroJanela/256", "BM_QuadroMotor/256", 3.0},
    {"BM_EscritaQuadro/64", "BM_QuadroMotor/64", 0},
    {"BM_EscritaQuadro/256", "BM_QuadroMotor/256", 0},
    {"BM_Qt_DrawImageIndexada_1280x960", "BM_CopiaSaida_1280x960", 0},
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return tz::bench::ExecutaComRazoes(argc, argv, Pares, "us");
}
