#pragma once

#include <functional>
#include <memory>

#include "title/context/JanelaVolume.h"

class QWidget;

namespace tz {

class Dialogos;
class Mixer;
class Registro;
class Tfrm_Mixer;

// The volume window of the program: the Qt form on the software mixer. Freeing it puts the
// mixer back where it was at start. With a settings store, the lines are put where the user
// left them before the form reads them, and kept each time the window closes.
class JanelaVolumeQt : public JanelaVolume {
  public:
    using CriaRegistro = std::function<std::unique_ptr<Registro>()>;
    JanelaVolumeQt(Mixer& mixer, QWidget* dono, CriaRegistro criaRegistro = {},
                   Dialogos* dialogos = nullptr);
    ~JanelaVolumeQt() override;

    int NivelVolume(int N) override;
    int AumentaVolume(int N) override;
    int DiminuiVolume(int N) override;
    void BalancoMaximo() override;
    void BalancoMinimo() override;
    void BalancoCentro() override;
    int DefineVolumeMaximo(int nivel, int N) override;
    void MostraModal() override;

    Tfrm_Mixer& Form() { return *form_; }

  private:
    Mixer& mixer_;
    CriaRegistro criaRegistro_;
    Dialogos* dialogos_;
    std::unique_ptr<Tfrm_Mixer> form_;
};

}  // namespace tz
