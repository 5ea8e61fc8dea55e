#include "platform/sound/EscritorWave.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/sound/ErroArquivo.h"

namespace tz {

namespace {

// The RIFF sizes are 32-bit: past this many bytes of samples a header can no longer count them.
constexpr uint64_t MaximoDados = 0xFFFFFFFFull - 36 - 1;

void Poe16(uint8_t* p, uint32_t x) {
    p[0] = uint8_t(x);
    p[1] = uint8_t(x >> 8);
}
void Poe32(uint8_t* p, uint32_t x) {
    Poe16(p, x & 0xFFFF);
    Poe16(p + 2, x >> 16);
}

}  // namespace

EscritorWave::~EscritorWave() {
    Fecha();
}

bool EscritorWave::Abre(const std::string& caminho, uint16_t canais, uint32_t taxa, uint16_t bits) {
    Fecha();
    caminho_ = caminho;
    canais_ = canais;
    taxa_ = taxa;
    bits_ = bits;
    bloco_ = uint16_t(canais * ((bits + 7) / 8));
    dados_ = 0;
    falhou_ = false;
    erro_.clear();
    errno = 0;
    // Read as well: a file taken from its folder is copied back from what it holds.
    arquivo_ = std::fopen(caminho.c_str(), "w+b");
    if (!arquivo_) {
        Falha(true, errno);
        return false;
    }
    // No buffer of the library's own: every write reaches the system at once, and the header
    // goes in one piece, so that its two sizes always agree.
    std::setvbuf(arquivo_, nullptr, _IONBF, 0);
    if (!GravaCabecalho()) {
        Falha(true, errno);
        std::fclose(arquivo_);
        arquivo_ = nullptr;
        // An empty file is no wave: what we made goes again (never a device such as /dev/full).
        std::error_code e;
        if (std::filesystem::is_regular_file(caminho, e)) std::filesystem::remove(caminho, e);
        return false;
    }
    return true;
}

bool EscritorWave::GravaCabecalho() {
    uint8_t c[TamanhoCabecalho] = {'R', 'I', 'F', 'F', 0,   0,   0,   0, 'W', 'A', 'V',
                                   'E', 'f', 'm', 't', ' ', 0,   0,   0, 0,   0,   0,
                                   0,   0,   0,   0,   0,   0,   0,   0, 0,   0,   0,
                                   0,   0,   0,   'd', 'a', 't', 'a', 0, 0,   0,   0};
    const uint32_t dados = uint32_t(dados_.load());
    Poe32(c + 4, 36 + dados + dados % 2);
    Poe32(c + 16, 16);
    Poe16(c + 20, 1);  // PCM
    Poe16(c + 22, canais_);
    Poe32(c + 24, taxa_);
    Poe32(c + 28, taxa_ * bloco_);
    Poe16(c + 32, bloco_);
    Poe16(c + 34, bits_);
    Poe32(c + 40, dados);
    errno = 0;
    if (std::fseek(arquivo_, 0, SEEK_SET) != 0) return false;
    if (std::fwrite(c, 1, sizeof c, arquivo_) != sizeof c) return false;
    return std::fseek(arquivo_, long(TamanhoCabecalho + dados), SEEK_SET) == 0;
}

bool EscritorWave::Acrescenta(std::span<const uint8_t> amostras) {
    if (!arquivo_ || falhou_) return false;
    size_t n = amostras.size() - amostras.size() % bloco_;
    bool cabe = true;
    if (dados_ + n > MaximoDados) {
        n = size_t(MaximoDados - dados_);
        n -= n % bloco_;
        cabe = false;
    }
    errno = 0;
    const size_t escritos = n > 0 ? std::fwrite(amostras.data(), 1, n, arquivo_) : 0;
    const int codigo = errno;
    // What did reach the disc is the child's too: the header counts its whole frames.
    dados_ += escritos - escritos % bloco_;
    if (escritos > 0 && !GravaCabecalho()) {
        Falha(false, errno);
        return false;
    }
    if (escritos < n) {
        Falha(false, codigo);
        return false;
    }
    if (!ConfereNaPasta()) return false;
    if (!cabe) {
        falhou_ = true;
        erro_ = "A gravação \"" + caminho_ +
                "\" parou: chegou ao tamanho máximo de um arquivo de som. O que foi gravado até "
                "aqui está guardado.";
        return false;
    }
    return true;
}

bool EscritorWave::Fecha() {
    if (!arquivo_) return true;
    bool ok = true;
    errno = 0;
    // A data chunk of odd length ends with a pad byte, outside its count.
    if (!falhou_ && dados_ % 2 != 0 && std::fputc(0, arquivo_) == EOF) {
        Falha(false, errno);
        ok = false;
    }
    if (std::fclose(arquivo_) != 0 && ok) {
        Falha(false, errno);
        ok = false;
    }
    arquivo_ = nullptr;
    return ok;
}

namespace {

std::filesystem::path PastaDe(const std::string& caminho) {
    const auto pasta = std::filesystem::path(caminho).parent_path();
    return pasta.empty() ? std::filesystem::path(".") : pasta;
}

bool PastaExiste(const std::string& caminho) {
    std::error_code e;
    return std::filesystem::is_directory(PastaDe(caminho), e);
}

}  // namespace

std::string EscritorWave::Parou(const std::string& motivo, bool guardado) const {
    return "A gravação \"" + caminho_ + "\" parou: " + motivo +
           (guardado ? ". O que foi gravado até aqui está guardado."
                     : ". O que foi gravado não pôde ser guardado.");
}

void EscritorWave::Falha(bool aoCriar, int codigo) {
    falhou_ = true;
    const std::string motivo = MotivoErroArquivo(codigo ? codigo : EIO);
    if (aoCriar)
        erro_ = "Não foi possível criar a gravação \"" + caminho_ + "\": " + motivo + ".";
    else if (!PastaExiste(caminho_))
        erro_ = Parou("a pasta \"" + PastaDe(caminho_).string() + "\" não existe mais", false);
    else
        erro_ = Parou(motivo, true);
}

// After each write: is the file still in a folder? One deleted (alone or with its folder) is
// kept by the system only while it is open, and goes when it is closed.
bool EscritorWave::ConfereNaPasta() {
    struct stat st {};
    if (::fstat(::fileno(arquivo_), &st) != 0 || st.st_nlink > 0) return true;
    falhou_ = true;
    const std::string pasta = PastaDe(caminho_).string();
    if (!PastaExiste(caminho_))
        erro_ = Parou("a pasta \"" + pasta + "\" não existe mais", false);
    else
        erro_ = Parou("o arquivo foi apagado da pasta \"" + pasta + "\"", Repoe());
    return false;
}

// Writes what the deleted file holds (a whole wave: its header is up to date) to its name
// again; never over a file that took the name meanwhile, and never half: a copy that fails
// goes again.
bool EscritorWave::Repoe() {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> copia(std::fopen(caminho_.c_str(), "wbx"),
                                                          &std::fclose);
    if (!copia) return false;
    std::vector<uint8_t> bloco(65536);
    uint64_t falta = TamanhoCabecalho + dados_;
    bool ok = std::fseek(arquivo_, 0, SEEK_SET) == 0;
    while (ok && falta > 0) {
        const size_t n = size_t(std::min<uint64_t>(falta, bloco.size()));
        ok = std::fread(bloco.data(), 1, n, arquivo_) == n &&
             std::fwrite(bloco.data(), 1, n, copia.get()) == n;
        falta -= n;
    }
    if (ok && dados_ % 2 != 0) ok = std::fputc(0, copia.get()) != EOF;
    ok = std::fclose(copia.release()) == 0 && ok;
    std::error_code e;
    if (!ok) std::filesystem::remove(caminho_, e);
    return ok;
}

}  // namespace tz
