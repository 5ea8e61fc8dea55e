#pragma once

#include <QEvent>
#include <QObject>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Mensagens.h"

class QEventLoop;

namespace tz {

// The message queue on Qt's event loop: a posted message is an event of this object's, so it
// waits behind the input, paint and timer events already queued on the GUI thread and is
// handled by whatever loop runs there (the main one, a modal dialog's, ProcessaMensagens).
// Needs the application object; lives on the GUI thread.
class FilaMensagensQt : public QObject, public FilaMensagens {
    Q_OBJECT
  public:
    FilaMensagensQt();
    ~FilaMensagensQt() override;

    IdReceptor Registra(TrataMensagem trata) override;
    void Cancela(IdReceptor id) override;
    void Posta(IdReceptor destino, const Mensagem& m) override;
    int64_t Envia(IdReceptor destino, Mensagem m) override;
    void ProcessaMensagens() override;
    int ExecutaLaco() override;
    void EncerraLaco(int codigo = 0) override;

    // Shows an error raised by the handler of a posted message (the application's error
    // display); the loop goes on. Unset, the error goes to the standard error stream.
    std::function<void(const std::exception&)> AoErro;

  protected:
    void customEvent(QEvent* e) override;

  private:
    void Entrega(IdReceptor destino, Mensagem& m);
    void EntregaRetidas();

    struct Retida {
        IdReceptor destino;
        Mensagem m;
    };
    struct LacoAberto {
        QEventLoop* Laco;
        bool Encerrando = false;  // EncerraLaco was called; exec() has not returned yet
    };
    std::map<IdReceptor, std::shared_ptr<TrataMensagem>> receptores_;
    IdReceptor proximoId_ = 1;
    std::vector<LacoAberto> lacos_;
    // Posted messages that have arrived and wait for their turn.
    std::deque<Retida> retidas_;
};

}  // namespace tz
