/*
 * Builds the volume window by code and keeps its controls and the mixer in step. Construction
 * first probes the mixer for its scales, then makes the sliders on them. User moves go to the
 * mixer through signals, while level and balance calls set the mixer and then the slider with its
 * signals blocked. A timer copies the mixer's state back into the controls while the window is
 * shown. The master volume passes through one method that applies the limit.
 */
#include "title/shell/f_Mixer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <climits>

#include "platform/qt/FormModal.h"
#include "title/shell/MedidorNivel.h"

namespace tz {

namespace {

constexpr int LarguraCliente = 396;
constexpr int AlturaCliente = 237;
constexpr int AlturaTopo = 29;
// Four strips of this width fill the client width exactly: 4 * 99 = 396.
constexpr int LarguraFaixa = 99;
constexpr int AlturaFaixa = 168;
// Tick counts include both ends, so the interval is the scale divided by one less: 11 marks make
// 10 gaps.
constexpr int TicksVolume = 11;
constexpr int TicksBalanco = 3;

// A small loudspeaker facing left or right, for the ends of the balance slider.
QPixmap AltoFalante(bool direita) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Mirrors x into 12 - x, so one drawing serves both ends and the two pictures face each other.
    if (direita) g.setTransform(QTransform(-1, 0, 0, 1, 12, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawPolygon(QPolygon({{7, 1}, {7, 11}, {3, 8}, {1, 8}, {1, 4}, {3, 4}}));
    g.setPen(QPen(Qt::black, 1));
    // Qt takes arc angles in sixteenths of a degree: this one runs from -60 to +60 degrees.
    g.drawArc(QRect(6, 3, 5, 6), -60 * 16, 120 * 16);
    return p;
}

}  // namespace

// Works in integers, so ties are exact: 5 / 2 gives quotient 2, rest 1, a tie that stays at the
// even 2, while 7 / 2 goes from 3 to 4. For -5 / 2 the floor step gives -3 with rest 1, and the
// tie then moves it to -2.
int64_t Tfrm_Mixer::ArredondaPar(int64_t num, int64_t den) {
    int64_t q = num / den, r = num % den;
    if (r < 0) {  // floor division, so that the rest is never negative
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q % 2 != 0))) ++q;
    return q;
}

// The scales must be measured before the strips are made, as the balance slider takes its range
// from them. The child controls belong to their Qt parents, so the raw pointers are never deleted
// here.
Tfrm_Mixer::Tfrm_Mixer(Mixer& mixer, QWidget* parent) : QDialog(parent), mixer_(mixer) {
    setObjectName("frm_Mixer");
    setWindowTitle("Controles de volume");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(LarguraCliente, AlturaCliente);
    setFont(FonteDialogo());

    MedeEscalas();
    CriaDispositivo();
    CriaFaixas();

    btnFechar = new QPushButton("&Fechar", this);
    btnFechar->setObjectName("btnFechar");
    btnFechar->setGeometry((LarguraCliente - 75) / 2, AlturaTopo + AlturaFaixa + 8, 75, 25);
    connect(btnFechar, &QPushButton::clicked, this, &Tfrm_Mixer::btnFecharClick);

    // Only sets the pace, 20 updates a second; showing the window starts the timer.
    relogio_.setInterval(50);
    connect(&relogio_, &QTimer::timeout, this, &Tfrm_Mixer::Atualiza);
}

void Tfrm_Mixer::MedeEscalas() {
    // The ends of the scales are the mixer's: found by asking for the extremes and reading
    // back what it accepted.
    masterInicio_ = mixer_.Volume(LinhaMixer::AltoFalantes);
    // Both starting positions are read before the probes below overwrite them; the destructor
    // needs them.
    balancoInicio_ = mixer_.Balanco();
    mixer_.DefineVolume(LinhaMixer::AltoFalantes, INT_MAX);
    masterMaximo_ = mixer_.Volume(LinhaMixer::AltoFalantes);
    mixer_.DefineVolume(LinhaMixer::AltoFalantes, masterInicio_);
    limiteMestre_ = masterMaximo_;
    mixer_.DefineBalanco(INT_MIN + 1);
    balancoMinimo_ = mixer_.Balanco();
    mixer_.DefineBalanco(INT_MAX);
    balancoMaximo_ = mixer_.Balanco();
    balancoCentro_ = (balancoMaximo_ - balancoMinimo_) / 2;
    // With ends at -100 and 100, half the span is 100 and adding the minimum gives 0; a scale from
    // 0 to 100 already has its centre, 50.
    if (balancoMinimo_ < 0) balancoCentro_ = balancoMinimo_ + balancoCentro_;
    // The balance stays at its maximum until the main window centres it.
}

void Tfrm_Mixer::CriaDispositivo() {
    auto* topo = new QFrame(this);
    topo->setObjectName("Panel1");
    topo->setGeometry(0, 0, LarguraCliente, AlturaTopo);
    auto* rotulo = new QLabel("Dispositivo", topo);
    const QSize r = rotulo->sizeHint();
    rotulo->setGeometry(8, (AlturaTopo - r.height()) / 2, std::max(64, r.width()), r.height());
    MMDeviceComboBox1 = new QComboBox(topo);
    MMDeviceComboBox1->setObjectName("MMDeviceComboBox1");
    const int xCaixa = std::max(76, rotulo->geometry().right() + 5);
    MMDeviceComboBox1->setGeometry(xCaixa, 4, LarguraCliente - 8 - xCaixa, 21);
    for (const auto& nome : mixer_.Dispositivos())
        MMDeviceComboBox1->addItem(QString::fromStdString(nome));
    // A negative device number would leave the box with nothing selected, so the first entry is
    // shown instead.
    MMDeviceComboBox1->setCurrentIndex(std::max(0, mixer_.Dispositivo()));
    // The activated signal comes only from a user's choice, so filling the box above does not
    // select a device again.
    connect(MMDeviceComboBox1, &QComboBox::activated, this,
            [this](int i) { mixer_.SelecionaDispositivo(i); });
}

void Tfrm_Mixer::CriaFaixas() {
    // The third strip is block 4 and the last is block 3: the names do not follow the positions.
    MMMixerBlock1 = CriaFaixa(0, "Controle de volume");
    MMMixerBlock2 = CriaFaixa(1, "Áudio de CD");
    MMMixerBlock4 = CriaFaixa(2, "Som do tipo wave");
    MMMixerBlock3 = CriaFaixa(3, "Microfone");
    MMMixerBlock1->setObjectName("MMMixerBlock1");
    MMMixerBlock2->setObjectName("MMMixerBlock2");
    MMMixerBlock4->setObjectName("MMMixerBlock4");
    MMMixerBlock3->setObjectName("MMMixerBlock3");

    mbs_ControleVolume = CriaVolume(MMMixerBlock1, LinhaMixer::AltoFalantes);
    mbs_ControleVolume->setObjectName("mbs_ControleVolume");
    // The slider keeps its whole scale; above the parents' limit it springs back to it.
    disconnect(mbs_ControleVolume, &QSlider::valueChanged, this, nullptr);
    // Connected after the disconnect, which would drop this handler too. The direct handler from
    // CriaVolume would have written positions above the limit to the mixer.
    connect(mbs_ControleVolume, &QSlider::valueChanged, this, [this](int v) { DefineMestre(v); });
    MMMixerBlockSlider1 = new QSlider(Qt::Horizontal, MMMixerBlock1);
    MMMixerBlockSlider1->setObjectName("MMMixerBlockSlider1");
    MMMixerBlockSlider1->setGeometry(12, 140, LarguraFaixa - 24, 22);
    MMMixerBlockSlider1->setRange(balancoMinimo_, balancoMaximo_);
    MMMixerBlockSlider1->setTickPosition(QSlider::TicksBelow);
    // On a scale from -100 to 100 this is 100: a mark at each end and one at the centre.
    MMMixerBlockSlider1->setTickInterval(
        std::max(1, (balancoMaximo_ - balancoMinimo_) / (TicksBalanco - 1)));
    // Set before the slider is connected, so that it does not write to the mixer.
    MMMixerBlockSlider1->setValue(mixer_.Balanco());
    MMMixerBlockSlider1->setVisible(false);
    imgEsquerda = new QLabel(MMMixerBlock1);
    imgEsquerda->setPixmap(AltoFalante(false));
    imgEsquerda->setGeometry(0, 144, 12, 12);
    imgEsquerda->setVisible(false);
    imgDireita = new QLabel(MMMixerBlock1);
    imgDireita->setPixmap(AltoFalante(true));
    imgDireita->setGeometry(LarguraFaixa - 12, 144, 12, 12);
    imgDireita->setVisible(false);
    connect(MMMixerBlockSlider1, &QSlider::valueChanged, this,
            [this](int v) { mixer_.DefineBalanco(v); });

    mbs_AudioCD = CriaVolume(MMMixerBlock2, LinhaMixer::CD);
    mbs_AudioCD->setObjectName("mbs_AudioCD");
    cb_SemAudioCD = CriaMudo(MMMixerBlock2, LinhaMixer::CD);
    mbs_SomWave = CriaVolume(MMMixerBlock4, LinhaMixer::Wave);
    mbs_SomWave->setObjectName("mbs_SomWave");
    cb_SemAudioWave = CriaMudo(MMMixerBlock4, LinhaMixer::Wave);
    mbs_Microfone = CriaVolume(MMMixerBlock3, LinhaMixer::Microfone);
    mbs_Microfone->setObjectName("mbs_Microfone");
    cb_SemAudioMicrofone = CriaMudo(MMMixerBlock3, LinhaMixer::Microfone);
    // Moves the slider left from x = 34 to 20, so that it ends at 50 and leaves room for the meter
    // at 62.
    mbs_SomWave->move(20, mbs_SomWave->y());
    MMLevel1 = new MedidorNivel(MMMixerBlock4);
    MMLevel1->setObjectName("MMLevel1");
    MMLevel1->setGeometry(62, 34, 18, 100);
}

// The volume goes directly to the mixer, so the limit does not apply to it. The other lines and
// the mutes keep their state. The mixer is held by reference and must outlive the form.
Tfrm_Mixer::~Tfrm_Mixer() {
    // FormDestroy: whatever the keys and the karaoke did, the program leaves the sound as it
    // found it.
    mixer_.DefineVolume(LinhaMixer::AltoFalantes, masterInicio_);
    mixer_.DefineBalanco(balancoInicio_);
}

QFrame* Tfrm_Mixer::CriaFaixa(int indice, const QString& rotulo) {
    auto* faixa = new QFrame(this);
    faixa->setFrameShape(QFrame::StyledPanel);
    faixa->setGeometry(indice * LarguraFaixa, AlturaTopo, LarguraFaixa, AlturaFaixa);
    auto* texto = new QLabel(rotulo, faixa);
    texto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    texto->setWordWrap(true);
    // Two-line labels get at least 28 pixels; the sliders start at 34.
    texto->setGeometry(4, 4, LarguraFaixa - 8,
                       std::max(28, texto->heightForWidth(LarguraFaixa - 8)));
    return faixa;
}

// Makes a slider whose signal is connected last, so that setting its range and value does not
// touch the mixer.
QSlider* Tfrm_Mixer::CriaVolume(QFrame* faixa, LinhaMixer linha) {
    auto* s = new QSlider(Qt::Vertical, faixa);
    s->setGeometry((LarguraFaixa - 30) / 2, 34, 30, 100);
    // The line's own scale, found the same way as the master's.
    const int atual = mixer_.Volume(linha);
    mixer_.DefineVolume(linha, INT_MAX);
    const int maximo = mixer_.Volume(linha);
    // The probe has really set the line to its maximum, so the level must be put back at once.
    mixer_.DefineVolume(linha, atual);
    s->setRange(0, maximo);
    s->setTickPosition(QSlider::TicksBothSides);
    s->setTickInterval(std::max(1, maximo / (TicksVolume - 1)));
    s->setPageStep(std::max(1, maximo / (TicksVolume - 1)));
    s->setValue(atual);
    connect(s, &QSlider::valueChanged, this,
            [this, linha](int v) { mixer_.DefineVolume(linha, v); });
    return s;
}

QCheckBox* Tfrm_Mixer::CriaMudo(QFrame* faixa, LinhaMixer linha) {
    auto* c = new QCheckBox("Sem áudio", faixa);
    c->setGeometry(8, 140, LarguraFaixa - 12, 20);
    c->setChecked(mixer_.Mudo(linha));
    connect(c, &QCheckBox::toggled, this, [this, linha](bool m) { mixer_.DefineMudo(linha, m); });
    return c;
}

// Shows what the mixer accepted rather than what was asked: with a limit of 50, dragging to 80
// sets 50 and returns the slider there. The blocker keeps that correction from calling this method
// again.
void Tfrm_Mixer::DefineMestre(int posicao) {
    mixer_.DefineVolume(LinhaMixer::AltoFalantes, std::min(posicao, limiteMestre_));
    const QSignalBlocker b(mbs_ControleVolume);
    mbs_ControleVolume->setValue(mixer_.Volume(LinhaMixer::AltoFalantes));
}

void Tfrm_Mixer::DefineBalanco(int posicao) {
    mixer_.DefineBalanco(posicao);
    const QSignalBlocker b(MMMixerBlockSlider1);
    MMMixerBlockSlider1->setValue(mixer_.Balanco());
}

int Tfrm_Mixer::NivelVolume(int N) const {
    if (masterMaximo_ <= 0) return 0;
    // The product is widened to 64 bits, as volume times N may not fit in an int.
    return int(ArredondaPar(int64_t(mixer_.Volume(LinhaMixer::AltoFalantes)) * N, masterMaximo_));
}

// Steps from the rounded level, not from the raw volume: with a maximum of 100 and N = 8, volume
// 50 is level 4, and level 5 asks for 62.5, rounded to 62, which reads back as 5. With a limit of
// 50 and N = 5, going up from 40 asks for 60, is held at 50 and returns level 2, not 3.
int Tfrm_Mixer::AumentaVolume(int N) {
    int nivel = NivelVolume(N);
    if (N > 0 && mixer_.Volume(LinhaMixer::AltoFalantes) < limiteMestre_ && nivel < N) {
        ++nivel;
        DefineMestre(int(ArredondaPar(int64_t(masterMaximo_) * nivel, N)));
        // Held back by the parents' limit, the level is the one the limit gave.
        if (mixer_.Volume(LinhaMixer::AltoFalantes) == limiteMestre_) nivel = NivelVolume(N);
    }
    return nivel;
}

int Tfrm_Mixer::DiminuiVolume(int N) {
    int nivel = NivelVolume(N);
    if (N > 0 && mixer_.Volume(LinhaMixer::AltoFalantes) > 0 && nivel > 0) {
        --nivel;
        DefineMestre(int(ArredondaPar(int64_t(masterMaximo_) * nivel, N)));
    }
    return nivel;
}

// Lowers the volume when it is above the new limit, but raising the limit leaves the volume alone.
// With N at zero or below, the limit stays unchanged, which also avoids a division by zero.
int Tfrm_Mixer::DefineVolumeMaximo(int nivel, int N) {
    if (N <= 0) return NivelVolume(N);
    nivel = std::clamp(nivel, 0, N);
    limiteMestre_ = int(ArredondaPar(int64_t(masterMaximo_) * nivel, N));
    if (mixer_.Volume(LinhaMixer::AltoFalantes) > limiteMestre_) DefineMestre(limiteMestre_);
    return NivelVolume(N);
}

void Tfrm_Mixer::BalancoMaximo() {
    DefineBalanco(balancoMaximo_);
}

void Tfrm_Mixer::BalancoMinimo() {
    DefineBalanco(balancoMinimo_);
}

void Tfrm_Mixer::BalancoCentro() {
    DefineBalanco(balancoCentro_);
}

// Signals are blocked while a control is corrected, or its handler would write the value just read
// back to the mixer.
void Tfrm_Mixer::Atualiza() {
    const auto sincroniza = [](QSlider* s, int v) {
        if (s->value() == v) return;
        const QSignalBlocker b(s);
        s->setValue(v);
    };
    sincroniza(mbs_ControleVolume, mixer_.Volume(LinhaMixer::AltoFalantes));
    sincroniza(MMMixerBlockSlider1, mixer_.Balanco());
    sincroniza(mbs_AudioCD, mixer_.Volume(LinhaMixer::CD));
    sincroniza(mbs_SomWave, mixer_.Volume(LinhaMixer::Wave));
    sincroniza(mbs_Microfone, mixer_.Volume(LinhaMixer::Microfone));
    const auto marca = [](QCheckBox* c, bool m) {
        if (c->isChecked() == m) return;
        const QSignalBlocker b(c);
        c->setChecked(m);
    };
    marca(cb_SemAudioCD, mixer_.Mudo(LinhaMixer::CD));
    marca(cb_SemAudioWave, mixer_.Mudo(LinhaMixer::Wave));
    marca(cb_SemAudioMicrofone, mixer_.Mudo(LinhaMixer::Microfone));
    const NivelSinal n = mixer_.LeNivel();
    MMLevel1->Mostra(n.Esquerdo, n.Direito);
}

void Tfrm_Mixer::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
    // Refreshes at once, so that the window does not open with old positions until the first tick.
    Atualiza();
    relogio_.start();
}

// Without the timer the controls may fall behind the mixer; the next showing brings them up to
// date.
void Tfrm_Mixer::hideEvent(QHideEvent* evento) {
    relogio_.stop();
    QDialog::hideEvent(evento);
}

void Tfrm_Mixer::btnFecharClick() {
    close();
}

}  // namespace tz
