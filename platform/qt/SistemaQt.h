#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Sistema.h"

class QLocalServer;

namespace tz {

// The system's services on Linux and Qt. A mutex is an exclusive lock on a file of the user's
// runtime folder (XDG_RUNTIME_DIR), released by the system when the process ends however it
// ends. A window is present while its program listens on a local socket of the same folder
// named after the caption; asking it to the front is a line sent to that socket. Programs are
// started detached, from an argument vector.
class SistemaQt : public QObject, public Sistema {
    Q_OBJECT
  public:
    SistemaQt();
    ~SistemaQt() override;

    bool CriaMutex(const std::string& nome) override;
    bool AnunciaJanela(const std::string& titulo, std::function<void()> aoPedirFrente) override;
    void RetiraJanela(const std::string& titulo) override;
    bool JanelaExiste(const std::string& titulo) override;
    bool TrazParaFrente(const std::string& titulo) override;
    ResultadoExecucao Executa(const std::string& programa,
                              const std::vector<std::string>& argumentos) override;
    bool ProcessoAtivo(int64_t processo) override;
    bool AbreDocumento(const std::string& caminho) override;
    int32_t LarguraTela() override;
    int32_t AlturaTela() override;
    int32_t ProfundidadeCores() override;
    std::string CaminhoPrograma() override;
    std::string PastaPrograma() override;
    std::vector<std::string> Argumentos() override;

    // The file or socket that stands for a mutex or a caption (exposed for the tests).
    static QString Caminho(const QString& tipo, const std::string& nome);

  private:
    // Connects to a window's socket and sends it `linha` (nothing when empty).
    static bool Contata(const std::string& titulo, const QByteArray& linha);

    std::map<std::string, int> mutexes_;            // name -> locked file descriptor
    std::map<std::string, QLocalServer*> janelas_;  // children of this object
};

}  // namespace tz
