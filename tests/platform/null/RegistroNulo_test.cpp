/*
 * Checks the in-memory registry: keys and typed values, failures switched on in the store, and
 * full key names. The data lives in an ArmazemRegistro, while each RegistroNulo holds a root and
 * an open key over it, so two objects on one store see each other's writes. A key must be opened,
 * or created with the second argument true, before values are written. The adapter runs the shared
 * registry rules over the same pair.
 */
#include "platform/null/RegistroNulo.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/RegrasRegistro.h"

namespace tz {
namespace {

using namespace registro;

TEST(RegistroNulo, ChavesValoresEApagamento) {
    ArmazemRegistro armazem;
    RegistroNulo r(armazem);
    // Without permission to create, opening a key that does not exist returns false. With no open
    // key, asking for a value answers false but writing throws.
    EXPECT_FALSE(r.AbreChave(ChaveTiraluz, false));
    EXPECT_FALSE(r.ValorExiste(ValorDiretorio));
    EXPECT_THROW(r.EscreveInteiro(ValorFormatoVideo, 1), ErroRegistro);
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
    r.EscreveInteiro(ValorFormatoVideo, 1);
    r.EscreveBooleano(ValorInverterCanais, true);
    r.EscreveTexto(ValorDiretorio, "/home/ana/gravações");

    // Another object (the wizard's next showing) sees the same key, named in another case.
    RegistroNulo outro(armazem);
    EXPECT_TRUE(outro.ChaveExiste("software\\QUORVANE\\tiraluz 1"));
    // Key names match whatever their case, and a trailing backslash is ignored.
    ASSERT_TRUE(outro.AbreChave("SOFTWARE\\Quorvane\\Tiraluz 1\\", false));
    EXPECT_EQ(outro.LeInteiro(ValorFormatoVideo), 1);
    EXPECT_TRUE(outro.LeBooleano(ValorInverterCanais));
    // Booleans are stored as a 32-bit 1, so the store has no boolean kind of its own.
    EXPECT_EQ(
        std::get<int32_t>(
            armazem.Chave(ChaveRaiz::HKEY_CURRENT_USER, ChaveTiraluz).at(ValorInverterCanais)),
        1);
    EXPECT_EQ(outro.LeTexto(ValorDiretorio), "/home/ana/gravações");
    EXPECT_THROW(outro.LeInteiro(ValorDiretorio), ErroRegistro);  // wrong kind
    EXPECT_THROW(outro.LeInteiro("Volume"), ErroRegistro);        // missing
    // Missing text reads as empty, while a missing integer throws, so callers that need to tell
    // absent from empty must use ValorExiste.
    EXPECT_EQ(outro.LeTexto("Volume"), "");

    // Roots are apart.
    outro.DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(outro.ChaveExiste(ChaveTiraluz));

    // A leading backslash names the same key. Deleting it a second time returns false rather than
    // throwing.
    EXPECT_TRUE(r.ApagaChave("\\SOFTWARE\\Quorvane\\Tiraluz 1"));
    EXPECT_FALSE(r.ApagaChave(ChaveTiraluz));
    EXPECT_FALSE(r.ChaveExiste(ChaveTiraluz));
    EXPECT_THROW(r.LeTexto(ValorDiretorio), ErroRegistro);  // its key is gone
}

// The switches act at different points: RecusaCriar makes opening return false, FalhaGravacao
// makes writes throw, and FalhaAcesso makes even questions about keys and values throw.
TEST(RegistroNulo, FalhasDoArmazem) {
    ArmazemRegistro armazem;
    RegistroNulo r(armazem);
    armazem.RecusaCriar = true;
    EXPECT_FALSE(r.AbreChave(ChaveTiraluz, true));
    armazem.RecusaCriar = false;
    ASSERT_TRUE(r.AbreChave(ChaveTiraluz, true));
    armazem.FalhaGravacao = true;
    EXPECT_THROW(r.EscreveTexto(ValorDiretorio, "x"), ErroRegistro);
    // A failed write must leave no trace of the value.
    EXPECT_FALSE(r.ValorExiste(ValorDiretorio));
    armazem.FalhaAcesso = true;
    EXPECT_THROW(r.ChaveExiste(ChaveTiraluz), ErroRegistro);
    EXPECT_THROW(r.AbreChave(ChaveTiraluz, false), ErroRegistro);
    EXPECT_THROW(r.ValorExiste(ValorDiretorio), ErroRegistro);
}

class AdaptadorNulo : public teste::AdaptadorRegistro {
  public:
    // Seeds the folder values under the two roots before the shared rules run; the other keys are
    // left for the rules to create.
    AdaptadorNulo() {
        armazem_.Chave(ChaveRaiz::HKEY_LOCAL_MACHINE, ChaveVersaoAtual)[ValorProgramFilesDir] =
            std::string("/home/ana/.local/share");
        armazem_.Chave(ChaveRaiz::HKEY_USERS, ChavePastasShell)[ValorPrograms] =
            std::string("/home/ana/.local/share/applications");
    }
    std::unique_ptr<Registro> Novo() override { return std::make_unique<RegistroNulo>(armazem_); }
    // The store as a whole is out of reach: the registry's own failure.
    std::vector<std::string> Danos() override { return {"inacessível"}; }
    // The name is ignored because Danos offers a single kind of damage.
    void Danifica(const std::string&) override { armazem_.FalhaAcesso = true; }
    // Writes the whole store as text, one line per key with its root number and one indented
    // "name=value" line per value, so two states can be compared as strings. The visit prints
    // whichever kind the value holds.
    std::string Retrato() override {
        std::ostringstream s;
        for (const auto& [chave, valores] : armazem_.Chaves) {
            s << static_cast<int>(chave.first) << ' ' << chave.second << '\n';
            for (const auto& [nome, valor] : valores) {
                s << "  " << nome << '=';
                std::visit([&](const auto& v) { s << v; }, valor);
                s << '\n';
            }
        }
        return s.str();
    }

  private:
    ArmazemRegistro armazem_;
};

TEST(RegistroNulo, RegrasDoArmazem) {
    teste::ConfereRegrasRegistro([] { return std::make_unique<AdaptadorNulo>(); });
}

// The full name is the root, a backslash and the key without its trailing backslash; a name with
// nothing left after trimming gives an empty string, without the root.
TEST(RegistroNulo, LugarEONomeCompletoDaChave) {
    ArmazemRegistro armazem;
    RegistroNulo r(armazem);
    EXPECT_EQ(r.Local(ChaveTiraluz), "HKEY_CURRENT_USER\\SOFTWARE\\Quorvane\\Tiraluz 1");
    r.DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(r.Local("SOFTWARE\\x\\"), "HKEY_LOCAL_MACHINE\\SOFTWARE\\x");
    EXPECT_EQ(r.Local("\\"), "");
}

}  // namespace
}  // namespace tz
