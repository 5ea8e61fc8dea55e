/*
 * Starts the program and opens its preferences dialog in a made-up environment, and checks which
 * settings are asked for, written and then in use. AmbienteTitulo holds the folders, drivers and
 * dialogs of one run: Passos lists the scripted answers, while PaginasMostradas, Escritas and
 * Mensagens record what happened. Building a TInfo is a start of the program, and FimPrograma
 * thrown from it or from the dialog is its end. To make the registry fail, a test puts in its own
 * store through CriaRegistro. The tests of the forms themselves run real Qt widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "AmbienteTitulo.h"
#include "engine/TzBox.h"
#include "forms/DialogoProcurar.h"
#include "platform/null/RegistroNulo.h"
#include "title/screens/TelaBase.h"
#include "title/shell/FormPreferencias.h"
#include "util/Temporario.h"
#include "util/VigiaFifo.h"

namespace tz::teste {
namespace {

namespace fs = std::filesystem;
using P = PaginaPreferencias;

// Entries in Escritas read as the name of the value, "=" and what was written, so these are the
// starts of the three, as in "Formato de vídeo=0".
constexpr const char* V = "Formato de vídeo=";
constexpr const char* I = "Inverter canais de áudio=";
constexpr const char* D = "Diretório=";

// "@P" stands for the folder the first run offers, "@G" for the recordings folder of the test.
std::string Expande(std::string s, const AmbienteTitulo& a) {
    // The cases are written before their environment exists, so its folders stand in them as
    // marks: "@G/novas/karaoke" becomes the programs folder followed by /gravacoes/novas/karaoke.
    for (auto [marca, valor] : {std::pair<std::string, std::string>{"@P", a.Padrao},
                                {"@G", a.Programas + "/gravacoes"}}) {
        // Each round searches from the start again, so a folder whose path held its own mark would
        // never let the loop end.
        for (size_t i; (i = s.find(marca)) != std::string::npos;) s.replace(i, 2, valor);
    }
    return s;
}

// One run of the dialog: the settings it starts on, the answers given, and what must be seen after
// it. An empty step is a plain "Ok". The paths may hold the marks of Expande. When termina is set,
// video, inverte and diretorio are not compared, since no TInfo is left to read them from.
struct Caso {
    const char* nome;
    // Settings before the start: none (first run), all given, or given with a deleted folder.
    enum class Inicio { Vazio, Completo, PastaApagada, Mpeg } inicio;
    bool daSala;  // the dialog opened from the room after a start with everything given
    std::vector<PassoPreferencias> passos;
    std::vector<P> paginas;  // pages the dialog showed; empty: not shown
    std::vector<std::string> escritas;
    bool termina;
    int video;
    bool inverte;
    const char* diretorio;
};

// A first run asks for what is missing, one page after another, and writes each page at its "Ok",
// so a cancel on the second leaves the first written. A stored folder that no longer exists counts
// as missing. From the room only what changed is written, and a cancel writes nothing though the
// changed value stays in use. There the list of pages holds Video alone, the page the dialog opens
// on, whichever page the step turns to.
TEST(Preferencias, FluxosDoDialogo) {
    const std::vector<Caso> casos{
        {"primeira execução: uma página por vez, sem abas",
         Caso::Inicio::Vazio,
         false,
         {{}, {}, {}},
         {P::Video, P::Audio, P::Diretorio},
         {std::string(V) + "0", std::string(I) + "0", std::string(D) + "@P"},
         false,
         0,
         false,
         "@P"},
        {"primeira execução cancelada na segunda página: o programa termina",
         Caso::Inicio::Vazio,
         false,
         {{}, Cancela()},
         {P::Video, P::Audio},
         {std::string(V) + "0"},
         true,
         0,
         false,
         ""},
        {"só o diretório falta: só a página dele, com a pasta padrão e não a guardada",
         Caso::Inicio::PastaApagada,
         false,
         {{}},
         {P::Diretorio},
         {std::string(D) + "@P"},
         false,
         0,
         true,
         "@P"},
        {"tudo presente: nenhum diálogo, nada escrito",
         Caso::Inicio::Completo,
         false,
         {},
         {},
         {},
         false,
         0,
         true,
         "@G"},
        {"MPEG gravado numa máquina sem MPEG: regravado 0 na partida",
         Caso::Inicio::Mpeg,
         false,
         {},
         {},
         {std::string(V) + "0"},
         false,
         0,
         true,
         "@G"},
        {"da sala, nada mudado, Ok: nada escrito",
         Caso::Inicio::Completo,
         true,
         {NaPagina(P::Audio)},
         {P::Video},
         {},
         false,
         0,
         true,
         "@G"},
        {"da sala, troca de páginas e só a caixa mudada: só ela é escrita",
         Caso::Inicio::Completo,
         true,
         {ComInverte(false, NaPagina(P::Diretorio))},
         {P::Video},
         {std::string(I) + "0"},
         false,
         0,
         false,
         "@G"},
        {"da sala, caixa mudada e Cancelar: nada escrito, mas o programa usa o valor mudado",
         Caso::Inicio::Completo,
         true,
         {Cancela(ComInverte(false, NaPagina(P::Audio)))},
         {P::Video},
         {},
         false,
         0,
         false,
         "@G"},
        {"da sala, outra pasta: escrita e criada",
         Caso::Inicio::Completo,
         true,
         {ComDiretorio("@G/novas/karaoke")},
         {P::Video},
         {std::string(D) + "@G/novas/karaoke"},
         false,
         0,
         true,
         "@G/novas/karaoke"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AmbienteTitulo a;
        const std::string gravacoes = a.Programas + "/gravacoes";
        fs::create_directories(gravacoes);
        switch (c.inicio) {
            case Caso::Inicio::Vazio:
                break;
            case Caso::Inicio::Completo:
                a.Configura(0, true, gravacoes);
                break;
            case Caso::Inicio::PastaApagada:
                a.Configura(0, true, a.Programas + "/apagada");
                break;
            case Caso::Inicio::Mpeg:
                // Format 1 is MPEG, which cannot be opened here: the environment has no driver for
                // it until a test sets Drivers.Mpeg.
                a.Configura(1, true, gravacoes);
                break;
        }
        std::vector<PassoPreferencias> passos = c.passos;
        for (auto& p : passos) p.Diretorio = Expande(p.Diretorio, a);
        // For a case from the room the steps are held back, since the start, with everything
        // given, must not use them; they are set once the room is there.
        if (!c.daSala) a.Preferencias.Passos = passos;

        std::unique_ptr<TInfo> info;
        try {
            info = std::make_unique<TInfo>(a.Programa, a.Servicos, 1, 640, 480);
        } catch (const FimPrograma&) {
        }
        if (c.daSala) {
            ASSERT_TRUE(info);
            a.Preferencias.Passos = passos;
            a.Preferencias.PaginasMostradas.clear();
            info->MostraPreferencias();
            EXPECT_TRUE(info->Palco->DicasAtivas()) << "hints come back after the dialog";
        }
        EXPECT_EQ(a.Preferencias.PaginasMostradas, c.paginas);
        std::vector<std::string> esperadas;
        for (const auto& e : c.escritas) esperadas.push_back(Expande(e, a));
        EXPECT_EQ(a.Escritas, esperadas);
        EXPECT_EQ(info == nullptr, c.termina);
        EXPECT_TRUE(a.Dialogos.Mensagens.empty());
        if (!info) continue;
        EXPECT_EQ(info->FormatoVideo, c.video);
        EXPECT_EQ(info->InverteCanais, c.inverte);
        EXPECT_EQ(info->DiretorioGravacoes, Expande(c.diretorio, a));
        // Holds also for a folder that was not there before: "@G/novas/karaoke" is created
        // together with its parent.
        EXPECT_TRUE(fs::is_directory(info->DiretorioGravacoes));
        if (!c.daSala && !c.paginas.empty()) {
            EXPECT_FALSE(a.Preferencias.AoAbrir.AbasVisiveis);
            EXPECT_FALSE(a.Preferencias.AoAbrir.rgVideoHabilitado)
                << "no video driver: MPEG cannot be chosen";
            // The next start asks nothing.
            a.Preferencias.Chamadas = 0;
            // Built on the same environment, this reads what the first start wrote, so a setting
            // asked for but not kept would show as a call.
            TInfo outra(a.Programa, a.Servicos, 1, 640, 480);
            EXPECT_EQ(a.Preferencias.Chamadas, 0);
        }
        if (c.daSala) {
            EXPECT_TRUE(a.Preferencias.AoAbrir.AbasVisiveis);
        }
    }
}

TEST(Preferencias, MpegPodeSerEscolhidoQuandoOArquivoDeTesteAbre) {
    AmbienteTitulo a;
    a.Configura(1, false, a.Programas);
    a.Drivers.Mpeg = true;
    // The test file is named in lower case; the disc may spell it otherwise.
    fs::create_directories(fs::path(a.Disco) / "AB");
    { std::ofstream(fs::path(a.Disco) / "AB" / "ABA_vc00.mpg") << "x"; }
    TInfo info(a.Programa, a.Servicos, 1, 640, 480);
    EXPECT_EQ(info.FormatoVideo, 1);
    EXPECT_TRUE(a.Escritas.empty());

    // The dialog tests the driver anew when it opens, so a plain "Ok" is enough to turn the 1 in
    // use into 0.
    a.Drivers.Mpeg = false;
    a.Preferencias.Passos = {{}};
    info.MostraPreferencias();
    EXPECT_FALSE(a.Preferencias.AoAbrir.rgVideoHabilitado);
    EXPECT_EQ(info.FormatoVideo, 0) << "corrected when the player no longer opens it";
}

TEST(Preferencias, FalhaDoRegistroMostraAMensagemETermina) {
    for (int etapa = 0; etapa < 4; ++etapa) {
        SCOPED_TRACE(etapa);
        AmbienteTitulo a;
        ArmazemRegistro armazem;
        // The store replaces the environment's own registry, so the programs folder has to be put
        // in it by hand. The registries made from here on share this one store, which is why the
        // flags below can be set after CriaRegistro.
        armazem.Chave(ChaveRaiz::HKEY_LOCAL_MACHINE,
                      registro::ChaveVersaoAtual)[registro::ValorProgramFilesDir] = a.Programas;
        a.CriaRegistro = [&] { return std::make_unique<RegistroNulo>(armazem); };
        if (etapa == 0) armazem.FalhaAcesso = true;    // at the first read
        if (etapa == 1) armazem.RecusaCriar = true;    // the key cannot be made
        if (etapa == 2) armazem.FalhaGravacao = true;  // at the first "Ok"
        if (etapa == 3) armazem.DiscoCheio = true;     // the same, for want of room
        // One "Ok" is enough, since stages 2 and 3 fail at the first write.
        a.Preferencias.Passos = {{}};
        EXPECT_THROW(TInfo(a.Programa, a.Servicos, 1, 640, 480), FimPrograma);
        ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
        // The key's full name on a line of its own: what a parent has to mend; a full disk
        // says so on the line before it.
        EXPECT_EQ(
            a.Dialogos.Mensagens[0],
            (DialogosNulos::ChamadaMensagem{
                std::string("Erro na abertura ou na criação de chave no registro do Windows\n") +
                    (etapa == 3 ? "O disco está cheio: as configurações não puderam ser "
                                  "gravadas.\n"
                                : "") +
                    "HKEY_CURRENT_USER\\SOFTWARE\\Quorvane\\Tiraluz 1",
                "Encerrar", "Tiraluz 1"}));
    }
}

// What stands in the settings file's place, byte for byte, or what kind of thing it is.
std::string Conteudo(const fs::path& p) {
    // symlink_status looks at the entry itself, without opening it or following a link. Only a
    // regular file is read: opening a pipe here would wait for a writer, and for a pipe or a
    // folder the kind is what gets compared.
    const fs::file_status s = fs::symlink_status(p);
    if (!fs::is_regular_file(s)) return "tipo " + std::to_string(static_cast<int>(s.type()));
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A damaged settings file locks the program out, as any registry failure does, and every
// start says so; the message names the file, which the program never rewrites nor removes. A
// pipe in its place is never opened (that would wait for good).
TEST(Preferencias, ArquivoDanificadoDizOCaminhoENaoEMexido) {
    // The names in the texts are percent-escaped: Diret%F3rio is Diretório. The last two entries
    // have no text, as their name alone chooses what is put in the file's place.
    const std::vector<std::pair<std::string, std::string>> danos{
        {"lixo", "[General\n\x01\x02=\xff\xfe\n"},
        {"aspas soltas no começo da linha",
         "[General]\n\"Diret%F3rio=/home/ana\nFormato%20de%20v%EDdeo=0\n"},
        {"aspas soltas num valor",
         "[General]\nDiret%F3rio=\"/home/ana\nFormato%20de%20v%EDdeo=0\n"
         "Inverter%20canais%20de%20%E1udio=0\n"},
        {"pasta", ""},
        {"fifo", ""},
    };
    for (const auto& [dano, texto] : danos) {
        SCOPED_TRACE(dano);
        AmbienteTitulo a;
        const fs::path arquivo = a.Raiz / "config" / "Quorvane" / "Tiraluz 1.conf";
        fs::create_directories(arquivo.parent_path());
        std::unique_ptr<VigiaFifo> fifo;
        if (dano == "pasta") {
            fs::create_directory(arquivo);
        } else if (dano == "fifo") {
            // Kept past both starts, so that it can be asked at the end whether one of them opened
            // the pipe and hung.
            fifo = std::make_unique<VigiaFifo>(arquivo.string());
            ASSERT_TRUE(fifo->Criou());
        } else {
            std::ofstream(arquivo, std::ios::binary) << texto;
        }
        const std::string antes = Conteudo(arquivo);
        // Two starts, since the first refusal must neither mend the file nor leave anything behind
        // that lets the second one through.
        for (int partida = 0; partida < 2; ++partida) {
            SCOPED_TRACE(partida);
            a.Dialogos.Mensagens.clear();
            EXPECT_THROW(TInfo(a.Programa, a.Servicos, 1, 640, 480), FimPrograma);
            ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
            EXPECT_EQ(a.Dialogos.Mensagens[0],
                      (DialogosNulos::ChamadaMensagem{
                          std::string(Preferencias::TextoErroRegistro) + "\n" + arquivo.string(),
                          "Encerrar", "Tiraluz 1"}));
            EXPECT_EQ(a.Preferencias.Chamadas, 0) << "no question is asked";
            EXPECT_TRUE(a.Escritas.empty());
            EXPECT_EQ(Conteudo(arquivo), antes);
        }
        if (fifo) {
            EXPECT_FALSE(fifo->Disparou()) << "the start hung on the pipe";
        }
    }
}

// Values written by hand that are no numbers (a word, a number too large for an integer) read
// as their defaults: the program starts, asks nothing, and the file stays as it was.
TEST(Preferencias, ValorQueNaoENumeroValeOPadraoEOArquivoFica) {
    // "1x" must not pass as 1: that would invert the channels, and a format of 1 without a driver
    // would be written back as 0, which the empty Escritas rules out.
    for (const char* valor : {"abc", "99999999999999999999", "1x"}) {
        SCOPED_TRACE(valor);
        AmbienteTitulo a;
        const fs::path arquivo = a.Raiz / "config" / "Quorvane" / "Tiraluz 1.conf";
        fs::create_directories(arquivo.parent_path());
        std::ofstream(arquivo, std::ios::binary)
            << "[General]\nDiret%F3rio=" << a.Programas << "\nFormato%20de%20v%EDdeo=" << valor
            << "\nInverter%20canais%20de%20%E1udio=" << valor << "\n";
        const std::string antes = Conteudo(arquivo);
        TInfo info(a.Programa, a.Servicos, 1, 640, 480);
        EXPECT_TRUE(a.Dialogos.Mensagens.empty());
        EXPECT_EQ(a.Preferencias.Chamadas, 0);
        EXPECT_EQ(info.FormatoVideo, 0);
        EXPECT_FALSE(info.InverteCanais);
        EXPECT_EQ(info.DiretorioGravacoes, a.Programas);
        EXPECT_TRUE(a.Escritas.empty());
        EXPECT_EQ(Conteudo(arquivo), antes);
    }
}

// A settings file far larger than settings are is refused as a damaged one, untouched.
TEST(Preferencias, ArquivoDeConfiguracoesGrandeDemaisERecusado) {
    AmbienteTitulo a;
    const fs::path arquivo = a.Raiz / "config" / "Quorvane" / "Tiraluz 1.conf";
    fs::create_directories(arquivo.parent_path());
    // The three settings are all there and well formed, around one comment line of 1 << 20, or
    // 1,048,576, letters, so the size alone is what gets the file refused.
    std::ofstream(arquivo, std::ios::binary)
        << "[General]\nDiret%F3rio=" << a.Programas << "\n; " << std::string(1 << 20, 'x')
        << "\nFormato%20de%20v%EDdeo=0\nInverter%20canais%20de%20%E1udio=0\n";
    const std::string antes = Conteudo(arquivo);
    EXPECT_THROW(TInfo(a.Programa, a.Servicos, 1, 640, 480), FimPrograma);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Dialogos.Mensagens[0].Texto,
              std::string(Preferencias::TextoErroRegistro) + "\n" + arquivo.string());
    EXPECT_EQ(Conteudo(arquivo), antes);
}

TEST(Preferencias, FalhaDoRegistroDaSalaEncerraOPrograma) {
    AmbienteTitulo a;
    a.Configura(0, false, a.Programas);
    TInfo info(a.Programa, a.Servicos, 1, 640, 480);
    // The store is swapped in after a start that went well, so the first to meet the failure is
    // the dialog opened from the room, which ends the program before asking anything.
    ArmazemRegistro armazem;
    armazem.FalhaAcesso = true;
    a.CriaRegistro = [&] { return std::make_unique<RegistroNulo>(armazem); };
    EXPECT_THROW(info.MostraPreferencias(), FimPrograma);
    EXPECT_TRUE(info.Encerrando());
    EXPECT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Preferencias.Chamadas, 0);
}

TEST(Preferencias, PastaVaziaEEscritaMasOQuestionarioContinuaNela) {
    AmbienteTitulo a;
    // Video, audio, an empty folder and then the default one: four answers and four writes. The
    // empty folder is written although it is refused, so Escritas[2] is the name with nothing
    // after the "=", and the same page comes again.
    a.Preferencias.Passos = {{}, {}, ComDiretorio(""), ComDiretorio(a.Padrao)};
    TInfo info(a.Programa, a.Servicos, 1, 640, 480);
    EXPECT_EQ(a.Preferencias.PaginasMostradas,
              (std::vector<P>{P::Video, P::Audio, P::Diretorio, P::Diretorio}));
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u) << "the empty name is refused with a message";
    EXPECT_EQ(a.Escritas.size(), 4u);
    EXPECT_EQ(a.Escritas[2], std::string(D));
    EXPECT_EQ(info.DiretorioGravacoes, a.Padrao);
}

// The Qt form on the same rules: a questionnaire without tabs, the video group disabled,
// "Ok" moving on to the next missing page.
TEST(FormPreferencias, QuestionarioPaginaPorPagina) {
    AmbienteTitulo a;
    Preferencias p(a.Servicos);
    p.PreparaVideo(a.Disco);
    TfPreferencias f(p);
    bool aberto = false;
    // Executa does not return until the form closes, so the clicks are queued beforehand and run
    // in its event loop. aberto proves that they did run, for checks inside a lambda that is never
    // called would pass in silence.
    QTimer::singleShot(0, &f, [&] {
        aberto = true;
        EXPECT_FALSE(f.pcPreferencias->tabBar()->isVisible());
        EXPECT_EQ(f.pcPreferencias->currentWidget(), f.tsVideo);
        EXPECT_FALSE(f.rgVideo->isEnabled());
        EXPECT_TRUE(f.rbVideoForWindows->isChecked());
        QTest::mouseClick(f.bOk, Qt::LeftButton);
        EXPECT_EQ(f.pcPreferencias->currentWidget(), f.tsAudio);
        // Clicks near the left edge, on the box itself, because the default centre of a wide
        // widget can lie beyond its text, where a click does nothing.
        QTest::mouseClick(f.cbAudio, Qt::LeftButton, {}, QPoint(6, f.cbAudio->height() / 2));
        QTest::mouseClick(f.bOk, Qt::LeftButton);
        EXPECT_EQ(f.pcPreferencias->currentWidget(), f.tsDiretorio);
        EXPECT_EQ(f.ebDiretorio->text().toStdString(), a.Padrao);
        QTest::mouseClick(f.bOk, Qt::LeftButton);
    });
    EXPECT_TRUE(f.Executa());
    EXPECT_TRUE(aberto);
    // The box differs from what it showed at opening, so each later "Ok" writes it again.
    EXPECT_EQ(a.Escritas,
              (std::vector<std::string>{std::string(V) + "0", std::string(I) + "1",
                                        std::string(I) + "1", std::string(D) + a.Padrao}));
}

TEST(FormPreferencias, EscNoQuestionarioCancela) {
    AmbienteTitulo a;
    Preferencias p(a.Servicos);
    TfPreferencias f(p);
    QTimer::singleShot(0, &f, [&] { QTest::keyClick(&f, Qt::Key_Escape); });
    EXPECT_FALSE(f.Executa());
    EXPECT_TRUE(p.Cancelado());
    EXPECT_TRUE(a.Escritas.empty());
}

// A store that fails inside a button ends the program after the form has closed, not inside
// Qt's event loop.
TEST(FormPreferencias, FalhaAoGravarSaiDeExecutaDepoisDeFechar) {
    AmbienteTitulo a;
    ArmazemRegistro armazem;
    armazem.Chave(ChaveRaiz::HKEY_LOCAL_MACHINE,
                  registro::ChaveVersaoAtual)[registro::ValorProgramFilesDir] = a.Programas;
    a.CriaRegistro = [&] { return std::make_unique<RegistroNulo>(armazem); };
    // Built while the store still works; only then is writing made to fail, so the error comes
    // from the click on "Ok".
    Preferencias p(a.Servicos);
    armazem.FalhaGravacao = true;
    TfPreferencias f(p);
    QTimer::singleShot(0, &f, [&] { QTest::mouseClick(f.bOk, Qt::LeftButton); });
    EXPECT_THROW(f.Executa(), FimPrograma);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(a.Dialogos.Mensagens.size(), 1u);
}

TEST(FormProcurar, PastaInexistenteAbreNaRaizDoDrive) {
    AmbienteTitulo a;
    const QString existe = QString::fromStdString(a.Programas);
    EXPECT_EQ(TfProcurar::PastaInicial(existe), existe);
    const QString falta = existe + "/nao/existe";
    // The fallback is the root of the drive and not the nearest folder above: existe is there, two
    // levels up, and is still not chosen.
    EXPECT_EQ(TfProcurar::PastaInicial(falta), TfProcurar::DriveDe(existe));
    EXPECT_TRUE(TfProcurar::DriveDe(QStringLiteral("relativa/pasta")).isEmpty());

    TfProcurar f;
    f.DefinePasta(existe);
    EXPECT_EQ(f.Pasta(), existe);
    EXPECT_EQ(f.Edit1->text(), existe);
}

// The folders of the tree load after the browser opens on one: the list still shows that one
// once they are all there, not the first folders of the drive.
TEST(FormProcurar, AbreMostrandoAPastaDepoisDeCarregarAArvore) {
    PastaTemporaria tmp;
    // Forty folders, a10 to a49, sort before zz and push it down the list, so that the target
    // comes into sight only if the list scrolls to it.
    for (int i = 0; i < 40; ++i)
        std::filesystem::create_directories(tmp / ("a" + std::to_string(10 + i)));
    const std::string alvo = tmp / "zz/alvo";
    std::filesystem::create_directories(alvo);
    TfProcurar f;
    f.DefinePasta(QString::fromStdString(alvo));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTreeView& lista = *f.DirectoryListBox1;
    const auto* modelo = static_cast<const QFileSystemModel*>(lista.model());
    const QModelIndex i = modelo->index(QString::fromStdString(alvo));
    ASSERT_TRUE(i.isValid());
    // Every folder on the way loaded, and the folder in sight.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Two levels above the target is the temporary folder, with 40 folders plus zz, so 41
            // rows mean it has loaded in full. contains asks for the whole row to be in view, not
            // just its edge.
            return modelo->rowCount(i.parent().parent()) >= 41 &&
                   lista.viewport()->rect().contains(lista.visualRect(i));
        },
        10000))
        << "the folder is out of sight at " << lista.visualRect(i).y();
    EXPECT_EQ(f.Pasta().toStdString(), alvo);
}

}  // namespace
}  // namespace tz::teste
