// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/servicos/InicioPrograma.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"
#include "platform/AchaDisco.h"
#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/cdio/DiscoCdio.h"
#include "platform/qt/RegistroQt.h"

namespace tz {

// Both names are Qt's process-wide settings, so they hold for windows opened afterwards.
void IdentificaPrograma(const IdentidadePrograma& id) {
    QCoreApplication::setApplicationName(QString::fromUtf8(id.Nome));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(id.IdAplicacao));
}

void DefineIconePrograma(const std::string& idIcone, const std::string& arquivoDisco) {
    QIcon icone;
    const QString nome = QString::fromStdString(idIcone) + ".png";
    // The data folders in their order of preference: the user's first.
    const QStringList pastas =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Each size is looked up by itself, and the first folder that has it wins: a user's 48x48 file
    // hides a system one, while 64x64 may still come from the system. Both %1 marks take the same
    // number, so 16 gives "16x16".
    for (const int lado : {16, 32, 48, 64, 128, 256}) {
        const QString tamanho = QStringLiteral("%1x%1").arg(lado);
        for (const QString& pasta : pastas) {
            const QString arquivo = pasta + "/icons/hicolor/" + tamanho + "/apps/" + nome;
            if (QFileInfo::exists(arquivo)) {
                icone.addFile(arquivo, QSize(lado, lado));
                break;
            }
        }
    }
    // One installed size is enough to leave the disc unread.
    if (icone.isNull()) {
        // The picture on the disc, wherever the disc is.
        QPixmap figura;
        const auto bytes = LeArquivoInteiro(CaminhoDisco::Resolve(arquivoDisco));
        if (bytes && figura.loadFromData(bytes->data(), static_cast<uint>(bytes->size())))
            icone.addPixmap(figura);
    }
    // When the disc's picture cannot be read or decoded either, the icon is still null and the
    // window icon stays as it was.
    if (!icone.isNull()) QGuiApplication::setWindowIcon(icone);
}

std::string AchaDiscoDoPrograma(const OpcoesPrograma& opcoes, const std::string& pastaProgramas,
                                Dialogos& dialogos,
                                std::unique_ptr<MontagensDisco::Montagem>& montagem) {
    LugaresDisco lugares;
    lugares.Opcao = opcoes.Disco;
    RegistroQt registro;
    lugares.Configuracao = AchaDisco::LeConfiguracao(registro);
    // An image or a drive is mounted at its own path, where it is then found as a folder is.
    std::string& imagem = lugares.Opcao.empty() ? lugares.Configuracao : lugares.Opcao;
    // `imagem` is a reference into `lugares`, so what is written to it below changes where Procura
    // looks. Trailing slashes go, but the last character stays: "/dev/sr0/" becomes "/dev/sr0" and
    // "/" stays "/".
    std::string semBarra = imagem;
    while (semBarra.size() > 1 && semBarra.back() == '/') semBarra.pop_back();
    const TipoDisco tipo = semBarra.empty() ? TipoDisco::Nenhum : TipoDoDisco(semBarra);
    if (tipo != TipoDisco::Pasta && tipo != TipoDisco::Nenhum) {
        try {
            // Mounted before the search, which can then find the disc at this path. The caller's
            // `montagem` owns the mount and must outlive every use of the returned path.
            montagem = MontaDisco(semBarra);
            imagem = semBarra;
        } catch (const ErroLeitura& e) {
            // The address tells which of the two was tried. A bad option ends here, since the user
            // asked for that disc; a bad setting is emptied so that the search goes on without it.
            if (&imagem == &lugares.Opcao) {
                std::fprintf(stderr, "%s\n", e.what());
                dialogos.Mensagem(e.what(), "Encerrar", "Erro");
                return {};
            }
            imagem.clear();
        }
    }
    lugares.PastaProgramas = pastaProgramas;
    // getenv gives null for an unset variable, which must not be assigned to a std::string.
    if (const char* xdg = std::getenv("XDG_DATA_DIRS")) lugares.DadosXdg = xdg;
    const DiscoAchado achado = AchaDisco::Procura(lugares);
    if (achado.Achou()) return achado.Caminho;
    const std::string texto = AchaDisco::TextoNaoAchado(achado);
    std::fprintf(stderr, "%s\n", texto.c_str());
    dialogos.Mensagem(texto, "Encerrar", "Erro");
    return {};
}

}  // namespace tz
