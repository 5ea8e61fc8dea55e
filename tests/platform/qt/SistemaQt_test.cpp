#include "platform/qt/SistemaQt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <memory>

#include "base/DiscoArquivos.h"
#include "platform/EsperaJanela.h"
#include "platform/qt/FilaMensagensQt.h"
#include "platform/qt/RelogioQt.h"

namespace tz {
namespace {

// AJUDANTE has to be a string literal defined from outside this source, because QStringLiteral
// works on literals only.
const QString Ajudante = QStringLiteral(AJUDANTE);

// Names of our own, so that tests running at the same time never meet.
std::string Nome(const char* base) {
    // In process 4242 "Tiraluz 1" becomes "Tiraluz 1 4242". The helper has another process number,
    // so it is always handed the finished name as an argument.
    return std::string(base) + " " + std::to_string(QCoreApplication::applicationPid());
}

// The helper program in one of its modes, with its first line of output.
struct Ajudado {
    QProcess p;
    // Stays empty when the helper does not start or prints nothing in time, so the comparison in
    // the test fails instead of hanging.
    std::string linha;
    // Returns only after the first output or a timeout; the tests take that line as the sign that
    // the helper already holds its mutex or has announced its window.
    explicit Ajudado(const QStringList& args) {
        p.start(Ajudante, args);
        if (p.waitForStarted(5000) && p.waitForReadyRead(10000)) {
            linha = p.readLine().trimmed().toStdString();
        }
    }
    // A helper may hold its mutex or window until it is stopped, so it is killed and waited for
    // here and does not outlive the test.
    ~Ajudado() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
};

TEST(SistemaQt, InstanciaUnicaEntreDoisProcessos) {
    const std::string mutex = Nome("Tiraluz 1");
    {
        SistemaQt sistema;
        ASSERT_TRUE(sistema.CriaMutex(mutex));
        Ajudado segundo({"mutex", QString::fromStdString(mutex)});
        EXPECT_EQ(segundo.linha, "ocupado");
    }
    // Released with its holder: the other process may now take it and hold it.
    Ajudado primeiro({"mutex", QString::fromStdString(mutex)});
    EXPECT_EQ(primeiro.linha, "livre");
    // The temporary lives only to the end of this statement, so the attempt holds nothing
    // afterwards.
    EXPECT_FALSE(SistemaQt().CriaMutex(mutex));
    // A holder that dies (killed, crashed) leaves the mutex free.
    primeiro.p.kill();
    // kill() only sends the signal; the mutex is free once the process is really gone, hence the
    // wait before trying again.
    primeiro.p.waitForFinished(5000);
    EXPECT_TRUE(SistemaQt().CriaMutex(mutex));
}

TEST(SistemaQt, PresencaPorTituloETrazerParaFrente) {
    SistemaQt sistema;
    const std::string titulo = Nome("Tiraluz I");
    EXPECT_FALSE(sistema.JanelaExiste(titulo));
    EXPECT_FALSE(sistema.TrazParaFrente(titulo));

    Ajudado janela({"janela", QString::fromStdString(titulo)});
    ASSERT_EQ(janela.linha, "anunciada");
    EXPECT_TRUE(sistema.JanelaExiste(titulo));
    EXPECT_FALSE(sistema.AnunciaJanela(titulo, [] {}));
    // The whole caption has to match, not just its beginning.
    EXPECT_FALSE(sistema.JanelaExiste(titulo + "x"));
    // The request crosses to the helper, which prints "frente" and then ends by itself, taking its
    // window away.
    EXPECT_TRUE(sistema.TrazParaFrente(titulo));
    ASSERT_TRUE(janela.p.waitForReadyRead(10000));
    EXPECT_EQ(janela.p.readLine().trimmed(), "frente");
    ASSERT_TRUE(janela.p.waitForFinished(10000));
    EXPECT_FALSE(sistema.JanelaExiste(titulo));

    // A window whose program was killed leaves its socket behind; the caption is free again.
    Ajudado morta({"janela", QString::fromStdString(titulo)});
    ASSERT_EQ(morta.linha, "anunciada");
    morta.p.kill();
    morta.p.waitForFinished(5000);
    // The socket file is still there, so its mere existence cannot count as a window; announcing
    // the same caption must also get past it.
    EXPECT_TRUE(QFileInfo::exists(SistemaQt::Caminho("janela", titulo)));
    EXPECT_FALSE(sistema.JanelaExiste(titulo));
    int pedidos = 0;
    ASSERT_TRUE(sistema.AnunciaJanela(titulo, [&] { ++pedidos; }));
    EXPECT_TRUE(sistema.JanelaExiste(titulo));
    Ajudado segunda({"janela", QString::fromStdString(titulo)});
    EXPECT_EQ(segunda.linha, "recusada");
    sistema.RetiraJanela(titulo);
    EXPECT_FALSE(sistema.JanelaExiste(titulo));
}

TEST(SistemaQt, ExecutaComVetorDeArgumentosEEsperaAJanela) {
    SistemaQt sistema;
    FilaMensagensQt fila;
    RelogioQt relogio;
    const QFileInfo ajudante(Ajudante);
    // The disc's way of naming it: backslashes, another case, ".exe".
    const std::string comoNoDisco = ajudante.absolutePath().toStdString() + "\\" +
                                    ajudante.fileName().toUpper().toStdString() + ".exe";
    const QString eco = QDir::temp().filePath(QString::fromStdString(Nome("tiraluz-eco")));
    // After the mode and the output file come four arguments that a shell would split, expand or
    // drop. The helper writes one per line, so the empty last one gives the blank line at the end
    // of the expected text.
    const std::vector<std::string> argumentos = {
        "eco", eco.toStdString(), "a b", "$(touch /tmp/x); `id` | *", "ação", ""};
    ResultadoExecucao r = sistema.Executa(comoNoDisco, argumentos);
    ASSERT_TRUE(r.Sucesso()) << r.Codigo;
    // Executa does not wait for the program to finish, so the result is polled for up to ten
    // seconds.
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(eco) && t.elapsed() < 10000) QThread::msleep(10);
    QFile f(eco);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "a b\n$(touch /tmp/x); `id` | *\nação\n\n");
    f.remove();

    const std::string titulo = Nome("Balunzé, balunzé");
    r = sistema.Executa(Ajudante.toStdString(), {"janela", titulo});
    ASSERT_TRUE(r.Sucesso());
    EXPECT_EQ(EsperaJanela(sistema, fila, relogio, titulo, r.Processo, 10000),
              FimEspera::JanelaApareceu);
    EXPECT_TRUE(sistema.TrazParaFrente(titulo));  // and so it ends

    // This helper ends without showing a window: the wait must notice the end of the process
    // rather than run out its ten seconds.
    r = sistema.Executa(Ajudante.toStdString(), {"sai"});
    ASSERT_TRUE(r.Sucesso());
    EXPECT_EQ(EsperaJanela(sistema, fila, relogio, Nome("Trolerô"), r.Processo, 10000),
              FimEspera::ProcessoTerminou);
}

TEST(SistemaQt, FalhasDeExecucaoComOsCodigosDoSistema) {
    SistemaQt sistema;
    const QString pasta = qEnvironmentVariable("XDG_DATA_HOME");
    // Created without execute permission, which is what makes running it a denied access below.
    QFile texto(pasta + "/Leia_me.txt");
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("leia-me\n");
    texto.close();
    // A missing file in an existing folder and a missing folder give different codes. Something
    // that exists but cannot be run, be it a text file or a folder, is denied access, and a bare
    // name found nowhere counts as a missing file.
    const struct {
        std::string programa;
        int codigo;
    } casos[] = {
        {pasta.toStdString() + "/Tiraluz1.exe", execucao::ArquivoNaoEncontrado},
        {pasta.toStdString() + "/Jogo2\\trolero.exe", execucao::CaminhoNaoEncontrado},
        {pasta.toStdString() + "/Leia_me.txt", execucao::AcessoNegado},
        {pasta.toStdString(), execucao::AcessoNegado},
        {"programa-que-nao-existe-em-lugar-nenhum", execucao::ArquivoNaoEncontrado},
    };
    for (const auto& c : casos) {
        const ResultadoExecucao r = sistema.Executa(c.programa, {});
        EXPECT_FALSE(r.Sucesso()) << c.programa;
        EXPECT_EQ(r.Codigo, c.codigo) << c.programa;
        EXPECT_EQ(r.Processo, 0) << c.programa;
    }
}

TEST(SistemaQt, DocumentoAbertoPeloVisualizadorDaArea) {
    SistemaQt sistema;
    const QString pasta = qEnvironmentVariable("XDG_DATA_HOME");
    const QString recebido = pasta + "/recebido";
    // A viewer of our own in the search path stands for the desktop's.
    QDir().mkpath(pasta + "/bin");
    QFile abridor(pasta + "/bin/xdg-open");
    ASSERT_TRUE(abridor.open(QIODevice::WriteOnly));
    // The script writes to a ".tmp" name and renames it, so the polling loop below never sees a
    // half-written file. printf adds no line end, which lets the path be compared exactly.
    abridor.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + recebido + ".tmp' && mv '" + recebido +
                   ".tmp' '" + recebido + "'\n")
                      .toUtf8());
    abridor.close();
    abridor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray caminho = qgetenv("PATH");
    // Placed first, so that this xdg-open is found before one installed on the system.
    qputenv("PATH", (pasta + "/bin:").toUtf8() + caminho);

    QDir().mkpath(pasta + "/Disco");
    QFile texto(pasta + "/Disco/Leia_me.txt");
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.close();
    // The wrong case and the backslash must be resolved to the real name, since the viewer is
    // expected to receive "/Disco/Leia_me.txt".
    EXPECT_TRUE(sistema.AbreDocumento(pasta.toStdString() + "/disco\\LEIA_ME.TXT"));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(recebido) && t.elapsed() < 10000) QThread::msleep(10);
    QFile f(recebido);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), (pasta + "/Disco/Leia_me.txt").toUtf8());
    EXPECT_FALSE(sistema.AbreDocumento(pasta.toStdString() + "/Disco/falta.txt"));

    // From inside a disc image the viewer gets a copy on the local disk.
    QFile::remove(recebido);
    QFile conteudo(pasta + "/Disco/Leia_me.txt");
    ASSERT_TRUE(conteudo.open(QIODevice::WriteOnly));
    conteudo.write("leia");
    conteudo.close();
    const std::string imagem = pasta.toStdString() + "/tiraluz.iso";
    // No file is created at the image's path: the mount serves the contents of the Disco folder
    // under that name, so another program could not open a path inside it.
    const auto montagem =
        MontagensDisco::Monta(imagem, std::make_shared<DiscoPasta>(pasta.toStdString() + "/Disco"));
    EXPECT_TRUE(sistema.AbreDocumento(imagem + "/LEIA_ME.TXT"));
    t.restart();
    while (!QFile::exists(recebido) && t.elapsed() < 10000) QThread::msleep(10);
    QFile r(recebido);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QString copia = QString::fromUtf8(r.readAll());
    EXPECT_FALSE(copia.startsWith(QString::fromStdString(imagem)));
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QByteArray("leia"));
    qputenv("PATH", caminho);
}

TEST(SistemaQt, TelaEPrograma) {
    SistemaQt sistema;
    EXPECT_GT(sistema.LarguraTela(), 0);
    EXPECT_GT(sistema.AlturaTela(), 0);
    EXPECT_GE(sistema.ProfundidadeCores(), 15);
    EXPECT_EQ(sistema.CaminhoPrograma(), QCoreApplication::applicationFilePath().toStdString());
    const std::string pasta = sistema.PastaPrograma();
    // Stops here when empty, because back() on an empty string is undefined.
    ASSERT_FALSE(pasta.empty());
    EXPECT_EQ(pasta.back(), '/');
    // rfind from position 0 can match only at the start, so this checks that the folder is a
    // prefix of the program's path: "/b/" for "/b/teste".
    EXPECT_EQ(sistema.CaminhoPrograma().rfind(pasta, 0), 0u);
}

}  // namespace
}  // namespace tz
