/*
 * Turns decoded audio into interleaved stereo floats through libswresample, appending to the
 * caller's vector. ConverteQuadro asks Aceita whether the frame matches what the converter was
 * built for; on a mismatch it drains the old converter through Converte and has Configura build
 * another. Configura fills the fields only once the build has succeeded, so a null swr_ means
 * nothing is configured.
 */
#include "platform/ffmpeg/Reamostrador.h"

namespace tz {

Reamostrador::~Reamostrador() {
    av_channel_layout_uninit(&canais_);
}

void Reamostrador::Desliga() {
    swr_.reset();
    av_channel_layout_uninit(&canais_);
    formato_ = AV_SAMPLE_FMT_NONE;
    taxaEntrada_ = taxaSaida_ = 0;
}

bool Reamostrador::Configura(AVSampleFormat formato, const AVChannelLayout& canais, int taxaEntrada,
                             int taxaSaida) {
    Desliga();
    // An absurd rate would have the converter build filters for minutes.
    if (taxaEntrada < TaxaMinima || taxaEntrada > TaxaMaxima || canais.nb_channels <= 0 ||
        taxaSaida <= 0)
        return false;
    AVChannelLayout entrada{};
    // An unspecified order gives only a channel count, so the usual layout for that count is
    // assumed: 2 channels become stereo.
    if (canais.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&entrada, canais.nb_channels);
    else if (av_channel_layout_copy(&entrada, &canais) < 0)
        return false;
    AVChannelLayout saida;
    av_channel_layout_default(&saida, 2);
    SwrContext* bruto = nullptr;
    int r = swr_alloc_set_opts2(&bruto, &saida, AV_SAMPLE_FMT_FLT, taxaSaida, &entrada, formato,
                                taxaEntrada, 0, nullptr);
    ContextoSwr swr(bruto);
    av_channel_layout_uninit(&saida);
    av_channel_layout_uninit(&entrada);
    if (r >= 0 && canais.nb_channels == 1) {
        // The one channel goes whole to each side (the default mix would lower it by 3 dB).
        const double matriz[2] = {1.0, 1.0};
        r = swr_set_matrix(swr.get(), matriz, 1);
    }
    if (r < 0 || swr_init(swr.get()) < 0) return false;
    // Keeps the layout as the caller gave it, not the assumed one in entrada, because Aceita
    // compares it with the frames' own layout.
    if (av_channel_layout_copy(&canais_, &canais) < 0) return false;
    swr_ = std::move(swr);
    formato_ = formato;
    taxaEntrada_ = taxaEntrada;
    taxaSaida_ = taxaSaida;
    return true;
}

bool Reamostrador::Converte(const uint8_t* const* entrada, int quadros, std::vector<float>& saida) {
    if (!swr_) return false;
    // Upper bound on the output frames, counting input still held inside the converter. With no
    // delay, 1024 frames from 48000 to 44100 Hz give 940.8, rounded up to 941, plus 16: 957.
    const int64_t maximo = av_rescale_rnd(swr_get_delay(swr_.get(), taxaEntrada_) + quadros,
                                          taxaSaida_, taxaEntrada_, AV_ROUND_UP) +
                           16;
    if (maximo > (1 << 26)) return false;
    const size_t antes = saida.size();
    saida.resize(antes + size_t(maximo) * 2);
    uint8_t* destino = reinterpret_cast<uint8_t*>(saida.data() + antes);
    const int feitos = swr_convert(swr_.get(), &destino, int(maximo),
                                   const_cast<const uint8_t**>(entrada), quadros);
    if (feitos < 0) {
        saida.resize(antes);
        return false;
    }
    // Drops the unused part of the estimate; two floats per frame produced.
    saida.resize(antes + size_t(feitos) * 2);
    return true;
}

bool Reamostrador::Aceita(const AVFrame& quadro, int taxaSaida) const {
    return swr_ && quadro.format == formato_ && quadro.sample_rate == taxaEntrada_ &&
           taxaSaida == taxaSaida_ && av_channel_layout_compare(&quadro.ch_layout, &canais_) == 0;
}

bool Reamostrador::ConverteQuadro(const AVFrame& quadro, int taxaSaida, std::vector<float>& saida) {
    if (!Aceita(quadro, taxaSaida)) {
        // The old converter's tail must come out before Configura discards it. It stays in saida
        // even if the rebuild then fails.
        if (swr_ && !Converte(nullptr, 0, saida)) return false;
        if (!Configura(AVSampleFormat(quadro.format), quadro.ch_layout, quadro.sample_rate,
                       taxaSaida))
            return false;
    }
    // Every channel the layout names has its plane: the converter reads exactly those.
    if (quadro.nb_samples <= 0) return true;
    return Converte(quadro.extended_data, quadro.nb_samples, saida);
}

}  // namespace tz
