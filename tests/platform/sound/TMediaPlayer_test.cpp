/*
 * Exercises the media player's commands, modes, errors and notices against a fake sequencer whose
 * music ends when the test calls ChegaAoFim. A Play made with Notify set owes one notice, which
 * waits in FilaAvisos and reaches OnNotify when EntregaNotificacoes runs. The fixture records the
 * values in order of arrival, so a test can state the exact list it expects. The last test covers
 * the queue alone.
 */
#include "platform/sound/TMediaPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/SequenciadorFalso.h"

namespace tz {
namespace {

// avisos and provedor are declared before mp, which is built on both, so they outlive it.
struct Tocador : ::testing::Test {
    Tocador() : mp(provedor, avisos) {
        mp.FileName = "trilha.mid";
        mp.OnNotify = [this](TMediaPlayer& s) {
            EXPECT_EQ(&s, &mp);
            recebidas.push_back(s.NotifyValue());
        };
    }
    FilaAvisos avisos;
    // Two files the sequencer cannot open; it opens every other.
    teste::ProvedorSequenciadorFalso provedor{avisos, 1000, [](const std::string& arquivo) {
                                                  if (arquivo == "ausente.mid")
                                                      return erros_midia::ArquivoNaoEncontrado;
                                                  if (arquivo == "ruim.mid")
                                                      return erros_midia::ArquivoInvalido;
                                                  return 0;
                                              }};
    TMediaPlayer mp;
    std::vector<TMPNotifyValues> recebidas;
};

using V = TMPNotifyValues;

TEST_F(Tocador, FimDeUmPlayNotificadoAvisaUmaVezNaEntrega) {
    mp.Open();
    mp.Notify = true;
    mp.Play();
    // Notify counts at the moment of Play; clearing it afterwards does not cancel the notice
    // already owed.
    mp.Notify = false;
    EXPECT_EQ(mp.Mode(), TMPModes::mpPlaying);
    provedor.ultimo->ChegaAoFim();
    EXPECT_TRUE(recebidas.empty()) << "never inside the driver's call";
    EXPECT_EQ(avisos.EntregaNotificacoes(), 1);
    EXPECT_EQ(recebidas, std::vector<V>{V::nvSuccessful});
    EXPECT_EQ(avisos.EntregaNotificacoes(), 0);
    EXPECT_EQ(mp.Mode(), TMPModes::mpStopped);
}

TEST_F(Tocador, StopAbortaEOFimAtrasadoNaoAvisaDeNovo) {
    mp.Open();
    mp.Notify = true;
    mp.Play();
    mp.Notify = false;
    provedor.ultimo->ChegaAoFim();  // reached the end, not yet delivered
    // The end is already on its way when Stop comes. The play must still report once, as aborted,
    // with neither an nvSuccessful nor a second notice from the late end.
    mp.Stop();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(recebidas, std::vector<V>{V::nvAborted});
}

TEST_F(Tocador, ReinicioDaMusicaComoOJogoFaz) {
    // Stop, seek to the start and deliver with the handler's flag clear; then play again.
    bool ligada = true;
    int replays = 0;
    // Takes the place of the fixture's handler and ignores the value, so an aborted play would
    // count as a replay too.
    mp.OnNotify = [&](TMediaPlayer&) {
        if (ligada) ++replays;
    };
    mp.Open();
    mp.Notify = true;
    mp.Play();
    mp.Notify = false;
    ligada = false;
    mp.Stop();
    mp.Wait = true;
    mp.Rewind();
    // The nvAborted caused by Stop has to be delivered while ligada is false; delivered after it
    // is set again, it would raise replays.
    avisos.EntregaNotificacoes();
    ligada = true;
    EXPECT_EQ(replays, 0);
    EXPECT_EQ(mp.Position(), 0);
    mp.Notify = true;
    mp.Play();
    provedor.ultimo->ChegaAoFim();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(replays, 1);
}

TEST_F(Tocador, PlayNoFimVoltaAoInicioEOutroPlaySubstitui) {
    mp.Open();
    mp.Play();
    provedor.ultimo->ChegaAoFim();
    avisos.EntregaNotificacoes();
    EXPECT_TRUE(recebidas.empty()) << "a play without Notify reports nothing";
    mp.Notify = true;
    mp.Play();
    EXPECT_EQ(mp.Position(), 0) << "automatic rewind at the end";
    // Notify is still set, so this Play owes a notice of its own: the one it replaces reports
    // nvSuperseded, and this one reports nvSuccessful at the end.
    mp.Play();
    provedor.ultimo->ChegaAoFim();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(recebidas, (std::vector<V>{V::nvSuperseded, V::nvSuccessful}));
}

TEST_F(Tocador, PausaAlternaERetomaComANotificacaoPendente) {
    mp.Open();
    mp.Notify = true;
    mp.Play();
    mp.Notify = false;
    // Notify is clear, so neither Pause reports anything, and the notice owed to Play survives
    // both.
    mp.Pause();
    EXPECT_EQ(mp.Mode(), TMPModes::mpPaused);
    mp.Pause();
    EXPECT_EQ(mp.Mode(), TMPModes::mpPlaying);
    provedor.ultimo->ChegaAoFim();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(recebidas, std::vector<V>{V::nvSuccessful});
}

TEST_F(Tocador, ErrosComCodigoETexto) {
    struct Caso {
        TMPDeviceTypes tipo;
        std::string arquivo;
        int codigo;
    };
    // Each row fails for a different reason: no name, an extension without a device, a device
    // without a driver, and a file the sequencer refuses.
    const std::vector<Caso> casos{
        {TMPDeviceTypes::dtAutoSelect, "", erros_midia::ArquivoNecessario},
        {TMPDeviceTypes::dtAutoSelect, "filme.xyz", erros_midia::ExtensaoSemDispositivo},
        {TMPDeviceTypes::dtCDAudio, "D:", erros_midia::DriverAusente},
        {TMPDeviceTypes::dtSequencer, "ruim.mid", erros_midia::ArquivoInvalido},
    };
    for (const auto& c : casos) {
        mp.DeviceType = c.tipo;
        mp.FileName = c.arquivo;
        try {
            mp.Open();
            ADD_FAILURE() << c.arquivo << " opened";
        } catch (const ErroMidia& e) {
            EXPECT_EQ(e.Codigo, c.codigo);
            EXPECT_EQ(mp.Error(), c.codigo);
            EXPECT_EQ(e.what(), mp.ErrorMessage());
        }
        // A failed Open leaves the player not ready, with the error still readable after the
        // exception is caught.
        EXPECT_EQ(mp.Mode(), TMPModes::mpNotReady);
    }
    mp.DeviceType = TMPDeviceTypes::dtAutoSelect;
    mp.FileName = "ausente.mid";
    // A missing file is raised as the file error, yet Error still carries the media code.
    EXPECT_THROW(mp.Open(), ErroAberturaArquivo);
    EXPECT_EQ(mp.Error(), erros_midia::ArquivoNaoEncontrado);
    EXPECT_THROW(mp.Play(), ErroMidia) << "not open";
    // The extension is matched whatever its case, and a successful Open clears the earlier error.
    mp.FileName = "TRILHA.MID";
    mp.Open();
    EXPECT_EQ(mp.Error(), 0);
    // One past the 1000 given to the fake provider.
    EXPECT_THROW(mp.SetPosition(1001), ErroMidia);
    EXPECT_EQ(mp.Error(), erros_midia::ForaDoIntervalo);
    EXPECT_THROW(mp.Step(), ErroMidia) << "a sequencer has no frames";
}

TEST_F(Tocador, NotificacaoDeUmTocadorDestruidoNaoChega) {
    auto outro = std::make_unique<TMediaPlayer>(provedor, avisos);
    int chamadas = 0;
    outro->OnNotify = [&](TMediaPlayer&) { ++chamadas; };
    outro->FileName = "a.mid";
    outro->Open();
    outro->Notify = true;
    outro->Play();
    outro->Stop();  // posts nvAborted
    // The notice sits in a queue that outlives this player. Its delivery must be dropped, since
    // calling the handler would touch a destroyed object.
    outro.reset();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(chamadas, 0);
}

TEST(FilaAvisos, AvisaAoPostarSoQuandoAFilaEstavaVazia) {
    FilaAvisos f;
    int postagens = 0, rodou = 0;
    f.DefineAoPostar([&] { ++postagens; });
    f.Posta([&] { ++rodou; });
    // A delivery runs the notices that were queued when it began. This one posts a third while the
    // queue is empty again, so the signal fires a second time and the third waits for the next
    // delivery.
    f.Posta([&] { f.Posta([&] { ++rodou; }); });  // posts again from its handler
    EXPECT_EQ(postagens, 1);
    EXPECT_EQ(f.EntregaNotificacoes(), 2);
    EXPECT_EQ(postagens, 2) << "the re-post wakes the program again";
    EXPECT_EQ(f.EntregaNotificacoes(), 1);
    EXPECT_EQ(rodou, 2);
}

}  // namespace
}  // namespace tz
