/*
 * Walks through a rich text once, splitting it into groups, control words and plain data, and
 * picks free faces for font names. Le looks at the byte under p_ and hands over to a method that
 * moves p_ past what it reads; the loop relies on that to end. An opening brace copies the current
 * state onto pilha_ and a closing one drops it, which undoes the formats set inside. Control words
 * go through Executa, which offers them to one handler after another, while pular_ counts the
 * depth of skipped groups.
 */
#include "title/rtf/LeitorRtf.h"

#include <cctype>

#include "title/rtf/Leitor.h"

namespace tz::rtf {

namespace leitura {

// Moves the cursor to the end and the result out, so a Leitor serves for one reading.
TResultadoRtf Leitor::Le() {
    {
        const uint8_t* q = p_;
        while (q < fim_ && Espaco(*q)) ++q;
        static constexpr std::string_view Inicio = "{\\rtf";
        // The length is tested first, so the comparison cannot run past the end. A missing header
        // gives a warning, not a failure.
        resultado_.Cabecalho = static_cast<size_t>(fim_ - q) >= Inicio.size() &&
                               std::equal(Inicio.begin(), Inicio.end(), q);
        if (!resultado_.Cabecalho)
            Aviso("o arquivo não começa com {\\rtf: lido como texto rico assim mesmo");
    }
    while (p_ < fim_) {
        const uint8_t c = *p_;
        if (c == '{') {
            ++p_;
            AbreGrupo();
        } else if (c == '}') {
            ++p_;
            FechaGrupo();
            // raizAberta_ is set by \rtf, so a text without that word is not checked for a tail.
            if (raizAberta_ && pilha_.empty() && pular_ == 0) {
                // The document's group has closed; anything but spaces after it is read on.
                const uint8_t* q = p_;
                while (q < fim_ && (Espaco(*q) || *q == 0)) ++q;
                // Spaces and zero bytes after the last brace count as padding and end the reading
                // quietly.
                if (q == fim_) {
                    p_ = fim_;
                    break;
                }
                Aviso("há texto depois do fim do documento (byte " + std::to_string(Posicao()) +
                      "): lido como parte dele");
                // Lowering the flag keeps later closing braces from repeating the warning, unless
                // another \rtf raises it.
                raizAberta_ = false;
            }
        } else if (c == '\\') {
            ++p_;
            Controle();
        } else if (pular_ > 0) {
            while (p_ < fim_ && *p_ != '{' && *p_ != '}' && *p_ != '\\') ++p_;
        } else if (Atual().Dest == Destino::Figura) {
            DadosFigura();
        } else {
            TextoSimples();
        }
    }
    // A picture cut off by the end gets no closing brace. It is finished before the last
    // paragraph, so that its mark can still go into that text.
    if (figuraAberta_) {
        Aviso("o arquivo termina dentro de uma figura");
        TerminaFigura();
    }
    const size_t abertos = pilha_.size() + pular_;
    if (abertos > 0)
        Aviso("o arquivo termina com " + std::to_string(abertos) + " grupo(s) sem '}'");
    if (!texto_.empty()) FimParagrafo(parUltimo_);
    return std::move(resultado_);
}

void Leitor::AbreGrupo() {
    fallback_ = 0;
    asterisco_ = false;
    if (pular_ > 0) {
        // Inside a skipped group just the depth is counted; no state is stored.
        ++pular_;
        return;
    }
    if (pilha_.size() >= MaxProfundidade) {
        if (!avisouProfundidade_)
            Aviso("grupos aninhados a mais de " + std::to_string(MaxProfundidade) +
                  " níveis (byte " + std::to_string(Posicao()) + "): o que está abaixo foi pulado");
        avisouProfundidade_ = true;
        pular_ = 1;
        // This group gets no state of its own, so its closing brace must not pop one.
        pularComEstado_ = false;
        return;
    }
    // The new group inherits the formats around it, or base_ at the outermost level. Passing
    // push_back an element of the same vector is allowed, even when it grows.
    pilha_.push_back(Atual());
}

void Leitor::FechaGrupo() {
    fallback_ = 0;
    asterisco_ = false;
    if (pular_ > 0) {
        // If a skipped destination holds one inner group, pular_ goes from 2 to 1 and then to 0,
        // and the state pushed before the skip began is popped below. A group skipped for its
        // depth returns at 0.
        if (--pular_ > 0 || !pularComEstado_) return;
    }
    if (pilha_.empty()) {
        Aviso("uma '}' sem '{' no byte " + std::to_string(Posicao() - 1) + " foi ignorada");
        return;
    }
    // A group nested in a picture inherits the destination Figura, so the picture ends when the
    // state around is something else. The pop comes first, and the mark then goes in under the
    // outer state.
    const Destino antes = pilha_.back().Dest;
    pilha_.pop_back();
    const Destino depois = Atual().Dest;
    // A font entry is closed once the stack is shallower than the level noted for it.
    if (fonteDefinida_ != FonteDoDocumento && pilha_.size() < profundidadeFonte_) FechaFonte();
    if (antes == Destino::Figura && depois != Destino::Figura) TerminaFigura();
}

void Leitor::Controle() {
    if (p_ >= fim_) {
        Aviso("o arquivo termina numa '\\'");
        return;
    }
    const uint8_t c = *p_;
    if (Letra(c)) {
        ControlePalavra();
        return;
    }
    ++p_;
    ControleSimbolo(c);
}

// A control word and its parameter, which Executa carries out.
void Leitor::ControlePalavra() {
    const uint8_t* q = p_;
    while (q < fim_ && Letra(*q)) ++q;
    // A control word has at most 32 letters; longer ones are no word we know.
    const std::string_view nome(reinterpret_cast<const char*>(p_),
                                std::min<size_t>(static_cast<size_t>(q - p_), 33));
    bool negativo = false;
    // A minus belongs to the parameter when a digit follows; otherwise it is left as text.
    if (q < fim_ && *q == '-' && q + 1 < fim_ && Digito(q[1])) {
        negativo = true;
        ++q;
    }
    bool temParametro = false;
    int64_t valor = 0;
    while (q < fim_ && Digito(*q)) {
        temParametro = true;
        // Growth stops past the int32 range, so the 64-bit value cannot overflow, yet the
        // remaining digits are still consumed: 99999999999 stops at 9999999999 and is clamped to
        // 2147483647.
        if (valor <= std::numeric_limits<int32_t>::max()) valor = valor * 10 + (*q - '0');
        ++q;
    }
    if (negativo) valor = -valor;
    // The lowest int32 is left out because FonteDoDocumento uses it, so no font number from a file
    // can equal it.
    valor = std::clamp<int64_t>(valor, std::numeric_limits<int32_t>::min() + 1,
                                std::numeric_limits<int32_t>::max());
    // One blank ends the word and is part of it; a second one is text.
    if (q < fim_ && *q == ' ') ++q;
    // The cursor moves before the word is carried out, since the data of \bin starts right here.
    p_ = q;
    Executa(nome, temParametro, static_cast<int32_t>(valor));
}

// A control symbol: a byte in hex, the mark of an optional destination, an escaped character.
void Leitor::ControleSimbolo(uint8_t c) {
    if (c == '\'') {
        const bool inteiro = fim_ - p_ >= 2;
        const int alto = inteiro ? Hex(p_[0]) : -1;
        const int baixo = inteiro ? Hex(p_[1]) : -1;
        if (!inteiro) {
            Aviso("o arquivo termina num \\'");
            p_ = fim_;
            return;
        }
        // The cursor stays before the bad digits, so they are read on as ordinary input.
        if (alto < 0 || baixo < 0) {
            if (!avisouHex_)
                Aviso("\\' sem dois algarismos hexadecimais no byte " +
                      std::to_string(Posicao() - 2) + ": ignorado");
            avisouHex_ = true;
            return;
        }
        // Passing both digits before the tests below keeps them from showing up as text when the
        // byte is dropped.
        p_ += 2;
        if (pular_ > 0) return;
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        Byte(static_cast<uint8_t>(alto * 16 + baixo));
        return;
    }
    if (c == '*') {
        // The mark waits for the next control word, which takes it in Executa.
        asterisco_ = true;
        return;
    }
    if (pular_ > 0) return;
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    switch (c) {
        case '\\':
        case '{':
        case '}':
            Byte(c);
            break;
        // These three give the no-break space, the optional hyphen and the no-break hyphen.
        case '~':
            Caractere32(0x00A0);
            break;
        case '-':
            Caractere32(0x00AD);
            break;
        case '_':
            Caractere32(0x2011);
            break;
        // A backslash before a line break is another way to write \par.
        case '\r':
        case '\n':
            Executa("par", false, 0);
            break;
        case '\t':
            Executa("tab", false, 0);
            break;
        default:
            break;  // \| \: and the like: formula and index marks, nothing to show
    }
}

void Leitor::Executa(std::string_view nome, bool temParametro, int32_t n) {
    const auto& tabela = Palavras();
    const auto it = tabela.find(nome);
    const Palavra w = it == tabela.end() ? Palavra::Desconhecida : it->second;
    // Taken and cleared at once, so \* affects one word even if that word is then dropped.
    const bool asterisco = asterisco_;
    asterisco_ = false;
    // This comes before the skip tests because the binary bytes have to be stepped over in any
    // case.
    if (w == Palavra::Bin) {
        Bin(temParametro ? n : 0);
        return;
    }
    if (pular_ > 0) return;
    if (fallback_ > 0) {
        // A control word among the fallback characters counts as one of them and is not carried
        // out.
        --fallback_;
        return;
    }
    // A destination marked with \* that we do not read is skipped with all it holds.
    const bool destinoLido = w == Palavra::Ler || w == Palavra::TabelaFontes ||
                             w == Palavra::TabelaCores || w == Palavra::Figura;
    if ((asterisco && !destinoLido) || w == Palavra::Pular) {
        // Outside any group there is no closing brace to end a skip, so just the word is ignored.
        if (!pilha_.empty()) {
            pular_ = 1;
            pularComEstado_ = true;
        }
        return;
    }
    // Each handler returns true for a word it has taken, which ends the search. An unknown word
    // reaches the last one and does nothing, while the text after it is still read.
    if (ExecutaDestino(w) || ExecutaTabela(w, nome, n) || ExecutaFigura(w, n) || ExecutaSimbolo(w))
        return;
    if (!ExecutaParagrafo(w, n)) ExecutaCaractere(w, temParametro, n);
}

// The destinations the reader reads: the document, the two tables and pictures.
bool Leitor::ExecutaDestino(Palavra w) {
    Estado& e = Atual();
    switch (w) {
        case Palavra::Rtf:
            raizAberta_ = true;
            break;
        case Palavra::TabelaFontes:
            // The change is made in the group's own copy of the state, so the closing brace brings
            // back the former destination.
            e.Dest = Destino::TabelaFontes;
            break;
        case Palavra::TabelaCores:
            e.Dest = Destino::TabelaCores;
            // No colour from an earlier table may carry over into the first entry of this one.
            corTemValor_ = false;
            corDefinida_ = {};
            break;
        case Palavra::Figura:
            // figura_ holds one picture at a time, so one inside another is skipped, as is one
            // inside a table.
            if (e.Dest != Destino::Texto) {
                pular_ = pilha_.empty() ? 0 : 1;
                pularComEstado_ = true;
                break;
            }
            e.Dest = Destino::Figura;
            ComecaFigura();
            break;
        default:
            return false;
    }
    return true;
}

// Line and tab marks and the typographic characters with a word of their own.
bool Leitor::ExecutaSimbolo(Palavra w) {
    switch (w) {
        case Palavra::Line:
            PoeMarca('\n');
            break;
        case Palavra::Tab:
        // The end of a table cell is shown as a tab, which keeps neighbouring cells apart.
        case Palavra::Cell:
            PoeMarca('\t');
            break;
        case Palavra::Emdash:
            Caractere32(0x2014);
            break;
        case Palavra::Endash:
            Caractere32(0x2013);
            break;
        case Palavra::Bullet:
            Caractere32(0x2022);
            break;
        case Palavra::Lquote:
            Caractere32(0x2018);
            break;
        case Palavra::Rquote:
            Caractere32(0x2019);
            break;
        case Palavra::Ldblquote:
            Caractere32(0x201C);
            break;
        case Palavra::Rdblquote:
            Caractere32(0x201D);
            break;
        case Palavra::Emspace:
            Caractere32(0x2003);
            break;
        case Palavra::Enspace:
            Caractere32(0x2002);
            break;
        default:
            return false;
    }
    return true;
}

// The character formats, and the Unicode characters with their fallbacks.
void Leitor::ExecutaCaractere(Palavra w, bool temParametro, int32_t n) {
    Estado& e = Atual();
    Caractere& car = e.Car;
    // \b and \b1 turn bold on, \b0 turns it off; the other switches work alike.
    const bool liga = !temParametro || n != 0;
    switch (w) {
        case Palavra::Fs:
            // Sizes are in half points, so \fs28 is 14 points and the default 24 is 12. The upper
            // bound fits the int16 field.
            car.MeiosPontos = static_cast<int16_t>(n > 0 ? Limita(n, 2, 3276) : 24);
            break;
        case Palavra::Cf:
            // A negative index becomes 0, the automatic colour, and the bound keeps the cast
            // within int16.
            car.Cor = static_cast<int16_t>(Limita(n, 0, MaxCores));
            break;
        case Palavra::Cb:
            car.Fundo = static_cast<int16_t>(Limita(n, 0, MaxCores));
            break;
        case Palavra::B:
            car.Negrito = liga;
            break;
        case Palavra::I:
            car.Italico = liga;
            break;
        case Palavra::Ul:
            car.Sublinhado = liga;
            break;
        case Palavra::Ulnone:
            car.Sublinhado = false;
            break;
        case Palavra::Strike:
            car.Tachado = liga;
            break;
        case Palavra::Plain:
            car = Caractere{};
            break;
        case Palavra::Uc:
            e.Uc = std::max(n, 0);
            break;
        case Palavra::U: {
            int32_t v = n;
            if (v < 0) v += 65536;
            if (v >= 0xD800 && v <= 0xDBFF) {
                alta_ = static_cast<char16_t>(v);
            } else if (v >= 0xDC00 && v <= 0xDFFF) {
                // Two halves make one character: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // U+1F600. A low half without a high one shows nothing.
                if (alta_ != 0) Caractere32(0x10000 + ((alta_ - 0xD800) << 10) + (v - 0xDC00));
                alta_ = 0;
            } else if (v >= 0 && v <= 0x10FFFF) {
                Caractere32(static_cast<char32_t>(v));
            }
            fallback_ = e.Uc;
            break;
        }
        default:
            break;
    }
}

// The paragraph formats and the paragraph's end.
bool Leitor::ExecutaParagrafo(Palavra w, int32_t n) {
    Estado& e = Atual();
    TParagrafoRtf& par = e.Par;
    // Limiting distances to 22 inches either way keeps later sums of them small.
    const int32_t twips = Limita(n, -MaxTwips, MaxTwips);
    switch (w) {
        case Palavra::Pard:
            par = TParagrafoRtf{};
            break;
        case Palavra::Par:
            // Within a table or a picture the word is taken but ends no paragraph. The formats are
            // not reset here; \pard does that.
            if (e.Dest == Destino::Texto) FimParagrafo(e.Par);
            break;
        case Palavra::Ql:
            par.Alinhamento = TAlinhamento::Esquerda;
            break;
        case Palavra::Qc:
            par.Alinhamento = TAlinhamento::Centro;
            break;
        case Palavra::Qr:
            par.Alinhamento = TAlinhamento::Direita;
            break;
        case Palavra::Qj:
            par.Alinhamento = TAlinhamento::Justificado;
            break;
        case Palavra::Li:
            par.RecuoEsquerdo = twips;
            break;
        case Palavra::Ri:
            par.RecuoDireito = twips;
            break;
        case Palavra::Fi:
            // May be negative, which makes a hanging indent, unlike the spaces below, which stop
            // at 0.
            par.RecuoPrimeiraLinha = twips;
            break;
        case Palavra::Sb:
            par.EspacoAntes = std::max(twips, 0);
            break;
        case Palavra::Sa:
            par.EspacoDepois = std::max(twips, 0);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace leitura

TResultadoRtf LeRtf(const uint8_t* dados, size_t tamanho, TConstrutorRtf& construtor) {
    // The reader keeps pointers into the data and a reference to construtor, so both must stay
    // alive until Le returns.
    leitura::Leitor leitor(dados, tamanho, construtor);
    return leitor.Le();
}

std::string FaceLivre(std::string_view face, TFamiliaFonte familia) {
    std::string f;
    // The cast to unsigned char matters for accented bytes, since tolower is undefined for
    // negative values other than EOF.
    for (char c : face) f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The Liberation faces have the same character widths as the fonts they replace, so lines
    // break in the same places.
    if (f == "arial" || f == "helvetica") return "Liberation Sans";
    if (f == "times new roman" || f == "times") return "Liberation Serif";
    if (f == "courier new" || f == "courier") return "Liberation Mono";
    // Other names are judged by family: "Georgia" marked Romana gets DejaVu Serif, and a family
    // not listed gets the sans face.
    switch (familia) {
        case TFamiliaFonte::Romana:
            return "DejaVu Serif";
        case TFamiliaFonte::Moderna:
            return "DejaVu Sans Mono";
        default:
            return "DejaVu Sans";
    }
}

}  // namespace tz::rtf
