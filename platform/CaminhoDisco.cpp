#include "platform/CaminhoDisco.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tz {

namespace fs = std::filesystem;

namespace {

// Folds ASCII and the Latin-1 letters (U+00C0..U+00DE but the multiplication sign), the
// letters of Portuguese names, written in UTF-8.
std::string Dobra(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            r += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            r += static_cast<char>(c);
            // U+00C0..U+00DE are C3 80..C3 9E; the lower case letters are 0x20 further.
            r += static_cast<char>((d >= 0x80 && d <= 0x9E && d != 0x97) ? d + 0x20 : d);
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

std::vector<std::string> Componentes(const std::string& caminho) {
    std::vector<std::string> partes;
    std::string atual;
    for (char c : caminho) {
        if (c == '/') {
            if (!atual.empty()) partes.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.empty()) partes.push_back(atual);
    return partes;
}

bool Existe(const fs::path& p) {
    std::error_code e;
    return fs::exists(fs::symlink_status(p, e)) || fs::exists(p, e);
}

// The entry of `pasta` whose name folds like `nome`; the exact name wins, then the first in
// sorted order so that the answer does not depend on the directory's order.
bool Acha(const fs::path& pasta, const std::string& nome, std::string& achado) {
    if (Existe(pasta / nome)) {
        achado = nome;
        return true;
    }
    const std::string alvo = Dobra(nome);
    std::error_code e;
    fs::directory_iterator it(pasta.empty() ? fs::path(".") : pasta, e);
    if (e) return false;
    bool ok = false;
    for (const fs::directory_entry& entrada : it) {
        const std::string n = entrada.path().filename().string();
        if (Dobra(n) == alvo && (!ok || n < achado)) {
            achado = n;
            ok = true;
        }
    }
    return ok;
}

}  // namespace

std::string CaminhoDisco::Barras(const std::string& caminho) {
    std::string r = caminho;
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

bool CaminhoDisco::MesmoNome(const std::string& a, const std::string& b) {
    return Dobra(a) == Dobra(b);
}

std::string CaminhoDisco::Resolve(const std::string& caminho) {
    const std::string barras = Barras(caminho);
    if (barras.empty()) return barras;
    const bool absoluto = barras.front() == '/';
    fs::path atual = absoluto ? fs::path("/") : fs::path();
    bool achando = true;
    for (const std::string& parte : Componentes(barras)) {
        std::string nome = parte;
        if (achando && parte != "." && parte != "..") achando = Acha(atual, parte, nome);
        atual /= nome;
    }
    std::string r = atual.string();
    // A trailing separator names a folder: keep it, DiretorioPrograma-style names rely on it.
    if (barras.back() == '/' && (r.empty() || r.back() != '/')) r += '/';
    return r;
}

std::string CaminhoDisco::ResolvePrograma(const std::string& caminho) {
    const std::string r = Resolve(caminho);
    if (Existe(r)) return r;
    const std::string barras = Barras(caminho);
    if (barras.size() > 4 && Dobra(barras.substr(barras.size() - 4)) == ".exe") {
        const std::string sem = Resolve(barras.substr(0, barras.size() - 4));
        if (Existe(sem)) return sem;
    }
    return r;
}

}  // namespace tz
