/*
 * Appends the game's rows to a table that the caller owns, leaving the rows already there
 * untouched. Serie and Junta put together the lists of frame names, and the local Sprite wraps Nec
 * to mark a row's frames as placed by their point and tested for collisions. Pictures, sounds and
 * music go straight through Nec, without those marks.
 */
#include "tools/disco/NecessidadesJogo.h"

#include <cstdio>
#include <string>

namespace tz::disco {

namespace {

using T = Necessidade::Tipo;

// Both ends are included and numbers get at least two digits: "AND_", 1, 4 gives AND_01 to AND_04.
// If de is above ate the list is empty. A name is cut at 15 characters, the room the buffer leaves
// before its terminator.
std::vector<std::string> Serie(const char* prefixo, int de, int ate) {
    std::vector<std::string> s;
    for (int i = de; i <= ate; ++i) {
        char nome[16];
        std::snprintf(nome, sizeof nome, "%s%.2d", prefixo, i);
        s.push_back(nome);
    }
    return s;
}

// Copies the lists end to end in the order given; repeated names are kept.
std::vector<std::string> Junta(std::initializer_list<std::vector<std::string>> partes) {
    std::vector<std::string> r;
    for (const auto& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Nec has no argument for Retangulos, so it is set afterwards.
Necessidade Sprite(std::string arquivo, std::string quem, std::vector<std::string> frames) {
    Necessidade n =
        Nec(std::move(arquivo), T::Sprite, std::move(quem), 0, 0, std::move(frames), true);
    n.Retangulos = true;
    return n;
}

}  // namespace

void AcrescentaJogo(std::vector<Necessidade>& n) {
    n.push_back(Nec("Jogo1\\arte\\cenario.bmp", T::Fundo, "cenário do jogo", 640, 480));
    // The QUE_ series has gaps: 02, 11 and 12 are not asked for. That leaves 5 + 2 + 8 + 10 = 25
    // names.
    n.push_back(Sprite("Jogo1\\arte\\arvore.spr", "árvores do jogo",
                       Junta({Serie("NOR_", 0, 4), Serie("QUE_", 0, 1), Serie("QUE_", 3, 10),
                              Serie("QUE_", 13, 22)})));
    std::vector<std::string> baloes;
    // Five colours with five frames each give 25 names, from BL1_01 to BL5_05.
    for (int cor = 1; cor <= 5; ++cor)
        for (const std::string& q : Serie("_", 1, 5))
            baloes.push_back("BL" + std::to_string(cor) + q);
    n.push_back(Sprite("Jogo1\\arte\\balao.spr", "balões do jogo", baloes));
    // The airship's frames are taken by their index, 0 to 3, which is also their names.
    n.push_back(Sprite("Jogo1\\arte\\dirigivel.spr", "dirigível do jogo", {"0", "1", "2", "3"}));
    n.push_back(Sprite("Jogo1\\arte\\regador.spr", "regador do jogo", {"0"}));
    n.push_back(Sprite("Jogo1\\arte\\saco.spr", "saco de sementes do jogo", {"0"}));
    n.push_back(Sprite("Jogo1\\arte\\cobra.spr", "cobra do jogo", Serie("AND_", 1, 4)));
    // The three standing poses have no number and the series start at 01, which makes 70 names in
    // all.
    n.push_back(Sprite("Jogo1\\arte\\menino.spr", "menino do jogo",
                       Junta({{"PARADO", "PARADOS", "PARADOR"},
                              Serie("AND_", 1, 8),
                              Serie("ANS_", 1, 8),
                              Serie("ANR_", 1, 8),
                              Serie("SOP_", 1, 7),
                              Serie("PUL_", 1, 11),
                              Serie("PEG_", 1, 5),
                              Serie("REG_", 1, 2),
                              Serie("SEM_", 1, 4),
                              Serie("MOR_", 1, 9),
                              Serie("ENC_", 1, 5)})));
    n.push_back(Nec("Jogo1\\arte\\ajuda.bmp", T::Fundo, "tela de ajuda do jogo", 640, 480));
    n.push_back(Nec("Jogo1\\arte\\icone.bmp", T::Fundo, "ícone das mensagens do jogo", 32, 32));
    for (const char* som : {"22arvcre.wav", "22fogarv.wav"})
        n.push_back(Nec(std::string("Jogo1\\som\\") + som, T::Som, "sons das árvores do jogo"));
    for (const char* som :
         {"22solreg.wav", "22pegreg.wav", "22rega.wav", "22pegsem.wav", "22jogsem.wav",
          "22Enche.wav", "22Morte.wav", "22Pulo.wav", "22sopro.wav"})
        n.push_back(Nec(std::string("Jogo1\\som\\") + som, T::Som, "sons do menino do jogo"));
    n.push_back(Nec("Jogo1\\som\\trilha.mid", T::Midi, "música do jogo"));
}

}  // namespace tz::disco
