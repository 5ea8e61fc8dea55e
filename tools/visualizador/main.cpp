// visualizador [--1x1] [--tela-cheia] ARQUIVO [FUNDO.bmp]
// Shows a picture, a sprite file or a movie of the disc on the program's own stage.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "Visualizador.h"
#include "forms/f_Mensagem.h"
#include "platform/qt/JanelaPalco.h"
#include "platform/qt/RelogioQt.h"
#include "platform/qt/ServicoTextoQt.h"

// Sorts the arguments into switches and paths, opens the paths in the viewer, then ties viewer and
// window together: the window gets the stage and the key receiver, the viewer gets callbacks for
// caption and closing. Opening comes before showing, so a failure ends with exit code 1 and no
// stage window shown.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool ampliada = true, telaCheia = false;
    QStringList arquivos;
    // Switches may stand anywhere; a misspelt one counts as a path.
    for (const QString& a : app.arguments().mid(1)) {
        if (a == "--1x1")
            ampliada = false;
        else if (a == "--tela-cheia")
            telaCheia = true;
        else
            arquivos << a;
    }
    if (arquivos.isEmpty() || arquivos.size() > 2) {
        std::fprintf(stderr,
                     "uso: visualizador [--1x1] [--tela-cheia] ARQUIVO [FUNDO.bmp]\n"
                     "  ARQUIVO: um bitmap (.bmp), um sprite (.spr) ou um filme (.zmv)\n"
                     "  teclas: setas, Page Up/Down, Home, End, Espaço, T, F3/F4/F5, "
                     "F11 ou Alt+Enter, Esc\n");
        return 2;
    }

    // The viewer keeps references to these three, so they are declared first and destroyed after
    // it.
    tz::JanelaPalco janela(ampliada, {640, 480});
    tz::RelogioQt relogio;
    tz::ServicoTextoQt texto;
    tz::Visualizador vis(janela, relogio, texto);
    // Without a second path, the empty string equals Abre's default: no background.
    if (!vis.Abre(arquivos[0].toStdString(),
                  arquivos.size() > 1 ? arquivos[1].toStdString() : std::string())) {
        std::fprintf(stderr, "%s\n", vis.Erro().c_str());
        tz::Tfrm_Mensagem::Mensagem(vis.Erro(), "Ok", "Visualizador");
        return 1;
    }
    janela.DefinePalco(&vis.Palco());
    janela.DefineReceptor(&vis);
    const auto titulo = [&] { janela.setWindowTitle(QString::fromStdString(vis.Titulo())); };
    vis.AoMudar = titulo;
    vis.AoSair = [&] { janela.close(); };
    // Abre ran before AoMudar was set, so the first caption is set by hand.
    titulo();
    if (telaCheia)
        janela.MostraTelaCheia();
    else
        janela.MostraJanela();
    return app.exec();
}
