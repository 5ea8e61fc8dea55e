#include "platform/qt/TraducoesQt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace tz {
namespace {

// The text boxes' own menu and the standard buttons, in Portuguese while the catalogues are
// installed, and in Qt's English again once they are gone.
TEST(TraducoesQt, OsTextosDoQtEmPortuguesEnquantoVivem) {
    const QString desfazer = QCoreApplication::translate("QLineEdit", "&Undo");
    const QString sim = QCoreApplication::translate("QPlatformTheme", "&Yes");
    EXPECT_EQ(desfazer, QStringLiteral("&Undo"));
    {
        TraducoesQt traducoes;
        EXPECT_EQ(traducoes.Carregadas(), 2u);
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Desfazer"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));

        QLineEdit caixa;
        std::unique_ptr<QMenu> menu(caixa.createStandardContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_EQ(menu->actions().first()->text().section('\t', 0, 0), QStringLiteral("&Desfazer"));
    }
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), desfazer);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), sim);
}

}  // namespace
}  // namespace tz
