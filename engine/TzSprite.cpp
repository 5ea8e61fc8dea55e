#include "TzSprite.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "TzBox.h"
#include "TzSection.h"
#include "base/Erros.h"

namespace tz {

namespace {
constexpr char Assinatura[] = {'S', 'P', 'R', '1', '0', '0'};
constexpr uint8_t VersaoGravada[] = {1, 0};
constexpr size_t TamanhoNome = 11;
constexpr size_t MaxNome = 10;
// Bytes of a rectangle and of a point record: the name, then four or two 32-bit values.
constexpr int64_t TamanhoRect = TamanhoNome + 16;
constexpr int64_t TamanhoPonto = TamanhoNome + 8;

// A name field: the text up to the first NUL, at most ten characters.
bool LeNome(Fluxo& fluxo, std::string& nome) {
    char campo[TamanhoNome];
    if (!fluxo.LeTudo(campo, sizeof campo)) return false;
    size_t n = 0;
    while (n < MaxNome && campo[n] != '\0') ++n;
    nome.assign(campo, n);
    return true;
}

// A count of records of `tamanho` bytes each: negative, or more than the rest of the file
// can hold, is a lie.
bool LeContagem(Fluxo& fluxo, int64_t tamanho, int32_t& n) {
    if (!fluxo.LeI32(n) || n < 0) return false;
    return static_cast<int64_t>(n) * tamanho <= fluxo.Restante();
}

// The frame read whole from the file, or nothing when the file stops short or lies.
std::unique_ptr<T_SpriteFrame> LeFrame(Fluxo& fluxo) {
    auto frame = std::make_unique<T_SpriteFrame>();
    int32_t w, h;
    if (!LeNome(fluxo, frame->Nome) || !fluxo.LeI32(w) || !fluxo.LeI32(h)) return nullptr;
    if (w < 0 || h < 0 || w > 0x7FFFFFF0) return nullptr;
    const int64_t linha = (static_cast<int64_t>(w) + 3) & ~int64_t{3};
    const int64_t bytes = linha * h;
    if (bytes > fluxo.Restante()) return nullptr;
    frame->bmp = std::make_unique<TzBMP>(w, h);
    if (!fluxo.LeTudo(frame->bmp->Bits(), static_cast<size_t>(bytes))) return nullptr;

    int32_t r;
    if (!LeContagem(fluxo, TamanhoRect, r)) return nullptr;
    frame->Rects.resize(static_cast<size_t>(r));
    for (T_SpriteFrameRect& rect : frame->Rects) {
        if (!LeNome(fluxo, rect.Nome) || !fluxo.LeI32(rect.Rect.Left) ||
            !fluxo.LeI32(rect.Rect.Top) || !fluxo.LeI32(rect.Rect.Right) ||
            !fluxo.LeI32(rect.Rect.Bottom))
            return nullptr;
    }
    int32_t p;
    if (!LeContagem(fluxo, TamanhoPonto, p)) return nullptr;
    frame->Points.resize(static_cast<size_t>(p));
    for (T_SpriteFramePoint& ponto : frame->Points) {
        if (!LeNome(fluxo, ponto.Nome) || !fluxo.LeI32(ponto.Ponto.X) ||
            !fluxo.LeI32(ponto.Ponto.Y))
            return nullptr;
    }
    return frame;
}

// A collision rectangle in stage pixels, mirrored across the sprite's width when asked.
struct Caixa {
    int64_t l, t, r, b;
};
Caixa NoPalco(const RetanguloCantos& c, const TzSprite& s) {
    int64_t l = c.Left, r = c.Right;
    if (s.Espelhado) {
        l = int64_t{s.Width} - c.Right;
        r = int64_t{s.Width} - c.Left;
    }
    return {l + s.Left, int64_t{c.Top} + s.Top, r + s.Left, int64_t{c.Bottom} + s.Top};
}
bool Cruzam(const Caixa& a, const Caixa& b) {
    return std::max(a.l, b.l) < std::min(a.r, b.r) && std::max(a.t, b.t) < std::min(a.b, b.b);
}
}  // namespace

TzSprite::TzSprite()
    : framesProprios_(std::make_unique<std::vector<std::unique_ptr<T_SpriteFrame>>>()),
      paletaPropria_(std::make_unique<TzPAL>()),
      frames_(framesProprios_.get()),
      paleta_(paletaPropria_.get()) {}

// The own list and palette go with their unique pointers; borrowed ones are left alone.
TzSprite::~TzSprite() = default;

bool TzSprite::CarregaArquivo(const std::string& nome) {
    LimpaFrames();
    FluxoArquivo fluxo(nome);
    const bool ok = Carrega(fluxo);
    // Kept whether or not the file was whole: a frame later missing is that file's fault.
    arquivo_ = nome;
    return ok;
}

void TzSprite::Falha(const std::string& texto) const {
    throw ErroUso(arquivo_.empty() ? texto : texto + "\n" + arquivo_);
}

void TzSprite::ErroIndice(int32_t indice) const {
    Falha("Índice de lista fora dos limites (" + std::to_string(indice) + ")");
}

bool TzSprite::Carrega(Fluxo& fluxo) {
    LimpaFrames();
    char assinatura[8];
    if (!fluxo.LeTudo(assinatura, sizeof assinatura)) return false;
    if (std::memcmp(assinatura, Assinatura, sizeof Assinatura) != 0) return false;

    std::string nomeSprite;
    uint16_t numCores;
    if (!LeNome(fluxo, nomeSprite) || !fluxo.LeU16(numCores)) return false;
    if (numCores > TzPAL::MaxCores) return false;
    // No entries leaves the sprite without a palette, which is no reason to stop: the table is
    // never shown.
    if (!paleta_->CarregaDeStream(fluxo, numCores) && numCores != 0) return false;

    int32_t numFrames;
    if (!fluxo.LeI32(numFrames) || numFrames < 0) return false;
    // No count check up front: each frame is read whole before anything is kept, and a short
    // file ends the loop at the first frame it cannot hold.
    for (int32_t i = 0; i < numFrames; ++i) {
        std::unique_ptr<T_SpriteFrame> lido = LeFrame(fluxo);
        if (!lido) return false;
        T_SpriteFrame& frame = AdicionaFrame(std::move(lido->bmp));
        frame.Nome = std::move(lido->Nome);
        frame.Rects = std::move(lido->Rects);
        frame.Points = std::move(lido->Points);
        // The name shown is the frame's, not the index AdicionaFrame gave it.
        Nome = frame.Nome;
    }
    return true;
}

void TzSprite::UsaFramesDe(TzSprite& outro) {
    // Borrowing from oneself, or from one's own borrower, would free the list being borrowed.
    if (outro.frames_ == framesProprios_.get()) return;
    framesProprios_.reset();
    paletaPropria_.reset();
    referencia_ = true;
    frames_ = outro.frames_;
    paleta_ = outro.paleta_;
    arquivo_ = outro.arquivo_;
}

void TzSprite::LimpaFrames() {
    arquivo_.clear();
    if (referencia_) {
        framesProprios_ = std::make_unique<std::vector<std::unique_ptr<T_SpriteFrame>>>();
        paletaPropria_ = std::make_unique<TzPAL>();
        frames_ = framesProprios_.get();
        paleta_ = paletaPropria_.get();
        referencia_ = false;
    } else {
        frames_->clear();
    }
}

T_SpriteFrame& TzSprite::AdicionaFrame(std::unique_ptr<TzBMP> bmp) {
    if (referencia_) throw ErroUso("Não pode adicionar frames à uma referência");
    if (!bmp) throw ErroUso("TzSprite.AdicionaFrame - frame sem imagem");
    auto frame = std::make_unique<T_SpriteFrame>();
    frame->Nome = std::to_string(frames_->size());
    frame->bmp = std::move(bmp);
    frames_->push_back(std::move(frame));
    DefineFrame(NumFrames() - 1);
    return *frames_->back();
}

T_SpriteFrame& TzSprite::PegaFrame(int32_t indice) {
    if (indice < 0 || indice >= NumFrames()) ErroIndice(indice);
    return *(*frames_)[static_cast<size_t>(indice)];
}

const T_SpriteFrame& TzSprite::PegaFrame(int32_t indice) const {
    if (indice < 0 || indice >= NumFrames()) ErroIndice(indice);
    return *(*frames_)[static_cast<size_t>(indice)];
}

int32_t TzSprite::NumFrames() const {
    return static_cast<int32_t>(frames_->size());
}

void TzSprite::DefineFrame(int32_t indice) {
    // A negative index is refused before anything changes.
    if (indice < 0) ErroIndice(indice);
    if (indice < NumFrames()) {
        Frame = indice;
    } else if (NumFrames() == 0) {
        Frame = 0;
        return;
    } else {
        Frame = NumFrames() - 1;
    }
    const T_SpriteFrame& f = PegaFrame(Frame);
    Width = f.bmp->Width();
    Height = f.bmp->Height();
    Nome = f.Nome;
    MarcaAlterado();
}

void TzSprite::AchaFrame(const std::string& nome) {
    for (int32_t i = 0; i < NumFrames(); ++i) {
        if ((*frames_)[static_cast<size_t>(i)]->Nome == nome) {
            DefineFrame(i);
            return;
        }
    }
    Falha("TzSprite.AchaFrame - Frame " + nome + " não existe !!");
}

void TzSprite::DefineTransparente(bool v) {
    Transparente = v;
    MarcaAlterado();
}

void TzSprite::DefineEspelhado(bool v) {
    Espelhado = v;
    MarcaAlterado();
}

const T_SpriteFramePoint& TzSprite::PontoDoFrame(const std::string& nome) const {
    const std::vector<T_SpriteFramePoint>& pontos = PegaFrame(Frame).Points;
    const auto achado = std::find_if(pontos.rbegin(), pontos.rend(),
                                     [&](const T_SpriteFramePoint& p) { return p.Nome == nome; });
    if (achado == pontos.rend()) Falha("Ponto " + nome + " nao encontrado");
    return *achado;
}

// Positions from a file may lie anywhere: the sums are done wide and wrap like the stage's
// own 32-bit coordinates.
void TzSprite::PosicionaPonto(const std::string& nome, int32_t x, int32_t y) {
    const Ponto p = PontoDoFrame(nome).Ponto;
    Left = static_cast<int32_t>(Espelhado ? int64_t{x} + p.X - Width : int64_t{x} - p.X);
    Top = static_cast<int32_t>(int64_t{y} - p.Y);
}

Ponto TzSprite::AchaPonto(const std::string& nome) const {
    const Ponto p = PontoDoFrame(nome).Ponto;
    const int64_t dx = Espelhado ? int64_t{Width} - p.X : int64_t{p.X};
    return {static_cast<int32_t>(Left + dx), static_cast<int32_t>(int64_t{Top} + p.Y)};
}

bool TzSprite::Colide(const TzSprite& outro) const {
    if (!outro.Visible) return false;
    // Corner form, intersected half-open, as the stage compares its areas.
    const int64_t l = std::max(Left, outro.Left), t = std::max(Top, outro.Top);
    const int64_t r = std::min(int64_t{Left} + Width - 1, int64_t{outro.Left} + outro.Width - 1);
    const int64_t b = std::min(int64_t{Top} + Height - 1, int64_t{outro.Top} + outro.Height - 1);
    if (!(l < r && t < b)) return false;
    // A sprite whose current frame is gone (cleared, or a lender with fewer frames now) has
    // no rectangles.
    if (Frame < 0 || Frame >= NumFrames() || outro.Frame < 0 || outro.Frame >= outro.NumFrames())
        return false;
    for (const T_SpriteFrameRect& a : PegaFrame(Frame).Rects) {
        const Caixa ca = NoPalco(a.Rect, *this);
        for (const T_SpriteFrameRect& c : outro.PegaFrame(outro.Frame).Rects)
            if (Cruzam(ca, NoPalco(c.Rect, outro))) return true;
    }
    return false;
}

void TzSprite::Desenha(TzBox& box) {
    TzObjetoGrafico::Desenha(box);
    if (!Visible || Frame < 0 || Frame >= NumFrames()) return;
    const TzBMP& bmp = *PegaFrame(Frame).bmp;
    if (Transparente)
        box.Superficie().DesenhaTransparente(Left, Top, Width, Height, bmp, 0, 0, Espelhado);
    else
        box.Superficie().Desenha(Left, Top, Width, Height, bmp, 0, 0);
    box.MarcaArea(Left, Top, Width, Height);
}

std::vector<uint8_t> EscreveSPR(const std::string& nomeSprite, const EntradaPaleta* cores,
                                int numCores, const std::vector<FrameSpr>& frames) {
    if (numCores < 0 || numCores > TzPAL::MaxCores || (numCores > 0 && cores == nullptr))
        throw ErroUso("EscreveSPR - tabela de cores inválida");
    std::vector<uint8_t> saida;
    for (char c : Assinatura) saida.push_back(static_cast<uint8_t>(c));
    for (uint8_t v : VersaoGravada) saida.push_back(v);
    PoeNome(saida, nomeSprite, TamanhoNome);
    PoeU16(saida, static_cast<uint16_t>(numCores));
    for (int i = 0; i < numCores; ++i)
        saida.insert(saida.end(), {cores[i].Azul, cores[i].Verde, cores[i].Vermelho, 0});
    PoeI32(saida, static_cast<int32_t>(frames.size()));
    for (const FrameSpr& f : frames) {
        if (f.Bmp == nullptr) throw ErroUso("EscreveSPR - frame " + f.Nome + " sem imagem");
        PoeNome(saida, f.Nome, TamanhoNome);
        PoeI32(saida, f.Bmp->Width());
        PoeI32(saida, f.Bmp->Height());
        const size_t linha = static_cast<size_t>(f.Bmp->BytesPorLinha());
        const uint8_t* bits = f.Bmp->Bits();
        saida.insert(saida.end(), bits, bits + linha * static_cast<size_t>(f.Bmp->Height()));
        PoeI32(saida, static_cast<int32_t>(f.Rects.size()));
        for (const T_SpriteFrameRect& r : f.Rects) {
            PoeNome(saida, r.Nome, TamanhoNome);
            PoeI32(saida, r.Rect.Left);
            PoeI32(saida, r.Rect.Top);
            PoeI32(saida, r.Rect.Right);
            PoeI32(saida, r.Rect.Bottom);
        }
        PoeI32(saida, static_cast<int32_t>(f.Points.size()));
        for (const T_SpriteFramePoint& p : f.Points) {
            PoeNome(saida, p.Nome, TamanhoNome);
            PoeI32(saida, p.Ponto.X);
            PoeI32(saida, p.Ponto.Y);
        }
    }
    return saida;
}

void GravaSPR(const std::string& arquivo, const std::string& nomeSprite, const EntradaPaleta* cores,
              int numCores, const std::vector<FrameSpr>& frames) {
    GravaArquivo(arquivo, EscreveSPR(nomeSprite, cores, numCores, frames));
}

}  // namespace tz
