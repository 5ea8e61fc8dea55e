/*
 * Runs a shared list of behaviour checks against whatever Registro implementation a caller
 * supplies. A caller passes a factory to ConfereRegrasRegistro, which walks the static list, asks
 * the factory for a new adapter before each run and hands it to the rule's lambda. The lambda then
 * gets its registry objects from that adapter, so several objects see one store while separate
 * rules share nothing. Rules marked for damage are repeated once for each damage name the adapter
 * lists. Results are reported through GoogleTest assertions and not through return values.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Registro.h"

// The rules of the settings store, as one table for every backend: what the title program,
// the installer and its uninstall rely on. Each rule runs on a store of its own.
namespace tz::teste {

// What a backend supplies to be put through the rules. One adapter stands for one store, and it
// outlives the registry objects that a rule takes from it.
class AdaptadorRegistro {
  public:
    // Virtual because ConfereRegrasRegistro destroys adapters through unique_ptr to this base.
    virtual ~AdaptadorRegistro() = default;
    // A new registry object on the rule's store; the objects of one rule share it.
    virtual std::unique_ptr<Registro> Novo() = 0;
    // The ways the title's key can be damaged on this backend, and doing one of them.
    virtual std::vector<std::string> Danos() = 0;
    // The rules pass only names that Danos() returned. It has to work both on a store where no
    // rule has opened the key yet and while a registry object holds the key open with a value in
    // it.
    virtual void Danifica(const std::string& dano) = 0;
    // Everything the store holds, to see that nothing changed.
    virtual std::string Retrato() = 0;
};

// One row of the table. Descricao becomes the trace text of a failure, and Confere reports through
// EXPECT and ASSERT, so a failed ASSERT leaves only that lambda and the following rules still run.
struct RegraRegistro {
    const char* Descricao;
    // `dano`: the damage of this run, for the rules that take one ("" for the others).
    std::function<void(AdaptadorRegistro& a, const std::string& dano)> Confere;
    // False by default, so ordinary rows can leave it out; the rows that set it run once per
    // damage name.
    bool PorDano = false;
};

inline const std::vector<RegraRegistro>& RegrasRegistro() {
    using namespace registro;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<RegraRegistro> regras{
        {"chave ausente não existe nem abre; criada, lê-se vazia e existe para todos com o "
         "primeiro valor",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             EXPECT_FALSE(r->ChaveExiste(ChaveTiraluz));
             EXPECT_FALSE(r->AbreChave(ChaveTiraluz, false));
             EXPECT_FALSE(r->ChaveExiste(ChaveTiraluz)) << "opening without creating makes none";
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             // Whether the key already exists between its creation and its first value is not
             // checked, which leaves a backend free to make it only on the first write.
             EXPECT_FALSE(r->ValorExiste(ValorDiretorio));
             EXPECT_EQ(r->LeTexto(ValorDiretorio), "");
             r->EscreveTexto(ValorDiretorio, "/home/ana");
             EXPECT_TRUE(a.Novo()->ChaveExiste(ChaveTiraluz));
             auto outro = a.Novo();
             ASSERT_TRUE(outro->AbreChave(ChaveTiraluz, false));
             EXPECT_FALSE(outro->ValorExiste(ValorFormatoVideo));
             EXPECT_EQ(outro->LeTexto(ValorDiretorio), "/home/ana");
         }},
        {"valor que não é número: LeInteiro diz que não é, e nada muda",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->EscreveTexto(ValorFormatoVideo, "abc");
             // Twenty digits, far beyond the int32 maximum of 2147483647: text made only of digits
             // still counts as not a number when it does not fit, and LeBooleano refuses it just
             // as LeInteiro does.
             r->EscreveTexto(ValorInverterCanais, "99999999999999999999");
             const std::string antes = a.Retrato();
             EXPECT_THROW(r->LeInteiro(ValorFormatoVideo), ErroValorRegistro);
             EXPECT_THROW(r->LeBooleano(ValorInverterCanais), ErroValorRegistro);
             // The fallback covers a value that is present but unreadable as a number: "abc" gives
             // 7. An absent value still raises, as the next line checks.
             EXPECT_EQ(LeInteiroOu(*r, ValorFormatoVideo, 7), 7);
             EXPECT_THROW(LeInteiroOu(*r, "Volume", 7), ErroRegistro) << "missing is no word";
             EXPECT_EQ(a.Retrato(), antes);
         }},
        {"os valores voltam como foram escritos, para outro objeto",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             // Characters that a text format may treat as its own: comma, brackets, quotes,
             // backslash, semicolon, hash, equals, percent, a real tab and two trailing spaces. A
             // backend that trims or fails to escape any of them returns a different string.
             const std::string pasta =
                 "/home/ana/Gravações, karaokê/[1] \"a\" \\b ;c #d =e %f \ttab  ";
             r->EscreveInteiro(ValorFormatoVideo, 1);
             r->EscreveBooleano(ValorInverterCanais, true);
             r->EscreveTexto(ValorDiretorio, pasta);
             r->EscreveInteiro("mínimo", std::numeric_limits<int32_t>::min());
             r->EscreveInteiro("máximo", std::numeric_limits<int32_t>::max());
             r->EscreveTexto("vazio", "");
             auto outro = a.Novo();
             ASSERT_TRUE(outro->AbreChave(ChaveTiraluz, false));
             // Existence is checked apart from content because LeTexto gives "" for an absent
             // value too; only ValorExiste tells the stored empty text from nothing.
             for (const char* v : {ValorFormatoVideo, ValorInverterCanais, ValorDiretorio, "mínimo",
                                   "máximo", "vazio"})
                 EXPECT_TRUE(outro->ValorExiste(v)) << v;
             EXPECT_EQ(outro->LeInteiro(ValorFormatoVideo), 1);
             EXPECT_TRUE(outro->LeBooleano(ValorInverterCanais));
             EXPECT_EQ(outro->LeTexto(ValorDiretorio), pasta);
             EXPECT_EQ(outro->LeInteiro("mínimo"), std::numeric_limits<int32_t>::min());
             EXPECT_EQ(outro->LeInteiro("máximo"), std::numeric_limits<int32_t>::max());
             EXPECT_EQ(outro->LeTexto("vazio"), "");
             // A value written again replaces the old one, for the objects already open too.
             r->EscreveInteiro(ValorFormatoVideo, 0);
             EXPECT_EQ(outro->LeInteiro(ValorFormatoVideo), 0);
         }},
        {"nomes de chave sem distinção de caixa e com ou sem barras nas pontas",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->EscreveInteiro(ValorFormatoVideo, 1);
             // The variants change the letter case and add a backslash at both ends; each must
             // reach the value written through ChaveTiraluz, from a new object and without
             // creating a key.
             for (const char* nome :
                  {"SOFTWARE\\Quorvane\\Tiraluz 1", "software\\QUORVANE\\tiraluz 1",
                   "\\SOFTWARE\\Quorvane\\Tiraluz 1\\"}) {
                 SCOPED_TRACE(nome);
                 auto outro = a.Novo();
                 EXPECT_TRUE(outro->ChaveExiste(nome));
                 ASSERT_TRUE(outro->AbreChave(nome, false));
                 EXPECT_EQ(outro->LeInteiro(ValorFormatoVideo), 1);
             }
         }},
        {"o que falta: inteiro e booleano levantam, texto é vazio; texto não é inteiro",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             EXPECT_THROW(r->LeInteiro("Volume"), ErroRegistro);
             EXPECT_THROW(r->LeBooleano("Volume"), ErroRegistro);
             EXPECT_EQ(r->LeTexto("Volume"), "");
             EXPECT_FALSE(r->ValorExiste("Volume")) << "reading makes nothing";
             r->EscreveTexto(ValorDiretorio, "/home/ana");
             EXPECT_THROW(r->LeInteiro(ValorDiretorio), ErroRegistro);
             EXPECT_THROW(r->LeBooleano(ValorDiretorio), ErroRegistro);
         }},
        {"booleano é o inteiro 0 ou 1; inteiro diferente de 0 é verdadeiro",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->EscreveBooleano(ValorInverterCanais, true);
             EXPECT_EQ(r->LeInteiro(ValorInverterCanais), 1);
             r->EscreveBooleano(ValorInverterCanais, false);
             EXPECT_EQ(r->LeInteiro(ValorInverterCanais), 0);
             EXPECT_FALSE(r->LeBooleano(ValorInverterCanais));
             // Any nonzero integer reads as true, so -5 does, although EscreveBooleano itself
             // stores only 0 or 1.
             r->EscreveInteiro(ValorInverterCanais, -5);
             EXPECT_TRUE(r->LeBooleano(ValorInverterCanais));
         }},
        {"sem chave aberta: nenhum valor existe, ler e escrever levantam",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             // Captures r by reference, so each call probes the same object in the state the
             // preceding step left it in.
             const auto semChave = [&](const char* quando) {
                 SCOPED_TRACE(quando);
                 EXPECT_FALSE(r->ValorExiste(ValorDiretorio));
                 EXPECT_THROW(r->LeInteiro(ValorFormatoVideo), ErroRegistro);
                 EXPECT_THROW(r->LeTexto(ValorDiretorio), ErroRegistro);
                 EXPECT_THROW(r->EscreveTexto(ValorDiretorio, "/x"), ErroRegistro);
                 EXPECT_THROW(r->EscreveInteiro(ValorFormatoVideo, 1), ErroRegistro);
             };
             semChave("objeto novo");
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->EscreveTexto(ValorDiretorio, "/y");
             r->FechaChave();
             semChave("depois de FechaChave");
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, false));
             // The new object already worked under this root, since "/y" is found again below.
             // Setting the root closes the open key even when the root does not change.
             r->DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
             semChave("depois de DefineRaiz");
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, false));
             EXPECT_EQ(r->LeTexto(ValorDiretorio), "/y") << "closing keeps the values";
         }},
        {"apagar leva a chave e seus valores, e não a recria para quem a tinha aberta",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->EscreveTexto(ValorDiretorio, "/home/ana");
             auto aberto = a.Novo();
             ASSERT_TRUE(aberto->AbreChave(ChaveTiraluz, false));
             // A third object deletes the key while r and aberto still have it open, so both must
             // notice a change they did not make themselves.
             EXPECT_TRUE(a.Novo()->ApagaChave(ChaveTiraluz));
             EXPECT_FALSE(r->ChaveExiste(ChaveTiraluz));
             EXPECT_FALSE(a.Novo()->ApagaChave(ChaveTiraluz)) << "nothing left to delete";
             // The objects that had it open: no values, no writes, nothing made again.
             for (Registro* o : {r.get(), aberto.get()}) {
                 EXPECT_FALSE(o->ValorExiste(ValorDiretorio));
                 EXPECT_THROW(o->LeTexto(ValorDiretorio), ErroRegistro);
                 EXPECT_THROW(o->LeInteiro(ValorFormatoVideo), ErroRegistro);
                 EXPECT_THROW(o->EscreveTexto(ValorDiretorio, "/x"), ErroRegistro);
                 EXPECT_THROW(o->EscreveBooleano(ValorInverterCanais, true), ErroRegistro);
             }
             // Checked after the refused writes, since a write through a stale object could
             // otherwise bring the key back.
             EXPECT_FALSE(a.Novo()->ChaveExiste(ChaveTiraluz));
             // Made again, it is empty.
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             EXPECT_FALSE(r->ValorExiste(ValorDiretorio));
         }},
        {"raízes separadas; as pastas do sistema se leem nas suas",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->DefineRaiz(ChaveRaiz::HKEY_LOCAL_MACHINE);
             EXPECT_FALSE(r->ChaveExiste(ChaveTiraluz));
             EXPECT_FALSE(r->ValorExiste(ValorDiretorio)) << "changing the root closes the key";
             // Opened without creating, so a new store has to offer this system key, with a
             // non-empty folder, before anything is written under this root. The same holds for
             // ChavePastasShell under HKEY_USERS.
             ASSERT_TRUE(r->AbreChave(ChaveVersaoAtual, false));
             EXPECT_TRUE(r->ValorExiste(ValorProgramFilesDir));
             EXPECT_NE(r->LeTexto(ValorProgramFilesDir), "");
             r->DefineRaiz(ChaveRaiz::HKEY_USERS);
             EXPECT_FALSE(r->ChaveExiste(ChaveVersaoAtual));
             ASSERT_TRUE(r->AbreChave(ChavePastasShell, false));
             EXPECT_TRUE(r->ValorExiste(ValorPrograms));
             EXPECT_NE(r->LeTexto(ValorPrograms), "");
             r->DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
             EXPECT_FALSE(r->ChaveExiste(ChavePastasShell));
         }},
        {"o lugar da chave: o mesmo para todos, exista ela ou não, sem criá-la",
         [](AdaptadorRegistro& a, const std::string&) {
             auto r = a.Novo();
             // Taken before the key exists and compared after its creation through another object,
             // so the place cannot depend on the key being there or on which object is asked.
             const std::string local = r->Local(ChaveTiraluz);
             EXPECT_NE(local, "");
             EXPECT_FALSE(r->ChaveExiste(ChaveTiraluz));
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             EXPECT_EQ(a.Novo()->Local(ChaveTiraluz), local);
         }},
        {"danificado: tudo o que toca a chave levanta, o lugar se diz, e nada muda",
         [](AdaptadorRegistro& a, const std::string& dano) {
             // Read before the damage, to be compared with what Local gives afterwards.
             const std::string local = a.Novo()->Local(ChaveTiraluz);
             a.Danifica(dano);
             // The snapshot is of the store already damaged, so Retrato must cope with that state.
             // The comparison at the end shows that no refused call repaired, replaced or removed
             // anything.
             const std::string antes = a.Retrato();
             auto r = a.Novo();
             EXPECT_THROW(r->ChaveExiste(ChaveTiraluz), ErroRegistro);
             EXPECT_THROW(r->AbreChave(ChaveTiraluz, false), ErroRegistro);
             // Even permission to create must not turn a damaged key into a fresh empty one, which
             // would lose what was there.
             EXPECT_THROW(r->AbreChave(ChaveTiraluz, true), ErroRegistro);
             EXPECT_THROW(r->ApagaChave(ChaveTiraluz), ErroRegistro);
             EXPECT_EQ(r->Local(ChaveTiraluz), local);
             EXPECT_EQ(a.Retrato(), antes);
         },
         true},
        {"danificado com a chave aberta: os valores levantam e nada muda",
         [](AdaptadorRegistro& a, const std::string& dano) {
             auto r = a.Novo();
             ASSERT_TRUE(r->AbreChave(ChaveTiraluz, true));
             r->EscreveInteiro(ValorFormatoVideo, 1);
             a.Danifica(dano);
             const std::string antes = a.Retrato();
             EXPECT_THROW(r->ValorExiste(ValorFormatoVideo), ErroRegistro);
             // This same object wrote 1 before the damage, so answering from a remembered value
             // fails the rule; each access must meet the store's present state.
             EXPECT_THROW(r->LeInteiro(ValorFormatoVideo), ErroRegistro);
             EXPECT_THROW(r->LeBooleano(ValorFormatoVideo), ErroRegistro);
             // Never written: in a sound store this would read as "", but damage must not pass for
             // absence.
             EXPECT_THROW(r->LeTexto(ValorDiretorio), ErroRegistro);
             EXPECT_THROW(r->EscreveTexto(ValorDiretorio, "/x"), ErroRegistro);
             EXPECT_THROW(r->EscreveInteiro(ValorFormatoVideo, 0), ErroRegistro);
             EXPECT_EQ(a.Retrato(), antes);
         },
         true},
    };
    return regras;
}

// Calls cria once per ordinary rule, and for a damage rule once for the list and once per name.
// With three damages, the ten ordinary rules and two damage rules take 10 + 2 * (1 + 3) = 18
// adapters. An empty list means the damage rules check nothing.
inline void ConfereRegrasRegistro(const std::function<std::unique_ptr<AdaptadorRegistro>()>& cria) {
    for (const auto& regra : RegrasRegistro()) {
        SCOPED_TRACE(regra.Descricao);
        if (!regra.PorDano) {
            // The temporary adapter lives until the end of this statement, so it is there for the
            // whole rule and gone before the next one.
            regra.Confere(*cria(), "");
            continue;
        }
        // Danos() returns its vector by value, which the loop keeps alive after the adapter that
        // made it is gone; a reference into that adapter would dangle.
        for (const std::string& dano : cria()->Danos()) {
            SCOPED_TRACE(dano);
            regra.Confere(*cria(), dano);
        }
    }
}

}  // namespace tz::teste
