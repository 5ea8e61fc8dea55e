#pragma once

class QDialog;
class QFont;

namespace tz {

// Every modal form of the programs opens through here. Returns the form's result.
int ExecutaModal(QDialog& form);

// The font the forms were laid out for. The period's dialog font, 8-point "MS Sans Serif", is
// about as wide as Arial at 11 pixels; wider faces wrap the texts to more lines than their
// places hold.
QFont FonteDialogo();

}  // namespace tz
