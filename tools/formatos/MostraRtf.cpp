/*
 * Turns a rich-text document into a plain listing. DescreveRtf hands a Descricao to LeRtf, which
 * calls back for paragraphs, text, breaks, tabs and pictures; these append lines to Saida in the
 * order of the calls. The totals are known only after reading, so the heading is put before Saida
 * at the end, and the warnings follow it.
 */
#include "tools/formatos/MostraRtf.h"

#include <cstdio>

#include "title/rtf/LeitorRtf.h"

namespace tz::formatos {

namespace {

const char* NomeAlinhamento(rtf::TAlinhamento a) {
    // No default case: a value outside the enumeration also ends as "esquerda".
    switch (a) {
        case rtf::TAlinhamento::Centro:
            return "centro";
        case rtf::TAlinhamento::Direita:
            return "direita";
        case rtf::TAlinhamento::Justificado:
            return "justificado";
        case rtf::TAlinhamento::Esquerda:
            break;
    }
    return "esquerda";
}

std::string Cor(const rtf::TCorRtf& c) {
    // Room for '#', six digits and the closing zero: 255, 128, 0 gives "#ff8000".
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.Vermelho, c.Verde, c.Azul);
    return s;
}

// Half-points as points, with the decimal comma.
std::string Pontos(int32_t meios) {
    // 25 gives "12,5 pt" and 24 gives "12 pt".
    return std::to_string(meios / 2) + (meios % 2 ? ",5" : "") + " pt";
}

// There are 1440 twips to an inch, so 2160 gives "1,50". The comma is put in only if a point is
// found, since the locale decides what snprintf writes.
std::string Polegadas(int32_t twips) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", twips / 1440.0);
    std::string r = s;
    if (const size_t ponto = r.find('.'); ponto != std::string::npos) r[ponto] = ',';
    return r;
}

class Descricao : public rtf::TConstrutorRtf {
  public:
    std::string Saida;

    void Paragrafo(const rtf::TParagrafoRtf& f) override {
        Saida += "parágrafo " + std::to_string(++paragrafos_) + ": " +
                 NomeAlinhamento(f.Alinhamento) + ", recuos " + std::to_string(f.RecuoEsquerdo) +
                 " à esquerda, " + std::to_string(f.RecuoDireito) + " à direita, " +
                 std::to_string(f.RecuoPrimeiraLinha) + " na primeira linha; espaço " +
                 std::to_string(f.EspacoAntes) + " antes, " + std::to_string(f.EspacoDepois) +
                 " depois (twips)\n";
    }
    // The text goes in as it comes, so quotation marks inside it are not escaped.
    void Texto(std::string_view s, const rtf::TCaractereRtf& f) override {
        Saida += "  \"";
        Saida.append(s);
        Saida += "\": " + Formato(f) + "\n";
    }
    void QuebraLinha() override { Saida += "  quebra de linha\n"; }
    void Tabulacao(const rtf::TCaractereRtf& f) override {
        Saida += "  tabulação: " + Formato(f) + "\n";
    }
    void Figura(const rtf::TFiguraRtf& f) override {
        // Indexed by the value of f.Tipo, so the names must keep the enumeration's order and cover
        // all of it.
        static const char* const Tipos[] = {"PNG", "JPEG", "DIB"};
        Saida += std::string("  figura ") + Tipos[static_cast<int>(f.Tipo)] + " de " +
                 std::to_string(f.Bytes.size()) + " bytes, " + std::to_string(f.LarguraPixels) +
                 " x " + std::to_string(f.AlturaPixels) + " pixels";
        if (f.LarguraTwips > 0)
            Saida += ", mostrada com " + Polegadas(f.LarguraTwips) + " x " +
                     Polegadas(f.AlturaTwips) + " polegadas";
        Saida += "\n";
    }

  private:
    static std::string Formato(const rtf::TCaractereRtf& f) {
        // An absent face gets a placeholder in the listing, but FaceLivre still receives the empty
        // name and the family.
        std::string s = f.Fonte.empty() ? std::string("(sem fonte)") : std::string(f.Fonte);
        s += " → " + rtf::FaceLivre(f.Fonte, f.Familia) + ", " + Pontos(f.MeiosPontos);
        if (f.Cor) s += ", cor " + Cor(*f.Cor);
        if (f.Fundo) s += ", fundo " + Cor(*f.Fundo);
        if (f.Negrito) s += ", negrito";
        if (f.Italico) s += ", itálico";
        if (f.Sublinhado) s += ", sublinhado";
        if (f.Tachado) s += ", tachado";
        return s;
    }

    int paragrafos_ = 0;
};

}  // namespace

std::string DescreveRtf(const std::vector<uint8_t>& bytes, const std::string& nome) {
    Descricao d;
    const rtf::TResultadoRtf r = rtf::LeRtf(bytes.data(), bytes.size(), d);
    std::string s = nome + ": texto rico; parágrafos: " + std::to_string(r.Paragrafos) +
                    ", figuras: " + std::to_string(r.Figuras) + "\n" + d.Saida;
    for (const std::string& a : r.Avisos) s += "aviso: " + nome + ": " + a + "\n";
    // When more warnings were counted than kept, the rest become a number: 25 counted and 20 kept
    // gives 5 more.
    if (static_cast<size_t>(r.TotalAvisos) > r.Avisos.size())
        s += "aviso: " + nome + ": e mais " +
             std::to_string(r.TotalAvisos - static_cast<int>(r.Avisos.size())) + " avisos\n";
    return s;
}

}  // namespace tz::formatos
