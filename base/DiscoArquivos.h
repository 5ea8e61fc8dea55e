#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tz {

// The disc's file system: one interface over the places a disc can be (a folder, an ISO 9660
// image, a CD image or drive). Names inside a disc are relative to its root, with '/' between
// components, spelt exactly as the disc lists them ("" is the root); the lookup without regard
// to case is Procura's.

enum class TipoEntrada { Nenhuma, Arquivo, Pasta };

struct EntradaDisco {
    std::string Nome;
    TipoEntrada Tipo = TipoEntrada::Nenhuma;
};

// One file of a disc opened for reading. Used by one thread at a time; several may be open at
// once on several threads.
class ArquivoDisco {
  public:
    virtual ~ArquivoDisco() = default;
    // Up to n bytes from the current position; fewer at the end of the file or on a read
    // error, which Falhou then tells.
    virtual size_t Le(void* destino, size_t n) = 0;
    // To an absolute position in [0, Tamanho()]; false, and nothing moved, outside it.
    virtual bool Posiciona(int64_t posicao) = 0;
    virtual int64_t Posicao() const = 0;
    virtual int64_t Tamanho() const = 0;
    virtual bool Falhou() const = 0;
};

// An audio track of a disc: its number on the disc and its length in stereo sample frames at
// DiscoArquivos::TaxaFaixas.
struct FaixaAudio {
    int Numero = 0;
    int64_t Quadros = 0;
};

// Folds ASCII and the Latin-1 letters (U+00C0..U+00DE but the multiplication sign), the
// letters of Portuguese names, written in UTF-8: names equal after this are the same name for
// the disc's purposes.
inline std::string DobraNome(const std::string& s) {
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

// The name an audio track shows as in a disc's root, as a system shows an audio CD's tracks:
// "Track07.cda". Not in the root's listing; opened, it reads as a wave file of the track.
inline std::string NomeFaixaAudio(int numero) {
    const char d[3] = {char('0' + numero / 10 % 10), char('0' + numero % 10), 0};
    return std::string("Track") + d + ".cda";
}
// The track a name gives ("track07.cda" as well), 0 for any other name.
inline int NumeroFaixaAudio(const std::string& nome) {
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    if (nome.size() != 11 || DobraNome(nome.substr(0, 5)) != "track" ||
        DobraNome(nome.substr(7)) != ".cda" || !digito(nome[5]) || !digito(nome[6]))
        return 0;
    return (nome[5] - '0') * 10 + (nome[6] - '0');
}

// The components of a name with '/' between them, empty ones left out.
inline std::vector<std::string> ComponentesNome(const std::string& caminho) {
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

class DiscoArquivos {
  public:
    // The rate of the audio tracks' samples: a CD's.
    static constexpr int TaxaFaixas = 44100;

    virtual ~DiscoArquivos() = default;

    virtual TipoEntrada Tipo(const std::string& nome) const = 0;
    // A folder's entries (no "." or ".."); empty when it is no folder.
    virtual std::vector<EntradaDisco> Lista(const std::string& pasta) const = 0;
    // Null when it is no file or cannot be opened.
    virtual std::unique_ptr<ArquivoDisco> Abre(const std::string& nome) const = 0;
    // The audio tracks, by number; a disc without any has none.
    virtual std::vector<FaixaAudio> Faixas() const { return {}; }
    // Interleaved stereo 16-bit frames of track `faixa` from frame `inicio`; how many came.
    // Fewer than asked before the track's end means a read error.
    virtual size_t LeAmostras(int /*faixa*/, int64_t /*inicio*/, int16_t* /*destino*/,
                              size_t /*quadros*/) const {
        return 0;
    }

    // The name as the disc spells it, each component found without regard to case; the
    // exact name wins, then the first in sorted order. Components past the first missing one
    // are kept as given.
    virtual std::string Procura(const std::string& nome) const {
        std::string atual;
        bool achando = true;
        for (const std::string& parte : ComponentesNome(nome)) {
            std::string achado = parte;
            if (achando) achando = AchaEm(atual, parte, achado);
            atual += (atual.empty() ? "" : "/") + achado;
        }
        return atual;
    }

  private:
    bool AchaEm(const std::string& pasta, const std::string& nome, std::string& achado) const {
        if (Tipo(pasta.empty() ? nome : pasta + "/" + nome) != TipoEntrada::Nenhuma) return true;
        const std::string alvo = DobraNome(nome);
        bool ok = false;
        for (const EntradaDisco& e : Lista(pasta)) {
            if (DobraNome(e.Nome) == alvo && (!ok || e.Nome < achado)) {
                achado = e.Nome;
                ok = true;
            }
        }
        return ok;
    }
};

// A file of this machine's file system.
class ArquivoLocal : public ArquivoDisco {
  public:
    // Null when it is no regular file or cannot be opened: a pipe or a device in a file's
    // place would block the reader or never end.
    static std::unique_ptr<ArquivoLocal> Abre(const std::filesystem::path& caminho) {
        std::error_code erro;
        if (!std::filesystem::is_regular_file(caminho, erro)) return nullptr;
        std::FILE* f = std::fopen(caminho.c_str(), "rb");
        if (f == nullptr) return nullptr;
        return std::unique_ptr<ArquivoLocal>(new ArquivoLocal(f));
    }
    ~ArquivoLocal() override { std::fclose(arquivo_); }
    ArquivoLocal(const ArquivoLocal&) = delete;
    ArquivoLocal& operator=(const ArquivoLocal&) = delete;

    size_t Le(void* destino, size_t n) override {
        if (n == 0) return 0;
        const size_t lidos = std::fread(destino, 1, n, arquivo_);
        if (lidos < n && std::ferror(arquivo_)) falhou_ = true;
        return lidos;
    }
    bool Posiciona(int64_t posicao) override {
        if (posicao < 0 || posicao > tamanho_) return false;
        return std::fseek(arquivo_, posicao, SEEK_SET) == 0;
    }
    int64_t Posicao() const override { return std::ftell(arquivo_); }
    int64_t Tamanho() const override { return tamanho_; }
    bool Falhou() const override { return falhou_; }

  private:
    explicit ArquivoLocal(std::FILE* f) : arquivo_(f) {
        if (std::fseek(arquivo_, 0, SEEK_END) == 0) tamanho_ = std::ftell(arquivo_);
        if (tamanho_ < 0) tamanho_ = 0;
        std::fseek(arquivo_, 0, SEEK_SET);
    }
    std::FILE* arquivo_;
    int64_t tamanho_ = 0;
    bool falhou_ = false;
};

// A disc in a folder of this machine: today's layout and the default. A folder's audio tracks
// are its track files (in its "cdaudio" folder), read by the CD device's file decoder, so it
// lists no sample tracks.
class DiscoPasta : public DiscoArquivos {
  public:
    explicit DiscoPasta(std::filesystem::path raiz) : raiz_(std::move(raiz)) {}

    TipoEntrada Tipo(const std::string& nome) const override {
        std::error_code erro;
        const auto s = std::filesystem::status(Caminho(nome), erro);
        if (std::filesystem::is_directory(s)) return TipoEntrada::Pasta;
        if (std::filesystem::exists(s)) return TipoEntrada::Arquivo;
        // A dangling link still names the entry.
        return std::filesystem::exists(std::filesystem::symlink_status(Caminho(nome), erro))
                   ? TipoEntrada::Arquivo
                   : TipoEntrada::Nenhuma;
    }
    std::vector<EntradaDisco> Lista(const std::string& pasta) const override {
        std::vector<EntradaDisco> r;
        std::error_code erro;
        const std::filesystem::path p = Caminho(pasta);
        std::filesystem::directory_iterator it(p.empty() ? std::filesystem::path(".") : p, erro);
        for (std::filesystem::directory_iterator fim; !erro && it != fim; it.increment(erro)) {
            std::error_code e;
            r.push_back({it->path().filename().string(),
                         it->is_directory(e) ? TipoEntrada::Pasta : TipoEntrada::Arquivo});
        }
        return r;
    }
    std::unique_ptr<ArquivoDisco> Abre(const std::string& nome) const override {
        return ArquivoLocal::Abre(Caminho(nome));
    }

  private:
    std::filesystem::path Caminho(const std::string& nome) const {
        return nome.empty() ? raiz_ : raiz_ / nome;
    }
    std::filesystem::path raiz_;
};

// Where the discs that are no folders appear among this machine's paths: a disc image or
// drive opened by a program is mounted at its own path, so that "/home/ana/tiraluz.iso/GE/x"
// names a file inside the image, and every reader that is handed a disc's path reads it
// through this table. Paths under no mount are this machine's files. The one table of the
// process, as the system's own mount table is; each mount lasts as long as its handle.
class MontagensDisco {
  public:
    struct Local {
        std::shared_ptr<const DiscoArquivos> Disco;
        std::string Raiz;      // the mount's path, as mounted
        std::string Relativo;  // the name inside the disc
    };

    class Montagem {
      public:
        ~Montagem() { MontagensDisco::Desmonta(chave_); }
        Montagem(const Montagem&) = delete;
        Montagem& operator=(const Montagem&) = delete;
        const std::string& Raiz() const { return chave_; }

      private:
        friend class MontagensDisco;
        explicit Montagem(std::string chave) : chave_(std::move(chave)) {}
        std::string chave_;
    };

    // Mounts `disco` at `caminho` (replacing what was mounted there).
    static std::unique_ptr<Montagem> Monta(const std::string& caminho,
                                           std::shared_ptr<const DiscoArquivos> disco) {
        std::string chave = Normaliza(caminho);
        std::lock_guard<std::mutex> trava(Tabela().trava);
        Tabela().discos[chave] = std::move(disco);
        return std::unique_ptr<Montagem>(new Montagem(std::move(chave)));
    }

    // The mounted disc that holds `caminho`, and the name inside it.
    static std::optional<Local> Acha(const std::string& caminho) {
        auto& t = Tabela();
        std::lock_guard<std::mutex> trava(t.trava);
        if (t.discos.empty()) return std::nullopt;
        const std::string c = Normaliza(caminho);
        for (const auto& [raiz, disco] : t.discos) {
            if (c.size() < raiz.size() || c.compare(0, raiz.size(), raiz) != 0) continue;
            if (c.size() == raiz.size()) return Local{disco, raiz, ""};
            if (c[raiz.size()] == '/') return Local{disco, raiz, c.substr(raiz.size() + 1)};
        }
        return std::nullopt;
    }

  private:
    struct Tabela_ {
        std::mutex trava;
        std::map<std::string, std::shared_ptr<const DiscoArquivos>> discos;
    };
    static Tabela_& Tabela() {
        static Tabela_ t;
        return t;
    }
    static void Desmonta(const std::string& chave) {
        std::lock_guard<std::mutex> trava(Tabela().trava);
        Tabela().discos.erase(chave);
    }
    // Absolute, without "." and "..", without a trailing separator.
    static std::string Normaliza(const std::string& caminho) {
        std::error_code erro;
        std::filesystem::path p = std::filesystem::absolute(caminho, erro);
        if (erro) p = caminho;
        std::string s = p.lexically_normal().string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
};

// A disc's file by its path: inside a mounted disc, else on this machine. Null when it is no
// file or cannot be opened.
inline std::unique_ptr<ArquivoDisco> AbreArquivoDisco(const std::string& caminho) {
    if (auto m = MontagensDisco::Acha(caminho)) return m->Disco->Abre(m->Relativo);
    return ArquivoLocal::Abre(caminho);
}

inline TipoEntrada TipoArquivoDisco(const std::string& caminho) {
    if (auto m = MontagensDisco::Acha(caminho)) return m->Disco->Tipo(m->Relativo);
    return DiscoPasta("").Tipo(caminho);
}

inline bool EhArquivoDisco(const std::string& caminho) {
    return TipoArquivoDisco(caminho) == TipoEntrada::Arquivo;
}

inline bool EhPastaDisco(const std::string& caminho) {
    return TipoArquivoDisco(caminho) == TipoEntrada::Pasta;
}

inline std::vector<EntradaDisco> ListaPastaDisco(const std::string& caminho) {
    if (auto m = MontagensDisco::Acha(caminho)) return m->Disco->Lista(m->Relativo);
    return DiscoPasta("").Lista(caminho);
}

}  // namespace tz
