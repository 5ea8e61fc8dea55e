/*
 * Checks the karaoke's material: that a score can be read and each figure it asks for exists in
 * its channel's sprite, and that an audio track has the CD format and a fitting length. Both
 * checks return an empty text on success or the first problem found, and they rely on the engine's
 * own loaders for reading scores and sprites.
 */
#include "tools/disco/ExameKaraoke.h"

#include <vector>

#include "base/Erros.h"
#include "engine/ArquivoXmv.h"
#include "engine/Fluxo.h"
#include "engine/TActionListItem.h"
#include "engine/TzSprite.h"
#include "tools/disco/AchaArquivo.h"
#include "tools/disco/Wave.h"

namespace tz::disco {

std::string ExaminaPartitura(const std::filesystem::path& raiz, const std::string& nome) {
    const auto caminho = AchaArquivo(raiz, nome);
    if (!caminho) return "não existe";
    ArquivoXmv x;
    try {
        // Opening and parsing share the try, so an engine error from either becomes the answer.
        FluxoArquivo f(caminho->string());
        x = LeXmv(f, nome);
    } catch (const ErroTiraluz& e) {
        return e.what();
    }
    if (x.Canais.empty() || x.NumQuadros == 0) return "não tem canais ou quadros";
    const size_t barra = nome.find_last_of("\\/");
    // Either slash may separate the folder; a bare name means the current one.
    const std::string pasta = barra == std::string::npos ? "." : nome.substr(0, barra);
    for (size_t c = 0; c < x.Canais.size(); ++c) {
        const std::string arquivo =
            TxScore::ArquivoSprite(pasta, x.Pasta.Texto, x.Canais[c].Arquivo.Texto);
        const auto spr = AchaArquivo(raiz, arquivo);
        if (!spr) return "o sprite " + arquivo + " não existe";
        TzSprite s;
        if (!s.CarregaArquivo(spr->string()) || s.NumFrames() == 0)
            return "o sprite " + arquivo + " está cortado ou danificado";
        for (size_t q = 0; q < x.NumQuadros; ++q) {
            const CelulaXmv& celula = x.Celula(c, q);
            // Equality is allowed: with 10 frames, 10 passes and 11 is reported. A cell of 0
            // passes too.
            if (celula.Quadro > s.NumFrames())
                return "o quadro " + std::to_string(q + 1) + " do canal \"" +
                       x.Canais[c].Nome.Texto + "\" mostra a figura " +
                       std::to_string(celula.Quadro) + ", e " + arquivo + " tem " +
                       std::to_string(s.NumFrames());
        }
    }
    return {};
}

std::string ExaminaFaixa(const uint8_t* dados, size_t tamanho) {
    InfoWave info;
    if (std::string e = LeWave(dados, tamanho, info); !e.empty()) return e;
    if (info.Canais != 2 || info.BitsPorAmostra != 16 || info.Taxa != 44100)
        return "não é uma faixa de CD (16 bits, estéreo, 44,1 kHz)";
    // A second takes 44100 samples of two 16-bit channels, 176400 bytes, so 5292000 bytes are
    // exactly 30 s, which is accepted.
    const double segundos = double(info.BytesDeDados) / (44100.0 * 4);
    if (segundos < 30 || segundos > 60)
        return "dura " + std::to_string(int(segundos)) + " s (precisa de 30 a 60 s)";
    return {};
}

}  // namespace tz::disco
