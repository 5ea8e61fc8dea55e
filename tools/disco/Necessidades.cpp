/*
 * Builds the table of files that the programs of a disc open, with the kind, size, sprite frames
 * and purpose that go with each. NecessidadesDoDisco hands the table out and has Monta fill it on
 * the first call; Monta appends rows to one vector in a fixed order and passes that vector on to
 * Karaoke and AcrescentaJogo. Some rows come from loops over TInfo::CodigosMusica and
 * PontosQuarto, the rest are literals. Nothing here opens a file: the rows only state what should
 * be found.
 */
#include "tools/disco/Necessidades.h"

#include <cstdio>

#include "title/context/Info.h"
#include "title/screens/PontosQuarto.h"
#include "tools/disco/NecessidadesJogo.h"

namespace tz::disco {

namespace {

using T = Necessidade::Tipo;

// Pads with a leading zero to at least two digits: 7 gives "07" and 10 stays "10". The precision
// is a minimum, so 123 would keep its three digits.
std::string Dois(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%.2d", n);
    return s;
}

// Only 'E' and 'F' are tested; whatever else arrives, 'G' included, is called the right view. A
// further view letter needs its own case here.
const char* NomeDaVista(char letra) {
    return letra == 'E' ? "vista da esquerda"
                        : (letra == 'F' ? "vista do centro" : "vista da direita");
}

// The help and the credits both ask for these six names, so a change here alters what is required
// of two sprite files.
std::vector<std::string> BotoesDePagina() {
    return {"Volt_C", "Volt_N", "Prev_C", "Prev_N", "Next_C", "Next_N"};
}

// The frames the song film screen and the story screen show, placed by their point "0".
std::vector<std::string> QuadrosComandos(const std::vector<std::string>& botoes) {
    // Both numbered loops include their upper bound, giving 11 + 16 = 27 names, and each button
    // adds two. The story screen passes seven buttons and so asks for 27 + 14 = 41 frames.
    std::vector<std::string> q;
    for (int i = 0; i <= 10; ++i) q.push_back("Corn_" + std::to_string(i));
    for (int i = 0; i <= 15; ++i) q.push_back("Volt_" + std::to_string(i));
    for (const std::string& b : botoes) {
        q.push_back(b + "_N");
        q.push_back(b + "_C");
    }
    return q;
}

// Starts from the set shared with the story screen and adds the series that only the film screen
// needs: 27 + 18 names for nine buttons, then 12 + 21 + 10, or 88 in all.
std::vector<std::string> QuadrosFilmes() {
    std::vector<std::string> q =
        QuadrosComandos({"Mais", "Meno", "Stop", "Paus", "PvTr", "Rewi", "Play", "FFor", "NxTr"});
    for (int i = 0; i <= 11; ++i) q.push_back("Kara_" + std::to_string(i));
    for (int i = 0; i <= 20; ++i) q.push_back("Pesq_" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) q.push_back("Tit_" + std::to_string(i));
    return q;
}

// The karaoke: the screen's own frames in the program folder; each song's background, score
// (whose sprites the checker finds from it), printed score and audio track.
void Karaoke(std::vector<Necessidade>& n) {
    // Indexed from 0 to 9 below, so the code table must hold at least ten entries.
    const auto& musicas = TInfo::CodigosMusica;
    std::vector<std::string> q;
    for (const char* p : {"Impr_", "Dado_", "Fita_"})
        for (int i = 0; i <= 15; ++i) q.push_back(p + std::to_string(i));
    for (int i = 0; i <= 10; ++i) q.push_back("Corn_" + std::to_string(i));
    for (const char* b : {"Kara", "Mais", "Meno", "Stop", "Paus", "Play", "Rec"}) {
        q.push_back(std::string(b) + "_N");
        q.push_back(std::string(b) + "_C");
    }
    n.push_back(Nec("B_an00.spr", T::Sprite, "botões do karaokê", 0, 0, q, true));
    for (int i = 0; i < 10; ++i) {
        // The code serves twice, as folder and as start of the file name; the "B" after it sets
        // these files apart from the "C" of the research book and the "a" of the films.
        const std::string m = musicas[i], base = m + "\\" + m + "B";
        n.push_back(Nec(base + "_bg00.bmp", T::Fundo, "karaokê da música " + m, 640, 480));
        n.push_back(Nec(base + "_an00.xmv", T::Partitura, "letra do karaokê da música " + m));
        n.push_back(
            Nec(base + "_im00.bmp", T::Fundo, "partitura impressa da música " + m, 1100, 780));
        // The track number is the song's position plus one, so the order of CodigosMusica matters:
        // index 0 asks for track01.wav and index 9 for track10.wav. Index 6, track07.wav, has a
        // second user, which is named in the same row.
        n.push_back(Nec("cdaudio\\track" + Dois(i + 1) + ".wav", T::Faixa,
                        "faixa de CD do karaokê da música " + m +
                            (i == 6 ? " e teste de canais do instalador" : "")));
    }
}

// The research screen's frames: the print link and the way back with their animations, the
// arrows.
std::vector<std::string> QuadrosPesquisa() {
    std::vector<std::string> q;
    for (const char* link : {"Impr_", "Volt_"})
        for (int i = 0; i <= 15; ++i) q.push_back(link + std::to_string(i));
    for (const char* seta : {"Prev_N", "Prev_C", "Next_N", "Next_C"}) q.push_back(seta);
    return q;
}

std::vector<Necessidade> Monta() {
    std::vector<Necessidade> n;
    for (char letra : {'E', 'F', 'G'})
        n.push_back(Nec(std::string("GE\\GE") + letra + "_bg00.bmp", T::Fundo,
                        std::string("fundo da ") + NomeDaVista(letra), 640, 480));
    // The hot spots of the room views that play a movie before their screen, as the views
    // have them.
    for (const PontoQuarto& p : PontosQuarto) {
        // Other kinds of hot spot add no rows.
        if (p.Clique != PontoQuarto::Acao::Transicao) continue;
        // The letter is counted from 'F': a Vista of -1, 0 or 1 gives E, F or G.
        const char letra = static_cast<char>('F' + p.Vista);
        // One number names both files of a transition: with 3 on view F they are GEF_3d03.zmv and
        // GEF_ef03.wav.
        const int numero = static_cast<int>(p.Parametro);
        const std::string base = std::string("GE\\GE") + letra;
        const std::string quem =
            std::string("transição de \"") + p.Dica + "\" na " + NomeDaVista(letra);
        n.push_back(Nec(base + "_3d" + Dois(numero) + ".zmv", T::Filme, quem, 640, 480));
        n.push_back(Nec(base + "_ef" + Dois(numero) + ".wav", T::Som, "som da " + quem));
    }
    n.push_back(Nec("ge\\Plim2216.wav", T::Som, "clique das vistas do quarto"));

    n.push_back(Nec("AJ\\AJC_bg00.bmp", T::Paginas, "páginas da ajuda", 640, 480));
    // The zeros only fill the size arguments so that the frame list and the point "0" flag can
    // follow.
    n.push_back(
        Nec("AJ\\AJC_an00.spr", T::Sprite, "botões da ajuda", 0, 0, BotoesDePagina(), true));
    n.push_back(Nec("CE\\CEC_bg00.bmp", T::Paginas, "páginas dos créditos", 640, 480));
    n.push_back(
        Nec("CE\\CEC_an00.spr", T::Sprite, "botões dos créditos", 0, 0, BotoesDePagina(), true));
    n.push_back(Nec("FI\\FIC_bg00.bmp", T::Fundo, "tela de saída", 640, 480));
    n.push_back(Nec("FI\\FIC_ts00.wav", T::Som, "som da tela de saída"));

    n.push_back(Nec("AB\\ABA_bg00.bmp", T::Fundo, "abertura, fundo dos filmes", 640, 480));
    n.push_back(Nec("AB\\ABA_bg01.bmp", T::Fundo, "abertura, fundo da animação", 640, 480));
    std::vector<std::string> aber;
    // The bound is exclusive here, unlike in the frame loops above: the names run from Aber_0 to
    // Aber_14.
    for (int i = 0; i < 15; ++i) aber.push_back("Aber_" + std::to_string(i));
    n.push_back(Nec("AB\\ABA_an01.spr", T::Sprite, "animação da abertura", 0, 0, aber, true));
    n.push_back(Nec("AB\\ABA_ts01.wav", T::Som, "som da animação da abertura"));

    n.push_back(Nec("GE\\GEA_bg00.bmp", T::Fundo, "tela dos filmes das músicas", 640, 480));
    n.push_back(Nec("GE\\GEA_an00.spr", T::Sprite, "botões da tela dos filmes das músicas", 0, 0,
                    QuadrosFilmes(), true));
    n.push_back(Nec("ES\\ESA_bg00.bmp", T::Fundo, "tela da história", 640, 480));
    // Two buttons are spelled differently from those of the film screen, "Rew" and "Fast" against
    // "Rewi" and "FFor", so the two lists can't be merged.
    n.push_back(Nec("ES\\ESA_an00.spr", T::Sprite, "botões da tela da história", 0, 0,
                    QuadrosComandos({"Mais", "Meno", "Stop", "Paus", "Rew", "Play", "Fast"}),
                    true));

    const auto& musicas = TInfo::CodigosMusica;
    // Each song's research book, in the song's folder.
    for (const char* m : musicas) {
        const std::string base = std::string(m) + "\\" + m + "C";
        const std::string quem = std::string("pesquisa da música ") + m;
        n.push_back(Nec(base + "_bg00.bmp", T::Paginas, "páginas da " + quem, 640, 480));
        n.push_back(
            Nec(base + "_an00.spr", T::Sprite, "botões da " + quem, 0, 0, QuadrosPesquisa(), true));
        n.push_back(Nec(base + "_tx00.rtf", T::Rtf, "texto da " + quem));
    }

    // The films: a song's in its folder (both formats), the story's (AVI only), the opening's;
    // the opening's first MPEG film is also the one the preferences test MPEG playback with.
    for (const char* m : musicas)
        for (const char* ext : {".avi", ".mpg"})
            n.push_back(Nec(std::string(m) + "\\" + m + "a_vc00" + ext, T::Video,
                            std::string("filme da música ") + m, 320, 240));
    n.push_back(Nec("ES\\ESA_vc00.avi", T::Video, "filme da tela de estórias", 320, 240));
    Karaoke(n);
    for (const char* f : {"AB\\ABA_vc00", "AB\\ABA_vc01"})
        for (const char* ext : {".avi", ".mpg"})
            n.push_back(Nec(std::string(f) + ext, T::Video, "filmes da abertura", 320, 240));

    n.push_back(Nec("imagens\\b_inst.bmp", T::Fundo, "painel do instalador", 240, 320));
    // The point "0" flag is left at its default of false, unlike in the other sprite rows of this
    // function.
    n.push_back(
        Nec("imagens\\buttons.spr", T::Sprite, "botões do instalador", 0, 0,
            {"EXE_N", "EXE_C", "INST_N", "INST_C", "LEIA_N", "LEIA_C", "FECHAR_N", "FECHAR_C"}));
    n.push_back(Nec("Leia_me.txt", T::Texto, "botão de leia-me do instalador"));
    n.push_back(Nec("imagens\\tiraluz1.png", T::Png, "itens do menu do instalador", 128, 128));
    AcrescentaJogo(n);
    return n;
}

}  // namespace

const std::vector<Necessidade>& NecessidadesDoDisco() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The language makes this initialisation happen once even when threads call together.
    static const std::vector<Necessidade> tabela = Monta();
    return tabela;
}

}  // namespace tz::disco
