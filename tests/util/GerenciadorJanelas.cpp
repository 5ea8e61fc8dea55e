// Runs a script on the X display of the environment under a window manager (openbox), as a
// desktop has one: windows are placed, decorated, activated and given the focus by it, and the
// faults of activation show. Runs inside xvfb-run.
//
//   tz_gerenciador_janelas ROTEIRO [ARGUMENTOS...]
//
// Exit status: the script's; 125 when the window manager did not come up.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int SemGerenciador = 125;

// True once a window manager has announced itself on the root window.
bool GerenciadorPresente(xcb_connection_t* con, xcb_window_t raiz) {
    const char* nome = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(
        con, xcb_intern_atom(con, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    if (a == nullptr) return false;
    const xcb_atom_t atomo = a->atom;
    std::free(a);
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        con, xcb_get_property(con, 0, raiz, atomo, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (p == nullptr) return false;
    const bool presente = xcb_get_property_value_length(p) >= 4;
    std::free(p);
    return presente;
}

int Estado(int estado) {
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    return 128 + (WIFSIGNALED(estado) ? WTERMSIG(estado) : 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: tz_gerenciador_janelas ROTEIRO [ARGUMENTOS...]\n");
        return 2;
    }
    int tela = 0;
    xcb_connection_t* con = xcb_connect(nullptr, &tela);
    if (xcb_connection_has_error(con)) {
        std::fprintf(stderr, "tz_gerenciador_janelas: sem tela X\n");
        return SemGerenciador;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(con));
    for (int i = 0; i < tela; ++i) xcb_screen_next(&it);
    const xcb_window_t raiz = it.data->root;

    // The window manager's own messages are not the test's.
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char openbox[] = "openbox", semSessao[] = "--sm-disable";
    char* argsGerenciador[] = {openbox, semSessao, nullptr};
    pid_t gerenciador = 0;
    const int r = posix_spawnp(&gerenciador, openbox, &acoes, nullptr, argsGerenciador, environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (r != 0) {
        std::fprintf(stderr, "tz_gerenciador_janelas: openbox não começou (%s)\n",
                     std::strerror(r));
        xcb_disconnect(con);
        return SemGerenciador;
    }
    bool pronto = false;
    for (int i = 0; i < 200 && !pronto; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int estado = 0;
        if (waitpid(gerenciador, &estado, WNOHANG) == gerenciador) break;
        pronto = GerenciadorPresente(con, raiz);
    }
    xcb_disconnect(con);
    if (!pronto) {
        std::fprintf(stderr, "tz_gerenciador_janelas: openbox não assumiu a tela\n");
        kill(gerenciador, SIGTERM);
        waitpid(gerenciador, nullptr, 0);
        return SemGerenciador;
    }

    std::vector<char*> args(argv + 1, argv + argc);
    args.push_back(nullptr);
    pid_t roteiro = 0;
    int resultado = 127;
    if (posix_spawn(&roteiro, argv[1], nullptr, nullptr, args.data(), environ) == 0) {
        int estado = 0;
        waitpid(roteiro, &estado, 0);
        resultado = Estado(estado);
    } else {
        std::fprintf(stderr, "tz_gerenciador_janelas: %s não começou\n", argv[1]);
    }
    kill(gerenciador, SIGTERM);
    waitpid(gerenciador, nullptr, 0);
    return resultado;
}
