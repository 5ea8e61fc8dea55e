#pragma once

#include <cstdint>
#include <string>

namespace tz {

class Relogio;
class TzBox;
class TzSprite;

// The sprites of the media screens, on the frames of the template the screen loaded.

// A sprite on the template's frames, transparent, with its cursor, set to `Frame` with the
// frame's point "0" at (X, Y), with a hint at (DicaX, DicaY) from its corner when `Dica` is
// not empty; the stage owns it.
TzSprite* CriaSprite(TzBox& Palco, TzSprite& Modelo, const std::string& Frame, int32_t X, int32_t Y,
                     int16_t Cursor, const std::string& Dica, int32_t DicaX, int32_t DicaY);

// A link's exit animation: frames Prefixo + 1 .. Quantos, point "0" at (X, Y), each drawn and
// shown and then held for Ms milliseconds of busy wait (nothing else is handled meanwhile).
void AnimaSprite(TzBox& Palco, Relogio& Relogio, TzSprite& Sprite, const std::string& Prefixo,
                 int Quantos, int32_t X, int32_t Y, uint32_t Ms);

// Every object of the stage stops answering clicks and double clicks, so that nothing starts
// while a screen leaves.
void DesligaCliques(TzBox& Palco);

}  // namespace tz
