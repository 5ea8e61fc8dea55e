#pragma once

#include "platform/Mensagens.h"

namespace tz {

// A receiver of messages that lives as long as its owner: registered at construction,
// removed (with whatever is still queued for it) at destruction.
class Receptor {
  public:
    Receptor(FilaMensagens& fila, TrataMensagem trata)
        : fila_(fila), id_(fila.Registra(std::move(trata))) {}
    ~Receptor() { fila_.Cancela(id_); }
    Receptor(const Receptor&) = delete;
    Receptor& operator=(const Receptor&) = delete;

    IdReceptor Id() const { return id_; }
    void Posta(uint32_t msg, int64_t wParam = 0, int64_t lParam = 0) const {
        fila_.Posta(id_, Mensagem{msg, wParam, lParam, 0});
    }
    int64_t Envia(uint32_t msg, int64_t wParam = 0, int64_t lParam = 0) const {
        return fila_.Envia(id_, Mensagem{msg, wParam, lParam, 0});
    }

  private:
    FilaMensagens& fila_;
    IdReceptor id_;
};

}  // namespace tz
