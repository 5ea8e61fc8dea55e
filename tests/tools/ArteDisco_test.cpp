#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <iterator>

#include "engine/TzBMP.h"
#include "tools/disco/CoresArte.h"
#include "tools/disco/IconesDesktop.h"
#include "tools/disco/PaletaDisco.h"
#include "tools/disco/Quantizador.h"
#include "tools/disco/Transicoes.h"
#include "tools/disco/VistasQuarto.h"
#include "util/DiscoCompartilhado.h"
#include "util/Temporario.h"

namespace tz::disco {
namespace {

// The hot spots are invisible: the child finds them only by the object painted under them. So
// each object must be drawn at its spot's rectangle (a little outline may spill over) and
// fill a good part of it.
TEST(ArteDisco, CadaObjetoOcupaOSeuLugarNoQuarto) {
    ASSERT_EQ(ObjetosDoQuarto().size(), 6u + 7u + 8u);
    for (const ObjetoQuarto& o : ObjetosDoQuarto()) {
        SCOPED_TRACE(o.Dica.toStdString());
        QImage img(640, 480, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        o.Desenha(p, o.Rect);
        p.end();
        const QRect dentro = o.Rect.toAlignedRect().adjusted(-3, -3, 3, 3);
        int cobertos = 0, fora = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (qAlpha(img.pixel(x, y)) < 128) continue;
                if (dentro.contains(x, y))
                    ++cobertos;
                else
                    ++fora;
            }
        EXPECT_EQ(fora, 0);
        EXPECT_GT(cobertos, o.Rect.width() * o.Rect.height() * 0.35);
    }
}

// The edge strips that turn the room are 10 pixels wide and as tall as the stage (x 0 to 9, x
// 630 to 639). The band painted for each must lie on exactly its strip, with its arrow inside,
// and no band may be painted where a view has no strip.
TEST(ArteDisco, FaixasDasBordasCobremExatamenteAsTiras) {
    int azul = -1;
    for (int i = 0; i < 256 && azul < 0; ++i)
        if (cor::Q(cor::Azul) == PaletaDisco::Titulo().Cor(static_cast<uint8_t>(i))) azul = i;
    ASSERT_GE(azul, 0);
    struct Caso {
        const char* Fundo;
        bool Esquerda, Direita;
    };
    for (const Caso& c : {Caso{"GE/GEE_bg00.bmp", false, true}, Caso{"GE/GEF_bg00.bmp", true, true},
                          Caso{"GE/GEG_bg00.bmp", true, false}}) {
        SCOPED_TRACE(c.Fundo);
        TzBMP b;
        ASSERT_TRUE(b.CarregaArquivo((teste::DiscoDeDemonstracao() / c.Fundo).string(), nullptr));
        ASSERT_EQ(b.Width(), 640);
        ASSERT_EQ(b.Height(), 480);
        for (const bool direita : {false, true}) {
            const int x0 = direita ? 630 : 0;
            const bool tem = direita ? c.Direita : c.Esquerda;
            // Band pixels in the strip, beside it (30 columns inward) and the strip's others.
            int naTira = 0, aoLado = 0, seta = 0, setaFora = 0;
            for (int y = 0; y < 480; ++y) {
                for (int x = x0; x < x0 + 10; ++x) {
                    if (b.Pixel(x, y) == azul) {
                        ++naTira;
                    } else if (x != (direita ? 630 : 9)) {
                        ++seta;
                        setaFora += y < 216 || y > 264;
                    }
                }
                for (int x = direita ? 600 : 10; x < (direita ? 630 : 40); ++x)
                    aoLado += b.Pixel(x, y) == azul;
            }
            SCOPED_TRACE(direita ? "direita" : "esquerda");
            if (!tem) {
                EXPECT_EQ(naTira, 0);
                continue;
            }
            EXPECT_EQ(aoLado, 0);
            // Every pixel but the inner outline and the arrow is the band's.
            EXPECT_EQ(naTira + seta, 480 * 9);
            EXPECT_GT(seta, 100);
            EXPECT_EQ(setaFora, 0);
        }
    }
}

TEST(ArteDisco, TransicoesTerminamNoObjetoDentroDoQuadro) {
    for (const ObjetoQuarto& o : ObjetosDoQuarto()) {
        if (o.Transicao < 0) continue;
        const QRectF alvo = AlvoDaTransicao(o.Rect);
        SCOPED_TRACE(o.Dica.toStdString());
        EXPECT_TRUE(QRectF(0, 0, 640, 480).contains(alvo));
        EXPECT_TRUE(alvo.contains(o.Rect));
        EXPECT_NEAR(alvo.width() / alvo.height(), 4.0 / 3.0, 1e-9);
    }
}

TEST(Quantizador, CoresDaPaletaFicamEChaveSoParaTransparentes) {
    for (const PaletaDisco* paleta : {&PaletaDisco::Titulo(), &PaletaDisco::Instalador()}) {
        const Quantizador q(paleta->Cores(), PaletaDisco::IndiceChave);
        QImage img(256, 2, QImage::Format_ARGB32);
        for (int i = 0; i < 256; ++i) {
            img.setPixel(i, 0, paleta->Cor(static_cast<uint8_t>(i)).rgb());
            img.setPixel(i, 1, qRgba(255, 0, 255, i));
        }
        const TzBMP b = q.Quantiza(img);
        for (int i = 0; i < 256; ++i) {
            // The key's own colour drawn opaque must not vanish: it takes another entry.
            const uint8_t indice = b.Pixel(i, 0);
            if (i == PaletaDisco::IndiceChave) {
                EXPECT_NE(indice, PaletaDisco::IndiceChave);
            } else {
                EXPECT_EQ(paleta->Cores()[indice], paleta->Cores()[static_cast<size_t>(i)]) << i;
            }
            EXPECT_EQ(b.Pixel(i, 1) == PaletaDisco::IndiceChave, i < 128) << "alfa " << i;
        }
    }
    EXPECT_NE(PaletaDisco::Titulo().Cores(), PaletaDisco::Instalador().Cores());
}

// What the desktop shows of the installed programs: each icon at every size of the theme, the
// scalable one that draws the same picture, and a picture of each program for the software
// centres.
TEST(ArteDisco, IconesDoDesktopEmTodosOsTamanhosEOVetorialIgual) {
    teste::PastaTemporaria t;
    const auto escritos = EscreveArquivosDesktop(t.Caminho().string());
    EXPECT_EQ(escritos.size(), 2 * std::size(LadosIcone) + 4);
    for (const char* id : {IdTitulo, IdJogo}) {
        SCOPED_TRACE(id);
        for (const int lado : LadosIcone) {
            const QImage png(
                QString::fromStdString(t / ("icons/hicolor/" + std::to_string(lado) + "x" +
                                            std::to_string(lado) + "/apps/" + id + ".png")));
            EXPECT_EQ(png.size(), QSize(lado, lado));
        }
        const QImage grande(QString::fromStdString(t / "icons/hicolor/256x256/apps/") + id +
                            ".png");
        QImage svg(256, 256, QImage::Format_ARGB32);
        svg.fill(Qt::transparent);
        {
            QPainter p(&svg);
            QSvgRenderer(QString::fromStdString(t / "icons/hicolor/scalable/apps/") + id + ".svg")
                .render(&p);
        }
        // The same drawing: nearly every pixel within a little of the picture's.
        int iguais = 0;
        for (int y = 0; y < 256; y += 4)
            for (int x = 0; x < 256; x += 4) {
                const QRgb a = grande.pixel(x, y), b = svg.pixel(x, y);
                iguais += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b)) <
                          48;
            }
        EXPECT_GT(iguais, 64 * 64 * 95 / 100);
        EXPECT_EQ(QImage(QString::fromStdString(t / "capturas/") + id + ".png").size(),
                  QSize(640, 480));
    }
}

}  // namespace
}  // namespace tz::disco
