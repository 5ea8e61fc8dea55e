/*
 * Keeps a registry in memory for tests, as a map from root and normalised key name to that key's
 * values. AbreChave picks the key under the current root, and the methods that read and write
 * values reach it through Aberta. An object holds only the open key's name and looks it up at each
 * use, so it notices when another object on the same store has deleted the key. The store's
 * failure switches are tested before the store is changed.
 */
#include "platform/null/RegistroNulo.h"

namespace tz {

// Backslashes go from both ends but stay inside: "\Software\Tz\" becomes "software\tz", and a name
// of backslashes alone becomes empty.
std::string ArmazemRegistro::Normaliza(const std::string& nome) {
    std::string r;
    for (char c : nome) r += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    while (!r.empty() && r.front() == '\\') r.erase(r.begin());
    while (!r.empty() && r.back() == '\\') r.pop_back();
    return r;
}

ArmazemRegistro::Valores& ArmazemRegistro::Chave(ChaveRaiz raiz, const std::string& nome) {
    return Chaves[{raiz, Normaliza(nome)}];
}

bool ArmazemRegistro::Existe(ChaveRaiz raiz, const std::string& nome) const {
    return Chaves.count({raiz, Normaliza(nome)}) != 0;
}

void RegistroNulo::VerificaAcesso() const {
    if (armazem_.FalhaAcesso) throw ErroRegistro("Não foi possível acessar o registro");
}

void RegistroNulo::DefineRaiz(ChaveRaiz raiz) {
    raiz_ = raiz;
    // The open name is relative to the root, so it cannot outlive a change of root.
    aberta_.clear();
}

// A refused or failed call leaves the previously opened key open, since aberta_ is set last.
bool RegistroNulo::AbreChave(const std::string& chave, bool podeCriar) {
    VerificaAcesso();
    const std::string nome = ArmazemRegistro::Normaliza(chave);
    if (nome.empty()) return false;
    if (!armazem_.Existe(raiz_, nome)) {
        if (!podeCriar || armazem_.RecusaCriar) return false;
        // Called for its side effect: the lookup inserts the key with no values. Its parent keys
        // get no entries of their own.
        armazem_.Chave(raiz_, nome);
    }
    aberta_ = nome;
    return true;
}

bool RegistroNulo::ChaveExiste(const std::string& chave) {
    VerificaAcesso();
    return armazem_.Existe(raiz_, chave);
}

bool RegistroNulo::ApagaChave(const std::string& chave) {
    VerificaAcesso();
    const std::string nome = ArmazemRegistro::Normaliza(chave);
    if (nome.empty()) return false;
    bool apagou = false;
    // The key's subkeys go with it.
    for (auto it = armazem_.Chaves.begin(); it != armazem_.Chaves.end();) {
        // The added backslash keeps siblings apart: deleting "a\b" takes "a\b\c" but leaves
        // "a\bc".
        const std::string& n = it->first.second;
        if (it->first.first == raiz_ &&
            (n == nome || n.compare(0, nome.size() + 1, nome + "\\") == 0)) {
            it = armazem_.Chaves.erase(it);
            apagou = true;
        } else {
            ++it;
        }
    }
    if (apagou && (aberta_ == nome || aberta_.compare(0, nome.size() + 1, nome + "\\") == 0))
        aberta_.clear();
    return apagou;
}

std::string RegistroNulo::Local(const std::string& chave) {
    static constexpr const char* raizes[] = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                             "HKEY_USERS"};
    size_t inicio = chave.find_first_not_of('\\');
    if (inicio == std::string::npos) return {};
    size_t fim = chave.find_last_not_of('\\');
    // The root's numeric value is the index, so the table must follow the order of ChaveRaiz. The
    // key keeps its letter case here: "\A\B\" gives inicio 1 and fim 3, hence "A\B".
    return std::string(raizes[static_cast<int>(raiz_)]) + "\\" +
           chave.substr(inicio, fim - inicio + 1);
}

ArmazemRegistro::Valores& RegistroNulo::Aberta(const std::string& nome) {
    VerificaAcesso();
    // find, not operator[], so that a key deleted meanwhile raises an error and is not created
    // again.
    auto it = armazem_.Chaves.find({raiz_, aberta_});
    if (aberta_.empty() || it == armazem_.Chaves.end()) {
        throw ErroRegistro("Nenhuma chave aberta para o valor '" + nome + "'");
    }
    return it->second;
}

bool RegistroNulo::ValorExiste(const std::string& nome) {
    VerificaAcesso();
    if (aberta_.empty()) return false;
    auto it = armazem_.Chaves.find({raiz_, aberta_});
    return it != armazem_.Chaves.end() && it->second.count(nome) != 0;
}

int32_t RegistroNulo::LeInteiro(const std::string& nome) {
    ArmazemRegistro::Valores& v = Aberta(nome);
    auto it = v.find(nome);
    // A missing number is an error, whereas LeTexto answers a missing value with an empty text.
    if (it == v.end()) throw ErroRegistro("Falha ao ler o valor '" + nome + "'");
    if (!std::holds_alternative<int32_t>(it->second))
        throw ErroValorRegistro("O valor '" + nome + "' não é um número");
    return std::get<int32_t>(it->second);
}

bool RegistroNulo::LeBooleano(const std::string& nome) {
    return LeInteiro(nome) != 0;
}

std::string RegistroNulo::LeTexto(const std::string& nome) {
    ArmazemRegistro::Valores& v = Aberta(nome);
    auto it = v.find(nome);
    if (it == v.end()) return {};
    if (!std::holds_alternative<std::string>(it->second)) {
        throw ErroRegistro("Falha ao ler o valor '" + nome + "'");
    }
    return std::get<std::string>(it->second);
}

void RegistroNulo::Escreve(const std::string& nome, ArmazemRegistro::Valor v) {
    ArmazemRegistro::Valores& valores = Aberta(nome);
    // With both switches set, the general write error wins over the full disk. Either way the old
    // value stays.
    if (armazem_.FalhaGravacao) throw ErroRegistro("Falha ao gravar o valor '" + nome + "'");
    if (armazem_.DiscoCheio)
        throw ErroRegistroDiscoCheio("Falha ao gravar o valor '" + nome + "': disco cheio");
    valores[nome] = std::move(v);
}

void RegistroNulo::EscreveInteiro(const std::string& nome, int32_t valor) {
    Escreve(nome, valor);
}

void RegistroNulo::EscreveBooleano(const std::string& nome, bool valor) {
    // Stored as a number, so LeInteiro reads it too.
    Escreve(nome, valor ? 1 : 0);
}

void RegistroNulo::EscreveTexto(const std::string& nome, const std::string& valor) {
    Escreve(nome, valor);
}

}  // namespace tz
