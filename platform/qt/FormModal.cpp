#include "FormModal.h"

#include <QDialog>
#include <QFont>

#include "FonteQt.h"

namespace tz {

int ExecutaModal(QDialog& form) {
    const int r = form.exec();
    // Closing a form destroys its native window, and Qt keeps the last widget the mouse entered
    // (a button of the form, when it was closed by a click) to decide which widget's pointer a
    // window shows. A widget without a window of its own counts as lying in its parent's: for a
    // form that outlives its showing, that button would stand for the stage window under it, and
    // every pointer the stage set would give way to the button's arrow. A window of its own again
    // keeps the form's widgets apart from the stage's.
    if (!form.testAttribute(Qt::WA_WState_Created)) form.winId();
    return r;
}

QFont FonteDialogo() {
    QFont f = FonteQt(TFont{"Arial", -11, 0, cores::clBlack});
    // The forms' own texts are smoothed as the desktop's are.
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace tz
