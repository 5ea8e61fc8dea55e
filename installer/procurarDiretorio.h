#pragma once

#include <QString>

#include "forms/DialogoProcurar.h"

namespace tz {

// The wizard's folder browser: the folder list over the drive box, "Ok" (1) and "Cancel" (2).
// The recordings go to a folder "karaoke" inside the folder chosen.
class TFProcurarDiretorio : public TfProcurar {
    Q_OBJECT
  public:
    explicit TFProcurarDiretorio(QWidget* dono = nullptr);

    // Opens on the folder of `texto` (or the nearest one above it that is there) and returns 1
    // or 2.
    int Executa(const QString& texto);
    void reject() override { done(2); }
    // The folder for the recordings: the one chosen + "/karaoke".
    QString Escolhido() const;
    static QString Karaoke(const QString& pasta);
};

}  // namespace tz
