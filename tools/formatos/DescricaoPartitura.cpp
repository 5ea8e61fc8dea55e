/*
 * Converts a score between ArquivoXmv and JSON text, in both directions. Writing builds a JSON
 * tree with a mark in place of each channel's cells, prints it, then swaps the marks for cells
 * laid out one to a line. Reading stops at the first fault; the frame count has to be read before
 * the channels, because each cell list is measured against it. The cells go into one list, channel
 * after channel, and the caller's score is replaced only at the end.
 */
#include "tools/formatos/DescricaoPartitura.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cctype>
#include <cmath>

#include "tools/formatos/Windows1252.h"

namespace tz::formatos {

namespace {

QString Hex(const std::vector<uint8_t>& bytes) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size()))
                                   .toHex());
}

// Hex pairs, at most `maximo` bytes; the NUL bytes at the end are what the writer puts there
// anyway, so they are dropped as the reader drops them.
bool DeHex(const QJsonValue& v, size_t maximo, std::vector<uint8_t>& saida) {
    if (!v.isString()) return false;
    const QString s = v.toString();
    if (s.size() % 2 != 0) return false;
    // fromHex skips characters that are not hex digits, so they have to be refused first. The 0x7F
    // test comes before isxdigit, which is defined only for values that fit an unsigned char (and
    // EOF).
    for (QChar c : s)
        if (c.unicode() > 0x7F || !std::isxdigit(c.unicode())) return false;
    const QByteArray b = QByteArray::fromHex(s.toLatin1());
    // The limit counts the bytes as written, before the zeros are cut: with a maximum of 255, 256
    // zero bytes are refused though nothing would remain of them. "0100" gives the single byte 01.
    if (static_cast<size_t>(b.size()) > maximo) return false;
    saida.assign(b.begin(), b.end());
    while (!saida.empty() && saida.back() == 0) saida.pop_back();
    return true;
}

QJsonValue Texto(const TextoXmv& t) {
    if (t.Sobra.empty()) return DeWindows1252(t.Texto);
    return QJsonObject{{"texto", DeWindows1252(t.Texto)}, {"sobra", Hex(t.Sobra)}};
}

// A text of the file: a string, or {"texto", "sobra"}; at most 255 bytes with what follows it.
bool LeTexto(const QJsonValue& v, TextoXmv& t) {
    // Filled apart from t, so that a refused text leaves t as it was.
    TextoXmv lido;
    QJsonValue texto = v;
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        texto = o.value("texto");
        if (o.contains("sobra") && !DeHex(o.value("sobra"), 255, lido.Sobra)) return false;
    }
    if (!texto.isString() || !ParaWindows1252(texto.toString(), lido.Texto)) return false;
    // Text and sobra share one field: 250 bytes of text leave room for 5 of sobra.
    if (lido.Texto.size() + lido.Sobra.size() > 255) return false;
    t = std::move(lido);
    return true;
}

// Takes whole numbers only, both limits included: 3.0 passes, 3.5 does not. The range is tested
// before the cast, since casting a double that does not fit int32_t is undefined.
bool Inteiro(const QJsonValue& v, double minimo, double maximo, int32_t& saida) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < minimo || d > maximo) return false;
    saida = static_cast<int32_t>(d);
    return true;
}

// Stands for a channel's cells in the document until they are written out by hand. No text of a
// file can hold it: its first character has no byte in Windows-1252.
QString Marca(size_t canal) {
    return QChar(0x4E2D) + QString::number(canal);
}

const char* const ErroTexto = "precisa ser um texto de até 255 caracteres do Windows-1252";

}  // namespace

QByteArray EscreveDescricaoPartitura(const ArquivoXmv& a) {
    QJsonObject raiz;
    raiz["pasta"] = Texto(a.Pasta);
    if (!a.NaoUsado.empty()) raiz["nao_usado"] = Hex(a.NaoUsado);
    if (!(a.Texto1 == TextoXmv{})) raiz["texto1"] = Texto(a.Texto1);
    if (!(a.Texto2 == TextoXmv{})) raiz["texto2"] = Texto(a.Texto2);
    raiz["quadros"] = a.NumQuadros;
    QJsonArray canais;
    for (size_t c = 0; c < a.Canais.size(); ++c) {
        const CanalXmv& canal = a.Canais[c];
        QJsonObject o;
        o["nome"] = Texto(canal.Nome);
        o["sprite"] = Texto(canal.Arquivo);
        o["transparente"] = canal.Transparente;
        if (canal.NaoUsado != 0) o["byte_nao_usado"] = canal.NaoUsado;
        o["celulas"] = Marca(c);
        canais.append(o);
    }
    raiz["canais"] = canais;
    // The cells go one to a line, in place of the marks.
    QByteArray json = QJsonDocument(raiz).toJson(QJsonDocument::Indented);
    for (size_t c = 0; c < a.Canais.size(); ++c) {
        QByteArray linhas = "[";
        for (size_t q = 0; q < a.NumQuadros; ++q) {
            const CelulaXmv& e = a.Celula(c, q);
            // The 16 spaces are one step deeper than the channel's fields, which Qt's indented
            // output puts at 12 (root, list and object, 4 each); the closing bracket goes back to
            // 12.
            linhas += (q == 0 ? "\n" : ",\n") + QByteArray(16, ' ') + "[" +
                      QByteArray::number(e.X) + ", " + QByteArray::number(e.Y) + ", " +
                      QByteArray::number(e.Oculto) + ", " + QByteArray::number(e.Quadro) + "]";
        }
        if (a.NumQuadros > 0) linhas += "\n" + QByteArray(12, ' ');
        linhas += "]";
        // The quotes are part of the search, so the mark of channel 1 does not match inside that
        // of channel 10, and the list replaces the whole JSON string.
        json.replace("\"" + Marca(c).toUtf8() + "\"", linhas);
    }
    return json;
}

std::string LeDescricaoPartitura(const QByteArray& json, ArquivoXmv& saida) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (doc.isNull())
        return "JSON inválido perto do caractere " + std::to_string(erro.offset) + ": " +
               erro.errorString().toStdString();
    if (!doc.isObject()) return "o JSON precisa ser um objeto";
    const QJsonObject raiz = doc.object();
    ArquivoXmv a;
    // A missing field comes back as an undefined value and fails the type test, so the fields read
    // without a contains test are required.
    if (!LeTexto(raiz.value("pasta"), a.Pasta)) return std::string("\"pasta\" ") + ErroTexto;
    if (raiz.contains("nao_usado") &&
        !DeHex(raiz.value("nao_usado"), ArquivoXmv::TamanhoNaoUsado, a.NaoUsado))
        return "\"nao_usado\" precisa ser hexadecimal de até 260 bytes";
    if (raiz.contains("texto1") && !LeTexto(raiz.value("texto1"), a.Texto1))
        return std::string("\"texto1\" ") + ErroTexto;
    if (raiz.contains("texto2") && !LeTexto(raiz.value("texto2"), a.Texto2))
        return std::string("\"texto2\" ") + ErroTexto;
    int32_t quadros = 0;
    if (!Inteiro(raiz.value("quadros"), 0, 65535, quadros))
        return "\"quadros\" precisa ser um número de 0 a 65535";
    a.NumQuadros = static_cast<uint16_t>(quadros);
    const QJsonValue canais = raiz.value("canais");
    if (!canais.isArray() || canais.toArray().size() > ArquivoXmv::MaxCanais)
        return "\"canais\" precisa ser uma lista de até 30 canais";
    for (const QJsonValue& v : canais.toArray()) {
        const std::string qual = "canal " + std::to_string(a.Canais.size() + 1);
        if (!v.isObject()) return qual + " não é um objeto";
        const QJsonObject o = v.toObject();
        CanalXmv canal;
        int32_t byte = 0;
        if (!LeTexto(o.value("nome"), canal.Nome)) return qual + ": \"nome\" " + ErroTexto;
        if (!LeTexto(o.value("sprite"), canal.Arquivo)) return qual + ": \"sprite\" " + ErroTexto;
        if (!Inteiro(o.value("transparente"), 0, 255, byte))
            return qual + ": \"transparente\" precisa ser um byte (0 opaco, outro transparente)";
        canal.Transparente = static_cast<uint8_t>(byte);
        // Cleared because it still holds the transparency; a channel without the field must get 0.
        byte = 0;
        if (o.contains("byte_nao_usado") && !Inteiro(o.value("byte_nao_usado"), 0, 255, byte))
            return qual + ": \"byte_nao_usado\" precisa ser um byte";
        canal.NaoUsado = static_cast<uint8_t>(byte);
        const QJsonValue celulas = o.value("celulas");
        // With exactly this many cells for each channel, the cells of the channels already stored
        // number Canais.size() * NumQuadros, which the position worked out below relies on.
        if (!celulas.isArray() || celulas.toArray().size() != quadros)
            return qual + ": \"celulas\" precisa ser uma lista de " + std::to_string(quadros) +
                   " células";
        for (const QJsonValue& cv : celulas.toArray()) {
            // The current channel is not in Canais yet, so the product counts only the cells of
            // earlier ones. With 2 frames, 3 cells read and 1 channel stored, 3 - 1 * 2 + 1 names
            // cell 2.
            const std::string qualCelula =
                qual + ", célula " +
                std::to_string(a.Celulas.size() - (a.Canais.size() * a.NumQuadros) + 1);
            const QJsonArray c = cv.toArray();
            int32_t x, y, oculto, figura;
            // The tests stop at the first failure, so the four numbers are used only when all have
            // been set. The ranges are those of the types they are cast to below.
            if (!cv.isArray() || c.size() != 4 || !Inteiro(c[0], -32768, 32767, x) ||
                !Inteiro(c[1], -32768, 32767, y) || !Inteiro(c[2], 0, 255, oculto) ||
                !Inteiro(c[3], 0, 65535, figura))
                return qualCelula +
                       ": precisa ser [x, y, oculto, figura] (x e y de -32768 a 32767, oculto "
                       "de 0 a 255, figura de 0 a 65535)";
            a.Celulas.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 static_cast<uint8_t>(oculto), static_cast<uint16_t>(figura)});
        }
        a.Canais.push_back(std::move(canal));
    }
    saida = std::move(a);
    return {};
}

}  // namespace tz::formatos
