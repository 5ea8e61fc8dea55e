// The random walker of the game: seeded keys from the key table (held and let go, pressed
// and released), pause, help, the password box with good and bad words, the close question
// answered "Não", the window leaving and coming back, steps of the clock and bursts of events
// handed on together; the forms hand on the queue while they are open, as modal loops do.
// After every event: no error escaped or was shown, the stage holds the game's own objects,
// the game still runs (a pause holds its timer, a running game has it on).
#include <gtest/gtest.h>

#include <exception>

#include "AmbienteJogo.h"
#include "engine/TzBox.h"
#include "engine/TzText.h"
#include "game/Fases.h"
#include "platform/Teclado.h"
#include "util/Caminhada.h"

namespace tz::teste {
namespace {

using namespace vk;

// The keys held to play.
const std::vector<uint16_t> TeclasDeJogo = {VK_LEFT, VK_RIGHT, VK_UP, VK_SPACE, VK_CONTROL};
// The keys pressed once: pause, help, password, brightness, music.
const std::vector<uint16_t> TeclasDeComando = {VK_PAUSE, VK_F1, VK_F2, VK_F3,
                                               VK_F4,    VK_F5, 'M',   VK_ESCAPE};

class CaminhanteJogo {
  public:
    explicit CaminhanteJogo(uint64_t semente) : c_(semente) {
        // The forms' modal loops hand on what waits; the clock stands still meanwhile.
        a.Dialogos.AoAjudar = [this] { a.Esvazia(); };
        a.Dialogos.NoModal = [this] { a.Esvazia(); };
        a.Host.GuardaImagem = false;
    }

    std::string Anda(uint64_t eventos) {
        try {
            a.Inicia();
        } catch (const std::exception& e) {
            return c_.Relato(std::string("erro ao iniciar: ") + e.what());
        }
        if (std::string f = Confere(); !f.empty()) return c_.Relato(f);
        while (c_.Feitos() < eventos) {
            const int64_t lote = c_.Chance(25) ? c_.Entre(2, 5) : 1;
            for (int64_t i = 0; i < lote && c_.Feitos() < eventos; ++i)
                if (std::string f = Um(); !f.empty()) return c_.Relato(f);
            try {
                a.Esvazia();
            } catch (const std::exception& e) {
                return c_.Relato(std::string("erro escapou: ") + e.what());
            }
            c_.Anota("laço: fase " + std::to_string(a.Jogo->Fase) + ", vidas " +
                     std::to_string(a.Jogo->Vidas) + (a.Jogo->EmPausa ? ", em pausa" : ""));
            if (std::string f = Confere(); !f.empty()) return c_.Relato(f);
        }
        return "";
    }

  private:
    std::string Um() {
        TFMain& j = *a.Jogo;
        try {
            const int64_t qual = c_.Entre(1, 100);
            if (qual <= 30) {
                // The keys held change: some go down, some come up.
                std::set<uint16_t> seguras;
                for (uint16_t t : TeclasDeJogo)
                    if (c_.Chance(25)) seguras.insert(t);
                std::string nomes;
                for (uint16_t t : seguras) nomes += " " + std::to_string(t);
                c_.Anota("segura" + (nomes.empty() ? std::string(" nada") : nomes));
                a.Segura(seguras);
            } else if (qual <= 48) {
                const uint16_t t = c_.Um(TeclasDeComando);
                const uint32_t shift = c_.Chance(10) ? teclas::ssAlt : 0;
                if (t == VK_F2) {
                    // The password box: a phase's word, a word of the game's, or anything.
                    a.Dialogos.ResultadoSenha = static_cast<int>(c_.Entre(1, 3));
                    const int64_t palavra = c_.Entre(0, NumFases + 3);
                    a.Dialogos.TextoSenha = palavra < NumFases        ? Fases[palavra].Senha
                                            : palavra == NumFases     ? "aeronave"
                                            : palavra == NumFases + 1 ? "tartarug"
                                                                      : "xyz";
                    c_.Anota("senha " + a.Dialogos.TextoSenha + " → " +
                             std::to_string(a.Dialogos.ResultadoSenha));
                } else {
                    c_.Anota("tecla " + std::to_string(t) + (shift ? " com Alt" : ""));
                }
                j.TeclaAbaixo(t, shift);
                if (a.Jogo) a.Jogo->TeclaAcima(t, shift);
            } else if (qual <= 52) {
                const char* c = c_.Chance(50) ? "1" : "2";
                c_.Anota(std::string("caractere ") + c);
                j.Caractere(c);
            } else if (qual <= 54) {
                c_.Anota("a janela sai e volta");
                j.Desativada();
                j.Ativada();
            } else if (qual <= 59) {
                a.Dialogos.ResultadoSair = 2;
                c_.Anota("fechar? Não");
                if (j.PodeFechar()) return "o jogo fechou com \"Não\"";
            } else {
                const auto ms = static_cast<uint32_t>(c_.Entre(0, 500));
                c_.Anota("relógio +" + std::to_string(ms) + " ms");
                a.Relogio.Avanca(ms);
            }
        } catch (const std::exception& e) {
            return std::string("erro escapou: ") + e.what();
        }
        return Confere();
    }

    std::string Confere() const {
        for (const std::string& m : a.Dialogos.Mensagens) return "mensagem \"" + m + "\"";
        if (a.Fins != 0) return "o jogo terminou";
        const TFMain& j = *a.Jogo;
        if (j.Fechado()) return "o jogo está fechando";
        const TzBox& palco = *j.Palco;
        if (palco.EmUso()) return "o palco ficou em uso";
        // Counters, airship, ten balloons, can, bag, snake, boy, the large message.
        if (palco.NumObjetos() != 19 || palco.NumFixos() != 5)
            return std::to_string(palco.NumObjetos()) + " objetos e " +
                   std::to_string(palco.NumFixos()) + " fixos no palco";
        if (j.Fase < 1 || j.Fase > NumFases) return "fase " + std::to_string(j.Fase);
        if (j.EmPausa && j.Timer.Enabled()) return "em pausa com o relógio ligado";
        if (!j.EmPausa && !j.FimDeJogo && !j.Timer.Enabled())
            return "o jogo parou sem pausa nem fim de jogo";
        if (j.EmPausa && (!j.Letreiro->Visible || j.Letreiro->Texto != "PAUSA"))
            return "em pausa sem \"PAUSA\"";
        return "";
    }

    AmbienteJogo a;
    Caminhada c_;
};

// Seeds that found a fault, walked again as far as they went.
TEST(CaminhanteDoJogo, SementesQueAcharamFalhas) {
    struct Achado {
        uint64_t Semente, Eventos;
        const char* Falha;
    };
    const Achado achados[] = {
        // A tick posted just before Pause counted the phase's banner down and hid "PAUSA".
        {100600, 2082, "em pausa sem \"PAUSA\""},
    };
    for (const Achado& a : achados) {
        CaminhanteJogo w(a.Semente);
        EXPECT_EQ(w.Anda(a.Eventos), "") << a.Falha;
    }
}

// CI's budget: 50 seeds of 2,000 events in two parts.
class CaminhanteDoJogo : public ::testing::TestWithParam<int> {};

TEST_P(CaminhanteDoJogo, SementesSemFalha) {
    for (const std::string& f : AndaSementes<CaminhanteJogo>(50, 2000, GetParam(), 2))
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Partes, CaminhanteDoJogo, ::testing::Range(0, 2));

}  // namespace
}  // namespace tz::teste
