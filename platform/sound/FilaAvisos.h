#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tz {

// Notifications of the sound devices (end of a play, aborted play, recorder events) on their
// way to the program's own thread. Any thread but the audio thread may post; the program's
// thread delivers them with EntregaNotificacoes, so every notification handler runs there.
// The program wires AoPostar to its message queue: it posts a message whose handler calls
// EntregaNotificacoes.
class FilaAvisos {
  public:
    using Aviso = std::function<void()>;

    void Posta(Aviso aviso);
    // Runs the notifications waiting now, in the order they were posted; returns how many ran.
    int EntregaNotificacoes();

    // Called (on the posting thread) when a notification arrives at an empty queue. Must only
    // post, never run the handlers.
    void DefineAoPostar(std::function<void()> aoPostar);
    // Runs at the start of each delivery; the sound system gathers the ended sources there.
    void DefineColetor(std::function<void()> coletor);

  private:
    mutable std::mutex trava_;
    std::vector<Aviso> fila_;
    std::function<void()> aoPostar_;
    std::function<void()> coletor_;
};

}  // namespace tz
