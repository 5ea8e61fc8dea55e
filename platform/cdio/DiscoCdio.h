#pragma once

#include <memory>
#include <string>

#include "base/DiscoArquivos.h"

namespace tz {

// The discs that are no folders, read through libcdio without mounting anything:
//  - an ISO 9660 image (".iso"), through libiso9660;
//  - a CD image (".cue" with its ".bin", ".toc", ".nrg") or a drive ("/dev/cdrom"): the data
//    track's files through the same ISO reader, the audio tracks as samples (from a drive
//    through libcdio-paranoia, which corrects what it can and reports the rest).
// A disc's audio tracks also show as files "TrackNN.cda" in its root (a wave file of the
// track's samples), as a system shows an audio CD; they are left out of its listing.

// What the path the disc was found at is.
enum class TipoDisco { Pasta, ImagemIso, ImagemCD, Unidade, Nenhum };
TipoDisco TipoDoDisco(const std::string& caminho);

// Opens the disc image or drive at `caminho`; null, with the reason in `erro`, when it cannot
// be read (missing, damaged, cut, an image whose track file is missing).
std::shared_ptr<DiscoArquivos> AbreDiscoImagem(const std::string& caminho, std::string& erro);

// Where the disc the finder chose is: a folder is read as it is (nothing to mount, null); an
// image or a drive is opened and mounted at its own path for as long as the handle lives.
// Raises ErroLeitura, whose text names the file that could not be read, when it cannot.
std::unique_ptr<MontagensDisco::Montagem> MontaDisco(const std::string& caminho);

}  // namespace tz
