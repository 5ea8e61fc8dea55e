#pragma once

#include <cstdint>
#include <functional>

namespace tz {

// A window message as the program's handlers see it. A handler that answers a send puts its
// answer in Result.
struct Mensagem {
    uint32_t Msg = 0;
    int64_t WParam = 0;
    int64_t LParam = 0;
    int64_t Result = 0;
    friend bool operator==(const Mensagem&, const Mensagem&) = default;
};

// The message numbers the programs share with the platform. The programs' own messages are
// WM_USER + n.
namespace mensagens {
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_TIMER = 0x0113;
// Sent to a window that may bring its palette to the foreground.
constexpr uint32_t WM_QUERYNEWPALETTE = 0x030F;
constexpr uint32_t WM_USER = 0x0400;
}  // namespace mensagens

using IdReceptor = uint32_t;
using TrataMensagem = std::function<void(Mensagem&)>;

// The program's message queue. Everything but Posta runs on the program's (GUI) thread.
class FilaMensagens {
  public:
    virtual ~FilaMensagens() = default;

    // Registers a receiver and returns the id that Posta and Envia take (never 0).
    virtual IdReceptor Registra(TrataMensagem trata) = 0;
    // Removes a receiver; messages still queued for it are dropped. A receiver may remove
    // itself from inside its own handler.
    virtual void Cancela(IdReceptor id) = 0;

    // Queues the message; it is handled after the current handler has returned, when the
    // thread next handles messages. Safe from any thread.
    virtual void Posta(IdReceptor destino, const Mensagem& m) = 0;
    // Handles the message at once and returns its Result (0 for an unknown receiver).
    virtual int64_t Envia(IdReceptor destino, Mensagem m) = 0;

    // Handles the messages waiting now (and, in a nested call, those its caller had not
    // reached yet), then returns. Messages posted meanwhile wait for the next call.
    virtual void ProcessaMensagens() = 0;
    // Runs a message loop (the main loop, or a modal one inside a handler) until EncerraLaco;
    // returns the code given to it. Loops nest: EncerraLaco ends the innermost one.
    virtual int ExecutaLaco() = 0;
    // Ends the innermost running loop once its current message is handled. Without a loop
    // running it does nothing.
    virtual void EncerraLaco(int codigo = 0) = 0;
};

}  // namespace tz
