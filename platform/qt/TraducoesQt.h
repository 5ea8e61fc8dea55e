#pragma once

#include <QTranslator>
#include <memory>
#include <vector>

namespace tz {

// Qt's own texts (the print dialog, the text boxes' context menus, the standard buttons) in
// Brazilian Portuguese, whatever the machine's language: the programs speak nothing else. The
// catalogues come from Qt's translations folder; one that is missing leaves its texts as Qt
// has them. Installed while this object lives, which must be inside the application's life.
class TraducoesQt {
  public:
    TraducoesQt();
    ~TraducoesQt();
    TraducoesQt(const TraducoesQt&) = delete;
    TraducoesQt& operator=(const TraducoesQt&) = delete;

    // How many of the catalogues were found and installed.
    size_t Carregadas() const { return tradutores_.size(); }

  private:
    std::vector<std::unique_ptr<QTranslator>> tradutores_;
};

}  // namespace tz
