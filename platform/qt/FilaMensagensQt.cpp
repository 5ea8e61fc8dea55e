#include "platform/qt/FilaMensagensQt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>

#include "base/Erros.h"

namespace tz {

namespace {

const QEvent::Type TipoMensagem = static_cast<QEvent::Type>(QEvent::registerEventType());
// Hands the caller of a loop that ended what that loop left queued.
const QEvent::Type TipoRetidas = static_cast<QEvent::Type>(QEvent::registerEventType());

class EventoMensagem : public QEvent {
  public:
    EventoMensagem(IdReceptor destino, const Mensagem& m)
        : QEvent(TipoMensagem), Destino(destino), M(m) {}
    IdReceptor Destino;
    Mensagem M;
};

}  // namespace

FilaMensagensQt::FilaMensagensQt() {
    if (QCoreApplication::instance() == nullptr) {
        throw ErroUso("FilaMensagensQt - a aplicação ainda não foi criada");
    }
}

FilaMensagensQt::~FilaMensagensQt() {
    QCoreApplication::removePostedEvents(this);
}

IdReceptor FilaMensagensQt::Registra(TrataMensagem trata) {
    const IdReceptor id = proximoId_++;
    receptores_[id] = std::make_shared<TrataMensagem>(std::move(trata));
    return id;
}

// Events still queued for the receiver find it gone when they arrive and are dropped.
void FilaMensagensQt::Cancela(IdReceptor id) {
    receptores_.erase(id);
}

void FilaMensagensQt::Posta(IdReceptor destino, const Mensagem& m) {
    QCoreApplication::postEvent(this, new EventoMensagem(destino, m));
}

void FilaMensagensQt::Entrega(IdReceptor destino, Mensagem& m) {
    auto it = receptores_.find(destino);
    if (it == receptores_.end()) return;
    const std::shared_ptr<TrataMensagem> trata = it->second;
    if (*trata) (*trata)(m);
}

int64_t FilaMensagensQt::Envia(IdReceptor destino, Mensagem m) {
    m.Result = 0;
    Entrega(destino, m);
    return m.Result;
}

void FilaMensagensQt::customEvent(QEvent* e) {
    if (e->type() == TipoMensagem) {
        auto* evento = static_cast<EventoMensagem*>(e);
        retidas_.push_back({evento->Destino, evento->M});
    } else if (e->type() != TipoRetidas) {
        return;
    }
    EntregaRetidas();
}

// A loop asked to end handles nothing more: Qt would go on through the events it has already
// taken, so the messages among them wait here, in order, for the caller's loop.
void FilaMensagensQt::EntregaRetidas() {
    while (!retidas_.empty() && !(!lacos_.empty() && lacos_.back().Encerrando)) {
        Retida r = retidas_.front();
        retidas_.pop_front();
        // Qt's loop must not be left by an exception.
        try {
            Entrega(r.destino, r.m);
        } catch (const std::exception& erro) {
            if (AoErro) {
                AoErro(erro);
            } else {
                std::fprintf(stderr, "%s\n", erro.what());
            }
        }
    }
}

void FilaMensagensQt::ProcessaMensagens() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int FilaMensagensQt::ExecutaLaco() {
    QEventLoop laco;
    lacos_.push_back({&laco});
    const int codigo = laco.exec();
    lacos_.pop_back();
    if (!retidas_.empty()) QCoreApplication::postEvent(this, new QEvent(TipoRetidas));
    return codigo;
}

void FilaMensagensQt::EncerraLaco(int codigo) {
    if (lacos_.empty()) return;
    lacos_.back().Encerrando = true;
    lacos_.back().Laco->exit(codigo);
}

}  // namespace tz
