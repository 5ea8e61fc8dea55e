/*
 * Carries the bytes of the file's text to the builder, one paragraph at a time. TextoSimples takes
 * bytes from the input, Byte and Caractere32 turn them into characters for the current
 * destination, and PoeTexto gathers shown text in texto_, with runs of equal formatting in
 * trechos_. Tabs, line breaks and pictures wait in the same buffer as one-byte marks, which keeps
 * them in order with the text. FimParagrafo then replays the buffer to the builder and empties it;
 * fonts and colours are looked up only at that point.
 */
#include <array>

#include "title/rtf/Leitor.h"

namespace tz::rtf::leitura {

// Lists of the time set their bullets in a symbol font; these are the characters they used.
char32_t DeSimbolo(uint8_t b, bool wingdings) {
    // Zero means that the table has no substitute, and Byte then reads the byte as Windows-1252.
    // The two fonts need separate tables because they disagree: 0xA8 is a club in one and a square
    // in the other.
    if (!wingdings) {
        switch (b) {
            case 0xB7:
                return 0x2022;  // bullet
            case 0xA8:
                return 0x2663;
            case 0xA9:
                return 0x2666;
            case 0xAA:
                return 0x2665;
            case 0xAB:
                return 0x2660;
            case 0xAE:
                return 0x2192;
            case 0xB0:
                return 0x00B0;
            case 0xD7:
                return 0x22C5;
            case 0xE0:
                return 0x25CA;
            default:
                return 0;
        }
    }
    switch (b) {
        case 0x6C:
            return 0x25CF;  // large dot
        case 0x6E:
            return 0x25A0;
        case 0x71:
            return 0x2751;
        case 0x75:
            return 0x25C6;
        case 0x76:
            return 0x2756;
        case 0x9F:
            return 0x2022;
        case 0xA7:
            return 0x25AA;  // small square
        case 0xA8:
            return 0x25FB;
        case 0xD8:
            return 0x27A2;  // arrowhead
        case 0xFC:
            return 0x2713;  // tick
        default:
            return 0;
    }
}

// Surrogates are no characters; they come out as the replacement character.
size_t CodificaUtf8(char32_t c, char* s) {
    // The buffer needs room for four bytes and gets no terminator; the result is the number
    // written. For example, 0x20AC gives the three bytes E2 82 AC.
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
        s[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        s[0] = static_cast<char>(0xC0 | (c >> 6));
        s[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        s[0] = static_cast<char>(0xE0 | (c >> 12));
        s[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    s[0] = static_cast<char>(0xF0 | (c >> 18));
    s[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// A byte of text in the code page of the document or of its symbol font.
void Leitor::Byte(uint8_t b) {
    if (b < 0x80) {
        if (b == '\t') PoeMarca('\t');
        if (b >= 0x20) Caractere32(b);
        return;
    }
    const Estado& e = Atual();
    // The tables' own characters skip the symbol lookup, since a font number applies only to shown
    // text.
    if (e.Dest == Destino::Texto) {
        if (const Fonte* f = FonteDe(e.Car.Fonte); f != nullptr && f->Simbolo) {
            if (const char32_t s = DeSimbolo(b, f->Wingdings); s != 0) {
                Caractere32(s);
                return;
            }
        }
    }
    Caractere32(CaractereWindows1252(b));
}

void Leitor::Caractere32(char32_t c) {
    if (pular_ > 0) return;
    if (c < 0x20 && c != '\t') return;
    Estado& e = Atual();
    if (e.Dest == Destino::Texto) {
        char buf[4];
        PoeTexto(std::string_view(buf, CodificaUtf8(c, buf)));
    } else if (e.Dest == Destino::TabelaFontes) {
        NomeDeFonte(c);
    } else if (e.Dest == Destino::TabelaCores) {
        EntradaDeCor(c);
    }
}

// Plain bytes of text up to the next control, brace or line end, as fast as the common case
// allows.
void Leitor::TextoSimples() {
    const Estado& e = Atual();
    // The slow path takes one byte per call. Line ends in the file are not text and do not use up
    // fallback_; any other byte lowers it by one and is dropped. The caller must make sure that p_
    // is before fim_.
    if (e.Dest != Destino::Texto || fallback_ > 0) {
        const uint8_t c = *p_++;
        if (c == '\r' || c == '\n') return;
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        Byte(c);
        return;
    }
    // Printable ASCII is the same in UTF-8, so the whole stretch is copied without conversion.
    // With "Boi da\par" it takes "Boi da" and leaves p_ on the backslash.
    const uint8_t* q = p_;
    while (q < fim_ && *q >= 0x20 && *q < 0x80 && *q != '\\' && *q != '{' && *q != '}') ++q;
    if (q > p_) {
        PoeTexto(std::string_view(reinterpret_cast<const char*>(p_), q - p_));
        p_ = q;
        return;
    }
    // Reached when the first byte ended the scan at once; consuming it means that each call moves
    // forward.
    const uint8_t c = *p_++;
    if (c != '\r' && c != '\n') Byte(c);
}

void Leitor::PoeTexto(std::string_view s) {
    const Estado& e = Atual();
    const Caractere& car = e.Car;
    parUltimo_ = e.Par;
    // Runs hold 32-bit offsets into texto_, so text that would pass their range is dropped.
    if (texto_.size() + s.size() > std::numeric_limits<uint32_t>::max()) return;
    const auto fimAntes = static_cast<uint32_t>(texto_.size());
    texto_.append(s);
    // Text that follows on with equal formatting lengthens the last run: "ab" and then "cd", both
    // bold, make one run from 0 to 4. If only "ab" is bold, "cd" gets its own run from 2 to 4.
    if (!trechos_.empty() && trechos_.back().Fim == fimAntes && trechos_.back().Car == car) {
        trechos_.back().Fim = static_cast<uint32_t>(texto_.size());
    } else {
        trechos_.push_back({fimAntes, static_cast<uint32_t>(texto_.size()), car});
    }
}

void Leitor::PoeMarca(char marca) {
    if (pular_ > 0 || Atual().Dest != Destino::Texto) return;
    PoeTexto(std::string_view(&marca, 1));
}

TCaractereRtf Leitor::Resolve(const Caractere& c) const {
    TCaractereRtf r;
    if (const Fonte* f = FonteDe(c.Fonte)) {
        r.Fonte = f->Nome;
        r.Familia = f->Familia;
    }
    r.MeiosPontos = c.MeiosPontos;
    // Number 0 is the automatic colour whatever the table holds there. A number past the table
    // also leaves the colour empty, as does an entry stored without components.
    if (c.Cor > 0 && static_cast<size_t>(c.Cor) < cores_.size()) r.Cor = cores_[c.Cor];
    if (c.Fundo > 0 && static_cast<size_t>(c.Fundo) < cores_.size()) r.Fundo = cores_[c.Fundo];
    r.Negrito = c.Negrito;
    r.Italico = c.Italico;
    r.Sublinhado = c.Sublinhado;
    r.Tachado = c.Tachado;
    return r;
}

void Leitor::FimParagrafo(const TParagrafoRtf& formato) {
    construtor_.Paragrafo(formato);
    ++resultado_.Paragrafos;
    // Marks and pictures pair up by order, so the count runs on across all the runs of the
    // paragraph.
    size_t figura = 0;
    for (const Trecho& t : trechos_) {
        const TCaractereRtf formato = Resolve(t.Car);
        const std::string_view s(texto_.data() + t.Inicio, t.Fim - t.Inicio);
        size_t de = 0;
        // The extra round at s.size() sends the text after the last mark. With "ab", a tab and
        // "c", round 2 sends "ab" and the tab, and round 4 sends "c".
        for (size_t i = 0; i <= s.size(); ++i) {
            const char c = i < s.size() ? s[i] : '\0';
            if (i < s.size() && c != '\t' && c != '\n' && c != MarcaFigura) continue;
            if (i > de) construtor_.Texto(s.substr(de, i - de), formato);
            de = i + 1;
            if (c == '\t') construtor_.Tabulacao(formato);
            if (c == '\n') construtor_.QuebraLinha();
            if (c == MarcaFigura && figura < figuras_.size())
                construtor_.Figura(figuras_[figura++]);
        }
    }
    // Cleared only after the calls, because the views given to Texto point into texto_, and
    // cleared together, because the runs are offsets into it.
    texto_.clear();
    trechos_.clear();
    figuras_.clear();
}

}  // namespace tz::rtf::leitura

namespace tz::rtf {

namespace {
// The characters of the bytes 0x80 to 0x9F in Windows-1252; every other byte is the character
// of its value (the five bytes the code page leaves undefined as the controls of that value).
constexpr std::array<char16_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t CaractereWindows1252(uint8_t b) {
    return b >= 0x80 && b < 0xA0 ? Faixa80[b - 0x80] : char16_t{b};
}

}  // namespace tz::rtf
