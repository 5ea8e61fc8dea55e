#pragma once

#include <memory>
#include <string>

#include "base/DiscoArquivos.h"
#include "platform/sound/DecodificadorFaixa.h"

namespace tz {

// The decoder of an audio track that is samples of the disc (a CD image's or a drive's), read
// through the disc from any frame; 16-bit stereo at the disc's rate, turned into the mixer's
// floats at `taxa` (by linear interpolation where the rates differ).
std::unique_ptr<DecodificadorFaixa> AbreFaixaDeAmostras(std::shared_ptr<const DiscoArquivos> disco,
                                                        FaixaAudio faixa, int taxa);

// The CD device's track opener: a track of a mounted disc image ("IMAGE/Track07.cda") is read
// as its samples; any other path (a track file) goes to `arquivos`.
AbreFaixa AbreFaixaDisco(AbreFaixa arquivos);

}  // namespace tz
