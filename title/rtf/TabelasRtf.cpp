/*
 * Fills the font and colour tables as the file is read, and finds a font by its number.
 * ExecutaTabela takes the control words, while NomeDeFonte and EntradaDeCor take the characters
 * between them. A font entry opens with \f and stays current in fonteDefinida_ until FechaFonte
 * puts back FonteDoDocumento, which here means that no entry is open. A colour gathers in
 * corDefinida_ until its ';' stores it.
 */
#include "title/rtf/Leitor.h"

namespace tz::rtf::leitura {

// The code page, the document's font, and the entries of the two tables as their words come.
bool Leitor::ExecutaTabela(Palavra w, std::string_view nome, int32_t n) {
    Estado& e = Atual();
    Caractere& car = e.Car;
    switch (w) {
        case Palavra::Ansi:
            break;
        case Palavra::Ansicpg:
            if (n != 1252 && !avisouCodigo_) {
                Aviso("código de página " + std::to_string(n) + " lido como Windows-1252");
                avisouCodigo_ = true;
            }
            break;
        case Palavra::Mac:
        case Palavra::Pc:
        case Palavra::Pca:
            if (!avisouCodigo_) {
                Aviso("\\" + std::string(nome) + ": código de página lido como Windows-1252");
                avisouCodigo_ = true;
            }
            break;
        case Palavra::Deff:
            // Only the number is kept. FonteDe looks it up at each use, so \deff may come before
            // the font table.
            fontePadrao_ = n;
            break;
        case Palavra::F:
            if (e.Dest == Destino::TabelaFontes) {
                // A full table still lets a number it already holds be defined again. For a new
                // number the open entry is closed and none is opened, so NomeDeFonte drops the
                // name that follows.
                if (fontes_.size() >= MaxFontes && !fontes_.count(n)) {
                    if (fonteDefinida_ != FonteDoDocumento) FechaFonte();
                    if (!avisouFontes_)
                        Aviso("a tabela tem mais de " + std::to_string(MaxFontes) +
                              " fontes: as outras foram ignoradas");
                    avisouFontes_ = true;
                    break;
                }
                if (fonteDefinida_ != FonteDoDocumento) FechaFonte();
                fontes_[n] = Fonte{};
                fonteDefinida_ = n;
                profundidadeFonte_ = pilha_.size();
            } else {
                car.Fonte = n;
            }
            break;
        case Palavra::Fnil:
        case Palavra::Froman:
        case Palavra::Fswiss:
        case Palavra::Fmodern:
        case Palavra::Fscript:
        case Palavra::Fdecor:
        case Palavra::Ftech:
        case Palavra::Fbidi:
            if (e.Dest == Destino::TabelaFontes && fonteDefinida_ != FonteDoDocumento) {
                // Indexed by the distance from Fnil, so the eight enumerators must stay
                // consecutive and in this order: Froman gives 1, Romana, and Fbidi gives 7,
                // Nenhuma.
                static constexpr TFamiliaFonte Familias[] = {
                    TFamiliaFonte::Nenhuma, TFamiliaFonte::Romana,     TFamiliaFonte::Suica,
                    TFamiliaFonte::Moderna, TFamiliaFonte::Manuscrita, TFamiliaFonte::Decorativa,
                    TFamiliaFonte::Tecnica, TFamiliaFonte::Nenhuma};
                fontes_[fonteDefinida_].Familia =
                    Familias[static_cast<int>(w) - static_cast<int>(Palavra::Fnil)];
            }
            break;
        case Palavra::Fcharset:
            if (e.Dest == Destino::TabelaFontes && fonteDefinida_ != FonteDoDocumento)
                fontes_[fonteDefinida_].Simbolo = n == 2;
            break;
        case Palavra::Red:
        case Palavra::Green:
        case Palavra::Blue:
            if (e.Dest == Destino::TabelaCores) {
                // Without the limit the cast would wrap: 300 would become 44.
                const auto v = static_cast<uint8_t>(Limita(n, 0, 255));
                (w == Palavra::Red     ? corDefinida_.Vermelho
                 : w == Palavra::Green ? corDefinida_.Verde
                                       : corDefinida_.Azul) = v;
                // Tells an entry with no components, the automatic colour, from a black one
                // written with zeros.
                corTemValor_ = true;
            }
            break;
        default:
            return false;
    }
    return true;
}

// A character of the name of the font being defined; its ';' ends the entry.
void Leitor::NomeDeFonte(char32_t c) {
    if (fonteDefinida_ == FonteDoDocumento || c < 0x20) return;
    Fonte& f = fontes_[fonteDefinida_];
    if (f.NomeFechado) return;
    if (c == ';') {
        FechaFonte();
        return;
    }
    // Leading blanks are skipped. The size is tested before a whole character is added, so no
    // UTF-8 sequence is cut and the name can end up to three bytes past MaxNomeFonte.
    if (f.Nome.size() < MaxNomeFonte && !(c == ' ' && f.Nome.empty())) {
        char buf[4];
        f.Nome.append(buf, CodificaUtf8(c, buf));
    }
}

// A character of the colour table: its ';' ends an entry.
void Leitor::EntradaDeCor(char32_t c) {
    if (c == ';' && cores_.size() >= static_cast<size_t>(MaxCores) && !avisouCores_) {
        Aviso("a tabela tem mais de " + std::to_string(MaxCores) +
              " cores: as outras foram ignoradas");
        avisouCores_ = true;
    }
    if (c == ';' && cores_.size() < static_cast<size_t>(MaxCores)) {
        // With ";\red255;" the first ';' stores an empty entry 0 and the second stores 255, 0, 0
        // as entry 1, the one \cf1 selects.
        cores_.push_back(corTemValor_ ? std::optional(corDefinida_) : std::nullopt);
        corTemValor_ = false;
        corDefinida_ = {};
    }
}

// The entry being defined ends with its ';' or with the group it began in.
void Leitor::FechaFonte() {
    const auto it = fontes_.find(fonteDefinida_);
    fonteDefinida_ = FonteDoDocumento;
    if (it == fontes_.end() || it->second.NomeFechado) return;
    Fonte& f = it->second;
    f.NomeFechado = true;
    while (!f.Nome.empty() && f.Nome.back() == ' ') f.Nome.pop_back();
    // Tested only now because the name arrives one character at a time; Byte uses the flag to
    // choose the table in DeSimbolo.
    f.Wingdings = f.Nome.rfind("Wingdings", 0) == 0;
}

// Null when the number has no entry, so callers must test the result.
const Fonte* Leitor::FonteDe(int32_t numero) const {
    const auto it = fontes_.find(numero == FonteDoDocumento ? fontePadrao_ : numero);
    return it == fontes_.end() ? nullptr : &it->second;
}

}  // namespace tz::rtf::leitura
