/*
 * Maps Qt's key values and input state onto the programs' virtual-key codes and `teclas` bits.
 * TeclaVirtual resolves letters, digits and F1 to F12 by arithmetic and leaves the rest to a
 * switch; BitsTeclas tests its flags independently. Neither keeps state, so they can be called in
 * any order.
 */
#include "TeclasQt.h"

#include "base/HostPalco.h"
#include "platform/Teclado.h"

namespace tz {

uint16_t TeclaVirtual(int k, Qt::KeyboardModifiers mod) {
    using namespace vk;
    const bool teclado = mod & Qt::KeypadModifier;
    // Qt's letter and digit values equal the virtual-key codes (Key_A and the code of A are both
    // 0x41), so they pass unchanged.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint16_t>(k);
    // A 7 from the keypad gives VK_NUMPAD0 + 7, one from the main row stays 0x37.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<uint16_t>(teclado ? VK_NUMPAD0 + (k - Qt::Key_0) : k);
    // F5 gives VK_F1 + 4; F13 and above reach the switch's default and give 0.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace:
            return VK_BACK;
        // Qt reports Shift+Tab as Backtab.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return VK_MENU;
        case Qt::Key_Pause:
            return VK_PAUSE;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Asterisk:
            return teclado ? VK_MULTIPLY : 0;
        case Qt::Key_Slash:
            return teclado ? VK_DIVIDE : 0;
        // The keypad's decimal key sends a comma on some layouts.
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return teclado ? VK_DECIMAL : 0;
        // Qt names the character typed, so Shift and = on a US layout arrives as Plus; off the
        // keypad both give one code.
        case Qt::Key_Plus:
            return teclado ? VK_ADD : VK_OEM_PLUS;
        case Qt::Key_Equal:
            return VK_OEM_PLUS;
        case Qt::Key_Minus:
            return teclado ? VK_SUBTRACT : VK_OEM_MINUS;
        case Qt::Key_Underscore:
            return VK_OEM_MINUS;
        default:
            return 0;
    }
}

uint32_t BitsTeclas(Qt::KeyboardModifiers mod, Qt::MouseButtons botoes) {
    uint32_t b = 0;
    if (mod & Qt::ShiftModifier) b |= teclas::ssShift;
    if (mod & Qt::AltModifier) b |= teclas::ssAlt;
    if (mod & Qt::ControlModifier) b |= teclas::ssCtrl;
    if (botoes & Qt::LeftButton) b |= teclas::ssLeft;
    if (botoes & Qt::RightButton) b |= teclas::ssRight;
    if (botoes & Qt::MiddleButton) b |= teclas::ssMiddle;
    return b;
}

}  // namespace tz
