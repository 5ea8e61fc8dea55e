#include "TelaQuarto.h"

#include <cstdio>

#include "base/Relogio.h"
#include "engine/TObjTimer.h"
#include "engine/TzBox.h"
#include "engine/TzFile.h"
#include "platform/ServicoCursor.h"
#include "title/context/Info.h"
#include "title/screens/PontosQuarto.h"

namespace tz {

namespace {

// The pace of the transition movies.
constexpr uint32_t PeriodoQuadro = 67;
// Frames a transition holds its last picture when its header claims more than the file has.
constexpr int MaxQuadrosParados = 75;

std::string DoisDigitos(int64_t n) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "%.2lld", static_cast<long long>(n));
    return texto;
}

}  // namespace

void tTelaQuarto::CriaPontos(int32_t Vista, std::span<tSpriteVazio*> Pontos) {
    using A = PontoQuarto::Acao;
    size_t i = 0;
    for (const PontoQuarto& p : PontosQuarto) {
        if (p.Vista != Vista) continue;
        const uint32_t msg = p.Mensagem;
        const int64_t n = p.Parametro;
        TEventoNotifica clique;
        switch (p.Clique) {
            case A::Avanca:
                clique = [this](TzObjetoGrafico&) { Avanca(); };
                break;
            case A::Recua:
                clique = [this](TzObjetoGrafico&) { Recua(); };
                break;
            case A::Preferencias:
                clique = [this](TzObjetoGrafico&) { Info.MostraPreferencias(); };
                break;
            case A::Transicao:
                clique = [this, msg, n](TzObjetoGrafico&) { TransicaoFilme(msg, n); };
                break;
            case A::TrocaTela:
                clique = [this, msg, n](TzObjetoGrafico&) { TrocaTela(msg, n); };
                break;
            case A::Jogo:
                clique = [this, n](TzObjetoGrafico&) { IniciaJogo(static_cast<int32_t>(n)); };
                break;
        }
        CriaSpriteVazio(Pontos[i++], p.X, p.Y, p.W, p.H, p.Cursor, std::move(clique), p.Dica,
                        p.DicaX, p.DicaY);
    }
}

void tTelaQuarto::TrocaTela(uint32_t Mensagem, int64_t WParam) {
    TocaSom(Info.CaminhoDisco("ge\\Plim2216.wav"));
    Info.Servicos.Fila.Posta(Info.Principal, ::tz::Mensagem{Mensagem, WParam, 0, 0});
}

void tTelaQuarto::IniciaJogo(int32_t Jogo) {
    // The bare name, not the disc's path: it is looked for where the program runs, and a sound
    // that is not found is simply not played; the program closes now in any case.
    TocaSom("Plim2216.wav");
    Info.Jogo = Jogo;
    Info.Servicos.Fila.Posta(Info.Principal, ::tz::Mensagem{mensagens::WM_CLOSE, 0, 0, 0});
}

void tTelaQuarto::ErroFilme(const std::string& Inicio, const std::string& Nome) {
    // The pointer comes back first, so that the message box can be answered with the mouse.
    Info.Servicos.Cursor.MostraPonteiro(true);
    EncerraComMensagem(Inicio + Nome + ".", "Tiraluz 1");
}

void tTelaQuarto::TransicaoFilme(uint32_t Mensagem, int64_t WParam) {
    ServicosTitulo& servicos = Info.Servicos;
    TzBox& palco = *Info.Palco;
    const std::string nn = DoisDigitos(WParam);
    const std::string nome = Info.Pasta + Info.Letra + "_3d" + nn + ".zmv";

    servicos.Cursor.MostraPonteiro(false);
    palco.AtivaDicas(false);

    TzFile filme;
    bool aberto = false;
    try {
        aberto = filme.Abre(Info.CaminhoArquivoTela("_3d", static_cast<int>(WParam), ".zmv"));
    } catch (const ErroAberturaArquivo&) {
        ErroFilme("Erro na abertura do arquivo ", nome);
    } catch (const ErroLeitura&) {
        ErroFilme("Erro no arquivo ", nome);
    }
    if (!aberto) ErroFilme("Erro no arquivo ", nome);

    auto mostra = [&] {
        if (filme.ProximoQuadro())
            filme.Mostra(palco.Superficie(), palco.Host(), palco.Left, palco.Top);
    };
    mostra();
    TocaSom(Info.CaminhoArquivoTela("_ef", static_cast<int>(WParam), ".wav"));

    // Each frame starts at the next 67 ms step from the start, counted on the tick counter;
    // nothing else is handled meanwhile.
    Relogio& relogio = servicos.Relogio;
    const uint32_t inicio = relogio.Tique();
    int64_t ultimoPasso = -1;
    const int64_t ultimoQuadro = static_cast<int64_t>(filme.NumQuadros()) - 1;
    int parados = 0;
    do {
        int64_t passo;
        while ((passo = (relogio.Tique() - inicio) / PeriodoQuadro) == ultimoPasso)
            Espera(relogio, PeriodoQuadro - (relogio.Tique() - inicio) % PeriodoQuadro);
        ultimoPasso = passo;
        mostra();
        // A movie whose rewind failed no longer advances: it would never reach its end.
        if (!filme.Aberto()) ErroFilme("Erro no arquivo ", nome);
        // A header may claim far more frames than the file holds; once no record is left, the
        // picture is held for at most MaxQuadrosParados frames, so the busy wait always ends.
        parados = filme.TemRegistroPendente() ? 0 : parados + 1;
    } while (filme.QuadroAtual < ultimoQuadro && parados <= MaxQuadrosParados);

    filme.Fecha();
    servicos.Cursor.MostraPonteiro(true);
    servicos.Fila.Posta(Info.Principal, ::tz::Mensagem{Mensagem, WParam, 0, 0});
}

}  // namespace tz
