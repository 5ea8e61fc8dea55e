#pragma once

#include <memory>
#include <string>

namespace tz {

class ErroRegistro;
class Registro;
struct ServicosTitulo;

enum class PaginaPreferencias { Video = 0, Audio = 1, Diretorio = 2 };

// The preferences dialog's controls, as data: what the form shows and the user changes.
struct ControlesPreferencias {
    // rgVideo: 0 "Vídeo for Windows", 1 "MPEG"; disabled when MPEG cannot be played.
    int rgVideo = 0;
    bool rgVideoHabilitado = true;
    // cbAudio: "Inverter canais de áudio".
    bool cbAudio = false;
    // The parents' limit of the master volume in the ten steps of the volume keys (1..10, 10
    // is no limit); a setting that may be missing, never asked for.
    int VolumeMaximo = 10;
    // ebDiretorio: the recordings folder.
    std::string ebDiretorio;
    PaginaPreferencias PaginaAtiva = PaginaPreferencias::Video;
    // Without tabs while a setting is missing: the dialog is a questionnaire then.
    bool AbasVisiveis = true;
    // The page whose control has the focus.
    PaginaPreferencias Foco = PaginaPreferencias::Video;
};

// The three user settings of the title program and their dialog's rules: reads the settings
// store at creation, tests whether MPEG video plays, and writes a setting on "Ok" only when it
// changed or is missing and its page is the one shown. The settings store stays open while
// the object lives. A store that fails shows the message that ends the program, with the
// settings' place on a line of its own below it, and raises FimPrograma.
class Preferencias {
  public:
    static constexpr const char* TextoErroRegistro =
        "Erro na abertura ou na criação de chave no registro do Windows";

    // FormCreate.
    explicit Preferencias(ServicosTitulo& servicos);
    ~Preferencias();
    Preferencias(const Preferencias&) = delete;
    Preferencias& operator=(const Preferencias&) = delete;

    ControlesPreferencias Controles;

    void PreparaVideo(const std::string& diretorioPrograma);
    bool TestaVideo(const std::string& arquivo);
    bool FaltaValor() const { return faltaVideo_ || faltaInverte_ || faltaDiretorio_; }
    bool FaltaVideo() const { return faltaVideo_; }
    bool FaltaInverte() const { return faltaInverte_; }
    bool FaltaDiretorio() const { return faltaDiretorio_; }
    void MostraPaginaFaltante();

    // The form's events.
    void FormActivate();
    // Whether the form may close now; when not, it shows the next missing page.
    bool FormClose();
    void bOkClick();
    void bCancelarClick() { cancelado_ = true; }
    bool Cancelado() const { return cancelado_; }
    // The user leaves the active page for `nova`.
    void MudaPagina(PaginaPreferencias nova);

    // The folder offered on a first run: the programs folder + "Quorvane/Tiraluz 1".
    std::string DiretorioPadrao() const;
    const std::string& DiretorioProgramas() const { return diretorioProgramas_; }

  private:
    // Runs a store operation; a failure shows the message and ends the program.
    template <class F>
    auto Protegido(F&& f) -> decltype(f());
    [[noreturn]] void FalhaRegistro(const ErroRegistro& e);

    ServicosTitulo& servicos_;
    std::unique_ptr<Registro> registro_;
    bool faltaVideo_ = true;
    bool faltaInverte_ = true;
    bool faltaDiretorio_ = true;
    int videoAoAbrir_ = 0;
    bool inverteAoAbrir_ = false;
    int volumeMaximoAoAbrir_ = 10;
    std::string diretorioAoAbrir_;
    std::string diretorioProgramas_;
    bool cancelado_ = false;
    std::string diretorioPrograma_;
};

}  // namespace tz
