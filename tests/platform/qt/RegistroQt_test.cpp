#include "platform/qt/RegistroQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace tz {
namespace {

using namespace registro;

QString Config() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}
QString ArquivoTiraluz() {
    return Config() + "/Quorvane/Tiraluz 1.conf";
}

TEST(RegistroQt, IdaEVoltaDasConfiguracoes) {
    ASSERT_TRUE(Config().startsWith("/tmp/tiraluz-teste-"));  // never the user's own
    RegistroQt r;
    EXPECT_FALSE(r.ChaveExiste(ChaveTiraluz));
    EXPECT_FALSE(r.AbreChave(ChaveTiraluz, false));
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
    // An empty key already exists (the installer's "installed" test looks at the key only).
    EXPECT_TRUE(RegistroQt().ChaveExiste(ChaveTiraluz));
    EXPECT_FALSE(r.ValorExiste(ValorDiretorio));
    r.EscreveInteiro(ValorFormatoVideo, 1);
    r.EscreveBooleano(ValorInverterCanais, true);
    const std::string pasta = "/home/ana/Gravações, karaokê/[1]";
    r.EscreveTexto(ValorDiretorio, pasta);

    RegistroQt outro;
    ASSERT_TRUE(outro.AbreChave("software\\quorvane\\TIRALUZ 1", false));
    EXPECT_TRUE(outro.ValorExiste(ValorFormatoVideo));
    EXPECT_EQ(outro.LeInteiro(ValorFormatoVideo), 1);
    EXPECT_TRUE(outro.LeBooleano(ValorInverterCanais));
    EXPECT_EQ(outro.LeTexto(ValorDiretorio), pasta);
    EXPECT_THROW(outro.LeInteiro(ValorDiretorio), ErroRegistro);
    EXPECT_THROW(outro.LeInteiro("Volume"), ErroRegistro);
    EXPECT_EQ(outro.LeTexto("Volume"), "");

    // The key is the store of QSettings("Quorvane", "Tiraluz 1"), the booleans 0 or 1.
    QSettings s(ArquivoTiraluz(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QString::fromUtf8(ValorInverterCanais)).toString(), "1");
    EXPECT_EQ(s.value(QString::fromUtf8(ValorDiretorio)).toString().toStdString(), pasta);

    EXPECT_TRUE(outro.ApagaChave(ChaveTiraluz));
    EXPECT_FALSE(QFile::exists(ArquivoTiraluz()));
    EXPECT_FALSE(r.ChaveExiste(ChaveTiraluz));
    EXPECT_FALSE(r.ApagaChave(ChaveTiraluz));
    EXPECT_FALSE(outro.ValorExiste(ValorDiretorio));
}

TEST(RegistroQt, PastasDoSistemaSoDeLeitura) {
    RegistroQt r;
    r.DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.AbreChave(ChaveVersaoAtual, true));
    EXPECT_EQ(r.LeTexto(ValorProgramFilesDir), qEnvironmentVariable("XDG_DATA_HOME").toStdString());
    EXPECT_THROW(r.EscreveTexto(ValorProgramFilesDir, "/"), ErroRegistro);
    EXPECT_FALSE(r.AbreChave(ChaveTiraluz, true));

    r.DefineRaiz(ChaveRaiz::HKEY_USERS);
    ASSERT_TRUE(r.AbreChave(ChavePastasShell, false));
    EXPECT_TRUE(r.ValorExiste(ValorPrograms));
    EXPECT_EQ(r.LeTexto(ValorPrograms),
              (qEnvironmentVariable("XDG_DATA_HOME") + "/applications").toStdString());
    EXPECT_FALSE(r.ApagaChave(ChavePastasShell));

    // Keys the store does not hold: none exists, none can be made.
    r.DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
    EXPECT_FALSE(r.AbreChave("\\SOFTWARE\\Quorvane", true));
    EXPECT_FALSE(r.AbreChave("\\Control Panel\\Desktop", true));
}

TEST(RegistroQt, ArquivoDanificadoOuInalcancavel) {
    QDir().mkpath(Config() + "/Quorvane");
    {
        QFile f(ArquivoTiraluz());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General\n\x01\x02=\xff\xfe\n");
    }
    RegistroQt r;
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, false));
    try {
        r.ValorExiste(ValorDiretorio);
        FAIL() << "sem erro";
    } catch (const ErroRegistro& e) {
        EXPECT_NE(std::string(e.what()).find("danificado"), std::string::npos) << e.what();
    }
    EXPECT_THROW(r.EscreveTexto(ValorDiretorio, "/x"), ErroRegistro);
    QFile f(ArquivoTiraluz());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[General\n\x01\x02=\xff\xfe\n"));  // left as it was

    // The folder where the key should be is a file: it cannot be created.
    QFile::remove(ArquivoTiraluz());
    QDir(Config()).rmdir("Quorvane");
    QFile bloqueio(Config() + "/Quorvane");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_FALSE(RegistroQt().AbreChave(ChaveTiraluz, true));
}

}  // namespace
}  // namespace tz
