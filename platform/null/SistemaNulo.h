#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Sistema.h"

namespace tz {

// The system of a test: mutexes and windows of "other processes" the test sets up, launches
// and documents recorded instead of started, a screen and a command line of its choosing.
class SistemaNulo : public Sistema {
  public:
    struct Execucao {
        std::string Programa;
        std::vector<std::string> Argumentos;
        friend bool operator==(const Execucao&, const Execucao&) = default;
    };

    bool CriaMutex(const std::string& nome) override;
    bool AnunciaJanela(const std::string& titulo, std::function<void()> aoPedirFrente) override;
    void RetiraJanela(const std::string& titulo) override;
    bool JanelaExiste(const std::string& titulo) override;
    bool TrazParaFrente(const std::string& titulo) override;
    ResultadoExecucao Executa(const std::string& programa,
                              const std::vector<std::string>& argumentos) override;
    bool ProcessoAtivo(int64_t processo) override { return ProcessosAtivos.count(processo) != 0; }
    bool AbreDocumento(const std::string& caminho) override;
    int32_t LarguraTela() override { return Largura; }
    int32_t AlturaTela() override { return Altura; }
    int32_t ProfundidadeCores() override { return Profundidade; }
    std::string CaminhoPrograma() override { return Programa; }
    std::string PastaPrograma() override;
    std::vector<std::string> Argumentos() override { return ArgumentosPrograma; }

    // Held by another process.
    std::set<std::string> MutexesOcupados;
    // Windows of this process (with their bring-to-front handler) and of others.
    std::map<std::string, std::function<void()>> JanelasProprias;
    std::set<std::string> JanelasAlheias;
    // How often each window of another process was asked to the front.
    std::map<std::string, int> PedidosFrente;

    std::vector<Execucao> Execucoes;
    // What Executa answers; a success starts a process numbered from 100 and marks it active.
    int CodigoExecucao = execucao::Sucesso;
    // Runs at each launch (a test shows the started program's window from here).
    std::function<void(const Execucao&)> AoExecutar;
    std::set<int64_t> ProcessosAtivos;

    std::vector<std::string> Documentos;
    bool AbreDocumentos = true;

    int32_t Largura = 640, Altura = 480, Profundidade = 24;
    std::string Programa = "/disco/Tiraluz1";
    std::vector<std::string> ArgumentosPrograma;

  private:
    std::set<std::string> mutexesProprios_;
    int64_t proximoProcesso_ = 100;
};

}  // namespace tz
