// The research texts: our rich-text reader on a 200 KB formatted text, alone and building a
// QTextDocument, beside Qt's own QTextDocument::setHtml of the same text written as HTML.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>
#include <string>

#include "title/rtf/LeitorRtf.h"
#include "title/shell/DocumentoRtfQt.h"

namespace {

// Words of a text about a song, with the accented letters Portuguese needs; each is written
// both as the RTF escapes a word processor writes and as UTF-8 for the HTML.
struct Palavra {
    // Pasted raw into the RTF, so a \'xx escape is a byte of code page 1252, the one Gera's header
    // declares: \'e7 is ç.
    const char* Rtf;
    const char* Html;
};
// Neither column is escaped on the way in: a brace or lone backslash on the left, or < or & on the
// right, would be read as markup. Both columns must read the same, or main stops before measuring.
const Palavra Palavras[] = {
    {"a", "a"},
    {"roda", "roda"},
    {"gira", "gira"},
    {"na", "na"},
    {"pra\\'e7a", "praça"},
    {"e", "e"},
    {"as", "as"},
    {"crian\\'e7as", "crianças"},
    {"cantam", "cantam"},
    {"can\\'e7\\'e3o", "canção"},
    {"da", "da"},
    {"lua,", "lua,"},
    {"batendo", "batendo"},
    {"palmas", "palmas"},
    {"ao", "ao"},
    {"som", "som"},
    {"do", "do"},
    {"tambor;", "tambor;"},
    {"depois", "depois"},
    {"cada", "cada"},
    {"uma", "uma"},
    {"escolhe", "escolhe"},
    {"um", "um"},
    {"par", "par"},
    {"dan\\'e7a", "dança"},
    {"at\\'e9", "até"},
    {"o", "o"},
    {"sol", "sol"},
    {"se", "se"},
    {"p\\'f4r.", "pôr."},
};
constexpr size_t NumPalavras = sizeof Palavras / sizeof Palavras[0];

struct Textos {
    std::string Rtf;
    std::string Html;
};

// Headings in bold and larger, justified paragraphs with italic and coloured words, bulleted
// lists, until the RTF is 200 KB.
Textos Gera() {
    Textos t;
    // The colour table's empty first entry is the automatic colour, so \cf1 is 192,0,0 (#c00000 in
    // the HTML) and \cf2 is 0,96,160 (#0060a0).
    t.Rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fnil\\fcharset2 Symbol;}}"
        "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green96\\blue160;}\\uc1\n";
    t.Html = "<html><body>";
    // Runs on through all sections: each takes 4 x 60 + 3 x 2 = 246 words, and 246 % 30 = 6, so
    // the next one starts six words further into the table.
    size_t k = 0;
    // The size is tested only between sections, so the last one is always whole and the RTF ends
    // somewhat above 204800 bytes.
    for (int secao = 0; t.Rtf.size() < 200 * 1024; ++secao) {
        // RTF counts half-points and twips: \fs32 is 16pt, and \sb240 is 12pt, or 16px at 96 dpi.
        // \pard resets only the paragraph, so \b0 has to end the bold.
        t.Rtf +=
            "\\pard\\qc\\sb240\\sa120\\f1\\fs32\\b Parte " + std::to_string(secao) + "\\b0\\par\n";
        t.Html +=
            "<p align=\"center\" style=\"margin-top:16px; margin-bottom:8px\"><span "
            "style=\"font-family:'Liberation Sans'; font-size:16pt; font-weight:bold\">"
            "Parte " +
            std::to_string(secao) + "</span></p>\n";
        for (int p = 0; p < 4; ++p) {
            t.Rtf += "\\pard\\qj\\fi360\\sa120\\f0\\fs24 ";
            t.Html +=
                "<p align=\"justify\" style=\"margin-bottom:8px; text-indent:24px\"><span "
                "style=\"font-family:'Liberation Serif'; font-size:12pt\">";
            for (int w = 0; w < 60; ++w, ++k) {
                const Palavra& pal = Palavras[k % NumPalavras];
                // Of the 60 words, 5, 22, 39 and 56 are italic and 11, 34 and 57 bold; the two
                // sets never meet. The braces limit the format to the one word.
                if (w % 17 == 5) {
                    t.Rtf += std::string("{\\i ") + pal.Rtf + "} ";
                    t.Html += std::string("<i>") + pal.Html + "</i> ";
                } else if (w % 23 == 11) {
                    t.Rtf += std::string("{\\cf1\\b ") + pal.Rtf + "} ";
                    t.Html += std::string("<b style=\"color:#c00000\">") + pal.Html + "</b> ";
                } else {
                    t.Rtf += std::string(pal.Rtf) + " ";
                    t.Html += std::string(pal.Html) + " ";
                }
            }
            t.Rtf += "\\par\n";
            t.Html += "</span></p>\n";
        }
        for (int item = 0; item < 3; ++item) {
            // The bullet is literal text, \'b7 in the Symbol font, followed by a tab. The \pard
            // after it still governs the same paragraph, which ends only at \par.
            t.Rtf += "{\\pntext\\f2\\'b7\\tab}\\pard\\fi-360\\li720\\f0\\fs24 {\\cf2 Passo " +
                     std::to_string(item + 1) + "}: " + Palavras[k % NumPalavras].Rtf + " " +
                     Palavras[(k + 1) % NumPalavras].Rtf + "\\par\n";
            t.Html +=
                "<ul style=\"margin-left:24px\"><li><span style=\"font-family:'Liberation "
                "Serif'; font-size:12pt\"><span style=\"color:#0060a0\">Passo " +
                std::to_string(item + 1) + "</span>: " + Palavras[k % NumPalavras].Html + " " +
                Palavras[(k + 1) % NumPalavras].Html + "</span></li></ul>\n";
            // Each item used the words at k and k + 1.
            k += 2;
        }
    }
    t.Rtf += "}";
    t.Html += "</body></html>";
    return t;
}

// Built on the first call, which main makes for its check, so the generation falls outside every
// timing.
const Textos& Texto() {
    static const Textos t = Gera();
    return t;
}

// Takes the document and keeps nothing, so that only the reading is measured.
class Contador : public tz::rtf::TConstrutorRtf {
  public:
    size_t Bytes = 0;
    void Paragrafo(const tz::rtf::TParagrafoRtf&) override {}
    // Adding up both lengths gives the benchmark a result that depends on the text and font passed
    // in.
    void Texto(std::string_view s, const tz::rtf::TCaractereRtf& f) override {
        Bytes += s.size() + f.Fonte.size();
    }
    void QuebraLinha() override {}
    void Tabulacao(const tz::rtf::TCaractereRtf&) override {}
    void Figura(const tz::rtf::TFiguraRtf&) override {}
};

void BM_LeRtf_200KB(benchmark::State& estado) {
    const std::string& rtf = Texto().Rtf;
    for (auto _ : estado) {
        Contador c;
        tz::rtf::LeRtf(rtf, c);
        benchmark::DoNotOptimize(c.Bytes);
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * rtf.size()));
}
BENCHMARK(BM_LeRtf_200KB)->Unit(benchmark::kMillisecond);

void BM_LeRtf_QTextDocument_200KB(benchmark::State& estado) {
    const QByteArray rtf = QByteArray::fromStdString(Texto().Rtf);
    // The document is created and destroyed inside the loop, here and in the setHtml benchmark, so
    // both times include that cost; the string conversion stays outside.
    for (auto _ : estado) {
        QTextDocument d;
        tz::CarregaRtf(rtf, d);
        benchmark::DoNotOptimize(d.characterCount());
    }
}
BENCHMARK(BM_LeRtf_QTextDocument_200KB)->Unit(benchmark::kMillisecond);

void BM_Qt_SetHtml_MesmoTexto(benchmark::State& estado) {
    const QString html = QString::fromStdString(Texto().Html);
    for (auto _ : estado) {
        QTextDocument d;
        d.setHtml(html);
        benchmark::DoNotOptimize(d.characterCount());
    }
    estado.counters["html_KB"] = static_cast<double>(Texto().Html.size()) / 1024;
}
BENCHMARK(BM_Qt_SetHtml_MesmoTexto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The two documents hold the same text.
    QTextDocument nosso, qt;
    tz::CarregaRtf(QByteArray::fromStdString(Texto().Rtf), nosso);
    qt.setHtml(QString::fromStdString(Texto().Html));
    // (HTML's list items draw their bullets; the RTF writes them as text.)
    QString nossoTexto = nosso.toPlainText().remove(QChar(0x2022)).simplified();
    if (nossoTexto != qt.toPlainText().simplified()) {
        std::fprintf(stderr, "os dois textos diferem\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
