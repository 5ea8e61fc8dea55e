#include "tools/disco/VerificadorDisco.h"

#include <cstdio>
#include <fstream>

#include "base/Erros.h"
#include "engine/TzBMP.h"
#include "engine/TzFile.h"
#include "engine/TzPAL.h"
#include "engine/TzSprite.h"
#include "tools/disco/AchaArquivo.h"
#include "tools/disco/CodificadorVideo.h"
#include "tools/disco/ExameArquivos.h"
#include "tools/disco/Wave.h"

namespace tz::disco {

namespace {

bool LeBytes(const std::filesystem::path& caminho, std::vector<uint8_t>& bytes) {
    std::ifstream f(caminho, std::ios::binary | std::ios::ate);
    if (!f) return false;
    const std::streamoff tamanho = f.tellg();
    if (tamanho < 0) return false;
    bytes.resize(static_cast<size_t>(tamanho));
    f.seekg(0);
    return static_cast<bool>(f.read(reinterpret_cast<char*>(bytes.data()), tamanho));
}

std::string Tamanho(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// The name of page n of a book whose page 00 is `primeira` (…_bg00.bmp).
std::string Pagina(const std::string& primeira, int n) {
    char dois[16];
    std::snprintf(dois, sizeof dois, "%.2d", n);
    std::string s = primeira;
    s.replace(s.size() - 6, 2, dois);
    return s;
}

}  // namespace

std::string Descreve(const Problema& p) {
    return p.Arquivo + ": " + p.Descricao + " (usado por: " + p.UsadoPor + ")";
}

std::vector<Problema> VerificadorDisco::Verifica(const std::vector<Necessidade>& necessidades) {
    vistos_ = 0;
    std::vector<Problema> problemas;
    for (const Necessidade& n : necessidades) Uma(n, problemas);
    return problemas;
}

void VerificadorDisco::Uma(const Necessidade& n, std::vector<Problema>& saida) {
    const auto caminho = AchaArquivo(raiz_, n.Arquivo);
    ++vistos_;
    if (!caminho) {
        saida.push_back({n.Arquivo, "não existe", n.UsadoPor});
        return;
    }
    std::string erro;
    try {
        switch (n.tipo) {
            case Necessidade::Tipo::Fundo:
                erro = Fundo(*caminho, n);
                break;
            case Necessidade::Tipo::Paginas: {
                erro = Fundo(*caminho, n);
                // Further pages are optional, but a page that is there is shown.
                for (int i = 1; i < 100; ++i) {
                    const std::string nome = Pagina(n.Arquivo, i);
                    const auto outra = AchaArquivo(raiz_, nome);
                    if (!outra) break;
                    ++vistos_;
                    const std::string e = Fundo(*outra, n);
                    if (!e.empty()) saida.push_back({nome, e, n.UsadoPor});
                }
                break;
            }
            case Necessidade::Tipo::Sprite:
                erro = Sprite(*caminho, n);
                break;
            case Necessidade::Tipo::Filme:
                erro = Filme(*caminho, n);
                break;
            case Necessidade::Tipo::Som: {
                std::vector<uint8_t> b;
                InfoWave info;
                erro =
                    LeBytes(*caminho, b) ? LeWave(b.data(), b.size(), info) : "não pode ser lido";
                break;
            }
            case Necessidade::Tipo::Video:
                erro = ExaminaFilmeVideo(caminho->string(), n.Largura, n.Altura, 20.0, 40.0);
                break;
            case Necessidade::Tipo::Texto: {
                std::vector<uint8_t> b;
                if (!LeBytes(*caminho, b))
                    erro = "não pode ser lido";
                else if (b.empty())
                    erro = "está vazio";
                break;
            }
        }
    } catch (const ErroTiraluz& e) {
        erro = e.what();
    }
    if (!erro.empty()) saida.push_back({n.Arquivo, erro, n.UsadoPor});
}

std::string VerificadorDisco::Fundo(const std::filesystem::path& caminho, const Necessidade& n) {
    std::vector<uint8_t> b;
    if (!LeBytes(caminho, b)) return "não pode ser lido";
    InfoBmp info;
    if (std::string e = ExaminaBmp(b.data(), b.size(), info); !e.empty()) return e;
    TzBMP bmp;
    TzPAL paleta;
    if (!bmp.CarregaArquivo(caminho.string(), &paleta)) return "não carrega como bitmap";
    if (bmp.Width() != n.Largura || bmp.Height() != n.Altura)
        return "tem " + Tamanho(bmp.Width(), bmp.Height()) + " pixels (precisa de " +
               Tamanho(n.Largura, n.Altura) + ")";
    return {};
}

std::string VerificadorDisco::Sprite(const std::filesystem::path& caminho, const Necessidade& n) {
    TzSprite sprite;
    const bool inteiro = sprite.CarregaArquivo(caminho.string());
    if (!inteiro) return "está cortado ou danificado";
    if (sprite.NumFrames() == 0) return "não é um arquivo de sprite ou não tem frames";
    std::string faltam, semPonto;
    for (const std::string& nome : n.Frames) {
        const T_SpriteFrame* achado = nullptr;
        for (const auto& f : sprite.Frames())
            if (f->Nome == nome) {
                achado = f.get();
                break;
            }
        if (achado == nullptr) {
            faltam += (faltam.empty() ? "" : ", ") + ("\"" + nome + "\"");
            continue;
        }
        if (!n.PontoZero) continue;
        bool temPonto = false;
        for (const auto& p : achado->Points) temPonto = temPonto || p.Nome == "0";
        if (!temPonto) semPonto += (semPonto.empty() ? "" : ", ") + ("\"" + nome + "\"");
    }
    if (!faltam.empty()) return "faltam os frames " + faltam;
    if (!semPonto.empty()) return "os frames " + semPonto + " não têm o ponto \"0\"";
    return {};
}

std::string VerificadorDisco::Filme(const std::filesystem::path& caminho, const Necessidade& n) {
    std::vector<uint8_t> b;
    if (!LeBytes(caminho, b)) return "não pode ser lido";
    InfoZmv info;
    if (std::string e = ExaminaZmv(b.data(), b.size(), info); !e.empty()) return e;
    if (info.Largura > static_cast<uint32_t>(n.Largura) ||
        info.Altura > static_cast<uint32_t>(n.Altura))
        return "tem quadros de " +
               Tamanho(static_cast<int>(info.Largura), static_cast<int>(info.Altura)) +
               " (o palco tem " + Tamanho(n.Largura, n.Altura) + ")";
    TzFile filme;
    if (!filme.Abre(caminho.string())) return "não abre como filme";
    return {};
}

}  // namespace tz::disco
