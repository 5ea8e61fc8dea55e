#include "FabricaTelas.h"

#include "title/context/MensagensTela.h"
#include "title/media/TelaEstorias.h"
#include "title/media/TelaFilmes.h"
#include "title/media/TelaFilmesAbertura.h"
#include "title/screens/TelaPaginas.h"
#include "title/screens/TelaSaida.h"
#include "title/screens/TelasQuarto.h"

namespace tz {

std::unique_ptr<tTelaBase> CriaTela(TInfo& info, uint32_t mensagem, int64_t wParam) {
    using namespace mensagens;
    switch (mensagem) {
        case WM_QUARTO:
            if (wParam == -1) return std::make_unique<tTelaQuartoEsquerda>(info);
            if (wParam == 0) return std::make_unique<tTelaQuartoMeio>(info);
            if (wParam == 1) return std::make_unique<tTelaQuartoDireita>(info);
            return nullptr;
        case WM_AJUDA:
            return std::make_unique<tTelaAjuda>(info);
        case WM_CREDITOS:
            return std::make_unique<tTelaCreditos>(info);
        case WM_SAIDA:
            return std::make_unique<tTelaSaida>(info);
        case WM_ABERTURA:
            return std::make_unique<tTelaFilmesAbertura>(info);
        case WM_FILME:
            return std::make_unique<tTelaFilmes>(info);
        case WM_ESTORIAS:
            return std::make_unique<tTelaEstorias>(info);
        default:
            return nullptr;
    }
}

void IniciaTela(tTelaBase& tela) {
    if (auto* abertura = dynamic_cast<tTelaFilmesAbertura*>(&tela)) abertura->TocaProximoFilme();
}

bool EhTelaAjuda(const tTelaBase& tela) {
    return dynamic_cast<const tTelaAjuda*>(&tela) != nullptr;
}

bool EhTelaAbertura(const tTelaBase& tela) {
    return dynamic_cast<const tTelaFilmesAbertura*>(&tela) != nullptr;
}

}  // namespace tz
