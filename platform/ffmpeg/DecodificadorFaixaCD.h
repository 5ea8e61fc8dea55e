#pragma once

#include <memory>
#include <string>

#include "platform/sound/DecodificadorFaixa.h"

namespace tz {

// A CD track file for the CD audio device: a plain PCM wave file (8 or 16 bits, mono or
// stereo) by our RIFF reader, mapped and converted a piece at a time; FLAC, Ogg Vorbis, MP3
// and compressed wave files by FFmpeg, each read by the demuxer of its extension. Any rate
// is resampled to `taxa`; mono is heard on both sides. Null for a file that cannot be read,
// is not of its extension's kind or holds no audio.
std::unique_ptr<DecodificadorFaixa> AbreFaixaCD(const std::string& caminho, int taxa);

}  // namespace tz
