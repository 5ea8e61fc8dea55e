// A second program for the tests of single instance, presence and launching.
//   mutex NOME      takes the mutex; prints "livre" and holds it until stdin closes, or
//                   prints "ocupado"
//   janela TITULO   shows itself under the caption; prints "anunciada" (or "recusada") and,
//                   when asked to the front, "frente", then ends
//   eco ARQUIVO...  writes its further arguments to ARQUIVO, one a line
//   sai             ends at once
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "platform/qt/SistemaQt.h"

namespace {
void Diz(const char* s) {
    std::printf("%s\n", s);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    const QString modo = args[1];
    // Never outlives a test that forgot it.
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });

    tz::SistemaQt sistema;
    if (modo == "mutex" && args.size() == 3) {
        if (!sistema.CriaMutex(args[2].toStdString())) {
            Diz("ocupado");
            return 0;
        }
        Diz("livre");
        QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
            char c;
            if (::read(STDIN_FILENO, &c, 1) <= 0) QCoreApplication::exit(0);
        });
        return app.exec();
    }
    if (modo == "janela" && args.size() == 3) {
        if (!sistema.AnunciaJanela(args[2].toStdString(), [] {
                Diz("frente");
                QCoreApplication::exit(0);
            })) {
            Diz("recusada");
            return 1;
        }
        Diz("anunciada");
        return app.exec();
    }
    if (modo == "eco" && args.size() >= 3) {
        QFile f(args[2] + ".parcial");
        if (!f.open(QIODevice::WriteOnly)) return 1;
        for (qsizetype i = 3; i < args.size(); ++i) f.write((args[i] + "\n").toUtf8());
        f.close();
        return f.rename(args[2]) ? 0 : 1;
    }
    if (modo == "sai") return 0;
    return 2;
}
