/*
 * Runs a four-page dialog that loads the stored settings into its controls, lets the user change
 * them and writes them back from the last page. Executa calls FormShow, which resets the state,
 * reads the registry and keeps what it found; GravaConfiguracao later compares the controls with
 * those kept values to decide what to write, so FormShow has to run before an installation.
 * BInstalarClick works in a fixed order: disc check, recordings folder, settings, menu group. A
 * step that returns failure stops the ones after it. The services and helper forms are held by
 * reference and must outlive the dialog.
 */
#include "installer/Wizzard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <filesystem>
#include <system_error>

#include "installer/AtalhosMenu.h"
#include "installer/ServicosInstalador.h"
#include "installer/VerificarCanais.h"
#include "installer/aguarde.h"
#include "installer/procurarDiretorio.h"
#include "platform/AchaDisco.h"
#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/Registro.h"
#include "platform/qt/FormModal.h"
#include "platform/sound/TMediaPlayer.h"

namespace tz {

namespace fs = std::filesystem;

namespace {

// The parent owns the label, so nothing here deletes it. The texts are UTF-8 literals with
// accents, hence fromUtf8. Wrapping and top alignment are set because a QLabel by default keeps
// one line, centred vertically.
QLabel* Rotulo(const char* texto, QRect lugar, QWidget* pai) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setGeometry(lugar);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* Botao(const char* texto, QRect lugar, QWidget* pai) {
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setGeometry(lugar);
    return b;
}

}  // namespace

// Builds each control once; the dialog can then be shown again, since FormShow resets the
// contents. Each control has a Qt parent that deletes it, so the pointers in the class own
// nothing.
TFWizzard::TFWizzard(ServicosInstalador& servicos, TFVerificarCanais& canais,
                     TFProcurarDiretorio& procurar, TFAguarde& aguarde, QWidget* dono)
    : QDialog(dono), servicos_(servicos), canais_(canais), procurar_(procurar), aguarde_(aguarde) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(336, 167);
    setFont(FonteDialogo());
    NoteBook = new QStackedWidget(this);
    NoteBook->setGeometry(0, 0, 336, 129);
    QWidget* paginas[4];
    for (QWidget*& p : paginas) {
        p = new QWidget(NoteBook);
        NoteBook->addWidget(p);
    }

    rgVideo = new QGroupBox(QStringLiteral(" Padrão de Vídeo "), paginas[0]);
    rgVideo->setGeometry(8, 24, 129, 73);
    rgVideoItens[0] = new QRadioButton(QStringLiteral("Video for Windows"), rgVideo);
    rgVideoItens[0]->setGeometry(8, 18, 117, 20);
    rgVideoItens[1] = new QRadioButton(QStringLiteral("MPeg"), rgVideo);
    rgVideoItens[1]->setGeometry(8, 44, 117, 20);
    // Radio buttons with the same parent exclude each other, so checking one item clears its
    // sibling. One is checked from the start, and ItemVideo can rely on a choice being there.
    rgVideoItens[0]->setChecked(true);
    Label1 = Rotulo(
        "Selecione o padrão de vídeo desejado. Para a visualização de vídeos no formato MPEG é "
        "necessária uma placa de reprodução especial ou um computador rápido com um driver "
        "para reprodução MPEG instalado. Em caso de dúvida utilize Video for Windows. ",
        QRect(144, 8, 185, 105), paginas[0]);

    cbAudio = new QCheckBox(QStringLiteral("Inverter canais de áudio"), paginas[1]);
    cbAudio->setGeometry(8, 8, 137, 17);
    Label2 = Rotulo(
        "Em alguns computadores, o karaokê não será reproduzido corretamente devido à inversão "
        "dos canais de áudio. Para corrigir este problema, marque a opção acima ou pressione o "
        "botão abaixo para verificar a ordem dos canais de áudio do seu computador.",
        QRect(6, 32, 325, 64), paginas[1]);
    Button1 = Botao("Verificar a ordem dos canais", QRect(62, 96, 209, 25), paginas[1]);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    ebDiretorio = new QLineEdit(paginas[2]);
    ebDiretorio->setGeometry(8, 16, 313, 21);
    Label3 = Rotulo(
        "Esse é o diretório onde serão guardadas as gravações (arquivos de som Wave) feitas "
        "durante o karaokê. Se desejar alterá-lo, clique em \"Procurar\" e selecione outro "
        "diretório.",
        QRect(8, 48, 306, 39), paginas[2]);
    bProcurar = Botao("&Procurar", QRect(240, 96, 75, 25), paginas[2]);
    connect(bProcurar, &QPushButton::clicked, this, [this] { bProcurarClick(); });

    Label4 = Rotulo("Para concluir a instalação,  pressione Instalar.", QRect(82, 48, 171, 33),
                    paginas[3]);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Where the title finds its disc from now on: this one, or a folder that holds another.
    gbDisco = new QGroupBox(QStringLiteral(" Disco "), paginas[3]);
    gbDisco->setGeometry(8, 82, 320, 45);
    rbDiscoEste = new QRadioButton(QStringLiteral("Este disco"), gbDisco);
    rbDiscoEste->setGeometry(8, 18, 82, 20);
    rbDiscoOutro = new QRadioButton(QStringLiteral("Outra pasta:"), gbDisco);
    rbDiscoOutro->setGeometry(92, 18, 90, 20);
    ebDisco = new QLineEdit(gbDisco);
    ebDisco->setGeometry(184, 17, 100, 21);
    bProcurarDisco = Botao("...", QRect(288, 16, 26, 23), gbDisco);
    rbDiscoEste->setChecked(true);
    connect(bProcurarDisco, &QPushButton::clicked, this, [this] { bProcurarDiscoClick(); });
    // Typing a folder selects "Outra pasta". textEdited comes only from the user's typing, not
    // from setText, so FormShow can clear or fill the field without moving the choice.
    connect(ebDisco, &QLineEdit::textEdited, this, [this] { rbDiscoOutro->setChecked(true); });

    BCancelar = Botao("Cancelar", QRect(8, 136, 75, 25), this);
    connect(BCancelar, &QPushButton::clicked, this, [this] { done(2); });
    BVoltar = Botao("&Voltar", QRect(88, 136, 75, 25), this);
    connect(BVoltar, &QPushButton::clicked, this, [this] { BVoltarClick(); });
    BAvancar = Botao("&Avançar", QRect(168, 136, 75, 25), this);
    connect(BAvancar, &QPushButton::clicked, this, [this] { BAvancarClick(); });
    BInstalar = Botao("&Instalar", QRect(248, 136, 75, 25), this);
    connect(BInstalar, &QPushButton::clicked, this, [this] { BInstalarClick(); });
    // Connected after the four buttons exist, because the handler enables and disables them. The
    // stack chose its first page while the pages were being added, before this connection, so the
    // call below sets the buttons and title for page one.
    connect(NoteBook, &QStackedWidget::currentChanged, this, [this] { NoteBookPageChanged(); });
    NoteBookPageChanged();
}

TFWizzard::~TFWizzard() = default;

int TFWizzard::ItemVideo() const {
    return rgVideoItens[1]->isChecked() ? 1 : 0;
}

// A value other than 1 falls to item 0, so a stored 5 selects Video for Windows and the index
// stays inside the two-item array.
void TFWizzard::DefineItemVideo(int item) {
    rgVideoItens[item == 1 ? 1 : 0]->setChecked(true);
}

// Depends on PastaProgramas, which FormShow reads from the registry; before that the path would
// start from an empty folder.
std::string TFWizzard::DiretorioPadrao() const {
    return SemBarraFinal(PastaProgramas) + "/Quorvane/Tiraluz 1";
}

// FormShow may report a registry failure that ends the program; the wizard is then not shown and
// the answer is 2. Setting the result to 2 first keeps a 1 from an earlier showing from carrying
// over.
int TFWizzard::Executa() {
    FormShow();
    if (servicos_.Terminado) return 2;
    setResult(2);
    return ExecutaModal(*this);
}

bool TFWizzard::TestaVideo(const std::string& arquivo) {
    return AbreSemErro(servicos_.Drivers, servicos_.Avisos, arquivo);
}

// Fills the controls in layers: defaults first, then the stored values that exist. The three Falta
// fields hold -1 for a value missing from the registry and 0 for one that is there. An early
// return leaves the kept values unrefreshed, which does no harm when nothing is installed: with -1
// in all three, GravaConfiguracao writes without looking at them.
void TFWizzard::FormShow() {
    // The choice of format is open to the user only if the disc's sample MPEG opens. Disabling the
    // group stops clicks, but DefineItemVideo below can still set its items.
    rgVideo->setEnabled(
        TestaVideo(CaminhoDisco::Resolve(servicos_.PastaInstalador + "ab\\aba_vc00.mpg")));
    NoteBook->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no signal when page 0 is already the current
    // one.
    NoteBookPageChanged();
    FaltaVideo = FaltaCanais = FaltaDiretorio = -1;
    DiscoLido.clear();
    rbDiscoEste->setChecked(true);
    ebDisco->clear();
    try {
        Registro_ = servicos_.CriaRegistro();
        Registro_->DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
        // Without this key there is no programs folder to build the default path from, so a
        // failure to open it is reported and nothing more is read.
        if (!Registro_->AbreChave(registro::ChaveVersaoAtual, true)) {
            servicos_.FalhaRegistro();
            return;
        }
        PastaProgramas = Registro_->LeTexto(registro::ValorProgramFilesDir);
        // The default goes in before the user's own settings are read, so it stays when no folder
        // is recorded and is replaced further down when one is.
        ebDiretorio->setText(QString::fromStdString(DiretorioPadrao()));

        Registro_->DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
        if (!Registro_->AbreChave(registro::ChaveTiraluz, false)) {
            // Not installed: the defaults, and all three values count as missing.
            DefineItemVideo(0);
            cbAudio->setChecked(false);
            return;
        }
        if (Registro_->ValorExiste(registro::ValorFormatoVideo)) {
            FaltaVideo = 0;
            DefineItemVideo(LeInteiroOu(*Registro_, registro::ValorFormatoVideo, 0));
        }
        if (Registro_->ValorExiste(registro::ValorInverterCanais)) {
            FaltaCanais = 0;
            // Any non-zero number ticks the box, so a stored 1 and a stored -1 mean the same.
            cbAudio->setChecked(LeInteiroOu(*Registro_, registro::ValorInverterCanais, 0) != 0);
        }
        if (Registro_->ValorExiste(AchaDisco::ValorConfiguracao)) {
            DiscoLido = Registro_->LeTexto(AchaDisco::ValorConfiguracao);
            // The paths are compared as text. A recorded disc equal to the installer's folder
            // selects "Este disco" and leaves the other field empty; a different one is shown in
            // that field.
            const bool este = DiscoLido == servicos_.PastaInstalador;
            (este ? rbDiscoEste : rbDiscoOutro)->setChecked(true);
            if (!este) ebDisco->setText(QString::fromStdString(DiscoLido));
        }
        if (Registro_->ValorExiste(registro::ValorDiretorio)) {
            FaltaDiretorio = 0;
            ebDiretorio->setText(
                QString::fromStdString(Registro_->LeTexto(registro::ValorDiretorio)));
        }
    } catch (const ErroRegistro& e) {
        servicos_.FalhaRegistro(&e);
        return;
    }
    // The kept values are taken from the controls after loading, so they have the same form as the
    // ones compared at installation. A ticked box is kept as -1, an empty one as 0.
    VideoLido = ItemVideo();
    CanaisLido = cbAudio->isChecked() ? -1 : 0;
    DiretorioLido = ebDiretorio->text().toStdString();
}

// Derives the buttons and title from the page index alone. With four pages, index 0 gives "Página
// 1 de 4" with Voltar and Instalar off; index 3 gives "Página 4 de 4" with Avançar off and
// Instalar on.
void TFWizzard::NoteBookPageChanged() {
    const int i = NoteBook->currentIndex(), n = NoteBook->count();
    BCancelar->setEnabled(true);
    BVoltar->setEnabled(i > 0);
    BAvancar->setEnabled(i < n - 1);
    BInstalar->setEnabled(i == n - 1);
    setWindowTitle(QStringLiteral("Página %1 de %2").arg(i + 1).arg(n));
}

void TFWizzard::BVoltarClick() {
    if (NoteBook->currentIndex() > 0) NoteBook->setCurrentIndex(NoteBook->currentIndex() - 1);
}

void TFWizzard::BAvancarClick() {
    if (NoteBook->currentIndex() < NoteBook->count() - 1)
        NoteBook->setCurrentIndex(NoteBook->currentIndex() + 1);
}

// Only answer 6, swapped channels, ticks the box; 7 and 2 both clear it, whatever it showed
// before.
void TFWizzard::Button1Click() {
    cbAudio->setChecked(canais_.Executa() == 6);
}

// Takes Escolhido, which adds "/karaoke" to the folder picked: choosing /home/musica puts
// /home/musica/karaoke in the field. Cancelling leaves the text alone.
void TFWizzard::bProcurarClick() {
    if (procurar_.Executa(ebDiretorio->text()) == 1) ebDiretorio->setText(procurar_.Escolhido());
}

std::string TFWizzard::TextoErroPasta(const std::string& pasta) {
    return "Não foi possível criar o diretório \"" + pasta + "\".";
}

// Unlike the recordings' browser this takes Pasta, the folder exactly as picked, since the disc
// has to be there already. An empty field starts the browser at the installer's own disc.
void TFWizzard::bProcurarDiscoClick() {
    const QString inicio = ebDisco->text().isEmpty()
                               ? QString::fromStdString(servicos_.PastaInstalador)
                               : ebDisco->text();
    if (procurar_.Executa(inicio) != 1) return;
    ebDisco->setText(procurar_.Pasta());
    // setText raises no textEdited, so the choice has to be moved here.
    rbDiscoOutro->setChecked(true);
}

std::string TFWizzard::DiscoEscolhido() const {
    return rbDiscoOutro->isChecked() ? ebDisco->text().toStdString() : servicos_.PastaInstalador;
}

// The exits differ. A bad disc, folder, settings key or menu group leaves the wizard open for
// another try; an ErroRegistro closes it with 2, and success closes it with 1. Settings already
// written are not undone when the menu group fails.
void TFWizzard::BInstalarClick() {
    // Another folder must hold a disc: the title would not start on it.
    const std::string disco = DiscoEscolhido();
    // Checked before the waiting form appears and before anything is written. An empty "Outra
    // pasta" field is refused here too, because EhDisco answers false for an empty path.
    if (rbDiscoOutro->isChecked() && !AchaDisco::EhDisco(disco)) {
        servicos_.Dialogos.Mensagem(TextoNaoEDisco, "Ok", "Erro");
        return;
    }
    aguarde_.Mostra();
    // Every way out from here on calls this before its message, so the waiting form is not left on
    // screen behind a dialog.
    const auto para = [this] { aguarde_.Fecha(); };
    // The recordings' folder first: one that cannot be made (or has no name) is told, nothing
    // is recorded and the wizard stays open for another.
    const std::string pasta = ebDiretorio->text().toStdString();
    if (!CriaPastaGravacoes(pasta)) {
        para();
        servicos_.Dialogos.Mensagem(TextoErroPasta(pasta), "Ok", "Erro");
        return;
    }
    std::string programas;
    try {
        if (!GravaConfiguracao(disco, pasta, programas)) {
            para();
            servicos_.Dialogos.Mensagem(instalador::TextoErroRegistro, "Fechar", "Erro");
            return;
        }
    } catch (const ErroRegistro& e) {
        para();
        servicos_.FalhaRegistro(&e);
        done(2);
        return;
    }
    // Installed by the package, whose menu has the entries: no second group.
    if (!servicos_.PorPacote && !CriaGrupoMenu(programas)) {
        para();
        servicos_.Dialogos.Mensagem(TextoErroGrupo, "Ok", "Erro");
        return;
    }
    para();
    servicos_.Dialogos.Mensagem(TextoConcluida, "Ok", "Aviso");
    done(1);
}

// Uses the error_code overloads, so a refused path comes back as false and not as an exception. An
// empty name is turned into an error first, which skips the creation.
bool TFWizzard::CriaPastaGravacoes(const std::string& pasta) {
    // A folder removed since the last installation is made again too, so that the title does
    // not ask for it at its next start.
    std::error_code erroPasta;
    if (pasta.empty()) erroPasta = std::make_error_code(std::errc::invalid_argument);
    if (!erroPasta) fs::create_directories(fs::path(pasta), erroPasta);
    // create_directories returns false for a folder that already exists, so its return value is
    // ignored and the test is whether a folder is there now.
    return !erroPasta && fs::is_directory(fs::path(pasta), erroPasta);
}

// Writes only what is missing or changed, then reads the menus' folder into programas. That output
// is set only when the function returns true.
bool TFWizzard::GravaConfiguracao(const std::string& disco, const std::string& pasta,
                                  std::string& programas) {
    // The new store replaces the one FormShow opened. Registro_ owns it, so the reference r stays
    // valid for the whole function.
    auto& r = *(Registro_ = servicos_.CriaRegistro());
    r.DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
    if (!r.AbreChave(registro::ChaveTiraluz, true)) return false;
    const bool canais = cbAudio->isChecked();
    // With the value present and 0 kept from loading, choosing MPEG gives 1 != 0 and writes;
    // leaving it at 0 writes nothing. A missing value is written even when it equals the default.
    // The flag is then set from what the store really holds.
    if (FaltaVideo != 0 || ItemVideo() != VideoLido) {
        r.EscreveInteiro(registro::ValorFormatoVideo, ItemVideo());
        FaltaVideo = r.ValorExiste(registro::ValorFormatoVideo) ? 0 : -1;
    }
    if (FaltaCanais != 0 || (canais ? -1 : 0) != CanaisLido) {
        r.EscreveBooleano(registro::ValorInverterCanais, canais);
        FaltaCanais = r.ValorExiste(registro::ValorInverterCanais) ? 0 : -1;
    }
    // Recorded when the title would not find this disc by itself beside it.
    const bool lembra = rbDiscoOutro->isChecked() || !DiscoLido.empty() ||
                        servicos_.Programas() != servicos_.PastaInstalador;
    // A disc already on record is updated even when the choice returns to this one, or the old
    // path would stay in force. With no record, "Este disco" chosen and programs in the
    // installer's folder, nothing is written.
    if (lembra && disco != DiscoLido) {
        r.EscreveTexto(AchaDisco::ValorConfiguracao, disco);
        DiscoLido = disco;
    }
    if (FaltaDiretorio != 0 || pasta != DiretorioLido) {
        r.EscreveTexto(registro::ValorDiretorio, pasta);
        FaltaDiretorio = r.ValorExiste(registro::ValorDiretorio) ? 0 : -1;
    }

    r.DefineRaiz(ChaveRaiz::HKEY_USERS);
    // Throws instead of returning false, so the caller treats it as a registry failure and closes
    // the wizard. The settings above have been written by then.
    if (!r.AbreChave(registro::ChavePastasShell, false)) throw ErroRegistro("");
    programas = r.LeTexto(registro::ValorPrograms);
    return true;
}

// The group is made first, with the file names of all its entries, and then each shortcut is
// created inside it. An empty programs folder counts as a failure before any group is made.
bool TFWizzard::CriaGrupoMenu(const std::string& programas) {
    AtalhosMenu menu(servicos_.LugaresMenu(programas));
    const std::string icone =
        CaminhoDisco::Resolve(servicos_.PastaInstalador + instalador::ArquivoIcone);
    std::vector<std::string> entradas;
    for (const ItemMenu& item : ItensMenu) entradas.push_back(item.Arquivo);
    if (programas.empty() || !menu.CriaGrupo(entradas, icone)) return false;
    for (const ItemMenu& item : ItensMenu) {
        const std::string arquivo = (fs::path(menu.PastaGrupo()) / item.Arquivo).string();
        // Entries that start a program point into the programs' folder, the others into the
        // disc's; the two can differ.
        const std::string& pasta =
            item.Programa ? servicos_.Programas() : servicos_.PastaInstalador;
        if (!AtalhosMenu::CriaAtalho(AlvoNoDisco(pasta, item), arquivo, item.Descricao, icone,
                                     item.Programa))
            servicos_.Dialogos.Mensagem(
                std::string("Não foi possível criar o item \"") + item.Descricao + "\"", "Ok",
                "Erro");
    }
    return true;
}

}  // namespace tz
