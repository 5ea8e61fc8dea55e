#pragma once

#include <QByteArray>
#include <string>

#include "engine/ArquivoXmv.h"

namespace tz::formatos {

// A score file as JSON, every byte of it kept, so that a score exported and built again is the
// same file:
//   {"pasta": ".", "quadros": 2,
//    "canais": [{"nome": "Letra 1", "sprite": "kaB_le01", "transparente": 1,
//                "celulas": [[10, 20, 0, 1], [10, 20, 1, 0]]}]}
// A cell is [x, y, oculto, figura]: x and y from -32768 to 32767, the hidden flag as its byte
// (0 shown, anything else hidden), the sprite's picture from 1 (0 keeps the one shown). Every
// channel has "quadros" cells. Texts are the file's bytes read as Windows-1252, up to 255 of
// them. What the programs never read comes only when it is not zero: the two texts "texto1"
// and "texto2", the 260 bytes "nao_usado" (hex), a channel's "byte_nao_usado", and the bytes
// after a text within its field, which turn the text into {"texto": "...", "sobra": "hex"}.
QByteArray EscreveDescricaoPartitura(const ArquivoXmv& a);
// Reads a description; returns an empty text, or what is wrong with it (which field, which
// channel, which cell). Nothing of a bad description is kept.
std::string LeDescricaoPartitura(const QByteArray& json, ArquivoXmv& a);

}  // namespace tz::formatos
