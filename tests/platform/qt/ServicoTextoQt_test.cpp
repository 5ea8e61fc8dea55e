/*
 * Checks how font names become installed fonts, how text is measured and drawn into a mask, and
 * how a text object in a box paints that mask with palette colours. The first test compares real
 * family names, so it needs Liberation Sans and DejaVu Sans installed.
 */
#include "platform/qt/ServicoTextoQt.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>

#include "engine/TzBox.h"
#include "engine/TzText.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/qt/FonteQt.h"

namespace tz {
namespace {

TEST(FonteQt, NomesDaPlataformaViramFontesInstaladas) {
    struct Caso {
        std::string nome;
        QString familia;
    };
    const Caso casos[] = {{"Arial", "Liberation Sans"},
                          {"ms sans serif", "DejaVu Sans"},
                          {"MS Sans Serif", "DejaVu Sans"},
                          {"System", "DejaVu Sans"},
                          {"Qualquer Outra", "DejaVu Sans"}};
    for (const Caso& c : casos) {
        TFont f;
        f.Name = c.nome;
        // QFontInfo tells the family really chosen, not the one requested. Names match in any
        // case, and an unknown one falls back to DejaVu Sans.
        EXPECT_EQ(QFontInfo(FonteQt(f)).family(), c.familia) << c.nome;
    }
    TFont f;
    f.DefineSize(10);
    f.Style = estilos::fsBold;
    const QFont q = FonteQt(f);
    // Ten points at 96 dots an inch are 10 × 96 / 72 = 13.3, so 13 whole pixels.
    EXPECT_EQ(q.pixelSize(), 13);
    EXPECT_TRUE(q.bold());
}

TEST(ServicoTextoQt, MedeEDesenhaSemTonsIntermediarios) {
    ServicoTextoQt s;
    TFont f;
    f.Name = "Arial";
    f.DefineSize(15);
    const TamanhoHost t = s.Mede("PAUSA", f);
    EXPECT_GT(t.Largura, 40);
    EXPECT_GT(t.Altura, 15);
    EXPECT_EQ(s.Mede("", f).Largura, 0);
    f.Style = estilos::fsBold;
    EXPECT_GT(s.Mede("PAUSA", f).Largura, t.Largura);

    const MascaraTexto m = s.Desenha("PAUSA", f);
    EXPECT_EQ(m.Largura, s.Mede("PAUSA", f).Largura);
    // `t` was measured before bold was set: bold widens the text but must leave its height alone.
    EXPECT_EQ(m.Altura, t.Altura);
    ASSERT_EQ(m.Cobertura.size(), static_cast<size_t>(m.Largura * m.Altura));
    const auto cobertos = std::count(m.Cobertura.begin(), m.Cobertura.end(), 255);
    const auto vazios = std::count(m.Cobertura.begin(), m.Cobertura.end(), 0);
    EXPECT_GT(cobertos, 50);
    EXPECT_GT(vazios, cobertos);
    // Full and empty pixels together must make up the whole mask; one intermediate value would
    // leave the sum short.
    EXPECT_EQ(cobertos + vazios, static_cast<long>(m.Cobertura.size())) << "no smoothing";
    EXPECT_EQ(s.Desenha("", f).Cobertura.size(), 0u);
}

TEST(ServicoTextoQt, TzTextSoUsaAsDuasCoresMaisProximasDaPaleta) {
    RelogioManual relogio;
    HostNulo host;
    TzBox box(relogio);
    box.DefineDC(&host);
    box.SetBounds(0, 0, 640, 480);
    // The filler is far from both extremes. By squared distance it lies 41800 from black, against
    // 1000 for entry 18, and 63475 from white, against 350 for entry 17.
    std::vector<EntradaPaleta> cores(256, EntradaPaleta{90, 90, 160, 0});
    cores[17] = {250, 245, 240, 0};  // nearest to white
    cores[18] = {30, 0, 10, 0};      // nearest to black
    box.Paleta.DefineCores(cores.data(), 256);
    box.AplicaPaleta();
    ServicoTextoQt servico;
    // The box takes ownership; `t` is only a view into it and is valid while the box keeps the
    // object.
    auto* t = box.Adiciona(std::make_unique<TzText>(servico));
    t->Left = 10;
    t->Top = 20;
    t->DefineTexto("FASE 3");
    box.Redesenha();
    int frente = 0;
    for (int32_t y = 0; y < t->Height; ++y)
        for (int32_t x = 0; x < t->Width; ++x) {
            // The offsets are the text's Left and Top, so the loop covers exactly its rectangle.
            const uint8_t p = box.Superficie().Pixel(10 + x, 20 + y);
            ASSERT_TRUE(p == 17 || p == 18) << int{p};
            frente += p == 18;
        }
    EXPECT_GT(frente, 20);
    // The first pixel to the right stays 0: nothing is painted beyond the width.
    EXPECT_EQ(box.Superficie().Pixel(10 + t->Width, 20), 0);
}

}  // namespace
}  // namespace tz
