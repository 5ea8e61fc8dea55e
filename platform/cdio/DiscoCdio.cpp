/*
 * Opens a game disc from a folder, an ISO image, a CD image or a drive, and serves its files and
 * audio tracks through one disc interface. The path's kind picks the disc class, which checks the
 * root directories, fills a folder index and sets a sector reader. An open then looks the name up
 * in the index and gives a file that reads sectors in batches, or, for an audio track's name, a
 * wave file made up as it is read. Open files hold the disc by shared pointer, so its device
 * outlasts them. Reads and folder listings on one libcdio handle take the same mutex, because they
 * move shared state in it.
 */
#include "platform/cdio/DiscoCdio.h"

#include <cdio/cdio.h>
#include <cdio/iso9660.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"
#include "platform/cdio/FolhaCue.h"
#include "platform/cdio/IndiceIso.h"

namespace tz {

namespace {

constexpr uint32_t BytesSetor = ISO_BLOCKSIZE;               // a data sector's user bytes
constexpr uint32_t BytesSetorAudio = CDIO_CD_FRAMESIZE_RAW;  // an audio sector
constexpr uint32_t QuadrosSetorAudio = BytesSetorAudio / 4;  // 588 stereo frames
constexpr uint32_t SetoresLote = 32;                         // read at a time

// libcdio reports what it does not like on standard error; the program says it its own way.
void Silencioso(cdio_log_level_t, const char*) {}
// The log handler is global to libcdio, so it is set once per process. AbreDiscoImagem calls this
// before its first use of the library, which keeps messages from the open itself quiet too.
void CalaCdio() {
    static std::once_flag uma;
    std::call_once(uma, [] { cdio_log_set_handler(Silencioso); });
}

// Works byte by byte and serves only to compare extensions, so ".CUE" matches ".cue". The cast to
// unsigned char matters: std::tolower is undefined for the negative values a plain char may hold
// in accented names.
std::string Minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Little-endian whatever the host's order, and with no alignment needed: the bytes 14 00 00 00
// (hex) give 20. ISO 9660 stores these numbers in both orders, little-endian first, so callers
// point at the first half.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads a data track's 2048-byte sectors; the source locks what it shares between threads.
class LeitorSetores {
  public:
    virtual ~LeitorSetores() = default;
    // All or nothing: true means that `destino` received n whole sectors, so it must have room for
    // n * 2048 bytes. After false its contents are not to be used.
    virtual bool Le(uint32_t setor, uint32_t n, uint8_t* destino) const = 0;
};

// A file of a known size whose reader keeps its own place.
class ArquivoComPosicao : public ArquivoDisco {
  public:
    // The end itself is a valid place, where a read gives 0 bytes. A place outside the file is
    // refused and leaves the current one as it was.
    bool Posiciona(int64_t posicao) override {
        if (posicao < 0 || posicao > tamanho_) return false;
        posicao_ = posicao;
        return true;
    }
    int64_t Posicao() const override { return posicao_; }
    int64_t Tamanho() const override { return tamanho_; }
    bool Falhou() const override { return falhou_; }

  protected:
    int64_t tamanho_ = 0;
    int64_t posicao_ = 0;
    // Set by a read that could not get its bytes, and not cleared by a later seek or read. It
    // tells a short count caused by an error from one caused by the end of the file.
    bool falhou_ = false;
};

// A file of an ISO file system, read through its sectors a batch at a time: the engine's
// readers take a few bytes at a time.
class ArquivoSetores : public ArquivoComPosicao {
  public:
    // `disco` is kept while the file is open: the sectors may be read through its device.
    ArquivoSetores(std::shared_ptr<const void> disco, std::shared_ptr<const LeitorSetores> fonte,
                   uint32_t setor, uint32_t tamanho)
        : disco_(std::move(disco)), fonte_(std::move(fonte)), setor_(setor) {
        tamanho_ = tamanho;
    }

    // Goes from batch to batch until n bytes are copied, the file ends or a batch fails; bytes
    // already copied still count. Asking for 5000 bytes at 65000 in a 100000-byte file takes 536
    // from the batch that ends at 65536, then loads the next one for the other 4464.
    size_t Le(void* destino, size_t n) override {
        uint8_t* d = static_cast<uint8_t*>(destino);
        size_t lidos = 0;
        while (lidos < n && posicao_ < tamanho_) {
            if (!NoLote(posicao_) && !CarregaLote(posicao_)) {
                falhou_ = true;
                break;
            }
            const int64_t dentro = posicao_ - inicioLote_;
            // The smallest of what the caller still wants, what the batch still holds and what the
            // file still has. The last limit is needed because a batch is made of whole sectors,
            // so the padding after the file's last byte is in it.
            const size_t k = static_cast<size_t>(
                std::min<int64_t>({static_cast<int64_t>(n - lidos),
                                   static_cast<int64_t>(noLote_) - dentro, tamanho_ - posicao_}));
            std::memcpy(d + lidos, lote_.get() + dentro, k);
            lidos += k;
            posicao_ += static_cast<int64_t>(k);
        }
        return lidos;
    }

  private:
    bool NoLote(int64_t p) const {
        return p >= inicioLote_ && p < inicioLote_ + static_cast<int64_t>(noLote_);
    }
    // Expects p to be before the end of the file, or the subtraction for n would wrap. The batch
    // begins at the sector that holds p, so a seek backwards reloads from there.
    bool CarregaLote(int64_t p) {
        const uint32_t primeiro = static_cast<uint32_t>(p / BytesSetor);
        // Rounded up, so that a partly filled last sector counts: 5000 bytes take 3 sectors. A
        // batch therefore stops at the file's last sector and does not read into what follows it
        // on the disc.
        const uint32_t total = static_cast<uint32_t>((tamanho_ + BytesSetor - 1) / BytesSetor);
        const uint32_t n = std::min(SetoresLote, total - primeiro);
        // One buffer for the file's life, not filled before each read.
        if (!lote_) lote_ = std::make_unique_for_overwrite<uint8_t[]>(SetoresLote * BytesSetor);
        // The batch is declared empty before the read, since a failed read may leave the buffer
        // half overwritten. Otherwise NoLote could still accept the old range and serve mixed
        // bytes.
        noLote_ = 0;
        if (!fonte_->Le(setor_ + primeiro, n, lote_.get())) {
            inicioLote_ = 0;
            return false;
        }
        inicioLote_ = int64_t(primeiro) * BytesSetor;
        noLote_ = size_t(n) * BytesSetor;
        return true;
    }

    std::shared_ptr<const void> disco_;
    std::shared_ptr<const LeitorSetores> fonte_;
    uint32_t setor_;
    std::unique_ptr<uint8_t[]> lote_;
    size_t noLote_ = 0;  // bytes of the file in it
    int64_t inicioLote_ = 0;
};

// An audio track as a wave file: a 44-byte header, then its samples as the disc holds them.
class ArquivoFaixaWave : public ArquivoComPosicao {
  public:
    ArquivoFaixaWave(std::shared_ptr<const DiscoArquivos> disco, FaixaAudio faixa)
        : disco_(std::move(disco)), faixa_(faixa) {
        // A frame is two 16-bit samples, 4 bytes. A track of 75 sectors has 75 * 588 = 44100
        // frames, so 176400 data bytes and a file of 176444.
        const uint32_t dados = static_cast<uint32_t>(faixa_.Quadros * 4);
        // Writes the lowest byte first, as the wave format wants, on a host of either byte order.
        auto poe32 = [this](size_t i, uint32_t v) {
            for (int k = 0; k < 4; ++k) cabecalho_[i + k] = static_cast<uint8_t>(v >> (8 * k));
        };
        // The length is given because the text has zero bytes inside, where a string copy would
        // stop. Those four zeros are the RIFF size, filled in next.
        std::memcpy(cabecalho_.data(), "RIFF\0\0\0\0WAVEfmt ", 16);
        // The RIFF size leaves out its own 8 leading bytes, so of the 44 header bytes 36 count.
        poe32(4, 36 + dados);
        poe32(16, 16);
        // Two 16-bit fields go in one write, the first in the low half: the bytes come out as 01
        // 00 02 00. The write at offset 32 is packed the same way.
        poe32(20, 1 | (2u << 16));  // PCM, two channels
        poe32(24, DiscoArquivos::TaxaFaixas);
        poe32(28, DiscoArquivos::TaxaFaixas * 4);
        poe32(32, 4 | (16u << 16));  // 4 bytes a frame, 16 bits a sample
        std::memcpy(cabecalho_.data() + 36, "data", 4);
        poe32(40, dados);
        tamanho_ = 44 + int64_t(dados);
    }

    // A read may start and end anywhere, even inside the header or in the middle of a frame.
    // Header bytes are copied first, then the loop turns the byte position into a frame and asks
    // the disc for samples.
    size_t Le(void* destino, size_t n) override {
        uint8_t* d = static_cast<uint8_t*>(destino);
        size_t lidos = 0;
        while (lidos < n && posicao_ < tamanho_) {
            if (posicao_ < 44) {
                const size_t k = std::min(n - lidos, size_t(44 - posicao_));
                std::memcpy(d + lidos, cabecalho_.data() + posicao_, k);
                lidos += k;
                posicao_ += int64_t(k);
                continue;
            }
            const int64_t byte = posicao_ - 44;
            const int64_t quadro = byte / 4;
            // The extra frame covers a request that ends inside one. For 10 bytes at position 46,
            // byte is 2 and quadro 0, so (10 + 2) / 4 + 1 = 4 frames are asked for, 16 bytes, of
            // which 2 are skipped and 10 copied.
            const size_t quadros = static_cast<size_t>(std::min<int64_t>(
                faixa_.Quadros - quadro, int64_t((n - lidos + (byte % 4)) / 4 + 1)));
            amostras_.resize(quadros * 2);
            const size_t vieram = disco_->LeAmostras(faixa_.Numero, quadro, amostras_.data(),
                                                     std::min<size_t>(quadros, 16384));
            // No frames before the track's end is a read error, and leaving here keeps the loop
            // from turning without progress. Fewer frames than asked for are fine: the next turn
            // asks for the rest.
            if (vieram == 0) {
                falhou_ = true;
                break;
            }
            const size_t k = std::min(n - lidos, vieram * 4 - size_t(byte % 4));
            std::memcpy(d + lidos, reinterpret_cast<const uint8_t*>(amostras_.data()) + byte % 4,
                        k);
            lidos += k;
            posicao_ += int64_t(k);
        }
        return lidos;
    }

  private:
    std::shared_ptr<const DiscoArquivos> disco_;
    FaixaAudio faixa_;
    std::array<uint8_t, 44> cabecalho_{};
    std::vector<int16_t> amostras_;
};

// Whether the root directories that the volume descriptors (from sector 16 on) give lie on the
// disc: libiso9660 reads a root as large as its record claims.
bool RaizesCabem(const LeitorSetores& s, uint32_t setores) {
    // The walk ends at the terminator (type 255), at a sector that cannot be read or at one
    // without the "CD001" mark. One root outside the disc refuses the whole image, and so does the
    // lack of a primary descriptor.
    std::vector<uint8_t> d(BytesSetor);
    bool primario = false;
    // At most 32 descriptors are looked at, so an image with no terminator cannot keep the loop
    // going over the whole disc.
    for (uint32_t setor = 16; setor < 16 + 32; ++setor) {
        if (!s.Le(setor, 1, d.data()) || std::memcmp(d.data() + 1, "CD001", 5) != 0) break;
        if (d[0] == 255) break;
        // Only primary (1) and supplementary (2) descriptors carry a root directory record, at
        // byte 156. Joliet trees are announced by the supplementary kind, so their roots are
        // checked too.
        if (d[0] != 1 && d[0] != 2) continue;
        const uint8_t* r = d.data() + 156;
        const uint32_t extensao = U32(r + 2), tamanho = U32(r + 10);
        if (!IndiceIso::PastaCabe(extensao, tamanho, setores)) return false;
        primario = primario || d[0] == 1;
    }
    return primario;
}

// The registers of one directory, as libiso9660 lists them.
bool Registros(CdioList_t* lista, std::vector<IndiceIso::Registro>& saida) {
    // A null list means that the folder could not be read, which is told apart from an empty
    // folder: that one gives true and adds nothing.
    if (lista == nullptr) return false;
    for (CdioListNode_t* no = _cdio_list_begin(lista); no != nullptr;
         no = _cdio_list_node_next(no)) {
        const auto* s = static_cast<const iso9660_stat_t*>(_cdio_list_node_data(no));
        if (s == nullptr) continue;
        IndiceIso::Registro r;
        r.Nome = s->filename;
        r.Pasta = s->type == iso9660_stat_t::_STAT_DIR;
        // libcdio's answer has three states, yes, no and unknown; only a definite yes counts.
        r.RockRidge = s->rr.b3_rock == yep;
        r.Setor = static_cast<uint32_t>(s->lsn);
        r.Tamanho = s->size;
        saida.push_back(std::move(r));
    }
    // Freed after the loop, because each `s` points into the list.
    iso9660_filelist_free(lista);
    return true;
}

// The disc of files over an ISO index and a sector reader; the audio tracks come from the
// subclass.
class DiscoIndexado : public DiscoArquivos, public std::enable_shared_from_this<DiscoIndexado> {
  public:
    // The index is asked first, so a real file hides an audio track of the same name. Abre keeps
    // the same order, and the two must agree.
    TipoEntrada Tipo(const std::string& nome) const override {
        if (const auto e = indice_->Acha(nome)) return e->Tipo;
        return FaixaDoNome(nome) ? TipoEntrada::Arquivo : TipoEntrada::Nenhuma;
    }
    std::vector<EntradaDisco> Lista(const std::string& pasta) const override {
        return indice_->Lista(pasta);
    }
    // The index finds a whole name in one look, its cut level-1 spelling too.
    std::string Procura(const std::string& nome) const override {
        if (const auto n = indice_->Grafia(nome)) return *n;
        return DiscoArquivos::Procura(nome);
    }
    // A folder gives null, even if its name could also be read as a track's. The shared_from_this
    // calls require the disc to be owned by a shared_ptr already, as AbreDiscoImagem makes it.
    std::unique_ptr<ArquivoDisco> Abre(const std::string& nome) const override {
        const auto e = indice_->Acha(nome);
        if (e && e->Tipo == TipoEntrada::Arquivo && leitor_)
            return std::make_unique<ArquivoSetores>(shared_from_this(), leitor_, e->Setor,
                                                    e->Tamanho);
        if (!e)
            if (const auto f = FaixaDoNome(nome))
                return std::make_unique<ArquivoFaixaWave>(shared_from_this(), *f);
        return nullptr;
    }

  protected:
    // Exists from the start, even on a CD with audio tracks only, so the lookups above need no
    // null test. The reader below does stay null there.
    std::unique_ptr<IndiceIso> indice_ = std::make_unique<IndiceIso>();
    std::shared_ptr<const LeitorSetores> leitor_;

  private:
    std::optional<FaixaAudio> FaixaDoNome(const std::string& nome) const {
        const int n = NumeroFaixaAudio(nome);
        if (n == 0) return std::nullopt;
        // Matched by track number, not by position in the list: on a mixed disc whose track 1 is
        // data, the first audio entry is number 2.
        for (const FaixaAudio& f : Faixas())
            if (f.Numero == n) return f;
        return std::nullopt;
    }
};

// ---- ISO images

class SetoresIso : public LeitorSetores {
  public:
    // Takes over the handle and closes it in the destructor, hence no copies, which would close it
    // twice.
    explicit SetoresIso(iso9660_t* iso) : iso_(iso) {}
    ~SetoresIso() override { iso9660_close(iso_); }
    SetoresIso(const SetoresIso&) = delete;
    SetoresIso& operator=(const SetoresIso&) = delete;
    bool Le(uint32_t setor, uint32_t n, uint8_t* destino) const override {
        std::lock_guard<std::mutex> trava(trava_);
        // The library returns the bytes it read, so a partial read counts as a failure: 32 sectors
        // must give exactly 65536.
        return iso9660_iso_seek_read(iso_, destino, setor, n) == long(n) * BytesSetor;
    }
    iso9660_t* Iso() const { return iso_; }
    // For callers that use Iso() directly. Le takes this mutex itself and it is not recursive, so
    // Le must not be called while holding it.
    std::mutex& Trava() const { return trava_; }

  private:
    iso9660_t* iso_;
    mutable std::mutex trava_;
};

class DiscoIso : public DiscoIndexado {
  public:
    // Rock Ridge names live in the primary tree; Joliet names in a tree of their own. The
    // primary tree is read first; without Rock Ridge in it, the Joliet tree where there is
    // one; else the plain names.
    // Named apart from the files' Abre, which it would hide.
    bool AbreImagem(const std::string& caminho) {
        std::error_code erro;
        const auto bytes = std::filesystem::file_size(caminho, erro);
        if (erro) return false;
        // Only whole sectors count, so 5000 bytes give 2. The limit keeps a huge file from
        // wrapping to a small number in 32 bits.
        setores_ = static_cast<uint32_t>(std::min<uintmax_t>(bytes / BytesSetor, UINT32_MAX));
        iso9660_t* primario = iso9660_open_ext(caminho.c_str(), ISO_EXTENSION_ROCK_RIDGE);
        if (primario == nullptr) return false;
        // From here the shared pointer owns the handle, so each later return closes it unless the
        // index or the reader still holds it.
        auto setores = std::make_shared<SetoresIso>(primario);
        if (!RaizesCabem(*setores, setores_) || !LeIndice(*indice_, setores)) return false;
        bool joliet = false;
        if (!indice_->TemRockRidge()) {
            // A second handle on the same image, because the extensions are chosen when it is
            // opened. The Joliet index is built apart and replaces the first only once it has been
            // read, so a failure here leaves the plain names in use.
            if (iso9660_t* j = iso9660_open_ext(caminho.c_str(), ISO_EXTENSION_JOLIET)) {
                auto outros = std::make_shared<SetoresIso>(j);
                auto indice = std::make_unique<IndiceIso>();
                if (iso9660_ifs_get_joliet_level(j) > 0 && LeIndice(*indice, outros)) {
                    setores = outros;
                    indice_ = std::move(indice);
                    joliet = true;
                }
            }
        }
        leitor_ = setores;
        indice_->AceitaCortados(!joliet && !indice_->TemRockRidge());
        return true;
    }

  private:
    // The index reads its folders through the image as it is asked for them, among the
    // threads that read files: one at a time on the image.
    bool LeIndice(IndiceIso& indice, std::shared_ptr<SetoresIso> s) {
        // The function given to the index holds its own share of the image, so the handle stays
        // open for as long as the index can ask for a folder.
        return indice.Le(
            [s](const std::string& c, std::vector<IndiceIso::Registro>& r) {
                std::lock_guard<std::mutex> t(s->Trava());
                return Registros(iso9660_ifs_readdir(s->Iso(), c.c_str()), r);
            },
            setores_);
    }
    uint32_t setores_ = 0;
};

// ---- CD images and drives

class SetoresCD : public LeitorSetores {
  public:
    // Owns neither the handle nor the mutex; both belong to the DiscoCD, which has to outlive it.
    // An open ArquivoSetores ensures that by holding the disc as well as the reader.
    SetoresCD(CdIo_t* cd, std::mutex& trava) : cd_(cd), trava_(trava) {}
    bool Le(uint32_t setor, uint32_t n, uint8_t* destino) const override {
        std::lock_guard<std::mutex> trava(trava_);
        return cdio_read_data_sectors(cd_, destino, setor, BytesSetor, n) == DRIVER_OP_SUCCESS;
    }

  private:
    CdIo_t* cd_;
    std::mutex& trava_;
};

class DiscoCD : public DiscoIndexado {
  public:
    // Taken down in reverse order of creation: paranoia works on the drive and the drive on the
    // CdIo handle. The drive is closed by the variant that leaves that handle alone, so it is
    // destroyed once. The null tests cover an AbreCD that stopped halfway.
    ~DiscoCD() override {
        leitor_.reset();
        if (paranoia_ != nullptr) cdio_paranoia_free(paranoia_);
        if (unidade_ != nullptr) cdio_cddap_close_no_free_cdio(unidade_);
        if (cd_ != nullptr) cdio_destroy(cd_);
    }

    bool AbreCD(const std::string& caminho, bool unidade, std::string& erro) {
        // The driver the path names, which spares libcdio trying each of its own.
        const std::string ext = Minusculas(std::filesystem::path(caminho).extension().string());
        const driver_id_t driver = unidade         ? DRIVER_DEVICE
                                   : ext == ".toc" ? DRIVER_CDRDAO
                                   : ext == ".nrg" ? DRIVER_NRG
                                                   : DRIVER_BINCUE;
        cd_ = cdio_open(caminho.c_str(), driver);
        // If the driver picked from the extension refuses the path, libcdio may still recognise it
        // with another one.
        if (cd_ == nullptr) cd_ = cdio_open(caminho.c_str(), DRIVER_UNKNOWN);
        if (cd_ == nullptr) {
            erro = unidade ? "Não foi possível ler o CD da unidade " + caminho + "."
                           : "Não foi possível abrir o arquivo " + caminho + ".";
            return false;
        }
        const track_t primeira = cdio_get_first_track_num(cd_);
        const track_t n = cdio_get_num_tracks(cd_);
        if (primeira == CDIO_INVALID_TRACK || n == CDIO_INVALID_TRACK || n == 0) {
            erro = "Não foi possível ler o CD " + caminho + ".";
            return false;
        }
        bool dados = false;
        // A CD numbers its tracks up to 99. The first need not be 1, so the range runs from
        // `primeira` for n tracks.
        for (track_t t = primeira; t < primeira + n && t <= 99; ++t) {
            const track_format_t formato = cdio_get_track_format(cd_, t);
            const lsn_t inicio = cdio_get_track_lsn(cd_, t);
            const lsn_t fim = cdio_get_track_last_lsn(cd_, t);
            if (inicio == CDIO_INVALID_LSN || fim == CDIO_INVALID_LSN || fim < inicio) continue;
            if (formato == TRACK_FORMAT_AUDIO) {
                // Both ends are inclusive: sectors 100 to 174 are 75 sectors, 44100 frames. The
                // two vectors are filled together, and LeAmostras relies on one index serving
                // both.
                faixas_.push_back({int(t), int64_t(fim - inicio + 1) * QuadrosSetorAudio});
                inicios_.push_back(inicio);
            } else if (formato == TRACK_FORMAT_DATA && !dados) {
                dados = true;
            }
        }
        const lsn_t ultimo = cdio_get_disc_last_lsn(cd_);
        // The last sector's number plus one gives the count; 0 stands for a size that could not be
        // learned.
        const uint32_t setores =
            ultimo == CDIO_INVALID_LSN || ultimo < 0 ? 0 : uint32_t(ultimo) + 1;
        auto dadosCD = std::make_shared<SetoresCD>(cd_, trava_);
        // The roots are checked before libcdio reads the file system. When a test fails the reader
        // stays null, and the disc can still open for its audio tracks.
        if (dados && RaizesCabem(*dadosCD, setores) &&
            iso9660_fs_read_superblock(cd_, ISO_EXTENSION_ALL)) {
            CdIo_t* cd = cd_;
            std::mutex& trava = trava_;
            // The handle and the lock are captured bare: a shared pointer to the disc, kept inside
            // the disc's own index, would be a cycle that never frees it.
            indice_->Le(
                [cd, &trava](const std::string& c, std::vector<IndiceIso::Registro>& r) {
                    std::lock_guard<std::mutex> t(trava);
                    return Registros(iso9660_fs_readdir(cd, c.c_str()), r);
                },
                setores);
            leitor_ = dadosCD;
            indice_->AceitaCortados(!indice_->TemRockRidge());
        }
        if (unidade && !faixas_.empty()) {
            // Only a drive needs the correcting reader. If it cannot be set up, paranoia_ stays
            // null and LeSetoresAudio falls back to plain reads, so this does not fail the open.
            unidade_ = cdio_cddap_identify_cdio(cd_, CDDA_MESSAGE_FORGETIT, nullptr);
            if (unidade_ != nullptr && cdio_cddap_open(unidade_) == 0) {
                paranoia_ = cdio_paranoia_init(unidade_);
                if (paranoia_ != nullptr)
                    cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
            }
        }
        if (!leitor_ && faixas_.empty()) {
            erro = "Não foi possível ler o CD " + caminho + ".";
            return false;
        }
        return true;
    }

    std::vector<FaixaAudio> Faixas() const override { return faixas_; }

    // Returns the frames copied, which may be fewer than asked for at the track's end or after a
    // read error. An unknown track or a start outside it gives 0.
    size_t LeAmostras(int faixa, int64_t inicio, int16_t* destino, size_t quadros) const override {
        size_t i = 0;
        while (i < faixas_.size() && faixas_[i].Numero != faixa) ++i;
        if (i == faixas_.size() || inicio < 0 || inicio >= faixas_[i].Quadros) return 0;
        quadros =
            static_cast<size_t>(std::min<int64_t>(int64_t(quadros), faixas_[i].Quadros - inicio));
        // Held for the whole request, so the batches of two threads do not interleave on the
        // drive. LeSetoresAudio counts on it being held already.
        std::lock_guard<std::mutex> trava(trava_);
        size_t feitos = 0;
        std::vector<uint8_t> lote;
        while (feitos < quadros) {
            const int64_t q = inicio + int64_t(feitos);
            // Frames become a sector and an offset inside it. For 1000 frames from frame 1000:
            // sector 1 of the track, offset 412, and (412 + 1000 + 587) / 588 = 3 sectors to read.
            const lsn_t setor = inicios_[i] + lsn_t(q / QuadrosSetorAudio);
            const size_t dentro = size_t(q % QuadrosSetorAudio);
            const uint32_t setores = static_cast<uint32_t>(std::min<size_t>(
                SetoresLote,
                (dentro + quadros - feitos + QuadrosSetorAudio - 1) / QuadrosSetorAudio));
            lote.resize(size_t(setores) * BytesSetorAudio);
            // The frames of earlier batches are kept and reported; only this batch is lost.
            if (!LeSetoresAudio(setor, setores, lote.data())) break;
            const size_t k =
                std::min(quadros - feitos, size_t(setores) * QuadrosSetorAudio - dentro);
            // `destino` counts samples, two to a frame, while `lote` counts bytes, four to a
            // frame.
            std::memcpy(destino + 2 * feitos, lote.data() + dentro * 4, k * 4);
            feitos += k;
        }
        return feitos;
    }

  private:
    bool LeSetoresAudio(lsn_t setor, uint32_t n, uint8_t* destino) const {
        if (paranoia_ == nullptr)
            return cdio_read_audio_sectors(cd_, destino, setor, n) == DRIVER_OP_SUCCESS;
        // From a drive a sector at a time through paranoia, which retries and corrects; what
        // it could not is a read error.
        if (cdio_paranoia_seek(paranoia_, setor, SEEK_SET) != setor) return false;
        for (uint32_t k = 0; k < n; ++k) {
            // Cleared before each sector, since the callback only ever sets it. The callback
            // receives no pointer of the caller's, so a thread-local flag brings its verdict back
            // here.
            ErroParanoia() = false;
            const int16_t* s = cdio_paranoia_read_limited(paranoia_, AoLerParanoia, 3);
            if (s == nullptr || ErroParanoia()) return false;
            // Copied at once, because the buffer belongs to paranoia and the next read may reuse
            // it.
            std::memcpy(destino + size_t(k) * BytesSetorAudio, s, BytesSetorAudio);
        }
        return true;
    }
    static bool& ErroParanoia() {
        thread_local bool erro = false;
        return erro;
    }
    static void AoLerParanoia(long, paranoia_cb_mode_t modo) {
        if (modo == PARANOIA_CB_READERR || modo == PARANOIA_CB_SKIP) ErroParanoia() = true;
    }

    CdIo_t* cd_ = nullptr;
    cdrom_drive_t* unidade_ = nullptr;
    cdrom_paranoia_t* paranoia_ = nullptr;
    mutable std::mutex trava_;
    std::vector<FaixaAudio> faixas_;
    std::vector<lsn_t> inicios_;
};

// Follows symbolic links, so a link to the drive counts as the drive. A path that cannot be
// examined gives false, not an exception.
bool EhDispositivo(const std::string& caminho) {
    std::error_code erro;
    const auto s = std::filesystem::status(caminho, erro);
    return !erro && std::filesystem::is_block_file(s);
}

}  // namespace

// Decided by the file system first and by the extension last; the contents are not looked at.
// "JOGO.CUE" is a CD image, and a regular file with an extension not listed here is taken for an
// ISO image.
TipoDisco TipoDoDisco(const std::string& caminho) {
    std::error_code erro;
    if (std::filesystem::is_directory(caminho, erro)) return TipoDisco::Pasta;
    if (EhDispositivo(caminho)) return TipoDisco::Unidade;
    if (!std::filesystem::is_regular_file(caminho, erro)) return TipoDisco::Nenhum;
    const std::string ext = Minusculas(std::filesystem::path(caminho).extension().string());
    if (ext == ".cue" || ext == ".toc" || ext == ".nrg" || ext == ".bin")
        return TipoDisco::ImagemCD;
    return TipoDisco::ImagemIso;
}

// Each failing case fills `erro` with the text to show before it returns null. A disc that fails
// to open is destroyed on the way out, which closes what it had opened.
std::shared_ptr<DiscoArquivos> AbreDiscoImagem(const std::string& caminho, std::string& erro) {
    CalaCdio();
    const TipoDisco tipo = TipoDoDisco(caminho);
    switch (tipo) {
        case TipoDisco::Pasta:
            return std::make_shared<DiscoPasta>(caminho);
        case TipoDisco::Nenhum:
            erro = "Não foi possível abrir o arquivo " + caminho + ".";
            return nullptr;
        case TipoDisco::ImagemIso: {
            auto d = std::make_shared<DiscoIso>();
            if (d->AbreImagem(caminho)) return d;
            erro = TextoErroLeitura(caminho);
            return nullptr;
        }
        case TipoDisco::ImagemCD:
        case TipoDisco::Unidade: {
            // A sheet's track files are named in it: the one that is missing is the one to
            // name, not the sheet.
            if (Minusculas(std::filesystem::path(caminho).extension().string()) == ".cue") {
                std::error_code e;
                // The size is checked before the sheet is loaded, so a huge file with this
                // extension is not read into memory.
                const auto tamanho = std::filesystem::file_size(caminho, e);
                const auto texto =
                    e || tamanho > FolhaMaxima ? std::nullopt : LeArquivoInteiro(caminho);
                if (!texto) {
                    erro = TextoErroLeitura(caminho);
                    return nullptr;
                }
                for (const std::string& f :
                     ArquivosDaFolha(std::string(texto->begin(), texto->end()))) {
                    // Names in a sheet are relative to the sheet's own folder: "discos/jogo.cue"
                    // naming "faixa02.bin" gives "discos/faixa02.bin". An absolute name replaces
                    // the folder.
                    const std::filesystem::path p =
                        std::filesystem::path(caminho).parent_path() / f;
                    std::error_code e;
                    if (!std::filesystem::is_regular_file(p, e)) {
                        erro = "Não foi possível abrir o arquivo " + p.string() + ".";
                        return nullptr;
                    }
                }
            }
            auto d = std::make_shared<DiscoCD>();
            if (d->AbreCD(caminho, tipo == TipoDisco::Unidade, erro)) return d;
            return nullptr;
        }
    }
    return nullptr;
}

// Null means that the path is a plain folder, which needs no mount; it is not a failure. A disc
// that cannot be opened raises ErroLeitura with the text from AbreDiscoImagem.
std::unique_ptr<MontagensDisco::Montagem> MontaDisco(const std::string& caminho) {
    if (TipoDoDisco(caminho) == TipoDisco::Pasta) return nullptr;
    std::string erro;
    std::shared_ptr<DiscoArquivos> disco = AbreDiscoImagem(caminho, erro);
    if (!disco) throw ErroLeitura(erro);
    return MontagensDisco::Monta(caminho, std::move(disco));
}

}  // namespace tz
