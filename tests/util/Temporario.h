/*
 * Gives a test a randomly named folder under the system's temporary directory; the paths it hands
 * out are good only while the object lives.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace tz::teste {

// A folder of its own for a test, removed at the end.
class PastaTemporaria {
  public:
    PastaTemporaria() {
        std::random_device r;
        caminho_ = std::filesystem::temp_directory_path() /
                   ("tiraluz-teste-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(caminho_);
    }
    ~PastaTemporaria() {
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would terminate the program.
        std::error_code e;
        std::filesystem::remove_all(caminho_, e);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    std::string operator/(const std::string& nome) const { return (caminho_ / nome).string(); }
    const std::filesystem::path& Caminho() const { return caminho_; }

  private:
    std::filesystem::path caminho_;
};

}  // namespace tz::teste
