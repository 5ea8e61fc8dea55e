/*
 * Converts between the engine's 8-bit bitmaps and QImage, and reads and writes PNG. ParaQImage and
 * ParaIndices are the two directions: the first pads the colour table to 256 entries, and the
 * second compares only as many entries as the palette has, so an image from the first returns with
 * its indices unchanged. PaletaPorNome supplies a palette from a fixed name or from a file.
 */
#include "tools/formatos/ImagemIndexada.h"

#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cctype>

#include "base/Erros.h"
#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "tools/disco/PaletaDisco.h"
#include "tools/disco/Quantizador.h"

namespace tz::formatos {

QImage ParaQImage(const TzBMP& bmp, const std::vector<EntradaPaleta>& paleta) {
    QImage img(bmp.Width(), bmp.Height(), QImage::Format_Indexed8);
    QList<QRgb> tabela;
    for (const EntradaPaleta& e : paleta) tabela.append(qRgb(e.Vermelho, e.Verde, e.Azul));
    // Indices past a short table still need a colour to be written.
    while (tabela.size() < 256) tabela.append(qRgb(0, 0, 0));
    img.setColorTable(tabela);
    // Rows are copied one at a time because the two formats can pad their lines to different
    // lengths.
    for (int y = 0; y < bmp.Height(); ++y)
        std::copy_n(bmp.Bits() + static_cast<size_t>(y) * bmp.BytesPorLinha(), bmp.Width(),
                    img.scanLine(y));
    return img;
}

TzBMP ParaIndices(const QImage& imagem, const std::vector<EntradaPaleta>& paleta, int chave) {
    if (imagem.format() == QImage::Format_Indexed8 &&
        imagem.colorTable().size() >= static_cast<qsizetype>(paleta.size())) {
        bool igual = true;
        const QList<QRgb> tabela = imagem.colorTable();
        // Alpha is ignored and extra table entries are not looked at. An empty palette matches any
        // indexed image here, while the path below refuses it.
        for (size_t i = 0; i < paleta.size() && igual; ++i)
            igual = qRed(tabela[i]) == paleta[i].Vermelho && qGreen(tabela[i]) == paleta[i].Verde &&
                    qBlue(tabela[i]) == paleta[i].Azul;
        if (igual) {
            TzBMP bmp(imagem.width(), imagem.height());
            bmp.Preenche(0);
            for (int y = 0; y < imagem.height(); ++y)
                std::copy_n(imagem.constScanLine(y), imagem.width(),
                            bmp.Bits() + static_cast<size_t>(y) * bmp.BytesPorLinha());
            return bmp;
        }
    }
    if (paleta.empty()) throw ErroFormato("a paleta está vazia");
    // Entries past a short palette repeat its first colour, so they are never nearer.
    std::array<EntradaPaleta, 256> cores;
    cores.fill(paleta.front());
    // The array holds 256 entries, so the palette must not have more.
    std::copy(paleta.begin(), paleta.end(), cores.begin());
    // A key outside the palette would name a filler entry: with 16 colours, key 255 becomes -1,
    // while key 15 is kept.
    const int k = chave < static_cast<int>(paleta.size()) ? chave : -1;
    return disco::Quantizador(cores, k).Quantiza(imagem);
}

// The fixed names are matched first and with exact case, the extensions in either case. A file
// gives only its first NumCores entries, not the whole table.
std::vector<EntradaPaleta> PaletaPorNome(const std::string& nome) {
    const auto daTabela = [](const disco::PaletaDisco& p) {
        return std::vector<EntradaPaleta>(p.Cores().begin(), p.Cores().end());
    };
    if (nome == "titulo") return daTabela(disco::PaletaDisco::Titulo());
    if (nome == "instalador") return daTabela(disco::PaletaDisco::Instalador());
    const auto termina = [&](const char* ext) {
        std::string n = nome;
        std::transform(n.begin(), n.end(), n.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The size test comes first because size() - 4 would wrap round for a shorter name.
        return n.size() >= 4 && n.compare(n.size() - 4, 4, ext) == 0;
    };
    TzPAL pal;
    // Only a failed open is translated here; the ErroFormato thrown inside passes through with its
    // own message.
    try {
        if (termina(".bmp")) {
            TzBMP bmp;
            if (!bmp.CarregaArquivo(nome, &pal)) throw ErroFormato(nome + ": bitmap danificado");
        } else if (termina(".spr")) {
            TzSprite s;
            if (!s.CarregaArquivo(nome) || !s.Paleta().TemPaleta())
                throw ErroFormato(nome + ": sprite danificado ou sem paleta");
            return {s.Paleta().Cores().begin(), s.Paleta().Cores().begin() + s.Paleta().NumCores()};
        } else if (termina(".zmv")) {
            TzFile f;
            if (!f.Abre(nome) || !f.Paleta.TemPaleta())
                throw ErroFormato(nome + ": filme danificado ou sem paleta");
            return {f.Paleta.Cores().begin(), f.Paleta.Cores().begin() + f.Paleta.NumCores()};
        } else {
            throw ErroFormato(nome +
                              ": paleta desconhecida (use titulo, instalador ou um "
                              "arquivo .bmp, .spr ou .zmv)");
        }
    } catch (const ErroAberturaArquivo&) {
        throw ErroFormato(nome + ": o arquivo não pode ser aberto");
    }
    return {pal.Cores().begin(), pal.Cores().begin() + pal.NumCores()};
}

QImage CarregaPng(const std::string& arquivo) {
    QImageReader leitor(QString::fromStdString(arquivo));
    QImage img = leitor.read();
    if (img.isNull())
        throw ErroFormato(arquivo + ": não é uma imagem legível (" +
                          leitor.errorString().toStdString() + ")");
    return img;
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed write leaves
// an earlier picture as it was.
void GravaPng(const QImage& imagem, const std::string& arquivo) {
    QSaveFile f(QString::fromStdString(arquivo));
    if (!f.open(QIODevice::WriteOnly) || !imagem.save(&f, "PNG") || !f.commit())
        throw ErroFormato(arquivo + ": não foi possível gravar");
}

}  // namespace tz::formatos
