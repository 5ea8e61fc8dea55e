#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tz::disco {

// The two kinds of film of the disc: AVI with MPEG-4 part 2 video (no B-frames) and PCM sound
// at 15 frames a second, and MPEG-1 program streams with MP2 sound at 25 frames a second (15 is
// not one of MPEG-1's rates).
enum class FormatoFilme { Avi, Mpeg };

struct ParametrosFilme {
    FormatoFilme Formato = FormatoFilme::Avi;
    int Largura = 320;
    int Altura = 240;
    bool ComVideo = true;  // false writes a sound-only file (tests)
    bool ComSom = true;
    int TaxaSom = 22050;  // mono 16-bit samples at this rate
};

int QuadrosPorSegundo(FormatoFilme formato);

// Encodes a film of `numQuadros` pictures: `quadro(n)` draws picture n at the film's size;
// `som` is the film's sound (cut or padded with silence to the film's length). The bytes depend
// only on the arguments. A file that cannot be written raises ErroLeitura naming it.
void CodificaFilme(const std::string& arquivo, const ParametrosFilme& p, int numQuadros,
                   const std::function<QImage(int)>& quadro, const std::vector<int16_t>& som);

// Checks a film of the disc: it opens, holds pictures of `largura` x `altura` whose first one
// decodes, and lasts between `minimo` and `maximo` seconds. Empty when it does, else what is
// wrong.
std::string ExaminaFilmeVideo(const std::string& arquivo, int largura, int altura, double minimo,
                              double maximo);

// The frame number is drawn small in a corner of every picture: as digits, and as a row of
// twelve black and white cells (least significant bit first) that survives the encoders, so a
// program can read back which frame it is looking at.
void DesenhaNumeroQuadro(QImage& imagem, int numero);
// Reads the cells back from a picture in 0x00RRGGBB (-1 when they are not there).
int LeNumeroQuadro(const uint32_t* pixels, int larguraLinha, int largura, int altura);

}  // namespace tz::disco
