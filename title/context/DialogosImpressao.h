#pragma once

#include <string>

namespace tz {

// The two ways the program prints, as the screens ask for them. Each call is modal: it returns
// when the user is done. The program has the Qt forms and the system's print dialog; tests
// answer with a record of the calls.
class DialogosImpressao {
  public:
    virtual ~DialogosImpressao() = default;

    // The print form over a rich-text file: the text is shown in a box, from which the user
    // prints it through the print dialog or not. False when the file could not be read; then
    // no form was shown (a file that is there but cannot be read is told in a message).
    virtual bool ImprimeTexto(const std::string& arquivo) = 0;

    // Prints a score picture (an 8-bit bitmap file) on one sheet through the print dialog,
    // without any form of its own. False when the picture could not be read; then no dialog
    // was shown and nothing was printed.
    virtual bool ImprimePartitura(const std::string& arquivo) = 0;
};

}  // namespace tz
