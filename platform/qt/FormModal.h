#pragma once

class QDialog;

namespace tz {

// Every modal form of the programs opens through here. Returns the form's result.
int ExecutaModal(QDialog& form);

}  // namespace tz
