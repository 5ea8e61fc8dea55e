// The game's scene: the stage, the trees and counters, the actors and the banner, and the
// state of all of it as bytes.
#include <algorithm>

#include "base/Erros.h"
#include "base/HostPalco.h"
#include "base/Relogio.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "engine/TzText.h"
#include "game/Atores.h"
#include "game/DialogosJogo.h"
#include "game/Fases.h"
#include "game/FormMain.h"
#include "game/Garoto.h"
#include "game/MensagensJogo.h"
#include "platform/CaminhoDisco.h"
#include "platform/ServicoCursor.h"
#include "platform/Sistema.h"
#include "platform/Teclado.h"
#include "platform/sound/TzWaveCenter.h"

namespace tz {

using namespace mensagens;

namespace {

// The bold white lettering of the stage: size 10 for the counters, size 15 for the large message.
TFont Arial(int32_t pontos) {
    TFont f;
    f.Name = "Arial";
    f.DefineSize(pontos);
    f.Style = estilos::fsBold;
    f.Color = cores::clWhite;
    return f;
}

// A sprite file the game cannot do without: one that cannot be read ends the start.
void Carrega(TzSprite& s, const std::string& arquivo) {
    // CarregaArquivo reports failure only through its result; throwing turns that into an error
    // that leaves the scene's construction instead of a sprite with nothing in it.
    if (!s.CarregaArquivo(arquivo)) throw ErroLeitura(TextoErroLeitura(arquivo));
}

}  // namespace

// Must run before the other two construction steps, since both add their sprites to Palco. It
// reads larguraTela_ and alturaTela_, so those have to be set by then.
void TFMain::CriaPalco() {
    // 4. The stage, centred, on the scene.
    Palco = std::make_unique<TzBox>(servicos_.Relogio);
    Palco->DefineDC(&servicos_.Host);
    // Half the spare room goes on each side: a 1024 x 768 screen puts the stage at 192, 144. A
    // screen smaller than the stage gives negative offsets.
    Palco->SetBounds((larguraTela_ - LarguraPalco) / 2, (alturaTela_ - AlturaPalco) / 2,
                     LarguraPalco, AlturaPalco);
    const std::string cenario = CaminhoDisco::Resolve(pastaArte_ + "cenario.bmp");
    if (!Palco->Fundo.CarregaArquivo(cenario, &Palco->Paleta))
        throw ErroLeitura(TextoErroLeitura(cenario));
    // Comes after the load above, which is handed the address of the palette applied here.
    Palco->AplicaPaleta();
}

// SomCresce, SomQueima, Sementes and Vidas are read here once, so they must hold their values
// before the call; a sound pointer set later would not reach trees already made.
void TFMain::CriaArvoresEContadores() {
    // 7. The five trees, in the fixed layer.
    ModeloArvore = std::make_unique<TzSprite>();
    Carrega(*ModeloArvore, CaminhoDisco::Resolve(pastaArte_ + "arvore.spr"));
    for (int i = 0; i < 5; ++i) {
        auto a = std::make_unique<TArvore>();
        // The five places stand 105 px apart: x is 95, 200, 305, 410 and 515.
        a->Coloca(*ModeloArvore, 95 + 105 * i, Chao);
        a->DefineTransparente(true);
        a->SomCresce = SomCresce;
        a->SomQueima = SomQueima;
        // The plain pointer is taken before the move, which leaves a empty. The stage owns the
        // tree from then on, and Arvores only points to it.
        Arvores[static_cast<size_t>(i)] = a.get();
        Palco->AdicionaFixo(std::move(a));
    }
    // 8. The counters at the right.
    auto contador = [&](TzText*& campo, int32_t y, const std::string& texto) {
        auto t = std::make_unique<TzText>(servicos_.Texto);
        t->Font = Arial(10);
        t->Transparente = true;
        t->Left = 600;
        t->Top = y;
        t->DefineTexto(texto);
        t->DefineVisivel(true);
        // Adiciona takes over ownership and hands back the pointer that the field keeps, so these
        // fields must not be deleted or used after Palco is gone.
        campo = Palco->Adiciona(std::move(t));
    };
    // A literal zero, because the boy who carries the water count is not created until CriaAtores.
    contador(TextoAgua, 100, "0");
    contador(TextoSementes, 210, std::to_string(Sementes));
    contador(TextoVidas, 155, std::to_string(Vidas));
}

void TFMain::CriaAtores() {
    // 9. The airship.
    Dirigivel = Palco->Adiciona(std::make_unique<TDirigivel>(pastaArte_, Aleatorio));
    // This actor loads its own file in its constructor, so a missing frame count is the sign that
    // the load failed. The snake and the boy are checked the same way.
    if (Dirigivel->NumFrames() == 0)
        throw ErroLeitura(TextoErroLeitura(CaminhoDisco::Resolve(pastaArte_ + "dirigivel.spr")));
    // 10. The ten balloons on the model's frames.
    ModeloBalao = std::make_unique<TzSprite>();
    // The model stays in a member declared before Palco, so member destruction takes the stage and
    // its balloons down first.
    Carrega(*ModeloBalao, CaminhoDisco::Resolve(pastaArte_ + "balao.spr"));
    for (size_t i = 0; i < Baloes.size(); ++i) {
        auto b = std::make_unique<TBalao>();
        b->ColocaBalao(*ModeloBalao);
        Baloes[i] = Palco->Adiciona(std::move(b));
    }
    // 11. The can and the bag.
    auto prop = [&](const char* arquivo, int32_t x) {
        auto s = std::make_unique<TzSprite>();
        Carrega(*s, CaminhoDisco::Resolve(pastaArte_ + arquivo));
        s->DefineTransparente(true);
        s->DefineFrame(0);
        s->DefineVisivel(true);
        s->PosicionaPonto(PontoAncora, x, Chao);
        return Palco->Adiciona(std::move(s));
    };
    Regador = prop("regador.spr", 320);
    Saco = prop("saco.spr", 30);
    // 12. The snake and the boy.
    Cobra = Palco->Adiciona(std::make_unique<Tcobra>(pastaArte_));
    if (Cobra->NumFrames() == 0)
        throw ErroLeitura(TextoErroLeitura(CaminhoDisco::Resolve(pastaArte_ + "cobra.spr")));
    auto garoto = std::make_unique<TGaroto>(pastaArte_, servicos_.Teclado);
    if (garoto->NumFrames() == 0)
        throw ErroLeitura(TextoErroLeitura(CaminhoDisco::Resolve(pastaArte_ + "menino.spr")));
    // Sons must exist and id_ must already be set, as both are passed on here. Unlike a sprite, a
    // sound that fails is not fatal: each returned text becomes a notice and the boy is still
    // added.
    for (const std::string& falha :
         garoto->CarregaSons(JanelaDoJogo{&servicos_.Fila, id_}, *Sons, pastaSom_))
        AvisaSom(falha + " O jogo segue sem este som.");
    Garoto = Palco->Adiciona(std::move(garoto));
    // Set only now because Garoto is null until the line above. Both actors belong to the stage,
    // so the snake's target is a plain pointer.
    Cobra->Alvo = Garoto;
    // 13. The large message, drawn over everything.
    auto letreiro = std::make_unique<TzText>(servicos_.Texto);
    letreiro->Font = Arial(15);
    letreiro->Transparente = true;
    letreiro->DefineVisivel(false);
    // Added last, which is what puts it over the other actors.
    Letreiro = Palco->Adiciona(std::move(letreiro));
}

// Every actor pointer is dereferenced without a check, so the scene must be fully built. The bytes
// carry no tags or lengths: adding, removing or reordering a field changes the result for all
// comparisons with stored runs.
std::vector<uint8_t> TFMain::Estado() const {
    std::vector<uint8_t> e;
    auto poe = [&e](const auto& v) {
        // Copies the value's memory as it stands, in the machine's byte order: on a little-endian
        // machine Fase 1, Vidas 5 and Sementes 0 open the result as 01 00 05 00 00 00. It suits
        // plain values only; a std::string would yield its internal pointers, not its text.
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        e.insert(e.end(), p, p + sizeof v);
    };
    auto sprite = [&](const TzSprite& s) {
        poe(s.Visible);
        poe(s.Frame);
        poe(s.Left);
        poe(s.Top);
        poe(s.Espelhado);
    };
    poe(Fase);
    poe(Vidas);
    poe(Sementes);
    poe(FaseVencida);
    poe(FimDeJogo);
    poe(EmPausa);
    poe(TempoMensagem);
    poe(IntervaloBalao);
    poe(ContadorBalao);
    poe(ContadorQueimada);
    poe(EsperaCobra);
    // With the seed included, two runs whose scenes look alike still differ here if their seeds
    // do.
    poe(Aleatorio.Semente);
    const TGaroto& g = *Garoto;
    sprite(g);
    poe(g.Comando);
    poe(g.PuloAnda);
    poe(g.PosX);
    poe(g.Atividade);
    poe(g.Passo);
    poe(g.Direcao);
    poe(g.AlcancaRegador);
    poe(g.AlcancaSaco);
    poe(g.ComRegador);
    poe(g.ComSemente);
    poe(g.Agua);
    poe(g.SementesNoAr);
    for (const TArvore* a : Arvores) {
        sprite(*a);
        poe(a->Estagio);
        poe(a->Contador);
        poe(a->Plantada);
        poe(a->Regada);
    }
    for (const TBalao* b : Baloes) {
        sprite(*b);
        poe(b->Estourando);
        poe(b->PassoEstouro);
        poe(b->PosicaoX);
        poe(b->PosicaoY);
        poe(b->VelX);
        poe(b->VelY);
        poe(b->VelMaxima);
        poe(b->Cor);
        poe(b->Vida);
    }
    sprite(*Cobra);
    poe(Cobra->Ativa);
    poe(Cobra->PassoCobra);
    poe(Cobra->CobraX);
    poe(Cobra->Direcao);
    poe(Cobra->Voltas);
    poe(Cobra->DistanciaVolta);
    sprite(*Dirigivel);
    poe(Dirigivel->DirX);
    poe(Dirigivel->DirY);
    poe(Dirigivel->EsperaDirigivel);
    poe(Dirigivel->PassoDirigivel);
    sprite(*Regador);
    poe(Letreiro->Visible);
    // The only part of varying length, so it goes last and everything before it keeps a fixed
    // offset. The characters are appended directly, without a terminator.
    e.insert(e.end(), Letreiro->Texto.begin(), Letreiro->Texto.end());
    return e;
}

}  // namespace tz
