#pragma once

namespace tz {

class Dialogos;
class Mixer;
class Registro;

// The volume window's lines kept between runs: the levels of the four lines and the three
// mute boxes, in the title's settings. The balance is not among them: the user has no control
// of it, the program centres it at start, and the karaoke turns it to one side only while it
// runs; a kept balance could only ever be a karaoke's one-sided one.
namespace volumes {

// Puts the mixer where the settings say. Values missing or holding no number leave their line
// as it is, values out of scale are taken to the scale's end; a store that cannot be read
// leaves the mixer as it was (the program reports the store when it reads its settings).
void Restaura(Mixer& mixer, Registro& registro);

// Writes the lines as they are now; raises ErroRegistro when the store fails.
void Guarda(const Mixer& mixer, Registro& registro);

// Guarda, with the failure shown to the user (the levels are then simply not kept).
void GuardaAvisando(const Mixer& mixer, Registro& registro, Dialogos& dialogos);

// The message of a failed Guarda.
inline constexpr const char* TextoNaoGuardados =
    "Os volumes escolhidos não puderam ser guardados para a próxima vez.";

}  // namespace volumes
}  // namespace tz
