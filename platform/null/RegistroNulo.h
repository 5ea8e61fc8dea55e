#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "platform/Registro.h"

namespace tz {

// The registry of a test: keys by root and name (without regard to ASCII case), each with its
// values. Several registry objects share one store, as the programs' objects share the real
// registry. The switches make the next operations fail, to reach the programs' error paths.
struct ArmazemRegistro {
    using Valor = std::variant<int32_t, std::string>;
    using Valores = std::map<std::string, Valor>;
    std::map<std::pair<ChaveRaiz, std::string>, Valores> Chaves;

    // Every operation raises ErroRegistro (the store cannot be reached).
    bool FalhaAcesso = false;
    // AbreChave cannot create a missing key (it returns false).
    bool RecusaCriar = false;
    // Writes raise ErroRegistro; or ErroRegistroDiscoCheio, as on a full disk.
    bool FalhaGravacao = false;
    bool DiscoCheio = false;

    // Test helpers: the values of a key, created when missing; whether it exists.
    Valores& Chave(ChaveRaiz raiz, const std::string& nome);
    bool Existe(ChaveRaiz raiz, const std::string& nome) const;
    // The key name as the store keeps it: no leading backslash, ASCII lower case.
    static std::string Normaliza(const std::string& nome);
};

class RegistroNulo : public Registro {
  public:
    explicit RegistroNulo(ArmazemRegistro& armazem) : armazem_(armazem) {}

    void DefineRaiz(ChaveRaiz raiz) override;
    bool AbreChave(const std::string& chave, bool podeCriar) override;
    void FechaChave() override { aberta_.clear(); }
    bool ChaveExiste(const std::string& chave) override;
    bool ApagaChave(const std::string& chave) override;
    // The key's full name as a registry editor shows it: HKEY_CURRENT_USER\SOFTWARE\...
    std::string Local(const std::string& chave) override;

    bool ValorExiste(const std::string& nome) override;
    int32_t LeInteiro(const std::string& nome) override;
    bool LeBooleano(const std::string& nome) override;
    std::string LeTexto(const std::string& nome) override;
    void EscreveInteiro(const std::string& nome, int32_t valor) override;
    void EscreveBooleano(const std::string& nome, bool valor) override;
    void EscreveTexto(const std::string& nome, const std::string& valor) override;

  private:
    void VerificaAcesso() const;
    ArmazemRegistro::Valores& Aberta(const std::string& nome);
    void Escreve(const std::string& nome, ArmazemRegistro::Valor v);

    ArmazemRegistro& armazem_;
    ChaveRaiz raiz_ = ChaveRaiz::HKEY_CURRENT_USER;
    std::string aberta_;  // normalised; empty when no key is open
};

}  // namespace tz
