/*
 * Supplies the main window's default screen factory, which is CriaTela.
 */
#include "title/shell/FabricaTelas.h"
#include "title/shell/FormPrincipal.h"

namespace tz {

FabricaTelasPrincipal FabricaTelasPrincipal::Padrao() {
    return FabricaTelasPrincipal{&CriaTela};
}

}  // namespace tz
