// The gamepads as keys: the mapping, and SDL's game-controller interface with a virtual pad
// plugged in and out while the game polls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/ControleJogo.h"
#include "platform/sdl/ControleSDL.h"

namespace tz {
namespace {

using Mudancas = std::vector<std::pair<uint16_t, bool>>;

TEST(MapaControle, BotoesEDirecoesComoTeclas) {
    MapaControle m;
    Mudancas v;
    // Records every change the mapping reports, in order, so the tests check the sequence of key
    // events as well as the final state.
    auto anota = [&](uint16_t t, bool a) { v.emplace_back(t, a); };
    EstadoControle p;
    p.A = true;
    p.Cima = true;
    m.Aplica({p}, anota);
    EXPECT_EQ(v, (Mudancas{{vk::VK_UP, true}})) << "two sources, one key";
    v.clear();
    p.A = false;
    m.Aplica({p}, anota);
    EXPECT_TRUE(v.empty()) << "the D-pad still holds Up";
    // A fresh state releases both sources of Up at once. In the list the release comes first, and
    // the new keys follow in ascending key code.
    p = {};
    p.B = true;
    p.X = true;
    p.Start = true;
    m.Aplica({p}, anota);
    EXPECT_EQ(v, (Mudancas{{vk::VK_UP, false},
                           {vk::VK_CONTROL, true},
                           {vk::VK_PAUSE, true},
                           {vk::VK_SPACE, true}}));
    // The stick: past half its travel it holds, under a quarter it lets go.
    v.clear();
    p = {};
    // Half the travel is 16384 and a quarter 8192. -20000 presses Left, -10000 lies between the
    // two and keeps it, -5000 releases it. The gap keeps a trembling stick from flickering.
    p.EixoX = -20000;
    m.Aplica({p}, anota);
    p.EixoX = -10000;
    m.Aplica({p}, anota);
    EXPECT_TRUE(m.Abaixada(vk::VK_LEFT));
    p.EixoX = -5000;
    m.Aplica({p}, anota);
    EXPECT_FALSE(m.Abaixada(vk::VK_LEFT));
    // A pad unplugged lets go of what it held.
    p = {};
    p.Direita = true;
    m.Aplica({p}, anota);
    v.clear();
    // An empty list of pads means none is connected, and the key still held must be reported as
    // released.
    m.Aplica({}, anota);
    EXPECT_EQ(v, (Mudancas{{vk::VK_RIGHT, false}}));
}

TEST(ControleSDL, PadVirtualLigadoEDesligadoDuranteOJogo) {
    ControleSDL c;
    Mudancas v;
    auto anota = [&](uint16_t t, bool a) { v.emplace_back(t, a); };
    // Polling once first sets the baseline. A real gamepad on the machine would end the test here,
    // as the counts below assume only the virtual one.
    c.Atualiza(anota);
    ASSERT_EQ(c.Conectados(), 0);
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int indice = SDL_JoystickAttachVirtualEx(&d);
    // SDL can be built without virtual joysticks; the test is then skipped, not failed.
    if (indice < 0) GTEST_SKIP() << "SDL sem joystick virtual: " << SDL_GetError();
    c.Atualiza(anota);
    ASSERT_EQ(c.Conectados(), 1) << "plugged in while playing: picked up";
    SDL_Joystick* j = nullptr;
    // SDL finds by instance id only joysticks that are already open, so a result here also shows
    // that the poll opened the pad. The pointer is borrowed and must not be used after the detach.
    for (int i = 0; i < SDL_NumJoysticks() && j == nullptr; ++i)
        if (SDL_JoystickIsVirtual(i))
            j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    ASSERT_NE(j, nullptr);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    // The values set on the virtual pad reach the keys only through this poll.
    c.Atualiza(anota);
    EXPECT_TRUE(c.TeclaAbaixada(vk::VK_UP));
    EXPECT_TRUE(c.TeclaAbaixada(vk::VK_RIGHT));
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1);
    c.Atualiza(anota);
    EXPECT_TRUE(c.TeclaAbaixada(vk::VK_PAUSE));
    // The pad goes away with A and Start still down, so the keys must be let go without any button
    // release.
    SDL_JoystickDetachVirtual(indice);
    c.Atualiza(anota);
    EXPECT_EQ(c.Conectados(), 0) << "unplugged: dropped without a word";
    EXPECT_FALSE(c.TeclaAbaixada(vk::VK_UP));
    EXPECT_FALSE(c.TeclaAbaixada(vk::VK_PAUSE));
}

}  // namespace
}  // namespace tz
