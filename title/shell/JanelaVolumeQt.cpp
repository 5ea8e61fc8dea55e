/*
 * Ties the volume form to the settings store: where a store maker is given, the constructor
 * restores the kept lines into the mixer before it builds the form on it, and each modal showing
 * ends by writing the mixer's state back. Level and balance calls pass straight to the form.
 */
#include "title/shell/JanelaVolumeQt.h"

#include "platform/Registro.h"
#include "platform/qt/FormModal.h"
#include "title/shell/VolumesGuardados.h"
#include "title/shell/f_Mixer.h"

namespace tz {

namespace {

// Returns the same mixer so that it can be called inside the form's initializer; the start volume
// that the form records and later puts back is thus the restored one.
Mixer& Restaurado(Mixer& mixer, const JanelaVolumeQt::CriaRegistro& criaRegistro) {
    if (criaRegistro) {
        try {
            volumes::Restaura(mixer, *criaRegistro());
        } catch (const ErroRegistro&) {
            // A store that cannot even be made: the mixer starts as it is.
        }
    }
    return mixer;
}

}  // namespace

JanelaVolumeQt::JanelaVolumeQt(Mixer& mixer, QWidget* dono, CriaRegistro criaRegistro,
                               Dialogos* dialogos)
    : mixer_(mixer),
      criaRegistro_(std::move(criaRegistro)),
      dialogos_(dialogos),
      form_(std::make_unique<Tfrm_Mixer>(Restaurado(mixer_, criaRegistro_), dono)) {}

// Defined here, where the form's type is complete, as its unique_ptr needs for deletion.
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
int JanelaVolumeQt::DefineVolumeMaximo(int nivel, int N) {
    return form_->DefineVolumeMaximo(nivel, N);
}
void JanelaVolumeQt::MostraModal() {
    ExecutaModal(*form_);
    if (!criaRegistro_) return;
    try {
        const auto registro = criaRegistro_();
        if (dialogos_)
            volumes::GuardaAvisando(mixer_, *registro, *dialogos_);
        else
            volumes::Guarda(mixer_, *registro);
    } catch (const ErroRegistro&) {
        // Not kept; without a message box there is no one to tell.
    }
}

}  // namespace tz
