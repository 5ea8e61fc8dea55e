#include "platform/qt/RegistroQt.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/CaminhoDisco.h"

namespace tz {

namespace {

// The components of a key name, without empty ones (a leading backslash is the root).
QStringList Partes(const std::string& chave) {
    return QString::fromStdString(chave).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool Igual(const QStringList& a, const char* b) {
    return a.join(QLatin1Char('\\'))
               .compare(QString::fromUtf8(b).remove(0, 1), Qt::CaseInsensitive) == 0;
}

std::string Texto(const QString& s) {
    return s.toStdString();
}

// What stands where a key's file should be.
enum class Ocupante { Nada, Arquivo, Outro };

Ocupante OcupanteDe(const QString& arquivo) {
    namespace fs = std::filesystem;
    const fs::path p(QFile::encodeName(arquivo).toStdString());
    std::error_code erro;
    const fs::file_type tipo = fs::status(p, erro).type();
    if (tipo == fs::file_type::regular) return Ocupante::Arquivo;
    if (tipo != fs::file_type::not_found) return Ocupante::Outro;
    // A link that leads nowhere still stands in the file's place.
    return fs::symlink_status(p, erro).type() == fs::file_type::not_found ? Ocupante::Nada
                                                                          : Ocupante::Outro;
}

// QSettings reads a quote that is never closed as a value that runs on to the end of the file,
// taking the values after it with it; its own writer never breaks a line inside quotes.
bool AspasAbertas(const QByteArray& dados) {
    bool aspas = false, escape = false, comentario = false, inicio = true;
    for (const char c : dados) {
        if (c == '\n' || c == '\r') {
            if (aspas) return true;
            escape = comentario = false;
            inicio = true;
            continue;
        }
        if (inicio && (c == ' ' || c == '\t')) continue;
        if (inicio && c == ';') comentario = true;
        inicio = false;
        if (comentario) continue;
        if (escape) {
            escape = false;
        } else if (c == '\\') {
            escape = true;
        } else if (c == '"') {
            aspas = !aspas;
        }
    }
    return aspas;
}

// Three settings take a few hundred bytes: a file far larger is no settings file of ours, and
// reading it whole at every start would cost the start.
constexpr qint64 TamanhoMaximo = qint64(1) << 20;

// Raises unless the file reads as settings. QSettings keeps one parsed copy of a file for the
// whole process and reports a damaged file only to the object that parsed it; later objects
// would rewrite it from what could be parsed. A copy under a fresh name is parsed anew.
void VerificaArquivo(const QString& arquivo) {
    QFile original(arquivo);
    if (!original.open(QIODevice::ReadOnly)) {
        throw ErroRegistro("Não foi possível ler o arquivo de configurações " + Texto(arquivo) +
                           ".");
    }
    if (original.size() > TamanhoMaximo)
        throw ErroRegistro("O arquivo de configurações " + Texto(arquivo) +
                           " é grande demais para ser um arquivo de configurações.");
    const QByteArray dados = original.read(TamanhoMaximo + 1);
    if (dados.size() > TamanhoMaximo)
        throw ErroRegistro("O arquivo de configurações " + Texto(arquivo) +
                           " é grande demais para ser um arquivo de configurações.");
    const auto danificado = [&] {
        return ErroRegistro("O arquivo de configurações " + Texto(arquivo) + " está danificado.");
    };
    if (AspasAbertas(dados)) throw danificado();
    QTemporaryFile copia(QDir::tempPath() + "/tiraluz-verifica-XXXXXX.conf");
    if (!copia.open()) return;
    copia.write(dados);
    copia.close();
    QSettings s(copia.fileName(), QSettings::IniFormat);
    s.allKeys();
    if (s.status() == QSettings::FormatError) throw danificado();
}

// What tells one version of a file from another: a file replaced (the writer renames a new
// one over it) or rewritten in place differs in one of these.
RegistroQt::Versao VersaoDe(const QString& arquivo) {
    struct stat st {};
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0) return {};
    return {true,
            uint64_t(st.st_dev),
            uint64_t(st.st_ino),
            int64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec),
            int64_t(st.st_mtim.tv_nsec),
            int64_t(st.st_ctim.tv_sec),
            int64_t(st.st_ctim.tv_nsec)};
}

// The writer puts the new settings into "<file>.XXXXXX" beside the file and renames it over
// the file; one killed in between leaves that file behind. One older than any write takes is
// left over, never another writer's.
void RemoveTemporariosAntigos(const QString& arquivo) {
    const QFileInfo info(arquivo);
    const QString prefixo = info.fileName() + QLatin1Char('.');
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-2);
    const QFileInfoList lista =
        QDir(info.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : lista) {
        const QString nome = f.fileName();
        if (!nome.startsWith(prefixo) || nome.size() != prefixo.size() + 6) continue;
        const QString sufixo = nome.mid(prefixo.size());
        if (!std::all_of(sufixo.begin(), sufixo.end(),
                         [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber()); }))
            continue;
        if (f.lastModified() < limite) QFile::remove(f.filePath());
    }
}

// Whether a write that failed in `pasta` failed for want of room: the error it left, or a
// disk with (almost) nothing free.
bool SemEspaco(const QString& pasta, int erro) {
    if (erro == ENOSPC || erro == EDQUOT) return true;
    std::error_code e;
    const auto espaco = std::filesystem::space(QFile::encodeName(pasta).toStdString(), e);
    return !e && espaco.available < 64 * 1024;
}

}  // namespace

RegistroQt::~RegistroQt() = default;

RegistroQt::Chave RegistroQt::Localiza(const std::string& chave) const {
    const QStringList partes = Partes(chave);
    Chave c;
    switch (raiz_) {
        case ChaveRaiz::HKEY_CURRENT_USER:
            if (partes.size() == 3 && partes[0].compare("SOFTWARE", Qt::CaseInsensitive) == 0) {
                const QString config =
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
                if (config.isEmpty()) return c;
                const QString nome = config + "/" + partes[1] + "/" + partes[2] + ".conf";
                c.tipo = Tipo::Arquivo;
                c.arquivo = QString::fromStdString(CaminhoDisco::Resolve(nome.toStdString()));
            }
            break;
        case ChaveRaiz::HKEY_LOCAL_MACHINE:
            if (Igual(partes, registro::ChaveVersaoAtual)) {
                c.tipo = Tipo::PastaSistema;
                c.valor = registro::ValorProgramFilesDir;
                c.pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            }
            break;
        case ChaveRaiz::HKEY_USERS:
            if (Igual(partes, registro::ChavePastasShell)) {
                c.tipo = Tipo::PastaSistema;
                c.valor = registro::ValorPrograms;
                c.pasta = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
            }
            break;
    }
    return c;
}

void RegistroQt::DefineRaiz(ChaveRaiz raiz) {
    raiz_ = raiz;
    FechaChave();
}

void RegistroQt::FechaChave() {
    aberta_ = Chave{};
}

// Whether the key's file is there; anything but a readable settings file in its place (a
// folder, a pipe, a socket, a dangling link, a file that does not parse) is a damaged store,
// which is never opened for writing. A version of the file that was found sound is not read
// again.
bool RegistroQt::Existe(const QString& arquivo) const {
    switch (OcupanteDe(arquivo)) {
        case Ocupante::Nada:
            return false;
        case Ocupante::Outro:
            throw ErroRegistro("No lugar do arquivo de configurações " + Texto(arquivo) +
                               " há algo que não é um arquivo.");
        case Ocupante::Arquivo:
            break;
    }
    const Versao v = VersaoDe(arquivo);
    if (v.Existe && arquivo == verificado_ && v == versaoVerificada_) return true;
    VerificaArquivo(arquivo);
    verificado_ = arquivo;
    versaoVerificada_ = v;
    return true;
}

bool RegistroQt::ChaveExiste(const std::string& chave) {
    const Chave c = Localiza(chave);
    if (c.tipo == Tipo::Arquivo) return Existe(c.arquivo);
    return c.tipo == Tipo::PastaSistema;
}

bool RegistroQt::AbreChave(const std::string& chave, bool podeCriar) {
    const Chave c = Localiza(chave);
    if (c.tipo == Tipo::Nenhuma) return false;
    Chave aberta = c;
    if (c.tipo == Tipo::Arquivo && !Existe(c.arquivo)) {
        if (!podeCriar) return false;
        // The file comes with the first value, whole: an empty file made now would outlive a
        // write that fails (a full disk), and say the program is installed. Its folder is made
        // now, so that a key that cannot be made is known at once.
        const QString pasta = QFileInfo(c.arquivo).path();
        errno = 0;
        if (!QDir().mkpath(pasta)) {
            if (SemEspaco(QFileInfo(pasta).path(), errno))
                throw ErroRegistroDiscoCheio("Não foi possível criar a pasta " + Texto(pasta) +
                                             ".");
            return false;
        }
        aberta.nova = true;
    }
    aberta_ = aberta;
    return true;
}

bool RegistroQt::ApagaChave(const std::string& chave) {
    const Chave c = Localiza(chave);
    if (c.tipo != Tipo::Arquivo || !Existe(c.arquivo)) return false;
    if (!QFile::remove(c.arquivo)) return false;
    if (aberta_.tipo == Tipo::Arquivo && aberta_.arquivo == c.arquivo) FechaChave();
    return true;
}

std::string RegistroQt::Local(const std::string& chave) {
    const Chave c = Localiza(chave);
    return c.tipo == Tipo::Arquivo ? Texto(c.arquivo) : std::string();
}

std::unique_ptr<QSettings> RegistroQt::Abre(const std::string& nome) const {
    if (aberta_.tipo != Tipo::Arquivo) {
        throw ErroRegistro("Nenhuma chave aberta para o valor '" + nome + "'");
    }
    // Deleted meanwhile (by another object, another program): writing would make it again.
    // A key made by this object and not yet written reads as empty.
    if (!Existe(aberta_.arquivo)) {
        if (!aberta_.nova) return nullptr;
        return std::make_unique<QSettings>(aberta_.arquivo, QSettings::IniFormat);
    }
    aberta_.nova = false;
    auto s = std::make_unique<QSettings>(aberta_.arquivo, QSettings::IniFormat);
    s->allKeys();  // read now, so that the status tells
    if (s->status() == QSettings::AccessError) {
        throw ErroRegistro("Não foi possível ler o arquivo de configurações " +
                           Texto(aberta_.arquivo) + ".");
    }
    return s;
}

std::unique_ptr<QSettings> RegistroQt::AbreExistente(const std::string& nome) const {
    std::unique_ptr<QSettings> s = Abre(nome);
    if (!s) throw ErroRegistro("A chave do valor '" + nome + "' foi apagada");
    return s;
}

bool RegistroQt::ValorExiste(const std::string& nome) {
    if (aberta_.tipo == Tipo::PastaSistema) return nome == aberta_.valor;
    if (aberta_.tipo == Tipo::Nenhuma) return false;
    const std::unique_ptr<QSettings> s = Abre(nome);
    return s && s->contains(QString::fromStdString(nome));
}

int32_t RegistroQt::LeInteiro(const std::string& nome) {
    bool ok = false;
    int32_t v = 0;
    if (aberta_.tipo != Tipo::PastaSistema) {
        const QVariant lido = AbreExistente(nome)->value(QString::fromStdString(nome));
        if (lido.isValid()) {
            v = lido.toString().trimmed().toInt(&ok);
            if (!ok) throw ErroValorRegistro("O valor '" + nome + "' não é um número");
        }
    }
    if (!ok) throw ErroRegistro("Falha ao ler o valor '" + nome + "'");
    return v;
}

bool RegistroQt::LeBooleano(const std::string& nome) {
    return LeInteiro(nome) != 0;
}

std::string RegistroQt::LeTexto(const std::string& nome) {
    if (aberta_.tipo == Tipo::PastaSistema) {
        return nome == aberta_.valor ? Texto(aberta_.pasta) : std::string();
    }
    return Texto(AbreExistente(nome)->value(QString::fromStdString(nome)).toString());
}

void RegistroQt::Escreve(const std::string& nome, const QVariant& v) {
    if (aberta_.tipo == Tipo::PastaSistema) {
        throw ErroRegistro("A chave do valor '" + nome + "' não pode ser alterada");
    }
    std::unique_ptr<QSettings> s = AbreExistente(nome);
    const QString pasta = QFileInfo(aberta_.arquivo).path();
    // Raises; a full disk has an error of its own.
    const auto falha = [&](int erro) {
        const std::string texto =
            "Falha ao gravar o valor '" + nome + "' em " + Texto(aberta_.arquivo) + ".";
        if (SemEspaco(pasta, erro)) throw ErroRegistroDiscoCheio(texto);
        throw ErroRegistro(texto);
    };
    if (aberta_.nova) {
        errno = 0;
        if (!QDir().mkpath(pasta)) falha(errno);
    }
    RemoveTemporariosAntigos(aberta_.arquivo);
    s->setValue(QString::fromStdString(nome), v);
    // The file is replaced whole or not at all: a new file beside it, renamed over it.
    errno = 0;
    s->sync();
    const int erro = errno;
    if (s->status() != QSettings::NoError) falha(erro);
    aberta_.nova = false;
}

void RegistroQt::EscreveInteiro(const std::string& nome, int32_t valor) {
    Escreve(nome, QVariant(valor));
}

void RegistroQt::EscreveBooleano(const std::string& nome, bool valor) {
    Escreve(nome, QVariant(valor ? 1 : 0));
}

void RegistroQt::EscreveTexto(const std::string& nome, const std::string& valor) {
    Escreve(nome, QVariant(QString::fromStdString(valor)));
}

}  // namespace tz
