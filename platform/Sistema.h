#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tz {

// Results of Executa as the programs test them: 32 or more is success, less is the reason.
namespace execucao {
constexpr int SemRecursos = 0;
constexpr int ArquivoNaoEncontrado = 2;
constexpr int CaminhoNaoEncontrado = 3;
constexpr int AcessoNegado = 5;
constexpr int FormatoInvalido = 11;
constexpr int Sucesso = 33;
}  // namespace execucao

struct ResultadoExecucao {
    int Codigo = execucao::SemRecursos;
    // The started process, for ProcessoAtivo; 0 when none was started.
    int64_t Processo = 0;
    bool Sucesso() const { return Codigo >= 32; }
};

// The services of the operating system the programs ask for by name.
class Sistema {
  public:
    virtual ~Sistema() = default;

    // Single instance: takes the named mutex for the rest of this process's life; false when
    // another process holds it.
    virtual bool CriaMutex(const std::string& nome) = 0;

    // Presence of a window by its exact caption, across processes. A program makes its
    // window known with AnunciaJanela (false when another process already has a window with
    // this caption); `aoPedirFrente` runs on the program's thread when another process asks
    // for that window to come to the front.
    virtual bool AnunciaJanela(const std::string& titulo, std::function<void()> aoPedirFrente) = 0;
    virtual void RetiraJanela(const std::string& titulo) = 0;
    virtual bool JanelaExiste(const std::string& titulo) = 0;
    // Asks the window with this caption to come to the front; false when there is none.
    virtual bool TrazParaFrente(const std::string& titulo) = 0;

    // Starts a program with its arguments, each passed as it is (never through a shell); the
    // program's name goes through the disc's resolver. The new process outlives this one.
    virtual ResultadoExecucao Executa(const std::string& programa,
                                      const std::vector<std::string>& argumentos) = 0;
    virtual bool ProcessoAtivo(int64_t processo) = 0;
    // Shows a document with the desktop's viewer for its kind; false when it cannot.
    virtual bool AbreDocumento(const std::string& caminho) = 0;

    virtual int32_t LarguraTela() = 0;
    virtual int32_t AlturaTela() = 0;
    // Bits per pixel of the screen.
    virtual int32_t ProfundidadeCores() = 0;

    // The program file's full path, its folder with a trailing slash, and the arguments it
    // was started with (without the program itself).
    virtual std::string CaminhoPrograma() = 0;
    virtual std::string PastaPrograma() = 0;
    virtual std::vector<std::string> Argumentos() = 0;
};

}  // namespace tz
