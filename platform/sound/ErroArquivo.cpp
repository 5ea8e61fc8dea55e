/*
 * Turns an errno value into a Portuguese phrase, giving codes with the same practical meaning one
 * shared text; codes outside these groups fall back to the standard library's message, and EDQUOT
 * counts only where the platform defines it.
 */
#include "platform/sound/ErroArquivo.h"

#include <cerrno>
#include <system_error>

namespace tz {

std::string MotivoErroArquivo(int codigo) {
    switch (codigo) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
        case EFBIG:
            return "o disco está cheio";
        case EACCES:
        case EPERM:
        case EROFS:
            return "a pasta não permite gravar";
        case ENOENT:
        case ENOTDIR:
            return "a pasta não existe";
        case EISDIR:
            return "esse nome é de uma pasta";
        case EIO:
            return "o disco não pôde ser lido ou gravado";
        default:
            return std::generic_category().message(codigo);
    }
}

}  // namespace tz
