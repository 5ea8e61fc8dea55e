#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/disco/Necessidades.h"

namespace tz::disco {

struct Problema {
    std::string Arquivo;  // as the programs name it
    std::string Descricao;
    std::string UsadoPor;
};

// Checks a disc folder against a table of needs: each file is looked up as the programs look
// it up, read, and checked for what they take from it. Never throws for what a file holds.
class VerificadorDisco {
  public:
    explicit VerificadorDisco(std::filesystem::path raiz) : raiz_(std::move(raiz)) {}

    // When the disc carries a manifest, every file it lists is also checked for its size and
    // sum; a file with a fault of its own and a wrong sum gets one problem that says both.
    std::vector<Problema> Verifica(const std::vector<Necessidade>& necessidades);
    // Files looked at by the last Verifica, further pages included.
    int ArquivosVistos() const { return vistos_; }
    // Files the manifest listed in the last Verifica (0: the disc has none).
    int ArquivosDoManifesto() const { return doManifesto_; }

  private:
    void Uma(const Necessidade& n, std::vector<Problema>& saida);
    void Paginas(const Necessidade& n, std::vector<Problema>& saida);
    void ConfereManifesto(const std::vector<Necessidade>& necessidades,
                          std::vector<Problema>& saida);
    std::string Fundo(const std::filesystem::path& caminho, const Necessidade& n);
    std::string Sprite(const std::filesystem::path& caminho, const Necessidade& n);
    std::string Filme(const std::filesystem::path& caminho, const Necessidade& n);
    std::string TextoRico(const std::filesystem::path& caminho);

    std::filesystem::path raiz_;
    int vistos_ = 0;
    int doManifesto_ = 0;
};

// One line per problem: the file, what is wrong, and where the programs use it.
std::string Descreve(const Problema& p);

// The last lines of a check: what the manifest confirmed (or that the disc has none, so that
// the files' contents were not compared), then the count of problems. "Disco completo" only
// when the manifest confirmed every file it lists and nothing is wrong.
std::string Resumo(const VerificadorDisco& v, size_t problemas);

}  // namespace tz::disco
