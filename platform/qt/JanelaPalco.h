#pragma once

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/DestinoMouse.h"
#include "base/Geometria.h"
#include "base/HostPalco.h"
#include "base/RelatoErro.h"
#include "platform/EstadoCursor.h"
#include "platform/ReceptorJanela.h"
#include "platform/ServicoCursor.h"
#include "platform/Teclado.h"
#include "platform/qt/PainelFilme.h"

class QTouchEvent;

namespace tz {

class JanelaDica;

// The black window that shows the stage. The program sees a parent window of a fixed size
// (the logical area, the screen's by default) with the stage centred in it; the host keeps that
// picture and presents it in the real window. Enlarged, it zooms on the stage's place in the
// middle of the area: nearest neighbour, aspect kept, filling the window; when a whole factor
// of 2 or more fits it takes the largest such factor instead, so that pixels stay even squares.
// The rest of the area shows around it as far as the window reaches. In the original presentation
// the area is shown at 1:1 in the window's middle. Mouse positions are mapped back to the logical
// area and handed to the stage; keys go to the owner's receiver. Alt+Enter and F11 switch between
// full screen and a window.
class JanelaPalco : public QWidget, public HostPalco, public ServicoCursor, public EstadoTeclado {
    Q_OBJECT
  public:
    // `areaLogica` empty: the screen's size. `palco`: the size of the stage the programs
    // centre in the area, on which the enlarged presentation zooms.
    explicit JanelaPalco(bool ampliada = true, TamanhoHost areaLogica = {},
                         TamanhoHost palco = {640, 480});
    ~JanelaPalco() override;

    void DefinePalco(DestinoMouse* palco) { palco_ = palco; }
    void DefineReceptor(ReceptorJanela* receptor) { receptor_ = receptor; }
    bool Ampliada() const { return ampliada_; }
    TamanhoHost AreaLogica() const { return areaLogica_; }

    void MostraTelaCheia();
    void MostraJanela();
    void AlternaTelaCheia();

    // Where the stage's place (enlarged) or the whole area (1:1) is presented in the window,
    // and the mappings between the window and the logical area.
    QRect AreaApresentada() const { return area_; }
    // How many window pixels a stage pixel takes across: the scale the forms over the stage
    // follow.
    double FatorEscala() const {
        return regiao_.width() > 0 ? double(area_.width()) / regiao_.width() : 1.0;
    }
    PontoHost ParaLogico(const QPoint& janela) const;
    QRect ParaJanela(int32_t x, int32_t y, int32_t w, int32_t h) const;
    // The logical area as it is now (tests, screenshots).
    QImage ImagemLogica() const;
    const JanelaDica* Dica() const { return dica_.get(); }
    const EstadoCursor& Cursores() const { return cursor_; }

    // HostPalco
    void Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t destX, int32_t destY) override;
    void Apresenta() override;
    void DefineCursor(int16_t cursor) override;
    PontoHost PosicaoCursor() const override;
    uint32_t EstadoTeclas() const override;
    void MostraDica(const std::string& texto, int32_t x, int32_t y, int32_t largura,
                    int32_t altura) override;
    void EscondeDica() override;
    TamanhoHost MedeDica(const std::string& texto) const override;
    void ProcessaMensagens() override;
    void DefinePainel(const PainelHost& painel) override;
    void MostraQuadro(const QuadroVideo& quadro) override;

    // ServicoCursor
    void DefineCursorAplicacao(int16_t cursor) override;
    int16_t CursorAplicacao() const override { return cursor_.CursorAplicacao(); }
    int MostraPonteiro(bool mostra) override;

    // EstadoTeclado
    bool TeclaAbaixada(uint16_t tecla) const override { return abaixadas_.count(tecla) != 0; }

    // F11 and Alt+Enter switch between full screen and a window; a small panel keeps its size.
    bool PermiteTelaCheia = true;

    // Shows an error raised by a handler the window called (the stage's, the receiver's);
    // unset, it goes to the standard error stream. The window goes on.
    TratadorErro AoErro;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

  private:
    enum class Botao { Abaixo, Acima, Duplo };
    void Reescala();
    // The window's columns or rows whose logical one lies in [de, ate), cut to the window.
    std::pair<int32_t, int32_t> ColunasJanela(int32_t de, int32_t ate) const;
    std::pair<int32_t, int32_t> LinhasJanela(int32_t de, int32_t ate) const;
    void Guarda(const ImagemIndexada& imagem, const QRgb* cores, QRect logico, int32_t origemX,
                int32_t origemY);
    QRgb PixelGuardado(int32_t x, int32_t y) const;
    // The window's pixels of r as presented, from the kept picture, into rows of `linha`
    // pixels starting at r's top-left.
    void PintaJanela(QRgb* destino, qsizetype linha, const QRect& r) const;
    // The region of the presented picture straight into the window's backing store; false
    // when that is no plain picture, and QPainter must draw it.
    bool CopiaParaJanela(const QRegion& regiao);
    void AtualizaCores(const ImagemIndexada& imagem);
    void AplicaCursor();
    bool SobrePalco(const PontoHost& p) const;
    void Mouse(QMouseEvent* e, Botao tipo);
    template <class F>
    void Protegido(F&& f);

    bool ampliada_;
    TamanhoHost areaLogica_;
    // The logical area as the program drew it, from which every present is made: the region's
    // part (the stage's place when enlarged), the rest only once something was drawn there.
    QImage tela_;
    QImage fora_;
    // While every transfer into the region since the last one over all of it came in one
    // table, the region is kept as those indices (turned into colours when presented) and
    // tela_ waits; Assenta turns them into tela_.
    void Assenta();
    bool emIndices_ = false;
    std::vector<uint8_t> indices_;
    std::array<QRgb, 256> coresIndices_{};
    uint64_t geracaoIndices_ = 0;
    QSize janela_;                     // the window's size the maps below were made for
    std::vector<Retangulo> pendente_;  // of the window, transferred since the last Apresenta
    QRect regiao_;                     // the part of the logical area presented in area_
    QRect area_;
    int32_t fator_ = 0;                   // the whole factor from region to area, or 0
    std::vector<int32_t> mapaX_, mapaY_;  // window column/row -> logical one, or -1
    // The last transfer's colour table, and its entries as window pixels.
    std::array<CorTabela, 256> tabela_{};
    int32_t numCores_ = -1;
    std::array<QRgb, 256> cores_{};
    uint64_t geracaoCores_ = 0;  // counts the changes of cores_
    DestinoMouse* palco_ = nullptr;
    // A finger on the stage: a tap clicks; held still for ToqueLongo it shows the hint and
    // its lifting clicks nothing; moved further than ToqueArrasto it is a drag, which clicks
    // nothing either. The hint of a touch closes when the finger lifts.
    static constexpr int ToqueLongoMs = 500;
    static constexpr int ToqueArrasto = 12;  // logical pixels
    void Toque(QTouchEvent* e);
    void SoltaToque(bool clica, const PontoHost& p);
    bool tocando_ = false;
    bool toqueLongo_ = false;
    bool arrasto_ = false;
    PontoHost inicioToque_;
    QTimer relogioToque_;
    // The film panel over the presented stage, and how it sees the window now.
    VistaJanela Vista() const;
    PainelFilme painel_;
    ReceptorJanela* receptor_ = nullptr;
    std::unique_ptr<JanelaDica> dica_;
    // The open hint's place in the logical area, and where that is on the screen now.
    QRect dicaLogica_;
    QRect LugarDica() const;
    void PosicionaDica();
    EstadoCursor cursor_;
    int16_t cursorAplicado_ = 1;  // no id: forces the first application
    bool ocultoAplicado_ = false;
    std::set<uint16_t> abaixadas_;
    bool emEvento_ = false;
    uint32_t estadoEvento_ = 0;
    bool capturado_ = false;
};

// Runs a handler of the program's from a Qt event: an error it raises goes to AoErro.
template <class F>
void JanelaPalco::Protegido(F&& f) {
    ExecutaRelatando(std::forward<F>(f), AoErro);
}

}  // namespace tz
