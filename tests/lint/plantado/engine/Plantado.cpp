// One call of each kind the lint refuses outside the floors that stand for the system; the
// suite checks that it names every one. Never compiled.
void Plantado() {
    std::FILE* f = std::fopen("a", "rb");
    std::ifstream entrada("a");
    const int fd = ::open("a", 0);
    std::system("true");
    FILE* p = popen("true", "r");
    execvp("true", argv);
    std::thread t([] {});
    // fopen("comentário") e "std::thread" numa cadeia não contam.
    Sistema.system("x");
    QFile(x).open(QIODevice::ReadOnly);
}
