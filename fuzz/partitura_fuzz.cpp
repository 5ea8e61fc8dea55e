// A score file from untrusted bytes. The reader takes it whole or refuses it with a read error;
// what it takes writes back to the very bytes it came from. Loaded on a stage (with the sprite
// files "a", "s\b" and "vazio" beside it), a refused file leaves no object on the stage and no
// channel in the score; a taken one steps through its frames and draws without a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Erros.h"
#include "engine/ArquivoXmv.h"
#include "engine/TActionListItem.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"

namespace {

namespace fs = std::filesystem;

// The folder of the sprite files, written once for the whole run and removed at its end.
class Pasta {
  public:
    Pasta() {
        std::string modelo = (fs::temp_directory_path() / "tiraluz-fuzz-XXXXXX").string();
        if (mkdtemp(modelo.data()) == nullptr) std::abort();
        caminho_ = modelo;
        fs::create_directories(caminho_ / "s");
        tz::TzBMP a(6, 4), b(3, 5), c(9, 2);
        a.Preenche(3);
        b.Preenche(7);
        c.Preenche(1);
        c.Pixel(0, 0) = 0;
        tz::GravaSPR((caminho_ / "a.spr").string(), "a", nullptr, 0,
                     {{"A_0", &a, {}, {}}, {"A_1", &b, {}, {}}});
        tz::GravaSPR((caminho_ / "s" / "b.spr").string(), "b", nullptr, 0, {{"B", &c, {}, {}}});
        tz::GravaSPR((caminho_ / "vazio.spr").string(), "v", nullptr, 0, {});
    }
    ~Pasta() {
        std::error_code e;
        fs::remove_all(caminho_, e);
    }
    std::string Nome() const { return caminho_.string(); }

  private:
    fs::path caminho_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const Pasta pasta;

    tz::FluxoMemoria fluxo(dados, tamanho);
    bool lido = false;
    try {
        const tz::ArquivoXmv a = tz::LeXmv(fluxo, "fuzz.xmv");
        const std::vector<uint8_t> escrito = tz::EscreveXmv(a);
        if (escrito.size() > tamanho || !std::equal(escrito.begin(), escrito.end(), dados))
            std::abort();
        tz::FluxoMemoria de_novo(escrito);
        if (!(tz::LeXmv(de_novo, "fuzz.xmv") == a)) std::abort();
        lido = true;
    } catch (const tz::ErroLeitura&) {
    }

    tz::RelogioManual relogio;
    tz::HostNulo host(64, 48);
    tz::TzBox box(relogio);
    box.DefineDC(&host);
    box.SetBounds(0, 0, 64, 48);
    box.AdicionaObjeto(std::make_unique<tz::TzObjetoGrafico>());
    tz::TxScore score;
    tz::FluxoMemoria outro(dados, tamanho);
    try {
        score.Carrega(pasta.Nome(), outro, "fuzz.xmv", box.Paleta, box);
    } catch (const tz::ErroLeitura&) {
        if (lido) std::abort();
    } catch (const tz::ErroAberturaArquivo&) {
    }
    if (box.NumObjetos() != score.NumCanais()) std::abort();
    if (score.NumCanais() == 0) return 0;

    box.Redesenha();
    const int passos = score.NumQuadros() < 40 ? score.NumQuadros() + 2 : 42;
    for (int i = 0; i < passos; ++i) {
        score.MostraProximoQuadro();
        if (i % 2 == 0)
            box.AtualizaAlterados();
        else
            box.AtualizaTodos();
        box.CopiaParaTela();
    }
    score.QuadroAtual = static_cast<int32_t>(tamanho * 2654435761u);
    score.MostraProximoQuadro();
    box.AtualizaTodos();
    return 0;
}
