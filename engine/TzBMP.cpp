/*
 * Turns 8-bit BMP data into a picture in memory and back, and copies clipped rectangles into it.
 * In memory the top row comes first, while the file stores the bottom row first, so loading reads
 * all the rows in one go and then swaps them, and writing walks them backwards. For keyed drawing
 * the picture also caches a layout of its non-key pieces, held with the key colour and destination
 * row width it was built for, and built only on repeated request.
 */
#include "TzBMP.h"

#include <algorithm>
#include <cstring>

#include "Recorte.h"
#include "TzSection.h"
#include "base/Erros.h"

namespace tz {

namespace {
constexpr uint16_t TipoBM = 0x4D42;
constexpr int TamanhoCabecalhoArquivo = 14;
constexpr int TamanhoCabecalhoInfo = 40;

}  // namespace

void TzBMP::DefineTamanho(int32_t largura, int32_t altura) {
    if (largura < 0 || altura < 0 || largura > MaxLargura)
        throw ErroUso("TzBMP.DefineTamanho - tamanho inválido");
    AlteraPixels();
    width_ = largura;
    height_ = altura;
    memoria_.resize(static_cast<size_t>(BytesPorLinha()) * static_cast<size_t>(altura) + Folga);
}

bool TzBMP::CarregaArquivo(const std::string& nome, TzPAL* paleta) {
    FluxoArquivo fluxo(nome);
    return Carrega(fluxo, paleta);
}

bool TzBMP::Carrega(Fluxo& fluxo, TzPAL* paleta) {
    uint8_t arquivo[TamanhoCabecalhoArquivo];
    if (!fluxo.LeTudo(arquivo, sizeof arquivo) || U16(arquivo) != TipoBM) return false;
    uint8_t info[TamanhoCabecalhoInfo];
    if (!fluxo.LeTudo(info, sizeof info)) return false;

    // A negative height in a BMP marks rows stored top-down; read as signed, it falls to the
    // altura < 0 test below.
    const int32_t largura = static_cast<int32_t>(U32(info + 4));
    const int32_t altura = static_cast<int32_t>(U32(info + 8));
    const uint16_t bitsPorPixel = U16(info + 14);
    const uint32_t compressao = U32(info + 16);
    const uint32_t numCores = U32(info + 32);
    const uint32_t inicioPixels = U32(arquivo + 10);

    // Only uncompressed 8-bit pictures stored bottom-up are pictures of this system; the
    // rest is refused before anything changes.
    if (bitsPorPixel != 8 || compressao != 0 || largura < 0 || altura < 0) return false;
    if (largura > MaxLargura) return false;
    if (numCores > TzPAL::MaxCores) return false;

    // A count of 0 stands for the full table of 256. Without a palette the table is simply jumped
    // over, since the pixels are reached through inicioPixels.
    if (paleta != nullptr) {
        const int n = numCores == 0 ? TzPAL::MaxCores : static_cast<int>(numCores);
        if (!paleta->CarregaDeStream(fluxo, n)) return false;
    }

    // File rows are padded to a multiple of 4: 5 pixels take 8 bytes, 8 stay 8. The 64-bit
    // arithmetic keeps the product with a huge altura from overflowing.
    const int64_t linha = (static_cast<int64_t>(largura) + 3) & ~int64_t{3};
    const int64_t tamanho = static_cast<int64_t>(altura) * linha;
    // Checked before DefineTamanho so that a short file whose header claims a huge picture is
    // refused without allocating for it.
    if (static_cast<int64_t>(inicioPixels) + tamanho > fluxo.Tamanho()) return false;
    DefineTamanho(largura, altura);
    if (fluxo.Posiciona(inicioPixels) != static_cast<int64_t>(inicioPixels)) return false;
    if (!fluxo.LeTudo(Bits(), static_cast<size_t>(tamanho))) return false;
    InverteLinhas();
    return true;
}

void TzBMP::InverteLinhas() {
    const size_t linha = static_cast<size_t>(BytesPorLinha());
    if (linha == 0) return;  // rows of no pixels: nothing to swap, however many there are
    // Stopping at half the height leaves an odd middle row in place: of 5 rows, 0 swaps with 4 and
    // 1 with 3.
    for (int32_t i = 0; i < height_ / 2; ++i) {
        uint8_t* a = Bits() + static_cast<size_t>(i) * linha;
        uint8_t* b = Bits() + static_cast<size_t>(height_ - 1 - i) * linha;
        std::swap_ranges(a, a + linha, b);
    }
}

void TzBMP::Preenche(uint8_t indice) {
    AlteraPixels();
    std::fill(memoria_.begin(), memoria_.end() - Folga, indice);
}

// While the picture stays unchanged, the first request for a key and row width is only noted, the
// second builds the layout and later ones reuse it, so a single request does not pay for a build.
// The pointer refers to the cached member: a request with another key or row width empties what it
// points to.
const PedacosOpacos* TzBMP::Pedacos(uint32_t linhaDestino) const {
    const uint8_t chave = CorTransparente();
    const bool mesmos = pedacos_.Chave == chave && pedacos_.LinhaDestino == linhaDestino;
    switch (mesmos ? estadoPedacos_ : EstadoPedacos::Alterado) {
        case EstadoPedacos::Pronto:
            return &pedacos_;
        case EstadoPedacos::NaoSeAplica:
            return nullptr;
        case EstadoPedacos::PedidoUmaVez:
            // A refusal is remembered too, so Monta does not rescan an unsuitable picture at every
            // request: one narrower than 32 pixels, say, or one where over three quarters of the
            // pieces hold a non-key pixel.
            estadoPedacos_ = pedacos_.Monta(memoria_.data(), static_cast<size_t>(BytesPorLinha()),
                                            width_, height_)
                                 ? EstadoPedacos::Pronto
                                 : EstadoPedacos::NaoSeAplica;
            return estadoPedacos_ == EstadoPedacos::Pronto ? &pedacos_ : nullptr;
        case EstadoPedacos::Alterado:
            break;
    }
    pedacos_ = PedacosOpacos{};
    pedacos_.Chave = chave;
    pedacos_.LinhaDestino = linhaDestino;
    estadoPedacos_ = EstadoPedacos::PedidoUmaVez;
    return nullptr;
}

void TzBMP::CopiaBloco(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* origem,
                       int32_t linhaOrigem, int32_t larguraOrigem, int32_t alturaOrigem,
                       int32_t origemX, int32_t origemY) {
    // A block 10 wide at x = -3, taken from origemX 0, becomes 7 columns written at 0 and read
    // from column 3.
    const Recorte r = Recorte::Calcula(x, y, w, h, width_, height_, origemX, origemY, larguraOrigem,
                                       alturaOrigem);
    if (r.Vazio()) return;
    const size_t linha = static_cast<size_t>(BytesPorLinha());
    for (int32_t j = 0; j < r.H; ++j) {
        std::memmove(Bits() + static_cast<size_t>(r.Y + j) * linha + r.X,
                     origem + static_cast<size_t>(r.OrigemY + j) * linhaOrigem + r.OrigemX,
                     static_cast<size_t>(r.W));
    }
}

void TzBMP::CopiaDe(int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& origem,
                    int32_t origemX, int32_t origemY) {
    CopiaBloco(x, y, w, h, origem.Bits(), origem.BytesPorLinha(), origem.Width(), origem.Height(),
               origemX, origemY);
}

void TzBMP::CopiaDaSuperficie(int32_t x, int32_t y, int32_t w, int32_t h,
                              const TzSection& superficie, int32_t origemX, int32_t origemY) {
    CopiaBloco(x, y, w, h, superficie.Bits(), static_cast<int32_t>(superficie.Width()),
               static_cast<int32_t>(superficie.Width()), static_cast<int32_t>(superficie.Height()),
               origemX, origemY);
}

std::vector<uint8_t> EscreveBMP(const TzBMP& bmp, const EntradaPaleta* cores, int numCores) {
    if (numCores < 1 || numCores > TzPAL::MaxCores)
        throw ErroUso("EscreveBMP - a tabela de cores deve ter de 1 a 256 entradas");
    const uint32_t linha = static_cast<uint32_t>(bmp.BytesPorLinha());
    const uint32_t tamanhoPixels = linha * static_cast<uint32_t>(bmp.Height());
    // With 256 colours the pixels start at 14 + 40 + 1024 = 1078.
    const uint32_t inicio = TamanhoCabecalhoArquivo + TamanhoCabecalhoInfo + 4u * numCores;
    std::vector<uint8_t> s;
    s.reserve(inicio + tamanhoPixels);
    PoeU16(s, TipoBM);
    PoeU32(s, inicio + tamanhoPixels);
    PoeU32(s, 0);
    PoeU32(s, inicio);
    PoeU32(s, TamanhoCabecalhoInfo);
    PoeI32(s, bmp.Width());
    PoeI32(s, bmp.Height());
    PoeU16(s, 1);  // planes
    PoeU16(s, 8);  // bits per pixel
    PoeU32(s, 0);  // uncompressed
    PoeU32(s, tamanhoPixels);
    PoeU32(s, 2835);  // 72 dpi
    PoeU32(s, 2835);
    PoeU32(s, static_cast<uint32_t>(numCores));
    PoeU32(s, static_cast<uint32_t>(numCores));
    for (int i = 0; i < numCores; ++i) {
        s.push_back(cores[i].Azul);
        s.push_back(cores[i].Verde);
        s.push_back(cores[i].Vermelho);
        s.push_back(0);
    }
    // The positive height written above declares bottom-up rows, hence the last row first.
    for (int32_t y = bmp.Height() - 1; y >= 0; --y) {
        const uint8_t* p = bmp.Bits() + static_cast<size_t>(y) * linha;
        s.insert(s.end(), p, p + linha);
    }
    return s;
}

void GravaBMP(const std::string& nome, const TzBMP& bmp, const EntradaPaleta* cores, int numCores) {
    // The whole image is built first, so a wrong numCores raises ErroUso before a file is opened.
    GravaArquivo(nome, EscreveBMP(bmp, cores, numCores));
}

}  // namespace tz
