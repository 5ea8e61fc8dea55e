/*
 * Writes and reads the disc's manifest and computes the size and SHA-256 its entries hold. Reading
 * splits the bytes into lines, checks the heading first, and has each later line parsed into an
 * entry and its path checked. Checks report by returned text, where empty means sound, and the
 * first error ends the reading. Entries gather in a local list that replaces the caller's only at
 * the very end.
 */
#include "tools/disco/Manifesto.h"

#include <QCryptographicHash>
#include <fstream>
#include <set>

namespace tz::disco {

namespace {

constexpr const char* Cabecalho = "Tiraluz manifesto 1";
constexpr size_t MaxEntradas = 10000;
// The longest valid entry is 15 + 1 + 64 + 1 + 260 = 341 bytes, so this limit refuses no good
// line.
constexpr size_t MaxLinha = 1024;
constexpr size_t MaxCaminho = 260;
// 15 digits hold any file a disc can carry and never overflow 64 bits.
constexpr size_t MaxDigitos = 15;

// Only ASCII letters change; the bytes of accented letters stay as they are, so paths differing in
// the case of an accent count as different.
std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A path below the disc's root: folders and a name, none empty, "." or "..", no backslash and
// no control character; the programs find files without regard to case, so neither does this.
std::string Caminho(const std::string& c) {
    if (c.empty() || c.size() > MaxCaminho) return "caminho vazio ou longo demais";
    for (char ch : c) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F || ch == '\\') return "caminho com caractere inválido";
    }
    size_t inicio = 0;
    // The comparison includes the end on purpose: after the slash of "GE/" one more turn finds an
    // empty part and refuses the path.
    while (inicio <= c.size()) {
        size_t fim = c.find('/', inicio);
        if (fim == std::string::npos) fim = c.size();
        const std::string parte = c.substr(inicio, fim - inicio);
        if (parte.empty() || parte == "." || parte == "..")
            return "caminho precisa ser relativo à raiz do disco, sem \".\" nem \"..\"";
        inicio = fim + 1;
    }
    return {};
}

// Fills `e` as it goes, so after an error the entry is half written and must be dropped, as
// `LeManifesto` does.
std::string Linha(const std::string& linha, EntradaManifesto& e) {
    const size_t a = linha.find(' ');
    // Only the first two spaces separate fields, so a path may itself contain spaces.
    const size_t b = a == std::string::npos ? a : linha.find(' ', a + 1);
    if (b == std::string::npos) return "precisa de tamanho, soma e caminho";
    const std::string tamanho = linha.substr(0, a);
    if (tamanho.empty() || tamanho.size() > MaxDigitos) return "tamanho inválido";
    e.Tamanho = 0;
    for (char c : tamanho) {
        if (c < '0' || c > '9') return "tamanho inválido";
        e.Tamanho = e.Tamanho * 10 + static_cast<uint64_t>(c - '0');
    }
    e.Soma = linha.substr(a + 1, b - a - 1);
    if (e.Soma.size() != 64) return "a soma precisa ter 64 dígitos hexadecimais";
    for (char c : e.Soma)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return "a soma precisa ter 64 dígitos hexadecimais minúsculos";
    e.Arquivo = linha.substr(b + 1);
    return Caminho(e.Arquivo);
}

}  // namespace

// Keeps the order given and checks nothing: an entry with a bad path or sum is written as it is
// and refused only on reading.
std::string EscreveManifesto(const std::vector<EntradaManifesto>& entradas) {
    std::string s = std::string(Cabecalho) + "\n";
    for (const EntradaManifesto& e : entradas)
        s += std::to_string(e.Tamanho) + " " + e.Soma + " " + e.Arquivo + "\n";
    return s;
}

std::string LeManifesto(const uint8_t* dados, size_t tamanho,
                        std::vector<EntradaManifesto>& saida) {
    if (tamanho > TamanhoMaximoManifesto) return "grande demais para um manifesto";
    std::vector<EntradaManifesto> entradas;
    std::set<std::string> vistos;
    size_t pos = 0;
    for (size_t numero = 1; pos < tamanho; ++numero) {
        size_t fim = pos;
        while (fim < tamanho && dados[fim] != '\n') ++fim;
        std::string linha(reinterpret_cast<const char*>(dados) + pos, fim - pos);
        // Every line the writer makes ends in LF: a last line without it is what is left of a
        // cut file, however whole it looks ("... cdaud" names a file that is not there).
        const bool terminada = fim < tamanho;
        // Steps past the LF. When it was the file's last byte, `pos` equals `tamanho` and the loop
        // ends without an extra empty line; an empty line elsewhere is an error.
        pos = fim + 1;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const std::string qual = "linha " + std::to_string(numero) + ": ";
        const std::string cortada = qual + "termina sem fim de linha (o manifesto foi cortado)";
        if (linha.size() > MaxLinha) return qual + "longa demais";
        if (numero == 1) {
            if (linha != Cabecalho) return qual + "falta \"" + Cabecalho + "\"";
            if (!terminada) return cortada;
            continue;
        }
        EntradaManifesto e;
        if (std::string erro = Linha(linha, e); !erro.empty()) return qual + erro;
        // The set holds lower-case copies just for comparing, so "GE/a.bmp" clashes with
        // "ge/A.BMP" while the entry keeps its own spelling.
        if (!vistos.insert(Minusculas(e.Arquivo)).second)
            return qual + e.Arquivo + " aparece duas vezes";
        if (entradas.size() == MaxEntradas) return qual + "arquivos demais";
        // Checked after the line's content, so a cut line that is also malformed is reported by
        // its more precise error.
        if (!terminada) return cortada;
        entradas.push_back(std::move(e));
    }
    // With no bytes the loop never runs, so emptiness needs its own test. A heading alone is
    // accepted and gives an empty list.
    if (tamanho == 0) return "está vazio";
    saida = std::move(entradas);
    return {};
}

// Reads in 64 KiB blocks, so memory use does not grow with the file. On a read error `tamanho` has
// already changed, while `soma` is set only on success.
bool SomaDoArquivo(const std::filesystem::path& arquivo, uint64_t& tamanho, std::string& soma) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    char bloco[1 << 16];
    tamanho = 0;
    while (f) {
        f.read(bloco, sizeof bloco);
        // The last block is usually short and puts the stream in a failed state, yet its bytes
        // still count, hence the byte count rather than the stream decides.
        const std::streamsize n = f.gcount();
        if (n <= 0) break;
        h.addData(QByteArrayView(bloco, static_cast<qsizetype>(n)));
        tamanho += static_cast<uint64_t>(n);
    }
    // Reaching the end also stops the loop, so only `bad` tells a real read error from a finished
    // file.
    if (f.bad()) return false;
    soma = h.result().toHex().toStdString();
    return true;
}

}  // namespace tz::disco
