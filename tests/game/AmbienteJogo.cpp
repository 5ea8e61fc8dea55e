#include "AmbienteJogo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/TzBMP.h"
#include "engine/TzSprite.h"
#include "util/Wave.h"

namespace tz::teste {

namespace fs = std::filesystem;

namespace {

std::vector<EntradaPaleta> Paleta() {
    std::vector<EntradaPaleta> p(256);
    // The channels run in different directions so that neighbouring entries differ: entry 200
    // becomes 200, 55, 100.
    for (int i = 0; i < 256; ++i)
        p[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                     static_cast<uint8_t>(i / 2), 0};
    return p;
}

// Frames of w x h, key colour 0 in the corner, the rest colour `cor`; point "0" at the feet
// (bottom middle) and one hit rectangle `r` (none when `semRetangulo`).
struct Molde {
    int w, h;
    RetanguloCantos r;
    bool semRetangulo = false;
};

void GravaSprite(const std::string& arquivo, const std::vector<std::string>& nomes,
                 const Molde& m) {
    std::vector<TzBMP> bmps;
    bmps.reserve(nomes.size());
    std::vector<FrameSpr> frames;
    for (size_t i = 0; i < nomes.size(); ++i) {
        bmps.emplace_back(m.w, m.h);
        // The colour stays within 10 to 209, so it never meets the key colour 0, and the first 200
        // frames of a sprite all differ.
        bmps.back().Preenche(static_cast<uint8_t>(10 + i % 200));
        bmps.back().Pixel(0, 0) = 0;
    }
    // The frames hold pointers into bmps, so they are taken only once every bitmap is in place;
    // growth of the vector would move the bitmaps. For the same reason bmps has to live until
    // GravaSPR returns.
    for (size_t i = 0; i < nomes.size(); ++i) {
        FrameSpr f;
        f.Nome = nomes[i];
        f.Bmp = &bmps[i];
        if (!m.semRetangulo) f.Rects.push_back({"r", m.r});
        f.Points.push_back({"0", Ponto{m.w / 2, m.h - 1}});
        frames.push_back(std::move(f));
    }
    const auto p = Paleta();
    GravaSPR(arquivo, "s", p.data(), 256, frames);
}

std::vector<std::string> Serie(const std::string& prefixo, int de, int ate) {
    std::vector<std::string> r;
    for (int i = de; i <= ate; ++i) {
        char s[32];
        // The precision pads the number to two digits, so 0 to 4 after "NOR_" gives NOR_00 to
        // NOR_04. An end below the start gives an empty list.
        std::snprintf(s, sizeof s, "%s%.2d", prefixo.c_str(), i);
        r.push_back(s);
    }
    return r;
}

}  // namespace

void EscreveArteJogo(const std::string& raiz, const OpcoesArte& o) {
    const fs::path arte = fs::path(raiz) / "Jogo1" / "arte", som = fs::path(raiz) / "Jogo1" / "som";
    fs::create_directories(arte);
    fs::create_directories(som);
    // Names are matched exactly, upper and lower case included, and a file that is left out is
    // simply not written.
    auto quer = [&](const std::string& n) { return o.Faltando.count(n) == 0; };
    const auto p = Paleta();
    if (quer("cenario.bmp")) {
        TzBMP fundo(640, 480);
        fundo.Preenche(3);
        GravaBMP((arte / "cenario.bmp").string(), fundo, p.data(), 256);
    }
    std::vector<std::string> menino{"PARADO", "PARADOS", "PARADOR"};
    for (const char* s : {"AND_", "ANS_", "ANR_"})
        for (const auto& n : Serie(s, 1, 8)) menino.push_back(n);
    for (const auto& [s, a] : std::vector<std::pair<std::string, int>>{{"SOP_", 7},
                                                                       {"PUL_", 11},
                                                                       {"PEG_", 5},
                                                                       {"REG_", 2},
                                                                       {"SEM_", 4},
                                                                       {"MOR_", 9},
                                                                       {"ENC_", 5}})
        for (const auto& n : Serie(s, 1, a)) menino.push_back(n);
    if (quer("menino.spr"))
        GravaSprite((arte / "menino.spr").string(), menino, {40, 80, {10, 20, 30, 79}});
    std::vector<std::string> arvore = Serie("NOR_", 0, 4);
    // The burning frames have gaps at 2, 11 and 12, so each number is made as a series of one.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})
        arvore.push_back(Serie("QUE_", i, i)[0]);
    if (quer("arvore.spr"))
        GravaSprite((arte / "arvore.spr").string(), arvore, {60, 100, {10, 10, 50, 99}});
    std::vector<std::string> balao;
    for (int c = 1; c <= 5; ++c)
        for (const auto& n : Serie("BL" + std::to_string(c) + "_", 1, 5)) balao.push_back(n);
    // Without rectangles the balloons keep their point "0" and can still be placed; they only have
    // nothing to hit with.
    if (quer("balao.spr"))
        GravaSprite((arte / "balao.spr").string(), balao,
                    {30, 40, {5, 5, 25, 39}, o.BaloesSemColisao});
    if (quer("dirigivel.spr"))
        GravaSprite((arte / "dirigivel.spr").string(), {"D0", "D1", "D2", "D3"},
                    {80, 40, {0, 0, 80, 39}});
    if (quer("regador.spr"))
        GravaSprite((arte / "regador.spr").string(), {"REG"}, {30, 20, {0, 0, 30, 19}});
    if (quer("saco.spr"))
        GravaSprite((arte / "saco.spr").string(), {"SACO"}, {30, 30, {0, 0, 30, 29}});
    if (quer("cobra.spr"))
        GravaSprite((arte / "cobra.spr").string(), Serie("AND_", 1, 4), {40, 20, {10, 5, 30, 19}});
    std::vector<std::string> sons{"22arvcre.wav", "22fogarv.wav"};
    for (const char* s :
         {"22solreg.wav", "22pegreg.wav", "22rega.wav", "22pegsem.wav", "22jogsem.wav",
          "22Enche.wav", "22Morte.wav", "22Pulo.wav", "22sopro.wav"})
        sons.push_back(s);
    // Every sound gets a length of its own, so a test can tell by the data size which one was
    // played. The index also counts files left out: 22sopro.wav is at 10 and gets 120 whatever
    // else is missing.
    for (size_t i = 0; i < sons.size(); ++i)
        if (quer(sons[i]))
            Grava((som / sons[i]).string(),
                  WaveConstante(128, static_cast<uint32_t>(100 + 2 * i), 22050));
    // The header tag alone is enough here, because the fake sequencer is given a check that only
    // asks whether the file exists.
    if (quer("trilha.mid")) Grava((som / "trilha.mid").string(), {'M', 'T', 'h', 'd'});
}

AmbienteJogo::AmbienteJogo(OpcoesArte arte, std::vector<std::string> argumentos)
    : Servicos{Fila,    Relogio, Host,   Texto,   Som,     Cursor,
               Drivers, Avisos,  Timers, Teclado, Sistema, Dialogos} {
    EscreveArteJogo(Pasta.Caminho().string(), arte);
    // A sound notice is not delivered inside the call that raises it: the hook posts a message to
    // this receiver, and the notice arrives when the queue is processed.
    carteiro_ = Fila.Registra([this](Mensagem&) { Avisos.EntregaNotificacoes(); });
    Avisos.DefineAoPostar([this] { Fila.Posta(carteiro_, Mensagem{0x7000, 0, 0, 0}); });
    Sistema.Largura = 640;
    Sistema.Altura = 480;
    Config.CaminhoPrograma = (Pasta.Caminho() / "Jogo1" / "balunze").string();
    Config.Argumentos = std::move(argumentos);
    // The step is added before the value is returned, so the first seed is 12345 + 7919 = 20264
    // and the next 28183.
    Config.Semente = [this] { return ProximaSemente += 7919; };
    Config.FimAplicacao = [this](int) { ++Fins; };
    // The clock starts away from 0, as a machine's tick count does.
    Relogio.Avanca(1000);
}

// The game goes first, while its services still work. The hook is cleared before the receiver is
// cancelled, so no late notice is posted to a receiver that is gone.
AmbienteJogo::~AmbienteJogo() {
    Jogo.reset();
    Avisos.DefineAoPostar(nullptr);
    Fila.Cancela(carteiro_);
}

void AmbienteJogo::Inicia() {
    Jogo = std::make_unique<TFMain>(Servicos, Config);
    Jogo->FormShow();
    Jogo->Ativada();
    Esvazia();
}

// The limit of 1000 rounds keeps a handler that posts a new message each time from hanging the
// test.
void AmbienteJogo::Esvazia() {
    for (int i = 0; i < 1000 && Fila.Pendentes() > 0; ++i) Fila.ProcessaMensagens();
}

// 67 ms is the game's normal timer interval. Draining after each step keeps several periods from
// piling up in the queue.
void AmbienteJogo::Tique(int n) {
    for (int i = 0; i < n; ++i) {
        Relogio.Avanca(67);
        Esvazia();
    }
}

// Only the differences are reported, releases before presses: going from Left to Up and Left sends
// a single key down for Up. The loops use a copy of the old set because the live one changes under
// them, and the keyboard is updated before the window hears of it. No message is processed here.
void AmbienteJogo::Segura(const std::set<uint16_t>& teclas) {
    const std::set<uint16_t> antes = Teclado.Abaixadas;
    for (uint16_t t : antes)
        if (!teclas.count(t)) {
            Teclado.Abaixadas.erase(t);
            Jogo->TeclaAcima(t, 0);
        }
    for (uint16_t t : teclas)
        if (!antes.count(t)) {
            Teclado.Abaixadas.insert(t);
            Jogo->TeclaAbaixo(t, 0);
        }
}

// The keyboard's held set is left alone, so code that polls the keyboard does not see this key;
// only the two window events happen.
void AmbienteJogo::Aperta(uint16_t tecla, uint32_t shift) {
    Jogo->TeclaAbaixo(tecla, shift);
    Jogo->TeclaAcima(tecla, shift);
    Esvazia();
}

uint64_t Resumo(const std::vector<uint8_t>& estado) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : estado) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace tz::teste
