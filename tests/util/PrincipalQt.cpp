// The main of every test binary that needs Qt: a widget application on the offscreen platform
// (chosen before the first test, so that ctest's discovery needs no display), the dummy sound
// driver, and runtime, configuration and data folders of the binary's own, so that nothing
// reaches the user's settings or the sockets of running programs (ctest runs many at once).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    char modelo[] = "/tmp/tiraluz-teste-XXXXXX";
    const char* pasta = ::mkdtemp(modelo);
    if (pasta == nullptr) return 2;
    const std::filesystem::path raiz(pasta);
    for (const char* sub : {"runtime", "config", "dados"})
        std::filesystem::create_directory(raiz / sub);
    std::filesystem::permissions(raiz / "runtime", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", (raiz / "runtime").c_str());
    qputenv("XDG_CONFIG_HOME", (raiz / "config").c_str());
    qputenv("XDG_DATA_HOME", (raiz / "dados").c_str());

    ::testing::InitGoogleTest(&argc, argv);
    int r = 0;
    {
        QApplication app(argc, argv);
        r = RUN_ALL_TESTS();
    }
    std::error_code e;
    std::filesystem::remove_all(raiz, e);
    return r;
}
