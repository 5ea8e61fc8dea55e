#pragma once

#include <memory>

#include "title/context/JanelaVolume.h"

class QWidget;

namespace tz {

class Mixer;
class Tfrm_Mixer;

// The volume window of the program: the Qt form on the software mixer. Freeing it puts the
// mixer back where it was at start.
class JanelaVolumeQt : public JanelaVolume {
  public:
    JanelaVolumeQt(Mixer& mixer, QWidget* dono);
    ~JanelaVolumeQt() override;

    int NivelVolume(int N) override;
    int AumentaVolume(int N) override;
    int DiminuiVolume(int N) override;
    void BalancoMaximo() override;
    void BalancoMinimo() override;
    void BalancoCentro() override;
    void MostraModal() override;

    Tfrm_Mixer& Form() { return *form_; }

  private:
    std::unique_ptr<Tfrm_Mixer> form_;
};

}  // namespace tz
