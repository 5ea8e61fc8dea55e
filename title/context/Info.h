#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Mensagens.h"
#include "platform/sound/DecodificadorFaixa.h"
#include "title/context/TamanhoPalco.h"

namespace tz {

class CapturaAudio;
class Dialogos;
class DialogosGravacao;
class DialogoPreferencias;
class DialogosImpressao;
class FilaAvisos;
class HostPalco;
class Mixer;
class ProvedorDriversMidia;
class Registro;
class Relogio;
class ServicoCursor;
class Sistema;
class Som;
class TMediaPlayer;
class TzBox;

// What the karaoke records and plays with: the program's mixer (its CD, wave and microphone
// lines), the microphone, the decoder of the recordings and the forms that name them.
struct ServicosKaraoke {
    ::tz::Mixer& Mixer;
    CapturaAudio& Captura;
    AbreFaixa AbreGravacao;
    DialogosGravacao& Gravacao;
};

// What the title program's logic stands on. The program hands in the real backends, a test
// the null ones; nothing here is owned.
struct ServicosTitulo {
    FilaMensagens& Fila;
    ::tz::Relogio& Relogio;
    // The window that shows the stage.
    HostPalco& Host;
    // The message box (Mensagem).
    ::tz::Dialogos& Dialogos;
    // One sound at a time for the whole program (TocaSom).
    ::tz::Som& Som;
    // The application cursor (the hourglass during a screen change).
    ServicoCursor& Cursor;
    // What a media player is made from (NovoMediaPlayer).
    ProvedorDriversMidia& DriversMidia;
    FilaAvisos& Avisos;
    ::tz::Sistema& Sistema;
    // A new registry object; each user keeps its own open key.
    std::function<std::unique_ptr<Registro>()> CriaRegistro;
    // The preferences dialog, shown modally.
    DialogoPreferencias& Preferencias;
    // The print form of the research texts and the printing of the scores.
    DialogosImpressao& Impressao;
    // Without them the karaoke screen cannot be built.
    ServicosKaraoke* Karaoke = nullptr;
};

// The title program's context: the program folder and the three user settings, the stage all
// screens draw on, the data folder of the current screen and the little state that passes
// from one screen to the next. The main window owns it; every screen receives it.
class TInfo {
  public:
    // Reads the settings (asking for the missing ones), creates the stage and centres it in
    // the main window's client area. Raises FimPeloUsuario when the user cancels the first-run
    // questions, FimPrograma when the settings store fails (the message has been shown then).
    // The disc is the program's own folder unless `pastaDisco` names another.
    TInfo(const std::string& caminhoPrograma, ServicosTitulo& servicos, IdReceptor principal,
          int32_t larguraCliente, int32_t alturaCliente, const std::string& pastaDisco = {});
    ~TInfo();
    TInfo(const TInfo&) = delete;
    TInfo& operator=(const TInfo&) = delete;

    ServicosTitulo& Servicos;

    // The disc's folder, with its trailing separator: the folder of the program file when the
    // program runs from its disc, as it did from the CD.
    std::string DiretorioPrograma;
    // The main window: target of every posted screen message.
    IdReceptor Principal = 0;
    // 0 "Vídeo for Windows" (.avi), 1 "MPEG" (.mpg).
    int32_t FormatoVideo = 0;
    bool InverteCanais = false;
    // The parents' limit of the master volume, 1..10 (10: none); after the preferences change
    // it, AoMudarVolumeMaximo tells the main window.
    int VolumeMaximo = 10;
    std::function<void()> AoMudarVolumeMaximo;
    // Where the karaoke recordings are saved.
    std::string DiretorioGravacoes;
    std::unique_ptr<TzBox> Palco;
    // Data folder ("AB", "GE", ... or a song code) and letter of the current screen.
    std::string Pasta;
    char Letra = 0;
    uint8_t Musica = 0;
    // Master volume level 0..10 as the program last set it.
    int16_t Volume = 0;
    bool CanalKaraoke = false;
    // The screen message that built the current screen (help and exit leave it as it was).
    Mensagem UltimaMensagem;
    // The game to start when the program closes: 0 none, 1 the balloon game, 2 the other.
    int32_t Jogo = 0;
    // The room view shown last: -1 left, 0 middle, 1 right.
    int32_t Quarto = 0;

    static constexpr std::array<const char*, 10> CodigosMusica = {"tr", "ca", "sa", "cr", "pe",
                                                                  "so", "ba", "se", "pi", "bo"};
    // The songs' names by the same index, as the room views name them.
    static constexpr std::array<const char*, 10> NomesMusica = {"O trem de ferro",
                                                                "Carneirinho, carneirão",
                                                                "Samba-Lelê",
                                                                "O cravo brigou com a rosa",
                                                                "Peixe vivo",
                                                                "Marcha soldado",
                                                                "Balunzé, balunzé",
                                                                "Sereno",
                                                                "Meu pintinho amarelinho",
                                                                "Boi da cara preta"};
    static constexpr std::array<const char*, 2> ExtensoesVideo = {".avi", ".mpg"};
    // The extension of the chosen video format.
    std::string ExtensaoVideo() const;

    void DefineTela(const std::string& pasta, char letra, const Mensagem& mensagem);
    void DefineMusica(uint8_t indice);
    // DiretorioPrograma + Pasta + separator; DiretorioPrograma + the song's code + separator.
    std::string DiretorioTela() const;
    std::string DiretorioMusica() const;

    // A data file of the disc by the disc's layout: folder code + separator + folder code +
    // letter + kind + two digits ("%.2d") + extension, below the program folder, e.g.
    // ("GE", 'F', "_bg", 0, ".bmp") -> <program folder>GE/GEF_bg00.bmp. NomeArquivo gives the
    // name as built; CaminhoArquivo the file of this machine (found without regard to case).
    std::string NomeArquivo(const std::string& pasta, char letra, const std::string& tipo,
                            int numero, const std::string& extensao) const;
    std::string CaminhoArquivo(const std::string& pasta, char letra, const std::string& tipo,
                               int numero, const std::string& extensao) const;
    // The same for the current screen's folder and letter.
    std::string NomeArquivoTela(const std::string& tipo, int numero,
                                const std::string& extensao) const;
    std::string CaminhoArquivoTela(const std::string& tipo, int numero,
                                   const std::string& extensao) const;
    // Any name below the program folder in the disc's spelling ("ge\Plim2216.wav").
    std::string CaminhoDisco(const std::string& nome) const;

    // The preferences dialog from the room: hints off, dialog, settings copied back whichever
    // button closed it, hints on. Raises FimPrograma when the settings store fails.
    void MostraPreferencias();

    // A media player on the program's drivers, for the screens that play films or music.
    std::unique_ptr<TMediaPlayer> NovoMediaPlayer() const;

    // Ends the program: the main loop stops once the current message is handled and nothing
    // more is built. The main window installs what this does; EncerraPrograma only asks.
    void EncerraPrograma();
    std::function<void()> AoEncerrar;
    bool Encerrando() const { return encerrando_; }

  private:
    // Reads the three settings through the dialog; asks when one is missing and ends the
    // program when the questions are cancelled.
    void LeConfiguracao();

    bool encerrando_ = false;
};

}  // namespace tz
