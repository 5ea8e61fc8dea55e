/*
 * Lets separate processes find one another through files in one folder, and answers questions
 * about programs, documents and the screen. Caminho maps a kind and a name to a path, so processes
 * using the same name meet at the same lock file or socket. AnunciaJanela listens there, and
 * JanelaExiste and TrazParaFrente reach that listener through Contata, which blocks for a limited
 * time. Requests to come forward arrive through the Qt event loop, so the announcing program must
 * be running it.
 */
#include "platform/qt/SistemaQt.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>

#include "base/ArquivoInteiro.h"
#include "base/DiscoArquivos.h"
#include "base/Erros.h"
#include "platform/CaminhoDisco.h"

namespace tz {

namespace {

// Local sockets and the lock files sit side by side in the runtime folder.
QString PastaExecucao() {
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty()) pasta = QDir::tempPath();
    return pasta;
}

constexpr int EsperaSocketMs = 1000;
const QByteArray PedidoFrente = "frente\n";

}  // namespace

SistemaQt::SistemaQt() {
    if (QCoreApplication::instance() == nullptr) {
        throw ErroUso("SistemaQt - a aplicação ainda não foi criada");
    }
}

SistemaQt::~SistemaQt() {
    // Closing a descriptor drops its lock; the lock file itself stays on disk and is reused by the
    // next CriaMutex of that name.
    for (auto& [nome, fd] : mutexes_) ::close(fd);
    for (auto& [titulo, servidor] : janelas_) servidor->close();
}

QString SistemaQt::Caminho(const QString& tipo, const std::string& nome) {
    const QString pasta = PastaExecucao();
    QString parte = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(nome)));
    // A socket's path must fit in about a hundred bytes.
    if (pasta.size() + parte.size() + tipo.size() > 96) {
        // The 96 leaves out the ten characters added below ("/tiraluz-" and "-"), so an unhashed
        // path has at most 106. The hash has 40 hexadecimal digits however long the name is.
        parte = QString::fromLatin1(
            QCryptographicHash::hash(nome.c_str(), QCryptographicHash::Sha1).toHex());
    }
    return pasta + "/tiraluz-" + tipo + "-" + parte;
}

bool SistemaQt::CriaMutex(const std::string& nome) {
    // flock belongs to the open file, so opening it again here would be refused by our own lock; a
    // name already held is answered from the map.
    if (mutexes_.count(nome) != 0) return true;
    const QByteArray caminho = QFile::encodeName(Caminho("mutex", nome));
    // O_CLOEXEC keeps programs started by Executa from inheriting the descriptor, which would keep
    // the lock held after this process ends.
    const int fd = ::open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file that cannot be made says nothing of other instances: let the program run.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    mutexes_[nome] = fd;
    return true;
}

// True means a connection was made, not that the window acted on the line: the outcome of the
// write is not looked at.
bool SistemaQt::Contata(const std::string& titulo, const QByteArray& linha) {
    QLocalSocket s;
    s.connectToServer(Caminho("janela", titulo));
    if (!s.waitForConnected(EsperaSocketMs)) return false;
    if (!linha.isEmpty()) {
        s.write(linha);
        s.waitForBytesWritten(EsperaSocketMs);
    }
    s.disconnectFromServer();
    return true;
}

bool SistemaQt::AnunciaJanela(const std::string& titulo, std::function<void()> aoPedirFrente) {
    // An earlier announcement of the same caption by this object has to go first, or its own
    // socket would answer the probe below and the call would fail.
    RetiraJanela(titulo);
    const QString caminho = Caminho("janela", titulo);
    auto* servidor = new QLocalServer(this);
    // No socket options: with them Qt binds elsewhere and renames over an existing socket,
    // which would take the caption from a window that still answers. The runtime folder is
    // the user's own already.
    if (!servidor->listen(caminho)) {
        // A socket nobody answers on was left by a program that ended without closing it.
        if (servidor->serverError() != QAbstractSocket::AddressInUseError ||
            Contata(titulo, QByteArray())) {
            delete servidor;
            return false;
        }
        QLocalServer::removeServer(caminho);
        if (!servidor->listen(caminho)) {
            delete servidor;
            return false;
        }
    }
    connect(servidor, &QLocalServer::newConnection, servidor,
            [servidor, aoPedirFrente = std::move(aoPedirFrente)] {
                while (QLocalSocket* s = servidor->nextPendingConnection()) {
                    // Each socket is a child of the server; without this, finished connections
                    // would pile up until the server is deleted.
                    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                    connect(s, &QLocalSocket::readyRead, s, [s, aoPedirFrente] {
                        if (s->readAll().contains(PedidoFrente) && aoPedirFrente) {
                            aoPedirFrente();
                        }
                    });
                }
            });
    janelas_[titulo] = servidor;
    return true;
}

void SistemaQt::RetiraJanela(const std::string& titulo) {
    auto it = janelas_.find(titulo);
    if (it == janelas_.end()) return;
    it->second->close();
    // Deleted later because this may be called from aoPedirFrente, which runs inside a slot of a
    // socket this server owns.
    it->second->deleteLater();
    janelas_.erase(it);
}

bool SistemaQt::JanelaExiste(const std::string& titulo) {
    return janelas_.count(titulo) != 0 || Contata(titulo, QByteArray());
}

bool SistemaQt::TrazParaFrente(const std::string& titulo) {
    return Contata(titulo, PedidoFrente);
}

ResultadoExecucao SistemaQt::Executa(const std::string& programa,
                                     const std::vector<std::string>& argumentos) {
    ResultadoExecucao r;
    QString caminho;
    // A name with either slash is resolved as a path; a bare one is looked up as given, then
    // without ".exe", so "jogo.exe" can find "jogo". The size test keeps ".exe" alone from
    // becoming an empty name.
    if (programa.find_first_of("/\\") != std::string::npos) {
        caminho = QString::fromStdString(CaminhoDisco::ResolvePrograma(programa));
    } else {
        caminho = QStandardPaths::findExecutable(QString::fromStdString(programa));
        if (caminho.isEmpty() && programa.size() > 4 &&
            CaminhoDisco::MesmoNome(programa.substr(programa.size() - 4), ".exe")) {
            caminho = QStandardPaths::findExecutable(
                QString::fromStdString(programa.substr(0, programa.size() - 4)));
        }
        if (caminho.isEmpty()) {
            r.Codigo = execucao::ArquivoNaoEncontrado;
            return r;
        }
    }
    const QFileInfo info(caminho);
    if (!info.exists()) {
        r.Codigo =
            info.dir().exists() ? execucao::ArquivoNaoEncontrado : execucao::CaminhoNaoEncontrado;
        return r;
    }
    if (info.isDir() || !info.isExecutable()) {
        r.Codigo = execucao::AcessoNegado;
        return r;
    }
    QStringList args;
    for (const std::string& a : argumentos) args << QString::fromStdString(a);
    qint64 pid = 0;
    // The empty working folder leaves the child in this process's own. Existence and permission
    // were checked above, so a failure here is reported as a bad format.
    if (!QProcess::startDetached(info.absoluteFilePath(), args, QString(), &pid)) {
        r.Codigo = execucao::FormatoInvalido;
        return r;
    }
    r.Codigo = execucao::Sucesso;
    r.Processo = pid;
    return r;
}

bool SistemaQt::ProcessoAtivo(int64_t processo) {
    // To kill, zero and negative numbers mean process groups, not one process.
    if (processo <= 0) return false;
    // A process that ended but was not yet reaped (no init to reap it in some containers)
    // is a zombie: it counts as ended.
    QFile stat(QString("/proc/%1/stat").arg(processo));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray linha = stat.readAll();
        // The name in parentheses may itself hold spaces or parentheses, so the last one is the
        // landmark: in "42 (a) b) S 1" it is at index 8, and index 10 holds the state 'S', active.
        // A line that does not parse counts as ended.
        const int fim = linha.lastIndexOf(')');
        return fim >= 0 && fim + 2 < linha.size() && linha[fim + 2] != 'Z' && linha[fim + 2] != 'X';
    }
    // Reached when the stat file cannot be opened. Signal 0 sends nothing and only tests; EPERM
    // means the process exists but belongs to another user.
    return ::kill(static_cast<pid_t>(processo), 0) == 0 || errno == EPERM;
}

bool SistemaQt::AbreDocumento(const std::string& caminho) {
    const std::string resolvido = CaminhoDisco::Resolve(caminho);
    QFileInfo info(QString::fromStdString(resolvido));
    // A document inside a disc image goes to the viewer as a copy in this session's own
    // temporary folder: nothing is written into the disc.
    if (MontagensDisco::Acha(resolvido)) {
        const auto bytes = LeArquivoInteiro(resolvido);
        if (!bytes) return false;
        const QString pasta = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                              "/tiraluz-" + QString::number(QCoreApplication::applicationPid());
        QFile copia(pasta + "/" + info.fileName());
        if (!QDir().mkpath(pasta) || !copia.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            copia.write(reinterpret_cast<const char*>(bytes->data()), qint64(bytes->size())) !=
                qint64(bytes->size()))
            return false;
        // Closed first so that buffered bytes reach the file before the viewer reads it; info then
        // points to the copy.
        copia.close();
        info = QFileInfo(copia.fileName());
    }
    if (!info.isFile()) return false;
    const QString abridor = QStandardPaths::findExecutable("xdg-open");
    if (abridor.isEmpty()) return false;
    return QProcess::startDetached(abridor, {info.absoluteFilePath()});
}

int32_t SistemaQt::LarguraTela() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    // Geometry is in device-independent pixels: a 3840-pixel screen at scale 2 gives 1920. Zero
    // means no screen.
    return tela ? tela->geometry().width() : 0;
}

int32_t SistemaQt::AlturaTela() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().height() : 0;
}

int32_t SistemaQt::ProfundidadeCores() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->depth() : 0;
}

std::string SistemaQt::CaminhoPrograma() {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string SistemaQt::PastaPrograma() {
    // The trailing slash lets callers append a file name directly.
    return (QCoreApplication::applicationDirPath() + "/").toStdString();
}

std::vector<std::string> SistemaQt::Argumentos() {
    std::vector<std::string> r;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) r.push_back(args[i].toStdString());
    return r;
}

}  // namespace tz
