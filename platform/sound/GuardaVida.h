#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tz {

// What a notice posted for later needs to know before it touches the object that posted it:
// whether that object still lives, and whether the play, recording or session it was posted
// for is still the current one. The object holds a guard and numbers its sessions with it; a
// notice carries a Marca. Marks are made and copied on any thread; Vivo and Vale, the sessions
// and the guard's end belong to the owner's thread (where the notices are delivered).
class GuardaVida {
  public:
    class Marca {
      public:
        Marca() = default;
        // The owner has not been destroyed.
        bool Vivo() const { return !sessao_.expired(); }
        // The owner lives and no session has begun or ended since the mark was made.
        bool Vale() const {
            const auto s = sessao_.lock();
            return s && *s == numero_;
        }

      private:
        friend class GuardaVida;
        Marca(std::weak_ptr<const uint64_t> s, uint64_t n) : sessao_(std::move(s)), numero_(n) {}
        std::weak_ptr<const uint64_t> sessao_;
        uint64_t numero_ = 0;
    };

    GuardaVida() : sessao_(std::make_shared<uint64_t>(0)) {}
    GuardaVida(const GuardaVida&) = delete;
    GuardaVida& operator=(const GuardaVida&) = delete;

    // A mark of the session under way.
    Marca Agora() const { return Marca(sessao_, *sessao_); }
    // Begins a new session; marks of older ones no longer hold.
    Marca NovaSessao() {
        ++*sessao_;
        return Agora();
    }
    // Ends the session under way: its marks no longer hold.
    void EncerraSessao() { ++*sessao_; }

    // `f` as a notice that runs only while the owner lives.
    std::function<void()> SeVivo(std::function<void()> f) const {
        return [m = Agora(), f = std::move(f)] {
            if (m.Vivo()) f();
        };
    }

  private:
    std::shared_ptr<uint64_t> sessao_;
};

}  // namespace tz
