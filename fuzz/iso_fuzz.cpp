// An ISO 9660 image from untrusted bytes, through libiso9660 (which reads only named files, so
// the bytes go to a file of the target's own): opened or refused; when opened, every folder of
// its index listed, every file opened and read, names looked up without regard to case.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/ArquivoTemporario.h"
#include "platform/cdio/DiscoCdio.h"

namespace {

void Percorre(const tz::DiscoArquivos& d, const std::string& pasta, int profundidade) {
    if (profundidade > 20) std::abort();  // the index is bounded in depth
    for (const tz::EntradaDisco& e : d.Lista(pasta)) {
        const std::string nome = pasta.empty() ? e.Nome : pasta + "/" + e.Nome;
        if (d.Tipo(nome) != e.Tipo) std::abort();
        if (e.Tipo == tz::TipoEntrada::Pasta) {
            Percorre(d, nome, profundidade + 1);
            continue;
        }
        auto f = d.Abre(nome);
        if (!f) continue;
        std::vector<uint8_t> b(4096);
        f->Le(b.data(), b.size());
        if (f->Tamanho() > 5000) {
            f->Posiciona(f->Tamanho() - 5000);
            if (f->Le(b.data(), b.size()) > b.size()) std::abort();
        }
        d.Procura(nome);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string iso = tz::fuzz::Pasta().Grava("imagem.iso", dados, tamanho);
    std::string erro;
    const auto d = tz::AbreDiscoImagem(iso, erro);
    if (!d) {
        if (erro.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    Percorre(*d, "", 0);
    return 0;
}
