/*
 * Maps each screen message to its screen through one table. The main window finds the row with
 * AchaTelaDaMensagem, lets DefineContexto write the row's values into the context, and then builds
 * the screen with CriaTela. That order matters, because the screen's constructor is given the
 * context.
 */
#include "FabricaTelas.h"

#include "title/context/Info.h"
#include "title/context/MensagensTela.h"
#include "title/media/TelaEstorias.h"
#include "title/media/TelaFilmes.h"
#include "title/media/TelaFilmesAbertura.h"
#include "title/media/TelaKaraokes.h"
#include "title/media/TelaPesquisas.h"
#include "title/screens/TelaPaginas.h"
#include "title/screens/TelaSaida.h"
#include "title/screens/TelasQuarto.h"

namespace tz {

namespace {

using namespace mensagens;
using P = TelaDaMensagem::Parametro;

// Fits a screen's constructor to the table's function type. The wParam is dropped: a song it named
// is already in the context by then.
template <class Tela>
std::unique_ptr<tTelaBase> Cria(TInfo& info, int64_t) {
    return std::make_unique<Tela>(info);
}

std::unique_ptr<tTelaBase> CriaQuarto(TInfo& info, int64_t vista) {
    if (vista == -1) return std::make_unique<tTelaQuartoEsquerda>(info);
    if (vista == 0) return std::make_unique<tTelaQuartoMeio>(info);
    if (vista == 1) return std::make_unique<tTelaQuartoDireita>(info);
    return nullptr;
}

// A null folder must go with P::Musica: the song index that then picks the folder is range-checked
// for those rows alone.
constexpr TelaDaMensagem Telas[] = {
    {WM_ABERTURA, "AB", 'A', P::Nenhum, true, &Cria<tTelaFilmesAbertura>},
    {WM_QUARTO, "GE", 'F', P::Vista, true, &CriaQuarto},
    {WM_FILME, "GE", 'A', P::Musica, true, &Cria<tTelaFilmes>},
    {WM_KARAOKE, nullptr, 'B', P::Musica, true, &Cria<tTelaKaraokes>},
    {WM_PESQUISA, nullptr, 'C', P::Musica, true, &Cria<tTelaPesquisas>},
    {WM_ESTORIAS, "ES", 'A', P::Nenhum, true, &Cria<tTelaEstorias>},
    {WM_AJUDA, "AJ", 'C', P::Nenhum, false, &Cria<tTelaAjuda>},
    {WM_CREDITOS, "CE", 'C', P::Nenhum, true, &Cria<tTelaCreditos>},
    {WM_SAIDA, "FI", 'C', P::Nenhum, false, &Cria<tTelaSaida>},
};

}  // namespace

bool TelaDaMensagem::DefineContexto(TInfo& info, const Mensagem& m) const {
    // Only the low byte names the song: 0x0103 is song 3.
    const uint8_t musica = static_cast<uint8_t>(m.WParam & 0xFF);
    if (WParam == P::Vista && (m.WParam < -1 || m.WParam > 1)) return false;
    if (WParam == P::Musica && musica >= TInfo::CodigosMusica.size()) return false;
    // The room's letter is counted from the middle view's 'F': view -1 gives 'E' and view 1 gives
    // 'G'.
    const char letra = WParam == P::Vista ? static_cast<char>(Letra + m.WParam) : Letra;
    // A copy: DefineTela replaces the saved message it would otherwise be handed.
    const Mensagem guardada = GuardaMensagem ? m : info.UltimaMensagem;
    info.DefineTela(Pasta != nullptr ? Pasta : TInfo::CodigosMusica[musica], letra, guardada);
    if (WParam == P::Musica) info.DefineMusica(musica);
    return true;
}

const TelaDaMensagem* AchaTelaDaMensagem(uint32_t mensagem) {
    for (const TelaDaMensagem& t : Telas)
        if (t.Msg == mensagem) return &t;
    return nullptr;
}

std::unique_ptr<tTelaBase> CriaTela(TInfo& info, uint32_t mensagem, int64_t wParam) {
    const TelaDaMensagem* t = AchaTelaDaMensagem(mensagem);
    if (t == nullptr) return nullptr;
    return t->Cria(info, wParam);
}

}  // namespace tz
