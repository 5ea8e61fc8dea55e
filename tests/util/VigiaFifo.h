#pragma once

// A named pipe that cannot hang a test. Opening a pipe blocks until its other end is opened,
// and reading one blocks until its writers close: code that wrongly opens or reads it would
// hang the test for good. The watch lets it: after the grace period it opens and closes both
// ends again and again, which frees any open or read stuck on the pipe, until the watch ends.
// Whoever holds it checks Disparou: the code under test hung.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tz::teste {

class VigiaFifo {
  public:
    // Makes the pipe at `caminho` (false from Criou when it could not).
    explicit VigiaFifo(std::string caminho,
                       std::chrono::milliseconds carencia = std::chrono::seconds(5))
        : caminho_(std::move(caminho)), criou_(::mkfifo(caminho_.c_str(), 0600) == 0) {
        if (criou_) vigia_ = std::thread([this, carencia] { Vigia(carencia); });
    }
    ~VigiaFifo() {
        {
            std::lock_guard<std::mutex> t(trava_);
            fim_ = true;
        }
        acorda_.notify_all();
        if (vigia_.joinable()) vigia_.join();
    }
    VigiaFifo(const VigiaFifo&) = delete;
    VigiaFifo& operator=(const VigiaFifo&) = delete;

    bool Criou() const { return criou_; }
    bool Disparou() const { return disparou_; }

  private:
    void Vigia(std::chrono::milliseconds carencia) {
        std::unique_lock<std::mutex> t(trava_);
        if (acorda_.wait_for(t, carencia, [this] { return fim_; })) return;
        while (!fim_) {
            disparou_ = true;
            const int fd = ::open(caminho_.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            acorda_.wait_for(t, std::chrono::milliseconds(20), [this] { return fim_; });
        }
    }

    std::string caminho_;
    bool criou_;
    std::atomic<bool> disparou_{false};
    std::mutex trava_;
    std::condition_variable acorda_;
    bool fim_ = false;
    std::thread vigia_;
};

}  // namespace tz::teste
