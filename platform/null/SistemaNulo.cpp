/*
 * Answers system calls from sets and maps that a test fills, and records launches and documents
 * instead of starting them. Titles of other processes take precedence over this process's own.
 * Executa marks a successful launch active before it runs the hook.
 */
#include "platform/null/SistemaNulo.h"

namespace tz {

bool SistemaNulo::CriaMutex(const std::string& nome) {
    if (MutexesOcupados.count(nome) != 0) return false;
    // Asking again for a name this process already holds also succeeds.
    mutexesProprios_.insert(nome);
    return true;
}

bool SistemaNulo::AnunciaJanela(const std::string& titulo, std::function<void()> aoPedirFrente) {
    if (JanelasAlheias.count(titulo) != 0) return false;
    // Announcing a title again replaces its handler.
    JanelasProprias[titulo] = std::move(aoPedirFrente);
    return true;
}

void SistemaNulo::RetiraJanela(const std::string& titulo) {
    JanelasProprias.erase(titulo);
}

bool SistemaNulo::JanelaExiste(const std::string& titulo) {
    return JanelasAlheias.count(titulo) != 0 || JanelasProprias.count(titulo) != 0;
}

bool SistemaNulo::TrazParaFrente(const std::string& titulo) {
    if (JanelasAlheias.count(titulo) != 0) {
        ++PedidosFrente[titulo];
        return true;
    }
    auto it = JanelasProprias.find(titulo);
    if (it == JanelasProprias.end()) return false;
    // A window without a handler still counts as brought forward.
    if (it->second) it->second();
    return true;
}

ResultadoExecucao SistemaNulo::Executa(const std::string& programa,
                                       const std::vector<std::string>& argumentos) {
    Execucoes.push_back({programa, argumentos});
    ResultadoExecucao r;
    r.Codigo = CodigoExecucao;
    if (r.Sucesso()) {
        r.Processo = proximoProcesso_++;
        ProcessosAtivos.insert(r.Processo);
    }
    // Runs for failed launches too.
    if (AoExecutar) AoExecutar(Execucoes.back());
    return r;
}

bool SistemaNulo::AbreDocumento(const std::string& caminho) {
    Documentos.push_back(caminho);
    return AbreDocumentos;
}

std::string SistemaNulo::PastaPrograma() {
    // The slash is kept: "/disco/Tiraluz1" gives "/disco/".
    const size_t barra = Programa.find_last_of('/');
    return barra == std::string::npos ? std::string("./") : Programa.substr(0, barra + 1);
}

}  // namespace tz
