// The tests of the Qt backends run in a GUI application on the offscreen platform, with
// runtime, configuration and data folders of their own, so that the user's settings and the
// sockets of running programs are never touched (ctest runs many of these at once).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    char modelo[] = "/tmp/tiraluz-nucleo-XXXXXX";
    const char* pasta = ::mkdtemp(modelo);
    if (pasta == nullptr) return 2;
    const std::filesystem::path raiz(pasta);
    for (const char* sub : {"runtime", "config", "data"})
        std::filesystem::create_directory(raiz / sub);
    std::filesystem::permissions(raiz / "runtime", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", (raiz / "runtime").c_str());
    qputenv("XDG_CONFIG_HOME", (raiz / "config").c_str());
    qputenv("XDG_DATA_HOME", (raiz / "data").c_str());

    ::testing::InitGoogleTest(&argc, argv);
    int r = 0;
    {
        QGuiApplication app(argc, argv);
        r = RUN_ALL_TESTS();
    }
    std::error_code e;
    std::filesystem::remove_all(raiz, e);
    return r;
}
