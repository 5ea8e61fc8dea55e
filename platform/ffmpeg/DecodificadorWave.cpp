/*
 * Turns a complete wave file in memory into float samples at the asked rate. The RIFF reader
 * parses the bytes first and decides the path: plain PCM goes straight to the resampler in blocks,
 * the rest is demuxed and decoded by FFmpeg, which reads the same bytes through two callbacks
 * sharing one cursor. Either path gives the whole sound or nothing, so samples converted before a
 * failure are dropped.
 */
#include "platform/ffmpeg/DecodificadorWave.h"

#include <algorithm>
#include <cstring>

#include "platform/ffmpeg/FluxoSom.h"
#include "platform/ffmpeg/Reamostrador.h"
#include "platform/sound/LeitorRiff.h"

namespace tz {

namespace {

std::optional<SomDecodificado> DecodificaPcm(const FormatoWave& f, int taxa) {
    AVChannelLayout canais;
    av_channel_layout_default(&canais, f.Canais);
    Reamostrador r;
    const bool ok =
        r.Configura(f.Bits == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16, canais, int(f.Taxa), taxa);
    av_channel_layout_uninit(&canais);
    if (!ok) return std::nullopt;
    std::vector<float> saida;
    constexpr size_t Bloco = 65536;
    const size_t total = f.Quadros();
    // The last block may be short: 100000 frames go as 65536 and then 34464.
    for (size_t q = 0; q < total; q += Bloco) {
        const uint8_t* p = f.Dados.data() + q * f.Alinhamento;
        if (!r.Converte(&p, int(std::min(Bloco, total - q)), saida)) return std::nullopt;
    }
    // A null input drains the frames the resampler still holds; without it the end of the sound
    // would be lost.
    if (!r.Converte(nullptr, 0, saida)) return std::nullopt;
    return SomDecodificado{std::move(saida)};
}

// FFmpeg reads the file from memory through this.
struct Memoria {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

int LeMemoria(void* opaco, uint8_t* destino, int tamanho) {
    auto* m = static_cast<Memoria*>(opaco);
    // The cursor never passes the end, so this unsigned subtraction cannot wrap.
    const size_t n = std::min(size_t(tamanho), m->bytes.size() - m->pos);
    if (n == 0) return AVERROR_EOF;
    std::memcpy(destino, m->bytes.data() + m->pos, n);
    m->pos += n;
    return int(n);
}

int64_t BuscaMemoria(void* opaco, int64_t deslocamento, int origem) {
    auto* m = static_cast<Memoria*>(opaco);
    const int64_t tamanho = int64_t(m->bytes.size());
    // FFmpeg asks for the size this way; the cursor must not move.
    if (origem & AVSEEK_SIZE) return tamanho;
    int64_t base = 0;
    switch (origem & ~AVSEEK_FORCE) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = int64_t(m->pos);
            break;
        case SEEK_END:
            base = tamanho;
            break;
        default:
            return -1;
    }
    const int64_t alvo = base + deslocamento;
    // The end itself is a valid target, and the next read there reports end of file. With 1000
    // bytes, SEEK_END and -100 gives 900; from there SEEK_CUR and 101 is refused and the cursor
    // stays at 900.
    if (alvo < 0 || alvo > tamanho) return -1;
    m->pos = size_t(alvo);
    return alvo;
}

std::optional<SomDecodificado> DecodificaComprimido(std::span<const uint8_t> arquivo, int taxa) {
    // A sound that does not decode simply plays nothing.
    CalaFFmpeg();
    Memoria memoria{arquivo};
    constexpr int TamanhoBuffer = 16384;
    auto* buffer = static_cast<uint8_t*>(av_malloc(TamanhoBuffer));
    if (!buffer) return std::nullopt;
    ContextoIo io(
        avio_alloc_context(buffer, TamanhoBuffer, 0, &memoria, LeMemoria, nullptr, BuscaMemoria));
    if (!io) {
        // The buffer still belongs to this function when no context took it.
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* bruto = avformat_alloc_context();
    if (!bruto) return std::nullopt;
    bruto->pb = io.get();
    bruto->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Only the wave demuxer: what reaches here already passed our RIFF reader.
    const ContextoFormato fc = AbreEntrada(nullptr, av_find_input_format("wav"), bruto);
    if (!fc) return std::nullopt;
    const auto som = FluxoSom::Abre(fc.get(), taxa);
    const PacoteAv pacote(av_packet_alloc());
    if (!som || !pacote) return std::nullopt;
    SomDecodificado saida;
    FluxoSom::Passo p;
    while ((p = som->Avanca(fc.get(), pacote.get(), saida.Amostras)) == FluxoSom::Passo::Segue) {
    }
    if (p == FluxoSom::Passo::Erro || !som->Convertido()) return std::nullopt;
    return saida;
}

}  // namespace

std::optional<SomDecodificado> DecodificaWave(std::span<const uint8_t> arquivo, int taxa) {
    if (taxa <= 0) return std::nullopt;
    const auto formato = LeRiffWave(arquivo);
    if (!formato) return std::nullopt;
    if (formato->EhPcmSimples()) return DecodificaPcm(*formato, taxa);
    return DecodificaComprimido(arquivo, taxa);
}

}  // namespace tz
