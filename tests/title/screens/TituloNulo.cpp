/*
 * Checks, between two events, that screens, stage and cursor agree, and returns the first mismatch
 * as text. Order matters: the dialog check needs no main window, the later ones go through p. The
 * checks on the screen itself rest on what the factory wrapper noted when it built it.
 */
#include "TituloNulo.h"

#include "base/HostPalco.h"
#include "engine/TzBox.h"
#include "title/context/Jogos.h"

namespace tz::teste {

std::string TituloNulo::Confere() const {
    // The one message a walk may meet by design: the demo disc has no second game.
    for (const auto& m : a.Dialogos.Mensagens)
        if (m.Texto != TextoJogoAusente) return "mensagem \"" + m.Texto + "\" (" + m.Titulo + ")";
    if (!p || p->Terminado()) return "";
    const TzBox& palco = *p->Info->Palco;
    if (palco.EmUso()) return "o palco ficou em uso";
    const tTelaBase* t = p->TelaAtual();
    const int vivas = tTelaBase::Vivas();
    if (vivas != (t != nullptr ? 1 : 0))
        return std::to_string(vivas) + " telas vivas, " + (t ? "uma" : "nenhuma") + " atual";
    if (t != nullptr) {
        if (t != Construida) return "a tela atual não é a última construída";
        if (ObjetosAoConstruir != 0)
            return "a tela foi construída sobre " + std::to_string(ObjetosAoConstruir) +
                   " objetos de outra";
    }
    // InicioDaTela is the count of additions before construction: with 12, arrival 13 belongs to
    // the screen and 12 or less is a leftover. With no screen, one object is already too many.
    for (int i = 0; i < palco.NumObjetos(); ++i)
        if (t == nullptr || palco.ChegadaObjeto(i) <= InicioDaTela)
            return "o objeto " + std::to_string(i) + " do palco não é da tela atual";
    const TzObjetoGrafico* sob = palco.ObjetoSobMouse();
    bool noPalco = sob == nullptr;
    for (int i = 0; i < palco.NumObjetos() && !noPalco; ++i) noPalco = palco.Objeto(i) == sob;
    if (!noPalco) return "o objeto sob o mouse não está no palco";
    if (sob == nullptr && palco.Cursor() != palco.CursorPadrao())
        return "cursor " + std::to_string(palco.Cursor()) + " sem objeto sob o mouse";
    // An object with Cursor 0 sets no expectation here.
    if (sob != nullptr && sob->Cursor != 0 && palco.Cursor() != sob->Cursor)
        return "cursor " + std::to_string(palco.Cursor()) + " sobre um objeto de cursor " +
               std::to_string(sob->Cursor);
    if (a.Host.CursorAtual != palco.Cursor()) return "a janela mostra outro cursor que o palco";
    return "";
}

}  // namespace tz::teste
