#include "platform/qt/RegistroQt.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/RegrasRegistro.h"
#include "util/VigiaFifo.h"

namespace tz {
namespace {

using namespace registro;

QString Config() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}
// Built from the environment, not asked of RegistroQt::Local, so the checks on the file do not
// lean on the class under test.
QString ArquivoTiraluz() {
    return Config() + "/Quorvane/Tiraluz 1.conf";
}

TEST(RegistroQt, IdaEVoltaDasConfiguracoes) {
    ASSERT_TRUE(Config().startsWith("/tmp/tiraluz-teste-"));  // never the user's own
    RegistroQt r;
    EXPECT_FALSE(r.ChaveExiste(ChaveTiraluz));
    EXPECT_FALSE(r.AbreChave(ChaveTiraluz, false));
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
    // The file comes with the first value: a key opened to be made and never written is no
    // key (the installer's "installed" test looks at the key only).
    EXPECT_FALSE(QFile::exists(ArquivoTiraluz()));
    EXPECT_FALSE(RegistroQt().ChaveExiste(ChaveTiraluz));
    EXPECT_FALSE(r.ValorExiste(ValorDiretorio));
    EXPECT_EQ(r.LeTexto(ValorDiretorio), "");
    r.EscreveInteiro(ValorFormatoVideo, 1);
    EXPECT_TRUE(RegistroQt().ChaveExiste(ChaveTiraluz));
    r.EscreveBooleano(ValorInverterCanais, true);
    const std::string pasta = "/home/ana/Gravações, karaokê/[1]";
    r.EscreveTexto(ValorDiretorio, pasta);

    RegistroQt outro;
    ASSERT_TRUE(outro.AbreChave("software\\quorvane\\TIRALUZ 1", false));
    EXPECT_TRUE(outro.ValorExiste(ValorFormatoVideo));
    EXPECT_EQ(outro.LeInteiro(ValorFormatoVideo), 1);
    EXPECT_TRUE(outro.LeBooleano(ValorInverterCanais));
    EXPECT_EQ(outro.LeTexto(ValorDiretorio), pasta);
    EXPECT_THROW(outro.LeInteiro(ValorDiretorio), ErroRegistro);
    EXPECT_THROW(outro.LeInteiro("Volume"), ErroRegistro);
    EXPECT_EQ(outro.LeTexto("Volume"), "");

    // The key is the store of QSettings("Quorvane", "Tiraluz 1"), the booleans 0 or 1.
    QSettings s(ArquivoTiraluz(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QString::fromUtf8(ValorInverterCanais)).toString(), "1");
    EXPECT_EQ(s.value(QString::fromUtf8(ValorDiretorio)).toString().toStdString(), pasta);

    EXPECT_TRUE(outro.ApagaChave(ChaveTiraluz));
    EXPECT_FALSE(QFile::exists(ArquivoTiraluz()));
    EXPECT_FALSE(r.ChaveExiste(ChaveTiraluz));
    EXPECT_FALSE(r.ApagaChave(ChaveTiraluz));
    EXPECT_FALSE(outro.ValorExiste(ValorDiretorio));
}

TEST(RegistroQt, PastasDoSistemaSoDeLeitura) {
    RegistroQt r;
    r.DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
    // Asking for creation succeeds because the key is already there. It gives no right to write,
    // as the throw below shows.
    ASSERT_TRUE(r.AbreChave(ChaveVersaoAtual, true));
    EXPECT_EQ(r.LeTexto(ValorProgramFilesDir), qEnvironmentVariable("XDG_DATA_HOME").toStdString());
    EXPECT_THROW(r.EscreveTexto(ValorProgramFilesDir, "/"), ErroRegistro);
    // The title's key belongs to the current user's root; under this one it can be neither found
    // nor made.
    EXPECT_FALSE(r.AbreChave(ChaveTiraluz, true));

    r.DefineRaiz(ChaveRaiz::HKEY_USERS);
    ASSERT_TRUE(r.AbreChave(ChavePastasShell, false));
    EXPECT_TRUE(r.ValorExiste(ValorPrograms));
    EXPECT_EQ(r.LeTexto(ValorPrograms),
              (qEnvironmentVariable("XDG_DATA_HOME") + "/applications").toStdString());
    EXPECT_FALSE(r.ApagaChave(ChavePastasShell));

    // Keys the store does not hold: none exists, none can be made.
    r.DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
    // This is the parent of the title's key: a prefix of a known key is not itself a key.
    EXPECT_FALSE(r.AbreChave("\\SOFTWARE\\Quorvane", true));
    EXPECT_FALSE(r.AbreChave("\\Control Panel\\Desktop", true));
}

TEST(RegistroQt, ArquivoDanificadoOuInalcancavel) {
    QDir().mkpath(Config() + "/Quorvane");
    {
        QFile f(ArquivoTiraluz());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The section header is never closed and the value is not valid UTF-8. The inner block
        // closes the file, so the bytes are on disk before the store reads them.
        f.write("[General\n\x01\x02=\xff\xfe\n");
    }
    RegistroQt r;
    try {
        r.AbreChave(ChaveTiraluz, false);
        FAIL() << "sem erro";
    } catch (const ErroRegistro& e) {
        EXPECT_NE(std::string(e.what()).find("danificado"), std::string::npos) << e.what();
    }
    // Leave to create is no leave to replace: this opening throws as well, and so does a write on
    // the object whose openings failed.
    EXPECT_THROW(r.AbreChave(ChaveTiraluz, true), ErroRegistro);
    EXPECT_THROW(r.EscreveTexto(ValorDiretorio, "/x"), ErroRegistro);
    QFile f(ArquivoTiraluz());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[General\n\x01\x02=\xff\xfe\n"));  // left as it was

    // The folder where the key should be is a file: it cannot be created.
    QFile::remove(ArquivoTiraluz());
    // rmdir takes an empty folder only, so the file goes first. Unix lets it be removed although
    // `f` still has it open.
    QDir(Config()).rmdir("Quorvane");
    // This file stays behind under the folder's name. The tests below are not disturbed, since
    // they use an adaptor's folder or ask only for the path.
    QFile bloqueio(Config() + "/Quorvane");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // A key that cannot be made gives false, unlike a damaged one, which throws.
    EXPECT_FALSE(RegistroQt().AbreChave(ChaveTiraluz, true));
}

namespace fs = std::filesystem;

// Damaging the title's key: what a parent may find in the settings file's place.
void DanificaArquivo(const std::string& dano, const fs::path& arquivo,
                     std::unique_ptr<teste::VigiaFifo>& fifo, int& soquete) {
    std::error_code e;
    fs::create_directories(arquivo.parent_path());
    // These two damages are texts written over the file. The second has a sound section whose
    // value opens a quote and never closes it.
    if (dano == "lixo" || dano == "aspas soltas") {
        std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
        f << (dano == "lixo" ? std::string("[General\n\x01\x02=\xff\xfe\n")
                             : std::string("[General]\nDiret%C3%B3rio=\"/home/ana\n"));
        return;
    }
    // The name must be free first, as a socket cannot be bound nor a link made on a taken one.
    // With `e` passed, a failed removal does not throw.
    fs::remove(arquivo, e);
    if (dano == "pasta") {
        fs::create_directory(arquivo);
    } else if (dano == "fifo") {
        fifo = std::make_unique<teste::VigiaFifo>(arquivo.string());
        // A failed ASSERT here leaves this function only; the caller goes on.
        ASSERT_TRUE(fifo->Criou());
    } else if (dano == "soquete") {
        // The descriptor goes to the caller, who closes it. The bind below is what makes the entry
        // in the folder.
        soquete = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        // strcpy checks nothing and sun_path is a short fixed array; "less than" leaves room for
        // the ending zero.
        ASSERT_LT(arquivo.string().size(), sizeof(endereco.sun_path));
        std::strcpy(endereco.sun_path, arquivo.c_str());
        ASSERT_EQ(::bind(soquete, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)), 0);
    } else if (dano == "link sem destino") {
        // The target is never created, so the name is taken although following it finds nothing.
        fs::create_symlink(arquivo.parent_path() / "não existe.conf", arquivo);
    }
}

// The desktop's store in a configuration folder of the rule's own.
class AdaptadorQt : public teste::AdaptadorRegistro {
  public:
    // The old values are saved before being replaced. Adaptors alive together must therefore die
    // in reverse order, or the wrong folder is restored.
    AdaptadorQt()
        : configAntes_(qgetenv("XDG_CONFIG_HOME")), dadosAntes_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(pasta_.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(pasta_.filePath("dados")));
    }
    // The watcher is asked while it still exists. The environment is restored in the body, before
    // the members die and the temporary folder is deleted.
    ~AdaptadorQt() override {
        if (fifo_) {
            EXPECT_FALSE(fifo_->Disparou()) << "travou num pipe em vez do arquivo";
        }
        if (soquete_ >= 0) ::close(soquete_);
        qputenv("XDG_CONFIG_HOME", configAntes_);
        qputenv("XDG_DATA_HOME", dadosAntes_);
    }
    std::unique_ptr<Registro> Novo() override { return std::make_unique<RegistroQt>(); }
    // These names must match the ones compared in DanificaArquivo; an unknown name would merely
    // remove the file.
    std::vector<std::string> Danos() override {
        return {"lixo", "aspas soltas", "pasta", "fifo", "soquete", "link sem destino"};
    }
    void Danifica(const std::string& dano) override {
        DanificaArquivo(dano, Arquivo(), fifo_, soquete_);
    }
    // Every entry below the configuration folder, with what a file holds; pipes, sockets and
    // links are named, never opened.
    std::string Retrato() override {
        std::vector<std::string> linhas;
        std::error_code e;
        const fs::path raiz = pasta_.filePath("config").toStdString();
        // With `e` a missing folder yields an empty snapshot, and an error while walking does not
        // throw.
        for (auto it = fs::recursive_directory_iterator(raiz, e);
             it != fs::recursive_directory_iterator(); it.increment(e)) {
            // The status is that of the entry itself, not of a link's target, so a link is never
            // taken for a regular file and read.
            const fs::file_status s = it->symlink_status();
            std::string linha = fs::relative(it->path(), raiz).string() + " " +
                                std::to_string(static_cast<int>(s.type()));
            if (fs::is_regular_file(s)) {
                std::ifstream f(it->path(), std::ios::binary);
                linha += " " + std::string(std::istreambuf_iterator<char>(f), {});
            }
            linhas.push_back(linha);
        }
        // Folders are walked in no fixed order; sorted lines make two snapshots comparable as
        // text.
        std::sort(linhas.begin(), linhas.end());
        std::ostringstream r;
        for (const auto& l : linhas) r << l << '\n';
        return r.str();
    }

  private:
    fs::path Arquivo() const {
        return fs::path(pasta_.filePath("config").toStdString()) / "Quorvane" / "Tiraluz 1.conf";
    }
    // Declared first, so destroyed last, after the watcher of a pipe that lies inside it.
    QTemporaryDir pasta_;
    QByteArray configAntes_, dadosAntes_;
    std::unique_ptr<teste::VigiaFifo> fifo_;
    int soquete_ = -1;
};

// The rules get a factory, not an adaptor, so each adaptor they ask for starts with an empty
// folder.
TEST(RegistroQt, RegrasDoArmazem) {
    teste::ConfereRegrasRegistro([] { return std::make_unique<AdaptadorQt>(); });
}

// The settings file is read (and copied for the check) once for each version of it, not once
// for every value: a start reads it once.
TEST(RegistroQt, OArquivoELidoUmaVezPorVersao) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    {
        RegistroQt r;
        ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
        r.EscreveInteiro(ValorFormatoVideo, 1);
        r.EscreveBooleano(ValorInverterCanais, false);
        r.EscreveTexto(ValorDiretorio, "/home/ana");
    }
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_GE(inotify_add_watch(fd, tmp.path().toUtf8().constData(), IN_CREATE), 0);
    const auto copias = [&] {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t lido; (lido = read(fd, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + lido;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                ++n;
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    };
    RegistroQt r;
    EXPECT_TRUE(r.ChaveExiste(ChaveTiraluz));
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
    for (const char* v : {ValorFormatoVideo, ValorInverterCanais, ValorDiretorio})
        EXPECT_TRUE(r.ValorExiste(v));
    EXPECT_EQ(r.LeInteiro(ValorFormatoVideo), 1);
    EXPECT_FALSE(r.LeBooleano(ValorInverterCanais));
    EXPECT_EQ(r.LeTexto(ValorDiretorio), "/home/ana");
    EXPECT_EQ(copias(), 1);
    // A new version is checked again.
    r.EscreveInteiro(ValorFormatoVideo, 0);
    EXPECT_EQ(r.LeInteiro(ValorFormatoVideo), 0);
    EXPECT_LE(copias(), 1);
    close(fd);
    if (tmpAntes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAntes);
}

// A writer killed between writing its new file and renaming it leaves "<file>.XXXXXX" beside
// the settings: the next write takes it away (and never a file of another name).
TEST(RegistroQt, TemporarioAbandonadoSaiNaProximaGravacao) {
    RegistroQt r;
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
    r.EscreveInteiro(ValorFormatoVideo, 1);
    const fs::path pasta = fs::path(ArquivoTiraluz().toStdString()).parent_path();
    const fs::path velho = pasta / "Tiraluz 1.conf.aB3xYz", outro = pasta / "Tiraluz 1.conf.bak";
    for (const fs::path& p : {velho, outro}) {
        std::ofstream(p) << "[General]\n";
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }
    r.EscreveInteiro(ValorFormatoVideo, 0);
    EXPECT_FALSE(fs::exists(velho));
    EXPECT_TRUE(fs::exists(outro));
    fs::remove(outro);
    EXPECT_EQ(RegistroQt().ChaveExiste(ChaveTiraluz), true);
}

// On a full disk nothing of the settings is written, not even an empty file (which would say
// the program is installed), and the error says the disk is full. A small disk of its own
// needs the right to mount one.
TEST(RegistroQt, DiscoCheioNaoDeixaArquivo) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const std::string ponto = pasta.path().toStdString();
    if (::mount("tmpfs", ponto.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    struct Desmonta {
        std::string p;
        ~Desmonta() { ::umount2(p.c_str(), MNT_DETACH); }
    } desmonta{ponto};
    {
        // Fill it up.
        std::ofstream f(ponto + "/cheio", std::ios::binary);
        const std::string bloco(4096, 'x');
        for (int i = 0; i < 64 && f; ++i) f << bloco;
    }
    const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(ponto + "/config"));
    bool cheio = false;
    {
        RegistroQt r;
        try {
            if (r.AbreChave(ChaveTiraluz, true)) r.EscreveInteiro(ValorFormatoVideo, 1);
        } catch (const ErroRegistroDiscoCheio&) {
            cheio = true;
        }
        EXPECT_FALSE(fs::exists(r.Local(ChaveTiraluz)));
        EXPECT_FALSE(RegistroQt().ChaveExiste(ChaveTiraluz));
    }
    qputenv("XDG_CONFIG_HOME", antes);
    EXPECT_TRUE(cheio);
}

TEST(RegistroQt, OLugarEOCaminhoDoArquivo) {
    RegistroQt r;
    EXPECT_EQ(r.Local(ChaveTiraluz), ArquivoTiraluz().toStdString());
    r.DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(r.Local(ChaveVersaoAtual), "") << "the folders of the system are no file";
}

// A pipe, a folder or a socket where the settings file should be is a damaged store: it is
// never opened (opening a pipe for writing waits for a reader that never comes).
TEST(RegistroQt, OQueNaoEArquivoNuncaEAbertoParaEscrita) {
    for (const char* dano : {"fifo", "pasta", "soquete"}) {
        SCOPED_TRACE(dano);
        // The adaptor comes before the store, which must find the changed environment, and
        // outlives it. Its destructor ends each round by checking that the pipe's watcher did not
        // fire.
        AdaptadorQt a;
        a.Danifica(dano);
        RegistroQt r;
        try {
            r.AbreChave(ChaveTiraluz, true);
            FAIL() << "sem erro";
        } catch (const ErroRegistro& e) {
            // The message must contain the path, so that the user can find what stands in the
            // file's place.
            EXPECT_NE(std::string(e.what()).find(r.Local(ChaveTiraluz)), std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(r.ValorExiste(ValorDiretorio));
    }
}

}  // namespace
}  // namespace tz
