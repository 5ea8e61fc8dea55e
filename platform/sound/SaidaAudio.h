#pragma once

#include <string>
#include <vector>

namespace tz {

// The output device behind the software mixer, as the volume window's device box sees it.
class SaidaAudio {
  public:
    virtual ~SaidaAudio() = default;
    virtual std::vector<std::string> Dispositivos() const = 0;
    virtual int Dispositivo() const = 0;
    virtual bool SelecionaDispositivo(int indice) = 0;
};

}  // namespace tz
