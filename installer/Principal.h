#pragma once

#include <memory>
#include <string>

#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "installer/ServicosInstalador.h"
#include "platform/ReceptorJanela.h"

namespace tz {

// The modal forms the panel opens, with the results they close with.
class FormsPrincipal {
  public:
    virtual ~FormsPrincipal() = default;
    // TFMens: 6 "Reinstalar", 1 "Desinstalar", 2 "Cancelar" or closed.
    virtual int MostraMens() = 0;
    // TFWizzard: 1 after an installation, 2 otherwise.
    virtual int MostraWizzard() = 0;
};

// The installer's front panel: a stage of 240 x 320 with the panel's picture and four sprite
// buttons (run the title, install or reinstall or uninstall, the readme, close). Whether the
// title is installed is whether its settings key exists.
class TfrmPrincipal : public ReceptorJanela {
  public:
    static constexpr const char* Caption = "Tiraluz Volume 1";
    static constexpr int Largura = 240;
    static constexpr int Altura = 320;
    static constexpr const char* TextoErroExecutar = "Erro ao tentar executar Tiraluz1.exe";
    static constexpr const char* TextoDesinstalado = "O programa foi desinstalado com sucesso!";
    static constexpr const char* TextoDesinstaladoComSobras =
        "O programa foi desinstalado com sucesso, porém não foi possível remover todos os itens "
        "do menu Iniciar. Esses itens não foram encontrados no local onde foram instalados "
        "originalmente e devem ser removidos manualmente. ";

    // `fechar` closes the panel's window, which ends the program.
    TfrmPrincipal(ServicosInstalador& servicos, HostPalco& janela, FormsPrincipal& forms,
                  std::function<void()> fechar);
    ~TfrmPrincipal() override;

    // Raises the engine's file error when the panel's pictures are missing; a settings store
    // that cannot be read ends the program (servicos.Terminado).
    void FormCreate();
    void FormDestroy();

    void RealcaBotao(TzObjetoGrafico& Sender);
    void BotoesNormais();
    void ClicaBotao(TzObjetoGrafico& Sender);

    void Executar();
    void Instalar();
    void Desinstalar();
    void LeiaMe();

    bool Instalado = false;
    std::string PastaImagens;
    std::unique_ptr<TzBox> Palco;
    std::unique_ptr<TzSprite> Botoes;
    TzSprite* BotaoExecutar = nullptr;
    TzSprite* BotaoInstalar = nullptr;
    TzSprite* BotaoLeiaMe = nullptr;
    TzSprite* BotaoFechar = nullptr;

  private:
    TzSprite* CriaBotao(const char* nome, int32_t x, int32_t y);
    void RealcaSobMouse();
    void Atualiza();

    ServicosInstalador& servicos_;
    HostPalco& janela_;
    FormsPrincipal& forms_;
    std::function<void()> fechar_;
};

}  // namespace tz
