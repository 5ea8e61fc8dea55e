#pragma once

#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Registro.h"
#include "platform/qt/RegistroQt.h"
#include "util/Temporario.h"

namespace tz::teste {

// s in single quotes for the shell.
inline std::string Aspas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

#ifndef TZ_GERENCIADOR_JANELAS
#error "link tz_execucao_real: the runs go under a window manager"
#endif

// What the machine lacks to run a real program on a virtual display under a window manager
// (the set-up script installs both); empty when nothing.
inline std::string FaltaParaExecucaoReal() {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        return "xvfb-run não está instalado (pacotes xvfb e xauth): o programa real não pode ser "
               "executado numa tela virtual nesta máquina.";
    if (std::system("command -v openbox > /dev/null 2>&1") != 0)
        return "openbox não está instalado: o programa real não pode ser executado sob um "
               "gerenciador de janelas nesta máquina.";
    return {};
}

// A run of a real program on a virtual X display under a window manager, as on a desktop. Each
// run keeps its settings, runtime, data and cache folders to itself; the program finds its
// display by itself (the suite's offscreen platform goes) and its script writes its
// screenshots to Saida().
class ExecucaoReal {
  public:
    ExecucaoReal() {
        for (const auto& p : {Saida(), Config(), Runtime(), Dados(), Gravacoes(), Cache()})
            std::filesystem::create_directories(p);
        std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
    }
    std::filesystem::path Saida() const { return tmp_.Caminho() / "saida"; }
    std::filesystem::path Config() const { return tmp_.Caminho() / "config"; }
    std::filesystem::path Dados() const { return tmp_.Caminho() / "dados"; }
    std::filesystem::path Gravacoes() const { return tmp_.Caminho() / "gravacoes"; }

    // The title program's three first-run settings already given (recordings to Gravacoes()),
    // written where the run's programs read them.
    bool DaPreferenciasDoTitulo() const {
        qputenv("XDG_CONFIG_HOME", Config().c_str());
        RegistroQt r;
        if (!r.AbreChave(registro::ChaveTiraluz, true)) return false;
        r.EscreveInteiro(registro::ValorFormatoVideo, 0);
        r.EscreveBooleano(registro::ValorInverterCanais, false);
        r.EscreveTexto(registro::ValorDiretorio, Gravacoes().string());
        return true;
    }

    // A script on a virtual screen of the given size ("1280x960") under openbox, with its
    // arguments.
    std::string Comando(const std::string& tela, const std::string& roteiro,
                        const std::string& argumentos) const {
        return "env -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" + Aspas(Config().string()) +
               " XDG_RUNTIME_DIR=" + Aspas(Runtime().string()) +
               " XDG_DATA_HOME=" + Aspas(Dados().string()) +
               " XDG_CACHE_HOME=" + Aspas(Cache().string()) +
               " SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 " + tela + "x24 -nolisten tcp' " +
               Aspas(TZ_GERENCIADOR_JANELAS) + " " + Aspas(roteiro) + " " + argumentos + " 2>&1";
    }

    // The screenshots of the run, kept for a person to look at when TZ_CAPTURAS names a folder,
    // each name after `prefixo`.
    void GuardaCapturas(const std::string& prefixo = "") const {
        const char* capturas = std::getenv("TZ_CAPTURAS");
        if (capturas == nullptr) return;
        std::error_code e;
        std::filesystem::create_directories(capturas, e);
        for (const auto& f : std::filesystem::directory_iterator(Saida(), e))
            std::filesystem::copy_file(
                f.path(),
                std::filesystem::path(capturas) / (prefixo + f.path().filename().string()),
                std::filesystem::copy_options::overwrite_existing, e);
    }

  private:
    std::filesystem::path Runtime() const { return tmp_.Caminho() / "runtime"; }
    std::filesystem::path Cache() const { return tmp_.Caminho() / "cache"; }
    PastaTemporaria tmp_;
};

}  // namespace tz::teste
