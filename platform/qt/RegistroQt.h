#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Registro.h"

class QSettings;

namespace tz {

// The registry on the desktop's settings store. HKEY_CURRENT_USER "\SOFTWARE\<maker>\<program>"
// is QSettings(maker, program), the file "<maker>/<program>.conf" of the user's configuration
// folder (XDG_CONFIG_HOME), found without regard to case; the key exists while its file does,
// and anything else in the file's place is a damaged store.
// The two folders the programs read under the other roots are the user's data folder
// ("ProgramFilesDir") and its applications menu folder ("Programs"); those keys cannot be
// written. No other key exists, and none can be created.
class RegistroQt : public Registro {
  public:
    RegistroQt() = default;
    ~RegistroQt() override;

    void DefineRaiz(ChaveRaiz raiz) override;
    bool AbreChave(const std::string& chave, bool podeCriar) override;
    void FechaChave() override;
    bool ChaveExiste(const std::string& chave) override;
    bool ApagaChave(const std::string& chave) override;
    // The settings file's full path.
    std::string Local(const std::string& chave) override;

    bool ValorExiste(const std::string& nome) override;
    int32_t LeInteiro(const std::string& nome) override;
    bool LeBooleano(const std::string& nome) override;
    std::string LeTexto(const std::string& nome) override;
    void EscreveInteiro(const std::string& nome, int32_t valor) override;
    void EscreveBooleano(const std::string& nome, bool valor) override;
    void EscreveTexto(const std::string& nome, const std::string& valor) override;

    // One version of a file: where it lies, its size and its times.
    struct Versao {
        bool Existe = false;
        uint64_t Dispositivo = 0, Inode = 0;
        int64_t Tamanho = 0, Mudado = 0, MudadoNs = 0, Alterado = 0, AlteradoNs = 0;
        bool operator==(const Versao&) const = default;
    };

  private:
    enum class Tipo { Nenhuma, Arquivo, PastaSistema };
    struct Chave {
        Tipo tipo = Tipo::Nenhuma;
        QString arquivo;    // Arquivo: the settings file
        bool nova = false;  // Arquivo: opened to be made; the file comes with the first value
        std::string valor;  // PastaSistema: the one value's name ...
        QString pasta;      // ... and the folder it holds
    };
    Chave Localiza(const std::string& chave) const;
    bool Existe(const QString& arquivo) const;
    // The open key's settings, read; null when its file is gone.
    std::unique_ptr<QSettings> Abre(const std::string& nome) const;
    std::unique_ptr<QSettings> AbreExistente(const std::string& nome) const;
    void Escreve(const std::string& nome, const QVariant& v);

    ChaveRaiz raiz_ = ChaveRaiz::HKEY_CURRENT_USER;
    // Not const in spirit only: reads that find the file's new version clear the flag.
    mutable Chave aberta_;
    // The last version of a file found sound, so that it is read once, not at every value.
    mutable QString verificado_;
    mutable Versao versaoVerificada_;
};

}  // namespace tz
