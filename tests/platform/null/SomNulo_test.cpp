/*
 * Runs the shared sound rules against the silent player and checks its log of requests. The
 * adapter maps short names to wave files in a temporary folder or to byte buffers in memory, and
 * turns the player's current sound back into such a name.
 */
#include "platform/null/SomNulo.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/RegrasSom.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

class AdaptadorNulo : public teste::AdaptadorSom {
  public:
    AdaptadorNulo() {
        teste::Grava(pasta_ / "A.wav", teste::WaveConstante(192, 100));
        teste::Grava(pasta_ / "B.wav", teste::WaveConstante(160, 200));
        teste::Grava(pasta_ / "invalido.wav", {'n', 'a', 'o'});
        teste::CriaIlegiveis(pasta_.Caminho());
        memorias_["M1"] = teste::WaveConstante(224, 300);
        memorias_["M2"] = teste::WaveConstante(96, 400);
        // Four bytes that begin like a wave but end before any sound data.
        memorias_["invalido"] = {'R', 'I', 'F', 'F'};
    }
    void Arquivo(const std::string& nome) override { som_.TocaArquivo(pasta_ / (nome + ".wav")); }
    void Memoria(const std::string& nome, bool laco) override {
        som_.TocaMemoria(memorias_.at(nome), laco);
    }
    void Para() override { som_.Para(); }
    void Fim() override { som_.Termina(); }
    std::string Ouvindo() override {
        const auto* p = som_.Atual();
        if (!p) return "";
        // Memory sounds are named by their size in bytes, so the buffers must differ in length for
        // the name to be found. Anything else is a file, known by its name without folder or
        // extension.
        for (const auto& [nome, bytes] : memorias_)
            if (p->Nome == "memória " + std::to_string(bytes.size())) return nome;
        return std::filesystem::path(p->Nome).stem().string();
    }

  private:
    teste::PastaTemporaria pasta_;
    std::map<std::string, std::vector<uint8_t>> memorias_;
    SomNulo som_;
};

TEST(SomNulo, RegrasDaVezUnica) {
    teste::ConfereRegrasSom([] { return std::make_unique<AdaptadorNulo>(); });
}

TEST(SomNulo, RegistraCadaPedidoComSeuDestino) {
    SomNulo som;
    const auto w = teste::WaveConstante(128, 10);
    som.TocaMemoria(w, true);
    som.TocaMemoria(w, false);
    som.Para();
    using T = SomNulo::Pedido::TipoPedido;
    // The name holds 54 because a wave of 10 samples takes a 44-byte header and 10 bytes of data.
    // Para is logged too, with an empty name.
    const std::vector<SomNulo::Pedido> esperado{{T::Memoria, "memória 54", true, true},
                                                {T::Memoria, "memória 54", false, false},
                                                {T::Para, "", false, false}};
    EXPECT_EQ(som.Pedidos, esperado);
}

}  // namespace
}  // namespace tz
