/*
 * Resamples sound through libswresample. Configura builds the converter for one input format and
 * has to succeed before Converte, which appends its result to the caller's vector. Configura first
 * drops the previous converter with any sound it still held, so after a failed call Converte
 * returns false.
 */
#include "platform/ffmpeg/Reamostrador.h"

namespace tz {

Reamostrador::~Reamostrador() {
    swr_free(&swr_);
}

bool Reamostrador::Configura(AVSampleFormat formato, const AVChannelLayout& canais, int taxaEntrada,
                             int taxaSaida) {
    swr_free(&swr_);
    canaisSaida_ = canais.nb_channels <= 1 ? 1 : 2;
    AVChannelLayout saida;
    av_channel_layout_default(&saida, canaisSaida_);
    AVChannelLayout entrada{};
    // An absurd rate would have the converter build filters for minutes.
    if (taxaEntrada < TaxaMinima || taxaEntrada > TaxaMaxima || canais.nb_channels <= 0)
        return false;
    // A bare channel count names no speakers, so FFmpeg's default layout for that count stands in:
    // 2 becomes stereo.
    if (canais.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&entrada, canais.nb_channels);
    else if (av_channel_layout_copy(&entrada, &canais) < 0)
        return false;
    const int r = swr_alloc_set_opts2(&swr_, &saida, AV_SAMPLE_FMT_FLT, taxaSaida, &entrada,
                                      formato, taxaEntrada, 0, nullptr);
    av_channel_layout_uninit(&saida);
    av_channel_layout_uninit(&entrada);
    if (r < 0 || swr_init(swr_) < 0) {
        swr_free(&swr_);
        return false;
    }
    taxaEntrada_ = taxaEntrada;
    taxaSaida_ = taxaSaida;
    return true;
}

bool Reamostrador::Converte(const uint8_t* const* entrada, int quadros, std::vector<float>& saida) {
    if (!swr_) return false;
    // Room for the input still held plus the new frames, rounded up: 1000 frames from 22050 to
    // 44100 with no delay give 2000, plus 16.
    const int64_t maximo = av_rescale_rnd(swr_get_delay(swr_, taxaEntrada_) + quadros, taxaSaida_,
                                          taxaEntrada_, AV_ROUND_UP) +
                           16;
    if (maximo > (1 << 26)) return false;
    const size_t antes = saida.size();
    saida.resize(antes + size_t(maximo) * canaisSaida_);
    uint8_t* destino = reinterpret_cast<uint8_t*>(saida.data() + antes);
    const int feitos =
        swr_convert(swr_, &destino, int(maximo), const_cast<const uint8_t**>(entrada), quadros);
    if (feitos < 0) {
        saida.resize(antes);
        return false;
    }
    // The estimate is an upper bound; cut back to the frames really written.
    saida.resize(antes + size_t(feitos) * canaisSaida_);
    return true;
}

}  // namespace tz
