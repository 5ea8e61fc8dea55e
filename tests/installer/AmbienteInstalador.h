/*
 * Gives a test one object that holds the whole surroundings of the installer and wires them into a
 * ServicosInstalador. Constructing it makes a temporary folder tree and points the XDG variables
 * at it, which has to happen before a settings store is opened. Each store the services ask for is
 * a new one, but they all log to the same list of written names. Tests steer the outcome by
 * changing members, and queue answers to modal forms before opening them.
 */
#pragma once

// What the installer's tests run on: settings, data and configuration folders of each test's
// own (the real settings store on them), a disc folder, recorded messages and launches.
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/ServicosInstalador.h"
#include "platform/null/DialogosNulos.h"
#include "platform/null/MixerNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/SistemaNulo.h"
#include "platform/qt/RegistroQt.h"
#include "platform/servicos/ProvedorDriversPlataforma.h"
#include "platform/sound/FilaAvisos.h"
#include "util/Temporario.h"

namespace tz::teste {

// The settings store with its writes counted.
class RegistroContado : public RegistroQt {
  public:
    // Only a reference is kept, so the list must outlive the store; writes from successive stores
    // therefore end up in one sequence.
    explicit RegistroContado(std::vector<std::string>& escritas) : escritas_(escritas) {}
    void EscreveInteiro(const std::string& n, int32_t v) override {
        // The name is noted before the write, so an attempt that throws is still listed; a name
        // written twice appears twice.
        escritas_.push_back(n);
        RegistroQt::EscreveInteiro(n, v);
    }
    void EscreveBooleano(const std::string& n, bool v) override {
        escritas_.push_back(n);
        RegistroQt::EscreveBooleano(n, v);
    }
    void EscreveTexto(const std::string& n, const std::string& v) override {
        escritas_.push_back(n);
        RegistroQt::EscreveTexto(n, v);
    }

  private:
    std::vector<std::string>& escritas_;
};

// Member order matters: Servicos is initialised last, from members declared above it. Its lambdas
// hold this, so a copied object would still use the first one's list and sound flag.
struct AmbienteInstalador {
    AmbienteInstalador() {
        namespace fs = std::filesystem;
        for (const char* p : {"config", "dados", "disco"})
            fs::create_directories(tmp.Caminho() / p);
        // These variables belong to the whole process: with two environments alive, the later
        // one's folders apply to both.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(tmp / "config"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tmp / "dados"));
    }

    // Ends in a slash because callers append file names to it directly.
    std::string Disco() const { return tmp / "disco/"; }
    std::string Aplicacoes() const { return tmp / "dados/applications"; }
    std::string Grupo() const { return tmp / "dados/applications/Tiraluz 1"; }

    // Answers the next modal form (a wizard, a question) once it is shown.
    template <class Form>
    static void Responde(std::function<void(Form&)> resposta) {
        // The answer is captured by value, since it runs after this function has returned, once
        // the form's event loop is turning.
        QTimer::singleShot(0, [resposta] {
            auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
            if (f == nullptr) {
                ADD_FAILURE() << "nenhum formulário modal do tipo esperado";
                // Closing the unexpected form lets its exec() return, so the test fails instead of
                // hanging.
                if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
                return;
            }
            resposta(*f);
        });
    }

    PastaTemporaria tmp;
    DialogosNulos Dialogos;
    SistemaNulo Sistema;
    RelogioManual Relogio;
    MixerNulo Mixer;
    FilaAvisos Avisos;
    ProvedorDriversPlataforma Drivers{Mixer, Avisos};
    std::vector<std::string> Escritas;
    bool ComSom = true;
    ServicosInstalador Servicos{Dialogos,
                                Sistema,
                                Relogio,
                                Drivers,
                                Avisos,
                                Mixer,
                                [this] { return std::make_unique<RegistroContado>(Escritas); },
                                Disco(),
                                tmp / "config",
                                [this] { return ComSom; },
                                nullptr};
};

}  // namespace tz::teste
