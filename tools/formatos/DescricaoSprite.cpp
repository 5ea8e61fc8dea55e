/*
 * Converts a DescricaoSprite to indented JSON and back; the pixels stay in separate pictures that
 * the frames name. Small helpers check one value each (a colour, a whole number, a short name),
 * and the reader applies them from the sprite's own fields down to the points and rectangles of
 * each frame, returning at the first fault with a message that says where it is. It gathers
 * everything in a local description and moves it out at the end, so a failure leaves the caller's
 * object alone.
 */
#include "tools/formatos/DescricaoSprite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <cstdio>

#include "tools/formatos/Windows1252.h"

namespace tz::formatos {

namespace {

QString Hex(const EntradaPaleta& e) {
    // Holds the '#', six digits and the final NUL exactly.
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", e.Vermelho, e.Verde, e.Azul);
    return s;
}

bool Cor(const QJsonValue& v, EntradaPaleta& e) {
    const QString s = v.toString();
    if (!v.isString() || s.size() != 7 || s[0] != '#') return false;
    bool ok = false;
    // For "#ff8000" the number is 0xff8000: shifted by 16 it gives ff, shifted by 8 the cast keeps
    // 80, and unshifted it keeps 00. The fourth member of the entry has no place in the JSON and
    // is set to 0.
    const uint32_t rgb = s.mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    e = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
         0};
    return true;
}

bool Inteiro(const QJsonObject& o, const char* campo, int32_t& saida) {
    const QJsonValue v = o.value(campo);
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // Tested before the cast, which is undefined for a double outside int32_t; 4.5 is refused
    // rather than rounded.
    if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return false;
    saida = static_cast<int32_t>(d);
    return true;
}

// A name as the file stores it: at most 10 bytes in Windows-1252, none of them NUL.
bool Nome(const QJsonObject& o, const char* campo, std::string& saida) {
    const QJsonValue v = o.value(campo);
    if (!v.isString() || !ParaWindows1252(v.toString(), saida)) return false;
    // The length is counted in converted bytes, so é counts as one. A name that is too long is
    // already in saida when this fails; LeDescricao gives up then and drops it.
    return saida.size() <= 10 && saida.find('\0') == std::string::npos;
}

}  // namespace

QByteArray EscreveDescricao(const DescricaoSprite& d) {
    QJsonObject raiz;
    raiz["sprite"] = DeWindows1252(d.Nome);
    raiz["chave"] = d.Chave;
    QJsonArray paleta;
    for (const EntradaPaleta& e : d.Paleta) paleta.append(Hex(e));
    raiz["paleta"] = paleta;
    QJsonArray frames;
    for (const auto& f : d.Frames) {
        QJsonObject o;
        o["nome"] = DeWindows1252(f.Nome);
        // An empty image name marks a frame without pixels. Only such a frame writes its sides,
        // since the reader refuses a picture and sides together.
        if (f.Imagem.empty()) {
            o["largura"] = f.Largura;
            o["altura"] = f.Altura;
        } else {
            o["imagem"] = QString::fromStdString(f.Imagem);
        }
        QJsonArray pontos, rets;
        for (const auto& p : f.Pontos)
            pontos.append(
                QJsonObject{{"nome", DeWindows1252(p.Nome)}, {"x", p.Ponto.X}, {"y", p.Ponto.Y}});
        for (const auto& r : f.Retangulos)
            rets.append(QJsonObject{{"nome", DeWindows1252(r.Nome)},
                                    {"left", r.Rect.Left},
                                    {"top", r.Rect.Top},
                                    {"right", r.Rect.Right},
                                    {"bottom", r.Rect.Bottom}});
        o["pontos"] = pontos;
        o["retangulos"] = rets;
        frames.append(o);
    }
    raiz["frames"] = frames;
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

std::string LeDescricao(const QByteArray& json, DescricaoSprite& saida) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (doc.isNull())
        return "JSON inválido perto do caractere " + std::to_string(erro.offset) + ": " +
               erro.errorString().toStdString();
    if (!doc.isObject()) return "o JSON precisa ser um objeto";
    const QJsonObject raiz = doc.object();
    DescricaoSprite d;
    if (!Nome(raiz, "sprite", d.Nome))
        return "\"sprite\" precisa ser um nome de até 10 caracteres do Windows-1252";
    // Without the field, Chave keeps its default of 255.
    if (raiz.contains("chave")) {
        int32_t chave = 0;
        if (!Inteiro(raiz, "chave", chave) || chave < 0 || chave > 255)
            return "\"chave\" precisa ser um índice de 0 a 255";
        d.Chave = chave;
    }
    const QJsonValue paleta = raiz.value("paleta");
    if (!paleta.isArray() || paleta.toArray().size() > 256)
        return "\"paleta\" precisa ser uma lista de até 256 cores";
    for (const QJsonValue& v : paleta.toArray()) {
        EntradaPaleta e;
        if (!Cor(v, e))
            return "cor " + std::to_string(d.Paleta.size()) + " da paleta não é \"#rrggbb\"";
        d.Paleta.push_back(e);
    }
    const QJsonValue frames = raiz.value("frames");
    if (!frames.isArray()) return "\"frames\" precisa ser uma lista";
    for (const QJsonValue& v : frames.toArray()) {
        const std::string qual = "frame " + std::to_string(d.Frames.size());
        if (!v.isObject()) return qual + " não é um objeto";
        const QJsonObject o = v.toObject();
        DescricaoSprite::Frame f;
        if (!Nome(o, "nome", f.Nome))
            return qual + ": \"nome\" precisa ter até 10 caracteres do Windows-1252";
        // Once the name has been accepted, messages carry it beside the number, as in frame 0
        // (Volt_C); frames are counted from 0.
        const std::string quem = qual + " (" + DeWindows1252(f.Nome).toStdString() + ")";
        // A frame gives either a picture or both its sides, at least one of them 0: 0 by 12 is
        // accepted, 4 by 3 is refused because it would need pixels.
        if (o.contains("imagem")) {
            const QJsonValue imagem = o.value("imagem");
            if (!imagem.isString() || imagem.toString().isEmpty())
                return quem + ": \"imagem\" precisa ser o nome de um arquivo";
            if (o.contains("largura") || o.contains("altura"))
                return quem + ": \"imagem\" ou \"largura\" e \"altura\", não os dois";
            f.Imagem = imagem.toString().toStdString();
        } else {
            // The sides the engine accepts for a frame with no pixels.
            if (!Inteiro(o, "largura", f.Largura) || !Inteiro(o, "altura", f.Altura) ||
                f.Largura < 0 || f.Altura < 0 || f.Largura > 0x7FFFFFF0 ||
                (f.Largura != 0 && f.Altura != 0))
                return quem +
                       ": falta \"imagem\" (sem ela, \"largura\" e \"altura\", uma "
                       "delas 0)";
        }
        // Both lists may be left out, as toArray gives an empty list for a missing value. It does
        // the same for a value of the wrong type, so that is refused here instead of being dropped
        // without a word.
        for (const char* lista : {"pontos", "retangulos"})
            if (o.contains(lista) && !o.value(lista).isArray())
                return quem + ": \"" + lista + "\" precisa ser uma lista";
        for (const QJsonValue& pv : o.value("pontos").toArray()) {
            // An entry that is not an object becomes an empty one, whose missing name then raises
            // the error below; the same goes for rectangles.
            const QJsonObject p = pv.toObject();
            T_SpriteFramePoint ponto;
            if (!Nome(p, "nome", ponto.Nome) || !Inteiro(p, "x", ponto.Ponto.X) ||
                !Inteiro(p, "y", ponto.Ponto.Y))
                return quem + ": ponto precisa de \"nome\", \"x\" e \"y\"";
            f.Pontos.push_back(ponto);
        }
        for (const QJsonValue& rv : o.value("retangulos").toArray()) {
            const QJsonObject r = rv.toObject();
            T_SpriteFrameRect ret;
            if (!Nome(r, "nome", ret.Nome) || !Inteiro(r, "left", ret.Rect.Left) ||
                !Inteiro(r, "top", ret.Rect.Top) || !Inteiro(r, "right", ret.Rect.Right) ||
                !Inteiro(r, "bottom", ret.Rect.Bottom))
                return quem +
                       ": retângulo precisa de \"nome\", \"left\", \"top\", \"right\" e "
                       "\"bottom\"";
            f.Retangulos.push_back(ret);
        }
        d.Frames.push_back(std::move(f));
    }
    saida = std::move(d);
    return {};
}

}  // namespace tz::formatos
