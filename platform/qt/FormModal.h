#pragma once

class QDialog;
class QFont;
class QWidget;

namespace tz {

// Every modal form of the programs opens through here: laid out at the scale of the stage
// window it stands over (its owner, or its owner's owner), shown modally, and left so that the
// stage's pointer goes on following its objects. Returns the form's result.
int ExecutaModal(QDialog& form);

// Lays a form out at `fator` times the size it was built at: the form, the places and sizes of
// the widgets it placed itself, and every font. The sizes it was built at are kept, so a form
// shown again at another scale starts from them; at 1 it is exactly as built.
void AplicaEscala(QWidget& form, double fator);

// The scale of the stage window among the widget's owners; 1 when there is none.
double FatorDoPalco(const QWidget& w);

// The font the forms were laid out for. The period's dialog font, 8-point "MS Sans Serif", is
// about as wide as Arial at 11 pixels; wider faces wrap the texts to more lines than their
// places hold.
QFont FonteDialogo();

}  // namespace tz
