/*
 * Builds a throwaway disc and settings store for the shell's tests and plays the user in the
 * preferences dialog. The constructor makes the folders, points the desktop's store at them and
 * sets the default registry factory; the destructor deletes the tree. Registries asked for through
 * Servicos come wrapped in a recorder that fills Escritas.
 */
#include "AmbienteTitulo.h"

#include <stdlib.h>

#include <QtGlobal>

#include "engine/TzBMP.h"
#include "platform/null/DriverMidiaMudo.h"
#include "platform/qt/RegistroQt.h"

namespace tz::teste {

namespace fs = std::filesystem;

// A refused close falls through to the next step, so one call can use several steps; true comes
// back just for an accepted OK.
bool RoteiroPreferencias::Executa(Preferencias& p) {
    ++Chamadas;
    p.FormActivate();
    AoAbrir = p.Controles;
    PaginasMostradas.push_back(p.Controles.PaginaAtiva);
    for (const PassoPreferencias& passo : Passos) {
        if (passo.Pagina) p.MudaPagina(*passo.Pagina);
        if (passo.Video) p.Controles.rgVideo = *passo.Video;
        if (passo.Inverte) p.Controles.cbAudio = *passo.Inverte;
        if (passo.VolumeMaximo) p.Controles.VolumeMaximo = *passo.VolumeMaximo;
        if (passo.MudaDiretorio) p.Controles.ebDiretorio = passo.Diretorio;
        if (passo.Ok) {
            p.bOkClick();
            if (p.FormClose()) return true;
            PaginasMostradas.push_back(p.Controles.PaginaAtiva);
        } else {
            p.bCancelarClick();
            if (p.FormClose()) return false;
        }
    }
    // The script ran out with the dialog still open: the user walked away from it.
    p.bCancelarClick();
    return false;
}

std::unique_ptr<DriverMidia> ProvedorMpeg::CriaDriver(TMPDeviceTypes tipo) {
    if (Mpeg && tipo != TMPDeviceTypes::dtSequencer && tipo != TMPDeviceTypes::dtWaveAudio)
        return std::make_unique<DriverMidiaMudo>();
    return nullptr;
}

// Servicos is declared last, so the members it is given already exist; its lambda holds this, so
// the environment must stay where it was built.
AmbienteTitulo::AmbienteTitulo()
    : Servicos{Fila,         Relogio,  Host,   Dialogos, Som,
               Cursor,       Drivers,  Avisos, Sistema,  [this] { return NovoRegistro(); },
               Preferencias, Impressao} {
    char modelo[] = "/tmp/tiraluz-titulo-XXXXXX";
    Raiz = ::mkdtemp(modelo);
    for (const char* p : {"disco", "config", "dados"}) fs::create_directories(Raiz / p);
    // The store of this test alone: its settings file and its folder of installed programs.
    qputenv("XDG_CONFIG_HOME", (Raiz / "config").c_str());
    qputenv("XDG_DATA_HOME", (Raiz / "dados").c_str());
    Disco = (Raiz / "disco").string() + "/";
    Programa = Disco + "Tiraluz1";
    Programas = (Raiz / "dados").string();
    Padrao = Programas + "/Quorvane/Tiraluz 1";
    Sistema.Programa = Programa;
    // Looked up at each NovoRegistro, so a test can swap the store after construction.
    CriaRegistro = [] { return std::make_unique<RegistroQt>(); };
}

AmbienteTitulo::~AmbienteTitulo() {
    std::error_code e;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(Raiz, e);
}

// Raiz stays as it was, so the destructor does not delete this disc.
void AmbienteTitulo::UsaDisco(const fs::path& disco) {
    Disco = disco.string() + "/";
    Programa = Disco + "Tiraluz1";
    Sistema.Programa = Programa;
}

std::unique_ptr<Registro> AmbienteTitulo::NovoRegistro() {
    return std::make_unique<RegistroGravador>(CriaRegistro(), Escritas);
}

void AmbienteTitulo::Fundo(const std::string& relativo, uint8_t cor) {
    const fs::path arquivo = fs::path(Disco) / relativo;
    fs::create_directories(arquivo.parent_path());
    TzBMP bmp(640, 480);
    bmp.Preenche(cor);
    std::vector<EntradaPaleta> cores(256);
    for (int i = 0; i < 256; ++i)
        cores[i] = EntradaPaleta{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 100, 0};
    GravaBMP(arquivo.string(), bmp, cores.data(), 256);
}

void AmbienteTitulo::Configura(int video, bool inverte, const std::string& diretorio) {
    // Written past NovoRegistro, so Escritas stays as it was.
    RegistroQt r;
    r.AbreChave(registro::ChaveTiraluz, true);
    r.EscreveInteiro(registro::ValorFormatoVideo, video);
    r.EscreveBooleano(registro::ValorInverterCanais, inverte);
    r.EscreveTexto(registro::ValorDiretorio, diretorio);
}

}  // namespace tz::teste
