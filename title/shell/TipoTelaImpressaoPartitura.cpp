#include "title/shell/TipoTelaImpressaoPartitura.h"

#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <cmath>
#include <cstring>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"

namespace tz {

namespace {

// The picture with the colours of its own table; indices past the table are black.
QImage Imagem(const TzBMP& bmp, const TzPAL& paleta) {
    QImage imagem(bmp.Width(), bmp.Height(), QImage::Format_Indexed8);
    if (imagem.isNull()) return imagem;
    QList<QRgb> cores(TzPAL::MaxCores, qRgb(0, 0, 0));
    for (int i = 0; i < paleta.NumCores(); ++i) {
        const EntradaPaleta& e = paleta.Cores()[static_cast<size_t>(i)];
        cores[i] = qRgb(e.Vermelho, e.Verde, e.Azul);
    }
    imagem.setColorTable(cores);
    for (int32_t y = 0; y < bmp.Height(); ++y)
        std::memcpy(imagem.scanLine(y),
                    bmp.Bits() + static_cast<size_t>(y) * static_cast<size_t>(bmp.BytesPorLinha()),
                    static_cast<size_t>(bmp.Width()));
    return imagem;
}

}  // namespace

TfImprimePartitura::TfImprimePartitura(QPrinter& impressora, QWidget* dono)
    : QDialog(dono),
      PrintDialog(DialogoImpressaoSistema),
      Titulo(QString::fromUtf8(TituloTrabalho)),
      impressora_(impressora) {
    setObjectName("fImprimePartitura");
    resize(402, 321);
    Image = new QLabel(this);
    Image->setObjectName("Image");
    Image->setGeometry(36, 16, 105, 105);
    Image->setScaledContents(true);
}

void TfImprimePartitura::Carrega(const std::string& arquivo) {
    TzBMP bmp;
    TzPAL paleta;
    if (!bmp.CarregaArquivo(arquivo, &paleta) || bmp.Width() == 0 || bmp.Height() == 0)
        throw ErroLeitura("Erro na leitura do arquivo " + arquivo);
    QImage imagem = Imagem(bmp, paleta);
    if (imagem.isNull()) throw ErroLeitura("Erro na leitura do arquivo " + arquivo);
    figura_ = std::move(imagem);
    Image->setPixmap(QPixmap::fromImage(figura_));
    Image->update();
}

bool TfImprimePartitura::Imprime() {
    if (figura_.isNull()) throw ErroUso("TfImprimePartitura.Imprime - nenhuma figura carregada");
    // Named before the dialog, which offers the job's title as the name of a PDF file.
    NomeiaTrabalho(impressora_, Titulo);
    if (!PrintDialog(impressora_, parentWidget())) return false;

    // The printable area ("the page") and the sheet, in printer pixels; the page's place on
    // the sheet is what the printer cannot print at its edges.
    const QRect pagina = impressora_.pageRect(QPrinter::DevicePixel).toRect();
    const QRect folha = impressora_.paperRect(QPrinter::DevicePixel).toRect();
    const QRectF paginaMm = impressora_.pageLayout().paintRect(QPageLayout::Millimeter);
    const double resH = pagina.width() / paginaMm.width();
    const double resV = pagina.height() / paginaMm.height();
    const double deslocX = pagina.x() - folha.x(), deslocY = pagina.y() - folha.y();
    const double faixaDireita = folha.width() - (pagina.width() + deslocX);
    const double faixaBaixo = folha.height() - (pagina.height() + deslocY);

    // The margins from the sheet's edges, in the page's coordinates.
    const double esquerda = MargemMilimetros * resH - deslocX;
    const double direita = MargemMilimetros * resH - faixaDireita;
    const double topo = MargemMilimetros * resV - deslocY;
    const double baixo = MargemMilimetros * resV - faixaBaixo;

    const double w = figura_.width(), h = figura_.height();
    double largura = pagina.width() - esquerda - direita;
    double altura = h * largura / w;
    const double disponivel = pagina.height() - topo - baixo;
    if (disponivel < altura) {
        altura = disponivel;
        largura = w * altura / h;
    }
    const QRect destino(static_cast<int>(std::lround(esquerda)),
                        static_cast<int>(std::lround(topo)), static_cast<int>(std::lround(largura)),
                        static_cast<int>(std::lround(altura)));
    if (destino.width() <= 0 || destino.height() <= 0)
        throw ErroImpressao("A folha escolhida é pequena demais para a partitura.");

    TrabalhoImpressao trabalho(impressora_);
    // A plain copy: every pixel of the picture as it is, stretched without smoothing.
    trabalho.Pintor().setRenderHint(QPainter::SmoothPixmapTransform, false);
    trabalho.Pintor().setRenderHint(QPainter::LosslessImageRendering, true);
    trabalho.Pintor().drawImage(destino, figura_);
    trabalho.Conclui();
    return true;
}

}  // namespace tz
