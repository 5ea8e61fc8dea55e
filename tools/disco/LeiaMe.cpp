/*
 * Keeps the parents' readme as a literal compiled into the program and hands it out as bytes, so
 * the text needs no separate file to be found and read when it is asked for.
 */
#include "tools/disco/LeiaMe.h"

#include <string_view>

namespace tz::disco {

namespace {

// A raw literal, so line breaks, quotes and indentation come out just as typed here. The title
// shares the line with the declaration because a line break after the opening parenthesis would
// become an empty first line of the text. The literal ends at the first closing parenthesis
// followed directly by a double quote. The reverse order, as after "Video for Windows", does not
// end it, but a quoted phrase that closes with a parenthesis inside its quotes would cut the text
// there.
constexpr std::string_view Texto = R"(TIRALUZ 1 - LEIA-ME PARA PAIS E MÃES
====================================

O QUE É
-------
O Tiraluz 1 é um quarto de brinquedos para crianças pequenas explorarem com o
mouse. Cada brinquedo leva a uma das dez cantigas de roda (com filme, karaokê
e um livrinho de pesquisa), a uma história ou a um jogo. A criança não
precisa saber ler: os botões mostram desenhos, e o nome de cada brinquedo
aparece num balãozinho quando o mouse passa por cima dele.

Todo o conteúdo deste disco de demonstração (desenhos, sons e textos) foi
feito pela equipe Tiraluz.

COMO INSTALAR
-------------
Nada é copiado para o computador: tudo roda a partir desta pasta. Instalar
quer dizer guardar três respostas suas e pôr o Tiraluz no menu de aplicativos.

1. Abra o programa "instalador" desta pasta (dois cliques nele, ou no
   terminal: ./instalador).
2. Clique no botão do computador com a seta. O assistente faz três
   perguntas, uma por página:
   - o formato de vídeo (em caso de dúvida, deixe "Video for Windows");
   - se os canais de som devem ser invertidos. O botão "Verificar a ordem
     dos canais" toca uma música só por um lado da caixa de som: se você
     ouvir só os cantores, os canais estão trocados e a opção é marcada;
   - a pasta onde as gravações de voz da criança serão guardadas.
3. Na última página, clique em "Instalar".

Depois disso aparece no menu de aplicativos do seu ambiente de trabalho um
grupo "Tiraluz 1" com o Tiraluz, o jogo "Balunzé balunzé" e este texto.

COMO COMEÇAR
------------
Pelo menu de aplicativos (grupo "Tiraluz 1"), ou no instalador pelo botão
verde com o triângulo. Se o Tiraluz ainda não estiver instalado, o
instalador abre o assistente primeiro.

Os botões do instalador:
  botão verde (triângulo)      começa o Tiraluz
  computador com seta          instala, reinstala ou desinstala
  livro com óculos             abre este texto
  círculo vermelho com X       fecha o instalador

AS TECLAS
---------
  - Setas para a esquerda e para a direita: o quarto vira para o outro lado
    (são três lados: esquerda, centro e direita). As beiradas da tela fazem
    o mesmo com o mouse.
  - F1: a ajuda; Esc sai dela.
  - + e -: som mais alto ou mais baixo; F10 abre o controle de volume.
  - F3 e F4: tela mais escura ou mais clara; F5 volta ao normal.
  - F11 ou Alt+Enter: tela cheia ou janela.
  - Para terminar, clique na porta do quarto.

AS GRAVAÇÕES
------------
No karaokê a criança pode gravar a própria voz. Cada gravação é um arquivo
de som (.wav) na pasta escolhida na instalação; se você não mudou nada, é a
pasta "Quorvane/Tiraluz 1" dentro da sua pasta de dados (em geral
~/.local/share/Quorvane/Tiraluz 1).

COMO DESINSTALAR
----------------
Abra o instalador, clique no botão do computador com a seta e escolha
"Desinstalar". As respostas guardadas e o grupo do menu são removidos. As
gravações da criança ficam onde estão: apague a pasta delas à mão, se quiser.

O QUE É PRECISO
---------------
  - Tela de 640 x 480 ou maior (o quarto aparece no centro, ampliado quando
    couber).
  - Caixas de som; um microfone para gravar a voz no karaokê.

Divirtam-se!
)";

}  // namespace

// Each call builds a new vector that belongs to the caller, so changing it leaves the literal
// untouched.
std::vector<uint8_t> TextoLeiaMe() {
    // The view's length leaves out the literal's terminating zero, so the last byte is the line
    // break after the farewell. An accented letter takes more than one byte in UTF-8: the size
    // counts bytes, not characters.
    return std::vector<uint8_t>(Texto.begin(), Texto.end());
}

}  // namespace tz::disco
