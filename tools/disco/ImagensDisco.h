#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tz::disco {

// Images of a disc folder, as a family's backups of the original CD would be: the disc's data
// (its programs left out: a CD's programs are for another system) as
//  - "nivel1.iso": ISO 9660 level 1, upper-case 8.3 names with their ";1" versions;
//  - "joliet-rr.iso": with Joliet and Rock Ridge names;
//  - "disco.cue" + "disco.bin": a mixed-mode CD, the data track first (raw 2352-byte mode-1
//    sectors) and then the audio tracks of the disc's cdaudio folder as raw CD audio.
// The ISO file systems are written by genisoimage. Raises std::runtime_error on failure.
void EscreveImagens(const std::filesystem::path& disco, const std::filesystem::path& destino);

// An ISO 9660 image of a folder by genisoimage: level 1, or with Joliet and Rock Ridge names;
// the names in `fora` (shell patterns of file names) left out.
void EscreveIso(const std::filesystem::path& pasta, const std::filesystem::path& iso,
                bool nomesLongos, const std::vector<std::string>& fora = {});

// A CUE/BIN of an ISO image and raw audio tracks (16-bit stereo at 44.1 kHz, each padded to
// whole sectors).
void EscreveCueBin(const std::filesystem::path& iso,
                   const std::vector<std::filesystem::path>& faixasWave,
                   const std::filesystem::path& cue);

}  // namespace tz::disco
