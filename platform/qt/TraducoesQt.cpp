/*
 * Loads two Qt catalogues and keeps each one installed until the destructor takes it out again.
 */
#include "TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tz {

TraducoesQt::TraducoesQt() {
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    for (const char* catalogo : {"qt", "qtbase"}) {
        auto t = std::make_unique<QTranslator>();
        // Only installed translators are kept, so Carregadas counts from 0 to 2; one that fails is
        // freed here.
        if (t->load(portugues, QString::fromLatin1(catalogo), QStringLiteral("_"), pasta) &&
            QCoreApplication::installTranslator(t.get()))
            tradutores_.push_back(std::move(t));
    }
}

TraducoesQt::~TraducoesQt() {
    for (auto& t : tradutores_) QCoreApplication::removeTranslator(t.get());
}

}  // namespace tz
