/*
 * Gathers the bytes of each picture in a rich text, checks that they hold the kind of image they
 * claim, and gives a bare DIB the file header of a BMP. ComecaFigura clears the shared picture
 * state, ExecutaFigura notes the kind and wanted size, and DadosFigura and Bin append the data.
 * TerminaFigura then measures the image, stores it in figuras_ and leaves a mark in the text. The
 * header checks are free functions, which ArquivoBmpDeDib uses too.
 */
#include "title/rtf/Leitor.h"

namespace tz::rtf {

namespace leitura {

namespace {

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned first: 0x80 or more shifted by 24 would not fit a signed
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

}  // namespace

// The three results are written only on success, so a caller's values stay as they were on false.
bool ExaminaDib(const std::vector<uint8_t>& d, uint32_t& inicioPixels, int32_t& largura,
                int32_t& altura) {
    if (d.size() < 40) return false;
    const uint32_t tamCabecalho = Le32(d.data());
    // At least 40 bytes of header are needed for the fields below, which reach up to byte 35.
    if (tamCabecalho < 40 || tamCabecalho > d.size()) return false;
    const auto w = static_cast<int32_t>(Le32(d.data() + 4));
    const auto h = static_cast<int32_t>(Le32(d.data() + 8));
    const uint16_t planos = Le16(d.data() + 12);
    const uint16_t bits = Le16(d.data() + 14);
    const uint32_t compressao = Le32(d.data() + 16);
    const uint32_t coresUsadas = Le32(d.data() + 32);
    // A negative height means the rows run from the top down. The lowest int32 has no positive
    // twin to return in altura, so it is refused.
    if (planos != 1 || w <= 0 || h == 0 || h == std::numeric_limits<int32_t>::min()) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const int64_t alturaAbs = h < 0 ? -static_cast<int64_t>(h) : h;
    if (static_cast<int64_t>(w) * alturaAbs > MaxPixelsFigura) return false;
    uint64_t cores = coresUsadas;
    // A count of 0 stands for the full palette, 256 entries at 8 bits. Above 8 bits a palette is
    // optional and 0 means none.
    if (bits <= 8) {
        if (cores == 0) cores = 1u << bits;
        if (cores > (1u << bits)) return false;
    } else if (cores > 256) {
        return false;
    }
    // With a 40-byte header and a full 8-bit palette the pixels start at 40 + 256 * 4 = 1064.
    uint64_t inicio = tamCabecalho + cores * 4;
    if (compressao == 3 && tamCabecalho == 40) inicio += 12;  // the three colour masks
    if (compressao > 3 || inicio > d.size()) return false;
    if (compressao == 0 || compressao == 3) {
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
        // words, so 32 bytes. The subtraction below cannot wrap, since inicio was held to the size
        // above.
        const uint64_t linha = ((static_cast<uint64_t>(w) * bits + 31) / 32) * 4;
        if (linha * static_cast<uint64_t>(alturaAbs) > d.size() - inicio) return false;
    } else if ((compressao == 1 && bits != 8) || (compressao == 2 && bits != 4) || h < 0) {
        // Run-length data goes with one depth each, 8 bits for 1 and 4 bits for 2, and has no
        // top-down form.
        return false;
    }
    inicioPixels = static_cast<uint32_t>(inicio);
    largura = w;
    altura = static_cast<int32_t>(alturaAbs);
    return true;
}

bool TamanhoFigura(TTipoFigura tipo, const std::vector<uint8_t>& b, int32_t& w, int32_t& h) {
    int64_t largura = 0, altura = 0;
    if (tipo == TTipoFigura::Png) {
        static constexpr uint8_t Assinatura[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        // The signature takes 8 bytes and the chunk length 4, so IHDR stands at byte 12 and the
        // two big-endian sides at 16 and 20.
        if (b.size() < 24 || !std::equal(Assinatura, Assinatura + 8, b.begin()) ||
            !std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
            return false;
        largura = Be32(b.data() + 16);
        altura = Be32(b.data() + 20);
    } else if (tipo == TTipoFigura::Jpeg) {
        if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
        // The frame header, past the segments before it.
        size_t i = 2;
        while (i + 4 <= b.size() && largura == 0) {
            if (b[i] != 0xFF) return false;
            const uint8_t marca = b[i + 1];
            // Extra 0xFF bytes may pad the space before a marker.
            if (marca == 0xFF) {
                ++i;
                continue;
            }
            const size_t comprimento = (b[i + 2] << 8) | b[i + 3];
            if (comprimento < 2) return false;
            // C4, C8 and CC lie in the range of the frame headers but are not frames.
            const bool quadro =
                marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
            if (quadro) {
                if (i + 9 > b.size()) return false;
                // Height comes before width, after the precision byte: 01 E0 02 80 reads as 480
                // high and 640 wide.
                altura = (b[i + 5] << 8) | b[i + 6];
                largura = (b[i + 7] << 8) | b[i + 8];
                // Zero is also the loop's sign that no frame was found yet, so it has to stop
                // here.
                if (largura == 0) return false;
            }
            // The length counts its own two bytes but not the marker's two.
            i += 2 + comprimento;
        }
    } else {
        uint32_t inicio = 0;
        int32_t lw = 0, lh = 0;
        if (!ExaminaDib(b, inicio, lw, lh)) return false;
        largura = lw;
        altura = lh;
    }
    // A PNG's sides are 32 bits each; no side of a picture we keep is longer than 65535.
    if (largura <= 0 || altura <= 0 || largura > 65535 || altura > 65535 ||
        largura * altura > MaxPixelsFigura)
        return false;
    w = static_cast<int32_t>(largura);
    h = static_cast<int32_t>(altura);
    return true;
}

// The kind of picture and the size it asks to be shown at.
bool Leitor::ExecutaFigura(Palavra w, int32_t n) {
    const Estado& e = Atual();
    switch (w) {
        case Palavra::Pngblip:
        case Palavra::Jpegblip:
        case Palavra::Dibitmap:
        case Palavra::OutraFigura:
            if (e.Dest == Destino::Figura) {
                // OutraFigura also gets the type Dib below, but this flag keeps its data from
                // being collected or shown.
                figuraMostravel_ = w != Palavra::OutraFigura;
                figura_.Tipo = w == Palavra::Pngblip    ? TTipoFigura::Png
                               : w == Palavra::Jpegblip ? TTipoFigura::Jpeg
                                                        : TTipoFigura::Dib;
            }
            break;
        case Palavra::Picw:
        case Palavra::Pich:
            break;  // the picture's own header gives its size
        case Palavra::Picwgoal:
            goalW_ = n;
            break;
        case Palavra::Pichgoal:
            goalH_ = n;
            break;
        case Palavra::Picscalex:
            escalaX_ = n;
            break;
        case Palavra::Picscaley:
            escalaY_ = n;
            break;
        default:
            return false;
    }
    return true;
}

void Leitor::Bin(int32_t n) {
    // The raw bytes may contain braces and backslashes, so p_ passes them even in a skipped group.
    const size_t resta = static_cast<size_t>(fim_ - p_);
    size_t conta = n > 0 ? static_cast<size_t>(n) : 0;
    if (conta > resta) {
        Aviso("\\bin de " + std::to_string(n) + " bytes com só " + std::to_string(resta) +
              " no arquivo: lido até o fim");
        conta = resta;
    }
    const uint8_t* dados = p_;
    p_ += conta;
    if (pular_ > 0) return;
    if (fallback_ > 0) {
        // A whole binary run counts as one fallback character.
        --fallback_;
        return;
    }
    if (Atual().Dest == Destino::Figura && figuraMostravel_) {
        // A hex digit still waiting for its pair must not join one that comes after the binary
        // bytes.
        meioByte_ = -1;
        figura_.Bytes.insert(figura_.Bytes.end(), dados, dados + conta);
    }
}

void Leitor::DadosFigura() {
    const uint8_t* q = p_;
    while (q < fim_ && *q != '\\' && *q != '{' && *q != '}') ++q;
    if (figuraMostravel_) {
        for (const uint8_t* r = p_; r < q; ++r) {
            // A digit waits in meioByte_, even across calls, until its pair comes: '4' then 'D'
            // gives 4 * 16 + 13 = 77. Line breaks between them do no harm.
            const int v = Hex(*r);
            if (v < 0) {
                if (!Espaco(*r) && !avisouHex_) {
                    Aviso("caractere que não é hexadecimal nos dados de uma figura, byte " +
                          std::to_string(r - inicio_) + ": ignorado");
                    avisouHex_ = true;
                }
                continue;
            }
            if (meioByte_ < 0) {
                meioByte_ = v;
            } else {
                figura_.Bytes.push_back(static_cast<uint8_t>(meioByte_ * 16 + v));
                meioByte_ = -1;
            }
        }
    }
    p_ = q;
}

void Leitor::ComecaFigura() {
    figuraAberta_ = true;
    // Until a word names a kind that can be shown, data is passed over.
    figuraMostravel_ = false;
    figura_ = TFiguraRtf{};
    meioByte_ = -1;
    goalW_ = goalH_ = 0;
    escalaX_ = escalaY_ = 100;
}

void Leitor::TerminaFigura() {
    // Both the closing brace and the end of the input may lead here; the flag lets one picture end
    // once.
    if (!figuraAberta_) return;
    figuraAberta_ = false;
    if (!figuraMostravel_) return;  // metafiles and the like: nothing is drawn
    int32_t w = 0, h = 0;
    if (!TamanhoFigura(figura_.Tipo, figura_.Bytes, w, h)) {
        Aviso("uma figura de " + std::to_string(figura_.Bytes.size()) +
              " bytes não é a imagem que diz ser ou tem um tamanho falso: não foi mostrada");
        return;
    }
    // The size it asks for, or its own at 96 pixels an inch, scaled; one that no page holds
    // leaves the picture at its own size.
    const int64_t baseW = goalW_ > 0 ? goalW_ : static_cast<int64_t>(w) * 15;
    const int64_t baseH = goalH_ > 0 ? goalH_ : static_cast<int64_t>(h) * 15;
    // At 1440 twips an inch a pixel is 15 twips, so 100 pixels without a goal are 1500, and 750 at
    // a scale of 50. The 64-bit product holds even extreme parameters.
    const int64_t tw = baseW * (escalaX_ > 0 ? escalaX_ : 100) / 100;
    const int64_t th = baseH * (escalaY_ > 0 ? escalaY_ : 100) / 100;
    if (tw > 0 && th > 0 && tw <= MaxTwips && th <= MaxTwips) {
        figura_.LarguraTwips = static_cast<int32_t>(tw);
        figura_.AlturaTwips = static_cast<int32_t>(th);
    } else {
        Aviso("uma figura pede " + std::to_string(tw) + " x " + std::to_string(th) +
              " twips: mostrada no seu próprio tamanho");
    }
    figura_.LarguraPixels = w;
    figura_.AlturaPixels = h;
    figura_.Bytes.shrink_to_fit();
    figuras_.push_back(std::move(figura_));
    figura_ = TFiguraRtf{};
    ++resultado_.Figuras;
    // The picture takes its place in the text of the paragraph around it.
    PoeTexto(std::string_view(&MarcaFigura, 1));
}

}  // namespace leitura

std::vector<uint8_t> ArquivoBmpDeDib(const std::vector<uint8_t>& dib) {
    uint32_t inicio = 0;
    int32_t w = 0, h = 0;
    if (!leitura::ExaminaDib(dib, inicio, w, h) ||
        dib.size() > std::numeric_limits<uint32_t>::max() - 14)
        return {};
    // The vector starts zeroed, which leaves the reserved bytes 6 to 9 at 0.
    std::vector<uint8_t> arquivo(14);
    const auto poe32 = [&](size_t em, uint32_t v) {
        for (int i = 0; i < 4; ++i) arquivo[em + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    arquivo[0] = 'B';
    arquivo[1] = 'M';
    poe32(2, static_cast<uint32_t>(14 + dib.size()));
    // This offset counts from the start of the file: 14 + 1064 = 1078 for the full 8-bit palette.
    poe32(10, 14 + inicio);
    arquivo.insert(arquivo.end(), dib.begin(), dib.end());
    return arquivo;
}

}  // namespace tz::rtf
