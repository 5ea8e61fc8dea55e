/*
 * Works out the paths and arguments the installer's forms share, and ends the program when the
 * settings store fails.
 */
#include "installer/ServicosInstalador.h"

#include <filesystem>

#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/OpcoesPrograma.h"

namespace tz {

namespace fs = std::filesystem;

std::string SemBarraFinal(std::string pasta) {
    while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
    return pasta;
}

void ServicosInstalador::FalhaRegistro(const ErroRegistro* erro) {
    std::string texto = instalador::TextoErroRegistro;
    // A null erro gives a null cast, so the general text is shown alone.
    if (dynamic_cast<const ErroRegistroDiscoCheio*>(erro) != nullptr)
        texto += std::string("\n") + registro::TextoDiscoCheio;
    // The message comes before Encerra, which stops the message loop.
    Dialogos.Mensagem(texto, "Fechar", "Erro");
    Encerra(1);
}

std::vector<std::string> ServicosInstalador::ArgumentosDisco() const {
    if (Programas() == PastaInstalador) return {};
    return OpcoesPrograma::ComDisco(PastaInstalador, {});
}

AtalhosMenu::Lugares ServicosInstalador::LugaresMenu(const std::string& programas) const {
    // With a trailing slash, parent_path would only drop the slash: /d/applications/ must give
    // /d/desktop-directories, beside the applications folder.
    const std::string aplicacoes = SemBarraFinal(programas);
    AtalhosMenu::Lugares l;
    l.Aplicacoes = aplicacoes;
    l.Diretorios = (fs::path(aplicacoes).parent_path() / "desktop-directories").string();
    l.Menus = (fs::path(PastaConfiguracao) / "menus" / "applications-merged").string();
    return l;
}

std::string AlvoNoDisco(const std::string& pastaInstalador, const ItemMenu& item) {
    if (!item.Programa) return CaminhoDisco::Resolve(pastaInstalador + item.Alvo);
    std::string r = CaminhoDisco::ResolvePrograma(pastaInstalador + item.Alvo);
    std::error_code erro;
    // If Balunze.exe is not found, the result is the path ending in Balunze, whether or not that
    // file exists.
    if (!fs::exists(r, erro) && r.size() > 4 && r.compare(r.size() - 4, 4, ".exe") == 0)
        r.resize(r.size() - 4);
    return r;
}

}  // namespace tz
