#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "base/Fonte.h"
#include "base/HostPalco.h"

namespace tz {

// The hint window: a small pale-yellow box with a black border and the hint text, drawn at
// the stage's own size and enlarged with it like the stage, so it looks the same at every
// scale. It takes neither focus nor the mouse.
class JanelaDica : public QWidget {
    Q_OBJECT
  public:
    explicit JanelaDica(QWidget* dono);

    static TFont Fonte();
    static TamanhoHost Mede(const std::string& texto);
    // Shows the text in a box of `tamanho` (stage pixels) over `area` of the screen.
    void Mostra(const std::string& texto, TamanhoHost tamanho, const QRect& area);
    const QString& Texto() const { return texto_; }
    const QImage& Imagem() const { return imagem_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString texto_;
    QImage imagem_;
};

}  // namespace tz
