// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AchaDisco.h"

#include <filesystem>
#include <system_error>

#include "base/DiscoArquivos.h"
#include "platform/CaminhoDisco.h"
#include "platform/Registro.h"

namespace tz {

namespace fs = std::filesystem;

namespace {

// What every disc holds, in the disc's own spelling.
constexpr const char* ArquivosDisco[] = {"GE\\GEE_bg00.bmp", "GE\\GEF_bg00.bmp", "GE\\GEG_bg00.bmp",
                                         "ge\\Plim2216.wav"};

// An empty path stays empty, so it cannot turn into "/", the root folder. "a" becomes "a/" and
// "a/" is unchanged.
std::string ComBarra(std::string pasta) {
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    return pasta;
}

}  // namespace

// A folder counts as a disc only when all the listed files are found in it; the first one missing
// settles the answer.
bool AchaDisco::EhDisco(const std::string& caminho) {
    if (caminho.empty()) return false;
    // Through the disc's files: a mounted image is looked at as a folder is.
    const std::string pasta = ComBarra(CaminhoDisco::Resolve(caminho));
    if (!EhPastaDisco(pasta)) return false;
    for (const char* arquivo : ArquivosDisco)
        if (!EhArquivoDisco(CaminhoDisco::Resolve(pasta + arquivo))) return false;
    return true;
}

// Splits the list at its colons and keeps absolute paths only. "/usr/share:dados::/opt/" gives two
// entries, under /usr/share/ and /opt/; the relative and the empty piece are dropped.
std::vector<std::string> AchaDisco::PastasDados(const std::string& dadosXdg) {
    const std::string lista = dadosXdg.empty() ? DadosXdgPadrao : dadosXdg;
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        size_t fim = lista.find(':', inicio);
        if (fim == std::string::npos) fim = lista.size();
        const std::string pasta = lista.substr(inicio, fim - inicio);
        if (!pasta.empty() && pasta.front() == '/') r.push_back(ComBarra(pasta) + SubpastaDados);
        inicio = fim + 1;
    }
    return r;
}

// The first place that holds a disc wins: the recorded one, the programs' folder, then the data
// folders in order. An empty Caminho means none was found.
DiscoAchado AchaDisco::Procura(const LugaresDisco& lugares) {
    DiscoAchado r;
    const auto tenta = [&r](const std::string& caminho) {
        if (caminho.empty()) return false;
        // Noted before the test, so that TextoNaoAchado can list the places that failed.
        r.Procurados.push_back(caminho);
        if (!EhDisco(caminho)) return false;
        std::error_code e;
        const fs::path absoluto = fs::absolute(CaminhoDisco::Resolve(caminho), e);
        // The path found is made absolute, tidied and ended with a slash, so file names can be
        // appended directly; /a/./b/../c becomes /a/c/.
        r.Caminho = ComBarra((e ? fs::path(caminho) : absoluto).lexically_normal().string());
        return true;
    };
    // A folder given as an option is the only one tried, so a wrong one is reported and not
    // silently replaced by another disc.
    if (!lugares.Opcao.empty()) {
        tenta(lugares.Opcao);
        return r;
    }
    if (tenta(lugares.Configuracao) || tenta(lugares.PastaProgramas)) return r;
    for (const std::string& pasta : PastasDados(lugares.DadosXdg))
        if (tenta(pasta)) return r;
    return r;
}

std::string AchaDisco::TextoNaoAchado(const DiscoAchado& achado) {
    std::string texto = "O disco do Tiraluz não foi encontrado. Procurado em:";
    for (const std::string& lugar : achado.Procurados) texto += "\n" + lugar;
    texto += "\nInstale o pacote tiraluz-data ou indique a pasta do disco com --disco PASTA.";
    return texto;
}

// A missing key, a missing value and a registry error all give an empty text, which Procura skips.
std::string AchaDisco::LeConfiguracao(Registro& registro) {
    try {
        registro.DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
        if (!registro.AbreChave(registro::ChaveTiraluz, false)) return {};
        return registro.ValorExiste(ValorConfiguracao) ? registro.LeTexto(ValorConfiguracao)
                                                       : std::string();
    } catch (const ErroRegistro&) {
        return {};
    }
}

}  // namespace tz
