/*
 * Prints a score, exports it as JSON and builds it again from JSON. Showing and exporting both
 * begin by loading the score into an ArquivoXmv through one helper, which turns open and read
 * faults into ErroFormato; building fills the same structure from the description and then writes
 * it out. The commands share no state, a finished one returns 0, and a fault in loading or saving
 * leaves as an exception. Text taken from the score goes through a helper that makes it fit for
 * the terminal.
 */
#include "tools/formatos/ComandosPartitura.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <filesystem>

#include "base/Erros.h"
#include "engine/ArquivoXmv.h"
#include "engine/TActionListItem.h"
#include "platform/CaminhoDisco.h"
#include "tools/formatos/DescricaoPartitura.h"
#include "tools/formatos/ImagemIndexada.h"
#include "tools/formatos/Windows1252.h"

namespace tz::formatos {

namespace fs = std::filesystem;

namespace {

// An open fault gets a message made here from the name; a read fault keeps the reader's own text,
// with no name added.
ArquivoXmv Le(const std::string& nome) {
    try {
        FluxoArquivo fluxo(nome);
        return LeXmv(fluxo, nome);
    } catch (const ErroAberturaArquivo&) {
        throw ErroFormato(nome + ": o arquivo não pode ser aberto");
    } catch (const ErroLeitura& e) {
        throw ErroFormato(e.what());
    }
}

// A text of the file for the terminal; control bytes (a NUL among them) are shown as escapes.
std::string Legivel(const std::string& bytes) {
    std::string s;
    for (const char c : bytes) {
        // Plain char may be signed, so the cast comes first: without it the byte 0xE9 (é) could
        // compare as negative and be printed as an escape.
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
            s += escape;
        } else {
            // Windows-1252 has one byte per character, so converting byte by byte splits nothing.
            s += DeWindows1252(std::string(1, c)).toStdString();
        }
    }
    return s;
}

std::string Legivel(const TextoXmv& t) {
    std::string s = "\"" + Legivel(t.Texto) + "\"";
    if (!t.Sobra.empty()) s += " (e mais " + std::to_string(t.Sobra.size()) + " bytes no campo)";
    return s;
}

}  // namespace

int MostraPartitura(const std::string& arquivo) {
    const ArquivoXmv a = Le(arquivo);
    std::printf("%s: partitura de %zu canais e %u quadros; sprites na pasta %s%s\n",
                arquivo.c_str(), a.Canais.size(), a.NumQuadros, Legivel(a.Pasta).c_str(),
                a.Pasta.Texto == "." ? " (a da partitura)" : "");
    if (!a.NaoUsado.empty())
        std::printf("  bytes não usados no cabeçalho: %zu até o último que não é zero\n",
                    a.NaoUsado.size());
    if (!(a.Texto1 == TextoXmv{}))
        std::printf("  texto não usado 1: %s\n", Legivel(a.Texto1).c_str());
    if (!(a.Texto2 == TextoXmv{}))
        std::printf("  texto não usado 2: %s\n", Legivel(a.Texto2).c_str());
    // The sprite files as the programs find them: from the score's folder, without regard to
    // case.
    std::string pasta = fs::path(arquivo).parent_path().string();
    // A bare file name such as a.xmv has an empty parent path; the dot makes the sprite lookup
    // start in the current folder.
    if (pasta.empty()) pasta = ".";
    for (size_t c = 0; c < a.Canais.size(); ++c) {
        const CanalXmv& canal = a.Canais[c];
        const std::string spr = CaminhoDisco::Resolve(
            TxScore::ArquivoSprite(pasta, a.Pasta.Texto, canal.Arquivo.Texto));
        // With an error code, is_regular_file gives false for a missing or unreachable sprite
        // instead of throwing, so the listing goes on to the next channel.
        std::error_code erro;
        std::printf("  canal %zu %s: sprite %s, %s%s; %s\n", c + 1, Legivel(canal.Nome).c_str(),
                    Legivel(canal.Arquivo).c_str(), spr.c_str(),
                    fs::is_regular_file(spr, erro) ? "" : " (não encontrado)",
                    canal.Transparente != 0 ? "transparente" : "opaco");
    }
    // Without channels or frames there are no cells, and the table heading is left out too.
    if (a.Canais.empty() || a.NumQuadros == 0) return 0;
    std::printf("células (x, y) e figura do sprite (0 mantém a que está):\n");
    for (size_t q = 0; q < a.NumQuadros; ++q) {
        std::printf("  quadro %zu:", q + 1);
        for (size_t c = 0; c < a.Canais.size(); ++c) {
            const CelulaXmv& e = a.Celula(c, q);
            std::printf("%s canal %zu%s (%d, %d) figura %u", c == 0 ? "" : ";", c + 1,
                        e.Oculto != 0 ? " oculto" : "", e.X, e.Y, e.Quadro);
        }
        std::printf("\n");
    }
    return 0;
}

int ExportaPartitura(const std::string& arquivo, const std::string& pasta) {
    const ArquivoXmv a = Le(arquivo);
    std::error_code erro;
    fs::create_directories(pasta, erro);
    if (erro) throw ErroFormato(pasta + ": a pasta não pode ser criada");
    const fs::path json = fs::path(pasta) / "partitura.json";
    const QByteArray bytes = EscreveDescricaoPartitura(a);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier partitura.json as it was.
    QSaveFile f(QString::fromStdString(json.string()));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ErroFormato(json.string() + ": não foi possível gravar");
    std::printf("%zu canais, %u quadros e partitura.json em %s\n", a.Canais.size(), a.NumQuadros,
                pasta.c_str());
    return 0;
}

int MontaPartitura(const std::string& json, const std::string& saida) {
    QFile arquivo(QString::fromStdString(json));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroFormato(json + ": o arquivo não pode ser aberto");
    ArquivoXmv a;
    // A non-empty text is the fault. GravaXmv is reached only after the whole description was
    // accepted, so bad JSON leaves an existing score untouched.
    if (std::string e = LeDescricaoPartitura(arquivo.readAll(), a); !e.empty())
        throw ErroFormato(json + ": " + e);
    try {
        GravaXmv(saida, a);
    } catch (const ErroTiraluz& e) {
        throw ErroFormato(saida + ": " + e.what());
    }
    std::printf("%s: %zu canais, %u quadros\n", saida.c_str(), a.Canais.size(), a.NumQuadros);
    return 0;
}

}  // namespace tz::formatos
