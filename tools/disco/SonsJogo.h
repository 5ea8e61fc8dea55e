#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/disco/Wave.h"

namespace tz::disco {

// One of the game's sound effects and the file it goes into.
struct SomJogo {
    std::string Arquivo;
    SomPcm Som;
};

// The two tree sounds and the boy's nine, synthesised: short effects at 22 kHz. The watering
// sound is played looping, so its end runs into its start without a click.
std::vector<SomJogo> SonsDoJogo();

// The game's music: a standard MIDI file (format 1, General MIDI) of a little over a minute,
// a forró-like tune in C for accordion, guitar, bass, triangle and drums. It starts with two
// bars of rhythm and ends on a short tonic chord, so that it loops well after the game's
// half-second pause.
std::vector<uint8_t> TrilhaDoJogo();

}  // namespace tz::disco
