// A CUE sheet from untrusted text, beside track files of its own (libcdio reads only named
// files): the sheet's file names, then the image opened or refused; when opened, every audio
// track read at its start and its end and every file of its data track opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/ArquivoTemporario.h"
#include "platform/cdio/DiscoCdio.h"
#include "platform/cdio/FolhaCue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string folha(reinterpret_cast<const char*>(dados), tamanho);
    const std::vector<std::string> arquivos = tz::ArquivosDaFolha(folha);
    if (arquivos.size() > tz::FaixasMaximas) std::abort();
    // Each track file the sheet names in the folder: 40 sectors of a changing pattern.
    std::vector<uint8_t> faixa(40 * 2352);
    for (size_t i = 0; i < faixa.size(); ++i) faixa[i] = uint8_t(i * 7);
    for (const std::string& a : arquivos)
        if (a.find('/') == std::string::npos && a != "." && a != ".." && a != "folha.cue" &&
            a.size() < 100)
            tz::fuzz::Pasta().Grava(a, faixa.data(), faixa.size());
    const std::string cue = tz::fuzz::Pasta().Grava("folha.cue", dados, tamanho);
    std::string erro;
    const auto d = tz::AbreDiscoImagem(cue, erro);
    if (!d) {
        if (erro.empty()) std::abort();
        return 0;
    }
    std::vector<int16_t> b(2 * 1200);
    for (const tz::FaixaAudio& f : d->Faixas()) {
        if (f.Quadros <= 0) std::abort();
        if (d->LeAmostras(f.Numero, 0, b.data(), 1200) > 1200) std::abort();
        d->LeAmostras(f.Numero, f.Quadros - 1, b.data(), 1200);
        auto w = d->Abre(tz::NomeFaixaAudio(f.Numero));
        if (!w) std::abort();
        std::vector<uint8_t> c(100);
        w->Le(c.data(), c.size());
    }
    for (const tz::EntradaDisco& e : d->Lista(""))
        if (auto f = d->Abre(e.Nome)) f->Le(b.data(), 100);
    return 0;
}
