#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tz {

// What the media player needs of a standard MIDI file: whether it is one, and how long it
// plays.
struct InfoMidi {
    struct MudancaTempo {
        uint32_t Tique;
        uint32_t MicrossegundosPorSeminima;
    };

    uint16_t Formato = 0;
    uint16_t Trilhas = 0;
    uint16_t Divisao = 0;
    uint32_t TotalTiques = 0;          // tick of the last event of the longest track
    int64_t DuracaoMs = 0;             // by the file's tempo changes
    std::vector<MudancaTempo> Tempos;  // in order of ticks

    // Milliseconds from the start to a tick, and the tick a time falls on.
    int64_t MsEm(uint32_t tique) const;
    uint32_t TiqueEm(int64_t ms) const;
};

// Walks every event of every track. Nothing is returned for a file that is not a MIDI file,
// declares more tracks or longer chunks than it holds, or has an event cut short.
std::optional<InfoMidi> LeMidi(std::span<const uint8_t> arquivo);

}  // namespace tz
