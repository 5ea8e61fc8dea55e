/*
 * Converts a score between its byte layout and an ArquivoXmv. LeXmv takes the fixed header first,
 * uses the two counts in it to size the rest, then reads that rest in one block and walks it with
 * a single pointer. EscreveXmv checks the structure before appending the same fields in the same
 * order, so the two functions must change together. SemNulosNoFim on reading and the zero padding
 * on writing are the two halves of one rule.
 */
#include "ArquivoXmv.h"

#include <algorithm>
#include <array>

#include "base/Erros.h"

namespace tz {

namespace {

constexpr size_t TamanhoTexto = 256;

// Only the zeros at the end go; inner ones stay, so 5 0 7 0 0 gives 5 0 7. A range of nothing but
// zeros gives an empty vector.
std::vector<uint8_t> SemNulosNoFim(const uint8_t* inicio, const uint8_t* fim) {
    while (fim > inicio && fim[-1] == 0) --fim;
    return {inicio, fim};
}

// A text field from the 256 bytes at `p`.
TextoXmv Texto(const uint8_t* p) {
    TextoXmv t;
    const size_t n = p[0];
    t.Texto.assign(reinterpret_cast<const char*>(p + 1), n);
    // The length byte is at most 255, so the start of this range never passes its end; at 255 the
    // range is empty.
    t.Sobra = SemNulosNoFim(p + 1 + n, p + TamanhoTexto);
    return t;
}

int16_t I16(const uint8_t* p) {
    return static_cast<int16_t>(U16(p));
}

void PoeTexto(std::vector<uint8_t>& saida, const TextoXmv& t) {
    // Besides refusing the text, this keeps the length within the one byte pushed below and the
    // unsigned padding count from wrapping round.
    if (t.Texto.size() + t.Sobra.size() > TamanhoTexto - 1)
        throw ErroUso("EscreveXmv - texto de mais de 255 bytes: " + t.Texto);
    saida.push_back(static_cast<uint8_t>(t.Texto.size()));
    saida.insert(saida.end(), t.Texto.begin(), t.Texto.end());
    saida.insert(saida.end(), t.Sobra.begin(), t.Sobra.end());
    // A one-character text with no leftover bytes gets 254 zeros: 1 + 1 + 254 = 256.
    saida.insert(saida.end(), TamanhoTexto - 1 - t.Texto.size() - t.Sobra.size(), 0);
}

}  // namespace

ArquivoXmv LeXmv(Fluxo& fluxo, const std::string& nome) {
    std::array<uint8_t, ArquivoXmv::TamanhoCabecalho> cabecalho;
    if (!fluxo.LeTudo(cabecalho.data(), cabecalho.size()))
        throw ErroLeitura("Partitura incompleta: faltam bytes no arquivo " + nome + ".");
    const uint8_t* c = cabecalho.data();
    const int canais = U16(c + 1028);
    const uint16_t quadros = U16(c + 1030);
    // There are 30 channel slots; refused before a record is read, so nothing of such a file
    // ever reaches the stage.
    if (canais > ArquivoXmv::MaxCanais)
        throw ErroLeitura("Partitura de " + std::to_string(canais) +
                          " canais (o máximo é 30) no arquivo " + nome + ".");
    // For 2 channels of 10 frames this is 2 x (514 + 10 x 7) = 1168 bytes. It is compared with
    // what the stream still holds before the buffer is allocated, so a wrong count costs no
    // memory.
    const int64_t resto =
        ArquivoXmv::Tamanho(canais, quadros) - static_cast<int64_t>(ArquivoXmv::TamanhoCabecalho);
    if (resto > fluxo.Restante())
        throw ErroLeitura("Partitura incompleta: faltam bytes no arquivo " + nome + ".");

    ArquivoXmv a;
    a.Pasta = Texto(c);
    a.NaoUsado = SemNulosNoFim(c + 256, c + 256 + ArquivoXmv::TamanhoNaoUsado);
    a.Texto1 = Texto(c + 516);
    a.Texto2 = Texto(c + 772);
    a.NumQuadros = quadros;

    std::vector<uint8_t> corpo(static_cast<size_t>(resto));
    if (!fluxo.LeTudo(corpo.data(), corpo.size()))
        throw ErroLeitura("Partitura incompleta: faltam bytes no arquivo " + nome + ".");
    const uint8_t* p = corpo.data();
    a.Canais.resize(static_cast<size_t>(canais));
    for (CanalXmv& canal : a.Canais) {
        canal.Nome = Texto(p);
        canal.Arquivo = Texto(p + TamanhoTexto);
        canal.NaoUsado = p[2 * TamanhoTexto];
        canal.Transparente = p[2 * TamanhoTexto + 1];
        p += ArquivoXmv::TamanhoCanal;
    }
    // The cells start where the last channel record ended, so p simply carries on from the loop
    // above.
    a.Celulas.resize(static_cast<size_t>(canais) * quadros);
    for (CelulaXmv& celula : a.Celulas) {
        celula.X = I16(p);
        celula.Y = I16(p + 2);
        celula.Oculto = p[4];
        celula.Quadro = U16(p + 5);
        p += ArquivoXmv::TamanhoCelula;
    }
    return a;
}

std::vector<uint8_t> EscreveXmv(const ArquivoXmv& a) {
    if (a.Canais.size() > ArquivoXmv::MaxCanais)
        throw ErroUso("EscreveXmv - " + std::to_string(a.Canais.size()) +
                      " canais (o máximo é 30)");
    if (a.Celulas.size() != a.Canais.size() * a.NumQuadros)
        throw ErroUso("EscreveXmv - " + std::to_string(a.Celulas.size()) + " células para " +
                      std::to_string(a.Canais.size()) + " canais de " +
                      std::to_string(a.NumQuadros) + " quadros");
    if (a.NaoUsado.size() > ArquivoXmv::TamanhoNaoUsado)
        throw ErroUso("EscreveXmv - mais de 260 bytes não usados no cabeçalho");
    std::vector<uint8_t> saida;
    saida.reserve(static_cast<size_t>(
        ArquivoXmv::Tamanho(static_cast<int64_t>(a.Canais.size()), a.NumQuadros)));
    PoeTexto(saida, a.Pasta);
    saida.insert(saida.end(), a.NaoUsado.begin(), a.NaoUsado.end());
    // The size check at the top keeps this unsigned subtraction from wrapping.
    saida.insert(saida.end(), ArquivoXmv::TamanhoNaoUsado - a.NaoUsado.size(), 0);
    PoeTexto(saida, a.Texto1);
    PoeTexto(saida, a.Texto2);
    PoeU16(saida, static_cast<uint16_t>(a.Canais.size()));
    PoeU16(saida, a.NumQuadros);
    for (const CanalXmv& canal : a.Canais) {
        PoeTexto(saida, canal.Nome);
        PoeTexto(saida, canal.Arquivo);
        saida.push_back(canal.NaoUsado);
        saida.push_back(canal.Transparente);
    }
    for (const CelulaXmv& celula : a.Celulas) {
        // The cast keeps the bit pattern: -1 is written as 0xFFFF, which I16 turns back into -1.
        PoeU16(saida, static_cast<uint16_t>(celula.X));
        PoeU16(saida, static_cast<uint16_t>(celula.Y));
        saida.push_back(celula.Oculto);
        PoeU16(saida, celula.Quadro);
    }
    return saida;
}

// The bytes are complete before GravaArquivo is called, so a score refused with ErroUso never gets
// as far as the file.
void GravaXmv(const std::string& nome, const ArquivoXmv& arquivo) {
    GravaArquivo(nome, EscreveXmv(arquivo));
}

}  // namespace tz
