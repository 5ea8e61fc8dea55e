/*
 * Loads the frames that the book's sprites borrow; the destructor's body empties the stage before
 * the member Quadros is destroyed.
 */
#include "ModeloTela.h"

#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "title/context/Info.h"

namespace tz {

tModeloTela::tModeloTela(TInfo& info) : info_(info) {
    Quadros = std::make_unique<TzSprite>();
    Quadros->CarregaArquivo(info_.CaminhoArquivoTela("_an", 0, ".spr"));
}

tModeloTela::~tModeloTela() {
    TzBox& palco = *info_.Palco;
    if (palco.NumObjetos() > 0) palco.RetiraObjetos();
}

}  // namespace tz
