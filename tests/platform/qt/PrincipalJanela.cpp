// The tests of windows and forms run in a widget application on the offscreen platform (set
// before the first test runs, so that ctest's discovery works without a display), with
// configuration and runtime folders of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    char modelo[] = "/tmp/tiraluz-janela-XXXXXX";
    const char* pasta = ::mkdtemp(modelo);
    if (pasta == nullptr) return 2;
    const std::filesystem::path raiz(pasta);
    for (const char* sub : {"runtime", "config"}) std::filesystem::create_directory(raiz / sub);
    std::filesystem::permissions(raiz / "runtime", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", (raiz / "runtime").c_str());
    qputenv("XDG_CONFIG_HOME", (raiz / "config").c_str());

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
