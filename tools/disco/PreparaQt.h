#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

namespace tz::disco {

// The tools draw off screen. Qt complains on stderr when the session has no runtime folder,
// which says nothing about the work and would split a tool's one-line error; that notice is
// dropped, everything else Qt says still goes to stderr.
inline void PreparaQt() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texto) {
        if (texto.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    });
}

}  // namespace tz::disco
