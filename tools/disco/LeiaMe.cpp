#include "tools/disco/LeiaMe.h"

#include <string_view>

namespace tz::disco {

namespace {

constexpr std::string_view Texto = R"(TIRALUZ 1 - DISCO DE DEMONSTRAÇÃO
==================================

Este disco traz um quarto de brinquedos para a criança explorar com o mouse.
Cada brinquedo leva a uma música, a uma história ou a uma brincadeira.
Todo o conteúdo deste disco de demonstração (desenhos, sons e textos) foi
criado pela equipe Tiraluz.

COMO COMEÇAR
------------
1. Abra o programa "instalador" que está nesta pasta.
2. Clique no botão do computador com a seta para instalar. O instalador
   pergunta o formato de vídeo, o lado dos canais de som e a pasta onde as
   gravações da criança serão guardadas. Nada é copiado: tudo roda daqui.
3. Clique no botão verde para começar a brincar.

Os botões do instalador:
  botão verde (triângulo)      começa o programa
  computador com seta          instala, reinstala ou desinstala
  livro com óculos             abre este texto
  círculo vermelho com X       fecha o instalador

NO PROGRAMA
-----------
  - Passe o mouse pelo quarto: quando a setinha muda, o brinquedo pode ser
    clicado e o nome dele aparece num balãozinho.
  - Nas beiradas da tela (ou com as setas do teclado) o quarto vira para o
    outro lado. São três lados: esquerda, centro e direita.
  - F1 abre a ajuda; Esc sai dela.
  - As teclas + e - deixam o som mais alto ou mais baixo.
  - Para terminar, clique na porta do quarto.

O QUE É PRECISO
---------------
  - Tela de 640 x 480 ou maior (o quarto aparece no centro, ampliado quando
    couber).
  - Placa de som com alto-falantes; um microfone para gravar a voz no
    karaokê.

Divirtam-se!
)";

}  // namespace

std::vector<uint8_t> TextoLeiaMe() {
    return std::vector<uint8_t>(Texto.begin(), Texto.end());
}

}  // namespace tz::disco
