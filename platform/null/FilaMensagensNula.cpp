/*
 * Delivers messages in the order posted, on the thread that pumps, while Envia skips the queue and
 * calls the handler at once. The lock covers the queue and its counter but not the receivers or
 * loops, and it is released before a handler runs, so handlers may post, cancel or start a nested
 * loop.
 */
#include "platform/null/FilaMensagensNula.h"

#include <limits>

#include "base/Erros.h"

namespace tz {

IdReceptor FilaMensagensNula::Registra(TrataMensagem trata) {
    const IdReceptor id = proximoId_++;
    receptores_[id] = std::make_shared<TrataMensagem>(std::move(trata));
    return id;
}

void FilaMensagensNula::Cancela(IdReceptor id) {
    receptores_.erase(id);
    std::lock_guard<std::mutex> t(trava_);
    // Messages already queued for this receiver go with it.
    std::erase_if(fila_, [id](const Postada& p) { return p.destino == id; });
}

void FilaMensagensNula::Posta(IdReceptor destino, const Mensagem& m) {
    std::lock_guard<std::mutex> t(trava_);
    fila_.push_back({proximaSeq_++, destino, m});
}

size_t FilaMensagensNula::Pendentes() const {
    std::lock_guard<std::mutex> t(trava_);
    return fila_.size();
}

void FilaMensagensNula::Entrega(IdReceptor destino, Mensagem& m) {
    auto it = receptores_.find(destino);
    if (it == receptores_.end()) return;
    // Held by a copy: the handler may cancel its own receiver.
    const std::shared_ptr<TrataMensagem> trata = it->second;
    if (*trata) (*trata)(m);
}

int64_t FilaMensagensNula::Envia(IdReceptor destino, Mensagem m) {
    m.Result = 0;
    Entrega(destino, m);
    return m.Result;
}

bool FilaMensagensNula::Retira(uint64_t limite, Postada& p) {
    std::lock_guard<std::mutex> t(trava_);
    // Numbers rise along the queue, so checking the front is enough.
    if (fila_.empty() || fila_.front().seq >= limite) return false;
    p = fila_.front();
    fila_.pop_front();
    return true;
}

void FilaMensagensNula::ProcessaMensagens() {
    uint64_t limite;
    {
        std::lock_guard<std::mutex> t(trava_);
        // Messages posted by handlers during this pass wait for the next one: with the counter at
        // 5, only 0 to 4 go out.
        limite = proximaSeq_;
    }
    Postada p;
    while (Retira(limite, p)) Entrega(p.destino, p.m);
}

int FilaMensagensNula::ExecutaLaco() {
    auto laco = std::make_shared<Laco>();
    lacos_.push_back(laco);
    struct Desempilha {
        std::vector<std::shared_ptr<Laco>>& lacos;
        // Also runs when a handler or the ErroUso below throws, keeping lacos_ true to the loops
        // running.
        ~Desempilha() { lacos.pop_back(); }
    } desempilha{lacos_};
    Postada p;
    while (!laco->fim) {
        if (Retira(std::numeric_limits<uint64_t>::max(), p)) {
            Entrega(p.destino, p.m);
        } else if (AoOcioso) {
            AoOcioso();
        } else {
            throw ErroUso("Laço de mensagens sem mensagens: nada mais poderia encerrá-lo");
        }
    }
    return laco->codigo;
}

void FilaMensagensNula::EncerraLaco(int codigo) {
    if (lacos_.empty()) return;
    // Ends the innermost loop only, once the current handler returns.
    lacos_.back()->fim = true;
    lacos_.back()->codigo = codigo;
}

}  // namespace tz
