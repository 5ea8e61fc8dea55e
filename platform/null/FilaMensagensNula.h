#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Mensagens.h"

namespace tz {

// A message queue that the test pumps. ExecutaLaco handles what is queued and, when nothing
// is, calls AoOcioso (a test moves its manual clock there); a loop with nothing queued and no
// AoOcioso could never end, so it raises ErroUso instead of hanging.
class FilaMensagensNula : public FilaMensagens {
  public:
    IdReceptor Registra(TrataMensagem trata) override;
    void Cancela(IdReceptor id) override;
    void Posta(IdReceptor destino, const Mensagem& m) override;
    int64_t Envia(IdReceptor destino, Mensagem m) override;
    void ProcessaMensagens() override;
    int ExecutaLaco() override;
    void EncerraLaco(int codigo = 0) override;

    std::function<void()> AoOcioso;
    size_t Pendentes() const;
    // Loops running now (the main loop counts).
    size_t Lacos() const { return lacos_.size(); }

  private:
    struct Postada {
        uint64_t seq;
        IdReceptor destino;
        Mensagem m;
    };
    struct Laco {
        bool fim = false;
        int codigo = 0;
    };
    // Takes the oldest message posted before `limite`; false when there is none.
    bool Retira(uint64_t limite, Postada& p);
    void Entrega(IdReceptor destino, Mensagem& m);

    mutable std::mutex trava_;  // Posta may come from another thread
    std::deque<Postada> fila_;
    uint64_t proximaSeq_ = 0;
    std::map<IdReceptor, std::shared_ptr<TrataMensagem>> receptores_;
    IdReceptor proximoId_ = 1;
    std::vector<std::shared_ptr<Laco>> lacos_;
};

}  // namespace tz
