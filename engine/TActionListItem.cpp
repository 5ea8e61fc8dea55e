/*
 * Loads a sprite score and steps through it frame by frame. CarregaDe parses the stream, creates
 * one sprite per channel, hands the sprites to the stage and keeps raw pointers to them beside a
 * list of cells that the score owns. MostraProximoQuadro then copies one cell per channel into the
 * sprites. Channels and frames count from 1 for callers but from 0 in the arrays and lists, so the
 * methods subtract one on the way in.
 */
#include "TActionListItem.h"

#include <algorithm>
#include <utility>

#include "ArquivoXmv.h"
#include "base/Erros.h"

namespace tz {

namespace {

[[noreturn]] void ErroIndice(int32_t indice) {
    throw ErroUso("Índice de lista fora dos limites (" + std::to_string(indice) + ")");
}

std::string Local(const std::string& nome, const ResolveCaminho& resolve) {
    if (resolve) return resolve(nome);
    std::string s = nome;
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

// An empty list has no valid index, so even 0 raises there.
void TActionList::Confere(int32_t indice) const {
    if (indice < 0 || indice >= Count()) ErroIndice(indice);
}

void TActionList::Apaga(int32_t indice) {
    Confere(indice);
    itens_.erase(itens_.begin() + indice);
}

TActionListItem TActionList::Item(int32_t indice) const {
    Confere(indice);
    return itens_[static_cast<size_t>(indice)];
}

void TActionList::DefineItem(int32_t indice, const TActionListItem& item) {
    Confere(indice);
    itens_[static_cast<size_t>(indice)] = item;
}

void TxScore::Confere(int32_t canal) const {
    if (canal < 1 || canal > numCanais_)
        throw ErroUso("TxScore - canal " + std::to_string(canal) + " não existe");
}

TzSprite& TxScore::Sprite(int32_t canal) const {
    Confere(canal);
    return *canais_[static_cast<size_t>(canal - 1)].Sprite;
}

const TActionList& TxScore::Lista(int32_t canal) const {
    Confere(canal);
    return *canais_[static_cast<size_t>(canal - 1)].Lista;
}

// With pasta "A" and base "b", a pastaSprites of "." gives "A\b.spr" and "S" gives "A\S\b.spr".
std::string TxScore::ArquivoSprite(const std::string& pasta, const std::string& pastaSprites,
                                   const std::string& base) {
    const std::string prefixo = pastaSprites == "." ? "" : pastaSprites + "\\";
    return pasta + "\\" + prefixo + base + ".spr";
}

void TxScore::Carrega(const std::string& pasta, const std::string& arquivo, TzPAL& paleta,
                      TzBox& box, const ResolveCaminho& resolve) {
    // Clearing comes before the file is opened, so a failed load cannot leave channels pointing at
    // sprites the stage has dropped.
    box.LimpaObjetos();
    LimpaCanais();
    const std::string local = Local(arquivo, resolve);
    FluxoArquivo fluxo(local);
    paleta_ = &paleta;
    box_ = &box;
    CarregaDe(pasta, fluxo, local, resolve);
}

void TxScore::Carrega(const std::string& pasta, Fluxo& fluxo, const std::string& nome,
                      TzPAL& paleta, TzBox& box, const ResolveCaminho& resolve) {
    box.LimpaObjetos();
    LimpaCanais();
    paleta_ = &paleta;
    box_ = &box;
    CarregaDe(pasta, fluxo, nome, resolve);
}

void TxScore::CarregaDe(std::string pasta, Fluxo& fluxo, const std::string& nome,
                        const ResolveCaminho& resolve) {
    // ArquivoSprite adds its own backslash after the folder, so one trailing separator is dropped
    // here; the by-value parameter leaves the caller's string alone.
    if (!pasta.empty() && (pasta.back() == '\\' || pasta.back() == '/')) pasta.pop_back();
    const ArquivoXmv a = LeXmv(fluxo, nome);

    // Every sprite is loaded before the first one is registered: a missing sprite file leaves
    // the stage as clear as it was, not with the channels before it.
    std::vector<std::unique_ptr<TzSprite>> sprites;
    for (const CanalXmv& canal : a.Canais) {
        auto s = std::make_unique<TzSprite>();
        s->Nome = canal.Nome.Texto.substr(0, 10);
        const std::string arquivo =
            Local(ArquivoSprite(pasta, a.Pasta.Texto, canal.Arquivo.Texto), resolve);
        // A channel whose pictures cannot be read would show nothing all through the score.
        if (!s->CarregaArquivo(arquivo)) throw ErroLeitura(TextoErroLeitura(arquivo));
        s->DefineTransparente(canal.Transparente != 0);
        sprites.push_back(std::move(s));
    }
    for (std::unique_ptr<TzSprite>& s : sprites) AdicionaCanal(*box_->Adiciona(std::move(s)));
    // numQuadros_ survives LimpaCanais, so the channels just added may have an earlier score's
    // cell count. This brings them to the file's count before DefineCelula writes by index.
    DefineNumQuadros(a.NumQuadros);
    for (size_t c = 0; c < a.Canais.size(); ++c)
        for (size_t q = 0; q < a.NumQuadros; ++q) {
            const CelulaXmv& celula = a.Celula(c, q);
            DefineCelula(static_cast<int32_t>(c + 1), static_cast<int32_t>(q + 1),
                         {celula.X, celula.Y, celula.Oculto != 0, celula.Quadro});
        }
}

void TxScore::MostraProximoQuadro() {
    // Channel 1's list decides both whether there is anything to show and where the loop wraps.
    if (numCanais_ == 0 || canais_[0].Lista->Count() == 0) return;
    // Wide, so that a frame set by hand to the largest value wraps instead of overflowing.
    const int64_t proximo = int64_t{QuadroAtual} + 1;
    // With 12 frames, 12 is followed by 13, which is past the end and becomes 1. A negative frame
    // set by hand also lands on 1.
    QuadroAtual =
        proximo > canais_[0].Lista->Count() || proximo < 1 ? 1 : static_cast<int32_t>(proximo);
    for (int32_t i = 0; i < numCanais_; ++i) {
        const Canal& canal = canais_[static_cast<size_t>(i)];
        const TActionListItem celula = canal.Lista->Item(QuadroAtual - 1);
        TzSprite& s = *canal.Sprite;
        // The cell's picture counts from 1 and DefineFrame's from 0; a cell with 0 skips the call.
        if (celula.QuadroSprite >= 1) s.DefineFrame(celula.QuadroSprite - 1);
        s.Left = celula.X;
        s.Top = celula.Y;
        s.DefineVisivel(!celula.Oculto);
    }
}

void TxScore::AdicionaCanal(TzSprite& sprite) {
    if (numCanais_ == MaxCanais)
        throw ErroUso("TxScore.AdicionaCanal - a partitura já tem 30 canais");
    Canal& canal = canais_[static_cast<size_t>(numCanais_)];
    canal.Sprite = &sprite;
    canal.Lista = std::make_unique<TActionList>();
    for (int32_t i = 0; i < numQuadros_; ++i) canal.Lista->Adiciona(TActionListItem{});
    // The channel counts only once its list is filled, so an exception while adding cells leaves
    // the score with its earlier channels.
    ++numCanais_;
}

// Frees the cell lists and forgets the sprites without deleting them. The frame count and
// QuadroAtual stay as they are.
void TxScore::LimpaCanais() {
    for (Canal& canal : canais_) canal = Canal{};
    numCanais_ = 0;
}

void TxScore::DefineNumQuadros(int32_t n) {
    if (n < 0) throw ErroUso("TxScore.DefineNumQuadros - número de quadros negativo");
    numQuadros_ = n;
    for (int32_t i = 0; i < numCanais_; ++i) {
        TActionList& lista = *canais_[static_cast<size_t>(i)].Lista;
        // Taken before the list changes length: going from 3 cells to 5 makes cells 4 and 5 copies
        // of cell 3.
        const TActionListItem ultima =
            lista.Count() > 0 ? lista.Item(lista.Count() - 1) : TActionListItem{};
        while (lista.Count() > n) lista.Apaga(lista.Count() - 1);
        while (lista.Count() < n) lista.Adiciona(ultima);
    }
}

// The frame is checked by the list itself: frame 0 becomes index -1 and raises there.
void TxScore::DefineCelula(int32_t canal, int32_t quadro, const TActionListItem& celula) {
    Confere(canal);
    canais_[static_cast<size_t>(canal - 1)].Lista->DefineItem(quadro - 1, celula);
}

}  // namespace tz
