#pragma once

// The title program's shell on the null backends: a small disc in a temporary folder, the
// settings on the desktop's store (in the test's own configuration folder) with every write
// noted, and a preferences dialog answered by script.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Registro.h"
#include "platform/null/CursorNulo.h"
#include "platform/null/DialogosNulos.h"
#include "platform/null/FilaMensagensNula.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/SistemaNulo.h"
#include "platform/null/SomNulo.h"
#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "title/context/DialogoPreferencias.h"
#include "title/context/Info.h"
#include "title/context/Preferencias.h"
#include "util/DialogosImpressaoNulos.h"

namespace tz::teste {

// A registry object that notes each value written ("Diretório=/tmp/x") before passing it on.
class RegistroGravador : public Registro {
  public:
    RegistroGravador(std::unique_ptr<Registro> r, std::vector<std::string>& escritas)
        : r_(std::move(r)), escritas_(escritas) {}
    void DefineRaiz(ChaveRaiz raiz) override { r_->DefineRaiz(raiz); }
    bool AbreChave(const std::string& c, bool criar) override { return r_->AbreChave(c, criar); }
    void FechaChave() override { r_->FechaChave(); }
    bool ChaveExiste(const std::string& c) override { return r_->ChaveExiste(c); }
    bool ApagaChave(const std::string& c) override { return r_->ApagaChave(c); }
    std::string Local(const std::string& c) override { return r_->Local(c); }
    bool ValorExiste(const std::string& n) override { return r_->ValorExiste(n); }
    int32_t LeInteiro(const std::string& n) override { return r_->LeInteiro(n); }
    bool LeBooleano(const std::string& n) override { return r_->LeBooleano(n); }
    std::string LeTexto(const std::string& n) override { return r_->LeTexto(n); }
    void EscreveInteiro(const std::string& n, int32_t v) override {
        escritas_.push_back(n + "=" + std::to_string(v));
        r_->EscreveInteiro(n, v);
    }
    void EscreveBooleano(const std::string& n, bool v) override {
        escritas_.push_back(n + "=" + (v ? "1" : "0"));
        r_->EscreveBooleano(n, v);
    }
    void EscreveTexto(const std::string& n, const std::string& v) override {
        escritas_.push_back(n + "=" + v);
        r_->EscreveTexto(n, v);
    }

  private:
    std::unique_ptr<Registro> r_;
    std::vector<std::string>& escritas_;
};

// What the user does in the preferences dialog, one step per button pressed.
struct PassoPreferencias {
    std::optional<int> Video;
    std::optional<bool> Inverte;
    std::optional<int> VolumeMaximo;
    // A new folder text, when MudaDiretorio is set.
    bool MudaDiretorio = false;
    std::string Diretorio;
    std::optional<PaginaPreferencias> Pagina;  // a tab clicked before the changes
    bool Ok = true;                            // else "Cancelar"
};

inline PassoPreferencias Cancela(PassoPreferencias p = {}) {
    p.Ok = false;
    return p;
}
inline PassoPreferencias NaPagina(PaginaPreferencias pagina, PassoPreferencias p = {}) {
    p.Pagina = pagina;
    return p;
}
inline PassoPreferencias ComInverte(bool v, PassoPreferencias p = {}) {
    p.Inverte = v;
    return p;
}
inline PassoPreferencias ComDiretorio(std::string d, PassoPreferencias p = {}) {
    p.MudaDiretorio = true;
    p.Diretorio = std::move(d);
    return p;
}

// The dialog answered by script. It notes the page shown at opening and after every refused
// close, and what the controls showed at opening.
class RoteiroPreferencias : public DialogoPreferencias {
  public:
    bool Executa(Preferencias& p) override;
    std::vector<PassoPreferencias> Passos;
    int Chamadas = 0;
    std::vector<PaginaPreferencias> PaginasMostradas;
    ControlesPreferencias AoAbrir;
};

// The MPEG test file opens when Mpeg is set; every other file has no driver.
class ProvedorMpeg : public ProvedorDriversMidia {
  public:
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override;
    bool Mpeg = false;
};

class AmbienteTitulo {
  public:
    AmbienteTitulo();
    ~AmbienteTitulo();

    std::filesystem::path Raiz;
    // The disc, with a trailing separator, and the program in it.
    std::string Disco;
    std::string Programa;
    // The folder of installed programs the store answers with, and the recordings folder the
    // first run offers.
    std::string Programas;
    std::string Padrao;

    // The program on another disc (the shared demo disc, which is only read).
    void UsaDisco(const std::filesystem::path& disco);
    // An 8-bit background of one colour for a screen ("GE/GEF_bg00.bmp").
    void Fundo(const std::string& relativo, uint8_t cor = 1);
    // Sets the three settings in the store (not noted as writes).
    void Configura(int video, bool inverte, const std::string& diretorio);
    std::unique_ptr<Registro> NovoRegistro();

    RelogioManual Relogio;
    FilaMensagensNula Fila;
    HostNulo Host{640, 480};
    DialogosNulos Dialogos;
    SomNulo Som;
    CursorNulo Cursor{Host};
    ProvedorMpeg Drivers;
    FilaAvisos Avisos;
    SistemaNulo Sistema;
    RoteiroPreferencias Preferencias;
    DialogosImpressaoNulos Impressao;
    std::vector<std::string> Escritas;
    // Replaces the store (a failing one, for the error paths).
    std::function<std::unique_ptr<Registro>()> CriaRegistro;
    ServicosTitulo Servicos;
};

}  // namespace tz::teste
