/*
 * Adapts the volume form to the JanelaVolume interface: each call goes unchanged to a form that is
 * created with this object and freed with it.
 */
#include "title/shell/JanelaVolumeQt.h"

#include "platform/qt/FormModal.h"
#include "title/shell/f_Mixer.h"

namespace tz {

JanelaVolumeQt::JanelaVolumeQt(Mixer& mixer, QWidget* dono)
    : form_(std::make_unique<Tfrm_Mixer>(mixer, dono)) {}

// Defined here because unique_ptr needs the complete Tfrm_Mixer to delete it.
JanelaVolumeQt::~JanelaVolumeQt() = default;

int JanelaVolumeQt::NivelVolume(int N) {
    return form_->NivelVolume(N);
}
int JanelaVolumeQt::AumentaVolume(int N) {
    return form_->AumentaVolume(N);
}
int JanelaVolumeQt::DiminuiVolume(int N) {
    return form_->DiminuiVolume(N);
}
void JanelaVolumeQt::BalancoMaximo() {
    form_->BalancoMaximo();
}
void JanelaVolumeQt::BalancoMinimo() {
    form_->BalancoMinimo();
}
void JanelaVolumeQt::BalancoCentro() {
    form_->BalancoCentro();
}
void JanelaVolumeQt::MostraModal() {
    ExecutaModal(*form_);
}

}  // namespace tz
