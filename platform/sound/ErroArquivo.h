#pragma once

#include <string>

namespace tz {

// Why a file could not be read or written, in words a parent understands, from the system's
// error number ("o disco está cheio", "a pasta não permite gravar", ...).
std::string MotivoErroArquivo(int codigo);

}  // namespace tz
