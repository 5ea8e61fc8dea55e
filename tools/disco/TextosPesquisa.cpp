/*
 * Builds the RTF source of one of ten fixed Portuguese texts about children's songs, with a
 * picture embedded in the text that asks for one. The texts are constant tables of typed blocks.
 * TextoPesquisaRtf writes the document header, then turns each block into a paragraph whose
 * formatting depends on its type. Block text goes from UTF-8 to 7-bit RTF through EscapaRtf, and
 * the picture is written as hexadecimal, once as PNG and once as a Windows metafile. Everything is
 * gathered in a Saida, which breaks the source into lines and gives up its string at the end, so
 * Final comes last.
 */
#include "tools/disco/TextosPesquisa.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>

namespace tz::disco {

namespace {

// What each piece of a text is: its heading, the italic line under it, the picture, the
// headings of its parts, plain paragraphs, the items of a list and the closing note.
enum class Tipo { Titulo, Subtitulo, Figura, Secao, Paragrafo, Item, Nota };

// One paragraph of a text. A list of these is written in order, one paragraph per block, and the
// first block has to be the title, because TextoPesquisaRtf also takes the document's title
// property from it.
struct Bloco {
    // Picks the paragraph formatting in TextoPesquisaRtf. A new kind needs its own case there, or
    // its text would be written with no paragraph reset and would take on the formatting of the
    // paragraph before it.
    Tipo Qual;
    // Plain UTF-8 without any RTF markup, since EscapaRtf escapes backslashes and braces. It
    // points to a string literal, so nothing has to free it. In a Figura block it is empty: the
    // picture makes up the paragraph, and any text here would follow it on the same line.
    const char* Texto;
};

using T = Tipo;

// clang-format off
const std::vector<Bloco> Textos[10] = {
{
    {T::Titulo, "O trem de ferro"},
    {T::Subtitulo, "Uma cantiga para imitar o barulho do trem."},
    {T::Figura, ""},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "O trem de ferro é uma das cantigas mais conhecidas do Brasil. Ela é do tempo "
     "em que as ferrovias ligavam as cidades do interior e o apito do trem marcava as horas de "
     "muita gente. Ninguém sabe quem a inventou: ela foi passando de boca em boca, dos avós para "
     "os netos, e cada região canta do seu jeito."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "A graça da cantiga está no ritmo. Ela começa devagar, como o trem saindo da "
     "estação, e vai ficando cada vez mais rápida, até parecer que as rodas estão correndo sobre "
     "os trilhos. No fim, todo mundo faz o apito: piuí! Bater palmas ou bater os pés no chão "
     "ajuda a marcar o compasso."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "A brincadeira do trenzinho pode ser feita em casa, no quintal ou na escola:"},
    {T::Item, "Uma criança é a locomotiva e fica na frente da fila."},
    {T::Item, "As outras são os vagões: cada uma põe as mãos nos ombros de quem está na frente."},
    {T::Item, "O trem sai andando devagar e acelera junto com a cantiga."},
    {T::Item, "Quando a música para, o trem chega a uma estação e a locomotiva vai para o fim "
     "da fila."},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "Os primeiros trens do Brasil eram puxados por locomotivas a vapor. Dentro delas, um "
     "foguista jogava lenha ou carvão numa fornalha; o fogo fervia a água de uma caldeira, e "
     "o vapor empurrava as rodas. A fumaça que saía pela chaminé e o apito que avisava a "
     "chegada à estação ficaram tão conhecidos que até hoje as crianças desenham o trem com "
     "uma nuvem de fumaça em cima."},
    {T::Nota, "Dica para os pais: cante primeiro bem devagar, para a criança pequena acompanhar, "
     "e só depois acelere."},
},
{
    {T::Titulo, "Carneirinho, carneirão"},
    {T::Subtitulo, "Uma cantiga de roda para abaixar, levantar e rodar."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Carneirinho, carneirão é uma cantiga de roda tradicional, cantada há muitas "
     "gerações nas praças, nas calçadas e nos pátios das escolas. Como tantas cantigas "
     "populares, ela veio da tradição oral: a gente aprende ouvindo, e não lendo."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "A roda gira de mãos dadas enquanto se canta. Em certos momentos a letra pede "
     "um gesto, e todas as crianças obedecem juntas: olham para o céu, olham para o chão, "
     "abaixam-se e se levantam. É uma ótima maneira de aprender a esperar a vez e a ouvir com "
     "atenção."},
    {T::Secao, "Vamos brincar?"},
    {T::Item, "Formem uma roda de mãos dadas."},
    {T::Item, "Escolham juntos três gestos: abaixar, pular e bater palmas."},
    {T::Item, "A cada volta da roda, quem puxa a cantiga anuncia um gesto e todos o fazem."},
    {T::Item, "Quem errar o gesto vai para o meio da roda e escolhe o próximo."},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "O carneiro é o macho da ovelha, e o carneirinho é o filhote. A lã que cobre o "
     "corpo desses animais é tosquiada, isto é, cortada, uma vez por ano, sem machucar o bicho. "
     "Com ela se fazem fios para tricotar blusas, gorros e cobertores bem quentinhos. Que tal "
     "procurar em casa uma roupa de lã e sentir como ela é macia?"},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "Pergunte à criança que outros bichos vivem no campo e que som cada um faz. Depois, "
     "cantem a cantiga trocando o carneirinho por outro bicho: a vaquinha, o cavalinho, o "
     "patinho. Cada troca pede um gesto novo, inventado por quem escolheu o bicho. É um "
     "jeito divertido de aumentar a cantiga sem esquecer a original, e as crianças adoram "
     "ser autoras de um pedacinho da brincadeira."},
},
{
    {T::Titulo, "Samba-Lelê"},
    {T::Subtitulo, "Uma cantiga com jeito de samba, para cantar batucando."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Samba-Lelê é uma cantiga de roda antiga, que junta a brincadeira de roda com "
     "o batuque do samba. Em muitos lugares do Brasil ela é cantada com palmas e com "
     "instrumentos feitos em casa."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "O ritmo é alegre e sacudido. Uma criança fica no meio da roda e as outras "
     "cantam e batem palmas em volta dela. Na hora certa, quem está no meio escolhe outra "
     "criança para trocar de lugar."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "Que tal montar uma bandinha de sucata?"},
    {T::Item, "Uma lata vazia com tampa vira tambor."},
    {T::Item, "Uma garrafa de plástico bem fechada, com um punhado de arroz dentro, vira "
     "chocalho."},
    {T::Item, "Duas colheres de pau viram baquetas."},
    {T::Item, "Toquem bem forte nas partes alegres e bem de leve nas partes calmas."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "Depois da bandinha, pergunte à criança qual instrumento ela achou mais bonito e por "
     "quê. Alguns sons são fortes e alegres, outros são suaves e calmos. Ouvir com atenção, "
     "escolher e explicar o que sentiu ajuda a criança a conhecer o próprio gosto. Vale "
     "também gravar a bandinha tocando e escutar a gravação juntos, procurando cada "
     "instrumento no meio do som. Quem não quiser tocar pode ajudar com as palmas: marcar o "
     "ritmo é tão importante quanto dançar."},
    {T::Nota, "Os instrumentos com grãos devem ser feitos e usados com um adulto por perto."},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "Muitos instrumentos do samba nasceram de objetos simples. O pandeiro é um aro "
     "de madeira com uma pele esticada e pequenos discos de metal; o reco-reco é um tubo com "
     "ranhuras que se raspa com uma vareta; o tamborim é um tambor pequeno que se toca com uma "
     "baqueta. Ouvir um samba e tentar descobrir cada instrumento é uma ótima brincadeira de "
     "atenção."},
},
{
    {T::Titulo, "O cravo brigou com a rosa"},
    {T::Subtitulo, "Uma história de briga e de amizade, cantada em roda."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Esta é uma das cantigas de roda mais queridas do Brasil. Ela conta uma "
     "pequena história entre duas flores do jardim, e é por isso que as crianças gostam tanto de "
     "representá-la. É cantada há muito tempo, em todo o país, e também em outros países onde se "
     "fala português."},
    {T::Paragrafo, "Como quase todas as cantigas de roda, ela não tem dono. Cada geração aprende "
     "com a anterior e muda um pouquinho: uma palavra aqui, um gesto ali. Por isso é comum que "
     "duas pessoas de cidades diferentes cantem a mesma cantiga de jeitos diferentes, e as duas "
     "estão certas."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "A roda gira devagar, de mãos dadas. Duas crianças ficam no meio: uma é o "
     "cravo e a outra é a rosa. Enquanto a roda canta, as duas fazem de conta que brigam, que "
     "ficam tristes e, no fim, que fazem as pazes com um abraço."},
    {T::Paragrafo, "A melodia é simples e se repete, o que ajuda as crianças menores a "
     "acompanhar. Vale cantar primeiro sem a roda, sentados, e só depois levantar para "
     "brincar."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "Um teatrinho do jardim:"},
    {T::Item, "Façam coroas de papel: uma vermelha para o cravo e uma cor-de-rosa para a rosa."},
    {T::Item, "As outras crianças podem ser as folhas, o sol e a chuva do jardim."},
    {T::Item, "Cantem a cantiga enquanto o cravo e a rosa representam a história."},
    {T::Item, "No fim, todos dão as mãos e fazem uma grande roda em volta das duas flores."},
    {T::Secao, "As flores da cantiga"},
    {T::Paragrafo, "O cravo é uma flor de pétalas recortadas nas pontas, como uma franja, e de "
     "perfume forte. Há cravos vermelhos, brancos, rosados e até listrados. A rosa tem pétalas "
     "macias que se enrolam umas sobre as outras, e o seu caule tem espinhos: é preciso cuidado "
     "para colher uma rosa."},
    {T::Paragrafo, "Que tal observar flores de verdade? Numa praça ou num jardim, procure flores "
     "de cores diferentes, conte as pétalas de cada uma e sinta o perfume. Em casa, a criança "
     "pode desenhar as flores que viu e dar um nome para cada uma."},
    {T::Paragrafo, "Outra ideia é plantar uma semente num copinho com terra, regar um pouco todo "
     "dia e acompanhar, semana a semana, o broto crescer. As crianças aprendem que as plantas, "
     "como as amizades, precisam de cuidado para ficar bonitas."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "A cantiga é um bom começo para conversar sobre brigas e reconciliações. Por "
     "que será que o cravo e a rosa brigaram? O que cada um poderia ter feito em vez de brigar? "
     "Como a rosa se sentiu? E como foi fazer as pazes?"},
    {T::Paragrafo, "Perguntas assim, sem resposta certa, ajudam a criança a pôr em palavras o que "
     "sente. Ouça com calma e conte também uma vez em que você brigou com alguém e depois fez as "
     "pazes."},
    {T::Secao, "Outras cantigas de roda"},
    {T::Paragrafo, "O cravo brigou com a rosa faz parte de uma grande família de cantigas de roda "
     "brasileiras. Em quase todas, as crianças giram de mãos dadas e alguém vai para o meio "
     "da roda. Pergunte aos avós quais cantigas eles cantavam quando eram pequenos: muitas "
     "vezes as letras são um pouco diferentes das de hoje, e é divertido comparar."},
    {T::Nota, "Dica para os pais: deixe a criança escolher se quer ser o cravo, a rosa ou a roda; "
     "trocar de papel a cada vez também faz parte da brincadeira."},
},
{
    {T::Titulo, "Peixe vivo"},
    {T::Subtitulo, "Uma cantiga mineira sobre a saudade e sobre a água."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Peixe vivo é uma canção popular de Minas Gerais, cantada em festas, em "
     "serestas e em rodas de crianças. A cantiga compara quem sente saudade com um peixe que não "
     "consegue viver longe da água."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "É uma melodia calma e bonita, boa para cantar em coro. Muita gente canta "
     "abraçada, balançando de um lado para o outro, como as ondas de um rio."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "A brincadeira do rio e da margem:"},
    {T::Item, "Risquem no chão uma linha comprida: de um lado é o rio, do outro é a margem."},
    {T::Item, "Todos começam no rio, fazendo de conta que são peixinhos."},
    {T::Item, "Quem conduz a brincadeira grita “rio!” ou “margem!”, e todos pulam para o lado "
     "certo."},
    {T::Item, "Quem pular para o lado errado vira ajudante de quem conduz."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "A cantiga fala de saudade. Pergunte à criança de quem ela sente falta quando "
     "está longe: da avó, de um amigo, de um bichinho. Conversar sobre a saudade ajuda a criança "
     "a entender que é normal sentir falta de quem a gente gosta, e que a saudade passa quando "
     "nos encontramos de novo."},
    {T::Secao, "Um aquário de papel"},
    {T::Paragrafo, "Com uma caixa de sapatos deitada, papel azul e barbante, dá para montar um aquário: "
     "forre o fundo de azul, recorte peixinhos coloridos e pendure cada um num fio preso na "
     "parte de cima da caixa. Ao mexer a caixa, os peixes balançam como se nadassem. "
     "Pedrinhas de papel amassado e algas de papel verde completam o fundo do rio."},
    {T::Nota, "Você sabia? Os peixes respiram pelas guelras, que tiram da água o ar de que eles "
     "precisam. É por isso que um peixe não consegue viver fora da água."},
},
{
    {T::Titulo, "Marcha soldado"},
    {T::Subtitulo, "Para marchar pela casa batendo o pé no chão."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Marcha soldado é uma cantiga infantil antiga, que imita o passo firme de um "
     "desfile. As crianças cantam e marcham ao mesmo tempo, e o ritmo da música é o ritmo dos "
     "pés."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "Conta-se um, dois, um, dois, e a cada número um pé bate no chão. O chapéu de "
     "papel é quase obrigatório!"},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "Como fazer um chapéu de soldado com uma folha de jornal:"},
    {T::Item, "Dobre a folha ao meio."},
    {T::Item, "Dobre as duas pontas de cima até o meio, formando um triângulo."},
    {T::Item, "Dobre para cima as abas de baixo, uma de cada lado."},
    {T::Item, "Abra o chapéu, enfeite-o com uma estrela e saia marchando!"},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "Nos desfiles, a banda toca e os soldados andam no mesmo passo, todos juntos, "
     "como se fossem uma pessoa só. Para marchar assim é preciso ouvir a música com atenção e "
     "contar o tempo. Em casa, a criança pode ser o chefe da banda: com uma colher de pau na "
     "mão, ela marca o ritmo e os outros seguem. Depois, é a vez de outro ser o chefe."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "Marchar juntos é um exercício de combinar: todos precisam sair com o mesmo pé e parar "
     "ao mesmo tempo. Pergunte à criança o que acontece quando alguém anda mais depressa que "
     "os outros, e como a turma pode se ajudar para ninguém ficar para trás. A conversa "
     "serve para muitas outras situações, da fila da escola ao passeio em família."},
    {T::Nota, "Dica para os pais: marchar em volta da mesa, cada vez mais depressa e depois cada "
     "vez mais devagar, é um jeito divertido de gastar energia antes do banho."},
},
{
    {T::Titulo, "Balunzé, balunzé"},
    {T::Subtitulo, "A cantiga dos balões, feita especialmente para este disco."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Esta cantiga não é antiga: ela foi inventada pela equipe do Tiraluz para o "
     "jogo dos balões que vem neste disco. Mesmo assim, foi feita como as cantigas tradicionais: "
     "uma melodia curta, fácil de lembrar, com palavras que brincam com o som."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "Balunzé é uma palavra inventada, que lembra a palavra balão. A cantiga sobe e "
     "desce como um balão levado pelo vento, e é gostoso cantá-la esticando os braços para o "
     "alto."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "O balão que não pode cair:"},
    {T::Item, "Encham um balão de festa, sempre com um adulto por perto."},
    {T::Item, "Joguem o balão para o alto e não deixem que ele toque o chão."},
    {T::Item, "Só vale bater com a mão aberta, uma vez cada um."},
    {T::Item, "Contem quantas batidas a turma consegue dar sem deixar o balão cair."},
    {T::Secao, "Para fazer em casa"},
    {T::Paragrafo, "Um balão de papel também é divertido: recorte um círculo grande de papel "
     "colorido, cole um barbante comprido atrás e pendure o balão na janela. Cada criança pode "
     "desenhar o seu próprio balão e dar um nome a ele. Quando o vento bater, os balões de papel "
     "dançam como os do jogo."},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "Os balões de festa são feitos de borracha fina, que estica quando o ar entra. Os "
     "balões que sobem sozinhos são cheios de um gás mais leve que o ar. Balões de fogo "
     "nunca devem ser soltos, porque podem causar incêndios: os balões desta cantiga e do "
     "jogo são só de brincadeira, e voam apenas na imaginação."},
    {T::Nota, "No jogo do disco, o menino também precisa pegar os balões antes que eles "
     "escapem. Boa sorte!"},
},
{
    {T::Titulo, "Sereno"},
    {T::Subtitulo, "Uma cantiga para a hora em que a noite chega."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Sereno é o nome que se dá à umidade fina que cai durante a noite e deixa as "
     "folhas molhadas de manhã. Muitas cantigas populares brasileiras falam do sereno, da lua e "
     "das estrelas, porque eram cantadas nas noites de festa, nas varandas e nos terreiros."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "É uma cantiga suave, para cantar baixinho, quase sussurrando, com as luzes "
     "da casa já apagadas."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "Caça ao sereno:"},
    {T::Item, "Bem cedo, antes de o sol esquentar, saiam para o quintal ou para uma praça."},
    {T::Item, "Procurem gotinhas de sereno nas folhas, nas flores e nas teias de aranha."},
    {T::Item, "Encostem o dedo numa gota e sintam como ela é fria."},
    {T::Item, "Depois, desenhem no papel tudo o que encontraram."},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "O sereno aparece porque, à noite, o ar esfria. O ar carrega uma umidade que a "
     "gente não vê e, quando esfria, parte dela vira gotinhas de água sobre as folhas, a grama e "
     "os carros da rua. De manhã, quando o sol esquenta, as gotas secam e somem. Por isso a caça "
     "ao sereno precisa ser bem cedinho."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "Antes de dormir, olhe com a criança pela janela: há lua? Há estrelas? Está "
     "ventando? Contar como está a noite é um jeito tranquilo de encerrar o dia."},
    {T::Secao, "Para fazer em casa"},
    {T::Paragrafo, "Recorte uma lua e muitas estrelas de papel amarelo e cole-as no teto ou na parede do "
     "quarto. Na hora de dormir, apague a luz e conte as estrelas junto com a criança, "
     "cantando baixinho. Muitas vezes a cantiga também é cantada em roda, bem devagar, com "
     "as crianças de mãos dadas balançando o corpo de um lado para o outro, como quem sente "
     "a brisa da noite."},
},
{
    {T::Titulo, "Meu pintinho amarelinho"},
    {T::Subtitulo, "Uma cantiga para os pequenos, com gestos de mão."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Esta é uma cantiga muito cantada para as crianças pequenas, em casa e na "
     "creche. Ela fala de um pintinho pequeno e amarelo e do carinho de quem cuida dele."},
    {T::Paragrafo, "Cantigas como esta existem em muitas línguas: falam de bichos pequenos, têm "
     "frases curtas que se repetem e pedem gestos com as mãos. Elas ajudam a criança a aprender "
     "palavras novas e a coordenar os movimentos dos dedos."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "A criança faz de conta que segura o pintinho: junta as duas mãos em concha, "
     "faz o pintinho ciscar e dar pulinhos e, no fim, fecha as mãos bem devagar para ele "
     "dormir. Cante devagar, olhando para a criança, e repita quantas vezes ela pedir."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "Gestos para cantar junto:"},
    {T::Item, "Mãos em concha: o pintinho está no ninho."},
    {T::Item, "Dedos batendo na palma da outra mão: o pintinho está ciscando."},
    {T::Item, "Mãos balançando: o pintinho bate as asas."},
    {T::Item, "Mãos fechadas perto do rosto: o pintinho foi dormir."},
    {T::Secao, "Do ovo ao pintinho"},
    {T::Paragrafo, "O pintinho nasce de um ovo que a galinha choca, isto é, aquece com o próprio "
     "corpo. Ela passa quase o dia inteiro sentada sobre os ovos e só sai do ninho por pouco "
     "tempo, para comer e beber água. Enquanto isso, dentro de cada ovo, um pintinho vai se "
     "formando."},
    {T::Paragrafo, "Depois de umas três semanas, o pintinho bica a casca por dentro até abrir um "
     "buraquinho. Pouco a pouco ele quebra a casca e sai, ainda molhado e cansado. Em algumas "
     "horas as penas secam e ficam fofas, e ele já consegue andar atrás da mãe."},
    {T::Paragrafo, "Os pintinhos comem grãos pequenos, como milho quebrado, e bebem muita água. "
     "Eles piam o tempo todo: é assim que a galinha sabe onde cada um está. Quando sentem frio, "
     "todos se escondem debaixo das asas dela."},
    {T::Secao, "Para fazer em casa"},
    {T::Paragrafo, "Com uma caixa de ovos vazia, papel amarelo e cola, dá para fazer uma família "
     "de pintinhos: cada cavidade da caixa vira um ninho, e bolinhas de papel amassado viram os "
     "pintinhos. Olhos e bico podem ser desenhados com canetinha."},
    {T::Paragrafo, "Depois, a família de pintinhos pode ser usada para cantar a cantiga: cada "
     "vez que um pintinho aparece na letra, a criança tira um deles do ninho. No fim, todos "
     "voltam para a caixa, que é fechada para eles dormirem."},
    {T::Paragrafo, "Se houver a chance de visitar um sítio ou uma fazenda, vale mostrar à "
     "criança as galinhas e os pintinhos de verdade, sempre de longe e com calma, para não "
     "assustar os bichinhos."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "Pergunte à criança como ela cuidaria de um pintinho: onde ele dormiria, o que "
     "comeria, como ficaria quentinho. As respostas costumam ser cheias de imaginação e mostram "
     "o que a criança já sabe sobre cuidar de alguém."},
    {T::Secao, "Os sons dos bichos"},
    {T::Paragrafo, "Imitar os sons dos bichos é uma das primeiras brincadeiras com a voz. Faça o som e "
     "deixe a criança adivinhar o bicho; depois, troquem de papel:"},
    {T::Item, "O pintinho pia: piu, piu."},
    {T::Item, "A galinha cacareja: có, có, có."},
    {T::Item, "O galo canta bem cedo: cocoricó!"},
    {T::Item, "O pato grasna: quém, quém."},
    {T::Secao, "Uma história para contar"},
    {T::Paragrafo, "Era uma vez um pintinho que nasceu numa manhã de chuva. Quando saiu do ovo, olhou em "
     "volta e viu a mãe galinha, os irmãos ainda dentro das cascas e, lá fora, um mundo "
     "enorme e molhado."},
    {T::Paragrafo, "Curioso, ele deu uns pulinhos até a porta do galinheiro. Viu uma minhoca, um besouro e "
     "uma poça de água onde aparecia um pintinho igualzinho a ele. Ficou tão surpreso que "
     "piou bem alto, e o outro pintinho piou ao mesmo tempo!"},
    {T::Paragrafo, "A mãe galinha veio correndo e explicou que aquele era o seu reflexo na água. O "
     "pintinho riu, sacudiu as penas e voltou para debaixo da asa da mãe, onde era "
     "quentinho. No dia seguinte, quando o sol apareceu, ele já tinha uma porção de coisas "
     "para mostrar aos irmãos."},
    {T::Paragrafo, "Depois de contar a história, peça à criança que invente o que o pintinho mostrou aos "
     "irmãos. Cada um pode desenhar uma das descobertas, e os desenhos viram um livrinho "
     "costurado com barbante."},
    {T::Secao, "Para os pais"},
    {T::Paragrafo, "A cantiga é curta de propósito: as crianças pequenas gostam de repetir. Cantar a mesma "
     "cantiga muitas vezes não cansa a criança; ao contrário, dá a ela a alegria de saber o "
     "que vem depois. Quando ela já souber tudo, experimente parar antes da última palavra e "
     "deixe que ela complete."},
    {T::Paragrafo, "Os gestos também podem crescer com a criança: primeiro ela só olha, depois imita as "
     "mãos de quem canta e, mais tarde, inventa gestos novos para cada parte. Observe esses "
     "passos sem pressa; cada criança tem o seu tempo."},
    {T::Nota, "Dica para os pais: para os bem pequenos, basta o gesto das mãos em concha e a "
     "melodia cantada bem devagar."},
},
{
    {T::Titulo, "Boi da cara preta"},
    {T::Subtitulo, "Uma cantiga de ninar, para a hora de dormir."},
    {T::Secao, "De onde vem"},
    {T::Paragrafo, "Boi da cara preta é uma das cantigas de ninar mais antigas do Brasil. "
     "Durante muito tempo, pais, mães, avós e babás a cantaram baixinho, balançando o berço, "
     "para as crianças pegarem no sono."},
    {T::Secao, "Como se canta"},
    {T::Paragrafo, "A melodia é lenta e repetida, e o segredo é cantá-la cada vez mais baixo. O "
     "boi não precisa ser bravo: muitas famílias preferem cantar que ele é amigo e que veio só "
     "para dar boa-noite."},
    {T::Secao, "Vamos brincar?"},
    {T::Paragrafo, "Um jeito calmo de chegar à hora de dormir:"},
    {T::Item, "Apaguem a luz grande e deixem só um abajur aceso."},
    {T::Item, "Façam juntos um boizinho de meia ou de pano para dormir na cama."},
    {T::Item, "Cantem a cantiga três vezes, cada vez mais baixinho."},
    {T::Item, "Na última vez, só cantarolem, de boca fechada."},
    {T::Secao, "Você sabia?"},
    {T::Paragrafo, "Há cantigas de ninar no mundo inteiro. Quase todas têm melodia lenta, frases "
     "que se repetem e um balanço parecido com o do colo de quem embala a criança. Esse balanço, "
     "junto com a voz conhecida, deixa a criança segura e ajuda o sono a chegar. Cantar sempre "
     "a mesma cantiga, na mesma hora, avisa o corpo de que é tempo de descansar."},
    {T::Secao, "Para conversar"},
    {T::Paragrafo, "Muitas crianças têm medo do escuro. Conversar sobre esse medo, sem rir dele, ajuda "
     "bastante: pergunte o que ela imagina no escuro e conte que todo mundo já teve medo um "
     "dia. Deixar um bichinho de pano por perto e uma luz fraca acesa no corredor também "
     "traz segurança."},
    {T::Nota, "Dica para os pais: se a criança tiver medo do boi da cantiga, troque-o por outro "
     "bicho de que ela goste; a cantiga continua funcionando."},
},
};
// clang-format on

// The three faces every writer of the period had, the colours of the headings, the styles
// table and the document's information as such a writer puts them before the text.
constexpr const char* Fontes =
    "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset0\\fprq2 Arial;}{\\f2\\froman\\fcharset2\\fprq2 Symbol;}}";
// The paragraphs pick these by position with \cf. The lone semicolon at the start is entry 0, the
// reader's automatic colour, so black is 1, dark blue 2 (title), dark red 3 (section headings),
// green 4 (closing note) and grey 5 (subtitle). Adding a colour anywhere but at the end shifts the
// numbers used below.
constexpr const char* Cores =
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red128\\green0\\blue0;"
    "\\red0\\green128\\blue0;\\red128\\green128\\blue128;}";
// Style 1 is what the section headings name with \s1. RTF does not apply a style's formatting by
// its number alone, so the Secao case repeats these same properties beside \s1; a change here has
// to be made there too. Sizes are in half points: \fs28 is 14 points.
constexpr const char* Estilos =
    "{\\stylesheet{\\widctlpar\\adjustright \\fs24\\lang1046 \\snext0 Normal;}"
    "{\\s1\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs28\\lang1046 \\sbasedon0 "
    "\\snext0 heading 1;}{\\*\\cs10 \\additive Default Paragraph Font;}}";
// Measures are in twips, 1440 to the inch or about 567 to the centimetre: 11906 by 16838 is A4,
// the side margins of 1701 are 3 cm and those of 1417 are 2.5 cm. The document's properties come
// before \sectd, which starts those of the section. The blank at the end closes the last control
// word.
constexpr const char* Pagina =
    "\\paperw11906\\paperh16838\\margl1701\\margr1701\\margt1417\\margb1417 "
    "\\widowctrl\\ftnbj\\aenddoc\\hyphcaps0\\formshade \\fet0\\sectd "
    "\\linex0\\headery709\\footery709\\colsx709\\endnhere\\sectdefaultcl ";

// The Windows-1252 byte of a character: Latin-1's own and the two of that code page beyond
// them our texts may hold; -1 for any other.
int Cp1252(char32_t c) {
    // These two lie at 0x80 and 0x85 in Windows-1252 but at U+20AC and U+2026 in Unicode, so the
    // range test below would miss them.
    if (c == U'€') return 0x80;
    if (c == U'…') return 0x85;
    // From 0xA0 to 0xFF the code page and Unicode agree, so é, U+00E9, is simply 0xE9. Code points
    // 0x80 to 0x9F give -1, because the code page puts other characters on those bytes. ASCII
    // gives -1 as well, so the caller has to deal with it first.
    return c >= 0xA0 && c <= 0xFF ? static_cast<int>(c) : -1;
}

// The next character of a UTF-8 text; the texts above are ours and well formed.
char32_t Proximo(const std::string& s, size_t& i) {
    // Needs i below s.size() on entry, and leaves it just past the character. The cast matters
    // where char is signed: a lead byte such as 0xC3 would otherwise be negative and pass the
    // ASCII test below.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte tells how many bytes follow: 0xF0 and up three, 0xE0 and up two, the rest one.
    const int extra = b >= 0xF0 ? 3 : (b >= 0xE0 ? 2 : 1);
    // Drops the length marker from the lead byte, leaving 5, 4 or 3 bits for one, two or three
    // following bytes. For é, bytes C3 A9, 0xC3 & 0x1F is 3, and the loop makes (3 << 6) | 0x29,
    // which is 0xE9.
    char32_t c = b & (0x3F >> extra);
    // The size test keeps the reading inside the string if it ends in the middle of a character;
    // the bits read so far are then returned.
    for (int k = 0; k < extra && i < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

// The source is broken into lines as the writers did, at a blank (which RTF keeps, since a
// line break in the source is no text), so that no line is much longer than 200 characters.
class Saida {
  public:
    // Adds finished RTF as it stands, with no line break put in, so control words, groups and
    // picture data stay whole. Its length still counts towards the column, which makes the text
    // after a long run of formatting break sooner.
    void Controle(const std::string& s) {
        texto_ += s;
        coluna_ += s.size();
    }
    // Takes text that is already escaped. A break goes in only after a blank, so it can't split a
    // control word or an escape such as \'e9. The blank itself is kept before the break, which
    // matters because readers drop the line break and the words would otherwise run together.
    void Texto(const std::string& rtf) {
        for (char c : rtf) {
            texto_ += c;
            ++coluna_;
            // The first blank past column 200 ends the line: one at column 200 does not, one at
            // column 201 does. A long word is left whole, so the line grows until the next blank.
            if (c == ' ' && coluna_ > 200) Linha();
        }
    }
    // The break also closes a control word written just before it, as with the \par at the end of
    // each paragraph, and it adds nothing to the visible text.
    void Linha() {
        texto_ += "\r\n";
        coluna_ = 0;
    }
    // Hands over the text by moving it out instead of copying it, which counts with picture data
    // inside. The object's text is not to be relied on afterwards, so this is the last call on it.
    std::string Final() { return std::move(texto_); }

  private:
    std::string texto_;
    // Bytes written since the last Linha. Line breaks that come inside a string given to Controle,
    // as in the picture data, do not reset it.
    size_t coluna_ = 0;
};

// Lower-case digits indexed by a value from 0 to 15, shared by the picture data and the escaped
// characters.
constexpr char Digitos[] = "0123456789abcdef";

// Writes two digits per byte, the high half first, as RTF takes binary data in a \pict group.
std::string Hex(const QByteArray& bytes) {
    std::string s;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Puts 64 bytes, 128 digits, on a line; readers skip the breaks between digits. The test
        // for i > 0 avoids an empty line at the start: 130 bytes give lines of 64, 64 and 2 bytes,
        // with no break after the last.
        if (i > 0 && i % 64 == 0) s += "\r\n";
        // Made unsigned before the shift, since a negative char would give a negative index into
        // the digits.
        const auto b = static_cast<unsigned char>(bytes[i]);
        s += Digitos[b >> 4];
        s += Digitos[b & 15];
    }
    return s;
}

// Appends the low 16 bits with the low byte first, the order Windows metafiles and bitmaps use
// whatever the machine's own: 0x020B becomes 0B 02. Higher bits are dropped, so the caller has to
// pass values that fit.
void U16(QByteArray& b, uint32_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

// Low word first, so that with U16 the four bytes come out in little-endian order: 0x00CC0020
// becomes 20 00 CC 00.
void U32(QByteArray& b, uint32_t v) {
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
}

// The picture as a Windows metafile that stretches a 24-bit device-independent bitmap over
// its size: what writers that read no PNG show instead.
QByteArray Metafile(const QImage& figura) {
    // Fixes the layout to three bytes per pixel in the order red, green, blue, whatever the
    // picture came in, so the loop below can index bytes directly. An alpha channel is lost here.
    const QImage img = figura.convertToFormat(QImage::Format_RGB888);
    const int w = img.width(), h = img.height();
    // Bitmap rows take a multiple of four bytes, so the length is rounded up: 5 pixels are 15
    // bytes, and (15 + 3) & ~3 gives 16. A width of 4 needs 12 bytes and stays at 12.
    const int linha = (w * 3 + 3) & ~3;
    QByteArray dib;
    // The 40-byte BITMAPINFOHEADER, which starts with its own size. The order and width of these
    // fields are fixed by the format.
    U32(dib, 40);
    U32(dib, static_cast<uint32_t>(w));
    // A positive height means that the rows are stored from the bottom up, which is why the loop
    // over y runs backwards. Changing one without the other turns the picture upside down.
    U32(dib, static_cast<uint32_t>(h));
    // One plane and 24 bits per pixel. At this depth the colours are in the pixels themselves, so
    // no colour table stands between the header and the rows.
    U16(dib, 1);
    U16(dib, 24);
    // No compression; the size of the pixel data that follows counts the padding of each row.
    U32(dib, 0);
    U32(dib, static_cast<uint32_t>(linha * h));
    // The two resolutions and the two colour counts, which may be left at zero in an uncompressed
    // 24-bit bitmap.
    for (int i = 0; i < 4; ++i) U32(dib, 0);
    for (int y = h - 1; y >= 0; --y) {
        // Each row is asked for by its number because QImage pads its rows too, so the pixels of
        // the whole picture are not one unbroken run.
        const uchar* l = img.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // Bitmaps store blue, green, red, so the three bytes of each pixel are written in
            // reverse. In the source order, red and blue would change places.
            dib.append(static_cast<char>(l[x * 3 + 2]));
            dib.append(static_cast<char>(l[x * 3 + 1]));
            dib.append(static_cast<char>(l[x * 3]));
        }
        // Fills the row up to the length worked out above. Without it every row after the first
        // would start at the wrong byte whenever the width is not a multiple of 4.
        for (int k = w * 3; k < linha; ++k) dib.append('\0');
    }
    // Each record starts with its length in 16-bit words, counting the length itself and the
    // function number. The first two are 5 words long: 2 for the length, 1 for the function and 2
    // arguments. A change to a record's arguments has to change its length too.
    QByteArray registros;
    // Window origin and extent, then the picture, then the end.
    U32(registros, 5);
    U16(registros, 0x020B);
    U16(registros, 0);
    U16(registros, 0);
    U32(registros, 5);
    // Metafile records hold their arguments in the reverse of the order of the drawing call, so
    // height comes before width. The extent equals the picture's size in pixels, and the picture
    // drawn below therefore fills the whole window, whatever size the reader scales it to.
    U16(registros, 0x020C);
    U16(registros, static_cast<uint32_t>(h));
    U16(registros, static_cast<uint32_t>(w));
    // The length of the picture record in words: 14 are the length (2), the function (1), the copy
    // mode (2), the colour use (1) and the eight coordinates, and the bitmap adds half its bytes.
    // That division is exact, as 40 plus rows of a multiple of 4 is even. A picture of 5 by 2 has
    // a bitmap of 40 + 32 = 72 bytes, which gives 50 words.
    const uint32_t palavras = static_cast<uint32_t>(14 + dib.size() / 2);
    U32(registros, palavras);
    U16(registros, 0x0F43);
    U32(registros, 0x00CC0020);  // copy the source as it is
    U16(registros, 0);           // the bitmap holds its colours
    // Again in reverse: height, width, y and x of the source, then the same four of the
    // destination. Source and destination are equal, so the picture is drawn pixel for pixel in
    // the window's units. Width and height have to fit in 16-bit fields.
    for (int v : {h, w, 0, 0, h, w, 0, 0}) U16(registros, static_cast<uint32_t>(v));
    registros.append(dib);
    // The closing record, which has a length and function 0 but no arguments, so 3 words. It has
    // to be the last one.
    U32(registros, 3);
    U16(registros, 0);
    // The header is built after the records because it holds their total size and the size of the
    // largest. It is the plain 18-byte header, without the placeable one that metafiles on disk
    // often carry, as \wmetafile expects.
    QByteArray m;
    U16(m, 1);
    // The header's own length in words, the same 9 that is added to the total below.
    U16(m, 9);
    U16(m, 0x0300);
    // The whole metafile in words. For the 5 by 2 picture the records take 10 + 10 + 28 + 72 + 6 =
    // 126 bytes, or 63 words, so the total is 72.
    U32(m, static_cast<uint32_t>(9 + registros.size() / 2));
    // The number of graphics objects, zero since no record creates a pen, brush or the like.
    U16(m, 0);
    // The length of the largest record. That is the picture's, since its 14 words and the bitmap
    // header alone exceed the 5 and 3 words of the others.
    U32(m, palavras);
    U16(m, 0);
    m.append(registros);
    return m;
}

// Encodes in memory: the buffer writes into bytes itself, so the data is there once save returns.
// The buffer has to be open for writing first. The conversion matches the one in Metafile, so both
// copies show the same colours without transparency.
QByteArray Png(const QImage& figura) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    figura.convertToFormat(QImage::Format_RGB888).save(&b, "PNG");
    return bytes;
}

// The picture as writers that know pictures as shapes keep it, with the metafile beside it
// for those that do not; shown one inch wide per 96 pixels.
std::string Figura(const QImage& figura) {
    const int w = figura.width(), h = figura.height();
    // The goal sizes are in twips, and 1440 twips to the inch divided by 96 pixels makes 15 per
    // pixel: a picture 320 pixels wide gets 4800 twips, or 3.33 inches. Both copies share this
    // string, so they take up the same room on the page.
    const std::string tamanho = "\\picw" + std::to_string(w) + "\\pich" + std::to_string(h) +
                                "\\picwgoal" + std::to_string(w * 15) + "\\pichgoal" +
                                std::to_string(h * 15);
    // The \* lets a reader that does not know \shppict skip the whole group and go on to the
    // \nonshppict one; a reader that knows shapes uses the first and ignores the second, so the
    // picture appears once. The 8 in \wmetafile8 is the mapping mode that scales the metafile's
    // window to the size given. The line break after the format name separates it from the digits,
    // which it would otherwise swallow.
    return "{\\*\\shppict{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0"
           "\\piccropb0" +
           tamanho + "\\pngblip\r\n" + Hex(Png(figura)) +
           "}}{\\nonshppict{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0"
           "\\piccropb0" +
           tamanho + "\\wmetafile8\r\n" + Hex(Metafile(figura)) + "}}";
}

}  // namespace

std::string EscapaRtf(const std::string& utf8) {
    std::string r;
    // There is no step in the loop header because Proximo moves i on by the length of the
    // character it reads.
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Proximo(utf8, i);
        // The continue in each case goes on to the next character of the loop, not just out of the
        // switch, so what follows the switch sees only characters without a form of their own.
        switch (c) {
            // Backslash and braces are RTF's own syntax. Left bare, they would start a control
            // word or open and close groups, and upset the rest of the document.
            case U'\\':
                r += "\\\\";
                continue;
            case U'{':
                r += "\\{";
                continue;
            case U'}':
                r += "\\}";
                continue;
            case U'—':
                // The blank at the end of this and the next five is part of the control word: the
                // reader takes it as the end of the name and doesn't show it. So “rio!” becomes
                // \ldblquote rio!\rdblquote and a blank, and without the first blank the reader
                // would see a word named \ldblquoterio. A blank in the text after the character is
                // written besides and still shows.
                r += "\\emdash ";
                continue;
            case U'–':
                r += "\\endash ";
                continue;
            case U'“':
                r += "\\ldblquote ";
                continue;
            case U'”':
                r += "\\rdblquote ";
                continue;
            case U'‘':
                r += "\\lquote ";
                continue;
            case U'’':
                r += "\\rquote ";
                continue;
            default:
                break;
        }
        // Line breaks pass through here unchanged too, and an RTF reader ignores them, so a new
        // paragraph needs a block of its own.
        if (c < 0x80) {
            r += static_cast<char>(c);
            continue;
        }
        const int b = Cp1252(c);
        if (b >= 0) {
            // A byte above 127 is written as \' and exactly two hexadecimal digits, so no blank is
            // needed to end it: é, 0xE9, gives \'e9.
            r += "\\'";
            r += Digitos[b >> 4];
            r += Digitos[b & 15];
        } else {
            r += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
        }
    }
    return r;
}

// Returns the complete RTF source of one text. The number is the position in the table and has to
// be from 0 to 9. Only the first text has a Figura block, so for the others the picture is not
// looked at.
std::string TextoPesquisaRtf(int musica, const QImage& figura) {
    const std::vector<Bloco>& texto = Textos[musica];
    Saida s;
    s.Controle("{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1046\\deflangfe1046");
    s.Controle(Fontes);
    s.Linha();
    s.Controle(Cores);
    s.Controle(Estilos);
    s.Linha();
    // The title property is the text of the first block. It is escaped like the body but goes
    // through Controle, so it is not broken into lines. The rest is constant and doesn't depend on
    // the clock.
    s.Controle("{\\info{\\title " + EscapaRtf(texto.front().Texto) +
               "}{\\author Equipe Tiraluz}{\\operator Equipe Tiraluz}"
               "{\\creatim\\yr1997\\mo3\\dy14\\hr10\\min5}{\\revtim\\yr1997\\mo3\\dy14\\hr11"
               "\\min40}{\\version1}{\\edmins95}{\\*\\company Tiraluz}{\\vern71}}");
    s.Controle(Pagina);
    s.Linha();
    // Word numbered lists as outlines, which the bullet items refer to.
    s.Controle("{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}");
    s.Linha();
    // Each block gives one paragraph: formatting, then escaped text, then \par. The formatting
    // strings reset the paragraph and character properties with \pard\plain, so nothing carries
    // over from the block before, and they end in a blank that keeps the last control word apart
    // from the first letter of the text.
    for (const Bloco& b : texto) {
        const std::string t = EscapaRtf(b.Texto);
        switch (b.Qual) {
            case Tipo::Titulo:
                s.Controle(
                    "\\pard\\plain \\qc\\sa120\\widctlpar\\adjustright \\b\\f1\\fs40\\cf2"
                    "\\lang1046 ");
                break;
            case Tipo::Subtitulo:
                s.Controle(
                    "\\pard\\plain \\qc\\sa240\\widctlpar\\adjustright \\i\\f0\\fs24\\cf5"
                    "\\lang1046 ");
                break;
            case Tipo::Figura:
                s.Controle(
                    "\\pard\\plain \\qc\\sa240\\widctlpar\\adjustright \\f0\\fs24"
                    "\\lang1046 ");
                // Goes through Controle because the picture's digits must not be counted and
                // broken as text. The long column this leaves is cleared by the Linha after \par.
                s.Controle(Figura(figura));
                break;
            case Tipo::Secao:
                // The heading 1 style with its formatting written out again, plus the dark red
                // that the style itself lacks. \keepn keeps the heading on the same page as the
                // paragraph after it.
                s.Controle(
                    "\\pard\\plain \\s1\\sb240\\sa60\\keepn\\widctlpar\\adjustright "
                    "\\b\\f1\\fs28\\cf3\\lang1046 ");
                break;
            case Tipo::Paragrafo:
                s.Controle(
                    "\\pard\\plain \\qj\\fi360\\sa120\\widctlpar\\adjustright \\f0\\fs24"
                    "\\lang1046 ");
                break;
            case Tipo::Item:
                // The bullet is given twice: the \pntext group is the ready-made bullet and tab
                // for readers that don't know automatic lists, and the \pn group describes the
                // list for those that do and skip the first. The indent of 720 twips less 360 on
                // the first line puts the bullet at 360 and the text at 720. Byte b7 is a bullet
                // in the Symbol font, \f2, hence the switch of font for that character alone.
                s.Controle(
                    "{\\pntext\\plain\\f2\\fs24\\lang1046 \\'b7\\tab}\\pard\\plain "
                    "\\fi-360\\li720\\sa60"
                    "\\widctlpar{\\*\\pn \\pnlvlblt\\pnf2\\pnindent360{\\pntxtb \\'b7}}"
                    "\\adjustright \\f0\\fs24\\lang1046 ");
                break;
            case Tipo::Nota:
                s.Controle(
                    "\\pard\\plain \\qj\\sb240\\widctlpar\\adjustright \\i\\f0\\fs20\\cf4"
                    "\\lang1046 ");
                break;
        }
        // Text alone takes this path, where lines may be broken at blanks. For the picture block t
        // is empty and nothing is added.
        s.Texto(t);
        // Ends the paragraph. The line break that follows also ends the control word, so whatever
        // the next block begins with can't run into it.
        s.Controle("\\par");
        s.Linha();
    }
    // Closes the group opened by {\rtf1; readers take this as the end of the document.
    s.Controle("}");
    s.Linha();
    return s.Final();
}

}  // namespace tz::disco
