#include "f_Mensagem.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "base/Fonte.h"
#include "platform/qt/FonteQt.h"
#include "platform/qt/FormModal.h"

namespace tz {

namespace {

constexpr int LarguraCliente = 392;
constexpr int AlturaClienteDesenho = 175;

// The box's 32 x 32 icon in the sixteen colours of the period: a yellow speech bubble with a
// black outline and a dark blue exclamation mark.
QPixmap Icone() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath balao;
    balao.addEllipse(QRectF(1, 1, 29, 24));
    QPolygonF bico;
    bico << QPointF(8, 20) << QPointF(4, 31) << QPointF(16, 23);
    balao.addPolygon(bico);
    balao = balao.simplified();
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(255, 255, 0));
    g.drawPath(balao);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 128));
    g.drawRect(14, 5, 4, 11);
    g.drawRect(14, 18, 4, 3);
    return p;
}

// The label shows a carriage return, a line feed and the pair of them each as one break.
QString ParaExibir(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

}  // namespace

int Tfrm_Mensagem::AlturaLinha(const QFont& fonte) {
    return QFontMetrics(fonte)
        .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("X"))
        .height();
}

Tfrm_Mensagem::Tfrm_Mensagem(QWidget* dono) : QDialog(dono) {
    setObjectName("frm_Mensagem");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));  // button face
    setPalette(pal);
    TFont sistema{"System", -13, estilos::fsBold, cores::clBlack};
    setFont(FonteQt(sistema));
    setFixedSize(LarguraCliente, AlturaClienteDesenho);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setPixmap(Icone());

    m_Texto = new QLabel(this);
    m_Texto->setObjectName("m_Texto");
    m_Texto->setGeometry(48, 8, 321, 129);
    m_Texto->setTextFormat(Qt::PlainText);
    m_Texto->setWordWrap(false);
    m_Texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Texto->setAttribute(Qt::WA_TranslucentBackground);

    btn_Ok = new QPushButton(this);
    btn_Ok->setObjectName("btn_Ok");
    btn_Ok->setGeometry(158, 144, 75, 25);
    btn_Ok->setFont(FonteDialogo());
    btn_Ok->setDefault(true);
    btn_Ok->setFocus();
    connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_Mensagem::btn_OkClick);
}

void Tfrm_Mensagem::btn_OkClick() {
    accept();
}

void Tfrm_Mensagem::keyPressEvent(QKeyEvent* e) {
    // A message has no cancel button: Esc leaves it open. A question's second answer is its
    // cancel.
    if (e->key() == Qt::Key_Escape && btn_Nao == nullptr) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tfrm_Mensagem::DefineTexto(const QString& texto) {
    texto_ = texto;
    m_Texto->setText(ParaExibir(texto));
}

int Tfrm_Mensagem::QuebraLinhas(int larguraMaxima) {
    const QFontMetrics fm(m_Texto->font());
    // Every measurement in one font has the same height, so the line height is known before
    // the first word: a text that starts with a break counts it too. It is the height the
    // label's own layout gives a line, which rounds the font's fractional height up.
    const int alturaLinha = AlturaLinha(m_Texto->font());
    const QString& fonte = texto_;
    QString linha, resultado;
    int altura = 0;
    qsizetype pos = 0;
    const auto quebra = [&](QChar tipo) {
        resultado += tipo;
        linha.clear();
        altura += alturaLinha;
    };
    while (pos < fonte.size()) {
        const QChar c = fonte[pos];
        if (c == QChar('\r') || c == QChar('\n')) {
            ++pos;
            quebra(c);
            continue;
        }
        if (c.unicode() < 0x20) {
            ++pos;
            continue;
        }
        qsizetype fim = pos + 1;
        if (c != QChar(' '))
            while (fim < fonte.size() && fonte[fim].unicode() > 0x20) ++fim;
        const QString token = fonte.mid(pos, fim - pos);
        if (linha.isEmpty() || fm.horizontalAdvance(linha + token) <= larguraMaxima) {
            linha += token;
            resultado += token;
            pos = fim;
        } else {
            quebra(QChar('\r'));
        }
    }
    DefineTexto(resultado);
    return altura + alturaLinha;
}

void Tfrm_Mensagem::Prepara(const QString& texto, const QString& botao, const QString& titulo) {
    btn_Ok->setText(botao);
    setWindowTitle(QStringLiteral(" ") + titulo);
    DefineTexto(texto);
    const int h = QuebraLinhas(m_Texto->width());
    m_Texto->resize(m_Texto->width(), h);
    setFixedSize(LarguraCliente, h + 73 - AlturaMoldura);
    btn_Ok->move(btn_Ok->x(), h + 15);
    if (btn_Nao != nullptr) {
        // The two answers side by side where the one button stands, 8 pixels apart.
        const int x = (LarguraCliente - 2 * btn_Ok->width() - 8) / 2;
        btn_Ok->move(x, h + 15);
        btn_Nao->move(x + btn_Ok->width() + 8, h + 15);
    }
    if (const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - AlturaExterna()) / 2);
    }
}

void Tfrm_Mensagem::PreparaPergunta(const QString& texto, const QString& sim, const QString& nao,
                                    const QString& titulo) {
    if (btn_Nao == nullptr) {
        btn_Nao = new QPushButton(this);
        btn_Nao->setObjectName("btn_Nao");
        btn_Nao->setGeometry(btn_Ok->geometry());
        btn_Nao->setFont(btn_Ok->font());
        connect(btn_Nao, &QPushButton::clicked, this, &QDialog::reject);
    }
    btn_Nao->setText(nao);
    // Enter gives the second answer, or the first when the focus was taken to it.
    btn_Ok->setDefault(false);
    btn_Nao->setDefault(true);
    btn_Nao->setFocus();
    Prepara(texto, sim, titulo);
}

bool Tfrm_Mensagem::Pergunta(const std::string& texto, const std::string& sim,
                             const std::string& nao, const std::string& titulo, QWidget* dono) {
    Tfrm_Mensagem f(dono);
    f.PreparaPergunta(QString::fromStdString(texto), QString::fromStdString(sim),
                      QString::fromStdString(nao), QString::fromStdString(titulo));
    return ExecutaModal(f) == QDialog::Accepted;
}

void Tfrm_Mensagem::Mensagem(const std::string& texto, const std::string& botao,
                             const std::string& titulo, QWidget* dono) {
    Tfrm_Mensagem f(dono);
    f.Prepara(QString::fromStdString(texto), QString::fromStdString(botao),
              QString::fromStdString(titulo));
    ExecutaModal(f);
}

}  // namespace tz
