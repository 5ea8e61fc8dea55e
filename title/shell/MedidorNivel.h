#pragma once

#include <QWidget>

namespace tz {

// The level meter of the wave strip: one bar per channel on the 16-bit scale, green at the
// bottom, lime from 45 % and yellow from 60 % of full scale.
class MedidorNivel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int InicioLima = 45;
    static constexpr int InicioAmarelo = 60;
    static constexpr int Segmentos = 20;

    explicit MedidorNivel(QWidget* parent = nullptr);

    // Peaks 0..32767 per channel.
    void Mostra(int esquerdo, int direito);
    int PercentualEsquerdo() const { return esquerdo_; }
    int PercentualDireito() const { return direito_; }
    // The colour of the segment that lights at `percentual`.
    static QColor CorDoNivel(int percentual);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    int esquerdo_ = 0;
    int direito_ = 0;
};

}  // namespace tz
