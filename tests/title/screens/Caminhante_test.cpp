// The random walker: the real main window with its screens on the demo disc, driven by seeded
// random clicks (on the stage's hot spots and buttons more often than elsewhere), double
// clicks, the keys the screens and the main window answer, steps of the clock and bursts of
// events handed on together, as on a busy machine. After every event: no error escaped, the
// stage holds only the live screen's objects, one screen lives (or none, between two), and the
// cursor is the one of the object under the mouse or the stage's own.
#include <gtest/gtest.h>

#include <exception>
#include <typeinfo>

#include "TituloNulo.h"
#include "platform/Teclado.h"
#include "platform/sound/DriverCDAudio.h"
#include "util/Caminhada.h"

namespace tz::teste {
namespace {

// Every track silent, 30.5 s long.
class FaixaMuda : public DecodificadorFaixa {
  public:
    int64_t Quadros() const override { return 30 * 44100 + 22050; }
    size_t Le(float* saida, size_t quadros) override {
        std::fill(saida, saida + 2 * quadros, 0.0f);
        return quadros;
    }
    bool Falhou() const override { return false; }
};

// The keys a child reaches: the virtual key released and, for those that type, the character.
struct TeclaCaminhante {
    const char* Nome;
    uint16_t Vk;
    const char* Caractere;
    uint32_t Shift;
};
const std::vector<TeclaCaminhante> Teclas = {
    {"F1", vk::VK_F1, nullptr, 0},
    {"shift+F1", vk::VK_F1, nullptr, teclas::ssShift},
    {"F10", vk::VK_F10, nullptr, 0},
    {"Esc", vk::VK_ESCAPE, "\x1b", 0},
    {"esquerda", vk::VK_LEFT, nullptr, 0},
    {"direita", vk::VK_RIGHT, nullptr, 0},
    {"acima", vk::VK_UP, nullptr, 0},
    {"abaixo", vk::VK_DOWN, nullptr, 0},
    {"Enter", vk::VK_RETURN, "\r", 0},
    {"espaço", vk::VK_SPACE, " ", 0},
    {"Backspace", vk::VK_BACK, "\b", 0},
    {"+", vk::VK_OEM_PLUS, "+", 0},
    {"-", vk::VK_OEM_MINUS, "-", 0},
    {"F3", vk::VK_F3, nullptr, 0},
    {"F4", vk::VK_F4, nullptr, 0},
    {"Tab", vk::VK_TAB, "\t", 0},
    {"shift+Tab", vk::VK_TAB, nullptr, teclas::ssShift},
};

class Caminhante : public TituloNulo {
  public:
    explicit Caminhante(uint64_t semente) : c_(semente), abertura_(semente % 4 == 0) {
        a.Drivers.CriaCD = [this] {
            return std::make_unique<DriverCDAudio>(a.Mixer, a.Avisos, [](const std::string&, int) {
                return std::make_unique<FaixaMuda>();
            });
        };
        // Modal forms and pumps also hand on the sound devices' notices, as the loop does.
        NoModal = [this] { BombeiaTudo(); };
        a.Host.AoProcessar = [this] { BombeiaTudo(); };
        a.Host.GuardaImagem = false;
    }

    // Walks `eventos` events; empty when every check held, else the report.
    std::string Anda(uint64_t eventos) {
        // One seed in four starts as from the desktop, with the opening films; the others as
        // a game starts the program again, on a room view.
        if (abertura_) {
            c_.Anota("o programa começa com a abertura");
            Inicia({});
        } else {
            Inicia();
        }
        if (std::string f = Verifica(); !f.empty()) return c_.Relato(f);
        while (c_.Feitos() < eventos) {
            if (Fim) {
                // The program closed (the farewell, a game): it starts again, as a game does.
                c_.Anota("o programa recomeça");
                p.reset();
                Fim = false;
                Construida = nullptr;
                Inicia();
                if (std::string f = Verifica(); !f.empty()) return c_.Relato(f);
                continue;
            }
            // A burst: 2 to 5 events handed on before the loop runs.
            const int64_t lote = c_.Chance(25) ? c_.Entre(2, 5) : 1;
            for (int64_t i = 0; i < lote && c_.Feitos() < eventos && !Fim; ++i) {
                if (std::string f = Um(); !f.empty()) return c_.Relato(f);
            }
            try {
                Processa();
            } catch (const std::exception& e) {
                return c_.Relato(std::string("erro escapou: ") + e.what());
            }
            c_.Anota("laço: " + NomeDaTela());
            if (std::string f = Verifica(); !f.empty()) return c_.Relato(f);
            // The loop has run: no screen change may still wait.
            if (p && !p->Terminado() && p->Adiadas() > 0)
                return c_.Relato(std::to_string(p->Adiadas()) + " trocas de tela esperando");
        }
        return "";
    }

  private:
    std::string NomeDaTela() const {
        if (!p || p->TelaAtual() == nullptr) return "nenhuma";
        const tTelaBase& t = *p->TelaAtual();
        return typeid(t).name();
    }

    void BombeiaTudo() {
        a.Avisos.EntregaNotificacoes();
        Bombeia();
    }

    std::string Verifica() {
        std::string f = Confere();
        // A message shown means the program ends; the walk looks no further.
        return f;
    }

    // A point: inside one of the stage's visible objects more often than anywhere.
    std::pair<int32_t, int32_t> Ponto() {
        if (p && !p->Terminado() && c_.Chance(70)) {
            std::vector<int> visiveis;
            const TzBox& palco = Palco();
            for (int i = 0; i < palco.NumObjetos(); ++i)
                if (palco.Objeto(i)->Visible && palco.Objeto(i)->Width > 0 &&
                    palco.Objeto(i)->Height > 0)
                    visiveis.push_back(i);
            if (!visiveis.empty()) {
                const TzObjetoGrafico& o = *palco.Objeto(c_.Um(visiveis));
                return {static_cast<int32_t>(o.Left + c_.Entre(0, o.Width - 1)),
                        static_cast<int32_t>(o.Top + c_.Entre(0, o.Height - 1))};
            }
        }
        return {static_cast<int32_t>(c_.Entre(0, 639)), static_cast<int32_t>(c_.Entre(0, 479))};
    }

    // One event, then the checks.
    std::string Um() {
        try {
            const int64_t qual = c_.Entre(1, 100);
            if (qual <= 35) {
                const auto [x, y] = Ponto();
                const int botao = c_.Chance(90) ? mbLeft : mbRight;
                c_.Anota("clique " + std::to_string(botao) + " em " + std::to_string(x) + "," +
                         std::to_string(y));
                Move(x, y);
                p->BotaoAbaixo(botao);
                Palco().DespachaMouseDown(botao, x, y);
                Palco().DespachaMouseUp(botao, x, y);
            } else if (qual <= 42) {
                const auto [x, y] = Ponto();
                c_.Anota("clique duplo em " + std::to_string(x) + "," + std::to_string(y));
                Move(x, y);
                p->BotaoAbaixo(mbLeft);
                Palco().DespachaMouseDown(mbLeft, x, y);
                Palco().DespachaMouseUp(mbLeft, x, y);
                Palco().DespachaDblClick(x, y);
                Palco().DespachaMouseUp(mbLeft, x, y);
            } else if (qual <= 52) {
                const auto [x, y] = Ponto();
                c_.Anota("move para " + std::to_string(x) + "," + std::to_string(y));
                Move(x, y);
            } else if (qual <= 80) {
                const TeclaCaminhante& t = c_.Um(Teclas);
                c_.Anota(std::string("tecla ") + t.Nome);
                p->TeclaAbaixo(t.Vk, t.Shift);
                if (t.Caractere != nullptr && !p->Terminado()) p->Caractere(t.Caractere);
                if (!p->Terminado()) p->TeclaAcima(t.Vk, t.Shift);
            } else {
                const auto ms = static_cast<uint32_t>(c_.Entre(0, 500));
                c_.Anota("relógio +" + std::to_string(ms) + " ms");
                a.Avisos.EntregaNotificacoes();
                a.RelogioTeste.Avanca(ms);
            }
        } catch (const std::exception& e) {
            return std::string("erro escapou: ") + e.what();
        }
        return Verifica();
    }

    Caminhada c_;
    bool abertura_;
};

// CI's budget: 50 seeds of 2,000 events, dealt over parts that ctest runs side by side; the
// sanitizer build, some twenty times slower, walks 25 of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t SementesCI = 25;
#else
constexpr uint64_t SementesCI = 50;
#endif
constexpr uint64_t EventosCI = 2000;
constexpr int Partes = 5;

class CaminhanteTitulo : public ::testing::TestWithParam<int> {};

TEST_P(CaminhanteTitulo, SementesSemFalha) {
    for (const std::string& f : AndaSementes<Caminhante>(SementesCI, EventosCI, GetParam(), Partes))
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Partes, CaminhanteTitulo, ::testing::Range(0, Partes));

}  // namespace
}  // namespace tz::teste
