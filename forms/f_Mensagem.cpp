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
#include <cmath>

#include "base/Fonte.h"
#include "platform/qt/FonteQt.h"
#include "platform/qt/FormModal.h"

namespace tz {

namespace {

constexpr int LarguraCliente = 392;
constexpr int LarguraTexto = 321;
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
    m_Texto->setGeometry(48, 8, LarguraTexto, 129);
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
        const bool inicioPalavra = pos == 0 || fonte[pos - 1] == QChar(' ') ||
                                   fonte[pos - 1] == QChar('\r') || fonte[pos - 1] == QChar('\n');
        if (c == QChar('/') && inicioPalavra) {
            // A path runs to the end of its line (a file's name ends the messages that name
            // one) and breaks only after one of its slashes: a blank in a folder's name is no
            // place to break it. A piece too wide for a line of its own loses its middle.
            qsizetype fimCaminho = pos;
            while (fimCaminho < fonte.size() && fonte[fimCaminho] != QChar('\r') &&
                   fonte[fimCaminho] != QChar('\n'))
                ++fimCaminho;
            while (pos < fimCaminho) {
                qsizetype fimParte = fonte.indexOf(QChar('/'), pos + 1);
                fimParte = fimParte < 0 || fimParte >= fimCaminho ? fimCaminho : fimParte + 1;
                QString parte = fonte.mid(pos, fimParte - pos);
                parte.removeIf([](QChar p) { return p.unicode() < 0x20; });
                if (!linha.isEmpty() && fm.horizontalAdvance(linha + parte) > larguraMaxima) {
                    quebra(QChar('\r'));
                    continue;
                }
                if (linha.isEmpty() && fm.horizontalAdvance(parte) > larguraMaxima)
                    parte = fm.elidedText(parte, Qt::ElideMiddle, larguraMaxima);
                linha += parte;
                resultado += parte;
                pos = fimParte;
            }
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
    original_ = texto;
    if (btn_Nao != nullptr) {
        // The two answers side by side where the one button stands, 8 pixels apart.
        const int x = (LarguraCliente - 2 * btn_Ok->width() - 8) / 2;
        btn_Ok->move(x, btn_Ok->y());
        btn_Nao->move(x + btn_Ok->width() + 8, btn_Ok->y());
    }
    Dispoe();
    if (const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - AlturaExterna()) / 2);
    }
}

void Tfrm_Mensagem::Dispoe() {
    // The distances grow with the scale the box is shown at, which its label's width tells.
    const double fator = double(m_Texto->width()) / LarguraTexto;
    const auto escala = [fator](int v) { return static_cast<int>(std::lround(v * fator)); };
    quebraFonte_ = m_Texto->font();
    quebraLargura_ = m_Texto->width();
    DefineTexto(original_);
    const int h = QuebraLinhas(m_Texto->width());
    m_Texto->resize(m_Texto->width(), h);
    const int y = m_Texto->y() + h + escala(7);
    for (QPushButton* b : {btn_Ok, btn_Nao})
        if (b != nullptr) b->move(b->x(), y);
    // 8 pixels under the button: the outer height is the text's + 73 at 1:1.
    setFixedSize(width(), y + btn_Ok->height() + escala(8));
}

void Tfrm_Mensagem::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Scaled, the text is wrapped again in the font it is shown in: a font's width does not
    // grow exactly with its size, and a line that fitted at 1:1 could leave the label.
    if (!original_.isNull() &&
        (m_Texto->font() != quebraFonte_ || m_Texto->width() != quebraLargura_))
        Dispoe();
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
