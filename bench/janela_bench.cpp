// Presenting the whole 640 x 480 stage: the palette conversion of the 8-bit surface and the
// repaint of the window, at 1:1 and enlarged; one game tick is 67 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <array>
#include <vector>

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
void BM_Apresenta_Ampliada_2560x1440(benchmark::State& s) {
    Apresenta(s, true, 2560, 1440);
}
void BM_Apresenta_Reduzida_480x360(benchmark::State& s) {
    Apresenta(s, true, 480, 360);
}
BENCHMARK(BM_Apresenta_1x1_640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apresenta_Ampliada_1280x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apresenta_Ampliada_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apresenta_Ampliada_2560x1440)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apresenta_Reduzida_480x360)->Unit(benchmark::kMillisecond);

// The peer: Qt's own way to the same pixels, an indexed QImage with the colour table drawn
// scaled (nearest neighbour) into a window-sized picture, without reaching a window.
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
BENCHMARK(BM_Qt_DrawImageIndexada_1280x960)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
