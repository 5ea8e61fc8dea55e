#include "platform/qt/RegistroQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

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

// QSettings keeps one parsed copy of a file for the whole process and reports a damaged file
// only to the object that parsed it; later objects would rewrite it from what could be
// parsed. A copy under a fresh name is parsed anew each time.
bool Danificado(const QString& arquivo) {
    QFile original(arquivo);
    if (!original.open(QIODevice::ReadOnly)) return false;  // reported as unreadable
    QTemporaryFile copia(QDir::tempPath() + "/tiraluz-verifica-XXXXXX.conf");
    if (!copia.open()) return false;
    copia.write(original.readAll());
    copia.close();
    QSettings s(copia.fileName(), QSettings::IniFormat);
    s.allKeys();
    return s.status() == QSettings::FormatError;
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

bool RegistroQt::ChaveExiste(const std::string& chave) {
    const Chave c = Localiza(chave);
    if (c.tipo == Tipo::Arquivo) return QFileInfo(c.arquivo).isFile();
    return c.tipo == Tipo::PastaSistema;
}

bool RegistroQt::AbreChave(const std::string& chave, bool podeCriar) {
    const Chave c = Localiza(chave);
    if (c.tipo == Tipo::Nenhuma) return false;
    if (c.tipo == Tipo::Arquivo && !QFileInfo(c.arquivo).isFile()) {
        if (!podeCriar) return false;
        // An empty key is an empty file: QSettings writes nothing until it holds a value.
        if (!QDir().mkpath(QFileInfo(c.arquivo).path())) return false;
        QFile f(c.arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    }
    aberta_ = c;
    return true;
}

bool RegistroQt::ApagaChave(const std::string& chave) {
    const Chave c = Localiza(chave);
    if (c.tipo != Tipo::Arquivo || !QFileInfo(c.arquivo).isFile()) return false;
    if (!QFile::remove(c.arquivo)) return false;
    if (aberta_.tipo == Tipo::Arquivo && aberta_.arquivo == c.arquivo) FechaChave();
    return true;
}

std::unique_ptr<QSettings> RegistroQt::Abre(const std::string& nome) const {
    if (aberta_.tipo != Tipo::Arquivo) {
        throw ErroRegistro("Nenhuma chave aberta para o valor '" + nome + "'");
    }
    if (Danificado(aberta_.arquivo)) {
        throw ErroRegistro("O arquivo de configurações " + Texto(aberta_.arquivo) +
                           " está danificado.");
    }
    auto s = std::make_unique<QSettings>(aberta_.arquivo, QSettings::IniFormat);
    s->allKeys();  // read now, so that the status tells
    if (s->status() == QSettings::AccessError) {
        throw ErroRegistro("Não foi possível ler o arquivo de configurações " +
                           Texto(aberta_.arquivo) + ".");
    }
    return s;
}

bool RegistroQt::ValorExiste(const std::string& nome) {
    if (aberta_.tipo == Tipo::PastaSistema) return nome == aberta_.valor;
    if (aberta_.tipo == Tipo::Nenhuma) return false;
    return Abre(nome)->contains(QString::fromStdString(nome));
}

int32_t RegistroQt::LeInteiro(const std::string& nome) {
    bool ok = false;
    int32_t v = 0;
    if (aberta_.tipo != Tipo::PastaSistema) {
        const QVariant lido = Abre(nome)->value(QString::fromStdString(nome));
        if (lido.isValid()) v = lido.toString().trimmed().toInt(&ok);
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
    return Texto(Abre(nome)->value(QString::fromStdString(nome)).toString());
}

void RegistroQt::Escreve(const std::string& nome, const QVariant& v) {
    if (aberta_.tipo == Tipo::PastaSistema) {
        throw ErroRegistro("A chave do valor '" + nome + "' não pode ser alterada");
    }
    std::unique_ptr<QSettings> s = Abre(nome);
    s->setValue(QString::fromStdString(nome), v);
    // The file is replaced whole or not at all.
    s->sync();
    if (s->status() != QSettings::NoError) {
        throw ErroRegistro("Falha ao gravar o valor '" + nome + "' em " + Texto(aberta_.arquivo) +
                           ".");
    }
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
