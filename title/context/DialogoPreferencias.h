#pragma once

namespace tz {

class Preferencias;

// The preferences dialog as the program sees it: shown modally on the settings' state, it
// lets the user change the controls and press the buttons, which act through `p` (Ok writes,
// the close rules keep a questionnaire open until every missing setting has been given).
// Answers whether it closed with "Ok". The program has the Qt form; tests answer by script.
class DialogoPreferencias {
  public:
    virtual ~DialogoPreferencias() = default;
    virtual bool Executa(Preferencias& p) = 0;
};

}  // namespace tz
